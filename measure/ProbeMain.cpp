// orvask-probe COMMAND ARGS...: one measurement per run, printed as lines of
// "NAME VALUE..." for scripts/measure.sh.
#include "Commands.h"

#include <cstdio>
#include <cwchar>

namespace {
struct Command {
    const wchar_t* name;
    int (*run)(int, wchar_t**);
};
constexpr Command kCommands[] = {
    {L"start-to-bound", StartToBound}, {L"point-cycle", PointCycle}, {L"event-latency", EventLatency},
    {L"hook-time", HookCallbackTime},  {L"working-set", WorkingSet}, {L"start-to-window", StartToWindow},
    {L"pointer-delay", PointerDelay},  {L"hung-window", HungWindow}, {L"overlay-answer", OverlayAnswer},
    {L"point-at", PointAtCommand},     {L"foreground", Foreground},
};
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    for (const Command& command : kCommands) {
        if (argc >= 2 && std::wcscmp(argv[1], command.name) == 0)
            return command.run(argc - 2, argv + 2);
    }
    std::fprintf(stderr,
                 "usage: orvask-probe "
                 "start-to-bound|point-cycle|event-latency|hook-time|working-set|start-to-window|pointer-delay|hung-"
                 "window|overlay-answer|point-at|foreground ...\n");
    return 2;
}
