#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Top-level windows of a process whose class is pszClass (all classes when
// null), in enumeration order. A combo's drop-down list is one of them too.
std::vector<HWND> TopLevelWindowsOf(DWORD dwProcessId, const wchar_t* pszClass = nullptr);

// The process's dialog: its first top-level "#32770" window, or null.
HWND DialogOf(DWORD dwProcessId);

// Its top-level dialog with this caption, or null.
HWND DialogWithCaption(DWORD dwProcessId, const std::wstring& strCaption);

// Processes started by dwParentId whose file name is strExeName (any case).
std::vector<DWORD> ChildProcesses(DWORD dwParentId, const std::wstring& strExeName);

std::wstring ClassNameOf(HWND hWnd);
