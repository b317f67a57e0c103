#pragma once

#include <windows.h>

#include <string>

// A Windows error code in plain words, with its number ("access denied
// (Windows error 5)"); an unlisted code is only its number.
std::string WindowsErrorText(DWORD dwError);
