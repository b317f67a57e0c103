// The tests run in UTC so that local-time figures are the same on every
// machine; the code under test only relies on mktime and localtime agreeing.
#include <cstdlib>
#include <ctime>

namespace {

bool UseUtc()
{
#ifdef _WIN32
    _putenv_s("TZ", "UTC0");
    _tzset();
#else
    setenv("TZ", "UTC0", 1);
    tzset();
#endif
    return true;
}

const bool s_bUtc = UseUtc();

}  // namespace
