#include "App.h"
#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"
#include "Handle.h"
#include "MessageMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr UINT kTemplate = 200;
constexpr int kText = 300;
constexpr UINT WM_TEST_THROW = WM_APP + 1;

// Runs one scripted action once the modal loop is running, then records
// what reached the object.
class CScriptedDialog : public CDialog
{
public:
    explicit CScriptedDialog(UINT message, WPARAM wParam = 0) : CDialog(kTemplate), m_message(message), m_wParam(wParam)
    {}

    CStatic m_text;
    bool m_bThrowInInit = false;
    int m_nThrows = 0;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_bThrowInInit)
            throw std::runtime_error("init");
        ::PostMessageW(m_hWnd, m_message, m_wParam, 0);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kText, m_text); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TEST_THROW) {
            ++m_nThrows;
            // Nothing may unwind through the platform; the dialog must still end.
            ::PostMessageW(m_hWnd, WM_COMMAND, IDOK, 0);
            throw std::runtime_error("handler");
        }
        if (message == WM_APP + 2) {
            EndDialog(static_cast<int>(wParam));
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

private:
    UINT m_message;
    WPARAM m_wParam;
};

}  // namespace

TEST(ClassLayerDialog, ModalDialogEndsWithTheRequestedResult)
{
    struct Case {
        UINT message;
        WPARAM wParam;
        INT_PTR expected;
    };
    const Case cases[] = {
        {WM_COMMAND, IDOK, IDOK},          // OK button / Enter
        {WM_COMMAND, IDCANCEL, IDCANCEL},  // Cancel button / Escape
        {WM_CLOSE, 0, IDCANCEL},           // the close command becomes a cancel request
        {WM_APP + 2, 42, 42},              // EndDialog from a handler
        {WM_TEST_THROW, 0, IDOK},          // a throwing handler does not end the program
    };
    for (const Case& c : cases) {
        CScriptedDialog dlg(c.message, c.wParam);
        EXPECT_EQ(dlg.DoModal(), c.expected) << c.message << " " << c.wParam;
        EXPECT_EQ(dlg.m_hWnd, nullptr);
        EXPECT_EQ(dlg.m_text.m_hWnd, nullptr);  // unbound when its window went
        EXPECT_EQ(dlg.m_nThrows, c.message == WM_TEST_THROW ? 1 : 0);
    }
}

TEST(ClassLayerDialog, ThrowingInitialisationStillGivesAWorkingDialog)
{
    CScriptedDialog dlg(WM_COMMAND, IDOK);
    dlg.m_bThrowInInit = true;
    ASSERT_TRUE(dlg.Create());
    EXPECT_NE(dlg.m_text.m_hWnd, nullptr);  // bound before the throw
    dlg.SendMessage(WM_COMMAND, IDCANCEL);  // a modeless dialog is destroyed by its end
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

namespace {

const UINT WM_TEST_REGISTERED = ::RegisterWindowMessageW(L"classlayer-test-registered");
const UINT WM_TEST_UNHANDLED = ::RegisterWindowMessageW(L"classlayer-test-unhandled");
const UINT kFailedRegistration = 0;

// Records what reaches its typed handlers.
class CHandlerDialog : public CDialog
{
public:
    CHandlerDialog() : CDialog(kTemplate) {}

    std::vector<std::pair<UINT, UINT>> m_commands;  // code, id
    std::vector<UINT_PTR> m_timers;
    std::vector<std::pair<WPARAM, LPARAM>> m_registered;

protected:
    bool OnCommand(UINT nCode, UINT nID, HWND) override
    {
        m_commands.emplace_back(nCode, nID);
        return true;
    }
    bool OnTimer(UINT_PTR nIDEvent) override
    {
        m_timers.push_back(nIDEvent);
        return true;
    }
    bool OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        static const CRegisteredMessageMap<CHandlerDialog>::Entry entries[] = {
            {kFailedRegistration, &CHandlerDialog::OnTestMessage},
            {WM_TEST_REGISTERED, &CHandlerDialog::OnTestMessage},
        };
        return CRegisteredMessageMap<CHandlerDialog>::Dispatch(this, entries, message, wParam, lParam, pResult);
    }

private:
    LRESULT OnTestMessage(WPARAM wParam, LPARAM lParam)
    {
        m_registered.emplace_back(wParam, lParam);
        return 7;
    }
};

}  // namespace

