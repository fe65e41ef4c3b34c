#pragma once
// Weak references to scene objects and components. A handle reads as empty from the moment its
// target is destroyed (the destroy call, not the later deletion), so nothing ever dangles.
#include <memory>

namespace engine {

using LifeToken = std::shared_ptr<const bool>;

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
