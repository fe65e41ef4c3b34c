/*
 * Gives each callback made from a function its own number and keeps the subscribers in lists that
 * are replaced whole. Both kinds of change go through Update, while the readers just load the
 * current list.
 */
#include "game/ads/reward_event.h"

#include <algorithm>

namespace game {

namespace {
// Starts at 1 because 0 is the identity of a default-made OnReward.
std::atomic<uint64_t> nextRewardId{1};
}  // namespace

OnReward::OnReward(std::function<void()> fn)
    : id_(nextRewardId.fetch_add(1, std::memory_order_relaxed)), fn_(std::move(fn)) {}

RewardEvent::RewardEvent() : list_(std::make_shared<const List>()) {}

template <class Change>
void RewardEvent::Update(Change change) {
    std::shared_ptr<const List> seen = list_.load();
    for (;;) {
        auto next = std::make_shared<List>(*seen);
        // Runs once per attempt, so a change must touch nothing but the list it is given.
        change(*next);
        // On failure `seen` is refreshed with the list another writer put there; try again on it.
        if (list_.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) {
            return;
        }
    }
}

void RewardEvent::Subscribe(const OnReward& callback) {
    if (!callback) return;
    Update([&](List& list) { list.push_back(callback); });
}

void RewardEvent::Unsubscribe(const OnReward& callback) {
    Update([&](List& list) {
        // With A, B, A in the list, removing A leaves B, A.
        if (auto it = std::find(list.begin(), list.end(), callback); it != list.end()) {
            list.erase(it);
        }
    });
}

bool RewardEvent::HasSubscribers() const { return !list_.load()->empty(); }

std::size_t RewardEvent::SubscriberCount() const { return list_.load()->size(); }

void RewardEvent::Raise() const {
    const std::shared_ptr<const List> snapshot = list_.load();
    for (const OnReward& callback : *snapshot) callback();
}

}  // namespace game
