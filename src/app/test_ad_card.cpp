/*
 * Stands in for an ad, either as a still or as a timed countdown. The presenter loads the card and
 * passes it the ad; the card reports `watched` when a countdown runs out and `closed` when it is
 * closed.
 */
#include "app/test_ad_card.h"

#include "engine/frame_time.h"
#include "engine/node.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <cmath>

namespace app {

SCENE_COMPONENT(TestAdCard);

void TestAdCard::describe(engine::Fields& fields) {
    SCENE_FIELDS(origin, countdown, progress, still, playing, finished);
    SCENE_HANDLER(close);
}

void TestAdCard::play(services::TestAd ad) {
    ad_ = std::move(ad);
    origin->setText(ad_.origin);
    if (ad_.videoSeconds > 0)
        startTask(runVideo());
    else
        still->setActive(true);
}

engine::Task TestAdCard::runVideo() {
    playing->setActive(true);
    // Counts in real time, so that a changed game speed does not alter the length.
    for (float left = ad_.videoSeconds; left > 0; left -= engine::frameTime().realDelta) {
        // Rounded up, so 0.3 seconds left reads 1, and 0 is not shown because the loop has ended
        // by then.
        countdown->setText(std::to_string(int(std::ceil(left))));
        progress->fillAmount = left / ad_.videoSeconds;
        co_await engine::nextFrame();
    }
    playing->setActive(false);
    finished->setActive(true);
    ad_.watched();
}

bool TestAdCard::isOpen() const {
    return node().isActive();
}

// Hiding ends the video at once, so that no reward can follow the close.
void TestAdCard::close() {
    setActive(false);
    node().destroy();
    ad_.closed();
}

void TestAdCardPresenter::present(services::TestAd ad) {
    engine::Node& root = engine::loadNode("stand_ins/test_ad");
    root.keepAcrossScenes();
    // Kept so that `isPresenting` can ask whether the card is still open.
    card_ = root.get<TestAdCard>();
    card_->play(std::move(ad));
}

} // namespace app
