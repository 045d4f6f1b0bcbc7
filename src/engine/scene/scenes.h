#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/signal.h"

namespace engine {

class Node;

/// Faults in scene files, one a line, each with its file and line number.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A scene on its way in.
struct SceneLoad {
    /// Rises to 0.9, where it waits for `allowActivation`, and is 1 when done.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Replaces the scene with scenes/<name>.xml at the end of this frame. A later request supersedes an earlier one,
/// which then counts as done.
void loadScene(std::string name);
/// The same over several frames.
std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);

const std::string& activeSceneName();
/// Raised with a new scene's name, after its components were created and before they start.
Signal<std::string>& sceneLoaded();

/// Adds the one node of scenes/<file>.xml to the current scene. Throws `SceneError`.
Node& loadNode(const std::string& file, Node* parent = nullptr);

} // namespace engine
