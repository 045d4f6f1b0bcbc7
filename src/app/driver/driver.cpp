/*
 * Plays the game from outside by posting input events to the engine and running frames after them,
 * so that a call returns when its effect has been played. Frames go through runFrame(), which also
 * notes when an exception has halted the game. launch() comes first; before it and after close(),
 * whatever needs the running game throws through running(). Controls, nodes and the scene's name
 * are looked up in the engine's global state, not in the Driver.
 */
#include "app/driver/driver.h"

#include "app/application.h"
#include "app/storage.h"
#include "engine/node.h"
#include "engine/scene/scenes.h"
#include "host/headless/headless_host.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::ReachableControl;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

// Rounded to the nearest frame, so a time below half a frame gives zero: wait() then runs nothing,
// while drag() still makes one step.
int framesIn(float seconds) {
    return int(std::lround(seconds * host::HeadlessHost::framesPerSecond));
}

// All names are searched before any text, so a control named "Play" wins over an earlier one that
// only shows "Play". Matches are exact and the first one counts. The position holds for the
// present frame; a control that moves has to be looked up again.
std::optional<Vec2> findControl(std::string_view wanted) {
    const std::vector<ReachableControl> controls = engine::reachableControls();
    for (const auto field : {&ReachableControl::name, &ReachableControl::text}) {
        if (const auto found = std::ranges::find(controls, wanted, field); found != controls.end())
            return found->position;
    }
    return std::nullopt;
}

// Returns the exception for the caller to throw. The names are gathered at the moment of failure,
// so the message lists what could have been tapped then, though a control can be found by its text
// as well.
DriverError unreachable(std::string_view wanted) {
    std::vector<std::string> names;
    for (const ReachableControl& control : engine::reachableControls())
        names.push_back(control.name);
    return DriverError(fmt::format("no control '{}' can be reached in {}; there are: {}", wanted,
                                   engine::activeSceneName(), fmt::join(names, ", ")));
}

engine::Node& nodeAt(std::string_view path) {
    engine::Node* node = engine::findNode(path);
    if (!node)
        throw DriverError(fmt::format("there is no node '{}' in {}", path, engine::activeSceneName()));
    return *node;
}

} // namespace

// The order of the members matters: they are built from the top down and destroyed from the bottom
// up, so the application finds its host ready and is gone before the host and the storage are.
struct Driver::Running {
    explicit Running(const LaunchOptions& options)
        : storage(options), host(options.size.value_or(defaultSize)), application(options, host) {}

    Storage storage;
    host::HeadlessHost host;
    Application application;
};

// Defined here, where Running is complete, because the unique_ptr in the header cannot destroy an
// incomplete type.
Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::launch(LaunchOptions options) {
    static bool launchedBefore = false;
    // The flag is set before anything is built and is shared by all Drivers, so a launch that
    // throws halfway still uses up the process's only one.
    if (std::exchange(launchedBefore, true))
        throw DriverError("the game's state is static: one process can launch it only once");
    // Only what was left unset is filled in: a seed given as 0 stays 0.
    options.seed = options.seed.value_or(defaultSeed);
    options.ads = options.ads.value_or(false);
    running_ = std::make_unique<Running>(options);
    runFrames();
}

bool Driver::close() {
    // The result is taken while the application still exists. After the reset a second close()
    // throws from running().
    const bool saved = running().application.close();
    running_.reset();
    return saved;
}

Driver::Running& Driver::running() const {
    if (!running_)
        throw DriverError("the game is not running");
    return *running_;
}

host::HeadlessHost& Driver::host() {
    return running().host;
}

Connections& Driver::connections() {
    return running().application.connections();
}

void Driver::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        runFrame({});
}

std::int64_t Driver::checkMarks() {
    engine::Engine& engine = running().application.engine();
    // The assignment inside the call sets the Driver's flag along with the engine's. runFrame()
    // needs its own, as it asks for pictures only when a flag here is on.
    engine.checkMarks(checkingMarks_ = true);
    return engine.picturesBuilt();
}

std::int64_t Driver::drawMarkedFrames(bool drawing) {
    drawingMarked_ = drawing;
    return running().application.engine().picturesBuilt();
}

host::DrawingWork Driver::paintMarkedFrames(bool painting) {
    // Painting needs the picture that drawing asks for, so both are switched together:
    // paintMarkedFrames(false) also ends what drawMarkedFrames() began.
    drawMarkedFrames(painting);
    paintingMarked_ = painting;
    return host().drawingWork();
}

