#pragma once

#include "game/prelude.h"

namespace game {

/// The own microphone's button and the opponent's speaker, which the match's display and the result screen both have.
/// A bot has no voice: against one the buttons only remember the player's choice.
class VoiceControls : public Component {
public:
    void describe(Fields& fields) override;

protected:
    /// Voice chat is switched on, and the two devices speak the same version of it.
    static bool isVoiceAvailable();

    void showButtons(bool shown);
    void showDeclined(bool declined);
    void showOwnMic(bool muted);
    void showSpeaker(bool muted);

    void toggleOwnMic();
    void toggleSpeaker();

    /// The rings turn while the voice manager awaits a login or an answer.
    void onShowingProgress(bool waiting);
    void turnRings();
    Task myLoading_Image_fillAmount();
    void emptyRings();

    /// Somebody has joined the channel, or the question for the microphone has been answered.
    void ChangeVoicePic(bool isMute, bool isSelf, bool forPermissionDenied);
    void OpponentSpeakerAnimation(bool speaking) { RecievedSoundValue = speaking; }

private:
    Task Image_fillAmount();
    Task Animation_Voice();
    void CheckSpeaker(bool value);
    void showBackground(Image& background, bool muted) const;

    Ref<Node> leftMic, rightMic;
    Ref<Node> leftMic_Gray, rightMic_Gray;
    /// The icons. Each one's first child is its ring; the speaker's has an animator with "Play" and "Stop".
    Ref<Image> myMic, OppMic;
    Ref<Image> myMic1, OppMic1; ///< their shadows
    Ref<Image> LeftBg, RightBg;
    Picture mute, unMute;
    Picture speaker_mute, speaker_unMute;
    Picture mute_bg_Sprite, unMute_bg_Sprite;
    Color defaultColor; ///< of the background while the sound is on
    Color activeColor;  ///< and while it is muted

    TaskHandle rings;
    TaskHandle speakerAnimation;
    bool RecievedSoundValue = false; ///< the opponent is speaking
    bool CurrentSoundValue = false;  ///< the speaker's icon shows that
};

} // namespace game
