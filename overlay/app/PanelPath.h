#pragma once

#include <string>

// File name of the panel program.
constexpr const wchar_t* PanelFileName = L"ORVASK_UM.exe";

// Full path of the running program's file; empty when it cannot be had.
std::wstring OwnModulePath();

// The panel program in the same folder as strProgramPath; empty when the
// path names no folder.
std::wstring PanelPathBeside(const std::wstring& strProgramPath);