void Driver::runFrame(const std::function<void()>& whereDrawn) {
    Running& game = running();
    // Handed to the host to be called at the point of drawing. Either flag makes it ask for the
    // picture, since asking is what builds it; it is painted only if it changed and painting is
    // on. The caller's function runs last and so sees the finished work.
    const auto drawn = [&] {
        if (checkingMarks_ || drawingMarked_)
            if (const platform::DrawList* changed = game.application.engine().drawIfChanged();
                changed && paintingMarked_)
                game.host.paint(*changed);
        if (whereDrawn)
            whereDrawn();
    };
    try {
        game.host.runFrame(game.application, drawn);
    } catch (...) {
        // What escapes a frame has passed the engine's error boundary: the game cannot go on.
        halted_ = true;
        throw;
    }
}

void Driver::wait(float seconds) {
    runFrames(framesIn(seconds));
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and again after the last. One that already holds
    // costs no frame, zero seconds is a plain test, and three frames of patience allow four tests.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        runFrames();
    }
    return true;
}

void Driver::waitForScene(std::string_view name, float seconds) {
    if (!waitUntil([&] { return scene() == name; }, seconds))
        throw DriverError(fmt::format("the scene is still {}, not {}, after {} s", scene(), name, seconds));
    // A scene arrives at the end of a frame; its components start in the next.
    runFrames();
}

void Driver::waitForControl(std::string_view name, float seconds) {
    if (!waitUntil([&] { return canTap(name); }, seconds))
        throw unreachable(name);
}

void Driver::send(engine::InputEvent event) {
    // Refused before posting, so that no event is left in the queue for the time after resume().
    if (running().application.isPaused())
        throw DriverError("the game is paused");
    running().application.engine().post(std::move(event));
    runFrames();
}

void Driver::tap(std::string_view control) {
    tap(positionOf(control));
}

// Takes three frames, one for the press and two for the release, so the game never gets both
// events in the same frame.
void Driver::tap(Vec2 position) {
    press(position);
    release();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    // At least one step, so that a drag of no duration still reaches its end. Four steps move to
    // 0.25, 0.5, 0.75 and 1 of the way; the start is left out because the press was there.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step)
        move(glm::mix(from, to, float(step) / float(steps)));
    release();
}

void Driver::press(Vec2 position) {
    // Kept for release(), which is given no position and lets go where the pointer was last.
    pointer_ = position;
    send({Kind::PointerDown, position});
}

void Driver::move(Vec2 position) {
    pointer_ = position;
    send({Kind::PointerMove, position});
}

void Driver::release() {
    send({Kind::PointerUp, pointer_});
    // What the release has shown or created is started and laid out by the time anybody looks.
    runFrames();
}

// Does not touch the remembered pointer, so turning the wheel during a press does not shift where
// release() lets go.
void Driver::wheel(Vec2 position, float notches) {
    send({Kind::Wheel, position, notches});
}

void Driver::type(std::string_view text) {
    if (!running().application.engine().wantsTextInput())
        throw DriverError("no text input has the focus: tap one first");
    send({.kind = Kind::Text, .text = std::string(text)});
}

// One event and one frame for each key, unlike type(), which sends its whole text as a single
// event. A count of zero or less does nothing.
void Driver::backspace(int count) {
    for (int key = 0; key < count; ++key)
        send({Kind::Backspace});
}

void Driver::enter() {
    send({Kind::Enter});
}

void Driver::back() {
    send({Kind::Back});
    runFrames();
}

// Runs no frame. While paused, input is refused, but wait() and runFrames() still go on.
void Driver::pause() {
    running().application.setPaused(true);
}

void Driver::resume() {
    running().application.setPaused(false);
}

void Driver::setNetwork(bool on) {
    connections().setNetworkOn(on);
}

std::string Driver::scene() const {
    return engine::activeSceneName();
}

// Finds part of a text and minds upper and lower case. An empty `text` is found as soon as
// anything at all is visible.
bool Driver::shows(std::string_view text) const {
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool Driver::canTap(std::string_view control) const {
    return findControl(control).has_value();
}

Vec2 Driver::positionOf(std::string_view control) const {
    const std::optional<Vec2> position = findControl(control);
    if (!position)
        throw unreachable(control);
    return *position;
}

host::Bitmap Driver::picture() {
    return host().draw(running().application);
}

void Driver::savePicture(const std::filesystem::path& file) {
    host::savePng(picture(), file);
}

std::vector<std::string> Driver::takeSounds() {
    return host().takeSounds();
}

void Driver::show(std::string_view path) {
    // Climbs to the root, because a node under an inactive parent would stay hidden. hide()
    // switches off the one node only, so it does not undo what was switched on above it.
    for (engine::Node* node = &nodeAt(path); node; node = node->parent())
        node->setActive(true);
    runFrames();
}

void Driver::hide(std::string_view path) {
    nodeAt(path).setActive(false);
    runFrames();
}

} // namespace app
