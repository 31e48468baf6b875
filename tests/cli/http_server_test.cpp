// The server over real sockets on a free port, with short deadlines so the
// suite takes a few seconds. Every wait on the client side is bounded by a
// receive timeout, so a server that stops answering fails instead of hanging.
#include "http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace aptiquiz::cli {
namespace {

using namespace std::chrono_literals;

class Client {
public:
    explicit Client(int port, std::chrono::milliseconds receiveTimeout = 1000ms,
                    int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // A small window, as over a real network: loopback's would take in
        // megabytes before the client reads any of them.
        if (receiveBuffer) {
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        timeval timeout{};
        timeout.tv_sec = receiveTimeout.count() / 1000;
        timeout.tv_usec = (receiveTimeout.count() % 1000) * 1000;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Connected() const { return connected_; }
    int Fd() const { return fd_; }
    bool Send(std::string_view bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    void EndInput() { ::shutdown(fd_, SHUT_WR); }

    struct Response {
        int status = 0;
        std::string head, body;
    };
    // One response (Content-Length framed), or nothing on timeout or close.
    std::optional<Response> Read() {
        size_t headEnd;
        while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
            if (!Fill()) return std::nullopt;
        }
        Response response;
        response.head = buffer_.substr(0, headEnd + 4);
        response.status = std::stoi(response.head.substr(9, 3));
        const size_t field = response.head.find("Content-Length: ");
        const size_t length =
            field == std::string::npos ? 0 : std::stoul(response.head.substr(field + 16));
        while (buffer_.size() < headEnd + 4 + length) {
            if (!Fill()) return std::nullopt;
        }
        response.body = buffer_.substr(headEnd + 4, length);
        buffer_.erase(0, headEnd + 4 + length);
        return response;
    }
    // True when the server closes the connection before the receive timeout.
    bool ClosedByServer() {
        char byte;
        const ssize_t got = ::recv(fd_, &byte, 1, 0);
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

private:
    bool Fill() {
        char chunk[65536];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(got));
        return true;
    }
    int fd_ = -1;
    bool connected_ = false;
    std::string buffer_;
};

std::string Get(std::string_view path, std::string_view extra = "") {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: t\r\n" + std::string(extra) + "\r\n";
}

class HttpServerTest : public ::testing::Test {
protected:
    void Start(ServerLimits limits, size_t bodySize = 0) {
        StartWith(
            [bodySize](const HttpRequest& request) {
                HttpResponse response;
                response.body = bodySize ? request.path + std::string(bodySize, '.') : request.path;
                return response;
            },
            limits);
    }
    void StartWith(HttpServer::Handler handler, ServerLimits limits) {
        server = std::make_unique<HttpServer>(std::move(handler), limits);
        server->Listen("127.0.0.1", 0);
        thread = std::thread([this] { server->Run(); });
    }
    void TearDown() override {
        if (server) server->Stop();
        if (thread.joinable()) thread.join();
    }
    // A fresh client asks for one page and must have it within a second.
    bool ProbeServed() {
        Client probe(server->Port());
        if (!probe.Connected() || !probe.Send(Get("/probe", "Connection: close\r\n"))) {
            return false;
        }
        const auto response = probe.Read();
        return response && response->status == 200 && response->body == "/probe";
    }
    static ServerLimits Short() {
        ServerLimits limits;
        limits.requestTimeout = 600ms;
        limits.sendTimeout = 1s;
        return limits;
    }
    std::unique_ptr<HttpServer> server;
    std::thread thread;
};

TEST_F(HttpServerTest, SlowAndSilentClientsDoNotHoldUpOthers) {
    Start(Short());
    std::vector<std::unique_ptr<Client>> silent, slow;
    for (int i = 0; i < 50; ++i) silent.push_back(std::make_unique<Client>(server->Port()));
    for (int i = 0; i < 14; ++i) {
        slow.push_back(std::make_unique<Client>(server->Port()));
        slow.back()->Send("GET / HTTP/1.1\r\n");
    }
    // Each slow client trickles a header line; a probe is served meanwhile,
    // past the point where the slow heads run out of time.
    for (int round = 0; round < 12; ++round) {
        for (auto& client : slow) client->Send("X-Slow: still here\r\n");
        EXPECT_TRUE(ProbeServed()) << "round " << round;
        std::this_thread::sleep_for(100ms);
    }
    for (auto& client : slow) EXPECT_TRUE(client->ClosedByServer());
    for (auto& client : silent) EXPECT_TRUE(client->ClosedByServer());
}

TEST_F(HttpServerTest, FullConnectionTableMakesRoomForNewClients) {
    ServerLimits limits = Short();
    limits.requestTimeout = 10s;
    limits.sendTimeout = 10s;
    limits.maxConnections = 16;
    Start(limits);
    std::vector<std::unique_ptr<Client>> silent;
    for (int i = 0; i < 40; ++i) silent.push_back(std::make_unique<Client>(server->Port()));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ProbeServed()) << i;
}

TEST_F(HttpServerTest, PipelinedRequestsAreAllAnsweredInOrder) {
    Start(Short());
    Client client(server->Port());
    ASSERT_TRUE(client.Send(Get("/1") + Get("/2") + Get("/3", "Connection: close\r\n")));
    for (const char* path : {"/1", "/2", "/3"}) {
        const auto response = client.Read();
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->body, path);
    }
    EXPECT_TRUE(client.ClosedByServer());
}

TEST_F(HttpServerTest, PipelinedBurstLargerThanTheOutputBufferIsAllAnswered) {
    Start(Short(), 64 * 1024);
    Client client(server->Port());
    std::string burst;
    for (int i = 0; i < 40; ++i) burst += Get("/" + std::to_string(i));
    ASSERT_TRUE(client.Send(burst));
    for (int i = 0; i < 40; ++i) {
        const auto response = client.Read();
        ASSERT_TRUE(response) << i;
        EXPECT_EQ(response->body.substr(0, response->body.find('.')), "/" + std::to_string(i));
    }
}

TEST_F(HttpServerTest, KeptAliveConnectionServesRequestAfterRequest) {
    Start(Short());
    Client client(server->Port());
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(client.Send(Get("/k")));
        const auto response = client.Read();
        ASSERT_TRUE(response) << i;
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(response->head.find("Connection: close"), std::string::npos);
    }
}

