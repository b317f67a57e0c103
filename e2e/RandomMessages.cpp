#include "RandomMessages.h"

#include "MessageNames.h"
#include "OverlayFigures.h"

#include <climits>
#include <cstdio>

std::vector<const wchar_t*> HarmlessMessageNames()
{
    std::vector<const wchar_t*> names = {MsgNameGlobalMouseHook};
    for (const wchar_t* pszName : SharedMessageNames) {
        const std::wstring strName = pszName;
        if (strName != MsgNameExit && strName != MsgNameShowMapDialog)
            names.push_back(pszName);
    }
    return names;
}

CRandomParameters::CRandomParameters(std::uint64_t nSeed, const std::vector<HWND>& windows) : m_Random(nSeed)
{
    m_Notable = {0,
                 -1,
                 1,
                 INTPTR_MIN,
                 INTPTR_MAX,
                 INT_MIN,
                 INT_MAX,
                 UINT_MAX,
                 SHRT_MIN,
                 SHRT_MAX,
                 0x10000,
                 HookLeftButtonDown,
                 HookRightButtonDown,
                 HookRightButtonUp,
                 HookMouseWheel,
                 0x200,
                 0x202,
                 -120,
                 120,
                 -240};
    // Setting numbers, selection indices, entry codes and technique counts
    // all lie near here.
    for (std::intptr_t n = -3; n <= 40; ++n)
        m_Notable.push_back(n);
    for (HWND hWnd : windows)
        m_Notable.push_back(reinterpret_cast<std::intptr_t>(hWnd));
}

std::intptr_t CRandomParameters::Next()
{
    // Three in four from the notable values, the rest anything at all.
    if (m_Random() % 4 != 0)
        return m_Notable[m_Random() % m_Notable.size()];
    return static_cast<std::intptr_t>(m_Random());
}

SendReport SendRandomMessages(const std::vector<HWND>& targets, const std::vector<const wchar_t*>& names, int nRounds,
                              CRandomParameters& parameters, DWORD dwTimeoutMs)
{
    std::vector<UINT> messages;
    for (const wchar_t* pszName : names)
        messages.push_back(RegisterWindowMessageW(pszName));
    SendReport report;
    for (int nRound = 0; nRound < nRounds; ++nRound) {
        for (std::size_t n = 0; n < messages.size() * targets.size(); ++n) {
            const std::size_t i = n % messages.size();
            const HWND hTarget = targets[n / messages.size()];
            const WPARAM wParam = static_cast<WPARAM>(parameters.Next());
            const LPARAM lParam = static_cast<LPARAM>(parameters.Next());
            DWORD_PTR dwResult = 0;
            ++report.nSent;
            if (SendMessageTimeoutW(hTarget, messages[i], wParam, lParam, SMTO_NORMAL, dwTimeoutMs, &dwResult))
                continue;
            // A hung receiver would time out every send after this one.
            char szFailure[200];
            std::snprintf(szFailure, sizeof szFailure, " (error %lu) wParam 0x%llx lParam 0x%llx", GetLastError(),
                          static_cast<unsigned long long>(wParam), static_cast<unsigned long long>(lParam));
            report.strFailure =
                Utf8Of(names[i]) + " to the window of target " + std::to_string(n / messages.size()) + szFailure;
            return report;
        }
    }
    return report;
}
