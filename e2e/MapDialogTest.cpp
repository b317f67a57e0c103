// The map dialog, opened by its registered message from another process:
// filled from the map settings the overlay holds, refusing OK on a
// placeholder, and handing the edited values back.
#include "DesktopBackdrop.h"
#include "ExpectedFigures.h"
#include "GameSession.h"
#include "MapDialogIds.h"
#include "MapDialogItems.h"
#include "MessageNames.h"
#include "OverlayReadback.h"
#include "ProcessWindows.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

namespace {

enum MapDialogControl : int {
    IdOk = IDOK,
    IdCancel = IDCANCEL,
    IdRedUserBox = IDC_MAP_RED_USER,
    IdBlueUserBox = IDC_MAP_BLUE_USER,
    IdRedRankBox = IDC_MAP_RED_RANK,
    IdBlueRankBox = IDC_MAP_BLUE_RANK,
    IdBrightnessBox = IDC_MAP_BRIGHTNESS,
    IdStartHourBox = IDC_MAP_START_HOUR,
};

MapDialogSelection SelectionOf(HWND hDialog)
{
    auto box = [&](int nId) { return RemoteComboSelection(GetDlgItem(hDialog, nId)); };
    return {box(IdRedUserBox),  box(IdBlueUserBox),   box(IdRedRankBox),
            box(IdBlueRankBox), box(IdBrightnessBox), box(IdStartHourBox)};
}

::testing::AssertionResult SameSelection(const MapDialogSelection& shown, const MapDialogSelection& expected)
{
    const int nShown[] = {shown.redUser,  shown.blueUser,   shown.redRank,
                          shown.blueRank, shown.brightness, shown.startHour};
    const int nExpected[] = {expected.redUser,  expected.blueUser,   expected.redRank,
                             expected.blueRank, expected.brightness, expected.startHour};
    for (int i = 0; i < 6; ++i)
        if (nShown[i] != nExpected[i])
            return ::testing::AssertionFailure()
                   << "box " << IdRedUserBox + i << " selects item " << nShown[i] << ", expected " << nExpected[i];
    return ::testing::AssertionSuccess();
}

// A message box of the process: a dialog other than the given ones with a
// static text equal to strText.
HWND FindMessageBox(DWORD dwProcessId, const std::wstring& strText, HWND hNot1, HWND hNot2)
{
    for (HWND hDialog : TopLevelWindowsOf(dwProcessId, L"#32770")) {
        if (hDialog == hNot1 || hDialog == hNot2 || !IsWindowVisible(hDialog))
            continue;
        for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
            if (ClassNameOf(hChild) == L"Static" && RemoteWindowText(hChild) == strText)
                return hDialog;
    }
    return nullptr;
}

class MapDialogTest : public ::testing::Test
{
protected:
    HWND OpenMapDialog()
    {
        static const UINT s_uShowMap = RegisterWindowMessageW(MsgNameShowMapDialog);
        // Its handler returns when the dialog closes: post, do not send.
        PostMessageW(m_Pair.OverlayWindow(), s_uShowMap, 0, 0);
        HWND hDialog = nullptr;
        WaitFor([&] { return (hDialog = DialogWithCaption(m_Pair.OverlayId(), MapDialogCaption)) != nullptr; });
        return hDialog;
    }

    void Press(HWND hDialog, int nButton) { ClickAt(CenterOf(ScreenRectOf(GetDlgItem(hDialog, nButton)))); }

    bool Closes(HWND hDialog)
    {
        return WaitFor([&] { return !IsWindow(hDialog); });
    }

    CProgramPair m_Pair;
};

}  // namespace

