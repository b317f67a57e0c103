#include "NewFile.h"

#include "WindowsErrorText.h"

#include <windows.h>

#include <utility>

CNewFile::~CNewFile()
{
    CloseAndRemove();
}

bool CNewFile::Create(const std::string& strPath, std::string& strError)
{
    CloseAndRemove();
    // CREATE_NEW fails with ERROR_FILE_EXISTS when the name exists.
    CHandle file(CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD dwError = GetLastError();
        strError = strPath + (dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS
                                  ? FileExistsReason
                                  : ": cannot be created: " + WindowsErrorText(dwError));
        return false;
    }
    m_strPath = strPath;
    m_File = std::move(file);
    return true;
}

bool CNewFile::Write(const std::string& strBytes, std::string& strError)
{
    if (!m_File) {
        strError = "no file was created";
        return false;
    }
    std::size_t nDone = 0;
    while (nDone < strBytes.size()) {
        const std::size_t nChunk = strBytes.size() - nDone < 0x10000000 ? strBytes.size() - nDone : 0x10000000;
        DWORD dwWritten = 0;
        if (!WriteFile(m_File.Get(), strBytes.data() + nDone, static_cast<DWORD>(nChunk), &dwWritten, nullptr) ||
            dwWritten == 0) {
            strError = m_strPath + ": cannot be written: " + WindowsErrorText(GetLastError());
            CloseAndRemove();
            return false;
        }
        nDone += dwWritten;
    }
    // The last chance to hear of a failed write.
    if (!m_File.Close()) {
        strError = m_strPath + ": cannot be written: " + WindowsErrorText(GetLastError());
        DeleteFileA(m_strPath.c_str());
        return false;
    }
    return true;
}

void CNewFile::CloseAndRemove()
{
    if (m_File) {
        m_File.Reset();
        DeleteFileA(m_strPath.c_str());
    }
}
