#pragma once
// A small HTTP/1.1 server on one epoll loop. A connection costs a descriptor
// and its buffers, never a thread, so clients that send slowly or nothing
// cannot hold up the others: each request head must arrive within a fixed
// time from its first byte, a kept-alive connection is closed after an idle
// spell, and when the connection limit is reached the longest-waiting idle
// or unfinished connection makes room for the new one.

#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

#include "http_request.h"
#include "http_response.h"

namespace aptiquiz::cli {

struct ServerLimits {
    // From the first byte of a request to the end of its head.
    std::chrono::milliseconds headerTimeout{10'000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{5'000};
    // How long an answer may wait for the client to take any of its bytes.
    std::chrono::milliseconds sendTimeout{10'000};
    size_t maxConnections = 1000;
    int listenBacklog = 1024;
    RequestLimits request;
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

private:
    Handler handler_;
    ServerLimits limits_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    int port_ = 0;
};

}  // namespace aptiquiz::cli
