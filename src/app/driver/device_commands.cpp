// The commands that know nothing of carrom: a player's hands and eyes, and the device around the game.

#include "app/driver/commands.h"
#include "engine/errors.h"
#include "host/headless/headless_host.h"
#include "platform/preferences.h"
#include "services/recorded_sharing.h"

#include <cmath>

namespace app {
namespace {

using platform::Json;

// Turns text commands into calls on the Driver and on the device around the game. Each Command
// pairs a usage string with a handler that reads its arguments by index from zero, acts at once
// and puts any result into the Json answer. Where a handler checks a range or a word itself, it
// calls reject() before it changes anything. Most go through Driver; links and shares go to the
// recording share facility, and stored values to the platform's preferences.
const Command wait("wait SECONDS",
                   [](Driver& driver, const Arguments& arguments, Json&) { driver.wait(arguments.seconds(0)); });

/// As a device left alone, or switched off, for that long: the clock moves on and no frame runs.
const Command advance("advance HOURS", [](Driver& driver, const Arguments& arguments, Json& answer) {
    constexpr float mostHours = 366 * 24;
    const float hours = arguments.number(0);
    // The test is negated so that NaN, which fails both comparisons, is rejected too. Zero and
    // negative hours are rejected, so the clock cannot be turned back here.
    if (!(hours > 0 && hours <= mostHours))
        arguments.reject();
    // Widened before multiplying: the longest time is 8784 h or 31,622,400 s, and a float holds
    // each whole second only up to 16,777,216.
    driver.host().clock().advance(double(hours) * 3600);
    answer.set("utc", driver.host().clock().utcMilliseconds());
});

const Command tap("tap NAME... | tap X Y", [](Driver& driver, const Arguments& arguments, Json&) {
    // Exactly two numbers are a position. Anything else, `tap 3` included, is looked up as a
    // control's name or text.
    if (arguments.count() == 2 && arguments.isNumber(0) && arguments.isNumber(1))
        driver.tap(arguments.position(0));
    else
        driver.tap(arguments.text());
});

const Command drag("drag X1 Y1 X2 Y2 [SECONDS]", [](Driver& driver, const Arguments& arguments, Json&) {
    // A position starts at the index given, so the two ends are read from 0 and 2, and the time,
    // if there is one, is the fifth argument at index 4.
    driver.drag(arguments.position(0), arguments.position(2),
                arguments.count() > 4 ? arguments.seconds(4) : Driver::defaultDragSeconds);
});

// Leaves the pointer down, so that `press`, any number of `move` and a `release` make up a gesture
// that `drag` cannot draw.
const Command press("press X Y",
                    [](Driver& driver, const Arguments& arguments, Json&) { driver.press(arguments.position(0)); });

const Command move("move X Y",
                   [](Driver& driver, const Arguments& arguments, Json&) { driver.move(arguments.position(0)); });

// No command switches the checking off again: it lasts as long as this Driver.
const Command checkMarks("check-marks", [](Driver& driver, const Arguments&, Json& answer) {
    answer.set("built", driver.checkMarks());
});

const Command release("release", [](Driver& driver, const Arguments&, Json&) { driver.release(); });

const Command type("type TEXT...",
                   [](Driver& driver, const Arguments& arguments, Json&) { driver.type(arguments.text()); });

const Command backspace("backspace COUNT", [](Driver& driver, const Arguments& arguments, Json&) {
    constexpr float most = 1000;
    // Each key costs a frame, so the limit holds one command to 1000 frames. A fraction from 1 up
    // is cut by the cast below: 2.7 presses the key twice.
    if (arguments.number(0) < 1 || arguments.number(0) > most)
        arguments.reject();
    driver.backspace(int(arguments.number(0)));
});

const Command back("back", [](Driver& driver, const Arguments&, Json&) { driver.back(); });

const Command pause("pause", [](Driver& driver, const Arguments&, Json&) { driver.pause(); });

const Command resume("resume", [](Driver& driver, const Arguments&, Json&) { driver.resume(); });

const Command network("network on|off", [](Driver& driver, const Arguments& arguments, Json&) {
    // Without this test a slip such as `network On` would pass for "off" in the comparison below.
    if (arguments.text() != "on" && arguments.text() != "off")
        arguments.reject();
    driver.setNetwork(arguments.text() == "on");
});

// The cast is to a reference, so with a sharing facility of another type it throws std::bad_cast
// instead of giving null.
services::RecordedSharing& sharing() {
    return dynamic_cast<services::RecordedSharing&>(platform::facility<platform::Sharing>());
}

const Command link("link URL", [](Driver&, const Arguments& arguments, Json&) { sharing().receive(arguments.text()); });

const Command shared("shared", [](Driver&, const Arguments&, Json& answer) {
    Json shares = Json::array();
    for (const services::RecordedSharing::Share& share : sharing().shares())
        shares.push(Json::object({{"title", share.title}, {"text", share.text}}));
    answer.set("shares", std::move(shares));
});

const Command screen("screen", [](Driver& driver, const Arguments&, Json& answer) {
    Json controls = Json::array();
    // Positions are rounded to whole pixels of the window, as `tap X Y` takes them, so a control
    // whose name is not unique can be tapped by its x and y.
    for (const engine::ReachableControl& control : driver.controls()) {
        controls.push(Json::object({{"name", control.name},
                                    {"text", control.text},
                                    {"x", std::lround(control.position.x)},
                                    {"y", std::lround(control.position.y)}}));
    }
    answer.set("scene", driver.scene());
    answer.set("texts", Json::arrayOf(driver.texts()));
    answer.set("controls", std::move(controls));
});

const Command picture("picture FILE.png...",
                      [](Driver& driver, const Arguments& arguments, Json&) { driver.savePicture(arguments.text()); });

const Command pref("pref KEY...", [](Driver&, const Arguments& arguments, Json& answer) {
    const platform::Preferences::Value* value = platform::preferences().get(arguments.text());
    // A key with nothing stored answers with a default Json, not with an error. Otherwise the
    // visitor converts whichever type the variant holds.
    answer.set("value", value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json());
});

const Command errors("errors", [](Driver&, const Arguments&, Json& answer) {
    answer.set("errors", Json::arrayOf(engine::recordedErrors()));
});

const Command sounds("sounds", [](Driver& driver, const Arguments&, Json& answer) {
    answer.set("sounds", Json::arrayOf(driver.takeSounds()));
});

} // namespace
} // namespace app
