/*
 * Asks OpenGL for its renderer name in a forked child and brings the answer back through a pipe.
 * The child makes a hidden window and a context, writes the name and exits; the parent reads until
 * the pipe ends or the deadline passes, then reaps the child. Outside desktop Linux the probe
 * answers nullopt at once.
 */
#include "frontend/gl_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <array>
#include <cerrno>

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace frontend {

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

#if defined(__linux__) && !defined(__ANDROID__)

namespace {

// A driver that stalls (a display that does not answer) must not hold up the start for long.
constexpr int kAnswerWithinMs = 5000;

// Runs in the child, which exits right after: nothing is cleaned up.
std::string AskOpenGl() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The child's answer, read until it closes its end; false on a timeout.
bool ReadAnswer(int fd, std::string& answer) {
    const Uint64 deadline = SDL_GetTicks64() + kAnswerWithinMs;
    std::array<char, 256> buffer;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= deadline) return false;
        pollfd p{fd, POLLIN, 0};
        // Each wait gets only the time still left, so an answer arriving in pieces cannot stretch
        // the total beyond the deadline.
        const int ready = poll(&p, 1, static_cast<int>(deadline - now));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes mean the write end is closed and the answer is complete; a negative count is
        // a read error.
        if (n <= 0) return n == 0;
        answer.append(buffer.data(), static_cast<size_t>(n));
    }
}

}  // namespace

std::optional<std::string> ProbeGlRenderer() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        const std::string name = AskOpenGl();
        const ssize_t written = write(fds[1], name.data(), name.size());
        // _exit skips the exit handlers and static destructors the child inherited from the parent
        // by the fork.
        _exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
    }
    // The parent must drop its own write end, or the read would never see the pipe end and would
    // run into the timeout.
    close(fds[1]);
    std::string answer;
    const bool answered = ReadAnswer(fds[0], answer);
    close(fds[0]);
    if (!answered) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that could not ask OpenGL writes nothing, so its failure arrives here as an empty
    // answer; the exit status is not looked at.
    if (!answered || answer.empty()) return std::nullopt;
    return answer;
}

#else

std::optional<std::string> ProbeGlRenderer() { return std::nullopt; }

#endif

}  // namespace frontend
