#include "command_error.h"

#include <iostream>

#include "terminal_text.h"

namespace aptiquiz::cli {

void ReportError(const std::string& message) {
    std::cerr << "aptiquiz: " << Printable(message) << "\n";
}

int RunCommand(const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const CommandError& error) {
        ReportError(error.what());
        return kUsageError;
    } catch (const std::exception& error) {
        ReportError(std::string("internal error: ") + error.what());
        return kInternalError;
    }
}

}  // namespace aptiquiz::cli
