// The desktop's HTTP client against a one-answer server on loopback: the request goes out as
// HTTP/1.1 with its body, the answer's status and body come back (cut to Content-Length), a
// port with no one listening is an answer of status 0 with the reason, and the transport hands
// the answer to the thread that polls. Addresses other than http:// are refused before any
// socket is made.
#include "app/board/socket_http.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace app::board {
namespace {

class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(listener_, 1), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneAnswerServer() {
        if (thread_.joinable()) thread_.join();
        close(listener_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // What the client sent; read once the exchange is over.
    const std::string& Request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    void Serve() {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[4096];
        // Until the head and the body its Content-Length announces are in.
        for (;;) {
            const size_t head = request_.find("\r\n\r\n");
            if (head != std::string::npos) {
                const size_t length = request_.find("Content-Length: ");
                const size_t body =
                    length == std::string::npos ? 0 : std::stoul(request_.substr(length + 16));
                if (request_.size() >= head + 4 + body) break;
            }
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request_.append(buffer, static_cast<size_t>(n));
        }
        send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::string answer_;
    std::string request_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST(SocketHttpTest, AddressesOtherThanHttpAreRefused) {
    const auto url = ParseHttpUrl("http://board.example:8080/api?x=1");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host, "board.example");
    EXPECT_EQ(url->port, "8080");
    EXPECT_EQ(url->target, "/api?x=1");
    EXPECT_EQ(ParseHttpUrl("http://h")->target, "/");
    EXPECT_EQ(ParseHttpUrl("http://h")->port, "80");
    for (const char* bad : {"https://h/", "ftp://h", "http://", "http://:80/", "http://u@h/",
                            "http://h:x/", "http://h:123456/", "http://h/a b", "http://h/\n"}) {
        EXPECT_FALSE(ParseHttpUrl(bad)) << bad;
        EXPECT_EQ(HttpExchange({.method = "GET", .url = bad}).status, 0) << bad;
    }
}

TEST(SocketHttpTest, ARequestAndItsAnswerGoOverTheSocket) {
    OneAnswerServer server(
        "HTTP/1.1 202 Accepted\r\nContent-Type: application/json\r\ncontent-length: 5\r\n\r\n"
        "hello and more");
    const HttpResponse answer = HttpExchange({.method = "POST",
                                              .url = server.Url("/api/submit"),
                                              .body = "{\"a\": 1}",
                                              .contentType = "application/json"});
    EXPECT_EQ(answer.status, 202) << answer.error;
    EXPECT_EQ(answer.body, "hello");
    const std::string& request = server.Request();
    EXPECT_TRUE(request.starts_with("POST /api/submit HTTP/1.1\r\nHost: 127.0.0.1\r\n")) << request;
    EXPECT_NE(request.find("Content-Length: 8\r\n"), std::string::npos) << request;
    EXPECT_TRUE(request.ends_with("\r\n\r\n{\"a\": 1}")) << request;
}

TEST(SocketHttpTest, NoOneListeningIsAnAnswerOfStatusZero) {
    std::string url;
    {
        OneAnswerServer closed("HTTP/1.1 200 OK\r\n\r\n");
        url = closed.Url("/health");
        EXPECT_EQ(HttpExchange({.method = "GET", .url = url}).status, 200);
    }
    const HttpResponse answer = HttpExchange({.method = "GET", .url = url});
    EXPECT_EQ(answer.status, 0);
    EXPECT_NE(answer.error.find("cannot connect"), std::string::npos) << answer.error;
}

TEST(SocketHttpTest, TheTransportAnswersOnThePollingThread) {
    OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    SocketHttpTransport transport;
    std::optional<HttpResponse> got;
    const std::thread::id self = std::this_thread::get_id();
    transport.Send({.method = "GET", .url = server.Url("/")}, [&](HttpResponse answer) {
        EXPECT_EQ(std::this_thread::get_id(), self);
        got = std::move(answer);
    });
    for (int i = 0; i < 1000 && !got; ++i) {
        transport.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "ok");
}

}  // namespace
}  // namespace app::board
