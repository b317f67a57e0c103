#include "WindowsErrorText.h"

std::string WindowsErrorText(DWORD dwError)
{
    const char* pszWords = nullptr;
    switch (dwError) {
    case ERROR_PATH_NOT_FOUND:
        pszWords = "no such folder";
        break;
    case ERROR_ACCESS_DENIED:
        pszWords = "access denied";
        break;
    case ERROR_DISK_FULL:
        pszWords = "the disk is full";
        break;
    case ERROR_PARTIAL_COPY:
        pszWords = "partial copy, only part of the read was done";
        break;
    default:
        return "Windows error " + std::to_string(dwError);
    }
    return std::string(pszWords) + " (Windows error " + std::to_string(dwError) + ")";
}
