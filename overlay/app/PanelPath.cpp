#include "PanelPath.h"

#include <windows.h>

std::wstring OwnModulePath()
{
    // Long paths are allowed: grow the buffer until the name fits.
    std::wstring strPath(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, &strPath[0], static_cast<DWORD>(strPath.size()));
        if (n == 0)
            return std::wstring();
        if (n < strPath.size()) {
            strPath.resize(n);
            return strPath;
        }
        if (strPath.size() >= 32768)
            return std::wstring();
        strPath.resize(strPath.size() * 2);
    }
}

std::wstring PanelPathBeside(const std::wstring& strProgramPath)
{
    const std::size_t nSlash = strProgramPath.find_last_of(L"\\/");
    if (nSlash == std::wstring::npos)
        return std::wstring();
    return strProgramPath.substr(0, nSlash + 1) + PanelFileName;
}
