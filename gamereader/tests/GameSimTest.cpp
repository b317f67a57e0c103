// The simulator as tests and people use it: its window's controls write the
// game's memory, and the game core decodes what the reader reads from it.
#include "GameReader.h"
#include "GameSimProtocol.h"
#include "GameTables.h"
#include "MemoryImage.h"
#include "SimProcess.h"
#include "SnapshotDecoder.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

std::int32_t ReadOrFail(GameReader& reader, std::uint32_t dwAddress)
{
    std::int32_t nValue = 0;
    EXPECT_TRUE(reader.ReadDword(dwAddress, nValue)) << std::hex << dwAddress;
    return nValue;
}

void SelectItem(HWND hSim, int nId, int nIndex)
{
    HWND hCombo = GetDlgItem(hSim, nId);
    SendMessageW(hCombo, CB_SETCURSEL, nIndex, 0);
    // A program's own selection raises no notification: send the one a person's click would.
    SendMessageW(hSim, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
}

}  // namespace

TEST(GameSimulator, ControlsWriteTheGameMemory)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption));
    GameReader reader(strCaption);
    const HWND hSim = sim.Window();

    const struct {
        int nId, nIndex;
        std::uint32_t dwAddress;
        std::int32_t nValue;
    } selections[] = {
        {IdPointed, 1, AddrPointedUnit, RedUserIdentifier},
        {IdPointed, 2, AddrPointedUnit, BlueUserIdentifier},
        {IdPointed, 3 + 31, AddrPointedUnit, GenmaIdentifierTable[31]},
        {IdPointed, 0, AddrPointedUnit, 0},
        {IdBrightness, 0, AddrBrightnessWord, 0x00010000},
        {IdBrightness, 3, AddrBrightnessWord, 0x02000000},
        {IdDamage, 3, AddrDamagePercent, 75},
        {IdLevel, 4, AddrGenmaLevel, 4},
        {IdBlueCode, 25, AddrBlueUserCode, 25},
    };
    for (const auto& c : selections) {
        SelectItem(hSim, c.nId, c.nIndex);
        EXPECT_EQ(ReadOrFail(reader, c.dwAddress), c.nValue) << "control " << c.nId << " item " << c.nIndex;
    }

    SetDlgItemTextW(hSim, IdClock, L"600");
    SetDlgItemTextW(hSim, IdElapsed, L"-30");
    EXPECT_EQ(ReadOrFail(reader, AddrClockMinutes), 600);
    EXPECT_EQ(ReadOrFail(reader, AddrElapsedMinutes), -30);
    // Not a 32-bit number: the value stays.
    const wchar_t* const apszNotNumbers[] = {L"12x", L"2147483648", L"-2147483649", L"",
                                             L"0000000000000000000000000000000001"};  // longer than the buffer
    for (const wchar_t* pszText : apszNotNumbers) {
        SetDlgItemTextW(hSim, IdClock, pszText);
        EXPECT_EQ(ReadOrFail(reader, AddrClockMinutes), 600) << std::wcslen(pszText);
    }
    SetDlgItemTextW(hSim, IdClock, L"-2147483648");
    EXPECT_EQ(ReadOrFail(reader, AddrClockMinutes), INT32_MIN);

    SendDlgItemMessageW(hSim, IdWeakened, BM_CLICK, 0, 0);
    EXPECT_EQ(ReadOrFail(reader, AddrWeakened), 1);
    SendDlgItemMessageW(hSim, IdWeakened, BM_CLICK, 0, 0);
    EXPECT_EQ(ReadOrFail(reader, AddrWeakened), 0);

    // Code 8 is genma-user 14; rank 10 writes that genma-user's stats of rank 10.
    SelectItem(hSim, IdRedCode, 8);
    SelectItem(hSim, IdRedRank, 9);
    const UnitStats& stats = UserStatsTable[UserIndexOfCode(8)][9];
    const std::int32_t anExpected[] = {stats.attack, stats.defence, stats.magicAttack, stats.magicDefence, stats.speed};
    EXPECT_EQ(ReadOrFail(reader, AddrRedUserCode), 8);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ReadOrFail(reader, AddrRedUserStats + 4 * i), anExpected[i]) << "stat " << i;

    // A value stored from outside shows in its control.
    ASSERT_EQ(sim.SetDword(AddrDamagePercent, 90), 1);
    EXPECT_EQ(SendDlgItemMessageW(hSim, IdDamage, CB_GETCURSEL, 0, 0), 1);
    ASSERT_EQ(sim.SetDword(AddrDamagePercent, 85), 1);  // no such item
    EXPECT_EQ(SendDlgItemMessageW(hSim, IdDamage, CB_GETCURSEL, 0, 0), CB_ERR);
}

