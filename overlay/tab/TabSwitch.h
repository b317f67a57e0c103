#pragma once

#include "ForegroundHistory.h"
#include "TabKeyEvent.h"
#include "TabSwitchHost.h"

#include <cstdint>

// When TAB changes a pinned genma-user's technique: a press meant for the game
// (the game or the pair in front at its moment, neither Alt nor a Windows key
// with it) changes it unless the last change is 200 ms or less before it; a
// held key repeats at that pace. A press comes by its key event, timed when it
// happened however late it is handled, or by a read of the key's state: the
// refresh tick's, and while TAB is held a poll of its own. The key events and
// the poll are taken only while a tap could change the technique.
//
// Each entry answers whether the technique changes now; the caller then makes
// that step, the last of its display pass. Times are on the 32-bit
// millisecond tick clock and compared as differences, so its wrap does no harm.
class CTabSwitch
{
public:
    CTabSwitch(CTabSwitchHost& host, std::uint32_t dwNow);

    // Whether a tap could change the technique now: the key events and the
    // held key's poll are taken only then.
    void SetWanted(bool bWanted);
    // A key event of TAB, Alt or a Windows key, dwEventTime when it happened.
    bool OnKey(const TabKeyEvent& event, std::uint32_t dwEventTime, std::uint32_t dwNow);
    // The platform's word that the game or the pair came to the front at
    // dwEventTime, or another program did.
    void OnForeground(bool bGameOrPairInFront, std::uint32_t dwEventTime);
    bool OnRefreshTick(std::uint32_t dwNow);  // the refresh timer's read of TAB
    bool OnPollTick(std::uint32_t dwNow);     // the held TAB's poll timer

private:
    // Reads TAB's state: a held TAB meant for the game changes the technique.
    bool ReadKey(std::uint32_t dwNow);
    // A TAB down at dwAt, meant for the game, changes the technique unless
    // the last change is 200 ms or less before it.
    bool ChangeDue(std::uint32_t dwAt, std::uint32_t dwNow) const;
    bool ChangeAt(std::uint32_t dwPress);
    // Whether the game or the pair is in front now, noted for the key events
    // handled later.
    bool IsGameOrPairInFrontNow(std::uint32_t dwNow);
    // A press whose moment the window in front is not yet known for waits for
    // the platform's word of the change, until the next read of TAB; without
    // a word by then it goes to the game.
    bool ResolveAwaitingPress(std::uint32_t dwNow);
    // Whether the platform's word of the window in front came for a moment
    // after dwAt.
    bool IsToldAfter(std::uint32_t dwAt) const;
    // Takes the key events while wanted, and polls the key while it is held.
    void UpdateInput();
    void SetKeyEvents(bool bOn);
    void SetPoll(bool bOn);

    CTabSwitchHost& m_Host;
    std::uint32_t m_dwLastTab;  // the last change TAB made
    bool m_bWanted = false;
    bool m_bKeyEvents = false;  // the key events are taken
    bool m_bPoll = false;       // the held TAB's poll runs
    // TAB down, as its key events and the reads of its state last told.
    bool m_bTabDown = false;
    // The keys with which the system takes TAB for its own, down as their
    // key events last told (a bit for each TabKey).
    unsigned m_nSystemKeysDown = 0;
    // The TAB held now met Alt or a Windows key: the system's, not the game's,
    // until it is released.
    bool m_bTabForSystem = false;
    CForegroundHistory m_Foreground;
    bool m_bPressAwaitsForeground = false;
    // The latest moment the platform's word of the window in front told of.
    bool m_bAnyWord = false;
    std::uint32_t m_dwLastWord = 0;
    std::uint32_t m_dwPressAwaitingForeground = 0;
};
