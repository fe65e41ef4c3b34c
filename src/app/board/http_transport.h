#pragma once
// How the game talks to the leaderboard service: one request at a time handed over, its answer
// delivered later by Poll on the thread that polls (the frame's), so nothing ever waits on the
// network inside a frame. The desktop has a small HTTP/1.1 client over sockets on a worker thread
// (socket_http.h); the browser build supplies fetch behind the same interface.
#include <functional>
#include <string>

namespace app::board {

struct HttpRequest {
    std::string method{"GET"};
    std::string url{};  // http://host[:port]/path?query
    std::string body{};
    std::string contentType{};
};

struct HttpResponse {
    int status = 0;  // 0: no answer (unreachable, timed out, not HTTP); `error` says why
    std::string body{};
    std::string error;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Never blocks; `done` runs inside a later Poll.
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
    // Runs the callbacks of the requests answered since the last call.
    virtual void Poll() = 0;
};

}  // namespace app::board
