#include "app/board/board_uplink.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "app/json_text.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/replay/daily_tower_code.h"

namespace app::board {

namespace {

bool Number(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The reason of a refusal: {"status": "refused", "reason": "..."}, read loosely, for the log.
std::string Reason(const std::string& body) {
    const size_t at = body.find("\"reason\": \"");
    if (at == std::string::npos) return body.substr(0, 200);
    const size_t from = at + 11;
    return body.substr(from, std::min<size_t>(body.find('"', from) - from, 200));
}

}  // namespace

std::string SubmissionBody(const Identity& identity, const std::string& replayText) {
    return "{\"player\": " + Quoted(identity.playerId) + ", \"name\": " + Quoted(identity.name) +
           ", \"replay\": " + Quoted(replayText) + "}";
}

std::optional<game::DailyBoardView> ParseBoardText(const std::string& text, int64_t day) {
    game::DailyBoardView view{.state = game::DailyBoardView::State::Online, .day = day};
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != "board day:" + game::UtcDateText(day)) {
        return std::nullopt;
    }
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "players" || kind == "place") {
            std::string n;
            words >> n;
            if (!Number(n, kind == "players" ? view.players : view.yourPlace)) return std::nullopt;
        } else if (kind == "entry") {
            std::string place, score, floor;
            game::DailyBoardEntry e;
            words >> place >> score >> floor;
            if (!Number(place, e.place) || !Number(score, e.score) || !Number(floor, e.floor)) {
                return std::nullopt;
            }
            std::getline(words, e.name);
            if (!e.name.empty() && e.name.front() == ' ') e.name.erase(0, 1);
            if (view.top.size() < static_cast<size_t>(BoardUplink::kBoardRows)) {
                view.top.push_back(std::move(e));
            }
        } else {
            return std::nullopt;
        }
    }
    return view;
}

BoardUplink::BoardUplink(HttpTransport& transport, const engine::WallClock& clock, Outbox& outbox,
                         std::string baseUrl, Identity identity, engine::Log& log)
    : transport_(transport),
      clock_(clock),
      outbox_(outbox),
      baseUrl_(std::move(baseUrl)),
      identity_(std::move(identity)),
      log_(log) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
    view_.unsent = static_cast<int>(outbox_.Pending().size());
}

void BoardUplink::RunFinished(const game::Replay& replay) {
    if (!game::DailyDayOfSeed(replay.seed)) return;
    if (outbox_.Add(game::WriteReplay(replay))) ++view_.unsent;
}

void BoardUplink::Tick() {
    transport_.Poll();
    if (!sending_ && clock_.UnixSeconds() >= retryAt_) SendNext();
}

void BoardUplink::SendNext() {
    const std::vector<std::filesystem::path> pending = outbox_.Pending();
    view_.unsent = static_cast<int>(pending.size());
    if (pending.empty()) return;
    const std::filesystem::path run = pending.front();
    std::string text;
    if (!outbox_.Read(run, text)) {
        outbox_.Refused(run, "it cannot be read back");
        return;
    }
    sending_ = true;
    transport_.Send({.method = "POST",
                     .url = baseUrl_ + "/api/submit",
                     .body = SubmissionBody(identity_, text),
                     .contentType = "application/json"},
                    [this, run](HttpResponse answer) { Submitted(run, answer); });
}

void BoardUplink::Submitted(const std::filesystem::path& run, const HttpResponse& answer) {
    sending_ = false;
    const bool delivered = answer.status == 200 || answer.status == 202;
    // Refused for good, by the server's own refusals: it will never take this replay. Any other
    // answer (a wrong address, a proxy's error, too many at once) is tried again later.
    const bool refused = answer.status == 400 || answer.status == 409 || answer.status == 413;
    if (delivered || refused) {
        if (delivered) {
            outbox_.Sent(run);
        } else {
            outbox_.Refused(run, Reason(answer.body));
        }
        retryWait_ = kFirstRetrySeconds;
        retryAt_ = 0;
        view_.unsent = static_cast<int>(outbox_.Pending().size());
        // The board may have changed with it.
        if (delivered && view_.day >= 0) Refresh(view_.day);
        return;
    }
    if (retryWait_ == kFirstRetrySeconds) {
        log_.Info("the leaderboard cannot be reached (" +
                  (answer.status ? "HTTP " + std::to_string(answer.status) : answer.error) +
                  "); the run waits to be sent");
    }
    retryAt_ = clock_.UnixSeconds() + retryWait_;
    retryWait_ = std::min(retryWait_ * 2, kLastRetrySeconds);
}

game::DailyBoardView BoardUplink::View() const { return view_; }

void BoardUplink::Refresh(int64_t day) {
    if (asking_) {
        askAgain_ = day;
        return;
    }
    asking_ = true;
    if (view_.day != day) {
        const int unsent = view_.unsent;
        view_ = {.state = game::DailyBoardView::State::Asking, .day = day, .unsent = unsent};
    }
    transport_.Send({.method = "GET",
                     .url = baseUrl_ + "/api/board/day/" + game::UtcDateText(day) +
                            "?n=" + std::to_string(kBoardRows) + "&player=" + identity_.playerId +
                            "&format=text"},
                    [this, day](HttpResponse answer) { BoardAnswered(day, answer); });
}

void BoardUplink::BoardAnswered(int64_t day, const HttpResponse& answer) {
    asking_ = false;
    const int unsent = view_.unsent;
    std::optional<game::DailyBoardView> read;
    if (answer.status == 200) read = ParseBoardText(answer.body, day);
    if (read) {
        view_ = std::move(*read);
    } else {
        // What was shown of the day stays readable behind the note.
        view_.state = game::DailyBoardView::State::Offline;
        view_.day = day;
    }
    view_.unsent = unsent;
    if (askAgain_) {
        const int64_t again = *askAgain_;
        askAgain_.reset();
        Refresh(again);
    }
}

}  // namespace app::board
