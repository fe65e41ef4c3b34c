#include "game/ads/reward_event.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace game {
namespace {

TEST(RewardEventTest, RaisesEverySubscriberOnceInOrderAndForgetsTheUnsubscribed) {
    RewardEvent event;
    std::vector<int> heard;
    const OnReward first([&] { heard.push_back(1); });
    const OnReward second([&] { heard.push_back(2); });
    EXPECT_FALSE(event.HasSubscribers());
    event.Subscribe(first);
    event.Subscribe(second);
    event.Subscribe(OnReward());  // an empty callback is no subscriber
    event.Raise();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    const OnReward copy = first;  // a copy is the same subscriber
    event.Unsubscribe(copy);
    event.Unsubscribe(OnReward([] {}));  // never subscribed: nothing changes
    heard.clear();
    event.Raise();
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(RewardEventTest, ASubscriberChangingTheListChangesTheNextRaiseOnly) {
    RewardEvent event;
    int late = 0;
    const OnReward lateComer([&] { ++late; });
    const OnReward adder([&] { event.Subscribe(lateComer); });
    event.Subscribe(adder);
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Unsubscribe(adder);
    event.Raise();
    EXPECT_EQ(late, 1);
}

// Subscriptions from many threads at once all arrive: the compare-and-swap loses none.
TEST(RewardEventTest, SubscriptionsFromManyThreadsAreNeverLost) {
    constexpr int kThreads = 8;
    constexpr int kEach = 200;
    RewardEvent event;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&event] {
            std::vector<OnReward> mine;
            for (int i = 0; i < kEach; ++i) {
                mine.emplace_back([] {});
                event.Subscribe(mine.back());
            }
            // Half go again, interleaved with the other threads' additions.
            for (int i = 0; i < kEach / 2; ++i) event.Unsubscribe(mine[static_cast<size_t>(i)]);
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(event.SubscriberCount(), static_cast<size_t>(kThreads * kEach / 2));
}

}  // namespace
}  // namespace game
