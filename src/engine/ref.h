#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

/// Anything that a `Ref` can point at. Its memory outlives its destruction at least until the frame is over.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool isAlive() const { return *alive_; }

protected:
    void markDestroyed() { *alive_ = false; }

private:
    friend class Lifecycle;
    friend class WeakRef;
    std::shared_ptr<bool> alive_;
};

/// The part of `Ref<T>` that does not depend on T.
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(const Object* object);

    explicit operator bool() const { return alive_ && *alive_; }
    Object* object() const { return *this ? object_ : nullptr; }

protected:
    [[noreturn]] static void throwEmpty();

private:
    Object* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// A weak reference: it tests false once its object is destroyed, and using an empty one throws.
/// T may be declared forward wherever the reference is only kept or passed on.
template <class T>
class Ref : public WeakRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* object) : WeakRef(object), pointer_(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : WeakRef(other), pointer_(other.get()) {}

    /// Null once the object is destroyed.
    T* get() const { return *this ? pointer_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this)
            throwEmpty();
        return pointer_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* pointer_ = nullptr;
};

/// A class's static instance. Like a `Ref` it tests false once the object is destroyed, but it keeps the object's plain
/// fields readable: the match reads what the unloaded menu chose. Only one that was never set throws.
template <class T>
class Instance : public WeakRef {
public:
    Instance& operator=(std::nullptr_t) { return *this = Instance(); }
    Instance& operator=(T* object) {
        static_cast<WeakRef&>(*this) = WeakRef(object);
        pointer_ = object;
        memory_ = object ? object->weak_from_this().lock() : nullptr;
        return *this;
    }

    T* get() const { return *this ? pointer_ : nullptr; }
    /// Whether `->` may be used, if only for the plain fields.
    bool wasSet() const { return pointer_ != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer_)
            throwEmpty();
        return pointer_;
    }

    operator Ref<T>() const { return get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<Object> memory_;
};

} // namespace engine
