// Entry of knights-solve; everything else is in SolveCommand.
#include "SolveCommand.h"
#include "TourCounter.h"

int main(int argc, char** argv)
{
    TourCounter::KeepFreedMemory();
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return SolveMain(arguments, stdout, stderr);
}
