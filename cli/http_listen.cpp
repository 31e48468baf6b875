// Binding the listening socket, which the HTTP library then serves.

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "http_server.h"

namespace aptiquiz::cli {

namespace {

std::string Describe(const std::string& host, int port) {
    return HostForUrl(host) + ":" + std::to_string(port);
}

// Asks the socket itself, since for port 0 the kernel picks the number; the port field is in
// network byte order.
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

// Brackets keep an IPv6 address apart from the port: ::1 with 8080 reads [::1]:8080. Names and
// IPv4 addresses hold no colon.
std::string HostForUrl(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

// Tries the addresses the host resolves to in turn and keeps the first that binds and listens, so
// a name with both IPv4 and IPv6 addresses is served on one of them. Must succeed before Run,
// which throws without a listening socket.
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
    // Frees the list on return and on each throw below.
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    int lastError = 0;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        // Non-blocking, because the server accepts several connections in a row and must not wait
        // once the queue is empty.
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
        // Saved before close, which may overwrite errno; the error thrown below gives the last
        // failure.
        lastError = errno;
        ::close(fd);
    }
    if (lastError == EADDRINUSE) {
        throw ListenError("port " + std::to_string(port) + " on " + host +
                          " is already in use (is another server running there?)");
    }
    throw ListenError("cannot listen on " + Describe(host, port) + ": " + std::strerror(lastError));
}

}  // namespace aptiquiz::cli
