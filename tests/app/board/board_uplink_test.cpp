// The game's side of the leaderboard over a transport the test answers by hand, on a fixed
// clock: a try of a day's tower waits in the outbox until the server has it, survives a kill
// between being kept and being sent, is sent again after a lost answer (the server knows it by
// its digest), backs off while the server is away, is set aside when refused for good; other
// runs are not sent; the day's board is read from the server's text form.
#include "app/board/board_uplink.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/replay/daily_tower_code.h"
#include "support/temp_dir.h"

namespace app::board {
namespace {

namespace fs = std::filesystem;

class HandTransport : public HttpTransport {
public:
    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        asked.push_back(std::move(request));
        waiting.push_back(std::move(done));
    }
    void Poll() override {}
    // Answers the oldest request still open.
    void Answer(int status, std::string body = {}) {
        ASSERT_FALSE(waiting.empty());
        auto done = std::move(waiting.front());
        waiting.pop_front();
        done({status, std::move(body), status ? "" : "connection refused"});
    }
    std::vector<HttpRequest> asked;
    std::deque<std::function<void(HttpResponse)>> waiting;
};

constexpr int64_t kDay = 20822;  // 2027-01-04

game::Replay DailyRun(int score) {
    game::Replay r;
    r.gameVersion = "0.1.0";
    r.seed = game::DailySeed(kDay);
    r.end.score = score;
    return r;
}

class BoardUplinkTest : public ::testing::Test {
protected:
    BoardUplinkTest() { log.SetEchoToStderr(false); }
    std::unique_ptr<BoardUplink> Start() {
        return std::make_unique<BoardUplink>(transport, clock, outbox, "http://board.test/",
                                             Identity{"0123456789abcdef", "Ada"}, log);
    }
    size_t Waiting() const { return outbox.Pending().size(); }

