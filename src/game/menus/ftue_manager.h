#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

/// The scripted first match. A hand shows each gesture, sliding and then aiming, over and over until the player tries
/// it.
class FTUEManager : public Component {
public:
    static inline Instance<FTUEManager> instance;
    /// From the tutorial's end until the first real match is left.
    static inline bool FTUE_MATCH_START = false;

    /// While the slide demonstration drives the striker, it ignores the pointer.
    bool isUIStrikerMove = false;
    Ref<ParticleSystem> coffetiParticleFTUE;
    /// The mark at the middle of the baseline. While it shows, a slide ends as it gets there.
    Ref<Node> placeHereObject;

    /// The player has taken the slider.
    void StopMovehandPos();
    /// The player has let go of the slider, and has not aimed yet.
    void LeftStrikerMove();
    /// The player has touched the striker.
    void StopMoveArrow(bool openMenu);
    /// Puts the hand opposite the aim arrow, which has this offset from the striker and this angle.
    void MoveHand(Vec3 arrowOffset, float angle);
    /// A turn begins: a piece that was knocked astray returns to its easy spot.
    void ResetPiecePos() const;
    void Open_CongratulationPanel();
    void openSkipUi();

    void describe(Fields& fields) override;

private:
    enum class Message { None = -1, Slide, Aim, Shoot };

    void onCreate() override { instance = this; }
    void onStart() override;
    void onPhysicsStep() override;

    void Button_FTUE_Continue();
    void Button_FTUE_Congratulation();
    void ButtonSkipYes();
    void ButtonSkipNo();
    void ShowObjectPlaceHere();
    void StopCorutinuePlaceHere();

    void Active_MessageText(Message message);
    Task MovehandAndStriker();
    Task slideTo(float x, float duration, float pause);
    Task ActivePlaceHereObject();
    Task MoveArrow();

    Ref<Node> FTUETutorial;
    Ref<Node> FTUECongratulation;
    Ref<Node> skipUi;
    std::array<Ref<Node>, 3> FTUE_MessageObj;
    Ref<Node> pleaseWaitObject;
    Ref<Node> tryYourSelfObject;

    // The slider's knob and the hand on it, whose local x runs from -2 to 2.
    Ref<Node> strikerUI;
    Ref<Node> strikerHandPosition;
    float transitionTime = 0.8f;
    /// The template of `handPos`, the hand on the striker.
    Ref<Node> handInStrikerObject;
    Ref<Node> handPos;
    /// Where the one piece to pot lies.
    Vec3 pieceStartPosition{0};

    TaskHandle slideDemonstration;
    TaskHandle aimDemonstration;
    TaskHandle placeHereWait;
};

} // namespace game
