// What bots say.
#include "game/online/bots_helper.h"

#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/chat/recieved_messege.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"
#include "game/online/room_signals.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct Remark {
    CHAT_BOX tab;
    const char* text;
};

constexpr Remark sad{CHAT_BOX::EMOTICONS, "Sad"};
constexpr Remark angry{CHAT_BOX::EMOTICONS, "Angry"};
constexpr Remark furious{CHAT_BOX::EMOTICONS, "Ext_Angry"};
constexpr Remark crying{CHAT_BOX::EMOTICONS, "Loudly crying"};
constexpr Remark speechless{CHAT_BOX::EMOTICONS, "Lips sealed"};
constexpr Remark thumbUp{CHAT_BOX::EMOTICONS, "Smile Thumb UP"};
constexpr Remark oops{CHAT_BOX::MESSEGES, "Oops!"};
constexpr Remark thanks{CHAT_BOX::MESSEGES, "Thanks!"};

int percentile() {
    return platform::random().range(0, 100);
}

// The arguments are taken by value because the coroutine still needs them after the wait.
Task sendChatMessageDelayed(int seat, Remark remark, float delay) {
    co_await seconds(delay);
    platform::rooms().call("chatMessageReceived",
                           ChatMessageContent{static_cast<std::uint8_t>(remark.tab), seat, remark.text}.values(),
                           Receivers::All);
}

void sendChatMessage(int seat, Remark remark, float delay) {
    // The match result is checked when the remark is scheduled, not again once the delay has
    // passed.
    if (!MatchStatus::instance->isWinLoseOccured)
        MatchStatus::instance->taskOwner().startTask(sendChatMessageDelayed(seat, remark, delay));
}

/// Each remark has the same chance; what is left of a hundred is silence.
void perhapsSay(int seat, int percentEach, std::initializer_list<Remark> remarks) {
    // Whole-number division turns the draw into an index. With 15 percent and three remarks, 0 to
    // 14 pick the first, 15 to 29 the second, 30 to 44 the third, and 45 to 99 say nothing. The
    // percentage times the number of remarks should not exceed 100.
    const auto index = static_cast<std::size_t>(percentile() / percentEach);
    if (index < remarks.size())
        sendChatMessage(seat, remarks.begin()[index], platform::random().range(1.0f, 3.0f));
}

int piecesOnBoard(PieceColor color) {
    return static_cast<int>(std::ranges::count_if(CustomPhysicsManager::inst->allBodies, [&](const auto& body) {
        // The striker is ruled out first, so its node is not asked for a piece id.
        return !body->isStriker && body->node().template get<PieceIdGenerator>()->getPieceColorId() == color;
    }));
}

UsersInfo& seatOnTurn() {
    return *MatchSeats::current().getUserInfo(MatchStatus::instance->whichUserIdHasTurn);
}

} // namespace

void BotsHelper::sendChatMessageforReply(int tab, std::string_view message, int senderSeat) {
    constexpr std::array<std::string_view, 4> compliments{"well played!", "good luck", "good skills", "great shot!"};
    const int bot = MatchSeats::current().getOpponenetBotId(senderSeat);
    if (bot == MatchStatus::noSeat)
        return;
    // The whole message must match, whatever its case, so new entries in the list must be in lower
    // case.
    const bool isCompliment = tab == static_cast<int>(CHAT_BOX::MESSEGES) &&
                              std::ranges::find(compliments, platform::toLower(message)) != compliments.end();
    // A compliment gets thanks 70 times in 100. Everything else gets the thumb.
    const Remark answer = isCompliment && percentile() < 70 ? thanks : thumbUp;
    sendChatMessage(bot, answer, platform::random().range(3.0f, 6.0f));
}

void BotsHelper::sendChatMessageIfOpponentsPieceIsPot() {
    // Only the device that plays the bot's turn speaks, so the remark is not sent once by each
    // device. Four remarks at 10 percent leave 60 in 100 silent.
    if (MatchOnlineTurns::instance->getBotsHelper().amITakingBotsTurn())
        perhapsSay(seatOnTurn().userId, 10, {sad, angry, crying, oops});
}

void BotsHelper::sendChatMessageIfOpponentsLastPiceIsRemaining() {
    // Goes on only while a human has the turn in an online one-on-one match with a bot.
    if (!isItBotsGame() || !isOnlineOneOnOne(MatchKind::current().gameMode) || seatOnTurn().isBotNew)
        return;
    const PieceColor target = seatOnTurn().targetPieceId;
    // A player who may pot both colours has no single colour to count. With seats 0 and 1, one
    // minus the human's seat is the bot's.
    if (target != PieceColor::BOTH_PIECE_ID && piecesOnBoard(target) == 1)
        perhapsSay(1 - seatOnTurn().userId, 15, {crying, angry, sad});
}

void BotsHelper::sendChatMessageIfOpponentsLastPiceIsRemainingOnTurnChange(int seat) {
    if (!amITakingBotsTurn())
        return;
    const PieceColor own = MatchSeats::current().getUserInfo(seat)->targetPieceId;
    const PieceColor other =
        own == PieceColor::BLACK_PIECE_ID ? PieceColor::WHITE_PIECE_ID : PieceColor::BLACK_PIECE_ID;
    // The bot complains when the other side has one piece left while it still has some of its own.
    // Two remarks at 40 percent make it speak 80 times in 100.
    if (piecesOnBoard(other) == 1 && piecesOnBoard(own) >= 1)
        perhapsSay(seat, 40, {crying, angry});
}

void BotsHelper::sendChatMessageAfterFoul(int seat) {
    // Four remarks at 15 percent make the bot speak after 60 fouls in 100.
    if (amITakingBotsTurn())
        perhapsSay(seat, 15, {crying, angry, furious, speechless});
}

} // namespace game
