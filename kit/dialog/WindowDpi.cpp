#include "WindowDpi.h"

#include "ScaledLayout.h"

#include <cstddef>

namespace {
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int, int);
constexpr int kDialogDisableAll = 1;       // DDC_DISABLE_ALL
constexpr LONG kPlausibleLimit = 1 << 20;  // far beyond any desktop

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

// Every byte of [p, p + nBytes) in committed pages of this process that
// allow reading, and writing too when bWrite.
bool IsOwnMemory(const void* p, std::size_t nBytes, bool bWrite)
{
    if (!p)
        return false;
    const auto* pBytes = static_cast<const BYTE*>(p);
    for (const BYTE* pAt = pBytes; pAt < pBytes + nBytes;) {
        MEMORY_BASIC_INFORMATION info{};
        if (::VirtualQuery(pAt, &info, sizeof info) != sizeof info || info.State != MEM_COMMIT ||
            (info.Protect & (PAGE_NOACCESS | PAGE_GUARD)) || info.Protect == 0)
            return false;
        constexpr DWORD kWritable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
        if (bWrite && !(info.Protect & kWritable))
            return false;
        pAt = static_cast<const BYTE*>(info.BaseAddress) + info.RegionSize;
    }
    return true;
}

bool IsPlausible(LONG v)
{
    return v > -kPlausibleLimit && v < kPlausibleLimit;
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
    const auto* pRect = reinterpret_cast<const RECT*>(lParam);
    if (!IsOwnMemory(pRect, sizeof(RECT), false))
        return false;
    rc = *pRect;
    return IsPlausible(rc.left) && IsPlausible(rc.top) && IsPlausible(rc.right) && IsPlausible(rc.bottom) &&
           rc.right > rc.left && rc.bottom > rc.top;
}

SIZE* ReadDpiScaledSize(LPARAM lParam)
{
    auto* pSize = reinterpret_cast<SIZE*>(lParam);
    if (!IsOwnMemory(pSize, sizeof(SIZE), true))
        return nullptr;
    return pSize->cx > 0 && pSize->cy > 0 && IsPlausible(pSize->cx) && IsPlausible(pSize->cy) ? pSize : nullptr;
}

void AdjustWindowRectForDpi(RECT& rc, DWORD style, DWORD exStyle, int dpi)
{
    static const AdjustWindowRectExForDpiFn pAdjust =
        User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    // Without the per-display form the frame is the system DPI's already.
    if (!pAdjust || !pAdjust(&rc, style, FALSE, exStyle, static_cast<UINT>(SaneDpi(dpi))))
        ::AdjustWindowRectEx(&rc, style, FALSE, exStyle);
}

void TakeOverDialogDpiChanges(HWND hDlg)
{
    // Where the platform lacks it, its dialog manager does not rescale dialogs either.
    static const SetDialogDpiChangeBehaviorFn pSet =
        User32Function<SetDialogDpiChangeBehaviorFn>("SetDialogDpiChangeBehavior");
    if (pSet)
        pSet(hDlg, kDialogDisableAll, kDialogDisableAll);
}
