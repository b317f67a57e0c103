#include "CommonControls.h"

#include "SystemLibrary.h"

namespace {
struct CommonControlFunctions {
    decltype(&::InitCommonControlsEx) pInitCommonControlsEx;
    decltype(&::ImageList_Create) pImageListCreate;
    decltype(&::ImageList_Destroy) pImageListDestroy;
};

const CommonControlFunctions& Functions()
{
    static const CommonControlFunctions s_functions = [] {
        const HMODULE hModule = LoadSystemLibrary(L"comctl32.dll");
        return CommonControlFunctions{
            LibraryFunction<decltype(&::InitCommonControlsEx)>(hModule, "InitCommonControlsEx"),
            LibraryFunction<decltype(&::ImageList_Create)>(hModule, "ImageList_Create"),
            LibraryFunction<decltype(&::ImageList_Destroy)>(hModule, "ImageList_Destroy")};
    }();
    return s_functions;
}
}  // namespace

bool InitCommonControlClasses(DWORD dwClasses)
{
    const INITCOMMONCONTROLSEX icc{sizeof(icc), dwClasses};
    const auto pFn = Functions().pInitCommonControlsEx;
    if (!pFn)
        return false;
    pFn(&icc);
    return true;
}

HIMAGELIST CreateImageList(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    const auto pFn = Functions().pImageListCreate;
    return pFn ? pFn(cx, cy, nFlags, nInitial, nGrow) : nullptr;
}

bool DestroyImageList(HIMAGELIST hList)
{
    const auto pFn = Functions().pImageListDestroy;
    return pFn && pFn(hList) != FALSE;
}
