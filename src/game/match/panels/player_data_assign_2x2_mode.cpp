/*
 * Fills both panels and the stake each time the component is enabled, and drives the voice chat of
 * an online one-on-one match. A tap on the own microphone asks for permission, sends an invitation
 * or toggles the mute, depending on how far the chat has come. The invited side answers through
 * the accept and decline handlers, which update the shared voice flags and send a one-byte reply.
 * Those flags live in the voice manager, not in this panel, and the result screen's voice controls
 * read some of them too.
 */
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/event_constants.h"
#include "game/core/player_profile_manager.h"
#include "game/match/game_manager.h"
#include "game/match/match_rewards.h"
#include "game/match/match_set_up.h"
#include "game/match/panels/seat_identity.h"
#include "game/match/panels/voice_controls.h"
#include "game/match/room_popups.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/vivox_voice_manager.h"

#include <utility>

namespace game {
namespace {

using Voice = VivoxVoiceManager;

// The hint and the delay are taken by value, so the coroutine keeps its own copies while it is
// suspended. With a delay of 5 the hint is visible from about second 5 to second 8.
Task EnableFor3_Second(Ref<Node> hint, float delay = 0) {
    constexpr float shownSeconds = 3;
    if (delay > 0)
        co_await seconds(delay);
    hint->setActive(true);
    co_await seconds(shownSeconds);
    hint->setActive(false);
}

// The answer travels as a single byte, 1 for yes and 0 for no, whichever of the two message
// systems carries it.
void answerInvitation(bool accepted) {
    const RoomValues answer{static_cast<std::uint8_t>(accepted)};
    if (GameManager::inst->canUseNewMultiplayerSystem())
        GameManager::inst->multiplyer->SendReliableData("vivoxEnableRes", answer, Receivers::Others);
    else
        GameManager::SendReliableData(GameManager::SEND_VIVOX_CHAT_ENABLE_RESPONSE_PROCESS, answer, Receivers::Others);
}

} // namespace

/// The players' panels and the stake of a match with two seats. Online it is also where voice chat begins: a tap on
/// the own microphone invites the opponent, who answers on a note.
class PlayerDataAssign2x2Mode : public VoiceControls {
public:
    void describe(Fields& fields) override {
        VoiceControls::describe(fields);
        SCENE_FIELDS(tapToTalk, tapToMute, tapToMute_Decline, VoiceNote, betValue);
        SCENE_FIELDS(playerName, playerName_Gold, playerImage, playerFrameImage, whitemaskPlayerImage);
        SCENE_FIELDS(opponentName, opponentName_Gold, opponentImage, opponentFrameImage, whitemaskOpponentImage);
        SCENE_HANDLER(MuteSelf);
        SCENE_HANDLER(MuteOther);
        SCENE_HANDLER(sendAcceptChat);
        SCENE_HANDLER(sendDeclineChat);
    }

private:
    void onCreate() override;
    void onEnable() override { AssignData(); }

    void AssignData();
    // Builds on the general identity of the first opponent and adjusts the name and frame for this
    // display.
    static SeatIdentity opponent();
    void showStake();
    void setUpVoice();

    void MuteSelf();
    void MuteOther();
    void EnableVoiceChatNote(bool shown) { VoiceNote->setActive(shown); }
    void sendAcceptChat();
    void sendDeclineChat();
    void markDeclined();
    void onOpponentSpeech(bool speaking);
    void loadingMic();

    /// Drawn once for each run of the app, for an opponent without a profile.
    static inline std::optional<int> randomFrame;

    Ref<Label> playerName, opponentName;
    Ref<Label> playerName_Gold, opponentName_Gold;
    Ref<Image> playerImage, opponentImage;
    Ref<Image> playerFrameImage, opponentFrameImage;
    Ref<Image> whitemaskPlayerImage, whitemaskOpponentImage;
    Ref<Label> betValue; ///< its parent is the stake's box