TEST(ClassLayerDialog, TypedHandlersReceiveTheirMessages)
{
    CHandlerDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(300, 5));
    dlg.SendMessage(WM_TIMER, 9);
    EXPECT_EQ(dlg.SendMessage(WM_TEST_REGISTERED, 1, -2), 7);
    EXPECT_EQ(dlg.SendMessage(WM_TEST_UNHANDLED, 3, 4), 0);
    EXPECT_EQ(dlg.SendMessage(WM_NULL, 5, 6), 0);  // not taken for a failed registration
    EXPECT_EQ(dlg.m_commands, (std::vector<std::pair<UINT, UINT>>{{5, 300}}));
    EXPECT_EQ(dlg.m_timers, std::vector<UINT_PTR>{9});
    EXPECT_EQ(dlg.m_registered, (std::vector<std::pair<WPARAM, LPARAM>>{{1, -2}}));
    dlg.SendMessage(WM_COMMAND, IDOK);  // OK still ends the dialog
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(ClassLayerWindow, OneWrapperPerWindowUntilItIsDestroyed)
{
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    CStatic first, second;
    EXPECT_TRUE(first.SubclassWindow(hWnd));
    EXPECT_FALSE(second.SubclassWindow(hWnd));
    EXPECT_FALSE(first.SubclassWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &first);
    EXPECT_EQ(first.UnsubclassWindow(), hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_TRUE(second.SubclassWindow(hWnd));
    ::DestroyWindow(hWnd);
    EXPECT_EQ(second.m_hWnd, nullptr);
    EXPECT_FALSE(second.SubclassWindow(nullptr));
}

namespace {
WNDPROC g_pfnBelowOuter;
LRESULT CALLBACK OuterProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::CallWindowProcW(g_pfnBelowOuter, hWnd, message, wParam, lParam);
}
}  // namespace

