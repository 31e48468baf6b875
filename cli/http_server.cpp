#include "http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace aptiquiz::cli {

namespace {

using Clock = std::chrono::steady_clock;

// Past this much unsent output, further pipelined requests wait.
constexpr size_t kOutputHighWater = 1 << 20;
constexpr size_t kReadChunk = 64 * 1024;
// After a closing answer, the rest of the input is read and dropped this
// long, so the answer is not lost to a reset.
constexpr std::chrono::milliseconds kDrainTime{1'000};

struct Connection {
    enum class Phase { kIdle, kReadingHead, kWriting, kDraining };
    int fd = -1;
    Phase phase = Phase::kIdle;
    std::string input;
    std::string output;
    size_t outputSent = 0;
    bool closeAfterOutput = false;
    bool inputEnded = false;
    uint32_t interest = 0;  // the epoll events asked for
    Clock::time_point deadline;
    Clock::time_point since;  // when the current phase began
};

class EventLoop {
public:
    EventLoop(const HttpServer::Handler& handler, const ServerLimits& limits, int listenFd,
              int wakeFd)
        : handler_(handler), limits_(limits), listenFd_(listenFd), wakeFd_(wakeFd) {}

    ~EventLoop() {
        for (auto& [fd, connection] : connections_) ::close(fd);
        if (epollFd_ >= 0) ::close(epollFd_);
    }

    void Run() {
        epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
        if (epollFd_ < 0) throw std::runtime_error("epoll_create1 failed");
        Watch(listenFd_, EPOLLIN, EPOLL_CTL_ADD);
        Watch(wakeFd_, EPOLLIN, EPOLL_CTL_ADD);
        epoll_event events[256];
        Clock::time_point nextSweep = Clock::now() + SweepInterval();
        for (;;) {
            const int ready =
                ::epoll_wait(epollFd_, events, 256, static_cast<int>(SweepInterval().count()));
            if (ready < 0 && errno != EINTR) throw std::runtime_error("epoll_wait failed");
            for (int i = 0; i < ready; ++i) {
                const int fd = events[i].data.fd;
                if (fd == wakeFd_) return;
                if (fd == listenFd_) {
                    AcceptAll();
                } else {
                    OnEvent(fd, events[i].events);
                }
            }
            if (Clock::now() >= nextSweep) {
                CloseExpired();
                nextSweep = Clock::now() + SweepInterval();
            }
        }
    }

private:
    std::chrono::milliseconds SweepInterval() const {
        const auto shortest =
            std::min({limits_.headerTimeout, limits_.idleTimeout, limits_.sendTimeout, kDrainTime});
        return std::clamp(shortest / 4, std::chrono::milliseconds(5),
                          std::chrono::milliseconds(250));
    }

    void Watch(int fd, uint32_t events, int operation) {
        epoll_event event{};
        event.events = events;
        event.data.fd = fd;
        ::epoll_ctl(epollFd_, operation, fd, &event);
    }

    void AcceptAll() {
        for (;;) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                // Out of descriptors: the longest waiter gives up its own.
                if ((errno == EMFILE || errno == ENFILE) && EvictOne()) continue;
                return;
            }
            const int yes = 1;
            // Answers leave in one write; no waiting for an ACK before it.
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            if (connections_.size() >= limits_.maxConnections && !EvictOne()) {
                ::close(fd);
                continue;
            }
            auto connection = std::make_unique<Connection>();
            connection->fd = fd;
            connection->interest = EPOLLIN | EPOLLRDHUP;
            EnterIdle(*connection);
            Watch(fd, connection->interest, EPOLL_CTL_ADD);
            connections_.emplace(fd, std::move(connection));
        }
    }

    // Makes room by closing the connection that has waited longest without
    // a complete request; one that is being answered is left alone.
    bool EvictOne() {
        Connection* oldest = nullptr;
        for (auto& [fd, connection] : connections_) {
            const bool waiting = connection->phase == Connection::Phase::kIdle ||
                                 connection->phase == Connection::Phase::kReadingHead ||
                                 connection->phase == Connection::Phase::kDraining;
            if (waiting && (!oldest || connection->since < oldest->since)) {
                oldest = connection.get();
            }
        }
        if (!oldest) return false;
        Close(oldest->fd);
        return true;
    }

