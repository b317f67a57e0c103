// An image file read from the file system (the planner page's core reads its
// files from its own memory instead: web/request/PageFiles.cpp).
#include "MemoryImage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool ReadMemoryImageFile(const std::string& strPath, std::string& strText, std::string& strError)
{
    std::error_code error;
    if (std::filesystem::is_directory(strPath, error)) {
        strError = strPath + ": is a directory, not an image file";
        return false;
    }
    std::ifstream file(strPath, std::ios::binary);
    if (!file) {
        strError = strPath + ": cannot open the image file";
        return false;
    }
    std::ostringstream text;
    if (file.peek() != std::ifstream::traits_type::eof()) {
        text << file.rdbuf();
    }
    if (file.bad()) {
        strError = strPath + ": cannot read the image file";
        return false;
    }
    strText = text.str();
    return true;
}
