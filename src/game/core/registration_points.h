// The receivers that a subsystem declares for a higher one to set, each by name, so that a test lists those that
// nobody set: a dropped registration would otherwise be a quiet no-op.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace game::registration_points {

/// When a receiver is set: before the first scene loads; once the menu has loaded (the menu's facets, and the bases of
/// the managers kept across scenes); or as the match is created (the match's facets).
enum class SetBy { start, menu, match };

struct Point {
    std::string_view name;
    SetBy setBy;
    std::function<bool()> isSet;
};

/// Every point, in the order of declaration.
const std::vector<Point>& declared();

/// A receiver is set once it no longer holds what it held when it was declared: its default, or nothing. Declared
/// before any registration runs (see `TARNWICK_REGISTRATION_POINTS`), it keeps that default.
template <class Receiver>
std::function<bool()> changedFrom(const Receiver& receiver) {
    return [&receiver, initial = receiver] { return receiver != initial; };
}

/// A facet's door or a base's instance, which tests true while it is set.
template <class Door>
std::function<bool()> opened(const Door& door) {
    return [&door] { return static_cast<bool>(door); };
}

/// One key of a registry that a file keeps, set once `has` finds a receiver for it.
template <class Key>
Point keyed(std::string_view name, Key key, bool (*has)(Key)) {
    return {name, SetBy::start, [key, has] { return has(key); }};
}

/// The points of one file.
struct Declared {
    Declared(std::initializer_list<Point> points);
};

} // namespace game::registration_points

/// A receiver set before the first scene loads, named as it is written.
#define TARNWICK_RECEIVER(receiver)                                                                                    \
    ::game::registration_points::Point {                                                                               \
        #receiver, ::game::registration_points::SetBy::start, ::game::registration_points::changedFrom(receiver)       \
    }
/// A facet or a base, named as it is written, set by the menu or the match (`SetBy`'s `menu` or `match`).
#define TARNWICK_DOOR(door, setBy)                                                                                     \
    ::game::registration_points::Point {                                                                               \
        #door, ::game::registration_points::SetBy::setBy, ::game::registration_points::opened(door)                    \
    }
/// One key of a registry, named as the registration is written: `readSettings(SettingsStep::rules)`.
#define TARNWICK_KEY(registry, key, has) ::game::registration_points::keyed(#registry "(" #key ")", key, has)
/// Declares a file's points before the constants that register receivers run, which have the default priority.
#define TARNWICK_REGISTRATION_POINTS [[gnu::init_priority(200)]] const ::game::registration_points::Declared
