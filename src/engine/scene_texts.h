#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;

/// Serves `text="@Key"` in scene files: it makes the component that keeps the label on the same node filled in the
/// player's language, or null for an unknown key. That component keeps its key in a scene field, so that copies have
/// it.
using SceneTextProvider = std::function<std::shared_ptr<Component>(const std::string& key)>;

/// May be called before `main`. Returns true, for a static initialiser to keep.
bool provideSceneTexts(SceneTextProvider provider);
const SceneTextProvider& sceneTextProvider();

} // namespace engine
