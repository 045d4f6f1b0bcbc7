#include "engine/scene/fields.h"
#include "game/match/match_set_up.h"
#include "game/match/panels/voice_controls.h"
#include "game/online/bots_helper.h"
#include "game/online/vivox_voice_manager.h"

namespace game {

/// Lets two who are talking go on while they decide on a rematch. Nobody can be invited from here.
class GameOver_PlayerDataAssign2x2Mode : public VoiceControls {
public:
    void describe(Fields& fields) override {
        VoiceControls::describe(fields);
        SCENE_FIELDS(toastGameObj);
        SCENE_HANDLER(MuteSelf);
        SCENE_HANDLER(MuteOther);
    }

private:
    using Voice = VivoxVoiceManager;

    void onCreate() override {
        Voice::OnGameOverReLogin.connect(*this, [this](bool waiting) { OnLoginAgain(waiting); });
        Voice::OnGameOverChangeVoiceImage.connect(
            *this, [this](bool isMute, bool isSelf, bool denied) { ChangeVoicePic(isMute, isSelf, denied); });
        Voice::GameOver_OpponentSpeakerAnimation.connect(*this,
                                                         [this](bool speaking) { OpponentSpeakerAnimation(speaking); });
    }

    void onEnable() override { AssignData(); }

    void AssignData() {
        emptyRings();
        if (!isOnlineOneOnOne(match::mode()))
            return;
        // The first is set only where Yes was answered, but the inviter's microphone is just as live.
        const bool haveAgreed = Voice::Instance()->oppoenetAllowToSpeak || Voice::same_Match_Continue;
        const bool canTalk = haveAgreed && isVoiceAvailable() && !Voice::isRematchOver;
        showButtons(canTalk);
        if (!canTalk)
            return;
        if (!Voice::IsMicPermissionGranted())
            Voice::rememberSelfMute(true);
        showOwnMic(Voice::isLocalSelfMute);
        showSpeaker(Voice::isLocalOpponentMute);
    }

    void OnLoginAgain(bool waiting) { onShowingProgress(waiting); }

    void MuteSelf() {
        if (checkPermission())
            toggleOwnMic();
    }

    void MuteOther() {
        if (checkPermission())
            toggleSpeaker();
    }

    bool checkPermission() {
        const bool allowed = BotsHelper::isBotPresent() || Voice::IsMicPermissionGranted();
        toastGameObj->setActive(!allowed);
        return allowed;
    }

    Ref<Node> toastGameObj; ///< asks for the microphone, and hides itself
};

SCENE_COMPONENT(GameOver_PlayerDataAssign2x2Mode);

} // namespace game