    void EnterIdle(Connection& connection) {
        connection.phase = Connection::Phase::kIdle;
        connection.since = Clock::now();
        connection.deadline = connection.since + limits_.idleTimeout;
    }

    void OnEvent(int fd, uint32_t events) {
        const auto found = connections_.find(fd);
        if (found == connections_.end()) return;
        Connection& connection = *found->second;
        if (events & (EPOLLERR | EPOLLHUP)) {
            Close(fd);
            return;
        }
        if (events & EPOLLOUT) {
            if (!Flush(connection)) return;
        }
        if (events & (EPOLLIN | EPOLLRDHUP)) {
            if (!ReadAvailable(connection)) return;
            if (connection.phase == Connection::Phase::kDraining) return;
            Serve(connection);
        }
    }

    // False when the connection was closed.
    bool ReadAvailable(Connection& connection) {
        char buffer[kReadChunk];
        for (;;) {
            if (connection.phase != Connection::Phase::kDraining &&
                connection.input.size() > limits_.request.maxHeadBytes + kReadChunk) {
                return true;  // enough to decide; the parser will refuse it
            }
            const ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                if (connection.phase != Connection::Phase::kDraining) {
                    connection.input.append(buffer, static_cast<size_t>(got));
                }
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            // End of input (or an error): answer what is already here, then close.
            if (connection.phase == Connection::Phase::kDraining || got < 0) {
                Close(connection.fd);
                return false;
            }
            connection.inputEnded = true;
            connection.closeAfterOutput = true;
            UpdateInterest(connection);
            return true;
        }
    }

    // Answers every complete request in the input, in order.
    void Serve(Connection& connection) {
        while (!connection.closeAfterOutput || connection.inputEnded) {
            if (Backlog(connection) > kOutputHighWater) break;
            const RequestParse parse = ParseRequestHead(connection.input, limits_.request);
            if (parse.outcome == RequestParse::Outcome::kIncomplete) {
                if (!connection.input.empty() && connection.phase == Connection::Phase::kIdle) {
                    connection.phase = Connection::Phase::kReadingHead;
                    connection.since = Clock::now();
                    connection.deadline = connection.since + limits_.headerTimeout;
                }
                if (connection.inputEnded) connection.input.clear();
                break;
            }
            if (parse.outcome == RequestParse::Outcome::kMalformed) {
                const HttpResponse response = TextResponse(parse.errorStatus, "Bad request");
                connection.output += SerializeResponse(response, false, 1);
                connection.input.clear();
                connection.closeAfterOutput = true;
                break;
            }
            connection.input.erase(0, parse.consumed);
            const bool keepAlive = parse.request.keepAlive && !parse.request.hasBody;
            connection.output +=
                SerializeResponse(Answer(parse.request), keepAlive, parse.request.minorVersion);
            connection.phase = Connection::Phase::kIdle;
            if (!keepAlive) {
                connection.closeAfterOutput = true;
                connection.input.clear();
                break;
            }
        }
        if (connection.outputSent < connection.output.size()) {
            connection.phase = Connection::Phase::kWriting;
            connection.since = Clock::now();
            connection.deadline = connection.since + limits_.sendTimeout;
            Flush(connection);
        } else if (connection.closeAfterOutput) {
            FinishClosing(connection);
        } else if (connection.phase == Connection::Phase::kIdle) {
            EnterIdle(connection);
        }
    }

    HttpResponse Answer(const HttpRequest& request) {
        try {
            return handler_(request);
        } catch (const std::exception&) {
            return TextResponse(500, "Internal error");
        }
    }

    static size_t Backlog(const Connection& connection) {
        return connection.output.size() - connection.outputSent;
    }

    bool Alive(int fd) const { return connections_.count(fd) != 0; }

