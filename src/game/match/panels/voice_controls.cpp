/*
 * Keeps the icons, backgrounds and waiting rings of the two voice buttons in step with the voice
 * manager. The rings turn while its ImagefillAmount flag is up. ChangeVoicePic lowers that flag,
 * empties the rings, shows the buttons and starts the loop that animates the speaker. Taps flip
 * the mute state in the channel's roster or, against a bot, in flags that are only remembered, and
 * then redraw the icon from the new state.
 */
#include "game/match/panels/voice_controls.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/core/server_settings.h"
#include "game/match/game_manager.h"
#include "game/online/bots_helper.h"
#include "game/online/vivox_voice_manager.h"

#include <algorithm>

namespace game {
namespace {

using Voice = VivoxVoiceManager;

// The icon's node must have a first child with an Image, because the result is dereferenced at
// once.
Image& ringOf(const Ref<Image>& icon) {
    return *icon->node().child(0).get<Image>();
}

// The list is taken by value so that the task keeps its own copy while it is suspended between
// steps.
Task turnWhileWaiting(std::vector<Ref<Image>> rings) {
    constexpr float step = 0.1f; // of a turn, and in seconds
    while (Voice::Instance()->ImagefillAmount) {
        // A full ring restarts at 0.1, not at 0, so after the first step a round takes ten steps,
        // about one second.
        for (const Ref<Image>& ring : rings)
            ring->fillAmount = (ring->fillAmount >= 1 ? 0 : ring->fillAmount) + step;
        co_await seconds(step);
    }
    // Reached at the first wake after the flag goes down, which can be a step later.
    for (const Ref<Image>& ring : rings)
        ring->fillAmount = 0;
}

} // namespace

void VoiceControls::describe(Fields& fields) {
    SCENE_FIELDS(leftMic, rightMic, leftMic_Gray, rightMic_Gray, myMic, OppMic, myMic1, OppMic1, LeftBg, RightBg);
    SCENE_FIELDS(mute, unMute, speaker_mute, speaker_unMute, mute_bg_Sprite, unMute_bg_Sprite, defaultColor,
                 activeColor);
}

bool VoiceControls::isVoiceAvailable() {
    return ServerSettings::isVoiceOpen && Voice::CheckSameVersion();
}

// --- Looks ---

void VoiceControls::showButtons(bool shown) {
    leftMic->setActive(shown);
    rightMic->setActive(shown);
}

void VoiceControls::showDeclined(bool declined) {
    leftMic_Gray->setActive(declined);
    rightMic_Gray->setActive(declined);
}

void VoiceControls::showOwnMic(bool muted) {
    myMic->picture = myMic1->picture = muted ? mute : unMute;
    showBackground(*LeftBg, muted);
}

void VoiceControls::showSpeaker(bool muted) {
    OppMic->picture = OppMic1->picture = muted ? speaker_mute : speaker_unMute;
    showBackground(*RightBg, muted);
}

void VoiceControls::showBackground(Image& background, bool muted) const {
    background.picture = muted ? mute_bg_Sprite : unMute_bg_Sprite;
    background.color = muted ? activeColor : defaultColor;
}

// --- Muting ---

void VoiceControls::toggleOwnMic() {
    if (BotsHelper::isBotPresent()) {
        Voice::rememberSelfMute(!Voice::isLocalSelfMute);
        showOwnMic(Voice::isLocalSelfMute);
        return;
    }
    std::vector<Participant_Model>& roster = Voice::Instance()->_participant_Info_List;
    // A player who is not in the roster yet has nothing to flip, so the icon stays as it is too.
    if (const auto self = std::ranges::find_if(roster, &Participant_Model::isSelf); self != roster.end()) {
        self->setIsMuted(!self->isMuted);
        showOwnMic(self->isMuted);
    }
}

void VoiceControls::toggleSpeaker() {
    if (BotsHelper::isBotPresent()) {
        Voice::rememberOpponentMute(!Voice::isLocalOpponentMute);
        showSpeaker(Voice::isLocalOpponentMute);
        return;
    }
    for (Participant_Model& member : Voice::Instance()->_participant_Info_List) {
        if (!member.isSelf()) {
            member.setIsMuted(!member.isMuted);
            showSpeaker(member.isMuted);
        }
    }
}

// --- Waiting for the channel ---

void VoiceControls::onShowingProgress(bool waiting) {
    // The flag goes first because the task ends as soon as it finds it down. With waiting false,
    // the restarted task therefore does nothing but empty the rings.
    Voice::Instance()->ImagefillAmount = waiting;
    turnRings();
}

void VoiceControls::turnRings() {
    restartTask(rings, Image_fillAmount());
}

Task VoiceControls::Image_fillAmount() {
    return turnWhileWaiting({ringOf(myMic), ringOf(OppMic)});
}

// Turns the player's own ring alone, and ends by the same flag as the pair.
Task VoiceControls::myLoading_Image_fillAmount() {
    return turnWhileWaiting({ringOf(myMic)});
}

void VoiceControls::emptyRings() {
    ringOf(myMic).fillAmount = ringOf(OppMic).fillAmount = 0;
}

// --- In the channel ---

void VoiceControls::ChangeVoicePic(bool /*isMute*/, bool isSelf, bool forPermissionDenied) {
    Voice& voice = *Voice::Instance();
    const bool againstBot = BotsHelper::isBotPresent();
    if (!isVoiceAvailable()) {
        showButtons(false);
        return;
    }
    // Nobody is in the channel yet, so the flag stays up and the rings go on turning.
    if (!forPermissionDenied && !againstBot && voice._participant_Info_List.empty())
        return;
    // The ring task may sleep for another 0.1 seconds before it sees the flag, so the rings are
    // also emptied here.
    voice.ImagefillAmount = false;
    emptyRings();
    if (forPermissionDenied)
        return;

    showButtons(true);
    showDeclined(false);
    if (isSelf && Voice::IsMicPermissionGranted()) {
        // Against a bot this finishes the tap that had to wait for the permission.
        if (againstBot)
            toggleOwnMic();
        else
            showOwnMic(Voice::isLocalSelfMute);
    }
    // Somebody who joins during play is made audible, if only a moment later.
    showSpeaker(Voice::isLocalOpponentMute && (againstBot || GameManager::inst->isWinLoseOccured));
    // A restart leaves a single loop running, however many joins are reported.
    if (!againstBot)
        restartTask(speakerAnimation, Animation_Voice());
}

Task VoiceControls::Animation_Voice() {
    // The first call brings the icon and CurrentSoundValue into a known state. After that the
    // trigger is set only when the answer changes, not on each frame.
    for (CheckSpeaker(false);; co_await nextFrame()) {
        // The roster counts the player too, so more than one entry means that somebody else is
        // there. Once they leave, the icon stops even if the last report said they were speaking.
        const bool isHeard = RecievedSoundValue && Voice::Instance()->_participant_Info_List.size() > 1;
        if (isHeard != CurrentSoundValue)
            CheckSpeaker(isHeard);
    }
}

void VoiceControls::CheckSpeaker(bool value) {
    CurrentSoundValue = value;
    OppMic->node().get<Animator>()->setTrigger(value ? "Play" : "Stop");
}

} // namespace game
