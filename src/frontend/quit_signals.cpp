#include "frontend/quit_signals.h"

#include <signal.h>

namespace frontend {

namespace {

sigset_t QuitSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

HeldQuitSignals::HeldQuitSignals() {
    const sigset_t set = QuitSignals();
    held_ = pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0;
}

HeldQuitSignals::~HeldQuitSignals() { Release(); }

void HeldQuitSignals::Release() {
    if (!held_) return;
    held_ = false;
    const sigset_t set = QuitSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace frontend
