// zarvok: the game's executable. Flags: see --help.
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
    using namespace Quillmoor::Zarvok;
    CommandLine commandLine;
    if (auto exitCode = ParseCommandLine(argc, argv, commandLine)) return *exitCode;
    if (commandLine.printSave) return PrintSave(commandLine);
    if (!commandLine.headless)
        std::cout << "The desktop client is not built yet; running the headless game.\n";
    return RunHeadless(commandLine);
}
