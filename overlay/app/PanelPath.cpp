#include "PanelPath.h"

#include "App.h"

std::wstring OwnModulePath()
{
    return ModuleFileName(nullptr);
}

std::wstring PanelPathBeside(const std::wstring& strProgramPath)
{
    const std::size_t nSlash = strProgramPath.find_last_of(L"\\/");
    if (nSlash == std::wstring::npos)
        return std::wstring();
    return strProgramPath.substr(0, nSlash + 1) + PanelFileName;
}
