/*
 * Turns the text of scene attributes and child elements into field values of components. Each
 * added component describes its fields once, and paths are then resolved against that description
 * down to a place in memory. Plain values are written straight away, while whatever may refer to
 * other nodes is queued as a step. The finishing pass runs those steps in order, then looks for
 * required references still unbound, notes the optional ones and runs the components' own load
 * checks. Failures are thrown as std::invalid_argument, and the work of the finishing pass goes
 * through the fault collector together with its source.
 */
#include "engine/scene/binder.h"

#include <fmt/format.h>

#include "engine/scene/binding_census.h"
#include "engine/scene/registry.h"
#include "engine/scene/words.h"
#include "platform/text.h"

namespace engine {
namespace {

using Kind = FieldType::Kind;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// Works on a copy of the list's field and swaps in the element's place and type. Name, choices and
// the required flag stay those of the list, so parseInto and checkBound treat an element by its
// list's rules.
Field elementOf(Field list, std::size_t index) {
    if (list.type->kind != Kind::List)
        fail("{} is no list", list.name);
    list.member = list.type->element(list.member, index);
    list.type = list.type->elementType;
    if (!list.member)
        fail("{} has no place {}", list.name, index);
    return list;
}

Fields membersOf(const Field& record) {
    if (record.type->kind != Kind::Record)
        fail("{} is no record", record.name);
    Fields members;
    record.type->describe(record.member, members);
    return members;
}

std::size_t indexOf(const Field& list, std::string_view index) {
    // Lists without index names take a plain number; otherwise the name is looked up, and a
    // negative value means it is unknown.
    if (list.type->kind != Kind::List || list.type->indexNames.name.empty())
        return parseArgument<std::size_t>(index);
    const std::int64_t value = list.type->indexNames.valueOf(index);
    if (value < 0)
        fail("{} has no place for {}", list.name, index);
    return std::size_t(value);
}

/// "name", "name[3]", "name[Name]" for a list indexed by an enumeration, or "name[]", which appends.
Field resolveStep(const Fields& fields, std::string_view owner, std::string_view step) {
    const std::vector<std::string_view> pieces = words(step, '[');
    const Field* named = pieces.empty() ? nullptr : fields.findField(pieces.front());
    if (!named)
        fail("{} has no field \"{}\"", owner, step);
    Field field = *named;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // Splitting "name[3]" at the bracket leaves "3]", so the last character is dropped. For
        // "name[]" nothing remains, and the list's current size becomes the index, one past its
        // last element.
        const std::string_view index = pieces[i].substr(0, pieces[i].size() - 1);
        const bool appends = index.empty() && field.type->kind == Kind::List;
        field = elementOf(field, appends ? field.type->size(field.member) : indexOf(field, index));
    }
    return field;
}

std::string joinPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}.{}", parent, name);
}

void parseInto(const Field& field, std::string_view value) {
    if (field.choices.empty())
        return field.type->parse(field.member, value);
    const std::vector<std::string_view> choices = words(field.choices);
    const auto chosen = std::find(choices.begin(), choices.end(), value);
    if (chosen == choices.end())
        fail("\"{}\" is none of: {}", value, field.choices);
    // The field stores the position of the choice, not its word: with the choices "low mid high",
    // "mid" is parsed as "1".
    field.type->parse(field.member, std::to_string(chosen - choices.begin()));
}

bool needsOtherNodes(const FieldType& type) {
    // A list is judged by its elements. Records count as needing other nodes too, since their
    // members may be references.
    return type.kind == Kind::List ? needsOtherNodes(*type.elementType) : type.kind != Kind::Value;
}

bool isReference(const FieldType& type) {
    return type.kind == Kind::Reference || (type.kind == Kind::List && type.elementType->kind == Kind::Reference);
}

// Meant for types that pass isReference. A list counts as bound once it has an element; the
// elements themselves are not looked at.
bool isBound(const Field& field) {
    const FieldType& type = *field.type;
    return type.kind == Kind::List ? type.size(field.member) > 0 : type.target(field.member) != nullptr;
}

} // namespace

void Binder::add(Component& component, const Source& source) {
    component.describe(fields_[&component]);
    components_.push_back({&component, source});
    // The key only views the type name, so that text must outlive the binder. Candidates stay in
    // the order they were added, which decides the last resort of findOwner.
    byType_[component.typeName()].push_back(&component);
}

