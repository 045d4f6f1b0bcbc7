/*
 * Supplies a fixture that runs the engine frame by frame with predictable text and pictures.
 * Scenes are written as XML into a temporary folder, which also receives the game's theme and
 * templates, and are loaded from there. Input is posted as events, and each event is followed by a
 * frame. When a test ends, errors still on record make it fail.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/node.h"
#include "engine/scene/scenes.h"
#include "platform/assets.h"
#include "platform/pictures.h"
#include "platform/text_shaper.h"
#include "support/temporary_folder.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Every byte is half as wide as the font is high, and lines break anywhere.
class BlockShaper : public platform::TextShaper {
public:
    std::shared_ptr<const platform::ShapedText> shape(const platform::TextRequest& request) override {
        auto shaped = std::make_shared<platform::ShapedText>();
        const float width = float(request.text.size()) * request.size / 2;
        // Ten bytes at size 20 are 100 wide, so a wrap width of 40 gives 3 lines. Empty text still
        // has one line, and a wrap width of 0 turns wrapping off.
        shaped->lines = request.wrapWidth > 0 ? std::max(int(std::ceil(width / request.wrapWidth)), 1) : 1;
        shaped->size = {shaped->lines > 1 ? request.wrapWidth : width, float(shaped->lines) * request.size};
        shaped->ink = {Vec2(0), shaped->size};
        for (int line = 0; line < shaped->lines; ++line) {
            // The last line gets what is left over, which in that example is 100 - 2 * 40 = 20.
            const float lineWidth = line + 1 < shaped->lines ? shaped->size.x : width - shaped->size.x * float(line);
            shaped->lineInks.push_back({{0, float(line) * request.size}, {lineWidth, float(line + 1) * request.size}});
        }
        return shaped;
    }
};

// Knows a picture by its prefix alone and gives every one the size 24 by 24, so layouts do not
// depend on image files.
class IconsOnly : public platform::Pictures {
public:
    bool exists(const std::string& name) override { return name.starts_with("icon:"); }
    Vec2 size(const std::string&) override { return Vec2(24); }
    bool add(const std::string&, std::string_view) override { return false; }
};

/// An engine on a 720x1280 view, so that a unit is a pixel, with the game's theme and shared templates.
class EngineTest : public testing::Test {
protected:
    // The body runs after the engine member has been built, so these files are there for the
    // scenes loaded later, not for the engine's constructor.
    EngineTest() {
        const std::filesystem::path shared = TARNWICK_SOURCE_DIR "/assets/scenes";
        std::filesystem::create_directories(scenes_ / "templates");
        for (const char* file : {"theme.xml", "templates/basic.xml", "templates/controls.xml"})
            std::filesystem::copy_file(shared / file, scenes_ / file);
    }
    // A test that provokes errors on purpose has to collect them with takeErrors, or it fails
    // here.
    ~EngineTest() override { EXPECT_THAT(recordedErrors(), IsEmpty()); }

    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    void write(const std::string& name, const std::string& xml) { std::ofstream(scenes_ / (name + ".xml")) << xml; }
    /// Makes the nodes a scene of their own, and switches to it.
    void load(const std::string& nodes) {
        // The counter gives each scene a new name, so a second load in one test does not overwrite
        // the first file.
        const std::string name = "Scene" + std::to_string(++sceneCount_);
        write(name, "<scene>" + nodes + "</scene>");
        loadScene(name);
        frames(1);
    }
    void frames(int count) {
        while (count-- > 0) {
            engine.frame(1.f / 60);
            engine.endFrame();
        }
    }
    void pointer(InputEvent::Kind kind, Vec2 pixel) {
        engine.post({kind, pixel});
        frames(1);
    }
    void tap(Vec2 pixel) {
        pointer(InputEvent::Kind::PointerDown, pixel);
        pointer(InputEvent::Kind::PointerUp, pixel);
    }
    // The path must lead to an existing node, as the result is dereferenced without a check.
    static Node& named(std::string_view path) { return *Ref<Node>(findNode(path)); }
    static std::vector<std::string> takeErrors() {
        const std::vector<std::string> errors = recordedErrors();
        clearRecordedErrors();
        return errors;
    }

private:
    support::TemporaryFolder folder_;
    std::filesystem::path scenes_ = folder_.path() / "scenes";
    int sceneCount_ = 0;

    platform::Assets assets_{folder_.path()};
    BlockShaper shaper_;
    IconsOnly pictures_;
    // Providers are declared after the objects they offer and before the engine. The engine is
    // therefore built once they are in place and destroyed before they go.
    platform::Provide<platform::Assets> providedAssets_{assets_};
    platform::Provide<platform::TextShaper> providedShaper_{shaper_};
    platform::Provide<platform::Pictures> providedPictures_{pictures_};

protected:
    Engine engine{{720, 1280}};
};

} // namespace engine