TEST_F(HttpServerTest, MalformedRequestIsAnsweredAndClosedAtOnce) {
    ServerLimits limits = Short();
    limits.requestTimeout = 10s;  // the close must not wait for the request deadline
    limits.sendTimeout = 10s;
    Start(limits);
    // A line that is no request line at all ("NONSENSE") is closed at once
    // with no answer: the library has none to give (see the next test).
    for (const char* bytes : {"GET / HTTP/1.1\r\n\r\n", "GET / HTTP/3.0\r\n\r\n",
                              "GET / HTTP/1.1\r\nHost: h\r\nContent-Length: 1x\r\n\r\n"}) {
        Client client(server->Port());
        ASSERT_TRUE(client.Send(bytes));
        const auto response = client.Read();
        ASSERT_TRUE(response) << bytes;
        EXPECT_GE(response->status, 400) << bytes;
        EXPECT_NE(response->head.find("Connection: close"), std::string::npos) << bytes;
        EXPECT_TRUE(client.ClosedByServer()) << bytes;
    }
}

TEST_F(HttpServerTest, NoRequestLineIsClosedAtOnce) {
    ServerLimits limits = Short();
    limits.requestTimeout = 10s;
    limits.sendTimeout = 10s;
    Start(limits);
    Client client(server->Port());
    ASSERT_TRUE(client.Send("NONSENSE\r\n\r\n"));
    EXPECT_TRUE(client.ClosedByServer());
    EXPECT_TRUE(ProbeServed());
}

TEST_F(HttpServerTest, ClientThatEndsItsInputStillGetsEveryAnswer) {
    Start(Short());
    Client client(server->Port());
    ASSERT_TRUE(client.Send(Get("/a") + Get("/b")));
    client.EndInput();
    EXPECT_EQ(client.Read().value_or(Client::Response{}).body, "/a");
    EXPECT_EQ(client.Read().value_or(Client::Response{}).body, "/b");
    EXPECT_TRUE(client.ClosedByServer());
}

