#include "sim_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/headless/headless_app.h"
#include "command_error.h"
#include "scenario.h"
#include "scenario_runner.h"
#include "sqlite_store.h"

namespace aptiquiz::cli {

namespace {

constexpr int kExpectationFailed = 1;

struct SimOptions {
    std::vector<std::string> files;
    std::string dataDir;
    bool persistent = false;
    uint32_t seed = 1;
};

Scenario ReadScenario(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw CommandError("cannot read " + file);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(file, text.str());
}

// Each file is a session of its own: a fresh app on a fresh headless
// platform. With --data-dir the sessions share one SQLite store.
int Run(const SimOptions& options) {
    std::vector<Scenario> scenarios;
    for (const std::string& file : options.files) scenarios.push_back(ReadScenario(file));
    std::unique_ptr<SqliteStore> store;
    if (options.persistent || !options.dataDir.empty()) {
        const std::filesystem::path folder =
            options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
        store =
            SqliteStore::Open(folder, [](const std::string& line) { std::cerr << line << "\n"; });
        if (!store) throw CommandError("cannot open a store in " + folder.string());
    }
    for (const Scenario& scenario : scenarios) {
        headless::HeadlessApp app(options.seed, store.get());
        ScenarioRunner runner(app, std::cout);
        if (const std::optional<std::string> failure = runner.Run(scenario)) {
            std::cout << *failure << "\n";
            return kExpectationFailed;
        }
    }
    return 0;
}

}  // namespace

void AddSimCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<SimOptions>();
    CLI::App* sim = app.add_subcommand("sim", "Play scenario files headless on the virtual clock");
    sim->add_option("files", options->files, "Scenario files, one command a line")->required();
    sim->add_flag("--persistent", options->persistent,
                  "Keep the store in the data folder ($XDG_DATA_HOME/aptiquiz) instead of memory");
    sim->add_option("--data-dir", options->dataDir,
                    "Keep the store in this folder instead (implies --persistent)");
    sim->add_option("--seed", options->seed, "Random seed when a scenario sets none (default 1)");
    sim->callback([options, &exitCode] {
        int outcome = 0;
        exitCode = RunCommand([&] { outcome = Run(*options); });
        if (exitCode == 0) exitCode = outcome;
    });
}

}  // namespace aptiquiz::cli
