#include "WindowDpi.h"

#include "ScaledLayout.h"

namespace {
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);

template <class TFn>
TFn User32Function(const char* pszName)
{
    const HMODULE hUser32 = ::GetModuleHandleW(L"user32.dll");
    return hUser32 ? reinterpret_cast<TFn>(reinterpret_cast<void*>(::GetProcAddress(hUser32, pszName))) : nullptr;
}

// Looked up once: both live in user32, which the programs link at start.
GetDpiForWindowFn GetDpiForWindowPtr()
{
    static const GetDpiForWindowFn pFn = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
    return pFn;
}

GetSystemMetricsForDpiFn GetSystemMetricsForDpiPtr()
{
    static const GetSystemMetricsForDpiFn pFn = User32Function<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
    return pFn;
}

int SystemDpi()
{
    const HDC hScreen = ::GetDC(nullptr);
    const int dpi = hScreen ? ::GetDeviceCaps(hScreen, LOGPIXELSX) : kDefaultDpi;
    if (hScreen)
        ::ReleaseDC(nullptr, hScreen);
    return SaneDpi(dpi);
}
}  // namespace

int DpiOfWindow(HWND hWnd)
{
    if (const GetDpiForWindowFn pGetDpiForWindow = GetDpiForWindowPtr()) {
        const UINT dpi = hWnd ? pGetDpiForWindow(hWnd) : 0;
        if (dpi != 0)
            return SaneDpi(static_cast<int>(dpi));
    }
    return SystemDpi();
}

int SystemMetricForDpi(int nIndex, int dpi)
{
    if (const GetSystemMetricsForDpiFn pGetSystemMetricsForDpi = GetSystemMetricsForDpiPtr())
        return pGetSystemMetricsForDpi(nIndex, static_cast<UINT>(SaneDpi(dpi)));
    // Without the per-display form the process is at most system aware:
    // its metrics are those of the system DPI already.
    return ::GetSystemMetrics(nIndex);
}

PixelRect WorkAreaOf(HWND hWnd)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    const HMONITOR hMonitor = ::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST);
    RECT rc{};
    if (hMonitor && ::GetMonitorInfoW(hMonitor, &info))
        rc = info.rcWork;
    else if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0))
        ::GetWindowRect(::GetDesktopWindow(), &rc);
    return PixelRect{rc.left, rc.top, rc.right, rc.bottom};
}

void KeepWindowWithinWorkArea(HWND hWnd)
{
    RECT rc{};
    if (!::GetWindowRect(hWnd, &rc))
        return;
    const PixelRect window{rc.left, rc.top, rc.right, rc.bottom};
    const PixelPoint pos = KeepWithinWorkArea(window, PixelPoint{rc.left, rc.top}, WorkAreaOf(hWnd));
    if (pos.x != rc.left || pos.y != rc.top)
        ::SetWindowPos(hWnd, nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool ReadSuggestedRect(LPARAM lParam, RECT& rc)
{
    const auto* pRect = reinterpret_cast<const BYTE*>(lParam);
    if (!pRect)
        return false;
    // Every byte of the rectangle in committed, readable pages.
    for (const BYTE* p = pRect; p < pRect + sizeof(RECT);) {
        MEMORY_BASIC_INFORMATION info{};
        if (::VirtualQuery(p, &info, sizeof info) != sizeof info || info.State != MEM_COMMIT ||
            (info.Protect & (PAGE_NOACCESS | PAGE_GUARD)) || info.Protect == 0)
            return false;
        p = static_cast<const BYTE*>(info.BaseAddress) + info.RegionSize;
    }
    rc = *reinterpret_cast<const RECT*>(pRect);
    constexpr LONG kLimit = 1 << 20;  // far beyond any desktop
    const auto plausible = [](LONG v) { return v > -kLimit && v < kLimit; };
    return plausible(rc.left) && plausible(rc.top) && plausible(rc.right) && plausible(rc.bottom) &&
           rc.right > rc.left && rc.bottom > rc.top;
}
