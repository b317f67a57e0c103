// A text copied into one of the shell's fixed arrays: cut to fit, always ended.
#pragma once

#include <cstddef>
#include <cwchar>

template <std::size_t N>
void CopyBounded(wchar_t (&szTo)[N], const wchar_t* pszFrom)
{
    wcsncpy(szTo, pszFrom, N - 1);
    szTo[N - 1] = L'\0';
}
