// When the overlay tries to tell the player of a problem by a notification
// (a tray balloon). A try counts only when the notification reached the
// player: the platform took it while the player could receive notifications
// (not while a full-screen game or a focus mode holds them back). Until then
// it is tried again, at most once per retry interval, for as long as the
// problem lasts. Once the player was told, never again in this run.
#pragma once

#include <cstdint>

class CNoticePacer
{
public:
    explicit CNoticePacer(std::uint32_t dwRetryMs) : m_dwRetryMs(dwRetryMs) {}

    // Whether to try now, with the problem present (or not) at dwNow (a
    // 32-bit tick count; its wrap is harmless).
    bool IsTryDue(bool bProblem, std::uint32_t dwNow) const;
    // The outcome of the try made at dwNow.
    void OnTried(bool bReachedPlayer, std::uint32_t dwNow);
    // The problem lasts and the player was not told yet: a try is still owed.
    bool IsOwed(bool bProblem) const { return bProblem && !m_bTold; }

private:
    std::uint32_t m_dwRetryMs;
    bool m_bTold = false;
    bool m_bTried = false;
    std::uint32_t m_dwLastTry = 0;
};
