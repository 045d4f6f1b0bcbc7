/*
 * Parses each scene file once and keeps it, and collects the shared colors, styles and templates
 * by name. Styles and templates are stored as handles into the parsed documents, so a file must
 * stay in `files_` once it has opened.
 */
#include "engine/scene/scene_library.h"

#include <fmt/format.h>

#include "engine/scene/field_types.h"
#include "platform/assets.h"

namespace engine {

void SceneLibrary::loadShared() {
    std::vector<std::string> paths = platform::assets().list("scenes/templates");
    // The theme goes first, so if a template file repeats one of its names, the theme's definition
    // stays and the other is reported.
    paths.insert(paths.begin(), "scenes/theme.xml");

    SceneFaults faults;
    // The outer check covers a file that does not open, the inner one a single definition, so the
    // rest are still read before all faults are raised together.
    for (const std::string& path : paths)
        faults.check({}, [&] {
            const Written root = open(path);
            for (const pugi::xml_node child : root.xml.children())
                faults.check(root.at(child).source(), [&] { define(root.at(child)); });
        });
    faults.raise();
}

Written SceneLibrary::open(const std::string& path) {
    if (!files_.contains(path)) {
        if (!platform::assets().exists(path))
            throw std::invalid_argument(fmt::format("there is no file {}", path));
        // Filled in place, because handles point at this entry; a map does not move its entries
        // when others are added.
        SceneFile& file = files_[path];
        file.path = path;
        file.text = platform::assets().read(path);
        if (const auto result = file.document.load_buffer(file.text.data(), file.text.size()); !result) {
            // The message is composed before the erase, since it still refers to the file.
            const std::string fault = fmt::format("{}: {}", Source{&file, result.offset}.text(), result.description());
            files_.erase(path);
            throw std::invalid_argument(fault);
        }
    }
    const SceneFile& file = files_.at(path);
    return {&file, file.document.document_element()};
}

// An expansion with faults counts as absent here, so the file gets expanded again.
const std::vector<Element>* SceneLibrary::findExpansion(std::string_view file) const {
    const Expansion* kept = find(expansions_, file);
    return kept && kept->whole ? &kept->elements : nullptr;
}

const std::vector<Element>& SceneLibrary::keepExpansion(const std::string& file, std::vector<Element> elements,
                                                        bool whole) {
    // Keeping a file again replaces its former elements, which ends any pointers to them.
    Expansion& kept = expansions_[file];
    kept = {std::move(elements), whole};
    return kept.elements;
}

void SceneLibrary::define(const Written& definition) {
    const std::string_view kind = definition.xml.name();
    const std::string name = definition.xml.attribute("name").value();
    bool isNew = false;
    if (kind == "color")
        isNew = colors_.emplace(name, parseArgument<Color>(definition.xml.attribute("value").value())).second;
    else if (kind == "style")
        isNew = styles_.emplace(name, definition).second;
    else if (kind == "template")
        isNew = templates_.emplace(name, definition).second;
    else
        throw std::invalid_argument(fmt::format("<{}> is no color, style or template", kind));
    if (!isNew)
        throw std::invalid_argument(fmt::format("there already is a {} \"{}\"", kind, name));
}

} // namespace engine
