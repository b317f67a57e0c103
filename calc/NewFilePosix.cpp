#include "NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CNewFile::~CNewFile()
{
    CloseAndRemove();
}

bool CNewFile::Create(const std::string& strPath, std::string& strError)
{
    CloseAndRemove();
    // O_EXCL: fails when the name exists, also as a link to somewhere else.
    const int nFile = open(strPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (nFile < 0) {
        strError = strPath +
                   (errno == EEXIST ? FileExistsReason : ": cannot be created: " + std::string(std::strerror(errno)));
        return false;
    }
    m_strPath = strPath;
    m_nFile = nFile;
    return true;
}

bool CNewFile::Write(const std::string& strBytes, std::string& strError)
{
    if (m_nFile < 0) {
        strError = "no file was created";
        return false;
    }
    std::size_t nDone = 0;
    while (nDone < strBytes.size()) {
        const ssize_t nWritten = write(m_nFile, strBytes.data() + nDone, strBytes.size() - nDone);
        if (nWritten < 0 && errno == EINTR) {
            continue;
        }
        if (nWritten <= 0) {
            strError = m_strPath + ": cannot be written: " + std::string(std::strerror(errno));
            CloseAndRemove();
            return false;
        }
        nDone += static_cast<std::size_t>(nWritten);
    }
    if (close(m_nFile) != 0) {
        strError = m_strPath + ": cannot be written: " + std::string(std::strerror(errno));
        m_nFile = -1;
        unlink(m_strPath.c_str());
        return false;
    }
    m_nFile = -1;
    return true;
}

void CNewFile::CloseAndRemove()
{
    if (m_nFile >= 0) {
        close(m_nFile);
        m_nFile = -1;
        unlink(m_strPath.c_str());
    }
}
