/*
 * Chooses and shows the texts of a match: one opening banner, a result banner, short hint strips
 * and a line at the bottom. The choice depends on the match mode, the play type and, at the
 * opening, on which team starts. Banners are handed to InGameMessageHandler as tasks, whereas the
 * strips are nodes of the scene that are switched on and off here. Once isWinLoseOccured is set,
 * no new strip appears.
 */
#include "engine/ui/label.h"
#include "game/core/util.h"
#include "game/core/vibration.h"
#include "game/items/item_choices.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/game_manager.h"
#include "game/match/in_game_message_handler.h"
#include "game/match/match_set_up.h"
#include "game/match/rules/seats.h"

#include <fmt/core.h>

#include <utility>

// What the match tells its players: the banners at its start and its end, and the strip of hints in between.

namespace game {
namespace {

using Banners = InGameMessageHandler;
using enum Banners::Panel;

// Picks the banner from three facts: free style or not, two or four seats, and who starts. Only
// the two-seat game outside free style tells an online opponent from a local one.
Banners::Panel openingPanel(bool firstTeamStarts) {
    const bool fourSeats = GameManager::is4x4Mode();
    if (!match::isFreeStyle()) {
        if (fourSeats)
            return firstTeamStarts ? YourTeamStarts : OtherTeamStarts;
        return firstTeamStarts ? YouStart : match::isOnline() ? OnlineOpponentStarts : OpponentStarts;
    }
    if (fourSeats)
        return firstTeamStarts || !match::isOnline() ? FreeStyleTeams : FreeStyleOtherTeamStarts;
    // The || binds tighter than the ?:, so online the plain FreeStyle panel appears whoever
    // starts. Offline, the opponent's start has a panel of its own.
    return firstTeamStarts || match::isOnline() ? FreeStyle : FreeStyleOpponentStarts;
}

/// In English: the banner translates it.
std::string resultText(bool won) {
    switch (match::mode()) {
    case MatchMode::TWO_PLAYER_WITH_AI: return won ? "You Win" : "Computer Win";
    case MatchMode::FOUR_PLAYER_WITH_AI: return won ? "Your Team Win" : "Computer Team Win";
    case MatchMode::FOUR_PLAYER_WITH_ONLINE:
    case MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE: return won ? "Your Team Win" : "Opponent Team Win";
    case MatchMode::TWO_PLAYER_WITH_SAME_DEVICE: return won ? "Player1 Win" : "Player2 Win";
    default: return won ? "You Win" : "Opponent Win";
    }
}

} // namespace

/// The opening banner, once. `userId` has the first turn.
void GameManager::ShowInGameMessage(int userId) {
    // The exchange sets the flag while testing it, so a second call returns here even if it names
    // another user.
    if (std::exchange(isTurnShow, true))
        return;
    const int ownPuck = ItemChoices::current().myDefalutPiece();
    // The last argument passed to OpenMessagePanel is true for the event challenge alone.
    const auto show = [this](Banners::Panel panel, int puck, std::string text) {
        startTask(Banners::insatnce->OpenMessagePanel(panel, Banners::Backing::Opening, puck, std::move(text),
                                                      panel == EventChallenge));
    };

    if (match::isEventChallenge()) {
        show(EventChallenge, ownPuck, "");
    } else if (match::isChallenge()) {
        show(Plain, Banners::noPuck, StringConstants::Pot_all_pucks_messege);
        objectiveTimerText->setText(
            composedText(StringConstants::Format_Time_In, Util::GetTimeStringfromSeconds(maxChallengesTime)));
        // A limit of zero hides the timer text, so a challenge without a time limit does not
        // announce one.
        objectiveTimerText->setActive(maxChallengesTime > 0);
    } else if (!rules::hasOneSeat(match::mode())) {
        // A one-seat mode that is no challenge never gets here and shows no opening banner.
        const Banners::Panel panel = openingPanel(isFirstTeamUserId(userId));
        if (match::isFreeStyle())
            show(panel, Banners::noPuck, fmt::format("Score at least {} first to win!", getMaxFreeStyleScore()));
        else
            show(panel, ownPuck, "");
    }
}

void GameManager::showResultBanner(bool won) {
    // Between two on one device, somebody here has always won.
    const bool cheers = won || match::mode() == MatchMode::TWO_PLAYER_WITH_SAME_DEVICE;
    startTask(Banners::insatnce->OpenMessagePanel(Plain, cheers ? Banners::Backing::Win : Banners::Backing::Loss,
                                                  Banners::noPuck, resultText(won), false));
}

GameManager::Strip GameManager::goalStrip() {
    // The order of the tests decides: free style comes before the seat count, so a four-seat free
    // style match shows a free style goal and not FourSeatGoal.
    if (match::isFreeStyle()) {
        return getMaxFreeStyleScore() == rules::fullFreeStyleTarget ? Strip::FullFreeStyleGoal
                                                                    : Strip::ShortFreeStyleGoal;
    }
    if (is4x4Mode())
        return Strip::FourSeatGoal;
    if (match::isChallenge())
        return Strip::ChallengeGoal;
    return match::playType() == PlayType::CARROM_TYPE ? Strip::CarromGoal : Strip::TwoSeatGoal;
}

void GameManager::activateBlackStripMsg(Strip message) {
    constexpr int vibrationMilliseconds = 150;
    if (isWinLoseOccured)
        return;
    Vibration::VibrateCustom(vibrationMilliseconds);
    startTask(Active_BlackMessagesStrip(message));
}

Task GameManager::Active_BlackMessagesStrip(Strip ObjectNo) {
    constexpr float shownSeconds = 2;
    if (isWinLoseOccured || rules::hasOneSeat(match::mode()))
        co_return;

    // All lines are switched off first, so that a line left by an earlier strip does not show
    // beside the new one.
    for (const Ref<Node>& each : blackStripMessages)
        match::setActive(each, false);
    // The enum value is the index into the list, so the order of Strip must match the order of
    // blackStripMessages. With too short a list, at() throws.
    const Ref<Node> line = blackStripMessages.at(static_cast<std::size_t>(ObjectNo));
    line->setActive(true);
    blackMessageStripObject->setActive(true);

    co_await seconds(shownSeconds);
    line->setActive(false);
    blackMessageStripObject->setActive(false);
}

void GameManager::enableBottomTextMsg(std::string_view text) {
    bottomTextMsg->setText(std::string(text));
    // It is the label's parent that is switched, so whatever else hangs under it appears and
    // vanishes with the text. An empty text hides it.
    bottomTextMsg->node().parent()->setActive(!text.empty());
}

} // namespace game
