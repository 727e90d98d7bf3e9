// Runs the program's whole start and stop in this process with one outside
// failure injected, and prints the way out and every shut-down step it
// took, then the exit code, on standard output. The end-to-end tests run it
// for the ways out that only a failure inside the program can take:
//   D  a required kit module is missing: the kit start ends the program;
//   E  the graphics driver is listed and the warning is answered Abort.
#include "app/TqStartup.h"

#include <kit/OdRxModuleRegistry.h>
#include <renderbase/TqDriverBlacklist.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    if (std::strcmp(argv[1], "D") == 0) {
        odrxModuleRegistry().setAbsent(L"TQCommands");
    } else if (std::strcmp(argv[1], "E") == 0) {
        CTqDriverBlacklist::SetDriverDescriptionSource(
            [] { return QStringLiteral("Test Vendor | Test Renderer | 1.0"); });
        CTqDriverBlacklist::CTqEntry outdated;
        outdated.description = "Test Renderer";
        outdated.flags = 0;          // out-dated: warn the user
        outdated.info = "Test driver 1.0";
        CTqDriverBlacklist::SetBlackList({outdated});
    } else {
        return 2;
    }
    TqSetStartupObserver([](const char* step) { std::printf("%s\n", step); });
    std::vector<char*> arguments{argv[0]};
    const int code = TqRunApplication(static_cast<int>(arguments.size()), arguments.data());
    std::printf("exit %d\n", code);
    return 0;
}
