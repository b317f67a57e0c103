// A start that finds the pair running, against a modelled desktop of one
// session. This start and the running pair each run as an account, elevated
// or not, and the platform answers the start by the rules Windows documents
// between processes of different integrity and account. Wine shows none of
// them (it reports every process elevated and runs all as one user), so the
// rules are modelled here and the real decision is driven against them. Each
// row states what the start does (take over, end silently, or tell the
// player why) and what is left of the running pair; not which calls it made.
#include "SecondStart.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

void PrintTo(SecondStartOutcome outcome, std::ostream* os)
{
    static const char* const names[] = {
        "EndSilently",    "Run", "TellPairDidNotEnd", "TellPairAlreadyElevated", "TellPairOfAnotherAccount",
        "TellPairUnknown"};
    *os << names[static_cast<int>(outcome)];
}

namespace {

constexpr const char* Player = "S-1-5-21-player";  // a standard account
constexpr const char* Admin = "S-1-5-21-admin";    // an administrator's account
constexpr const char* Admin2 = "S-1-5-21-admin2";  // another administrator's

struct Process {
    const char* pszAccount;
    bool bElevated;  // high integrity; medium otherwise
};

// Named objects without a prefix share the session's namespace and take their
// creator's default security: a standard token's grants its own account, an
// elevated token's the Administrators group, which every elevated token of an
// administrator holds. The object also carries its creator's integrity, and a
// process of lower integrity may not open it for the rights CreateMutex asks
// (MUTEX_ALL_ACCESS, which writes: no write up). So a mutex created at medium
// integrity opens from high, but not the other way (ERROR_ACCESS_DENIED).
bool MutexOpens(const Process& opener, const Process& creator)
{
    if (creator.bElevated)
        return opener.bElevated;
    return std::string(opener.pszAccount) == creator.pszAccount;
}

// User interface privilege isolation: a message from a process of equal or
// higher integrity passes; from lower integrity, only one the receiving
// window's filter allows. The overlay's filter allows the map dialog's
// request and the shell's tray messages, never the request to end.
bool MessagePasses(const Process& sender, const Process& receiver, bool bFilterAllows)
{
    return sender.bElevated || !receiver.bElevated || bFilterAllows;
}
constexpr bool FilterAllowsRequestToEnd = false;

constexpr std::uint32_t Never = UINT32_MAX;

struct Case {
    const char* what;
    Process start;
    bool bOwnTokenReadable;
    Process pair;
    // Whether this start finds the running overlay's window and may open its
    // process and token. Another account's token opens only with the debug
    // privilege enabled (OpenProcessToken), so for another account this is
    // the rare row.
    bool bPairReadable;
    bool bPairAnswers;            // its overlay takes a request it receives
    std::uint32_t dwPanelGoneMs;  // after the request, until its panel has ended
    SecondStartOutcome outcome;
    bool bOverlayStays;  // the running overlay still runs afterwards
};

// The session as the start sees it. The running overlay ends at once on a
// request it receives; its panel follows dwPanelGoneMs later.
class CModelledSession : public CSecondStartHost
{
public:
    explicit CModelledSession(const Case& c) : m_Case(c) {}

    bool m_bOverlayRuns = true;
    bool m_bStartHoldsLocks = false;

    std::optional<ProcessRights> OwnRights() override
    {
        if (!m_Case.bOwnTokenReadable)
            return std::nullopt;
        return RightsOf(m_Case.start);
    }
    std::optional<ProcessRights> LockOwnerRights() override
    {
        if (!m_bOverlayRuns || !m_Case.bPairReadable)
            return std::nullopt;
        return RightsOf(m_Case.pair);
    }
    bool LockDenied() override { return m_bOverlayRuns && !MutexOpens(m_Case.start, m_Case.pair); }
    bool AskLockOwnerToEnd() override
    {
        if (!m_bOverlayRuns || !MessagePasses(m_Case.start, m_Case.pair, FilterAllowsRequestToEnd) ||
            !m_Case.bPairAnswers)
            return false;
        m_bOverlayRuns = false;
        return true;
    }
    bool TakeLocks(std::uint32_t dwTimeoutMs) override
    {
        // The overlay's lock goes with its last handle, its process's; the
        // name then makes a new object that this start creates and holds.
        if (m_bOverlayRuns || m_Case.dwPanelGoneMs > dwTimeoutMs)
            return false;
        m_bStartHoldsLocks = true;
        return true;
    }

private:
    static ProcessRights RightsOf(const Process& process) { return {process.pszAccount, process.bElevated}; }

    const Case& m_Case;
};

}  // namespace

TEST(SecondStart, OnlyAnElevatedStartReplacesItsOwnAccountsPairRunningWithoutAndElseSaysWhy)
{
    using O = SecondStartOutcome;
    const Process player{Player, false}, adminNormal{Admin, false}, adminElevated{Admin, true},
        admin2Elevated{Admin2, true};
    const Case cases[] = {
        // A start without elevation gains nothing by replacing any pair.
        {"same level, neither elevated", player, true, player, true, true, 1000, O::EndSilently, true},
        {"a normal start beside its account's elevated pair (its lock is denied: counts as held)", adminNormal, true,
         adminElevated, true, true, 1000, O::EndSilently, true},
        {"own token unreadable: as a normal start", adminElevated, false, adminNormal, true, true, 1000, O::EndSilently,
         true},
        {"a normal start beside another account's pair", player, true, adminNormal, false, true, 1000, O::EndSilently,
         true},

        // Elevated beside its own account's pair running without: takes over.
        {"the pair ends in time", adminElevated, true, adminNormal, true, true, 1000, O::Run, false},
        {"a busy machine: the panel ends 9 s after the request", adminElevated, true, adminNormal, true, true, 9000,
         O::Run, false},
        {"the pair's panel outlasts the wait", adminElevated, true, adminNormal, true, true, Never,
         O::TellPairDidNotEnd, false},
        {"the pair's overlay does not answer", adminElevated, true, adminNormal, true, false, 1000,
         O::TellPairDidNotEnd, true},

        // Elevated, and nothing to take over: says why, leaves the pair.
        {"beside its account's elevated pair", adminElevated, true, adminElevated, true, true, 1000,
         O::TellPairAlreadyElevated, true},
        {"a standard user elevated with an administrator's password (the pair's token is denied to it)", adminElevated,
         true, player, false, true, 1000, O::TellPairOfAnotherAccount, true},
        {"the same with the pair's token readable", adminElevated, true, player, true, true, 1000,
         O::TellPairOfAnotherAccount, true},
        {"beside another administrator's elevated pair, unreadable (its lock opens)", adminElevated, true,
         admin2Elevated, false, true, 1000, O::TellPairUnknown, true},
        {"beside another administrator's elevated pair, readable", adminElevated, true, admin2Elevated, true, true,
         1000, O::TellPairOfAnotherAccount, true},
        {"no overlay of this program found, or its token unreadable", adminElevated, true, adminNormal, false, true,
         1000, O::TellPairUnknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CModelledSession session(c);
        const SecondStartOutcome outcome = ResolveSecondStart(session);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(session.m_bOverlayRuns, c.bOverlayStays);
        EXPECT_EQ(session.m_bStartHoldsLocks, outcome == O::Run) << "runs without the pair's locks, or holds them";
    }
}
