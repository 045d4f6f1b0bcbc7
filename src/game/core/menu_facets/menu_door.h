// How code outside the menu reaches its controller: through one facet at a time, each named by purpose.
#pragma once

namespace game {

/// One facet of the menu's controller, as the rest of the game holds it. Like the controller's own instance it tests
/// false once the menu is gone, and `->` still reads the plain fields of the last menu; only one that was never
/// loaded throws.
template <class Facet>
class MenuDoor {
public:
    explicit operator bool() const { return isOpen(); }
    /// Whether `->` may be used, if only for the plain fields.
    bool wasSet() const { return wasLoaded(); }
    /// Null once the menu is gone.
    Facet* get() const { return isOpen() ? &facet() : nullptr; }
    Facet& operator*() const { return facet(); }
    Facet* operator->() const { return &facet(); }

private:
    static bool isOpen();
    static bool wasLoaded();
    /// Throws when no menu was ever loaded.
    static Facet& facet();
};

} // namespace game
