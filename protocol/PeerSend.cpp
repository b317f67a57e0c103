#include "PeerSend.h"

bool SendToPeer(HWND hPeer, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!hPeer)
        return false;
    // Not SMTO_BLOCK: a blocked sender would leave the other program's send
    // to it (and hook calls, on the overlay's thread) waiting in turn.
    DWORD_PTR dwAnswer = 0;
    const UINT uFlags = SMTO_NORMAL | SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT;
    if (!::SendMessageTimeoutW(hPeer, message, wParam, lParam, uFlags, PeerAnswerTimeoutMs, &dwAnswer))
        return false;
    if (pResult)
        *pResult = static_cast<LRESULT>(dwAnswer);
    return true;
}
