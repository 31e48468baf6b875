#include "http_server.h"

#include <microhttpd.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <list>

namespace aptiquiz::cli {

using Clock = std::chrono::steady_clock;

namespace {

// The longest the loop sleeps, so deadlines are kept to within this.
constexpr std::chrono::milliseconds kSweepInterval{100};

// A connection as this server follows it, beside the library's own record.
struct Tracked {
    MHD_Connection* connection = nullptr;
    int fd = -1;
    bool answering = false;
    bool evicted = false;
    Clock::time_point since;  // ready for a request, or answer queued
    Clock::time_point deadline;
    std::list<Tracked>::iterator self;
};

// Decodes the path in place. A broken escape or a NUL leaves it empty, a
// path no file has; an absolute-form target keeps only its path.
size_t DecodePath(void*, MHD_Connection*, char* text) {
    const std::string_view path = TargetPath(text);
    const std::optional<std::string> decoded = PercentDecode(path);
    if (!decoded || decoded->find('\0') != std::string::npos) {
        text[0] = '\0';
        return 0;
    }
    std::memcpy(text, decoded->data(), decoded->size());
    text[decoded->size()] = '\0';
    return decoded->size();
}

MHD_Result CollectHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
    std::string name(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static_cast<HttpRequest*>(cls)->headers.emplace_back(std::move(name), value ? value : "");
    return MHD_YES;
}

}  // namespace

class HttpServer::Loop {
public:
    Loop(const Handler& handler, const ServerLimits& limits) : handler_(handler), limits_(limits) {}

    ~Loop() {
        if (daemon_) MHD_stop_daemon(daemon_);
        if (epollFd_ >= 0) ::close(epollFd_);
    }

    void Start() {
        // sendfile() raises SIGPIPE on a connection the client has closed.
        std::signal(SIGPIPE, SIG_IGN);
        const size_t slack = ServerLimits::SlackFor(limits_.maxConnections);
        daemon_ = MHD_start_daemon(
            MHD_USE_EPOLL | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr, &OnRequest, this,
            MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(limits_.maxConnections + slack),
            MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits_.sendTimeout.count()),
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits_.connectionMemory,
            MHD_OPTION_NOTIFY_CONNECTION, &OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED,
            &OnCompleted, this, MHD_OPTION_UNESCAPE_CALLBACK, &DecodePath, nullptr,
            MHD_OPTION_STRICT_FOR_CLIENT, 1,
            // SIGPIPE is ignored (above), so the library may use sendfile().
            MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1, MHD_OPTION_END);
        if (!daemon_) throw std::runtime_error("the HTTP library could not start");
    }

    // Accepts on `listenFd` itself and hands each connection to the library,
    // so that a full table or a lack of descriptors leaves new clients in
    // the listen queue instead of resetting them.
    void Run(int listenFd, int wakeFd) {
        listenFd_ = listenFd;
        epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
        if (epollFd_ < 0) throw std::runtime_error("epoll_create1 failed");
        const int libraryFd = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
        for (const int fd : {libraryFd, wakeFd, listenFd}) Watch(fd, EPOLLIN, EPOLL_CTL_ADD);
        for (;;) {
            epoll_event events[3];
            const int ready = ::epoll_wait(epollFd_, events, 3, WaitMilliseconds());
            bool accepting = false;
            for (int i = 0; i < ready; ++i) {
                if (events[i].data.fd == wakeFd) return;
                accepting |= events[i].data.fd == listenFd;
            }
            if (accepting) AcceptWaiting();
            MHD_run(daemon_);
            EvictOverdue();
            if (paused_ && Room()) Pause(false);
        }
    }

private:
    void Watch(int fd, uint32_t events, int operation) {
        epoll_event event{};
        event.events = events;
        event.data.fd = fd;
        ::epoll_ctl(epollFd_, operation, fd, &event);
    }

    // Stops (or resumes) taking connections off the listen queue.
    void Pause(bool pause) {
        paused_ = pause;
        Watch(listenFd_, pause ? 0u : static_cast<uint32_t>(EPOLLIN), EPOLL_CTL_MOD);
    }

    // Whether the library can take one more connection.
    bool Room() const {
        return tracked_.size() <
               limits_.maxConnections + ServerLimits::SlackFor(limits_.maxConnections);
    }

