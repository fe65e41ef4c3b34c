#pragma once
// A recorded run: what it was played with, every input it took, and how it ended. The file is
// text, one record a line, so that a person can read it and a tool can diff two of them; the
// full description of the format is in docs/replays.md.
//
// A run depends on its run seed, on the whole preference store as the run began (character,
// badges and their levels, upgrades, every balance), on the leftover of the physics clock at the
// first frame, and on the input of every frame after. Frames are fixed at kReplayFrameTime, so a
// frame number says exactly which physics ticks came before an input. The reader trusts nothing:
// every line is checked against the grammar and against limits, and anything else is refused with
// one line that says why.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "game/badges/badges_menu.h"  // kBadgeSlotCount

namespace game {

inline constexpr std::string_view kReplayMagic = "downspire-replay";
inline constexpr int kReplayFormatVersion = 2;
// Format 1 had no clock line; it is still read, as a run begun at the clock's 0.
inline constexpr int kOldestReplayFormat = 1;
// The latest clock a replay may say a run began at: the year 2500.
inline constexpr int64_t kMaxReplayClock = 16'725'225'600;
// Replays are recorded and played in frames of exactly this length.
inline constexpr double kReplayFrameTime = 1.0 / 60.0;
// Four hours of frames; a longer run is not one a player made.
inline constexpr uint32_t kMaxReplayFrames = 4u * 60u * 60u * 60u;
inline constexpr size_t kMaxReplayEvents = 1'000'000;
inline constexpr size_t kMaxReplayStoreEntries = 10'000;
inline constexpr size_t kMaxReplayNameLength = 200;
inline constexpr size_t kMaxReplayBytes = 64u << 20;

struct ReplayEvent {
    // Button: fired where the frame routes pointers; Tap: fired before the frame began (by a
    // script between two steps), so before its physics ticks. A run banked by a tap after its
    // last frame has that tap at end.frames + 1.
    enum class Kind { KeyPress, KeyRelease, FocusLost, Button, Tap };
    uint32_t frame = 0;
    Kind kind = Kind::KeyPress;
    engine::Key key = engine::Key::RightArrow;  // KeyPress and KeyRelease
    std::string button;                         // Button, Tap: its path from the scene root

    bool operator==(const ReplayEvent&) const = default;
};

// The loadout is also in the store snapshot; it is written out so that a reader sees it at once.
struct ReplayBadge {
    int number = 0;  // 0: the slot is empty
    int level = 0;

    bool operator==(const ReplayBadge&) const = default;
};

struct ReplayEnd {
    uint32_t frames = 0;  // frames played from the run's first
    int score = 0;
    int floor = 0;
    uint64_t hash = 0;  // game/run/state_hash.h at the end

    bool operator==(const ReplayEnd&) const = default;
};

struct Replay {
    std::string gameVersion;
    uint32_t seed = 0;
    double phase = 0.0;  // the physics leftover at the first frame, in seconds
    // The device's clock as the run began, in seconds since 1970 (UTC): what the run's banking
    // reads of the day (the day's first-run bonus), so a re-simulation runs on the same clock.
    int64_t clock = 0;
    // How the run began: by a button inside frame 0 (false), or by a tap before it (true).
    bool startsBeforeFrame = false;
    int character = 1;
    std::vector<ReplayBadge> badges = std::vector<ReplayBadge>(kBadgeSlotCount);
    std::vector<std::pair<std::string, int>> store;
    std::vector<ReplayEvent> events;  // in frame order
    ReplayEnd end;

    bool operator==(const Replay&) const = default;
};

struct ReplayReadResult {
    std::optional<Replay> replay;  // empty: `error` says why, in one line
    std::string error;
};

std::string WriteReplay(const Replay& replay);
ReplayReadResult ReadReplay(std::string_view text);

// A button path: printable, no spaces at the ends, within the length limit.
bool IsReplayName(std::string_view name);

}  // namespace game
