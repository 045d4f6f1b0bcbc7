/*
 * Moves the banner from its away position to the shown one and back, then calls close; a derived
 * class fills in the content and starts slide.
 */
#include "game/progression/quests/progress_banner.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/menu_access.h"

namespace game {

using namespace menu_access;

void ProgressBanner::describe(Fields& fields) {
    SCENE_FIELDS(banner, Icon);
}

Task ProgressBanner::slide() {
    constexpr float beforeSeconds = 0.2f;
    constexpr float slideSeconds = 0.4f;
    constexpr float staySeconds = 3;
    const Vec2 shown{0, -80};
    const Vec2 away{0, 100};
    banner->setAnchoredPosition(away);
    co_await seconds(beforeSeconds);
    tween::moveAnchored(*banner, shown, slideSeconds);
    // Counted from the start of the slide in, so the banner rests for about 3 - 0.4 = 2.6 s.
    co_await seconds(staySeconds);
    tween::moveAnchored(*banner, away, slideSeconds);
    audio().Play_UnlockItem();
    co_await seconds(slideSeconds);
    close();
}

} // namespace game
