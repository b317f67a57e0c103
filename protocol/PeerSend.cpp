#include "PeerSend.h"

#include <algorithm>
#include <vector>

namespace {
// Peers that did not answer in time, until one of the messages sent to them
// since is answered. The answer comes back to the sending thread.
thread_local std::vector<HWND> t_silentPeers;

bool IsSilent(HWND hPeer)
{
    return std::find(t_silentPeers.begin(), t_silentPeers.end(), hPeer) != t_silentPeers.end();
}

void CALLBACK OnSilentPeerAnswered(HWND hPeer, UINT, ULONG_PTR, LRESULT)
{
    t_silentPeers.erase(std::remove(t_silentPeers.begin(), t_silentPeers.end(), hPeer), t_silentPeers.end());
}
}  // namespace

bool SendToPeer(HWND hPeer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!hPeer)
        return false;
    if (IsSilent(hPeer)) {
        // Delivered once the peer takes messages again; its answer ends the silence.
        ::SendMessageCallbackW(hPeer, message, wParam, lParam, OnSilentPeerAnswered, 0);
        return false;
    }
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
