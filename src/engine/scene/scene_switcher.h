#pragma once

#include <memory>
#include <string>

#include "engine/scene/scenes.h"

namespace engine {

class SceneLibrary;

/// Replaces one scene with the next, between frames.
class SceneSwitcher {
public:
    SceneSwitcher();
    ~SceneSwitcher();

    std::shared_ptr<SceneLoad> request(std::string name, bool atOnce);
    void advance();

    /// Reads the theme and the templates when first asked for.
    SceneLibrary& library();

    std::string activeName;
    Signal<std::string> loaded;
    std::shared_ptr<SceneLoad> pending;

private:
    std::string pendingName_;
    std::unique_ptr<SceneLibrary> library_;
};

} // namespace engine