Field Binder::resolve(Component& component, std::string_view path) {
    // bind may hand over a component of the loaded scene, which was never added here; it is
    // described on first use, before fieldsOf looks it up.
    if (!fields_.contains(&component))
        component.describe(fields_[&component]);
    // Without a dot, the minimum turns npos into the path's length, so the whole path is the first
    // step and the rest is empty. For "cards[0].prize" the dot is at 8: "cards[0]" is resolved
    // first, then "prize" among that record's members.
    const std::size_t dot = std::min(path.find('.'), path.size());
    Field field = resolveStep(fieldsOf(component), component.typeName(), path.substr(0, dot));
    for (const std::string_view step : words(path.substr(dot), '.'))
        field = resolveStep(membersOf(field), field.name, step);
    return field;
}

void Binder::later(const Source& source, std::function<void()> step) {
    steps_.push_back({source, std::move(step)});
}

void Binder::set(Component& component, const std::string& path, const Attribute& attribute) {
    const Field field = resolve(component, path);
    if (!needsOtherNodes(*field.type))
        return setNow(field, component.node(), attribute.value);
    // By then a list may have grown and moved, so the path is walked again.
    later(attribute.source,
          [=, this, &component, &attribute] { setNow(resolve(component, path), component.node(), attribute.value); });
}

std::string Binder::pathOfElement(Component& component, const std::string& parentPath, std::string_view name) {
    const Fields members = parentPath.empty() ? fieldsOf(component) : membersOf(resolve(component, parentPath));
    const Field* field = members.findField(name);
    // Lets a list field with a plural name be filled by singular elements: <card> finds "cards" if
    // there is no field "card".
    if (!field)
        field = members.findField(fmt::format("{}s", name));
    if (!field)
        fail("{} has no field \"{}\"", parentPath.empty() ? component.typeName() : parentPath, name);
    const std::string path = joinPath(parentPath, field->name);
    // For a list this names the place after the last element, "cards[2]" when there are two. A
    // number is used because the path is resolved several times: the first time adds the element
    // and later ones find it again, whereas "cards[]" would append each time.
    return field->type->kind == Kind::List ? fmt::format("{}[{}]", path, field->type->size(field->member)) : path;
}

void Binder::set(Component& component, const std::string& parentPath, const Element& element) {
    const std::string path = pathOfElement(component, parentPath, element.name);
    // Resolving the path also creates the new list element, so it exists even if the element has
    // no attributes.
    const bool isRecord = resolve(component, path).type->kind == Kind::Record;
    for (const Attribute& attribute : element.attributes) {
        if (!isRecord && attribute.name != "value")
            fail("<{}> takes only a value", element.name);
        set(component, isRecord ? joinPath(path, attribute.name) : path, attribute);
    }
    // Children are set beneath this element's path, each checked under its own source. If this
    // element is no record, membersOf rejects them.
    for (const Element& child : element.children)
        faults_.check(child.source, [&] { set(component, path, child); });
}

void Binder::bind(Node& node, const Attribute& attribute) {
    // One attribute may hold several bindings, each a step of its own. The binding is a view into
    // the attribute's text, which must therefore last until finish.
    for (const std::string_view binding : words(attribute.value))
        later(attribute.source, [this, &node, binding] {
            const std::size_t dot = binding.find('.');
            const std::string_view type = binding.substr(0, dot);
            Component* owner = findOwner(type, node);
            // Components of this load take precedence; the loaded scene is asked only when none of
            // them has the type.
            if (!owner && joinsScene_)
                owner = findLoadedComponent(type);
            if (!owner || dot == std::string_view::npos)
                fail("there is no {} to take \"{}\"", type, binding);
            const Field field = resolve(*owner, binding.substr(dot + 1));
            // A list gains the node as a new last element, so several nodes can bind to the same
            // list; a single reference is overwritten.
            point(field.type->kind == Kind::List ? elementOf(field, field.type->size(field.member)) : field, node);
        });
}

