#pragma once
// What the browser test reads back from the running game (the hero's place, the store), in the
// test build only (DOWNSPIRE_WEB_TEST_HOOK); the player's build exposes nothing.
namespace app {
class PlayWindow;
}

namespace web {

#ifdef DOWNSPIRE_WEB_TEST_HOOK
void ExposeGame(app::PlayWindow& game);
void ForgetGame();
#else
inline void ExposeGame(app::PlayWindow&) {}
inline void ForgetGame() {}
#endif

}  // namespace web
