#pragma once

#include <cstdint>

// Where the hook's thread found the cursor at one check. Reading it fails on
// the secure desktop and while the session is locked; a failed read tells
// nothing and counts as no movement.
struct CursorSample {
    bool read = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Decides when the mouse hook must be set again. The system removes a
// low-level hook without a word once its callback has missed the time-out,
// so the hook's thread checks about once a second: the cursor moved while the
// hook reported nothing means mouse input went past it. Keys, game pads and
// other devices do not move the cursor, so they never count. The cursor also
// moves unseen while the hook is fine: over an elevated window, which the
// hook of a program that is not elevated is not told of, and when a program
// places it. Setting the hook again is cheap, so the wait never grows: a
// hook that is gone is set again at the third check after the one that saw
// the cursor move, about four seconds after the move, whatever came before;
// movement that stays unseen costs one new hook every few seconds. Any event
// from the hook ends the waiting.
// Times are ticks of a 32-bit millisecond counter; elapsed times are
// unsigned differences, so the counter's wrap does no harm.
class CHookWatch
{
public:
    // Less than three checks, a second apart, so that the third check after
    // the one that saw the cursor move acts even when tick readings are
    // coarse or a check came late.
    static constexpr std::uint32_t kWaitMs = 2500;

    CHookWatch() = default;
    explicit CHookWatch(const CursorSample& cursor) { NoteCursor(cursor); }

    // One check at dwNow: cursor is where it is now, bHookReported whether
    // the hook saw any event (moves included) since the last check. True
    // when the hook should be set again now (the caller does it).
    bool Check(std::uint32_t dwNow, const CursorSample& cursor, bool bHookReported);

private:
    // True when the cursor moved since the last position read.
    bool NoteCursor(const CursorSample& cursor);

    bool m_bCursorKnown = false;
    std::int32_t m_nCursorX = 0;
    std::int32_t m_nCursorY = 0;
    bool m_bUnseenMove = false;  // the cursor moved and the hook has said nothing since
    std::uint32_t m_dwUnseenSince = 0;
};