void Binder::setNow(const Field& field, Node& context, std::string_view value) {
    switch (field.type->kind) {
    case Kind::Value:
        // A backslash followed by n in the scene text stands for a line break.
        if (value.find("\\n") == std::string_view::npos)
            parseInto(field, value);
        else
            parseInto(field, platform::replaceAll(value, "\\n", "\n"));
        break;
    case Kind::Reference: point(field, findNamed(value, context)); break;
    case Kind::Event:
        // Calls are separated by semicolons and added to those the event already has.
        for (const std::string_view call : words(value, ';'))
            field.type->signal(field.member).sceneCalls.push_back(parseCall(call, context));
        break;
    case Kind::List: {
        // Assigning a list replaces what it held. Each item then goes to the next index, so
        // "#A,#B" fills places 0 and 1, and the recursion handles items by the element type.
        field.type->clear(field.member);
        std::size_t index = 0;
        for (const std::string_view item : words(value, ','))
            setNow(elementOf(field, index++), context, item);
        break;
    }
    case Kind::Record: fail("{} is a record: write it as a child element", field.name);
    }
}

void Binder::point(const Field& field, Node& target) {
    if (field.type->kind != Kind::Reference)
        fail("{} is no reference", field.name);
    // The node itself is offered first, then its components in order; the first one the field's
    // type accepts is used.
    if (field.type->point(field.member, &target))
        return;
    for (const auto& component : target.components())
        if (field.type->point(field.member, component.get()))
            return;
    fail("{} has no component of the type of {}", target.name, field.name);
}

SceneCall Binder::parseCall(std::string_view text, Node& context) {
    SceneCall call;
    const std::size_t open = text.find('(');
    if (open != std::string_view::npos) {
        if (!text.ends_with(')'))
            fail("\"{}\" lacks its closing bracket", text);
        // In "show(#Menu)" the bracket is at 4 and the length is 11, so 5 characters from position
        // 5 give "#Menu".
        for (const std::string_view argument : words(text.substr(open + 1, text.size() - open - 2), ','))
            call.arguments.emplace_back(argument);
        // Cutting the arguments off first keeps a colon or dot inside them from being taken for
        // part of the target.
        text = text.substr(0, open);
    }
    // These two act on a node instead of a component, so they return before any handler is looked
    // up and leave the type empty.
    if ((text == "show" || text == "hide") && call.arguments.size() == 1) {
        call.handler = text;
        call.target = WeakRef(&findNamed(call.arguments.front(), context));
        return call;
    }

    Node* near = &context;
    // In "#Door:Panel.open" the search for a Panel starts at the node Door; without the prefix it
    // starts at the context.
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        near = &findNamed(text.substr(0, colon), context);
        text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        fail("\"{}\" is not Component.handler", text);
    call.type = text.substr(0, dot);
    call.handler = text.substr(dot + 1);
    // May be empty when this load has no such component; checkHandler then checks the call against
    // the type alone.
    call.target = WeakRef(findOwner(call.type, *near));
    checkHandler(call);
    return call;
}

void Binder::checkHandler(const SceneCall& call) {
    // The cast holds because parseCall passes on only targets that came from findOwner; node
    // targets have returned earlier.
    auto* target = static_cast<Component*>(call.target.object());
    if (!target) {
        const ComponentType* type = findComponentType(call.type);
        if (!type)
            fail("there is no component {}", call.type);
        // With no component placed, one is made per type name just to read its handlers. Keeping
        // it here keeps its entry in fields_ valid for further calls.
        std::shared_ptr<Component>& specimen = specimens_[call.type];
        if (!specimen) {
            specimen = type->make();
            specimen->describe(fields_[specimen.get()]);
        }
        target = specimen.get();
    }
    const Fields::Handler* handler = fieldsOf(*target).findHandler(call.handler, call.arguments.size());
    if (!handler)
        fail("{} has no handler \"{}\"", call.type, call.handler);
    // A handler with one parameter may be named without arguments, to take the event's own; there
    // is then no written argument to check.
    const bool takesEventsOwn = call.arguments.empty() && handler->arity == 1;
    if (handler->arity != call.arguments.size() && !takesEventsOwn)
        fail("{}.{} takes {} arguments", call.type, call.handler, handler->arity);
    if (!takesEventsOwn)
        handler->check(call.arguments);
}