    Ref<Node> tapToTalk, tapToMute, tapToMute_Decline;
    Ref<Node> VoiceNote;
    bool tapToMute_Bool = true; ///< that hint has yet to be shown
    TaskHandle ownRing;
};

SCENE_COMPONENT(PlayerDataAssign2x2Mode);

void PlayerDataAssign2x2Mode::onCreate() {
    Voice::OnChangeMyVoice_Image.connect(
        *this, [this](bool isMute, bool isSelf, bool denied) { ChangeVoicePic(isMute, isSelf, denied); });
    // The flag is ignored, so the ring starts as well when MuteSelf emits false before opening the
    // permission popup.
    Voice::OnPermissionGranted.connect(*this, [this](bool) { loadingMic(); });
    Voice::OpponentSpeakerAnimation.connect(*this, [this](bool speaking) { onOpponentSpeech(speaking); });
    Voice::OnReLogin.connect(*this, [this](bool waiting) { onShowingProgress(waiting); });
    Voice::OnEnableVoiceChatNote.connect(*this, [this](bool shown) { EnableVoiceChatNote(shown); });
    // The hint belongs to this event alone: sendDeclineChat also calls markDeclined, but without
    // showing it.
    Voice::onDeclineChat.connect(*this, [this](bool) {
        markDeclined();
        startTask(EnableFor3_Second(tapToMute_Decline));
    });
}

// --- The panels ---

void PlayerDataAssign2x2Mode::AssignData() {
    // In a mode without two seats the widgets keep what they had.
    if (!rules::hasTwoSeats(match::mode()))
        return;
    // Once the match is decided, enabling the panel again still refreshes names and stake but
    // leaves the voice buttons and rings alone.
    if (isOnlineOneOnOne(match::mode()) && !GameManager::inst->isWinLoseOccured)
        setUpVoice();

    const SeatWidgets left{*playerName, *playerName_Gold, *playerImage, *playerFrameImage, *whitemaskPlayerImage};
    const SeatWidgets right{*opponentName, *opponentName_Gold, *opponentImage, *opponentFrameImage,
                            *whitemaskOpponentImage};
    left.show(SeatIdentity::of(rules::Panel::Own));
    right.show(opponent());
    showStake();
}

SeatIdentity PlayerDataAssign2x2Mode::opponent() {
    PlayerProfileManager& profiles = *PlayerProfileManager::instance;
    SeatIdentity identity = SeatIdentity::of(rules::Panel::FirstOpponent);
    // Replaces the name that SeatIdentity::of chose; the picture stays.
    if (isAgainstComputer(match::mode()))
        identity.name = profiles.computerName;
    // Offline, the drawn frame replaces whatever the identity held. The index is kept in a static,
    // so later matches in the same run show the same frame.
    if (!match::isOnline()) {
        if (!randomFrame)
            randomFrame = drawFrameIndex();
        // The frame is also written to the profile's player2FrameImage, the field that the
        // partner's slot uses.
        identity.frame = profiles.player2FrameImage = profiles.getFrameIcon(*randomFrame);
    }
    return identity;
}

void PlayerDataAssign2x2Mode::showStake() {
    // If there are no stakes, the prize is that of a default Stakes.
    const int prize = match::stakes().value_or(match::Stakes{}).prize;
    betValue->setText(std::to_string(prize));
    // Hides the whole box, not just the number. A prize of 0 hides it, and so does event mode,
    // even with a prize of 100.
    betValue->node().parent()->setActive(prize > 0 && !EventConstants::IS_EVENT_MODE_ON);
}

// --- Voice chat ---

void PlayerDataAssign2x2Mode::setUpVoice() {
    constexpr float hintDelay = 5;
    showButtons(isVoiceAvailable());
    if (!isVoiceAvailable())
        return;
    startTask(EnableFor3_Second(tapToTalk, hintDelay));
    emptyRings();
    // Without a continued chat both sides are shown as muted, whatever the stored flags say; a
    // continued one brings back the stored mute states.
    showOwnMic(!Voice::same_Match_Continue || Voice::isLocalSelfMute);
    showSpeaker(!Voice::same_Match_Continue || Voice::isLocalOpponentMute);
    // The rings were emptied above, so they turn only for a real opponent and with the microphone
    // permitted.
    if (Voice::IsMicPermissionGranted() && !BotsHelper::isBotPresent())
        turnRings();
}

// Permission comes first, so no invitation goes out before the microphone may be used. After that,
// an empty participant list with no bot means there is nobody to talk to yet, and the tap invites.
// A bot is never invited: the tap just toggles the microphone.
void PlayerDataAssign2x2Mode::MuteSelf() {
    Voice& voice = *Voice::Instance();
    if (!Voice::IsMicPermissionGranted()) {
        // Further taps are ignored while the question is open.
        if (RoomPopups::popups->isPermissionAsking)
            return;
        voice.ImagefillAmount = true;
        // Reaches loadingMic through the handler connected in onCreate, which starts the ring.
        Voice::OnPermissionGranted.emit(false);
        GameManager::inst->OpenPermissionPopup();
    } else if (!BotsHelper::isBotPresent() && voice._participant_Info_List.empty()) {
        onShowingProgress(true);
        Voice::sendInvitation();
    } else {
        toggleOwnMic();
    }
}

void PlayerDataAssign2x2Mode::MuteOther() {
    // In any other state the tap does nothing.
    if (BotsHelper::isBotPresent() || Voice::Instance()->isLoggingIn)
        toggleSpeaker();
}

void PlayerDataAssign2x2Mode::sendAcceptChat() {
    // Accepting needs a connection and exactly two users online. Otherwise no flag changes,
    // nothing is sent and the note stays open.
    if (!platform::rooms().isConnected() || GameManager::totalUsersOnline() != 2)
        return;
    Voice::Instance()->oppoenetAllowToSpeak = true;
    Voice::Instance()->oppenetDeclineToSpeak = false; // or an earlier No would still stop the login
    // Lets a later setUpVoice restore the mute states, and lets the result screen treat the chat
    // as agreed.
    Voice::same_Match_Continue = true;
    showDeclined(false);
    answerInvitation(true);
    EnableVoiceChatNote(false);
}

void PlayerDataAssign2x2Mode::sendDeclineChat() {
    // Unlike accepting, this doesn't check how many users are online.
    if (!platform::rooms().isConnected())
        return;
    answerInvitation(false);
    EnableVoiceChatNote(false);
    markDeclined();
}

// Serves both a No given here and one received from the opponent. The two flags are set as
// opposites, just as sendAcceptChat sets them the other way round.
void PlayerDataAssign2x2Mode::markDeclined() {
    Voice::Instance()->oppoenetAllowToSpeak = false;
    Voice::Instance()->oppenetDeclineToSpeak = true;
    showDeclined(true);
}

void PlayerDataAssign2x2Mode::onOpponentSpeech(bool speaking) {
    // The exchange runs only when speaking is true, so reports of silence don't use up the hint.
    // The first speech clears the flag, and later speech only drives the animation.
    if (speaking && std::exchange(tapToMute_Bool, false))
        startTask(EnableFor3_Second(tapToMute));
    OpponentSpeakerAnimation(speaking);
}

void PlayerDataAssign2x2Mode::loadingMic() {
    // The task is handed to the game manager, not started on this component; ownRing identifies it
    // when the ring is restarted.
    GameManager::inst->restartTask(ownRing, myLoading_Image_fillAmount());
}

} // namespace game
