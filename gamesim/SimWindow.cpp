#include "SimWindow.h"

#include "GameMemory.h"
#include "GameSimProtocol.h"
#include "GameTables.h"
#include "SnapshotDecoder.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

enum class Kind { Combo, Edit, Check };

struct ControlRow {
    int nId;
    const wchar_t* pszLabel;
    Kind kind;
};

const ControlRow ControlRows[] = {
    {IdPointed, L"Pointed unit", Kind::Combo},          {IdClock, L"Clock (minutes)", Kind::Edit},
    {IdElapsed, L"Elapsed minutes", Kind::Edit},        {IdBrightness, L"Brightness", Kind::Combo},
    {IdRedCode, L"紅組 genma-user code", Kind::Combo},  {IdRedRank, L"紅組 stats of rank", Kind::Combo},
    {IdBlueCode, L"蒼組 genma-user code", Kind::Combo}, {IdBlueRank, L"蒼組 stats of rank", Kind::Combo},
    {IdDamage, L"Damage percentage", Kind::Combo},      {IdStrengthened, L"強化 (strengthened)", Kind::Check},
    {IdWeakened, L"弱化 (weakened)", Kind::Check},      {IdLevel, L"Genma level", Kind::Combo},
};

// Brightness words by kind: only the upper half is looked at.
const std::int32_t BrightnessWords[] = {0x00010000, 0x01000000, 0x00000000, 0x02000000};
const wchar_t* const BrightnessNames[] = {L"変動", L"常に明るい", L"常に薄明", L"常に暗い"};
const std::int32_t DamagePercents[] = {100, 90, 80, 75, 70};

constexpr int RowHeight = 26;
constexpr int LabelWidth = 150;
constexpr int ControlWidth = 220;
constexpr int Margin = 8;

void AddItem(HWND hCombo, const std::wstring& strText)
{
    SendMessageW(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(strText.c_str()));
}

int Selection(HWND hWnd, int nId)
{
    return static_cast<int>(SendDlgItemMessageW(hWnd, nId, CB_GETCURSEL, 0, 0));
}
void Select(HWND hWnd, int nId, int nIndex)
{
    SendDlgItemMessageW(hWnd, nId, CB_SETCURSEL, nIndex, 0);
}

std::int32_t Read(std::uint32_t dwAddress)
{
    std::int32_t nValue = 0;
    GetGameDword(dwAddress, nValue);
    return nValue;
}

}  // namespace

bool CSimWindow::Create(HINSTANCE hInstance, const std::wstring& strClass, const std::wstring& strCaption, bool bHidden,
                        bool bMaximized)
{
    m_uSetDwordMsg = RegisterWindowMessageW(GameSimSetDwordMessage);

    WNDCLASSW wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = strClass.c_str();
    RegisterClassW(&wc);

    RECT rc = {0, 0, 2 * Margin + LabelWidth + ControlWidth,
               2 * Margin + RowHeight * static_cast<int>(std::size(ControlRows))};
    const DWORD dwStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&rc, dwStyle, FALSE);
    m_hWnd = CreateWindowExW(0, wc.lpszClassName, strCaption.c_str(), dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                             rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr, hInstance, this);
    if (!m_hWnd)
        return false;
    CreateControls();
    RefreshControls();
    // A game usually fills the screen; the player's clicks then land on it.
    if (bMaximized)
        SetWindowPos(m_hWnd, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    if (!bHidden)
        ShowWindow(m_hWnd, SW_SHOWNORMAL);
    return true;
}

LRESULT CALLBACK CSimWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
        static_cast<CSimWindow*>(pCreate->lpCreateParams)->m_hWnd = hWnd;
    }
    auto* pThis = reinterpret_cast<CSimWindow*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (pThis && pThis->m_dwAnswerLateMs && InSendMessage())
        Sleep(pThis->m_dwAnswerLateMs);
    return pThis ? pThis->OnMessage(uMsg, wParam, lParam) : DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

LRESULT CSimWindow::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == m_uSetDwordMsg && m_uSetDwordMsg != 0) {
        // The parameters are pointer-sized: an address or value that does not
        // fit in 32 bits is refused, not cut short and stored somewhere else.
        const auto nValue = static_cast<std::int64_t>(lParam);
        if (static_cast<std::uint64_t>(wParam) > UINT32_MAX || nValue < INT32_MIN || nValue > INT64_C(0xFFFFFFFF))
            return 0;
        if (!SetGameDword(static_cast<std::uint32_t>(wParam), static_cast<std::int32_t>(lParam)))
            return 0;
        RefreshControls();
        return 1;
    }
    switch (uMsg) {
    case WM_COMMAND: {
        const int nCode = HIWORD(wParam);
        if (!m_bRefreshing && (nCode == CBN_SELCHANGE || nCode == EN_CHANGE || nCode == BN_CLICKED))
            OnControlChanged(LOWORD(wParam));
        return 0;
    }
    case WM_DESTROY:
        if (m_hFont)
            DeleteObject(m_hFont);
        m_hFont = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
    }
}

