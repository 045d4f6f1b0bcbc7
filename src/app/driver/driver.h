#pragma once

#include "app/launch_options.h"
#include "engine/input.h"
#include "engine/inspector.h"
#include "host/common/drawing_work.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {
class HeadlessHost;
}

namespace app {

class Application;
class Connections;

/// What was asked cannot be done, such as tapping a control that is not there. The game is none the worse.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game on the headless host, through the same input as a player's. Time passes only inside its
/// calls. Positions are pixels from the top left of the window.
class Driver {
public:
    static constexpr host::PixelSize defaultSize{540, 960};
    static constexpr std::uint64_t defaultSeed = 1;
    static constexpr float defaultDragSeconds = 0.3f;
    static constexpr float defaultPatienceSeconds = 30;

    Driver();
    ~Driver();

    /// Starts the game and runs its first frame. Once per process. No ad fills unless `options.ads` asks for it.
    void launch(LaunchOptions options);
    bool isRunning() const { return running_ != nullptr; }
    /// A frame threw, as a missing scene, picture or sound makes it do; the game, like the window's, must stop.
    bool hasHalted() const { return halted_; }
    /// As closing the window does. False if the save failed.
    bool close();

    // Time

    /// From now on each frame asks for its picture as a window does, and a picture that changed although nothing
    /// marked it is recorded as an error. Returns how many pictures have been built so far.
    std::int64_t checkMarks();
    /// While on, each frame asks for its picture as a window does, which is built only if something marked it; a frame
    /// with nothing marked builds none. Returns how many pictures have been built so far, so that a test can count
    /// what a screen at rest costs.
    std::int64_t drawMarkedFrames(bool drawing = true);
    /// As drawMarkedFrames, and each picture that differs from the last is also painted as the window paints it.
    /// Returns what painting has cost so far.
    host::DrawingWork paintMarkedFrames(bool painting = true);
    void runFrames(int count = 1);
    /// One frame; `whereDrawn` runs where a window would draw it.
    void runFrame(const std::function<void()>& whereDrawn);
    void wait(float seconds);
    /// Runs frames until `condition` holds. False if it still does not after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = defaultPatienceSeconds);
    /// These throw when their patience ends.
    void waitForScene(std::string_view name, float seconds = defaultPatienceSeconds);
    void waitForControl(std::string_view name, float seconds = defaultPatienceSeconds);

    // Input. Each call runs the few frames that the game needs to see it.

    /// The first reachable control of that name or, failing that, with that text.
    void tap(std::string_view control);
    void tap(engine::Vec2 position);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = defaultDragSeconds);
    void press(engine::Vec2 position);
    void move(engine::Vec2 position);
    void release();
    /// Positive notches turn the wheel away from the player.
    void wheel(engine::Vec2 position, float notches);
    /// Into the text input that has the focus.
    void type(std::string_view text);
    void backspace(int count = 1);
    void enter();
    void back();

    void pause();
    void resume();
    void setNetwork(bool on);

    // Looking

    std::string scene() const;
    std::vector<std::string> texts() const { return engine::visibleTexts(); }
    std::vector<engine::ReachableControl> controls() const { return engine::reachableControls(); }
    /// Whether some visible text contains `text`.
    bool shows(std::string_view text) const;
    bool canTap(std::string_view control) const;
    /// Where tap() would touch it.
    engine::Vec2 positionOf(std::string_view control) const;
    host::Bitmap picture();
    void savePicture(const std::filesystem::path& file);
    /// The clips heard since the last call.
    std::vector<std::string> takeSounds();

    // Past the player's hands, for tests and for picturing screens

    /// Switches on the node of that name or path, and all above it.
    void show(std::string_view path);
    void hide(std::string_view path);
    host::HeadlessHost& host();
    Connections& connections();

private:
    struct Running;

    Running& running() const;
    void send(engine::InputEvent event);

    std::unique_ptr<Running> running_;
    engine::Vec2 pointer_{0};
    bool halted_ = false;
    bool checkingMarks_ = false;
    bool drawingMarked_ = false;
    bool paintingMarked_ = false;
};

} // namespace app
