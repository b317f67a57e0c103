#pragma once

#include <windows.h>

#include <string>

// The simulator's window: one control per value of the game's memory layout.
// A change in a control is written to the simulated memory at once; values
// stored from outside (registered message) are shown back in the controls.
class CSimWindow
{
public:
    bool Create(HINSTANCE hInstance, const std::wstring& strClass, const std::wstring& strCaption, bool bHidden,
                bool bMaximized);
    // Every message another thread sends to the window waits this long for
    // its answer (0: none), as with a program busy loading.
    void SetAnswerLate(DWORD dwMilliseconds) { m_dwAnswerLateMs = dwMilliseconds; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Memory -> controls, e.g. after the command line's values were stored.
    void RefreshControls();

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void OnControlChanged(int nId);
    void WriteUserStats(int nCodeId, int nRankId, std::uint32_t dwStatsAddress);
    void RefreshUser(int nCodeId, int nRankId, std::uint32_t dwCodeAddress, std::uint32_t dwStatsAddress);

    HWND m_hWnd = nullptr;
    HFONT m_hFont = nullptr;  // Japanese-capable face for the unit names
    UINT m_uSetDwordMsg = 0;
    DWORD m_dwAnswerLateMs = 0;
    bool m_bRefreshing = false;  // control notifications caused by RefreshControls write nothing
};
