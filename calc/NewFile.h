#pragma once

#ifdef _WIN32
#include "Handle.h"
#endif

#include <string>

// A file this program makes and never one that was there: Create makes it
// only when no file of that name exists, in one step of the platform, so no
// other file can slip in between a check and the write. Until Write has
// succeeded the file is this object's own, and the destructor removes it.
// What Create says after the path when the name is taken.
constexpr const char* FileExistsReason = ": a file of that name exists already and is never replaced";

class CNewFile
{
public:
    CNewFile() = default;
    CNewFile(const CNewFile&) = delete;
    CNewFile& operator=(const CNewFile&) = delete;
    ~CNewFile();

    // False with strError "PATH: why" when the file exists or cannot be made.
    bool Create(const std::string& strPath, std::string& strError);
    // Writes all of strBytes and closes the file; on failure it is removed.
    bool Write(const std::string& strBytes, std::string& strError);

private:
    void CloseAndRemove();

    std::string m_strPath;
#ifdef _WIN32
    CHandle m_File;
#else
    int m_nFile = -1;
#endif
};
