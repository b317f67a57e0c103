// The planner page's entry into the core (WebAssembly build only).
#include "CalcRequest.h"
#include "PageFiles.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

namespace {

std::string& FileRoom()
{
    static std::string strRoom;
    return strRoom;
}

}  // namespace

// Words of one calculator command line, one per line; returns its JSON. The
// text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvask_calc(const char* pszWords)
{
    static std::string strResult;
    try {
        strResult = RunCalcRequest(pszWords ? pszWords : "");
    } catch (const std::exception&) {
        strResult = std::string("{\"error\": \"internal error\"}\n");
    }
    return strResult.c_str();
}

// A file of the page in two steps: the room for its nSize bytes, which the
// page fills, then the file kept under its name (replacing one of that name).
extern "C" EMSCRIPTEN_KEEPALIVE char* orvask_file_room(int nSize)
{
    FileRoom().assign(nSize > 0 ? static_cast<std::size_t>(nSize) : 0, '\0');
    return FileRoom().data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void orvask_file_keep(const char* pszName)
{
    SetPageFile(pszName, std::move(FileRoom()));
    FileRoom().clear();
}

extern "C" EMSCRIPTEN_KEEPALIVE void orvask_file_remove(const char* pszName)
{
    RemovePageFile(pszName);
}
