#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/scene_file.h"

namespace engine {

/// The parsed scene files, with the theme and the templates that they share.
class SceneLibrary {
public:
    /// Reads the theme and the templates. Throws `SceneError`.
    void loadShared();

    /// The root element of an asset such as "scenes/menu/home.xml". Throws std::invalid_argument.
    Written open(const std::string& path);

    /// The elements of scenes/<file>.xml as an earlier load expanded them, or null if none did so without a fault.
    const std::vector<Element>* findExpansion(std::string_view file) const;
    /// Holds them until the library goes, or with faults only until the file is next expanded.
    const std::vector<Element>& keepExpansion(const std::string& file, std::vector<Element> elements, bool whole);

    // Null if there is none of that name.
    const Color* findColor(std::string_view name) const { return find(colors_, name); }
    const Written* findStyle(std::string_view name) const { return find(styles_, name); }
    const Written* findTemplate(std::string_view name) const { return find(templates_, name); }

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    template <class T>
    static const T* find(const Named<T>& map, std::string_view name) {
        const auto found = map.find(name);
        return found == map.end() ? nullptr : &found->second;
    }
    void define(const Written& definition);

    struct Expansion {
        std::vector<Element> elements;
        bool whole = false;
    };

    Named<SceneFile> files_;
    Named<Expansion> expansions_;
    Named<Color> colors_;
    Named<Written> styles_;
    Named<Written> templates_;
};

} // namespace engine
