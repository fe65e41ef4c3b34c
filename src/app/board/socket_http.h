#pragma once
// The desktop's transport: a worker thread that makes each request as a plain HTTP/1.1 exchange
// over a socket (http:// only; a TLS front is the operator's), with a deadline on the whole
// exchange and a bound on the answer's size. Requests are made one after another in the order
// sent; the destructor lets the one under way run out its deadline and drops the rest.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/board/http_transport.h"

namespace app::board {

inline constexpr int kHttpTimeoutMs = 5000;
inline constexpr size_t kMaxHttpAnswerBytes = 1u << 20;

struct HttpUrl {
    std::string host;
    std::string port = "80";
    std::string target = "/";  // path and query
};

// An http:// URL with a host, an optional port and a path of printable characters; anything else
// (https://, user info, spaces, control characters) is empty.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url);

// One blocking exchange; for the worker thread and for tests.
HttpResponse HttpExchange(const HttpRequest& request, int timeoutMs = kHttpTimeoutMs);

class SocketHttpTransport : public HttpTransport {
public:
    SocketHttpTransport();
    ~SocketHttpTransport() override;
    SocketHttpTransport(const SocketHttpTransport&) = delete;
    SocketHttpTransport& operator=(const SocketHttpTransport&) = delete;

    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;
    void Poll() override;

private:
    using Job = std::pair<HttpRequest, std::function<void(HttpResponse)>>;
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> todo_;
    std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> done_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace app::board
