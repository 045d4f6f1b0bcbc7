#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class SceneLibrary;

/// The nodes of scenes/<file>.xml with all their fields set, in no scene yet. With `joinsScene` they may bind to what
/// is loaded. Throws `SceneError`.
std::vector<std::shared_ptr<Node>> buildTrees(const std::string& file, SceneLibrary& library, bool joinsScene);

} // namespace engine
