/*
 * Saves a window's position, size and flag to a file and loads them back, and checks that anything
 * unreadable or out of range loads as no state. Each test works in its own temporary directory,
 * made before it and removed after it, so no file carries over between tests.
 */
#include "frontend/window_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace frontend {
namespace {

class WindowStateTest : public ::testing::Test {
protected:
    WindowStateTest() {
        dir = std::filesystem::temp_directory_path() /
              ("downspire-window-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an interrupted run would make the "missing" case find a file.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / kWindowStateFile;
    }
    ~WindowStateTest() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it.
    void Write(const std::string& text) { std::ofstream(file) << text; }

    std::filesystem::path dir;
    std::filesystem::path file;
};

TEST_F(WindowStateTest, WhatIsSavedLoadsBack) {
    const WindowState state{120, -40, 540, 960, true};
    ASSERT_TRUE(SaveWindowState(file, state));
    EXPECT_EQ(LoadWindowState(file), state);
    EXPECT_FALSE(std::filesystem::exists(dir / "window.txt.tmp"));
}

TEST_F(WindowStateTest, MissingDamagedOrAbsurdFilesMeanTheDefaultWindow) {
    EXPECT_EQ(LoadWindowState(file), std::nullopt) << "missing";
    // Most entries break one thing: the version, the count of numbers, the flag (2), the width (-5
    // or 99999) or the digits.
    const char* bad[] = {
        "",
        "downspire-window 2\n0 0 540 960 0\n",
        "downspire-window 1\n0 0 540\n",
        "downspire-window 1\n0 0 540 960 2\n",
        "downspire-window 1\n0 0 -5 960 0\n",
        "downspire-window 1\n0 0 99999 960 0\n",
        "downspire-window 1\n0 0 540 960 0 7\n",
        "downspire-window 1\nx y w h f\n",
        "\x01\x02\x03 binary",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Write(text);
        EXPECT_EQ(LoadWindowState(file), std::nullopt);
    }
    // The last bad text is still in the file, and a directory cannot be created over it.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    std::ofstream(file / "inside") << "x";
    EXPECT_EQ(LoadWindowState(file), std::nullopt) << "a directory in its place";
    EXPECT_FALSE(SaveWindowState(file, {0, 0, 540, 960, false}));
}

}  // namespace
}  // namespace frontend
