#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneFile;

/// Where something is written.
struct Source {
    const SceneFile* file = nullptr;
    std::ptrdiff_t offset = 0;

    /// "scenes/menu/home.xml:12"
    std::string text() const;
};

struct Attribute {
    std::string_view name;
    std::string value;
    Source source;
    /// A style may lend attributes that the node has no use for.
    bool fromStyle = false;
};

/// A node, a component or a field, once includes, templates, repeats and styles are worked in.
struct Element {
    std::string_view name;
    Source source;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    bool isComponent() const { return name.front() >= 'A' && name.front() <= 'Z'; }
};

/// Gathers every fault of a load, so that an author sees them all at once.
class SceneFaults {
public:
    void add(const Source& source, std::string_view what);
    /// Turns a std::invalid_argument from `step` into a fault.
    template <class Step>
    void check(const Source& source, Step&& step) {
        try {
            step();
        } catch (const std::invalid_argument& fault) {
            add(source, fault.what());
        }
    }
    /// Throws `SceneError` if there are any, or only logs them while scenes are being drafted.
    void raise();
    bool empty() const { return lines_.empty(); }
    /// Adds the faults of `other`, which is left empty.
    void take(SceneFaults& other);

private:
    std::vector<std::string> lines_;
};

} // namespace engine
