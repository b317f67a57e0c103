#include "SystemLibrary.h"

#include <string>

namespace {
using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);

// Came with the same update as the LOAD_LIBRARY_SEARCH flags: without it,
// LoadLibraryExW refuses those flags. Looked up, not imported, so that the
// programs still start where it is missing.
SetDefaultDllDirectoriesFn SetDefaultDllDirectoriesPtr()
{
    return LibraryFunction<SetDefaultDllDirectoriesFn>(::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
}

std::wstring SystemFolderPath(const wchar_t* pszName)
{
    wchar_t szFolder[MAX_PATH] = L"";
    const UINT n = ::GetSystemDirectoryW(szFolder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return std::wstring();
    return std::wstring(szFolder, n) + L"\\" + pszName;
}
}  // namespace

bool RestrictDllSearchToSystemFolder()
{
    const SetDefaultDllDirectoriesFn pFn = SetDefaultDllDirectoriesPtr();
    return pFn && pFn(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
}

HMODULE LoadSystemLibrary(const wchar_t* pszName)
{
    if (SetDefaultDllDirectoriesPtr())
        return ::LoadLibraryExW(pszName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // The full path: the module itself from the system folder, and its
    // dependencies searched from that folder first.
    const std::wstring path = SystemFolderPath(pszName);
    return path.empty() ? nullptr : ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
