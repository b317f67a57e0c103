// The planner page's entry into the core (WebAssembly build only).
#include "CalcRequest.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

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