TEST_F(HttpServerTest, PathsArriveDecodedAndBrokenEscapesNameNothing) {
    Start(Short());
    const struct {
        const char* target;
        const char* path;
    } cases[] = {
        {"/a%20b.txt?x=1", "/a b.txt"}, {"/%7Esub/", "/~sub/"}, {"/%zz", ""}, {"/%4", ""},
        {"/index.html%00.png", ""},  // a NUL would cut the name short
    };
    for (const auto& [target, path] : cases) {
        Client client(server->Port());
        ASSERT_TRUE(client.Send(Get(target, "Connection: close\r\n")));
        const auto response = client.Read();
        ASSERT_TRUE(response) << target;
        EXPECT_EQ(response->body, path) << target;
    }
}

// Answers come from a sparse file, 64 MiB on paper, sent from the kernel:
// far more than the sockets' buffers on both sides hold.
class SlowReaderTest : public HttpServerTest {
protected:
    void SetUp() override {
        char name[] = "/tmp/aptiquiz-big-XXXXXX";
        const int fd = ::mkstemp(name);
        ASSERT_GE(fd, 0);
        ::unlink(name);
        ASSERT_EQ(::ftruncate(fd, kSize), 0);
        file = UniqueFd(fd);
    }
    void StartBig(ServerLimits limits) {
        StartWith(
            [this](const HttpRequest& request) {
                if (request.path != "/big") return HttpResponse{200, {}, request.path, {}};
                HttpResponse response;
                response.file = FileBody{UniqueFd(::dup(file.Get())), 0, kSize};
                return response;
            },
            limits);
    }
    static constexpr uint64_t kSize = 64 << 20;
    UniqueFd file;
};

TEST_F(SlowReaderTest, ClientsThatReadTooSlowlyOrNotAtAllAreClosed) {
    ServerLimits limits = Short();
    limits.requestTimeout = 10s;
    limits.minimumBytesPerSecond = 32 << 20;  // the 64 MiB within 1 s + 2 s
    StartBig(limits);
    Client stalled(server->Port(), 200ms, 64 << 10), trickle(server->Port(), 200ms, 64 << 10);
    ASSERT_TRUE(stalled.Send(Get("/big")));
    ASSERT_TRUE(trickle.Send(Get("/big")));
    // The trickle takes 16 KiB every 50 ms, some 320 KiB/s: far short.
    uint64_t received = 0;
    bool closed = false;
    for (int i = 0; i < 160 && !closed; ++i) {
        char chunk[16384];
        const ssize_t got = ::recv(trickle.Fd(), chunk, sizeof chunk, 0);
        closed = got == 0 || (got < 0 && errno == ECONNRESET);
        if (got > 0) received += static_cast<uint64_t>(got);
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(i % 20 != 0 || ProbeServed()) << "probe at " << i;
    }
    EXPECT_TRUE(closed) << "still connected after 8 s, " << received << " bytes in";
    EXPECT_LT(received, kSize);
    // The stalled one never took a byte past its buffers: gone too (what
    // its buffers hold may come first; waits are bounded, 5 s in all).
    ssize_t got = 1;
    for (int wait = 0; wait < 25 && got != 0 && !(got < 0 && errno == ECONNRESET);) {
        char chunk[65536];
        got = ::recv(stalled.Fd(), chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) ++wait;
    }
    EXPECT_TRUE(got == 0 || (got < 0 && errno == ECONNRESET));
}

TEST_F(SlowReaderTest, AFastReaderGetsTheWholeFile) {
    StartBig(Short());
    Client client(server->Port(), 2000ms);
    ASSERT_TRUE(client.Send(Get("/big", "Connection: close\r\n")));
    const auto response = client.Read();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body.size(), kSize);
}

TEST_F(HttpServerTest, SecondServerOnTheSamePortIsRefused) {
    Start(Short());
    HttpServer second([](const HttpRequest&) { return HttpResponse{}; }, Short());
    try {
        second.Listen("127.0.0.1", server->Port());
        FAIL() << "a second server shared port " << server->Port();
    } catch (const ListenError& error) {
        EXPECT_NE(std::string(error.what()).find("already in use"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(ProbeServed());
}

}  // namespace
}  // namespace aptiquiz::cli
