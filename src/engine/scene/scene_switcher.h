#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/node_copier.h"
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
    using Trees = std::vector<std::shared_ptr<Node>>;

    Trees treesOf(const std::string& name);
    void keepPrototype(const std::string& name, const Trees& built);

    std::string pendingName_;
    std::unique_ptr<SceneLibrary> library_;
    std::set<std::string, std::less<>> builtOnce_;
    /// Scenes as they were built, in no scene and never shown, for the loads after the second to copy.
    std::map<std::string, NodeCopier::Prototype, std::less<>> prototypes_;
};

} // namespace engine
