#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/services/LoaderInfo.h"
#include "platform/sound/Sound.h"
#include "tolvane2/Config.h"
#include "tolvane2/GameFrame1.h"
#include "tolvane2/Preloader.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/sponsors/ServiceSettings.h"

namespace {

// The game: its first frame becomes the root of the window's display and takes it from there, through
// the text loader and the loading screen to the title screen.
int runGame() {
    platform::host::Host host;
    if (!host.ok()) return 1;
    host.stage().addChild(std::make_shared<tolvane2::GameFrame1>());
    host.run();
    // The game's static holders let go of its display objects while the display still stands.
    tolvane2::Preloader::reset();
    tolvane2::game::Context::clear();
    tolvane2::Config::tolvaneBase.reset();
    host.stage().removeChildren();
    platform::sound::Mixer::shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // "--quick-start" founds a city at once (the quick-start switch); every other argument is the
    // page's.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--quick-start") == 0)
            tolvane2::Config::QUICK_START = true;
        else
            args.push_back(argv[i]);
    }
    // The page parameters and the address come from the command line; a bad argument stops the
    // start with a message rather than being half-understood.
    auto commandLine = platform::services::parseCommandLine(static_cast<int>(args.size()), args.data());
    if (!commandLine.problems.empty()) {
        for (const auto& problem : commandLine.problems)
            std::fprintf(stderr, "tolvane2: %s\n", problem.c_str());
        std::fprintf(stderr, "%s\n", platform::services::commandLineUsage().c_str());
        return 2;
    }
    tolvane2::sponsors::ServiceSettings::readFromEnvironment();
    platform::services::LoaderInfo::setCurrent(
        std::make_shared<platform::services::LoaderInfo>(std::move(commandLine.info)));
    return runGame();
}
