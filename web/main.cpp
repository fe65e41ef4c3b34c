// The game in a browser page. The page (shell.html) starts the module once its tab holds the
// data lock and the store's files are back from IndexedDB in /data; the arguments come from the
// page's address (?args=...). The browser calls Tick once per animation frame: there is no loop
// of our own to block in, so each call is one picture of PlayWindow.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/play.h"
#include "web/indexed_db_mirror.h"
#include "web/test_hook.h"

extern "C" void downspire_sdl_runtime();

namespace {

constexpr const char* kDataDir = "/data";

struct WebGame {
    web::IndexedDbMirror mirror;
    std::unique_ptr<app::PlayWindow> game;
};

// The game's own work per picture (events, frames, drawing), for the page's figures.
// clang-format off
EM_JS(void, downspire_picture_done, (double milliseconds), {
    Module.downspirePictureDone(milliseconds);
});
// QUIT closes the game; a page cannot close itself, so it says how to play again.
EM_JS(void, downspire_game_closed, (), {
    Module.downspireClosed();
});
// clang-format on

void Tick(void* arg) {
    auto* web = static_cast<WebGame*>(arg);
    const double start = emscripten_get_now();
    const bool more = web->game->Step();
    downspire_picture_done(emscripten_get_now() - start);
    if (more) return;
    emscripten_cancel_main_loop();
    web->game->Close();
    web::ForgetGame();
    delete web;
    downspire_game_closed();
}

}  // namespace

int main(int argc, char** argv) {
    downspire_sdl_runtime();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options || parsed.options->command != app::Command::Play) {
        std::cerr << "downspire: " << (parsed.options ? "only play runs in a page" : parsed.error)
                  << "\n";
        return app::kExitUsage;
    }
    auto web = std::make_unique<WebGame>();
    int exitCode = app::kExitOk;
    web->game = app::PlayWindow::Open(*parsed.options, kDataDir, std::cerr,
                                      {.storeMirror = &web->mirror}, exitCode);
    if (!web->game) return exitCode;
    web::ExposeGame(*web->game);
    // Paced by the browser's animation frames; the page's script owns everything from here.
    emscripten_set_main_loop_arg(Tick, web.release(), 0, 1);
    return app::kExitOk;
}
