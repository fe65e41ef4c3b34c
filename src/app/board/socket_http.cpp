#include "app/board/socket_http.h"

// The exchange: resolve, connect without blocking and wait for it with poll, write the request
// with "Connection: close", read until the server closes, then split the status line, headers
// and body. Every wait counts against one deadline for the whole exchange.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace app::board {

namespace {

using Clock = std::chrono::steady_clock;

HttpResponse Failed(std::string why) { return {0, {}, std::move(why)}; }

int MsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool Wait(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = poll(&p, 1, MsLeft(deadline));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

bool Printable(std::string_view text) {
    for (char c : text) {
        if (c <= ' ' || c >= 0x7f) return false;
    }
    return true;
}

// The answer as read: "HTTP/1.x NNN ...", headers, a blank line, the body (as long as
// Content-Length says, when it says).
HttpResponse ParseAnswer(const std::string& raw) {
    const size_t headEnd = raw.find("\r\n\r\n");
    if (!raw.starts_with("HTTP/1.") || raw.size() < 12 || headEnd == std::string::npos) {
        return Failed("the answer is not HTTP");
    }
    const std::string code = raw.substr(9, 3);
    if (code.find_first_not_of("0123456789") != std::string::npos) {
        return Failed("the answer has no status");
    }
    HttpResponse answer{std::stoi(code), raw.substr(headEnd + 4), {}};
    std::string head = raw.substr(0, headEnd);
    for (char& c : head) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const size_t length = head.find("\r\ncontent-length:");
    if (length != std::string::npos) {
        const size_t digits = head.find_first_of("0123456789", length);
        const size_t end = std::min(head.find("\r\n", length + 2), head.size());
        if (digits != std::string::npos && digits < end && end - digits < 10) {
            const size_t n = std::stoul(head.substr(digits, end - digits));
            if (answer.body.size() < n) return Failed("the answer was cut off");
            answer.body.resize(n);
        }
    }
    return answer;
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    if (!url.starts_with(kScheme) || url.size() > 2000 || !Printable(url)) return std::nullopt;
    url.remove_prefix(kScheme.size());
    const size_t slash = url.find('/');
    const std::string_view authority = url.substr(0, slash);
    HttpUrl parsed;
    parsed.target = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    const size_t colon = authority.rfind(':');
    parsed.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
        parsed.port = std::string(authority.substr(colon + 1));
        if (parsed.port.empty() || parsed.port.size() > 5 ||
            parsed.port.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
    }
    if (parsed.host.empty()) return std::nullopt;
    return parsed;
}

HttpResponse HttpExchange(const HttpRequest& request, int timeoutMs) {
    const std::optional<HttpUrl> url = ParseHttpUrl(request.url);
    if (!url) return Failed("not an http:// address: " + request.url);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int rc = getaddrinfo(url->host.c_str(), url->port.c_str(), &hints, &found); rc != 0) {
        return Failed("cannot find " + url->host + ": " + gai_strerror(rc));
    }
    int fd = -1;
    std::string why = "cannot connect to " + url->host;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        const int s = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) continue;
        fcntl(s, F_SETFL, fcntl(s, F_GETFL) | O_NONBLOCK);
        int error = 0;
        socklen_t size = sizeof error;
        const bool started = connect(s, a->ai_addr, a->ai_addrlen) == 0 || errno == EINPROGRESS;
        if (!started || !Wait(s, POLLOUT, deadline) ||
            getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            if (error != 0) why += std::string(": ") + std::strerror(error);
            close(s);
            continue;
        }
        fd = s;
    }
    freeaddrinfo(found);
    if (fd < 0) return Failed(why);
    const Socket owner(fd);

    std::string out = request.method + " " + url->target + " HTTP/1.1\r\nHost: " + url->host +
                      "\r\nConnection: close\r\nUser-Agent: downspire\r\n";
    if (!request.body.empty() || request.method == "POST") {
        out +=
            "Content-Type: " +
            (request.contentType.empty() ? std::string("application/json") : request.contentType) +
            "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n";
    }
    out += "\r\n" + request.body;
    for (size_t sent = 0; sent < out.size();) {
        if (!Wait(fd, POLLOUT, deadline)) return Failed("the server took too long");
        const ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return Failed("the connection broke");
        if (n > 0) sent += static_cast<size_t>(n);
    }
    std::string raw;
    char buffer[16384];
    for (;;) {
        if (!Wait(fd, POLLIN, deadline)) return Failed("the server took too long");
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return Failed("the connection broke");
        }
        raw.append(buffer, static_cast<size_t>(n));
        if (raw.size() > kMaxHttpAnswerBytes) return Failed("the answer is too large");
    }
    return ParseAnswer(raw);
}

SocketHttpTransport::SocketHttpTransport() : worker_([this] { Work(); }) {}

SocketHttpTransport::~SocketHttpTransport() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SocketHttpTransport::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    {
        const std::lock_guard lock(mutex_);
        todo_.emplace_back(std::move(request), std::move(done));
    }
    wake_.notify_one();
}

void SocketHttpTransport::Poll() {
    std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> done;
    {
        const std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    for (auto& [callback, answer] : done) callback(std::move(answer));
}

void SocketHttpTransport::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !todo_.empty(); });
        if (stopping_) return;
        Job job = std::move(todo_.front());
        todo_.pop_front();
        lock.unlock();
        HttpResponse answer = HttpExchange(job.first);
        lock.lock();
        done_.emplace_back(std::move(job.second), std::move(answer));
    }
}

}  // namespace app::board
