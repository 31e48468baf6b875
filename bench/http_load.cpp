// A load run against an HTTP server: CONNECTIONS kept-alive connections, each
// asking for PATH again as soon as its answer is in, for SECONDS seconds.
// Prints requests per second and latency percentiles.
// Usage: http_load HOST PORT PATH [CONNECTIONS=200] [SECONDS=5] [ACCEPT_ENCODING=gzip]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Totals {
    std::mutex mutex;
    std::vector<double> latenciesMs;
    long errors = 0;
};

int Connect(const char* host, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, host, &address.sin_addr);
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads one Content-Length framed answer; false on error or close.
bool ReadAnswer(int fd, std::string& buffer) {
    size_t headEnd;
    char chunk[65536];
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(got));
    }
    const size_t field = buffer.find("Content-Length: ");
    const size_t length = field < headEnd ? std::stoul(buffer.substr(field + 16)) : 0;
    while (buffer.size() < headEnd + 4 + length) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(got));
    }
    const bool ok = buffer.compare(0, 12, "HTTP/1.1 200") == 0;
    buffer.erase(0, headEnd + 4 + length);
    return ok;
}

void RunConnection(const char* host, int port, const std::string& request, Clock::time_point end,
                   Totals& totals) {
    std::vector<double> latencies;
    long errors = 0;
    int fd = Connect(host, port);
    std::string buffer;
    while (Clock::now() < end) {
        if (fd < 0) {
            ++errors;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            fd = Connect(host, port);
            continue;
        }
        const Clock::time_point start = Clock::now();
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) !=
                static_cast<ssize_t>(request.size()) ||
            !ReadAnswer(fd, buffer)) {
            ++errors;
            ::close(fd);
            buffer.clear();
            fd = Connect(host, port);
            continue;
        }
        latencies.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (fd >= 0) ::close(fd);
    std::lock_guard lock(totals.mutex);
    totals.latenciesMs.insert(totals.latenciesMs.end(), latencies.begin(), latencies.end());
    totals.errors += errors;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(fraction * sorted.size()));
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: http_load HOST PORT PATH [CONNECTIONS] [SECONDS] [ACCEPT_ENCODING]\n");
        return 2;
    }
    const char* host = argv[1];
    const int port = std::atoi(argv[2]);
    const std::string path = argv[3];
    const int connections = argc > 4 ? std::atoi(argv[4]) : 200;
    const double seconds = argc > 5 ? std::atof(argv[5]) : 5;
    const std::string encoding = argc > 6 ? argv[6] : "gzip";
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: " + host +
                                "\r\nAccept-Encoding: " + encoding + "\r\n\r\n";
    Totals totals;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int i = 0; i < connections; ++i) {
        threads.emplace_back(RunConnection, host, port, std::cref(request), end, std::ref(totals));
    }
    for (auto& thread : threads) thread.join();
    std::sort(totals.latenciesMs.begin(), totals.latenciesMs.end());
    std::printf(
        "%s with %d connections for %.1f s: %.0f requests/s, p50 %.2f ms, p99 %.2f ms, "
        "max %.2f ms, %ld errors\n",
        path.c_str(), connections, seconds,
        static_cast<double>(totals.latenciesMs.size()) / seconds,
        Percentile(totals.latenciesMs, 0.50), Percentile(totals.latenciesMs, 0.99),
        totals.latenciesMs.empty() ? 0 : totals.latenciesMs.back(), totals.errors);
    return totals.errors == 0 ? 0 : 1;
}
