#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// The base of reference-counted objects. Make one with `make`, keep it in a `Retained`.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// How many objects exist in the whole process.
    static std::size_t liveCount();
    /// Gives up the references that `make` took; the director calls it after every frame.
    static void releaseFrameObjects();
    /// Keeps this object alive at least to the end of the frame.
    void holdForFrame();

protected:
    Ref();

private:
    template <class T>
    friend class Retained;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void retain() { ++references_; }
    void release();
    /// Hands the reference that the object was born with to the current frame.
    void keepForFrame();

    unsigned references_ = 1;
};

/// A new object that lives to the end of the frame, and beyond it while something retains it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Ref*>(object)->keepForFrame();
    return object;
}

/// Keeps an object alive. As a member it needs only a forward declaration of `T`.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    Retained(const Retained& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    Retained(Retained&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~Retained() {
        if (counted_) counted_->release();
    }
    Retained& operator=(Retained other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    Ref* counted_ = nullptr;  // the same object, usable where T is incomplete
};

}  // namespace engine
