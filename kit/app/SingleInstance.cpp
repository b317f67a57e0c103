#include "SingleInstanceApp.h"

#include <cwchar>

bool AcquireSingleInstance(std::unique_ptr<CMutex>& owner, const wchar_t* pszAppName)
{
    ReleaseSingleInstance(owner);
    wchar_t szName[MAX_PATH] = {};
    swprintf(szName, MAX_PATH, L"%ls.exe", pszAppName ? pszAppName : L"");
    owner = std::make_unique<CMutex>(false, szName);
    return !owner->Lock(0);
}

void ReleaseSingleInstance(std::unique_ptr<CMutex>& owner)
{
    if (owner)
        owner->Unlock();
    owner.reset();
}
