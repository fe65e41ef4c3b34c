#pragma once
// The reward event of the advertising controller: a list of OnReward callbacks that runs when a
// rewarded advertisement has been watched to the end.
//
// The list is an immutable vector behind an atomic shared pointer. Subscribing or unsubscribing
// builds the changed copy and swaps it in with a compare-and-swap, retried until no other writer
// came in between, so a subscription from any thread is safe and never lost. Raising takes one
// snapshot and runs it, so a callback that subscribes or unsubscribes changes the next raise,
// not the running one.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// One subscriber's callback: no arguments, no result. Copies of one OnReward are the same
// subscriber (they share the identity), so the copy a subscriber keeps unsubscribes the copy it
// handed in.
class OnReward {
public:
    OnReward() = default;
    explicit OnReward(std::function<void()> fn);

    void operator()() const {
        if (fn_) fn_();
    }
    bool operator==(const OnReward& other) const { return id_ == other.id_; }
    explicit operator bool() const { return static_cast<bool>(fn_); }

private:
    uint64_t id_ = 0;
    std::function<void()> fn_;
};

class RewardEvent {
public:
    RewardEvent();

    // Adds the callback (an empty one is ignored; adding the same subscriber twice runs it twice,
    // as an event's += would).
    void Subscribe(const OnReward& callback);
    // Removes one entry of that subscriber, if it has one.
    void Unsubscribe(const OnReward& callback);
    bool HasSubscribers() const;
    std::size_t SubscriberCount() const;
    // Runs every subscriber of the moment once, in subscription order.
    void Raise() const;

private:
    using List = std::vector<OnReward>;
    template <class Change>
    void Update(Change change);

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace game
