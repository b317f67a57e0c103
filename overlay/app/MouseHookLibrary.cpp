#include "MouseHookLibrary.h"

#include "GlobalMouseHook.h"
#include "PanelPath.h"
#include "SystemLibrary.h"

#include <string>

namespace {
constexpr wchar_t kHookFileName[] = L"GlobalMouseHook.dll";

HMODULE g_hHookLibrary = nullptr;  // loaded by the first install, kept for the process's life

HMODULE LoadHookLibrary()
{
    // A full path: only that file is loaded; its own dependencies are the
    // system's known DLLs.
    const std::wstring path = FileBeside(OwnModulePath(), kHookFileName);
    return path.empty() ? nullptr : ::LoadLibraryExW(path.c_str(), nullptr, 0);
}
}  // namespace

bool InstallMouseHookBesideOverlay(HWND hWnd)
{
    if (!g_hHookLibrary)
        g_hHookLibrary = LoadHookLibrary();
    const auto pInstall =
        LibraryFunction<decltype(&::InstallGlobalMouseHook)>(g_hHookLibrary, "InstallGlobalMouseHook");
    return pInstall && pInstall(hWnd) != FALSE;
}

void UnInstallMouseHookBesideOverlay()
{
    // Never loads the library: WM_DESTROY also follows a start that failed
    // before the hook was installed.
    const auto pUnInstall =
        LibraryFunction<decltype(&::UnInstallGlobalMouseHook)>(g_hHookLibrary, "UnInstallGlobalMouseHook");
    if (pUnInstall)
        pUnInstall();
}
