#include "command_error.h"

#include <iostream>

namespace aptiquiz::cli {

int RunCommand(const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const CommandError& error) {
        std::cerr << "aptiquiz: " << error.what() << "\n";
        return kUsageError;
    }
}

}  // namespace aptiquiz::cli
