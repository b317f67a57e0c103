#pragma once

#include <windows.h>

// The first process whose executable is named szExe (case-insensitive); 0 when none.
DWORD FindProcessByExe(const wchar_t* szExe);
// The first process started by dwParent; 0 when none.
DWORD FindChildProcess(DWORD dwParent);
