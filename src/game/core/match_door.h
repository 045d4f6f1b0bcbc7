// How the rest of the game reaches the match: through one facet at a time, each named by purpose.
#pragma once

#include "engine/ref.h"

#include <memory>
#include <stdexcept>

namespace game {

/// One facet of the match, as the rest of the game holds it. The match registers itself as each of its facets when it
/// is created, so that a subsystem below the match declares what it needs of it in its own folder, and includes no
/// header of the match. Like the match's own instance it tests false once the match is gone, and `->` still reads the
/// plain fields of the last match; only one that was never opened throws.
template <class Facet>
class MatchDoor {
public:
    /// Called by the object that implements the facet, once it exists.
    static void open(const engine::Object& owner, Facet& facet) {
        owner_ = engine::WeakRef(&owner);
        memory_ = owner.weak_from_this().lock();
        facet_ = &facet;
    }

    explicit operator bool() const { return bool(owner_); }
    /// Whether `->` may be used, if only for the plain fields.
    bool wasSet() const { return facet_ != nullptr; }
    /// Null once the match is gone.
    Facet* get() const { return owner_ ? facet_ : nullptr; }
    Facet& operator*() const { return *operator->(); }
    Facet* operator->() const {
        if (!facet_)
            throwEmpty();
        return facet_;
    }

private:
    [[noreturn]] static void throwEmpty() { throw std::logic_error("used a facet of a match that was never opened"); }

    static inline engine::WeakRef owner_;
    static inline std::shared_ptr<const engine::Object> memory_; ///< keeps the plain fields readable
    static inline Facet* facet_ = nullptr;
};

} // namespace game
