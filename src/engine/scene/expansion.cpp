/*
 * Flattens the XML of a scene file into a tree of elements. `expand` is the recursive centre: it
 * reads an element's attributes, lays the overrides over them and hands them to `expandByKind`,
 * which either appends an element to `out` or goes deeper through `expandChildren`, `include`,
 * `repeat` or `instantiate`. A `Scope` carries variables and slot content downwards, while the
 * `Expander` holds the depth and whether the walk is below a component. A fault is caught at the
 * element it arises in, so its siblings are still expanded.
 */
#include "engine/scene/expansion.h"

#include <optional>

#include <fmt/format.h>

#include "engine/scene/field_types.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/words.h"
#include "platform/assets.h"

namespace engine {
namespace {

using Attributes = std::vector<Attribute>;
using Elements = std::vector<Element>;

// Each `expand` in progress counts, plain nested elements included, not just files and templates.
constexpr int deepestNesting = 200;

/// What `{name}` and `<slot/>` stand for.
struct Scope {
    Attributes variables; ///< Later ones hide earlier ones.
    // Belongs to the `instantiate` call in progress, and is null outside a template. Copies of a
    // scope share the pointer, so a slot emptied through one is empty for all.
    Elements* slot = nullptr;
};

Attributes::iterator find(Attributes& attributes, std::string_view name) {
    return std::find_if(attributes.begin(), attributes.end(), [&](const Attribute& each) { return each.name == name; });
}

// Removes what it returns, so that the attributes left over are those nobody has claimed yet.
// Callers pass these on as overrides.
std::optional<Attribute> take(Attributes& attributes, std::string_view name) {
    const auto found = find(attributes, name);
    if (found == attributes.end())
        return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

std::string takeValue(Attributes& attributes, std::string_view name) {
    const auto taken = take(attributes, name);
    return taken ? taken->value : "";
}

/// Replaces one of the same name, except that bindings add up.
void overlay(Attributes& attributes, Attribute attribute) {
    // With "a" already there, a new `bind` of "b" becomes "a b" and keeps the newer source.
    if (const auto old = take(attributes, attribute.name); old && attribute.name == "bind")
        attribute.value = old->value + " " + attribute.value;
    attributes.push_back(std::move(attribute));
}

const Attribute& variable(std::string_view name, const Scope& scope) {
    // Searched from the back, so a repeat's variable wins over a parameter of the template around
    // it.
    for (auto each = scope.variables.rbegin(); each != scope.variables.rend(); ++each)
        if (each->name == name)
            return *each;
    throw std::invalid_argument(fmt::format("{{{}}} is no parameter here", name));
}

/// Fills in each `{name}`; `{name:02}` pads with zeros. Faults in the value then point at where it was given.
void substitute(Attribute& attribute, const Scope& scope) {
    std::string& text = attribute.value;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            return;
        // This is a view into `text`, so it must not be used after the `replace` below.
        const std::string_view inside = std::string_view(text).substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        const Attribute& given = variable(inside.substr(0, colon), scope);
        std::string value = given.value;
        // With `index` at 7, "row{index:02}" becomes "row07": the part after the colon is parsed
        // as the width 2.
        if (colon != std::string_view::npos)
            value = fmt::format("{:0>{}}", value, parseArgument<int>(inside.substr(colon + 1)));
        // The variables that `repeat` makes have no file; the attribute then keeps its own place.
        if (given.source.file)
            attribute.source = given.source;
        text.replace(open, close + 1 - open, value);
        // Steps over the inserted value, so braces inside it are not filled in again.
        open += value.size();
    }
}

// Anything else holds, even "0".
bool holds(const std::string& condition) {
    return !condition.empty() && condition != "false";
}

void append(Elements& to, Elements from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

class Expander {
public:
    Expander(SceneLibrary& library, SceneFaults& faults) : library_(library), faults_(faults) {}

    void includeFile(const std::string& path, const Scope& scope, const Attributes& overrides, Elements& out) {
        expand(library_.open(path), scope, overrides, out);
    }

private:
    void expand(const Written& written, const Scope& scope, Attributes overrides, Elements& out) {
        // Thrown before the count goes up and outside this call's `check`, so the caller's `check`
        // records it and the count stays balanced.
        if (depth_ >= deepestNesting)
            throw std::invalid_argument("a file or template contains itself");
        ++depth_;
        faults_.check(written.source(), [&] {
            if (auto attributes = readAttributes(written, scope)) {
                // Laid on last, so an override wins over both the element's own attributes and its
                // styles.
                for (Attribute& each : overrides)
                    overlay(*attributes, std::move(each));
                expandByKind(written, scope, std::move(*attributes), out);
            }
        });
        --depth_;
    }

    void expandChildren(const Written& written, const Scope& scope, Elements& out) {
        for (const pugi::xml_node child : written.xml.children())
            if (child.type() == pugi::node_element)
                expand(written.at(child), scope, {}, out);
    }

    /// Nothing if a condition drops the element.
    std::optional<Attributes> readAttributes(const Written& written, const Scope& scope) {
        Attributes attributes;
        for (const pugi::xml_attribute each : written.xml.attributes()) {
            Attribute attribute{each.name(), each.value(), written.source()};
            substitute(attribute, scope);
            if (attribute.name == "if" || attribute.name == "unless") {
                // `unless` with "false" compares false to false, so the element stays; `if` with
                // "false" compares false to true and drops it.
                if (holds(attribute.value) != (attribute.name == "if"))
                    return std::nullopt;
            } else if (!attribute.value.empty()) {
                // A value that comes out empty does not get here. It counts as not written, so a
                // style's value can show through.
                attributes.push_back(std::move(attribute));
            }
        }
        return withStyles(std::move(attributes));
    }

    // Later styles win over earlier ones, and the element's own attributes over all of them,
    // because they are laid on last. A style's values are taken as written, without filling in
    // `{name}`.
    Attributes withStyles(Attributes own) {
        const auto styles = take(own, "style");
        if (!styles)
            return own;
        Attributes all;
        for (const std::string_view name : words(styles->value)) {
            const Written* style = library_.findStyle(name);
            if (!style)
                throw std::invalid_argument(fmt::format("there is no style \"{}\"", name));
            for (const pugi::xml_attribute each : style->xml.attributes())
                if (std::string_view(each.name()) != "name")
                    overlay(all, {each.name(), each.value(), style->source(), true});
        }
        for (Attribute& each : own)
            overlay(all, std::move(each));
        return all;
    }

    void expandByKind(const Written& written, const Scope& scope, Attributes attributes, Elements& out) {
        const std::string_view kind = written.xml.name();
        // These only group: their children land directly in `out`, and no element is made for
        // them.
        if (kind == "scene" || kind == "nodes") {
            expandChildren(written, scope, out);
        } else if (kind == "include") {
            include(scope, std::move(attributes), out);
        } else if (kind == "repeat") {
            repeat(written, scope, std::move(attributes), out);
        } else if (kind == "slot") {
            // The content is moved out, so a second slot in the same template adds nothing.
            if (scope.slot)
                append(out, std::exchange(*scope.slot, {}));
        } else if (const Written* definition = inComponent_ ? nullptr : library_.findTemplate(kind)) {
            instantiate(*definition, written, scope, std::move(attributes), out);
        } else {
            // `kind` views the name inside the parsed document, which must therefore outlive the
            // element.
            Element element{kind, written.source(), std::move(attributes)};
            // Below a component an element names a field, even if a template has the same name.
            const bool wasInComponent = std::exchange(inComponent_, inComponent_ || element.isComponent());
            expandChildren(written, scope, element.children);
            inComponent_ = wasInComponent;
            out.push_back(std::move(element));
        }
    }

    void include(const Scope& scope, Attributes attributes, Elements& out) {
        const std::string file = takeValue(attributes, "file");
        const std::string folder = takeValue(attributes, "folder");
        // True both when neither is given and when both are.
        if (file.empty() == folder.empty())
            throw std::invalid_argument("an include takes either a file or a folder");
        // The attributes that remain become overrides for the root element of each included file.
        if (!file.empty())
            includeFile("scenes/" + file + ".xml", scope, attributes, out);
        else
            for (const std::string& path : platform::assets().list("scenes/" + folder))
                if (path.ends_with(".xml"))
                    includeFile(path, scope, attributes, out);
    }

    void repeat(const Written& written, const Scope& scope, Attributes attributes, Elements& out) {
        const std::string name = takeValue(attributes, "var");
        const std::string list = takeValue(attributes, "values");
        const std::vector<std::string_view> values = words(list, ',');
        // Given `values` of "a,b" the count is 2 and `count` is not looked at. Without values a
        // missing `count` is a fault, since "" is no number, and zero or less repeats nothing.
        const int count = values.empty() ? parseArgument<int>(takeValue(attributes, "count")) : int(values.size());
        for (int i = 0; i < count; ++i) {
            Scope inner = scope;
            // The variables' names view `name`, and `values` views `list`, so both strings must
            // last through the loop. `index` goes in first, so a `var` called "index" hides it.
            inner.variables.push_back({"index", std::to_string(i)});
            inner.variables.push_back({name, values.empty() ? std::to_string(i) : std::string(values[std::size_t(i)])});
            expandChildren(written, inner, out);
        }
    }

    void instantiate(const Written& definition, const Written& use, const Scope& scope, Attributes attributes,
                     Elements& out) {
        Elements given, components, nodes;
        // The children of the use are expanded in the caller's scope, so a `{name}` in them means
        // what it means where it is written. The definition sees only its own parameters.
        expandChildren(use, scope, given);
        for (Element& each : given)
            (each.isComponent() ? components : nodes).push_back(std::move(each));

        Scope inner{{}, &nodes};
        // Each attribute of the definition is a parameter with its default. If it has size="2" and
        // the use writes size="5" color="red", then `size` is 5 inside, and `color` is left to
        // override the root's.
        for (const pugi::xml_attribute parameter : definition.xml.attributes())
            if (const std::string_view name = parameter.name(); name != "name")
                inner.variables.push_back(take(attributes, name).value_or(Attribute{name, parameter.value()}));

        const std::size_t before = out.size();
        expand(definition.at(definition.xml.first_child()), inner, std::move(attributes), out);
        // A condition or a fault may have dropped the root, and then there is nothing to attach
        // the children to.
        if (out.size() == before)
            return;
        // If the root yields several elements, the first one takes the components and whatever
        // nodes no slot has used. It also takes the place of the use as its source.
        Element& root = out[before];
        root.source = use.source();
        append(root.children, std::move(components));
        append(root.children, std::move(nodes));
    }

    SceneLibrary& library_;
    SceneFaults& faults_;
    int depth_ = 0;
    bool inComponent_ = false;
};

} // namespace

const std::vector<Element>& expandSceneFile(const std::string& file, SceneLibrary& library, SceneFaults& faults) {
    if (const Elements* kept = library.findExpansion(file))
        return *kept;
    // `faults` may already hold those of other files, so this file gathers its own to learn
    // whether it is whole. That must be read before `take` empties the list.
    SceneFaults own;
    Elements roots;
    own.check({}, [&] { Expander(library, own).includeFile("scenes/" + file + ".xml", {}, {}, roots); });
    const bool whole = own.empty();
    faults.take(own);
    return library.keepExpansion(file, std::move(roots), whole);
}

} // namespace engine
