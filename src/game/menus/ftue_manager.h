#pragma once

#include "game/physics/striker_tutorial.h"
#include "game/prelude.h"

#include <array>

namespace game {

/// The scripted first match. A hand shows each gesture, sliding and then aiming, over and over until the player tries
/// it.
class FTUEManager : public StrikerTutorial {
public:
    static inline Instance<FTUEManager> instance;
    /// From the tutorial's end until the first real match is left.
    static inline bool FTUE_MATCH_START = false;

    Ref<ParticleSystem> coffetiParticleFTUE;

    void StopMovehandPos() override;
    void LeftStrikerMove() override;
    void StopMoveArrow(bool openMenu) override;
    void MoveHand(Vec3 arrowOffset, float angle) override;
    void ResetPiecePos() const override;
    void Open_CongratulationPanel();
    void openSkipUi();

    void describe(Fields& fields) override;

private:
    enum class Message { None = -1, Slide, Aim, Shoot };

    void onCreate() override {
        instance = this;
        guide = this;
    }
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
