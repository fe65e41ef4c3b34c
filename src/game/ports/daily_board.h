#pragma once
// What the leaderboard screen asks of the leaderboard service: the day's board as last heard,
// and a fresh look at it. The app implements it over its transport (a socket client on the
// desktop, fetch in the browser); without a service set there is none, and the screen shows
// the device's own best. Nothing here blocks: Refresh only asks, and View says what is known.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct DailyBoardEntry {
    int place = 0;
    int score = 0;
    int floor = 0;
    std::string name;
};

struct DailyBoardView {
    enum class State {
        Asking,   // no answer yet
        Online,   // `top` and `yourPlace` as the service said a moment ago
        Offline,  // the service could not be reached (or refused to answer)
    };
    State state = State::Asking;
    int64_t day = -1;  // the day `top` is of
    std::vector<DailyBoardEntry> top{};
    int yourPlace = 0;  // 0: no verified run of yours on the board yet
    int players = 0;    // players on the day's board
    int unsent = 0;     // finished runs still waiting to be sent
};

class DailyBoard {
public:
    virtual ~DailyBoard() = default;
    virtual DailyBoardView View() const = 0;
    // Ask the service for the board of `day` again (the screen opened, the day turned).
    virtual void Refresh(int64_t day) = 0;
};

}  // namespace game
