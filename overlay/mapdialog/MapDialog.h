// The map dialog: the player enters the map settings (both teams'
// genma-users and ranks, the light, the start hour) by hand. It opens on a
// copy of the current settings and gives all six back on OK; it will not
// close with OK while a box is on its placeholder.
#pragma once

#include "ComboBoxBase.h"
#include "DialogBase.h"
#include "MapInfo.h"

class CMapDialog : public CDialogBase
{
public:
    // bFirstTime: centre on the desktop instead of around the cursor.
    CMapDialog(HWND hOwner, const MapInfo& map, bool bFirstTime);

    MapInfo m_Map;  // the settings shown; the chosen ones after OK
    bool m_bFirstTime;

    CComboBoxBase m_cmbRedUser;
    CComboBoxBase m_cmbBlueUser;
    CComboBoxBase m_cmbRedRank;
    CComboBoxBase m_cmbBlueRank;
    CComboBoxBase m_cmbBrightness;
    CComboBoxBase m_cmbStartHour;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillBoxes();
    void CentreOnDesktop();
};
