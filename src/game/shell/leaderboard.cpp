#include "game/shell/leaderboard.h"

#include <optional>
#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/replay/daily_tower_code.h"
#include "game/shell/daily_tower.h"
#include "game/widgets.h"

namespace game {

namespace {

bool SameBoard(const DailyBoardView& a, const DailyBoardView& b) {
    if (a.state != b.state || a.day != b.day || a.yourPlace != b.yourPlace ||
        a.players != b.players || a.unsent != b.unsent || a.top.size() != b.top.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.top.size(); ++i) {
        const DailyBoardEntry& x = a.top[i];
        const DailyBoardEntry& y = b.top[i];
        if (x.place != y.place || x.score != y.score || x.floor != y.floor || x.name != y.name) {
            return false;
        }
    }
    return true;
}

std::string UnsentText(int unsent) {
    if (unsent <= 0) return "";
    return unsent == 1 ? "  1 RUN TO SEND" : "  " + std::to_string(unsent) + " RUNS TO SEND";
}

}  // namespace

void Leaderboard::UpdateLeaderboard() {
    REQUIRE_REF(runRecords);
    for (std::size_t i = 0; i < kRunRecordCount; ++i) {
        SetText(recordText[i], engine::FormatAmount(runRecords->StoredValue(RunRecord{i})));
    }
    REQUIRE_REF(dailyTower);
    if (board) board->Refresh(dailyTower->Today());
    ShowDailyBoard();
}

void Leaderboard::FrameTick(float) {
    if (!board) return;
    if (!SameBoard(board->View(), shown_)) ShowDailyBoard();
}

void Leaderboard::ShowDailyBoard() {
    REQUIRE_REF(dailyTower);
    const int64_t today = dailyTower->Today();
    SetText(dailyTitleText, "TODAY'S TOWER  " + UtcDateText(today));
    shown_ = board ? board->View() : DailyBoardView{};
    // An answer about another day (the day turned since it was asked) is not today's board.
    const bool online =
        board && shown_.state == DailyBoardView::State::Online && shown_.day == today;
    for (std::size_t i = 0; i < dailyRowText.size(); ++i) {
        std::string row;
        if (online && i < shown_.top.size()) {
            const DailyBoardEntry& e = shown_.top[i];
            row = std::to_string(e.place) + ".  " + e.name + "   " + engine::FormatAmount(e.score) +
                  "  (FLOOR " + std::to_string(e.floor) + ")";
        } else if (i == 0) {
            row = online ? "NO VERIFIED RUN YET TODAY" : "THE DAY'S TOP RUNS SHOW ONLINE";
        }
        SetText(dailyRowText[i], row);
    }
    const std::optional<int> best = dailyTower->TodaysBest();
    const std::string bestText =
        best ? "YOUR BEST TODAY: " + engine::FormatAmount(*best) : "NO TRY TODAY YET";
    if (online && shown_.yourPlace > 0) {
        SetText(dailyPlaceText, "YOUR PLACE: " + std::to_string(shown_.yourPlace) + " OF " +
                                    std::to_string(shown_.players));
    } else {
        SetText(dailyPlaceText, bestText);
    }
    const int unsent = board ? shown_.unsent : 0;
    if (!board) {
        SetText(dailyNoteText, "OFFLINE: NO LEADERBOARD SET");
    } else if (online) {
        SetText(dailyNoteText, "EVERY RUN RE-PLAYED BY THE BOARD" + UnsentText(unsent));
    } else if (shown_.state == DailyBoardView::State::Asking) {
        SetText(dailyNoteText, "ASKING THE BOARD..." + UnsentText(unsent));
    } else {
        SetText(dailyNoteText, "OFFLINE: YOUR BEST ON THIS DEVICE" + UnsentText(unsent));
    }
}

}  // namespace game
