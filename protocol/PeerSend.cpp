#include "PeerSend.h"

#include "RegisteredMessages.h"

#include <algorithm>
#include <vector>

namespace {
// Peers that did not answer in time, until one of the messages sent to them
// since is answered. The answer comes back to the sending thread.
thread_local std::vector<HWND> t_silentPeers;

// A send to a silent peer that waits for its answer. Of each kind at most one
// waits: the overlay asks the panel on every tick over its place, and a
// recovered peer would otherwise work through every one of them.
struct WaitingSend {
    HWND hPeer;
    UINT message;
    WPARAM kind;
    // A newer value of the same setting, sent once the waiting one is answered.
    bool bHeldBack = false;
    WPARAM wHeld = 0;
    LPARAM lHeld = 0;
};
thread_local std::vector<WaitingSend> t_waiting;

// "WM_REG_REVISION_CHANGE" carries a setting's new value: each setting is a
// kind of its own, and its last value must reach the peer. Every other
// message is a question whose late answer nobody reads, or a press (show the
// panel, swap, next technique, exit) that one late delivery carries out.
bool CarriesSetting(UINT message)
{
    return message == WM_REG_REVISION_CHANGE;
}

WPARAM KindOf(UINT message, WPARAM wParam)
{
    return CarriesSetting(message) ? wParam : 0;
}

bool IsSilent(HWND hPeer)
{
    return std::find(t_silentPeers.begin(), t_silentPeers.end(), hPeer) != t_silentPeers.end();
}

std::vector<WaitingSend>::iterator FindWaiting(HWND hPeer, UINT message, WPARAM kind)
{
    return std::find_if(t_waiting.begin(), t_waiting.end(), [&](const WaitingSend& w) {
        return w.hPeer == hPeer && w.message == message && w.kind == kind;
    });
}

void CALLBACK OnSilentPeerAnswered(HWND hPeer, UINT message, ULONG_PTR kind, LRESULT);

bool SendWaiting(HWND hPeer, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageCallbackW(hPeer, message, wParam, lParam, OnSilentPeerAnswered, KindOf(message, wParam)) !=
           FALSE;
}

void CALLBACK OnSilentPeerAnswered(HWND hPeer, UINT message, ULONG_PTR kind, LRESULT)
{
    t_silentPeers.erase(std::remove(t_silentPeers.begin(), t_silentPeers.end(), hPeer), t_silentPeers.end());
    const auto it = FindWaiting(hPeer, message, kind);
    if (it == t_waiting.end())
        return;
    if (it->bHeldBack && SendWaiting(hPeer, message, it->wHeld, it->lHeld)) {
        it->bHeldBack = false;
        return;
    }
    t_waiting.erase(it);
}
}  // namespace

bool SendToPeer(HWND hPeer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!hPeer)
        return false;
    const auto waiting = FindWaiting(hPeer, message, KindOf(message, wParam));
    if (IsSilent(hPeer)) {
        // Delivered once the peer takes messages again; its answer ends the silence.
        if (waiting == t_waiting.end()) {
            if (SendWaiting(hPeer, message, wParam, lParam))
                t_waiting.push_back({hPeer, message, KindOf(message, wParam)});
        } else if (CarriesSetting(message)) {
            waiting->bHeldBack = true;
            waiting->wHeld = wParam;
            waiting->lHeld = lParam;
        }
        return false;
    }
    // This value goes after the waiting one; a value held back is older.
    if (waiting != t_waiting.end())
        waiting->bHeldBack = false;
    // Not SMTO_BLOCK: a blocked sender would leave the other program's send
    // to it (and hook calls, on the overlay's thread) waiting in turn.
    DWORD_PTR dwAnswer = 0;
    const UINT uFlags = SMTO_NORMAL | SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT;
    if (!::SendMessageTimeoutW(hPeer, message, wParam, lParam, uFlags, PeerAnswerTimeoutMs, &dwAnswer)) {
        if (::IsWindow(hPeer))
            t_silentPeers.push_back(hPeer);
        return false;
    }
    if (pResult)
        *pResult = static_cast<LRESULT>(dwAnswer);
    return true;
}
