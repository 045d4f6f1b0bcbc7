#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/field_types.h"

/// Makes a component known to scene files. Once, in its .cpp file, inside its namespace.
#define SCENE_COMPONENT(Type)                                                                                          \
    [[maybe_unused]] static const bool isRegistered##Type =                                                            \
        ::engine::registerComponent(#Type, typeid(Type), []() -> ::engine::Component* { return new Type; })

// For the body of `describe(Fields& fields)`, in a component or in a plain record that a component holds.

/// References, and lists of them, must be bound by the scene file; plain values keep their defaults.
#define SCENE_FIELDS(...) fields.addAll(SCENE_FIELD_NAMES(__VA_ARGS__), ::engine::Binding::required, __VA_ARGS__)
/// A reference that some uses of the component leave unbound. Some scene binds it all the same, or the code that
/// uses it would only ever do nothing: the test of every scene holds them to that (see binding_census.h).
#define OPTIONAL_SCENE_FIELDS(...)                                                                                     \
    fields.addAll(SCENE_FIELD_NAMES(__VA_ARGS__), ::engine::Binding::optional, __VA_ARGS__)
/// References that a scene may leave out of every use: the optional parts of a general widget, or what only the
/// testers' build binds.
#define SCENE_FEATURES(...) fields.addAll(SCENE_FIELD_NAMES(__VA_ARGS__), ::engine::Binding::feature, __VA_ARGS__)
/// The names of a list of members, read once for each place that lists them: every load describes every component.
#define SCENE_FIELD_NAMES(...)                                                                                         \
    ([]() -> const ::engine::FieldNames& {                                                                             \
        static const ::engine::FieldNames names(#__VA_ARGS__);                                                         \
        return names;                                                                                                  \
    }())
/// A member function that events in scene files may call. It may take numbers, enumerations, booleans and strings;
/// the load checks the arguments that a file writes.
#define SCENE_HANDLER(method) fields.handler(#method, this, &std::remove_pointer_t<decltype(this)>::method)

namespace engine {

enum class Binding { required, optional, feature };

/// The names in "a, b, panels.home", as fields go by them: "a", "b", "home".
class FieldNames {
public:
    explicit FieldNames(std::string_view written);

    std::string_view operator[](std::size_t index) const { return names_.at(index); }

private:
    std::vector<std::string_view> names_;
};

/// A component's scene fields and handlers, as its `describe` lists them.
class Fields {
public:
    using Arguments = std::vector<std::string>;

    struct Handler {
        std::string_view name;
        std::size_t arity = 0;
        std::function<void(const Arguments&)> call;
        /// Parses the arguments without calling, so that a load can refuse them. Throws std::invalid_argument.
        void (*check)(const Arguments&) = nullptr;
    };

    /// Scene files may write a name with dashes ("on-click" for `onClick`). A member's trailing underscore is dropped.
    template <class T>
    void add(std::string_view name, T& member, bool required = false) {
        fields_.push_back({name, &member, &FieldTypeOf<T>::type, required});
    }

    template <class... Members>
    void addAll(const FieldNames& names, Binding binding, Members&... members) {
        std::size_t index = 0;
        (add(names[index++], members, binding == Binding::required), ...);
        if (binding == Binding::feature)
            for (std::size_t i = fields_.size() - sizeof...(Members); i < fields_.size(); ++i)
                fields_[i].mayStayUnbound = true;
    }

    /// An enumeration that scene files write by name. The names stand in the order of the values 0, 1, 2, ...
    template <class Enum>
    void choice(std::string_view name, Enum& member, std::string_view namesWithBlanksBetween) {
        add(name, member);
        fields_.back().choices = namesWithBlanksBetween;
    }

    /// For a handler that is overloaded or needs an adapter: `fields.handler("name", [this](int i) { ... })`.
    template <class Lambda>
    void handler(std::string_view name, Lambda lambda) {
        if (keepsHandlers_)
            addLambda(name, std::move(lambda), &Lambda::operator());
    }
    template <class Self, class Base, class Result, class... Args>
    void handler(std::string_view name, Self* self, Result (Base::*method)(Args...)) {
        if (keepsHandlers_)
            addHandler<Args...>(name, [self, method](Args... args) { (self->*method)(args...); });
    }
    template <class Self, class Base, class Result, class... Args>
    void handler(std::string_view name, Self* self, Result (Base::*method)(Args...) const) {
        if (keepsHandlers_)
            addHandler<Args...>(name, [self, method](Args... args) { (self->*method)(args...); });
    }
    template <class Self, class Result, class... Args>
    void handler(std::string_view name, Self*, Result (*function)(Args...)) {
        if (keepsHandlers_)
            addHandler<Args...>(name, function);
    }

    /// For a reader that needs only the fields and the load checks, such as a copy: `findHandler` then finds none.
    void leaveOutHandlers() { keepsHandlers_ = false; }
    void reserve(std::size_t fieldCount) { fields_.reserve(fieldCount); }

    /// Runs once the load has bound every node, after the checks of the components below this one. A
    /// std::invalid_argument that it throws fails the load at the component's element.
    void checkLoad(std::function<void()> check) { loadChecks_.push_back(std::move(check)); }
    const std::vector<std::function<void()>>& loadChecks() const { return loadChecks_; }

    const std::vector<Field>& all() const { return fields_; }
    const Field* findField(std::string_view name) const;
    /// Of several with that name, the one that takes `arity` arguments if there is one.
    const Handler* findHandler(std::string_view name, std::size_t arity) const;

private:
    void addHandler(Handler handler);

    template <class Lambda, class Result, class... Args>
    void addLambda(std::string_view name, Lambda lambda, Result (Lambda::*)(Args...) const) {
        addHandler<Args...>(name, std::move(lambda));
    }

    template <class... Args, class Call>
    void addHandler(std::string_view name, Call call) {
        addHandler({name, sizeof...(Args),
                    [call]([[maybe_unused]] const Arguments& arguments) {
                        [&]<std::size_t... I>(std::index_sequence<I...>) {
                            call(parseArgument<std::remove_cvref_t<Args>>(arguments.at(I))...);
                        }(std::index_sequence_for<Args...>{});
                    },
                    []([[maybe_unused]] const Arguments& arguments) {
                        [&]<std::size_t... I>(std::index_sequence<I...>) {
                            (void(parseArgument<std::remove_cvref_t<Args>>(arguments.at(I))), ...);
                        }(std::index_sequence_for<Args...>{});
                    }});
    }

    std::vector<Field> fields_;
    std::vector<Handler> handlers_;
    std::vector<std::function<void()>> loadChecks_;
    bool keepsHandlers_ = true;
};

bool registerComponent(std::string_view name, const std::type_info& type, Component* (*make)());

} // namespace engine