void CSimWindow::CreateControls()
{
    const HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_hWnd, GWLP_HINSTANCE));
    // The stock GUI font may lack Japanese glyphs; the unit names need them.
    m_hFont = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS UI Gothic");
    const auto hFont = reinterpret_cast<WPARAM>(m_hFont ? m_hFont : GetStockObject(DEFAULT_GUI_FONT));
    int y = Margin;
    for (const ControlRow& row : ControlRows) {
        HWND hLabel = CreateWindowExW(0, L"STATIC", row.pszLabel, WS_CHILD | WS_VISIBLE, Margin, y + 4, LabelWidth,
                                      RowHeight - 6, m_hWnd, nullptr, hInstance, nullptr);
        SendMessageW(hLabel, WM_SETFONT, hFont, FALSE);
        const wchar_t* pszClass = L"COMBOBOX";
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        int nHeight = RowHeight - 4;
        if (row.kind == Kind::Combo) {
            dwStyle |= CBS_DROPDOWNLIST | WS_VSCROLL;
            nHeight = 300;  // the drop-down list
        } else if (row.kind == Kind::Edit) {
            pszClass = L"EDIT";
            dwStyle |= WS_BORDER | ES_AUTOHSCROLL;
        } else {
            pszClass = L"BUTTON";
            dwStyle |= BS_AUTOCHECKBOX;
        }
        HWND hControl =
            CreateWindowExW(0, pszClass, L"", dwStyle, Margin + LabelWidth, y, ControlWidth, nHeight, m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.nId)), hInstance, nullptr);
        SendMessageW(hControl, WM_SETFONT, hFont, FALSE);
        y += RowHeight;
    }

    HWND hPointed = GetDlgItem(m_hWnd, IdPointed);
    AddItem(hPointed, L"(nothing)");
    AddItem(hPointed, L"紅幻魔使い");
    AddItem(hPointed, L"蒼幻魔使い");
    for (int i = 0; i < GenmaCount; ++i)
        AddItem(hPointed, std::to_wstring(i) + L" " + GenmaName(i));
    for (const wchar_t* pszName : BrightnessNames)
        AddItem(GetDlgItem(m_hWnd, IdBrightness), pszName);
    for (int nId : {IdRedCode, IdBlueCode})
        for (int nCode = 0; nCode < GenmaUserCount; ++nCode)
            AddItem(GetDlgItem(m_hWnd, nId), std::to_wstring(nCode) + L" " + GenmaUserName(UserIndexOfCode(nCode)));
    for (int nId : {IdRedRank, IdBlueRank})
        for (int nRank = 1; nRank <= UserRankCount; ++nRank)
            AddItem(GetDlgItem(m_hWnd, nId), std::to_wstring(nRank) + L"段");
    for (std::int32_t nPercent : DamagePercents)
        AddItem(GetDlgItem(m_hWnd, IdDamage), std::to_wstring(nPercent) + L"%");
    for (int nLevel = 1; nLevel <= GenmaLevelCount; ++nLevel)
        AddItem(GetDlgItem(m_hWnd, IdLevel), std::to_wstring(nLevel));
}

void CSimWindow::WriteUserStats(int nCodeId, int nRankId, std::uint32_t dwStatsAddress)
{
    const int nCode = Selection(m_hWnd, nCodeId);
    const int nRank = Selection(m_hWnd, nRankId);
    if (nCode < 0 || nRank < 0)
        return;
    const UnitStats& stats = UserStatsTable[UserIndexOfCode(nCode)][nRank];
    const std::int32_t anStats[] = {stats.attack, stats.defence, stats.magicAttack, stats.magicDefence, stats.speed};
    for (int i = 0; i < 5; ++i)
        SetGameDword(dwStatsAddress + 4 * i, anStats[i]);
}

