#include "serve_command.h"

#include <sys/resource.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "command_error.h"
#include "file_response.h"
#include "http_server.h"
#include "lan_addresses.h"

namespace aptiquiz::cli {

namespace {

struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string root = "build/web";
};

// Every connection holds a descriptor, and one more for the file it is being
// sent: take what the system allows, keep some for the server itself, and
// stay below it, so the accept loop never runs out of descriptors (the
// longest-waiting connection makes room instead).
size_t ConnectionLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 100;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 65536);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    const size_t reserve = 32;
    const size_t available = limit.rlim_cur > reserve * 2 ? limit.rlim_cur - reserve : reserve;
    return std::clamp<size_t>(available / 2 - ServerLimits::SlackFor(available / 2), 4, 10'000);
}

// Where to open the game: the bound address, or for a wildcard host the
// machine's addresses on its networks, which a phone there can reach.
void PrintAddresses(const std::string& host, int port) {
    const bool everywhere = host == "0.0.0.0" || host == "::";
    // A wildcard is no address to open: this machine's own stands for it.
    const std::string local = !everywhere ? host : host == "::" ? "::1" : "127.0.0.1";
    std::cout << "aptiquiz is served at http://" << HostForUrl(local) << ":" << port
              << "/ (Ctrl+C to stop)" << std::endl;
    if (!everywhere) return;
    const std::vector<std::string> addresses = LanAddresses(host == "::");
    if (addresses.empty()) {
        std::cout << "No network address found: only this machine can open the game." << std::endl;
        return;
    }
    std::cout << "Open it from a phone or another computer on the same network:" << std::endl;
    for (const std::string& address : addresses) {
        std::cout << "  http://" << HostForUrl(address) << ":" << port << "/" << std::endl;
    }
    std::cout << "Anyone on these networks can reach the game while it is served." << std::endl;
}

void Run(const ServeOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(options.root) / "index.html", ec)) {
        throw CommandError("no web build in " + options.root +
                           " (run scripts/build-web.sh, or pass --root DIR)");
    }
    // Resolved once: every request is checked against this path.
    const std::filesystem::path root = std::filesystem::canonical(options.root, ec);
    if (ec) throw CommandError("cannot open " + options.root + ": " + ec.message());
    ServerLimits limits;
    limits.maxConnections = ConnectionLimit();
    HttpServer server([root](const HttpRequest& request) { return RespondWithFile(root, request); },
                      limits);
    try {
        server.Listen(options.host, options.port);
    } catch (const ListenError& error) {
        throw CommandError(error.what());
    }
    PrintAddresses(options.host, server.Port());
    server.Run();
}

}  // namespace

void AddServeCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ServeOptions>();
    CLI::App* command = app.add_subcommand("serve", "Serve the web app for a browser");
    command->add_option("--host", options->host,
                        "Address to bind (default 127.0.0.1; 0.0.0.0 for phones on the network)");
    command->add_option("--port", options->port, "Port (default 8080)")
        ->check(CLI::Range(1, 65535));
    command->add_option("--root", options->root, "Folder of the web build (default build/web)");
    command->callback([options, &exitCode] { exitCode = RunCommand([&] { Run(*options); }); });
}

}  // namespace aptiquiz::cli
