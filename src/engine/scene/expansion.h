#pragma once

#include <string>
#include <vector>

#include "engine/scene/element.h"

namespace engine {

class SceneLibrary;

/// The nodes of scenes/<file>.xml, with every include, template, repeat and style worked in.
std::vector<Element> expandSceneFile(const std::string& file, SceneLibrary& library, SceneFaults& faults);

} // namespace engine
