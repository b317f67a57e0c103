// No DLL dropped beside the programs runs in them. For a system DLL that is
// not a "known DLL", Windows looks in the program's own folder first (for a
// static import as for a load by name), so a file of that name beside the
// programs (a downloads folder collects such files) would run inside them,
// with administrator rights when they run so. Every such name the players'
// files use, in their import tables or in their data (how a DLL loaded at run
// time is named), is listed at build time by scripts/systemdlls.py; each gets
// a stand-in that leaves a marker file when loaded.
//
// Wine prefers its own DLLs and would never load the stand-ins: told to
// prefer native ones (CNativeFirstLoadOrder) it searches for them as Windows
// does, the program's folder first.
#include "DesktopBackdrop.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "SimProcess.h"
#include "SystemDllStandIn.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::wstring Widen(const std::string& str)
{
    return std::wstring(str.begin(), str.end());
}

// Beside the programs: imports comctl32, as they once did.
constexpr wchar_t kControlExeName[] = L"ImportsCommonControls.exe";

std::wstring StandInPath()
{
    return Widen(HostPathOnWine(STAND_IN_DLL));
}

std::vector<std::wstring> StandInNames()
{
    std::vector<std::wstring> names;
    std::ifstream file(HostPathOnWine(STAND_IN_NAMES_FILE));
    for (std::string strLine; std::getline(file, strLine);)
        if (!strLine.empty())
            names.push_back(Widen(strLine));
    return names;
}

// The marker files the stand-ins left in strFolder, by name.
std::vector<std::wstring> MarkersIn(const std::wstring& strFolder)
{
    std::vector<std::wstring> found;
    WIN32_FIND_DATAW data;
    const HANDLE hFind = FindFirstFileW((strFolder + L"\\*.loaded").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return found;
    do
        found.push_back(data.cFileName);
    while (FindNextFileW(hFind, &data));
    FindClose(hFind);
    return found;
}

std::string Joined(const std::vector<std::wstring>& names)
{
    std::string str;
    for (const std::wstring& name : names)
        str += std::string(name.begin(), name.end()) + " ";
    return str;
}

// Wine's load order "native, then builtin" for the given DLLs in the named
// program, as WINEDLLOVERRIDES="NAME=n,b" gives it: the DLL is searched for
// as Windows does, the program's folder first. Set in Wine's registry
// (AppDefaults\PROGRAM\DllOverrides), which a program reads as it starts:
// the variable itself, set in this process's environment, does not reach the
// programs it starts (the unmended programs then loaded no stand-in). Taken
// back at the end of the scope.
class CNativeFirstLoadOrder
{
public:
    CNativeFirstLoadOrder(const wchar_t* pszProgram, const std::vector<std::wstring>& names)
        : m_strKey(std::wstring(L"Software\\Wine\\AppDefaults\\") + pszProgram)
    {
        HKEY hKey = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, (m_strKey + L"\\DllOverrides").c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &hKey, nullptr) != ERROR_SUCCESS)
            return;
        static const wchar_t kOrder[] = L"native,builtin";
        m_bSet = true;
        for (const std::wstring& name : names) {
            const std::wstring strModule = name.substr(0, name.size() - 4);  // without ".dll"
            m_bSet &= RegSetValueExW(hKey, strModule.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kOrder),
                                     sizeof kOrder) == ERROR_SUCCESS;
        }
        RegCloseKey(hKey);
    }
    ~CNativeFirstLoadOrder() { RegDeleteTreeW(HKEY_CURRENT_USER, m_strKey.c_str()); }
    CNativeFirstLoadOrder(const CNativeFirstLoadOrder&) = delete;
    CNativeFirstLoadOrder& operator=(const CNativeFirstLoadOrder&) = delete;
    bool IsSet() const { return m_bSet; }

private:
    std::wstring m_strKey;
    bool m_bSet = false;
};

}  // namespace

TEST(SystemDllStandIns, BesideTheProgramsNoneIsLoadedThePairStartsAndTheOverlayShowsAndHides)
{
    const std::vector<std::wstring> names = StandInNames();
    // The programs use the common controls: a list without them was not read.
    ASSERT_NE(std::find(names.begin(), names.end(), L"comctl32.dll"), names.end()) << Joined(names);

    // The hook library runs in the overlay's process.
    const CNativeFirstLoadOrder overlayOrder(OverlayExeName, names);
    const CNativeFirstLoadOrder panelOrder(PanelExeName, names);
    const CNativeFirstLoadOrder controlOrder(kControlExeName, names);
    ASSERT_TRUE(overlayOrder.IsSet() && panelOrder.IsSet() && controlOrder.IsSet());
    CProgramPair pair;
    CProgramPair::Options options;
    for (const std::wstring& name : names)
        options.extraFiles.push_back({StandInPath(), name});
    options.extraFiles.push_back({Widen(HostPathOnWine(IMPORTS_COMCTL32_EXE)), kControlExeName});
    ASSERT_TRUE(pair.Start(options)) << pair.Problem();
    const bool bStarted = pair.FindWindows();
    EXPECT_TRUE(bStarted) << pair.Problem();
    if (bStarted) {
        // The overlay's mouse hook and its windows work.
        DoubleClickAt(BareDesktop);
        EXPECT_TRUE(WaitFor([&] { return IsRegionShown(pair.OverlayWindow()); })) << "a double click did not show it";
        DoubleClickAt(BareDesktop);
        EXPECT_TRUE(WaitFor([&] { return !IsRegionShown(pair.OverlayWindow()); })) << "a double click did not hide it";
    }
    EXPECT_EQ(Joined(MarkersIn(pair.ProgramFolder())), "") << "stand-ins loaded";

    // A program beside them that imports comctl32 does load its stand-in: the
    // staging gives Windows' search order.
    const std::wstring strControl = pair.ProgramFolder() + L"\\" + kControlExeName;
    std::wstring strCmd = L"\"" + strControl + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(strControl.c_str(), &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr,
                               pair.ProgramFolder().c_str(), &si, &pi));
    CloseHandle(pi.hThread);
    DWORD dwExit = STILL_ACTIVE;
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
    GetExitCodeProcess(pi.hProcess, &dwExit);
    TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    EXPECT_EQ(dwExit, StandInExitCode) << "the staging does not give Windows' search order";
    EXPECT_NE(Joined(MarkersIn(pair.ProgramFolder())), "") << "no marker";
}
