#include "GameReader.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// A window of this process that counts the caption requests it gets: each
// window search asks it once, so the count tells how many searches ran.
class CSearchCounter {
public:
    CSearchCounter()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = CountingProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OrvaskSearchCounter";
        RegisterClassW(&wc);
        m_hWnd = CreateWindowExW(0, wc.lpszClassName, L"counter", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        s_nRequests = 0;
    }
    ~CSearchCounter() { DestroyWindow(m_hWnd); }
    int Searches() const { return s_nRequests; }

private:
    static LRESULT CALLBACK CountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        if (uMsg == WM_GETTEXT)
            ++s_nRequests;
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }
    static int s_nRequests;
    HWND m_hWnd = nullptr;
};

int CSearchCounter::s_nRequests = 0;

constexpr DWORD AddrElapsed = 0x92f4b0;

}  // namespace

TEST(GameReader, ReadsTheValuesTheSimulatorHolds)
{
    wchar_t szTemp[MAX_PATH];
    GetTempPathW(MAX_PATH, szTemp);
    const std::wstring strImage = std::wstring(szTemp) + L"orvask-ゲーム-" +  // a name beyond ASCII
                                  std::to_wstring(GetCurrentProcessId()) + L".txt";
    FILE* pFile = _wfopen(strImage.c_str(), L"w");
    ASSERT_NE(pFile, nullptr);
    std::fputs("# clock and a genma\n0xa0e514 600\n0xa0eb40 0x903cbe  # pointed unit\n0xa0eb2c 80\n", pFile);
    std::fclose(pFile);

    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--image \"" + strImage + L"\" --set 0x92f4b0=90 --set 0x907130=-7 "
                                          L"--set 0xa0eb2c=0xffffffff --set 0x9071b8=0x7fffffff"));
    DeleteFileW(strImage.c_str());

    GameReader reader(strCaption);
    const struct { DWORD dwAddress; std::int32_t nValue; } cases[] = {
        {0xa0e514, 600},         // from the image
        {0xa0eb40, 0x903cbe},
        {0x92f4b0, 90},          // --set
        {0x907130, -7},
        {0xa0eb2c, -1},          // --set after the image wins
        {0x9071b8, 0x7fffffff},
        {0xa0eb88, 0},           // never set: zero
    };
    for (const auto& c : cases) {
        std::int32_t nValue = 12345;
        EXPECT_TRUE(reader.ReadDword(c.dwAddress, nValue)) << std::hex << c.dwAddress;
        EXPECT_EQ(nValue, c.nValue) << std::hex << c.dwAddress;
    }
    EXPECT_TRUE(reader.IsAttached());

    // Values changed while attached are seen by the next read; parameters
    // that do not fit the game's 32 bits store nothing anywhere.
    const struct { WPARAM wAddress; LPARAM lValue; LRESULT lResult; std::int32_t nRead; } sends[] = {
        {0xa0eb88, 4, 1, 4},
        {0x100, 5, 0, 4},                            // outside the simulated memory
        {(WPARAM{1} << 32) | 0xa0eb88, 6, 0, 4},     // address beyond 32 bits
        {0xa0eb88, (LPARAM{1} << 32) | 7, 0, 4},     // value beyond 32 bits
        {0xa0eb88, LPARAM{0xFFFFFFFF}, 1, -1},       // a zero-extended 32-bit value
        {0xa0eb88, -2, 1, -2},
    };
    for (const auto& c : sends) {
        EXPECT_EQ(sim.SetDword(c.wAddress, c.lValue), c.lResult) << std::hex << c.wAddress << " " << c.lValue;
        std::int32_t nValue = 0;
        EXPECT_TRUE(reader.ReadDword(0xa0eb88, nValue));
        EXPECT_EQ(nValue, c.nRead) << std::hex << c.wAddress << " " << c.lValue;
    }
}

TEST(GameReader, UnreadableAddressFailsButTheReaderStaysAttached)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=5"));
    GameReader reader(strCaption);
    CSearchCounter counter;
    std::int32_t nValue = 0;
    EXPECT_FALSE(reader.ReadDword(0x10, nValue));
    EXPECT_EQ(counter.Searches(), 2);  // the first attach, then one re-attach
    EXPECT_TRUE(reader.IsAttached());
    // The failed step is kept for a report: the read, where, and why.
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::ReadMemory);
    EXPECT_EQ(reader.LastFailure().address, 0x10u);
    EXPECT_EQ(reader.LastFailure().processId, sim.ProcessId());
    EXPECT_NE(reader.LastFailure().error, 0u);
    EXPECT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 5);
    EXPECT_EQ(counter.Searches(), 2);
}

TEST(GameReader, HiddenGameWindowDoesNotMatchTheNextVisibleOneDoes)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess hidden;
    ASSERT_TRUE(hidden.Start(strCaption, L"--hidden --set 0x92f4b0=1"));
    GameReader reader(strCaption);
    std::int32_t nValue = 0;
    EXPECT_FALSE(reader.Attach());
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::FindWindow);
    EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_FALSE(reader.IsAttached());

    CSimProcess visible;
    ASSERT_TRUE(visible.Start(strCaption, L"--set 0x92f4b0=2"));
    EXPECT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 2);
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::None);
    EXPECT_EQ(reader.LastFailure().processId, visible.ProcessId());
}

TEST(GameReader, GameRestartedWhileAttachedIsFoundAgainByTheNextRead)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=1"));
    GameReader reader(strCaption);
    std::int32_t nValue = 0;
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 1);

    sim.Kill();
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=2"));
    CSearchCounter counter;
    EXPECT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 2);
    EXPECT_EQ(counter.Searches(), 1);

    // Game gone for good: the read fails and no handle is kept.
    sim.Kill();
    EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_FALSE(reader.IsAttached());
}

TEST(GameReader, OneRefreshReadsOneCopyOfEachBlock)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    // 0x900ffe straddles two pages.
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=1 --set 0x92f4b4=5 --set 0x900ffe=0x12345678"));
    GameReader reader(strCaption);
    std::int32_t nValue = 0;
    reader.BeginRefresh();
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 1);
    ASSERT_EQ(sim.SetDword(AddrElapsed, 2), 1);
    ASSERT_EQ(sim.SetDword(0x92f4b4, 6), 1);
    // The same refresh: values of one moment, from the copy.
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 1);
    ASSERT_TRUE(reader.ReadDword(0x92f4b4, nValue));
    EXPECT_EQ(nValue, 5);
    ASSERT_TRUE(reader.ReadDword(0x900ffe, nValue));
    EXPECT_EQ(nValue, 0x12345678);
    // The next refresh sees the game as it is now.
    reader.BeginRefresh();
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 2);

    // A game started again between refreshes is found, its values fresh.
    sim.Kill();
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=3"));
    reader.BeginRefresh();
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 3);
    // An address the game does not have still fails.
    EXPECT_FALSE(reader.ReadDword(0x10, nValue));
}

TEST(GameReader, WithoutTheGameEveryReadSearchesOnceAndFails)
{
    GameReader reader(UniqueGameCaption());
    CSearchCounter counter;
    std::int32_t nValue = 0;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
        EXPECT_FALSE(reader.IsAttached());
        EXPECT_EQ(counter.Searches(), i);
    }
}
