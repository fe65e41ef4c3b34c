#pragma once
// Weak references to scene objects and components. A handle reads as empty from the moment its
// target is destroyed (the destroy call, not the later deletion), so nothing ever dangles.
#include <memory>

#include "engine/core/block_pool.h"

namespace engine {

using LifeToken = std::shared_ptr<const bool>;

// The alive flag of an object or a component. The shared token that handles hold is made only
// when the first handle asks for it: most tower pieces never get one, and it is their biggest
// allocation.
class LifeFlag {
public:
    bool Alive() const { return alive_; }
    void Kill() {
        alive_ = false;
        if (shared_) *shared_ = false;
    }
    const LifeToken& Token() const {
        if (!shared_) {
            shared_ = std::allocate_shared<bool>(block_pool::Allocator<bool>{}, alive_);
            token_ = shared_;
        }
        return token_;
    }

private:
    bool alive_ = true;
    mutable std::shared_ptr<bool> shared_;
    mutable LifeToken token_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, LifeToken alive) : target_(target), alive_(std::move(alive)) {}
    template <class U>
    Handle(const Handle<U>& other) : target_(other.GetUnchecked()), alive_(other.Token()) {}

    T* Get() const { return (alive_ && *alive_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    void Reset() { *this = Handle(); }

    T* GetUnchecked() const { return target_; }
    const LifeToken& Token() const { return alive_; }

private:
    T* target_ = nullptr;
    LifeToken alive_;
};

// Works for anything with a LifeToken() accessor: scene objects and components.
template <class T>
Handle<T> HandleTo(T* target) {
    return target ? Handle<T>(target, target->GetLifeToken()) : Handle<T>();
}

}  // namespace engine
