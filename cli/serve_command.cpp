#include "serve_command.h"

#include <httplib.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "command_error.h"
#include "static_files.h"

namespace aptiquiz::cli {

namespace {

struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string root = "build/web";
};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool AcceptsGzip(const httplib::Request& request) {
    return request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

void ServeFile(const std::filesystem::path& root, const httplib::Request& request,
               httplib::Response& response) {
    const std::optional<std::filesystem::path> file = ResolveUnderRoot(root, request.path);
    if (!file) {
        response.status = 404;
        response.set_content("Not found\n", "text/plain; charset=utf-8");
        return;
    }
    // A pre-compressed sibling (made by the web build) saves most of the wasm's bytes.
    const std::filesystem::path gzipped = file->string() + ".gz";
    const bool useGzip = AcceptsGzip(request) && std::filesystem::is_regular_file(gzipped);
    const std::optional<std::string> body = ReadFile(useGzip ? gzipped : *file);
    if (!body) {
        response.status = 404;
        return;
    }
    if (useGzip) response.set_header("Content-Encoding", "gzip");
    response.set_header("Vary", "Accept-Encoding");
    const std::string name = file->filename().string();
    // The page and the service worker must be revalidated so a new build is picked up.
    const bool entryPoint =
        name == "index.html" || name == "sw.js" || name.ends_with(".webmanifest");
    response.set_header("Cache-Control", entryPoint ? "no-cache" : "public, max-age=3600");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_content(*body, ContentTypeFor(*file));
}

void Run(const ServeOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(options.root) / "index.html", ec)) {
        throw CommandError("no web build in " + options.root +
                           " (run scripts/build-web.sh, or pass --root DIR)");
    }
    const std::filesystem::path root = std::filesystem::canonical(options.root, ec);
    httplib::Server server;
    server.Get(".*", [root](const httplib::Request& request, httplib::Response& response) {
        ServeFile(root, request, response);
    });
    if (!server.bind_to_port(options.host, options.port)) {
        throw CommandError("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    std::cout << "aptiquiz is served at http://" << options.host << ":" << options.port
              << "/ (Ctrl+C to stop)" << std::endl;
    server.listen_after_bind();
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
