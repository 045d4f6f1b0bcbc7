#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/scene/element.h"

namespace engine {

struct SceneFile {
    std::string path; ///< Among the assets.
    std::string text;
    pugi::xml_document document;
};

/// An XML element as it is written.
struct Written {
    const SceneFile* file = nullptr;
    pugi::xml_node xml;

    Source source() const { return {file, xml.offset_debug()}; }
    Written at(pugi::xml_node other) const { return {file, other}; }
};

} // namespace engine