TEST(ClassLayerWindow, LettingGoUnderAnotherProcedureKeepsTheChainWhole)
{
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    CStatic first, second;
    ASSERT_TRUE(first.SubclassWindow(hWnd));
    g_pfnBelowOuter =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc)));
    EXPECT_EQ(first.UnsubclassWindow(), hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    // The static control still gets its messages through both procedures.
    ::SetWindowTextW(hWnd, L"through");
    wchar_t szText[16] = {};
    ::GetWindowTextW(hWnd, szText, 16);
    EXPECT_STREQ(szText, L"through");
    EXPECT_TRUE(second.SubclassWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &second);
    ::DestroyWindow(hWnd);
    EXPECT_EQ(second.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(ClassLayerObjects, NamedMutexKnowsWhetherItExistedBefore)
{
    CMutex first(false, L"classlayer-test-mutex");
    CMutex second(false, L"classlayer-test-mutex");
    CMutex other(false, L"classlayer-test-mutex-2");
    ASSERT_NE(first.m_hObject, nullptr);
    EXPECT_FALSE(first.m_bAlreadyExisted);
    EXPECT_TRUE(second.m_bAlreadyExisted);
    EXPECT_FALSE(other.m_bAlreadyExisted);
    EXPECT_TRUE(first.Lock(0));
    EXPECT_TRUE(first.Unlock());
}

// A kernel handle is open while the platform still answers for it.
bool IsOpen(HANDLE hObject)
{
    DWORD dwFlags = 0;
    return ::GetHandleInformation(hObject, &dwFlags) != FALSE;
}

TEST(ClassLayerObjects, KernelHandleClosesWhatItOwnsOnce)
{
    const HANDLE hFirst = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE hSecond = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(hFirst && hSecond);
    {
        CHandle owner(hFirst);
        owner.Reset(hSecond);
        EXPECT_FALSE(IsOpen(hFirst));  // replaced: closed
        CHandle moved(std::move(owner));
        EXPECT_FALSE(owner);
        EXPECT_EQ(moved.Get(), hSecond);
        EXPECT_TRUE(IsOpen(hSecond));
    }
    EXPECT_FALSE(IsOpen(hSecond));  // closed by the destructor of its last owner

    const HANDLE hKept = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    {
        CHandle owner(hKept);
        EXPECT_EQ(owner.Release(), hKept);
    }
    EXPECT_TRUE(IsOpen(hKept));  // given away: the caller closes it
    CHandle closer(hKept);
    EXPECT_TRUE(closer.Close());
    EXPECT_FALSE(closer);
    EXPECT_FALSE(IsOpen(hKept));

    // Both failure values are empty and never passed to CloseHandle.
    for (const HANDLE hEmpty : {HANDLE{nullptr}, INVALID_HANDLE_VALUE}) {
        CHandle empty(hEmpty);
        EXPECT_FALSE(empty);
        EXPECT_FALSE(empty.Close());
    }
}

TEST(ClassLayerObjects, GdiWrappersDeleteWhatTheyReplace)
{
    CBrush brush(0x0000FF);
    HBRUSH hOld = brush;
    ASSERT_NE(hOld, nullptr);
    ASSERT_TRUE(brush.CreateSolidBrush(0x00FF00));
    EXPECT_EQ(::GetObjectType(hOld), 0u);  // deleted
    HBRUSH hKept = brush.Detach();
    EXPECT_EQ(brush.GetSafeHandle(), nullptr);
    EXPECT_EQ(::GetObjectType(hKept), static_cast<DWORD>(OBJ_BRUSH));
    ::DeleteObject(hKept);

    CRgn rgn;
    EXPECT_TRUE(rgn.CreateRectRgn(0, 0, 5, 5));
    CImageList images;
    EXPECT_TRUE(images.Create(16, 16, ILC_COLOR, 0, 0));
    EXPECT_TRUE(images.DeleteImageList());
    EXPECT_FALSE(images.DeleteImageList());
}

TEST(ClassLayerObjects, ModuleFileNameIsWholeForPathsOfAnyLength)
{
    // The build names the library by its host path; Wine shows the host's root as drive Z:.
    std::wstring source = L"Z:";
    for (const char* p = EMPTY_LIBRARY; *p; ++p)
        source += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    wchar_t temp[MAX_PATH] = {};
    ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
    const std::wstring root = std::wstring(temp) + L"classlayer-module-" + std::to_wstring(::GetCurrentProcessId());

    for (std::size_t length : {std::size_t{0}, std::size_t{MAX_PATH}, std::size_t{3 * MAX_PATH}}) {
        std::vector<std::wstring> folders{root};
        while (folders.back().size() < length)
            folders.push_back(folders.back() + L"\\" + std::wstring(90, L'd'));
        for (const std::wstring& folder : folders)
            ::CreateDirectoryW(folder.c_str(), nullptr);
        const std::wstring copy = folders.back() + L"\\empty.dll";
        ASSERT_TRUE(::CopyFileW(source.c_str(), copy.c_str(), FALSE)) << length;

        HMODULE hModule = ::LoadLibraryW(copy.c_str());
        ASSERT_NE(hModule, nullptr) << length;
        const std::wstring name = ModuleFileName(hModule);
        ::FreeLibrary(hModule);
        EXPECT_EQ(name.size(), copy.size()) << length;
        EXPECT_EQ(name.substr(name.size() - 10), L"\\empty.dll") << length;

        ::DeleteFileW(copy.c_str());
        for (auto it = folders.rbegin(); it != folders.rend(); ++it)
            ::RemoveDirectoryW(it->c_str());
    }
}
