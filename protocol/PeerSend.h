#pragma once

#include <windows.h>

// How long either program waits for the other's answer. A live peer answers
// within milliseconds; a peer that is stopped, hung or gone must not hold up
// the player's mouse, the overlay's refresh or the panel's buttons.
constexpr UINT PeerAnswerTimeoutMs = 250;

// Sends a protocol message to the other program's window and waits for its
// answer at most PeerAnswerTimeoutMs, and not at all once the platform counts
// the peer's thread as hung. While it waits, messages sent to this thread are
// still handled, as with a plain send, so two programs sending to each other
// at once do not lock each other up.
// A peer that did not answer in time is silent from then on until it answers
// again: messages to it are still delivered in order, but nothing waits for
// them, and of each kind of message only one is sent meanwhile; later ones
// are dropped, except a setting's newer value ("WM_REG_REVISION_CHANGE", one
// kind per setting), which follows once the one sent is answered. True with the peer's answer in *pResult (when given); false when the
// peer did not answer: the caller then acts as if the peer were gone.
// Call it from one thread per peer (the user-interface thread).
bool SendToPeer(HWND hPeer, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, LRESULT* pResult = nullptr);
