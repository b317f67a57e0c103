// Loading the system's own DLLs from the system folder only.
//
// For a DLL that is not one of the system's "known DLLs" the loader looks in
// the program's own folder before the system folder, for a static import as
// for LoadLibrary by name: a file of a system DLL's name dropped beside the
// programs (a downloads folder collects such files) would run inside them,
// with administrator rights when they run so. The programs therefore import
// only known DLLs, and load every other system DLL through these calls.
#pragma once

#include <windows.h>

// From here on, a DLL loaded by name (by this program or by the system's own
// DLLs on its behalf, and the dependencies of a DLL loaded by its full path)
// is looked for in the system folder only. Called first thing at start;
// false where the system has no such setting (Windows 7 without its update
// KB2533623), where only the calls below still hold.
bool RestrictDllSearchToSystemFolder();

// The system DLL pszName (a bare file name such as L"comctl32.dll") from the
// system folder, never from the program's folder; null when it cannot be
// loaded. The module stays loaded for the process's life.
HMODULE LoadSystemLibrary(const wchar_t* pszName);

// GetProcAddress's type fits no function: the export pszName of hModule as
// TFunction, null when hModule is null or has no such export.
template <class TFunction>
TFunction LibraryFunction(HMODULE hModule, const char* pszName)
{
    return hModule ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName))) : nullptr;
}
