// A start that finds the pair running, against a scripted host: the
// platform's answers (its own rights, the running overlay's, whether that one
// takes the request to end, whether the locks come free in time) come from
// each case, and the host notes which steps were taken.
#include "SecondStart.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CScriptedHost : public CSecondStartHost
{
public:
    Elevation own = Elevation::Normal;
    Elevation owner = Elevation::Normal;
    bool bOwnerTakesRequest = true;
    bool bLocksComeFree = true;
    std::string steps;  // one letter per step taken, in order
    std::uint32_t dwWaitedMs = 0;

    Elevation OwnElevation() override
    {
        steps += 'o';
        return own;
    }
    Elevation LockOwnerElevation() override
    {
        steps += 'f';
        return owner;
    }
    bool AskLockOwnerToEnd() override
    {
        steps += 'a';
        return bOwnerTakesRequest;
    }
    bool TakeLocks(std::uint32_t dwTimeoutMs) override
    {
        steps += 'w';
        dwWaitedMs = dwTimeoutMs;
        return bLocksComeFree;
    }
};

}  // namespace

TEST(SecondStart, OnlyAnElevatedStartReplacesAPairRunningWithoutElevation)
{
    using E = Elevation;
    using O = SecondStartOutcome;
    // steps: o own rights read, f the running overlay found and its rights
    // read, a asked to end, w waited for the locks.
    const struct Case {
        const char* what;
        E own;
        E owner;
        bool bTakesRequest;
        bool bLocksFree;
        O outcome;
        const char* steps;
    } cases[] = {
        {"same level, neither elevated: ends at once, looks for nothing", E::Normal, E::Normal, true, true,
         O::EndSilently, "o"},
        {"a lower start beside an elevated pair", E::Normal, E::Elevated, true, true, O::EndSilently, "o"},
        {"own rights unreadable: as a normal start", E::Unknown, E::Normal, true, true, O::EndSilently, "o"},
        {"same level, both elevated", E::Elevated, E::Elevated, true, true, O::EndSilently, "of"},
        {"no overlay of this program found, or its rights unreadable", E::Elevated, E::Unknown, true, true,
         O::EndSilently, "of"},
        {"elevated over a normal pair that ends in time: takes its place", E::Elevated, E::Normal, true, true, O::Run,
         "ofaw"},
        {"the normal pair took the request but its locks stayed held", E::Elevated, E::Normal, true, false,
         O::TellAndEnd, "ofaw"},
        {"the normal overlay does not answer: no wait", E::Elevated, E::Normal, false, true, O::TellAndEnd, "ofa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScriptedHost host;
        host.own = c.own;
        host.owner = c.owner;
        host.bOwnerTakesRequest = c.bTakesRequest;
        host.bLocksComeFree = c.bLocksFree;
        EXPECT_EQ(ResolveSecondStart(host), c.outcome);
        EXPECT_EQ(host.steps, c.steps);
        if (host.steps.find('w') != std::string::npos) {
            EXPECT_EQ(host.dwWaitedMs, TakeOverLocksMs);
        }
    }
}
