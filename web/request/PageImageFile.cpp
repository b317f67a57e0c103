// The image reader's file, in the planner page's core: one of the page's
// files in memory (PageFiles.h). A name the page never wrote cannot be opened,
// as a file that is not there.
#include "MemoryImage.h"
#include "PageFiles.h"

bool ReadMemoryImageFile(const std::string& strPath, std::string& strText, std::string& strError)
{
    if (!FindPageFile(strPath, strText)) {
        strError = strPath + ": cannot open the image file";
        return false;
    }
    return true;
}
