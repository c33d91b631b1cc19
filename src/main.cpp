#include <cstdio>
#include <memory>

#include "platform/services/LoaderInfo.h"
#include "tolvane2/Config.h"

int main(int argc, char** argv) {
    // The page parameters and the address come from the command line; a bad argument stops the
    // start with a message rather than being half-understood.
    auto commandLine = platform::services::parseCommandLine(argc, argv);
    if (!commandLine.problems.empty()) {
        for (const auto& problem : commandLine.problems)
            std::fprintf(stderr, "tolvane2: %s\n", problem.c_str());
        std::fprintf(stderr, "%s\n", platform::services::commandLineUsage().c_str());
        return 2;
    }
    platform::services::LoaderInfo::setCurrent(
        std::make_shared<platform::services::LoaderInfo>(std::move(commandLine.info)));
    std::printf("Tolvane 2 version %s\n", tolvane2::Config::VERSION.c_str());
    return 0;
}
