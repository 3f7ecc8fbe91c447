#pragma once
// A reference to a scene object or component that reads as empty once its target is destroyed.
#include <cstdint>
#include <type_traits>

#include "engine/core/Assert.h"

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears `target` when it dies.
struct Handle {
    Object* target = nullptr;
    std::uint32_t refs = 0;
};
void Retain(Handle* h);
void Release(Handle* h);
Handle* HandleOf(const Object* o);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? detail::HandleOf(target) : nullptr) { detail::Retain(handle_); }
    Ref(const Ref& o) : handle_(o.handle_) { detail::Retain(handle_); }
    Ref(Ref&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() { detail::Release(handle_); }

    Ref& operator=(const Ref& o) {
        if (handle_ != o.handle_) {
            detail::Retain(o.handle_);
            detail::Release(handle_);
            handle_ = o.handle_;
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            detail::Release(handle_);
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }

    // The target, or nullptr once it is destroyed (or was never set).
    T* get() const { return handle_ && handle_->target ? static_cast<T*>(handle_->target) : nullptr; }
    // Reaching through a Ref is for targets known to be alive; test it (or use get()) otherwise.
    T* operator->() const {
        WIBBLO_ASSERT(get(), "-> on an empty Ref, or one whose target was destroyed");
        return get();
    }
    T& operator*() const {
        WIBBLO_ASSERT(get(), "* on an empty Ref, or one whose target was destroyed");
        return *get();
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }
    // Asks the memory for the handle ahead of a get() a few steps later (passes over long lists).
    void Prefetch() const {
        if (handle_) __builtin_prefetch(handle_);
    }

private:
    detail::Handle* handle_ = nullptr;
};

}  // namespace engine
