#pragma once
// How a command reports bad input: one line on stderr and exit status 2.
// Anything else that goes wrong is one line and kInternalError: no exception
// leaves a command.

#include <functional>
#include <stdexcept>
#include <string>

namespace aptiquiz::cli {

inline constexpr int kUsageError = 2;
inline constexpr int kInternalError = 70;

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a command body; a CommandError becomes its message and status 2,
// any other exception "internal error" and kInternalError.
int RunCommand(const std::function<void()>& body);

// Writes "aptiquiz: MESSAGE" on stderr as one printable line.
void ReportError(const std::string& message);

}  // namespace aptiquiz::cli
