#pragma once
// The HTTP server of `aptiquiz serve`: libmicrohttpd reads and checks the
// requests and writes the answers on one epoll loop, files going out from
// the kernel. Around it this server keeps slow or silent clients from
// crowding out the others: a request head must be complete within a fixed
// time of the connection being ready for it, an answer must be taken at a
// minimum pace, and when the connection table is full the connection that
// has waited longest without a request makes room for a new one.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "http_request.h"
#include "http_response.h"

namespace aptiquiz::cli {

struct ServerLimits {
    // From the moment a connection is ready for a request (just opened, or
    // its last answer sent) to the end of that request's head.
    std::chrono::milliseconds requestTimeout{10'000};
    // How long an answer may wait for the client to take any of its bytes.
    std::chrono::seconds sendTimeout{10};
    // After sendTimeout, an answer must go out at least this fast on the
    // whole, so a client taking a trickle cannot hold its place for ever.
    size_t minimumBytesPerSecond = 4096;
    size_t maxConnections = 1000;
    int listenBacklog = 1024;
    // The buffer a connection reads its request head into, among others.
    size_t connectionMemory = 16 * 1024;

    // Connections past maxConnections that may be open at once: room for
    // those evicted but not closed yet, and for a burst of arrivals.
    static size_t SlackFor(size_t maxConnections) {
        return std::min<size_t>(16, maxConnections / 4 + 1);
    }
};

// Binding failed (the port is taken, the address is not this machine's...).
class ListenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer(Handler handler, ServerLimits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens; a port already in use is refused, never shared.
    // Port 0 picks a free one (see Port()).
    void Listen(const std::string& host, int port);
    int Port() const { return port_; }

    // Serves until Stop() is called (from any thread).
    void Run();
    void Stop();

    class Loop;

private:
    Handler handler_;
    ServerLimits limits_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    int port_ = 0;
};

// "::1" -> "[::1]", as a host goes into a URL; names and IPv4 stay as they are.
std::string HostForUrl(const std::string& host);

}  // namespace aptiquiz::cli
