#pragma once

#include "game/prelude.h"

namespace game {

/// A banner that slides in at the top of the menu, stays three seconds and slides out. The queue shows the next one
/// once it has closed, or once it was hidden or destroyed before it could.
class ProgressBanner : public Component {
public:
    void describe(Fields& fields) override;

protected:
    Task slide();
    /// Hides the banner and lets the queue go on.
    virtual void close() = 0;
    /// Lets the queue go on: the banner is gone, however that came about.
    virtual void released() = 0;

    Ref<Node> banner;
    Ref<Image> Icon;
    TaskHandle showing;

private:
    void onDisable() override { released(); }
    void onDestroy() override { released(); }
};

} // namespace game
