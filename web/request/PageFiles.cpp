#include "PageFiles.h"

#include <map>
#include <utility>

namespace {

std::map<std::string, std::string>& Files()
{
    static std::map<std::string, std::string> files;
    return files;
}

}  // namespace

void SetPageFile(const std::string& strName, std::string strBytes)
{
    Files()[strName] = std::move(strBytes);
}

void RemovePageFile(const std::string& strName)
{
    Files().erase(strName);
}

bool FindPageFile(const std::string& strName, std::string& strBytes)
{
    const auto it = Files().find(strName);
    if (it == Files().end())
        return false;
    strBytes = it->second;
    return true;
}
