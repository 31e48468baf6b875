#pragma once
// How a command reports bad input: one line on stderr and exit status 2.

#include <functional>
#include <stdexcept>
#include <string>

namespace aptiquiz::cli {

inline constexpr int kUsageError = 2;

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a command body; a CommandError becomes its message and status 2.
int RunCommand(const std::function<void()>& body);

}  // namespace aptiquiz::cli
