#include "sim_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/headless/headless_app.h"
#include "blueprint_json.h"
#include "command_error.h"
#include "scenario.h"
#include "scenario_runner.h"
#include "soak.h"
#include "sqlite_attempts.h"
#include "sqlite_history.h"
#include "sqlite_store.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

constexpr int kExpectationFailed = 1;

// A scenario is a script someone wrote; anything larger is not one.
constexpr std::uintmax_t kLargestScenario = 1 << 20;

struct SimOptions {
    std::vector<std::string> files;
    std::string dataDir;
    bool persistent = false;
    uint32_t seed = 1;
    int64_t soakStages = 0;
};

std::string ReadScenarioText(const std::string& file) {
    const std::string name = Printable(file);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) throw CommandError("cannot read " + name);
    if (std::filesystem::is_directory(status)) {
        throw CommandError(name + " is a folder, not a scenario file");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw CommandError(name + " is not a regular file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CommandError("cannot read " + name);
    // Read at most one byte past the limit: the file may grow after the check.
    std::string text(kLargestScenario + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw CommandError("cannot read " + name);
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kLargestScenario) {
        throw CommandError(name + " is larger than 1 MiB, too large for a scenario file");
    }
    text.shrink_to_fit();
    return text;
}

std::unique_ptr<SqliteStore> OpenStore(const SimOptions& options) {
    if (!options.persistent && options.dataDir.empty()) return nullptr;
    const std::filesystem::path folder =
        options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    auto store = SqliteStore::Open(
        folder, [](const std::string& line) { std::cerr << Printable(line) << "\n"; });
    if (!store) throw CommandError("cannot open a store in " + Printable(folder.string()));
    return store;
}

// The history beside the store's settings; without it the session records
// in memory only.
std::unique_ptr<SqliteHistory> OpenHistory(const SqliteStore* store) {
    if (store == nullptr) return nullptr;
    return SqliteHistory::Open(store->path().parent_path(), [](const std::string& line) {
        std::cerr << Printable(line) << "\n";
    });
}

// Each file is a session of its own: a fresh app on a fresh headless
// platform. With --data-dir the sessions share one SQLite store. Every file
// is checked before any runs; each is then read again and played line by
// line, so no file's steps are held longer than it plays.
int RunFiles(const SimOptions& options) {
    for (const std::string& file : options.files) CheckScenario(file, ReadScenarioText(file));
    std::unique_ptr<SqliteStore> store = OpenStore(options);
    std::unique_ptr<SqliteHistory> history = OpenHistory(store.get());
    std::unique_ptr<SqliteAttempts> attempts;
    if (store) {
        attempts = SqliteAttempts::Open(store->path().parent_path(), [](const std::string& line) {
            std::cerr << Printable(line) << "\n";
        });
    }
    for (const std::string& file : options.files) {
        const std::string text = ReadScenarioText(file);
        CheckScenario(file, text);  // it may have changed since
        headless::HeadlessApp app(options.seed, store.get(), history.get());
        app.session().blueprints = BuiltInCompactBlueprints();
        if (attempts) app.session().attempts = attempts.get();
        ScenarioRunner runner(app, std::cout);
        if (store) {
            // Each step's writes are saved together; a finished stage's log
            // is checkpointed between steps.
            store->BeginEvent();
            runner.SetAfterStep([&store, &history] {
                store->EndEvent();
                store->BeginEvent();
                if (history) history->EndEvent();
            });
        }
        if (const std::optional<std::string> failure = runner.Play(file, text)) {
            std::cout << Printable(*failure) << "\n";
            return kExpectationFailed;
        }
    }
    return 0;
}

int Run(const SimOptions& options) {
    if (options.soakStages > 0) {
        if (!options.files.empty()) throw CommandError("sim takes files or --soak, not both");
        const SoakReport report = RunSoak(options.soakStages, options.seed, std::cout);
        return report.failure ? kExpectationFailed : 0;
    }
    if (options.files.empty()) throw CommandError("sim needs scenario files (or --soak STAGES)");
    return RunFiles(options);
}

}  // namespace

void AddSimCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<SimOptions>();
    CLI::App* sim = app.add_subcommand("sim", "Play scenario files headless on the virtual clock");
    sim->add_option("files", options->files, "Scenario files, one command a line");
    sim->add_flag("--persistent", options->persistent,
                  "Keep the store in the data folder ($XDG_DATA_HOME/aptiquiz) instead of memory");
    sim->add_option("--data-dir", options->dataDir,
                    "Keep the store in this folder instead (implies --persistent)");
    sim->add_option("--seed", options->seed, "Random seed when a scenario sets none (default 1)");
    sim->add_option("--soak", options->soakStages,
                    "Play this many random stages over every screen, checking the game's "
                    "invariants, instead of files")
        ->check(CLI::Range(int64_t{1}, int64_t{100'000'000}));
    sim->callback([options, &exitCode] {
        int outcome = 0;
        exitCode = RunCommand([&] { outcome = Run(*options); });
        if (exitCode == 0) exitCode = outcome;
    });
}

}  // namespace aptiquiz::cli
