#pragma once
// The runs still to be sent to the leaderboard, one file each in a folder of the data dir
// (the store holds whole numbers only, and a replay is a page of text): NNNNNN.replay in the
// order they were finished. A run is written whole (to a temporary name, then renamed) before
// anything is sent, and its file is removed only once the server has answered that it has it,
// so a kill at any moment leaves it to be sent again at the next start. Sending it again is
// harmless: the server knows a replay it has by its digest and answers "received" without a
// second entry. A run the server refuses for good is moved to refused/, kept for the player.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace app::board {

inline constexpr const char* kOutboxFolder = "leaderboard-outbox";
inline constexpr size_t kMaxOutboxRuns = 200;  // the oldest go to refused/ beyond this

class Outbox {
public:
    Outbox(std::filesystem::path folder, engine::Log& log);

    // False when the run could not be written (the log says why).
    bool Add(const std::string& replayText);
    // The runs waiting, oldest first.
    std::vector<std::filesystem::path> Pending() const;
    bool Read(const std::filesystem::path& run, std::string& text) const;
    void Sent(const std::filesystem::path& run);
    void Refused(const std::filesystem::path& run, const std::string& reason);

private:
    std::filesystem::path folder_;
    engine::Log& log_;
};

}  // namespace app::board
