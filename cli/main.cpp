// aptiquiz: export questions, replay draws, run scripted sessions, serve the
// web app. Bad arguments get one line on stderr and exit status 2; no
// exception leaves main.

#include <iostream>

#include <CLI/CLI.hpp>

#include "command_error.h"
#include "history_command.h"
#include "paper_command.h"
#include "questions_command.h"
#include "serve_command.h"
#include "sim_command.h"
#include "stats_command.h"

namespace {

int Main(int argc, char** argv) {
    CLI::App app{"aptiquiz: an arithmetic and aptitude quiz"};
    app.require_subcommand(1);
    int exitCode = 0;
    aptiquiz::cli::AddHistoryCommand(app, exitCode);
    aptiquiz::cli::AddPaperCommand(app, exitCode);
    aptiquiz::cli::AddQuestionsCommand(app, exitCode);
    aptiquiz::cli::AddServeCommand(app, exitCode);
    aptiquiz::cli::AddSimCommand(app, exitCode);
    aptiquiz::cli::AddStatsCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        if (message.empty()) message = "bad arguments (see --help)";
        aptiquiz::cli::ReportError(message);
        return aptiquiz::cli::kUsageError;
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        aptiquiz::cli::ReportError(std::string("internal error: ") + error.what());
    } catch (...) {
        aptiquiz::cli::ReportError("internal error");
    }
    return aptiquiz::cli::kInternalError;
}