    // Sends what it can; false when the connection was closed.
    bool Flush(Connection& connection) {
        const int fd = connection.fd;
        while (Backlog(connection) > 0) {
            const ssize_t sent = ::send(fd, connection.output.data() + connection.outputSent,
                                        Backlog(connection), MSG_NOSIGNAL);
            if (sent > 0) {
                connection.outputSent += static_cast<size_t>(sent);
                connection.deadline = Clock::now() + limits_.sendTimeout;
                continue;
            }
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                UpdateInterest(connection);
                return true;
            }
            Close(fd);
            return false;
        }
        connection.output.clear();
        connection.outputSent = 0;
        UpdateInterest(connection);
        if (connection.closeAfterOutput && !connection.inputEnded) {
            FinishClosing(connection);
            return Alive(fd);
        }
        if (connection.inputEnded && connection.input.empty()) {
            Close(fd);
            return false;
        }
        // Requests held back while the output was full.
        if (!connection.inputEnded) EnterIdle(connection);
        if (!connection.input.empty()) Serve(connection);
        return Alive(fd);
    }

    // Reads only while the output keeps up, writes only while some is left.
    void UpdateInterest(Connection& connection) {
        uint32_t events = 0;
        if (Backlog(connection) > 0) events |= EPOLLOUT;
        if (!connection.inputEnded && Backlog(connection) <= kOutputHighWater) {
            events |= EPOLLIN | EPOLLRDHUP;
        }
        if (events == connection.interest) return;
        connection.interest = events;
        Watch(connection.fd, events, EPOLL_CTL_MOD);
    }

    // The answer is out: send FIN now, so the client sees the end at once.
    void FinishClosing(Connection& connection) {
        if (connection.inputEnded) {
            Close(connection.fd);
            return;
        }
        ::shutdown(connection.fd, SHUT_WR);
        connection.phase = Connection::Phase::kDraining;
        connection.input.clear();
        connection.since = Clock::now();
        connection.deadline = connection.since + kDrainTime;
    }

    void CloseExpired() {
        const Clock::time_point now = Clock::now();
        std::vector<int> expired;
        for (const auto& [fd, connection] : connections_) {
            if (now >= connection->deadline) expired.push_back(fd);
        }
        for (int fd : expired) Close(fd);
    }

    void Close(int fd) {
        ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
        connections_.erase(fd);
    }

    const HttpServer::Handler& handler_;
    const ServerLimits& limits_;
    int listenFd_;
    int wakeFd_;
    int epollFd_ = -1;
    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
};

std::string Describe(const std::string& host, int port) {
    return (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

int BoundPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    }
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

}  // namespace

HttpServer::HttpServer(Handler handler, ServerLimits limits)
    : handler_(std::move(handler)), limits_(limits) {
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) throw std::runtime_error("eventfd failed");
}

HttpServer::~HttpServer() {
    if (listenFd_ >= 0) ::close(listenFd_);
    ::close(wakeFd_);
}

void HttpServer::Listen(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found)) {
        throw ListenError("cannot listen on " + Describe(host, port) + ": " +
                          ::gai_strerror(status));
    }
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    int lastError = 0;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int fd =
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     address->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        // SO_REUSEADDR lets a restarted server take its port out of TIME_WAIT
        // but, unlike SO_REUSEPORT, never lets two listeners share it.
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, address->ai_addr, address->ai_addrlen) == 0 &&
            ::listen(fd, limits_.listenBacklog) == 0) {
            listenFd_ = fd;
            port_ = BoundPort(fd);
            return;
        }
        lastError = errno;
        ::close(fd);
    }
    if (lastError == EADDRINUSE) {
        throw ListenError("port " + std::to_string(port) + " on " + host +
                          " is already in use (is another server running there?)");
    }
    throw ListenError("cannot listen on " + Describe(host, port) + ": " + std::strerror(lastError));
}

void HttpServer::Run() {
    if (listenFd_ < 0) throw std::logic_error("HttpServer::Run before Listen");
    EventLoop loop(handler_, limits_, listenFd_, wakeFd_);
    loop.Run();
}

void HttpServer::Stop() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

}  // namespace aptiquiz::cli
