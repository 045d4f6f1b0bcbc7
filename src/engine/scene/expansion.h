#pragma once

#include <string>
#include <vector>

#include "engine/scene/element.h"

namespace engine {

class SceneLibrary;

/// The nodes of scenes/<file>.xml, with every include, template, repeat and style worked in. A file is expanded once:
/// later loads get the same elements, which last as long as the library. One with faults is expanded anew each time,
/// so that each load reports them.
const std::vector<Element>& expandSceneFile(const std::string& file, SceneLibrary& library, SceneFaults& faults);

} // namespace engine
