#pragma once

#include <windows.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Registered messages with random parameters, sent from this process to
// another program's window the way any stranger on the desktop could.
// SendMessageTimeoutW, so that a receiver that hangs shows as a time-out.

// Every registered message name of the protocol except "WM_REG_EXIT" (ends
// a program) and "WM_REG_SWHO_MAP_DIALOG" (opens a modal dialog by design).
std::vector<const wchar_t*> HarmlessMessageNames();

// Parameter values a careless or hostile sender would use: the extremes of
// every width, small numbers around the protocol's ranges, the hook's mouse
// messages, the given window handles, and plain random numbers.
class CRandomParameters
{
public:
    CRandomParameters(std::uint64_t nSeed, const std::vector<HWND>& windows);
    std::intptr_t Next();

private:
    std::mt19937_64 m_Random;
    std::vector<std::intptr_t> m_Notable;
};

struct SendReport {
    int nSent = 0;
    std::string strFailure;  // the send that timed out or found no window; empty when none did
};

// Sends each name nRounds times to each target window, names and targets
// interleaved, each send waiting at most dwTimeoutMs; stops at the first
// send that fails.
SendReport SendRandomMessages(const std::vector<HWND>& targets, const std::vector<const wchar_t*>& names, int nRounds,
                              CRandomParameters& parameters, DWORD dwTimeoutMs);
