#include "serve_command.h"

#include <sys/resource.h>

#include <iostream>
#include <memory>

#include "command_error.h"
#include "file_response.h"
#include "http_server.h"

namespace aptiquiz::cli {

namespace {

struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string root = "build/web";
};

// Every connection holds a descriptor: take what the system allows and keep
// some for the files being read.
size_t ConnectionLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 200;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 65536);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    const size_t reserve = 64;
    const size_t available = limit.rlim_cur > reserve * 2 ? limit.rlim_cur - reserve : reserve;
    return std::min<size_t>(available, 10'000);
}

void Run(const ServeOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(options.root) / "index.html", ec)) {
        throw CommandError("no web build in " + options.root +
                           " (run scripts/build-web.sh, or pass --root DIR)");
    }
    const std::filesystem::path root = std::filesystem::canonical(options.root, ec);
    ServerLimits limits;
    limits.maxConnections = ConnectionLimit();
    HttpServer server([root](const HttpRequest& request) { return RespondWithFile(root, request); },
                      limits);
    try {
        server.Listen(options.host, options.port);
    } catch (const ListenError& error) {
        throw CommandError(error.what());
    }
    std::cout << "aptiquiz is served at http://" << options.host << ":" << server.Port()
              << "/ (Ctrl+C to stop)" << std::endl;
    server.Run();
}

}  // namespace

void AddServeCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ServeOptions>();
    CLI::App* command = app.add_subcommand("serve", "Serve the web app for a browser");
    command->add_option("--host", options->host, "Address to bind (default 127.0.0.1)");
    command->add_option("--port", options->port, "Port (default 8080)")
        ->check(CLI::Range(1, 65535));
    command->add_option("--root", options->root, "Folder of the web build (default build/web)");
    command->callback([options, &exitCode] { exitCode = RunCommand([&] { Run(*options); }); });
}

}  // namespace aptiquiz::cli
