/*
 * Plays a few frames of a real scene on SDL's dummy video driver, saves the picture with
 * SaveScreenshot and reads the PNG back to judge its size and content. The renderer must have
 * drawn at least one frame before each save, so both tests run the main loop first.
 */
#include "frontend/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "frontend/main_loop.h"
#include "frontend/renderer.h"
#include "frontend/window.h"

namespace frontend {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        log.SetEchoToStderr(false);
        std::string error;
        // Wider than 9:16, so the canvas has bars left and right: 270 x 480 pixels of it.
        window = Window::Open({.width = 400, .height = 480, .remembered = {}}, error);
        ASSERT_NE(window, nullptr) << error;
        // The fixed seed gives each run the same scene to draw.
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 5});
        renderer = std::make_unique<Renderer>(*window, log);
    }

    engine::Log log;
    engine::MemoryStore store;
    std::unique_ptr<Window> window;
    content::LoadedScene loaded;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(ScreenshotTest, SavesTheLetterboxedFrameAsAPng) {
    EXPECT_EQ(
        RunMainLoop(*loaded.scene, *window, *renderer, {.frames = 30, .fixedFrameTime = true}), 30);
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / "downspire_demo.png").string();
    // A file left by an earlier run would otherwise let the test pass without a new one being
    // written.
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(SaveScreenshot(*renderer, path, error)) << error;

    SDL_Surface* loadedPng = IMG_Load(path.c_str());
    ASSERT_NE(loadedPng, nullptr) << IMG_GetError();
    // The PNG may load in another pixel layout. Converting to 32 bits per pixel lets the loop
    // below read each pixel as one Uint32.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loadedPng, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loadedPng);
    ASSERT_NE(png, nullptr);
    // The window is 400 wide, but the picture is 480 * 9 / 16 = 270: the bars are left out.
    EXPECT_EQ(png->w, 270);
    EXPECT_EQ(png->h, 480);
    std::set<Uint32> colours;
    for (int y = 0; y < png->h; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4, so each row's start is
        // worked out in bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(png->pixels) +
                                                          y * png->pitch);
        colours.insert(row, row + png->w);
    }
    SDL_FreeSurface(png);
    // Stone in several shades, crates, tinted balls, gold title text: far more than a handful.
    EXPECT_GT(colours.size(), 30u);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsAnError) {
    RunMainLoop(*loaded.scene, *window, *renderer, {.frames = 1, .fixedFrameTime = true});
    // The parent folder does not exist, so the file cannot be created.
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / "missing dir" / "shot.png").string();
    std::string error;
    EXPECT_FALSE(SaveScreenshot(*renderer, path, error));
    // The message has to name the file, so that a user can tell which path failed.
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace frontend