// The same image, once loaded as a memory image and once held by the
// simulator and read across processes, decodes to the same records.
TEST(GameSimulator, DecodesLikeTheMemoryImageItHolds)
{
    const std::string strImage = HostPathOnWine(EXAMPLE_IMAGE);
    CMemoryImage image;
    std::string strError;
    ASSERT_TRUE(LoadMemoryImage(strImage, image, strError)) << strError;

    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--image \"" + std::wstring(strImage.begin(), strImage.end()) + L"\""));
    GameReader reader(strCaption);

    MapInfo fromImage, fromGame;
    ASSERT_TRUE(ReadMapInfo(image, fromImage));
    ASSERT_TRUE(ReadMapInfo(reader, fromGame));
    EXPECT_EQ(fromGame.redUser, fromImage.redUser);
    EXPECT_EQ(fromGame.blueUser, fromImage.blueUser);
    EXPECT_EQ(fromGame.redRank, fromImage.redRank);
    EXPECT_EQ(fromGame.blueRank, fromImage.blueRank);
    EXPECT_EQ(fromGame.startTime, fromImage.startTime);
    EXPECT_EQ(fromGame.brightnessKind, fromImage.brightnessKind);

    TargetInfo targetImage, targetGame;
    ASSERT_TRUE(ReadTargetInfo(image, fromImage, targetImage));
    ASSERT_TRUE(ReadTargetInfo(reader, fromGame, targetGame));
    EXPECT_EQ(targetGame.kind, UnitKindGenma);
    EXPECT_EQ(targetGame.index, targetImage.index);
    EXPECT_EQ(targetGame.rank, targetImage.rank);
    EXPECT_EQ(targetGame.lightRevision, targetImage.lightRevision);
    EXPECT_EQ(targetGame.abilityRevision, targetImage.abilityRevision);
    EXPECT_EQ(targetGame.speedRevision, targetImage.speedRevision);
    EXPECT_EQ(targetGame.reductionRow, targetImage.reductionRow);
    EXPECT_EQ(targetGame.time, targetImage.time);
}

TEST(GameSimulator, BadArgumentsEndItWithAnError)
{
    const wchar_t* const cases[] = {
        L"--set 0x92f4b0",  // no value
        L"--set 92f4b0=1",  // address without 0x
        L"--set 0x92f4b0=abc",
        L"--set #=1",
        L"--set 0x10=1",  // outside the simulated memory
        L"--image Z:\\no\\such\\file.txt",
        L"--bogus",
        L"--caption",  // missing its text
        L"--answer-late 0",
        L"--answer-late 10001",
        L"--answer-late 90ms",
        L"--class",  // missing its name
        L"--class \"\"",
    };
    for (const wchar_t* pszArgs : cases)
        EXPECT_EQ(CSimProcess::RunToExit(pszArgs), static_cast<DWORD>(GameSimExitBadArguments))
            << std::string(pszArgs, pszArgs + std::wcslen(pszArgs));
}

TEST(GameSimulator, ToRunningHandsValuesToTheRunningSimulator)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption));  // the reader finds visible games only
    EXPECT_EQ(
        CSimProcess::RunToExit(L"--to-running --caption \"" + strCaption + L"\" --set 0xa0eb2c=80 --set 0xa0eb88=4"),
        static_cast<DWORD>(GameSimExitOk));
    GameReader reader(strCaption);
    std::int32_t nDamage = 0, nLevel = 0;
    ASSERT_TRUE(reader.ReadDword(0xa0eb2c, nDamage));
    ASSERT_TRUE(reader.ReadDword(0xa0eb88, nLevel));
    EXPECT_EQ(nDamage, 80);
    EXPECT_EQ(nLevel, 4);

    // No simulator under that caption, or an address it does not hold.
    EXPECT_EQ(CSimProcess::RunToExit(L"--to-running --caption \"no such game\" --set 0xa0eb2c=70"),
              static_cast<DWORD>(GameSimExitBadArguments));
    EXPECT_EQ(CSimProcess::RunToExit(L"--to-running --caption \"" + strCaption + L"\" --set 0x7fffffff=1"),
              static_cast<DWORD>(GameSimExitBadArguments));
}
