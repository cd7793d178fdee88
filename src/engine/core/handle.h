#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/life.h"

namespace nest {

/// Thrown when an empty handle is used; the frame logs it and goes on.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A checked reference to an object or component. Reads as empty once its target is destroyed
/// or, for a pooled copy, handed out again.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Handle(T* target) : target_(target), watch_(target ? target->GetWatch() : Watch()) {}  // NOLINT
    Handle(T& target) : Handle(&target) {}                                                 // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : target_(other.Get()), watch_(other.GetWatch()) {}  // NOLINT

    T* Get() const { return watch_.Alive() ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    T& Checked() const {
        T* target = Get();
        if (target == nullptr) throw EmptyHandleError("empty handle used");
        return *target;
    }
    void Reset() { *this = Handle(); }
    /// Watches the same target again after a pooled copy was handed out anew. Only for the parts of
    /// the caller's own pooled copy, which live exactly as long as it does.
    void Retake() {
        if (target_) watch_ = target_->GetWatch();
    }
    const Watch& GetWatch() const { return watch_; }

    /// Two handles are equal when they point at the same live target (both empty counts as equal).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    Watch watch_;
};

}  // namespace nest
