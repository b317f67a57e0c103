// The few common-control functions the class layer calls, taken from the
// system's comctl32.dll at run time (SystemLibrary.h says why it is not
// imported). Each fails, as its namesake does, when the library is missing.
#pragma once

#include <windows.h>

#include <commctrl.h>

// InitCommonControlsEx with the given classes (ICC_...); false only when the
// library or the function could not be had. The call's own result is not
// looked at, as the programs never did: ICC_STANDARD_CLASSES came with a later
// version of the library than the classic one the programs use.
bool InitCommonControlClasses(DWORD dwClasses);
// ImageList_Create and ImageList_Destroy.
HIMAGELIST CreateImageList(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
bool DestroyImageList(HIMAGELIST hList);
