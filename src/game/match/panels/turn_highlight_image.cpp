#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

#include <cstdint>
#include <utility>

namespace game {

/// Makes a picture blink for as long as its node is shown.
class TurnHighlightImage : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(highlightImage); }

private:
    static constexpr int framesPerPhase = 50;

    void onEnable() override { startTask(StartCountdown(framesPerPhase)); }

    Task StartCountdown(int countdownValue) {
        for (;;) {
            // Counted by a condition rather than by waking each frame, which would mark the picture each time.
            const std::int64_t due = frameTime().frameCount + countdownValue;
            co_await until([due] { return frameTime().frameCount >= due; });
            const bool shows = std::exchange(isbool, !isbool);
            highlightImage->color = Color::white.withAlpha(shows ? 1 : 0);
            requestFrame();
        }
    }

    Ref<Image> highlightImage;
    bool isbool = false; ///< the next switch shows the picture
};

SCENE_COMPONENT(TurnHighlightImage);

} // namespace game
