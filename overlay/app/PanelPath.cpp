#include "PanelPath.h"

#include "App.h"

std::wstring OwnModulePath()
{
    return ModuleFileName(nullptr);
}

std::wstring FileBeside(const std::wstring& strProgramPath, const wchar_t* pszFileName)
{
    const std::size_t nSlash = strProgramPath.find_last_of(L"\\/");
    if (nSlash == std::wstring::npos)
        return std::wstring();
    return strProgramPath.substr(0, nSlash + 1) + pszFileName;
}

std::wstring PanelPathBeside(const std::wstring& strProgramPath)
{
    return FileBeside(strProgramPath, PanelFileName);
}