TEST_F(MapDialogTest, OkWithABoxOnItsPlaceholderShowsTheMessageAndStaysOpen)
{
    // No game runs: the overlay has never read map settings.
    ASSERT_TRUE(m_Pair.Start());
    ASSERT_TRUE(m_Pair.FindWindows()) << m_Pair.Problem();
    const HWND hDialog = OpenMapDialog();
    ASSERT_TRUE(hDialog) << "the map dialog did not open";
    EXPECT_TRUE(WaitFor([&] { return SelectionOf(hDialog).redUser == 0; }));
    EXPECT_TRUE(SameSelection(SelectionOf(hDialog), {0, 0, 0, 0, 0, 0}));
    // The first opening is centred on the screen.
    const POINT ptCentre = CenterOf(ScreenRectOf(hDialog));
    EXPECT_NEAR(ptCentre.x, GetSystemMetrics(SM_CXSCREEN) / 2, 2);
    EXPECT_NEAR(ptCentre.y, GetSystemMetrics(SM_CYSCREEN) / 2, 2);

    Press(hDialog, IdOk);
    HWND hMessage = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        return (hMessage = FindMessageBox(m_Pair.OverlayId(), MapDialogUnselectedMessage, hDialog,
                                          m_Pair.OverlayWindow())) != nullptr;
    })) << "no message box about the unselected boxes";
    if (hMessage) {
        wchar_t szCaption[64] = L"";
        GetWindowTextW(hMessage, szCaption, 64);
        EXPECT_STREQ(szCaption, L"ORVASK_U") << "the caption is the program's name";
        ClickAt(CenterOf(ScreenRectOf(FindWindowExW(hMessage, nullptr, L"Button", nullptr))));
        EXPECT_TRUE(Closes(hMessage));
    }
    EXPECT_TRUE(IsWindow(hDialog)) << "OK closed the dialog with boxes on their placeholders";
    Press(hDialog, IdCancel);
    EXPECT_TRUE(Closes(hDialog));
    EXPECT_TRUE(m_Pair.IsOverlayRunning());
}

TEST_F(MapDialogTest, FilledFromTheGameAndGivesBackTheEditedValues)
{
    CGameSession game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(m_Pair.Start());
    ASSERT_TRUE(m_Pair.FindWindows()) << m_Pair.Problem();
    // The overlay stays hidden, so only this wheel turn reads the game; the
    // pinned guard's title shows that it has.
    MoveMouse(BareDesktop);
    WheelAwayFromUser();
    OverlayFigures pinned;
    std::string strError;
    ASSERT_TRUE(ExpectedFigures(game.Image(), {{}, StoredSide(game.Target(), true), {}}, pinned, strError)) << strError;
    ASSERT_TRUE(WaitFor([&] { return RemoteWindowText(m_Pair.OverlayItem(IdGuardLabel)) == pinned.guardLabel; }));

    const MapDialogSelection fromGame = SelectionFromMapInfo(game.Map());
    HWND hDialog = OpenMapDialog();
    ASSERT_TRUE(hDialog) << "the map dialog did not open";
    EXPECT_TRUE(WaitFor([&] { return SameSelection(SelectionOf(hDialog), fromGame); }))
        << SameSelection(SelectionOf(hDialog), fromGame).message();

    // One item further down in the brightness box, chosen with the keyboard.
    const HWND hBrightness = GetDlgItem(hDialog, IdBrightnessBox);
    ClickAt(CenterOf(ScreenRectOf(hBrightness)));
    PressKey(L"Down");
    PressKey(L"Return");
    MapDialogSelection edited = fromGame;
    edited.brightness = fromGame.brightness + 1;
    ASSERT_TRUE(WaitFor([&] { return RemoteComboSelection(hBrightness) == edited.brightness; }));
    Press(hDialog, IdOk);
    ASSERT_TRUE(Closes(hDialog));

    MoveMouse(BareDesktop);
    hDialog = OpenMapDialog();
    ASSERT_TRUE(hDialog) << "the map dialog did not open again";
    EXPECT_TRUE(WaitFor([&] { return SameSelection(SelectionOf(hDialog), edited); }))
        << SameSelection(SelectionOf(hDialog), edited).message();
    // Later openings are placed around the mouse cursor.
    const RECT rc = ScreenRectOf(hDialog);
    EXPECT_TRUE(PtInRect(&rc, BareDesktop));
    Press(hDialog, IdCancel);
    EXPECT_TRUE(Closes(hDialog));
}
