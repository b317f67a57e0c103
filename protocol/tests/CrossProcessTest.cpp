// Two processes: this test and protocol-peer.exe, which registers the same
// names from its own copy of the library.
#include "PeerSend.h"
#include "RegisteredMessages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

HWND g_hPeerWnd = nullptr;

LRESULT CALLBACK TestWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_REG_SET_WINDOW_HANDLE) {
        g_hPeerWnd = reinterpret_cast<HWND>(wParam);
        return 1;
    }
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

std::wstring PeerPath()
{
    wchar_t szPath[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    std::wstring strPath(szPath);
    return strPath.substr(0, strPath.find_last_of(L"\\/") + 1) + L"protocol-peer.exe";
}

// Pumps this thread's messages (the peer's sends arrive through them) until
// bDone() or the time-out.
template <class Done>
bool PumpUntil(Done bDone, HANDLE hProcess, DWORD dwTimeoutMs)
{
    const DWORD dwStart = GetTickCount();
    while (!bDone()) {
        if (GetTickCount() - dwStart > dwTimeoutMs)
            return false;
        MsgWaitForMultipleObjects(1, &hProcess, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    return true;
}

class CrossProcess : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = TestWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OrvaskProtocolTest";
        RegisterClassW(&wc);
        s_hTestWnd = CreateWindowExW(0, wc.lpszClassName, L"protocol test", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                     nullptr, wc.hInstance, nullptr);
        ASSERT_NE(s_hTestWnd, nullptr);

        std::wstring strCmd = L"\"" + PeerPath() + L"\" " + std::to_wstring(reinterpret_cast<INT_PTR>(s_hTestWnd));
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        ASSERT_TRUE(CreateProcessW(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            << "cannot start " << std::string(strCmd.begin(), strCmd.end());
        CloseHandle(pi.hThread);
        s_hPeer = pi.hProcess;
        // The peer announces its window with a synchronous send to ours.
        ASSERT_TRUE(PumpUntil([] { return g_hPeerWnd != nullptr; }, s_hPeer, 20000));
    }

    static void TearDownTestSuite()
    {
        // "WM_REG_EXIT" is answered with 1 and ends the peer.
        if (g_hPeerWnd) {
            EXPECT_EQ(SendMessageW(g_hPeerWnd, WM_REG_EXIT, 0, 0), 1);
        }
        if (s_hPeer) {
            EXPECT_EQ(WaitForSingleObject(s_hPeer, 10000), WAIT_OBJECT_0);
            DWORD dwExit = 1;
            GetExitCodeProcess(s_hPeer, &dwExit);
            EXPECT_EQ(dwExit, 0u);
            CloseHandle(s_hPeer);
        }
        DestroyWindow(s_hTestWnd);
    }

    static HWND s_hTestWnd;
    static HANDLE s_hPeer;
};

HWND CrossProcess::s_hTestWnd = nullptr;
HANDLE CrossProcess::s_hPeer = nullptr;

}  // namespace

TEST(RegisteredMessages, TenDistinctNumbersInTheRegisteredRange)
{
    const UINT auAll[] = {WM_REG_GLOBAL_MOUSE_HOOK, WM_REG_CHANGE_VISIBLE,
                          WM_REG_IS_INSIDE_CURSOR,  WM_REG_SET_WINDOW_HANDLE,
                          WM_REG_GET_GENMA_INDEX,   WM_REG_REVISION_CHANGE,
                          WM_REG_SWHO_MAP_DIALOG,   WM_REG_SWAP_ATTACK_GUARD,
                          WM_REG_CHANGE_MAGIC,      WM_REG_EXIT};
    std::set<UINT> numbers;
    for (UINT u : auAll) {
        EXPECT_GE(u, 0xC000u);
        EXPECT_LE(u, 0xFFFFu);
        numbers.insert(u);
    }
    EXPECT_EQ(numbers.size(), 10u);
    EXPECT_EQ(WM_REG_EXIT, RegisterWindowMessageW(L"WM_REG_EXIT"));
}

TEST_F(CrossProcess, PeerHandedItsWindowOverWithSetWindowHandle)
{
    DWORD dwPid = 0;
    GetWindowThreadProcessId(g_hPeerWnd, &dwPid);
    EXPECT_EQ(dwPid, GetProcessId(s_hPeer));
}

// The peer answers with its own number for the name: equal to ours only when
// both processes registered the same number and the peer routed it by name.
TEST_F(CrossProcess, SameNamesGiveSameNumbersInBothProcesses)
{
    const struct {
        const char* pszName;
        UINT uMsg;
    } cases[] = {
        {"GLOBAL_MOUSE_HOOK", WM_REG_GLOBAL_MOUSE_HOOK}, {"CHANGE_VISIBLE", WM_REG_CHANGE_VISIBLE},
        {"IS_INSIDE_CURSOR", WM_REG_IS_INSIDE_CURSOR},   {"SET_WINDOW_HANDLE", WM_REG_SET_WINDOW_HANDLE},
        {"GET_GENMA_INDEX", WM_REG_GET_GENMA_INDEX},     {"SWHO_MAP_DIALOG", WM_REG_SWHO_MAP_DIALOG},
        {"SWAP_ATTACK_GUARD", WM_REG_SWAP_ATTACK_GUARD}, {"CHANGE_MAGIC", WM_REG_CHANGE_MAGIC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendMessageW(g_hPeerWnd, c.uMsg, 0, 0), static_cast<LRESULT>(c.uMsg)) << c.pszName;
}

TEST_F(CrossProcess, ParametersReachThePeerAndItsResultComesBack)
{
    const struct {
        WPARAM wParam;
        LPARAM lParam;
        LRESULT lResult;
    } cases[] = {
        {1, 3, 1003},   // attack rank "3"
        {1, 0, 1000},   // back to the header entry
        {4, -1, 3999},  // guard modifier, nothing selected
        {0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendMessageW(g_hPeerWnd, WM_REG_REVISION_CHANGE, c.wParam, c.lParam), c.lResult)
            << c.wParam << "," << c.lParam;
}

TEST_F(CrossProcess, NameDifferingInOneLetterIsAMessageNobodyHandles)
{
    const UINT uOther = RegisterWindowMessageW(L"WM_REG_SHOW_MAP_DIALOG");
    EXPECT_NE(uOther, WM_REG_SWHO_MAP_DIALOG);
    EXPECT_EQ(SendMessageW(g_hPeerWnd, uOther, 0, 0), 0);
    EXPECT_EQ(SendMessageW(g_hPeerWnd, WM_REG_SWHO_MAP_DIALOG, 0, 0), static_cast<LRESULT>(WM_REG_SWHO_MAP_DIALOG));
}

TEST_F(CrossProcess, ABoundedSendGivesThePeersAnswerOrGivesUpOnASilentPeer)
{
    LRESULT result = 0;
    ASSERT_TRUE(SendToPeer(g_hPeerWnd, WM_REG_REVISION_CHANGE, 2, 5, &result));
    EXPECT_EQ(result, 2005);
    EXPECT_FALSE(SendToPeer(nullptr, WM_REG_CHANGE_VISIBLE));

    // The peer stops taking messages for a while: the send gives up long
    // before the peer would answer, and succeeds again once it does.
    constexpr DWORD StallMs = 4000;
    // Sent, not posted: the peer takes sent messages before posted ones.
    DWORD_PTR dwIgnored = 0;
    SendMessageTimeoutW(g_hPeerWnd, WM_APP, StallMs, 0, SMTO_NORMAL, 100, &dwIgnored);
    const DWORD dwStart = GetTickCount();
    EXPECT_FALSE(SendToPeer(g_hPeerWnd, WM_REG_CHANGE_VISIBLE, 0, 0, &result));
    EXPECT_LT(GetTickCount() - dwStart, StallMs / 2) << "the send waited for the silent peer";
    // Silent now: the next sends wait for nothing. Its answers to them, once
    // it takes messages again, end the silence.
    const DWORD dwSilentStart = GetTickCount();
    for (LPARAM lValue = 1; lValue <= 5; ++lValue)
        EXPECT_FALSE(SendToPeer(g_hPeerWnd, WM_REG_REVISION_CHANGE, 0, lValue, &result));
    EXPECT_LT(GetTickCount() - dwSilentStart, 2 * PeerAnswerTimeoutMs) << "sends to a silent peer still wait";
    EXPECT_TRUE(PumpUntil([&] { return SendToPeer(g_hPeerWnd, WM_REG_CHANGE_VISIBLE, 0, 0, &result); }, s_hPeer,
                          StallMs + 10000));
    EXPECT_EQ(result, static_cast<LRESULT>(WM_REG_CHANGE_VISIBLE));
}

// While the peer is stopped, the overlay asks on every tick over the panel's
// place and the player presses and picks: once the peer takes messages
// again, it gets one of each question and press, and each setting's last value.
TEST_F(CrossProcess, ASilentPeerGetsOneSendOfEachKindAndEachSettingsLastValue)
{
    ASSERT_EQ(SendMessageW(g_hPeerWnd, WM_APP + 3, 0, 0), 1);  // counts from here
    constexpr DWORD StallMs = 3000;
    DWORD_PTR dwIgnored = 0;
    SendMessageTimeoutW(g_hPeerWnd, WM_APP, StallMs, 0, SMTO_NORMAL, 100, &dwIgnored);
    EXPECT_FALSE(SendToPeer(g_hPeerWnd, WM_REG_IS_INSIDE_CURSOR));  // times out; arrives later all the same
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(SendToPeer(g_hPeerWnd, WM_REG_IS_INSIDE_CURSOR));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(SendToPeer(g_hPeerWnd, WM_REG_CHANGE_VISIBLE));
    for (LPARAM lValue = 1; lValue <= 4; ++lValue)
        EXPECT_FALSE(SendToPeer(g_hPeerWnd, WM_REG_REVISION_CHANGE, 3, lValue));
    EXPECT_FALSE(SendToPeer(g_hPeerWnd, WM_REG_REVISION_CHANGE, 4, 2));

    // The held-back value follows the answer to the first one.
    LRESULT lastValue = 0;
    EXPECT_TRUE(PumpUntil([&] { return SendToPeer(g_hPeerWnd, WM_APP + 2, 3, 0, &lastValue) && lastValue == 4; },
                          s_hPeer, StallMs + 10000));
    // Whether the send that timed out is still delivered late is the
    // platform's affair (this Wine drops it); nothing waits for it.
    const struct {
        const char* pszWhat;
        UINT uMsg;
        LRESULT lLeast, lMost;
    } cases[] = {
        {"a question on every tick: one more than the one that timed out", WM_REG_IS_INSIDE_CURSOR, 1, 2},
        {"a press three times", WM_REG_CHANGE_VISIBLE, 1, 1},
        {"four values of one setting and one of another", WM_REG_REVISION_CHANGE, 3, 3},
    };
    for (const auto& c : cases) {
        const LRESULT lArrived = SendMessageW(g_hPeerWnd, WM_APP + 1, c.uMsg, 0);
        EXPECT_GE(lArrived, c.lLeast) << c.pszWhat;
        EXPECT_LE(lArrived, c.lMost) << c.pszWhat;
    }
    EXPECT_EQ(SendMessageW(g_hPeerWnd, WM_APP + 2, 4, 0), 2);
}
