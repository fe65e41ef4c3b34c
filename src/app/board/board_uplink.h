#pragma once
// The game's side of the leaderboard, set by --leaderboard URL (off by default, and in tests):
// every finished run on a day's tower goes into the outbox and is sent from there in order, one
// at a time, while the server answers; the leaderboard screen's board of the day is asked for and
// kept here. Everything happens in Tick, once a frame, through the transport, which never blocks:
// a server that is slow or gone costs the frame nothing. After a failure the next try waits 5 s,
// then twice as long each time up to five minutes; an answer resets the wait.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/board/http_transport.h"
#include "app/board/outbox.h"
#include "game/ports/daily_board.h"
#include "game/replay/replay.h"

namespace engine {
class Log;
class WallClock;
}  // namespace engine

namespace app::board {

struct Identity {
    std::string playerId;
    std::string name;
};

class BoardUplink : public game::DailyBoard {
public:
    static constexpr int64_t kFirstRetrySeconds = 5;
    static constexpr int64_t kLastRetrySeconds = 300;
    static constexpr int kBoardRows = 5;

    BoardUplink(HttpTransport& transport, const engine::WallClock& clock, Outbox& outbox,
                std::string baseUrl, Identity identity, engine::Log& log);

    // A run has finished (banked, or the game closes over it): a try of a day's tower is kept
    // to be sent.
    void RunFinished(const game::Replay& replay);
    void Tick();

    game::DailyBoardView View() const override;
    void Refresh(int64_t day) override;

private:
    void SendNext();
    void Submitted(const std::filesystem::path& run, const HttpResponse& answer);
    void BoardAnswered(int64_t day, const HttpResponse& answer);

    HttpTransport& transport_;
    const engine::WallClock& clock_;
    Outbox& outbox_;
    std::string baseUrl_;
    Identity identity_;
    engine::Log& log_;
    bool sending_ = false;
    int64_t retryAt_ = 0;
    int64_t retryWait_ = kFirstRetrySeconds;
    bool asking_ = false;
    std::optional<int64_t> askAgain_;
    game::DailyBoardView view_;
};

// The JSON body of a submission.
std::string SubmissionBody(const Identity& identity, const std::string& replayText);
// The server's text form of a board (`&format=text`), or empty when it is not one.
std::optional<game::DailyBoardView> ParseBoardText(const std::string& text, int64_t day);

}  // namespace app::board
