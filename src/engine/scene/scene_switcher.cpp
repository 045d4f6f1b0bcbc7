/*
 * Holds at most one pending load, which `advance` moves forward and finally turns into a swap of
 * scenes. By default the first two loads of a scene build its trees from the file, the second also
 * keeps a prototype, and later ones copy that. The free functions below act on the switcher of the
 * runtime.
 */
#include "engine/scene/scene_switcher.h"

#include <cstdlib>

#include "engine/runtime.h"
#include "engine/scene/node_copier.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

constexpr float readyProgress = 0.9f;
// A load takes less than a frame or two, but a loading screen must get the chance to show.
constexpr float progressPerFrame = 0.15f;

void finish(SceneLoad& load) {
    load.progress = 1;
    load.isDone = true;
}

} // namespace

// Defined here because the header only declares `SceneLibrary`, and destroying the pointer to it
// needs the full class.
SceneSwitcher::SceneSwitcher() = default;
SceneSwitcher::~SceneSwitcher() = default;

std::shared_ptr<SceneLoad> SceneSwitcher::request(std::string name, bool atOnce) {
    // Marks the superseded load as done, so that code waiting for it does not wait forever.
    if (pending)
        finish(*pending);
    pendingName_ = std::move(name);
    pending = std::make_shared<SceneLoad>(SceneLoad{.progress = atOnce ? readyProgress : 0});
    return pending;
}

void SceneSwitcher::advance() {
    if (!pending)
        return;
    // Progress goes 0, 0.15, 0.3 and so on up to the cap, and the return leaves the swap to a
    // later call. A request made at once starts at the cap and skips this.
    if (pending->progress < readyProgress) {
        pending->progress = std::min(pending->progress + progressPerFrame, readyProgress);
        return;
    }
    if (!pending->allowActivation)
        return;

    // Taken out before the swap, so a load requested while it runs becomes the new pending one.
    // The name is copied because such a request overwrites it.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
    const std::string name = pendingName_;
    // Built before the old scene is unloaded: if this throws, the current scene is still there.
    Lifecycle::OwnedNodes trees = treesOf(name);

    Lifecycle& lifecycle = runtime().lifecycle;
    lifecycle.unloadScene();
    // Set before the insertion, so components created by it already see the new name.
    activeName = name;
    lifecycle.insert(std::move(trees), nullptr);
    lifecycle.destroyDoomed();
    finish(*load);
    loaded.emit(name);
}

SceneSwitcher::Trees SceneSwitcher::treesOf(const std::string& name) {
    if (const auto kept = prototypes_.find(name); kept != prototypes_.end())
        return NodeCopier::copyTrees(kept->second);
    Trees built = buildTrees(name, library(), false);
    // A scene that comes back is kept. While drafting, every load is built, so that it reports its faults.
    if (!builtOnce_.insert(name).second && !std::getenv("TARNWICK_DRAFT_SCENES"))
        keepPrototype(name, built);
    return built;
}

void SceneSwitcher::keepPrototype(const std::string& name, const Trees& built) {
    // The prototype's particle systems never play, so they take no seed from those that do.
    const std::uint32_t seeds = runtime().particleSeeds;
    // Runs before `advance` inserts the trees, so the prototype has them as they were built.
    prototypes_[name] = NodeCopier::keep(built);
    runtime().particleSeeds = seeds;
}

SceneLibrary& SceneSwitcher::library() {
    if (!library_) {
        library_ = std::make_unique<SceneLibrary>();
        library_->loadShared();
    }
    return *library_;
}

void loadScene(std::string name) {
    runtime().scenes.request(std::move(name), true);
}

std::shared_ptr<SceneLoad> loadSceneAsync(std::string name) {
    return runtime().scenes.request(std::move(name), false);
}

const std::string& activeSceneName() {
    return runtime().scenes.activeName;
}

Signal<std::string>& sceneLoaded() {
    return runtime().scenes.loaded;
}

Node& loadNode(const std::string& file, Node* parent) {
    Lifecycle::OwnedNodes trees = buildTrees(file, runtime().scenes.library(), true);
    // Checked before the insertion, so a file with the wrong number of nodes leaves the scene
    // untouched.
    if (trees.size() != 1)
        throw SceneError("scenes/" + file + ".xml must hold exactly one node");
    Node& node = *trees.front();
    runtime().lifecycle.insert(std::move(trees), parent);
    return node;
}

} // namespace engine