void CSimWindow::OnControlChanged(int nId)
{
    const int nSel = Selection(m_hWnd, nId);
    switch (nId) {
    case IdPointed:
        if (nSel == 0)
            SetGameDword(AddrPointedUnit, 0);
        else if (nSel == 1)
            SetGameDword(AddrPointedUnit, RedUserIdentifier);
        else if (nSel == 2)
            SetGameDword(AddrPointedUnit, BlueUserIdentifier);
        else if (nSel >= 3)
            SetGameDword(AddrPointedUnit, GenmaIdentifierTable[nSel - 3]);
        break;
    case IdClock:
    case IdElapsed: {
        // A text that is no 32-bit number (or too long to be one) leaves the value as it is.
        wchar_t szText[32] = {};
        const int nLength = GetDlgItemTextW(m_hWnd, nId, szText, 32);
        wchar_t* pEnd = nullptr;
        errno = 0;
        const long long nValue = std::wcstoll(szText, &pEnd, 10);
        if (nLength < 31 && pEnd != szText && *pEnd == L'\0' && errno == 0 && nValue >= INT32_MIN &&
            nValue <= INT32_MAX)
            SetGameDword(nId == IdClock ? AddrClockMinutes : AddrElapsedMinutes, static_cast<std::int32_t>(nValue));
        break;
    }
    case IdBrightness:
        if (nSel >= 0)
            SetGameDword(AddrBrightnessWord, BrightnessWords[nSel]);
        break;
    case IdRedCode:
    case IdBlueCode:
        if (nSel >= 0)
            SetGameDword(nId == IdRedCode ? AddrRedUserCode : AddrBlueUserCode, nSel);
        [[fallthrough]];  // the stats belong to the genma-user: rewrite them
    case IdRedRank:
    case IdBlueRank:
        if (nId == IdRedCode || nId == IdRedRank)
            WriteUserStats(IdRedCode, IdRedRank, AddrRedUserStats);
        else
            WriteUserStats(IdBlueCode, IdBlueRank, AddrBlueUserStats);
        break;
    case IdDamage:
        if (nSel >= 0)
            SetGameDword(AddrDamagePercent, DamagePercents[nSel]);
        break;
    case IdStrengthened:
    case IdWeakened:
        SetGameDword(nId == IdStrengthened ? AddrStrengthened : AddrWeakened,
                     IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED ? 1 : 0);
        break;
    case IdLevel:
        if (nSel >= 0)
            SetGameDword(AddrGenmaLevel, nSel);
        break;
    default:
        break;
    }
}

// A code outside 0..25, or stats that are no rank's row, show as no selection.
void CSimWindow::RefreshUser(int nCodeId, int nRankId, std::uint32_t dwCodeAddress, std::uint32_t dwStatsAddress)
{
    const std::int32_t nCode = Read(dwCodeAddress);
    const std::int32_t nUser = UserIndexOfCode(nCode);
    Select(m_hWnd, nCodeId, nUser >= 0 ? nCode : -1);
    int nRankSel = -1;
    if (nUser >= 0) {
        std::int32_t anStats[5];
        for (int i = 0; i < 5; ++i)
            anStats[i] = Read(dwStatsAddress + 4 * i);
        const std::int32_t nRank = MatchUserRank(nUser, anStats);
        const UnitStats& row = UserStatsTable[nUser][nRank - 1];
        if (row.attack == anStats[0] && row.defence == anStats[1] && row.magicAttack == anStats[2] &&
            row.magicDefence == anStats[3] && row.speed == anStats[4])
            nRankSel = nRank - 1;
    }
    Select(m_hWnd, nRankId, nRankSel);
}

void CSimWindow::RefreshControls()
{
    m_bRefreshing = true;
    const std::int32_t nPointed = Read(AddrPointedUnit);
    int nPointedSel = -1;
    if (nPointed == 0)
        nPointedSel = 0;
    else if (nPointed == RedUserIdentifier)
        nPointedSel = 1;
    else if (nPointed == BlueUserIdentifier)
        nPointedSel = 2;
    else if (GenmaIndexOfIdentifier(nPointed) >= 0)
        nPointedSel = 3 + GenmaIndexOfIdentifier(nPointed);
    Select(m_hWnd, IdPointed, nPointedSel);

    SetDlgItemTextW(m_hWnd, IdClock, std::to_wstring(Read(AddrClockMinutes)).c_str());
    SetDlgItemTextW(m_hWnd, IdElapsed, std::to_wstring(Read(AddrElapsedMinutes)).c_str());
    Select(m_hWnd, IdBrightness, BrightnessKindOfWord(Read(AddrBrightnessWord)));
    RefreshUser(IdRedCode, IdRedRank, AddrRedUserCode, AddrRedUserStats);
    RefreshUser(IdBlueCode, IdBlueRank, AddrBlueUserCode, AddrBlueUserStats);
    Select(m_hWnd, IdDamage, ReductionRowOfPercent(Read(AddrDamagePercent)));
    CheckDlgButton(m_hWnd, IdStrengthened, Read(AddrStrengthened) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_hWnd, IdWeakened, Read(AddrWeakened) ? BST_CHECKED : BST_UNCHECKED);
    const std::int32_t nLevel = Read(AddrGenmaLevel);
    Select(m_hWnd, IdLevel, nLevel >= 0 && nLevel < GenmaLevelCount ? nLevel : -1);
    m_bRefreshing = false;
}
