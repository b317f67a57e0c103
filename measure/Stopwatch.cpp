#include "Stopwatch.h"

#include <windows.h>

double NowMicroseconds()
{
    static const double s_ticksPerMicrosecond = [] {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1e6;
    }();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / s_ticksPerMicrosecond;
}