    void AcceptWaiting() {
        for (int taken = 0; taken < 64; ++taken) {
            MakeRoom();
            if (!Room()) return Pause(true);
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&address), &length,
                                     SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                // Out of descriptors: the client waits in the queue until a
                // connection closes.
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    Pause(true);
                }
                return;
            }
            // Closes the socket itself when it cannot take it.
            MHD_add_connection(daemon_, fd, reinterpret_cast<sockaddr*>(&address), length);
        }
    }

    int WaitMilliseconds() const {
        MHD_UNSIGNED_LONG_LONG libraryTimeout = 0;
        const auto longest = static_cast<MHD_UNSIGNED_LONG_LONG>(kSweepInterval.count());
        if (MHD_get_timeout(daemon_, &libraryTimeout) != MHD_YES) return static_cast<int>(longest);
        return static_cast<int>(std::min(libraryTimeout, longest));
    }

    static Tracked* TrackedOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Tracked*>(info->socket_context) : nullptr;
    }

    void Ready(Tracked& tracked) {
        tracked.answering = false;
        tracked.since = Clock::now();
        tracked.deadline = tracked.since + limits_.requestTimeout;
    }

    // The client sees the connection end; the library closes it on its
    // next turn. Only ever called on this loop's thread, between turns, so
    // the descriptor is still the connection's own.
    void Evict(Tracked& tracked) {
        tracked.evicted = true;
        ++evicted_;
        if (tracked.answering) DropUnsent(tracked);
        ::shutdown(tracked.fd, SHUT_RDWR);
    }

    // An answer that will not be finished: what waits of it in the socket's
    // buffers is dropped, the close resets the connection instead of
    // trickling it all out first.
    static void DropUnsent(const Tracked& tracked) {
        const linger reset{1, 0};
        ::setsockopt(tracked.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }

    void EvictOverdue() {
        const Clock::time_point now = Clock::now();
        for (Tracked& tracked : tracked_) {
            if (!tracked.evicted && now >= tracked.deadline) Evict(tracked);
        }
    }

    // A full table makes room for the next connection: the one that has
    // waited longest without a request goes. One being answered is left alone.
    void MakeRoom() {
        if (tracked_.size() - evicted_ < limits_.maxConnections) return;
        Tracked* oldest = nullptr;
        for (Tracked& tracked : tracked_) {
            if (tracked.evicted || tracked.answering) continue;
            if (!oldest || tracked.since < oldest->since) oldest = &tracked;
        }
        if (oldest) Evict(*oldest);
    }

    static void OnConnection(void* cls, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        Loop& loop = *static_cast<Loop*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            Tracked& tracked = loop.tracked_.emplace_back();
            tracked.self = std::prev(loop.tracked_.end());
            tracked.connection = connection;
            tracked.fd =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            loop.Ready(tracked);
            *context = &tracked;
        } else if (auto* tracked = static_cast<Tracked*>(*context)) {
            if (tracked->evicted) --loop.evicted_;
            loop.tracked_.erase(tracked->self);
            *context = nullptr;
        }
    }

    // The library ends a connection whose client took nothing for the send
    // timeout itself; this server then drops the rest of the answer.
    static void OnCompleted(void* cls, MHD_Connection* connection, void**,
                            MHD_RequestTerminationCode code) {
        Tracked* tracked = TrackedOf(connection);
        if (!tracked) return;
        if (code != MHD_REQUEST_TERMINATED_COMPLETED_OK && tracked->answering) {
            DropUnsent(*tracked);
        }
        static_cast<Loop*>(cls)->Ready(*tracked);
    }

    static MHD_Result OnRequest(void* cls, MHD_Connection* connection, const char* url,
                                const char* method, const char*, const char*, size_t* uploadSize,
                                void** requestContext) {
        // The library keeps a connection alive only for an answer queued
        // once the request is in: the first call, at the head, only marks it.
        // A request with a body is answered at the head, without reading
        // the body, and the library closes the connection after the answer.
        static char headSeen;
        const std::string_view name(method);
        if (*requestContext == nullptr && (name == "GET" || name == "HEAD")) {
            *requestContext = &headSeen;
            return MHD_YES;
        }
        *uploadSize = 0;
        return static_cast<Loop*>(cls)->Answer(connection, url, method);
    }

    MHD_Result Answer(MHD_Connection* connection, const char* url, const char* method) {
        HttpRequest request;
        request.method = method;
        request.path = url;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &CollectHeader, &request);
        HttpResponse response;
        try {
            response = handler_(request);
        } catch (const std::exception&) {
            response = TextResponse(500, "Internal error");
        }
        MHD_Response* answer = nullptr;
        uint64_t length = response.body.size();
        if (response.file) {
            length = response.file->length;
            answer = MHD_create_response_from_fd_at_offset64(length, response.file->fd.Release(),
                                                             response.file->offset);
        } else {
            answer = MHD_create_response_from_buffer(response.body.size(), response.body.data(),
                                                     MHD_RESPMEM_MUST_COPY);
        }
        if (!answer) return MHD_NO;
        for (const auto& [name, value] : response.headers) {
            MHD_add_response_header(answer, name.c_str(), value.c_str());
        }
        const MHD_Result queued =
            MHD_queue_response(connection, static_cast<unsigned>(response.status), answer);
        MHD_destroy_response(answer);
        if (Tracked* tracked = TrackedOf(connection)) {
            tracked->answering = true;
            tracked->since = Clock::now();
            tracked->deadline = tracked->since + limits_.sendTimeout +
                                std::chrono::seconds(length / limits_.minimumBytesPerSecond);
        }
        return queued;
    }

    const Handler& handler_;
    const ServerLimits& limits_;
    MHD_Daemon* daemon_ = nullptr;
    int epollFd_ = -1;
    int listenFd_ = -1;
    bool paused_ = false;
    std::list<Tracked> tracked_;
    size_t evicted_ = 0;  // of tracked_, evicted but not closed yet
};

HttpServer::HttpServer(Handler handler, ServerLimits limits)
    : handler_(std::move(handler)), limits_(limits) {
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) throw std::runtime_error("eventfd failed");
}

HttpServer::~HttpServer() {
    if (listenFd_ >= 0) ::close(listenFd_);
    ::close(wakeFd_);
}

void HttpServer::Run() {
    if (listenFd_ < 0) throw std::logic_error("HttpServer::Run before Listen");
    Loop loop(handler_, limits_);
    loop.Start();
    loop.Run(listenFd_, wakeFd_);
}

void HttpServer::Stop() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

}  // namespace aptiquiz::cli
