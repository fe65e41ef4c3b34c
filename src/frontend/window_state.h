#pragma once
// Where the window was and how big, kept between starts in a small text file beside the store:
//
//     downspire-window 1
//     X Y WIDTH HEIGHT FULLSCREEN
//
// (integers; FULLSCREEN is 0 or 1). A missing, damaged or absurd file reads as nothing, so the
// game starts with its default window; a file that cannot be written is only a lost preference.
#include <filesystem>
#include <optional>

namespace frontend {

struct WindowState {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const WindowState&) const = default;
};

inline constexpr const char* kWindowStateFile = "window.txt";

std::optional<WindowState> LoadWindowState(const std::filesystem::path& file);
// Writes a new temporary file and renames it over the old one, so a kill leaves the old or the
// new (engine/core/file_writes.h).
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state);

}  // namespace frontend
