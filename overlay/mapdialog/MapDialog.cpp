#include "MapDialog.h"

#include "App.h"
#include "GameTables.h"
#include "MapDialogIds.h"
#include "MapDialogItems.h"
#include "WindowDpi.h"

CMapDialog::CMapDialog(HWND hOwner, const MapInfo& map, bool bFirstTime)
    : CDialogBase(IDD_MAP_DIALOG, hOwner), m_Map(map), m_bFirstTime(bFirstTime)
{}

void CMapDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAP_RED_USER, m_cmbRedUser);
    DDX_Control(pDX, IDC_MAP_BLUE_USER, m_cmbBlueUser);
    DDX_Control(pDX, IDC_MAP_RED_RANK, m_cmbRedRank);
    DDX_Control(pDX, IDC_MAP_BLUE_RANK, m_cmbBlueRank);
    DDX_Control(pDX, IDC_MAP_BRIGHTNESS, m_cmbBrightness);
    DDX_Control(pDX, IDC_MAP_START_HOUR, m_cmbStartHour);
}

BOOL CMapDialog::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    ::SetWindowTextW(m_hWnd, MapDialogCaption);
    FillBoxes();
    // An index outside a box's list leaves that box without a selection.
    const MapDialogSelection selection = SelectionFromMapInfo(m_Map);
    m_cmbRedUser.SetCurSel(selection.redUser);
    m_cmbRedRank.SetCurSel(selection.redRank);
    m_cmbBlueUser.SetCurSel(selection.blueUser);
    m_cmbBlueRank.SetCurSel(selection.blueRank);
    m_cmbBrightness.SetCurSel(selection.brightness);
    m_cmbStartHour.SetCurSel(selection.startHour);
    if (m_bFirstTime)
        CentreOnDesktop();
    // Centred on the desktop or on the cursor, but never under the taskbar
    // or off its display.
    KeepWindowWithinWorkArea(m_hWnd);
    StayWithinWorkArea();
    return TRUE;
}

void CMapDialog::FillBoxes()
{
    m_cmbRedUser.AddString(MapRedUserPlaceholder);
    m_cmbBlueUser.AddString(MapBlueUserPlaceholder);
    for (const wchar_t* pszName : GenmaUserNameTable) {
        m_cmbRedUser.AddString(pszName);
        m_cmbBlueUser.AddString(pszName);
    }
    m_cmbRedRank.AddString(MapRankPlaceholder);
    m_cmbBlueRank.AddString(MapRankPlaceholder);
    for (int nRank = 1; nRank < MapRankItemCount; ++nRank) {
        m_cmbRedRank.AddNumber(nRank);
        m_cmbBlueRank.AddNumber(nRank);
    }
    for (const wchar_t* pszItem : MapBrightnessItems)
        m_cmbBrightness.AddString(pszItem);
    m_cmbStartHour.AddString(MapStartHourPlaceholder);
    for (int nHour = 0; nHour + 1 < MapStartHourItemCount; ++nHour)
        m_cmbStartHour.AddNumber(nHour);
}

void CMapDialog::CentreOnDesktop()
{
    RECT rcDesktop{}, rc{};
    ::GetWindowRect(::GetDesktopWindow(), &rcDesktop);
    ::GetWindowRect(m_hWnd, &rc);
    const int x = rcDesktop.left + ((rcDesktop.right - rcDesktop.left) - (rc.right - rc.left)) / 2;
    const int y = rcDesktop.top + ((rcDesktop.bottom - rcDesktop.top) - (rc.bottom - rc.top)) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMapDialog::OnOK()
{
    const MapDialogSelection selection{m_cmbRedUser.GetCurSel(),    m_cmbBlueUser.GetCurSel(),
                                       m_cmbRedRank.GetCurSel(),    m_cmbBlueRank.GetCurSel(),
                                       m_cmbBrightness.GetCurSel(), m_cmbStartHour.GetCurSel()};
    // Incomplete, or a start hour the local clock cannot convert: the
    // player keeps the dialog and the choices made so far.
    if (!MapInfoFromSelection(selection, m_Map)) {
        const CWinApp* pApp = CWinApp::GetApp();
        ::MessageBoxW(m_hWnd, MapDialogUnselectedMessage, pApp ? pApp->m_pszAppName : L"", MB_ICONERROR);
        return;
    }
    EndDialog(IDOK);
}
