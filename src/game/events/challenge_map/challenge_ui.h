#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

class ChallengeUIHandler;
struct ChallengeData;

/// One level's button on the challenge map: its number, stars, crown, lock and chest.
class ChallengeUI : public Component {
public:
    void setData(int index, ChallengeData& data, ChallengeUIHandler& challengeUIHandler, bool playSound);
    /// Opens an earned chest, or else plays the level. A locked level does nothing.
    void openGiftBox();
    void selectChallenge();
    void playStarSound();

    void describe(Fields& fields) override;

    Ref<Button> challengeButton;
    std::array<Ref<Node>, 3> nonActiveStar;
    std::array<Ref<TweenAnimation>, 3> activeStar; ///< each on its star's node
    Ref<Image> buttonBg;
    int challengeIndex = 0;
    Ref<Label> text;             ///< the number of a played level
    Ref<Label> textForNonPlayed; ///< the number of a level not played yet
    Ref<Node> crownUi;
    Ref<Node> lockUi;
    Ref<TweenAnimation> animation; ///< the crown's
    Color color = Color::grey;     ///< a locked level's tint
    Ref<Animator> ChestBox;        ///< plays "Closed" or "Open", as its "alreadyClaimed" would
    ChallengeData* data = nullptr;

private:
    Task showStars(bool justPlayed);
    static void showChest(Animator& chest, bool alreadyClaimed);

    TaskHandle starTask;
    Color textColor = Color::white;
    Color numberColor = Color::white;
    bool coloursKept = false;
};

} // namespace game