Node& Binder::findNamed(std::string_view reference, Node& context) const {
    if (!reference.starts_with('#'))
        fail("\"{}\" is no #Name", reference);
    const std::string_view path = reference.substr(1);
    // A bare "#" means the context node itself.
    if (path.empty())
        return context;

    // The path may begin with the node's own name: on Menu, "Menu/Title" looks for "Title" below
    // it. The slash test keeps a node called Men from matching. Otherwise the whole path is sought
    // below, and a descendant wins over the node itself.
    const auto onOrBelow = [&](Node& node) {
        if (path.starts_with(node.name) && path.substr(node.name.size()).starts_with('/'))
            if (Node* found = node.find(path.substr(node.name.size() + 1)))
                return found;
        Node* below = node.find(path);
        return below || node.name != path ? below : &node;
    };
    // Climbing from the context lets the nearest match win where names repeat. The other roots
    // come next, and the loaded scene is last.
    for (Node* node = &context; node; node = node->parent())
        if (Node* found = onOrBelow(*node))
            return *found;
    for (Node* root : roots_)
        if (Node* found = onOrBelow(*root))
            return *found;
    if (Node* found = joinsScene_ ? findNode(path) : nullptr)
        return *found;
    fail("there is no node {}", reference);
}

Component* Binder::findOwner(std::string_view typeName, const Node& context) const {
    const auto found = byType_.find(typeName);
    if (found == byType_.end())
        return nullptr;
    const std::vector<Component*>& candidates = found->second;
    // A sole candidate is taken wherever it sits; nearness matters only when there are several.
    if (candidates.size() == 1)
        return candidates.front();

    for (const Node* node = &context; node; node = node->parent())
        for (const auto& component : node->components())
            if (component->typeName() == typeName)
                return component.get();
    // Each turn widens the search to the subtree of the next ancestor, so a candidate sharing a
    // closer ancestor is preferred.
    for (const Node* node = &context; node; node = node->parent())
        for (Component* candidate : candidates)
            if (candidate->node().isBelow(*node))
                return candidate;
    // Never empty, because an entry in byType_ is made only together with its first component.
    return candidates.front();
}

void Binder::checkBound(const Field& field, const std::string& path, const Source& source) {
    const FieldType& type = *field.type;
    if (type.kind == Kind::Reference && field.required && !type.target(field.member)) {
        faults_.add(source, fmt::format("{} is not bound", path));
    } else if (type.kind == Kind::List) {
        // An empty required list of references is a fault by itself, as the loop below would have
        // nothing to report.
        if (field.required && type.elementType->kind == Kind::Reference && type.size(field.member) == 0)
            faults_.add(source, fmt::format("{} is not bound", path));
        // Elements inherit the list's required flag, so one unbound element is reported by its
        // place, as in "Deck.cards[1]". Members of a record go by their own flags.
        for (std::size_t i = 0; i < type.size(field.member); ++i)
            checkBound(elementOf(field, i), fmt::format("{}[{}]", path, i), source);
    } else if (type.kind == Kind::Record && field.required) {
        const Fields members = membersOf(field);
        for (const Field& member : members.all())
            checkBound(member, joinPath(path, member.name), source);
    }
}

void Binder::finish(const std::vector<Node*>& roots) {
    // findNamed searches these roots, so they must be set before the first step runs.
    roots_ = roots;
    for (const Step& step : steps_)
        faults_.check(step.source, step.run);
    // Must follow the steps, since until then no queued reference has been bound.
    for (const auto& [component, source] : components_)
        for (const Field& field : fieldsOf(*component).all())
            if (field.required && needsOtherNodes(*field.type) && field.type->kind != Kind::Event)
                checkBound(field, fmt::format("{}.{}", component->typeName(), field.name), source);
    for (const auto& [component, source] : components_)
        for (const Field& field : fieldsOf(*component).all())
            if (!field.required && !field.mayStayUnbound && isReference(*field.type))
                noteOptionalReference(component->typeName(), field.name, isBound(field));
    // A node's components are placed before those below it.
    for (auto placed = components_.rbegin(); placed != components_.rend(); ++placed)
        for (const std::function<void()>& check : fieldsOf(*placed->component).loadChecks())
            faults_.check(placed->source, check);
}

} // namespace engine
