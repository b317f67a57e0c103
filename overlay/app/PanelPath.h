#pragma once

#include <string>

// File name of the panel program, and its name without the extension, which
// names its single-instance lock.
constexpr const wchar_t* PanelFileName = L"ORVASK_UM.exe";
constexpr const wchar_t* PanelAppName = L"ORVASK_UM";

// Full path of the running program's file; empty when it cannot be had.
std::wstring OwnModulePath();

// The file pszFileName in the same folder as strProgramPath; empty when the
// path names no folder.
std::wstring FileBeside(const std::wstring& strProgramPath, const wchar_t* pszFileName);
// The panel program in the same folder as strProgramPath (as FileBeside).
std::wstring PanelPathBeside(const std::wstring& strProgramPath);
