#pragma once

#include <cstdint>

// Decides when the mouse hook must be set again. The system removes a
// low-level hook without a word once its callback has missed the time-out,
// so the hook's thread checks now and then: the session had input (its last
// input time moved on) while the hook reported nothing for a while means the
// hook is gone. The last input time counts keys too, so typing without
// touching the mouse looks the same; setting the hook again is cheap and
// harmless, but each time that did not bring an event the next wait doubles
// (up to a limit), and any event from the hook brings the first wait back.
// Times are ticks of a 32-bit millisecond counter; elapsed times are
// unsigned differences, so the counter's wrap does no harm. The last input
// time is compared for change only: it need not grow.
class CHookWatch
{
public:
    static constexpr std::uint32_t kFirstWaitMs = 3000;
    static constexpr std::uint32_t kLongestWaitMs = 60000;

    explicit CHookWatch(std::uint32_t dwLastInput) : m_dwLastInput(dwLastInput) {}

    // One check at dwNow: dwLastInput is the session's last input time and
    // bHookReported whether the hook saw any event since the last check.
    // True when the hook should be set again now (the caller does it).
    bool Check(std::uint32_t dwNow, std::uint32_t dwLastInput, bool bHookReported);

    std::uint32_t WaitMs() const { return m_dwWaitMs; }

private:
    std::uint32_t m_dwLastInput;
    std::uint32_t m_dwWaitMs = kFirstWaitMs;
    bool m_bUnseenInput = false;  // input the hook did not report is waiting
    std::uint32_t m_dwUnseenSince = 0;
};