    test_support::TempDir dir;
    engine::Log log;
    engine::FixedWallClock clock{kDay * game::kSecondsPerDay + 3600};
    HandTransport transport;
    Outbox outbox{dir.Path() / kOutboxFolder, log};
};

TEST_F(BoardUplinkTest, ARunKeptBeforeAKillIsSentAtTheNextStartAndOnlyOnce) {
    {
        const auto first = Start();
        first->RunFinished(DailyRun(7));
        EXPECT_EQ(first->View().unsent, 1);
        // Killed here: nothing was sent.
    }
    EXPECT_TRUE(transport.asked.empty());
    ASSERT_EQ(Waiting(), 1u);
    const auto next = Start();
    EXPECT_EQ(next->View().unsent, 1);
    next->Tick();
    ASSERT_EQ(transport.asked.size(), 1u);
    const HttpRequest& sent = transport.asked[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "http://board.test/api/submit");
    EXPECT_TRUE(
        sent.body.starts_with("{\"player\": \"0123456789abcdef\", \"name\": \"Ada\", \"replay\": "
                              "\"downspire-replay 2\\n"))
        << sent.body.substr(0, 120);
    next->Tick();  // one at a time: nothing more while the first is under way
    EXPECT_EQ(transport.asked.size(), 1u);
    transport.Answer(202, "{\"status\": \"queued\", \"id\": 1}");
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(next->View().unsent, 0);
    next->Tick();
    EXPECT_EQ(transport.asked.size(), 1u);
}

TEST_F(BoardUplinkTest, ALostAnswerIsSentAgainAfterAWaitThatGrows) {
    const auto uplink = Start();
    uplink->RunFinished(DailyRun(7));
    uplink->Tick();
    transport.Answer(0);  // the server is away, or the answer was lost on its way
    EXPECT_EQ(Waiting(), 1u);
    const int64_t start = clock.UnixSeconds();
    struct Wait {
        int64_t after;
        size_t asked;
    };
    // 5 s, then 10 s: the second failure doubles the wait.
    for (const Wait w : {Wait{4, 1}, Wait{5, 2}}) {
        clock.Set(start + w.after);
        uplink->Tick();
        EXPECT_EQ(transport.asked.size(), w.asked) << w.after;
    }
    transport.Answer(503);
    clock.Set(start + 5 + 9);
    uplink->Tick();
    EXPECT_EQ(transport.asked.size(), 2u);
    clock.Set(start + 5 + 10);
    uplink->Tick();
    ASSERT_EQ(transport.asked.size(), 3u);
    EXPECT_EQ(transport.asked[2].body, transport.asked[0].body);  // the same replay, byte for byte
    transport.Answer(200, "{\"status\": \"received\", \"id\": 1}");  // the server had it
    EXPECT_EQ(Waiting(), 0u);
}

TEST_F(BoardUplinkTest, ARefusedRunIsSetAsideAndOtherRunsAreNotSent) {
    const auto uplink = Start();
    game::Replay other = DailyRun(3);
    other.seed = 12345;  // no day's tower
    uplink->RunFinished(other);
    EXPECT_EQ(Waiting(), 0u);
    uplink->RunFinished(DailyRun(1));
    uplink->RunFinished(DailyRun(2));
    uplink->Tick();
    transport.Answer(429, "{\"status\": \"refused\", \"reason\": \"too many\"}");
    EXPECT_EQ(Waiting(), 2u);  // later, not never
    clock.Set(clock.UnixSeconds() + BoardUplink::kFirstRetrySeconds);
    uplink->Tick();
    transport.Answer(404, "not the leaderboard");  // a wrong address: later too
    EXPECT_EQ(Waiting(), 2u);
    clock.Set(clock.UnixSeconds() + 2 * BoardUplink::kFirstRetrySeconds);
    uplink->Tick();
    transport.Answer(409, "{\"status\": \"refused\", \"reason\": \"already submitted\"}");
    EXPECT_EQ(Waiting(), 1u);
    EXPECT_TRUE(fs::exists(dir.Path() / kOutboxFolder / "refused" / "000001.replay"));
    uplink->Tick();  // the next one goes at once
    EXPECT_EQ(transport.asked.size(), 4u);
}

TEST_F(BoardUplinkTest, TheDaysBoardIsReadFromTheServer) {
    const auto uplink = Start();
    EXPECT_EQ(uplink->View().state, game::DailyBoardView::State::Asking);
    uplink->Refresh(kDay);
    ASSERT_EQ(transport.asked.size(), 1u);
    EXPECT_EQ(transport.asked[0].url,
              "http://board.test/api/board/day/2027-01-04?n=5&player=0123456789abcdef&format=text");
    uplink->Refresh(kDay);  // asked again while the first is open: once more after it
    transport.Answer(200,
                     "board day:2027-01-04\nplayers 7\nplace 3\nentry 1 40 22 Bo b\n"
                     "entry 2 31 19 Cy\nentry 3 12 14 Ada\n");
    game::DailyBoardView view = uplink->View();
    EXPECT_EQ(view.state, game::DailyBoardView::State::Online);
    EXPECT_EQ(view.day, kDay);
    EXPECT_EQ(view.players, 7);
    EXPECT_EQ(view.yourPlace, 3);
    ASSERT_EQ(view.top.size(), 3u);
    EXPECT_EQ(view.top[0].name, "Bo b");
    EXPECT_EQ(view.top[2].score, 12);
    EXPECT_EQ(view.top[2].floor, 14);
    ASSERT_EQ(transport.asked.size(), 2u);
    // Unreachable, or an answer that is no board of the day: offline.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {0, ""}, {200, "board day:2027-01-03\nplayers 1\n"}, {200, "<html>"}, {500, ""}}) {
        uplink->Refresh(kDay);
        transport.Answer(status, body);
        EXPECT_EQ(uplink->View().state, game::DailyBoardView::State::Offline) << body;
    }
}

}  // namespace
}  // namespace app::board
