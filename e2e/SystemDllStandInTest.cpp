// No DLL dropped beside the programs runs in them. For a system DLL that is
// not a "known DLL", Windows looks in the program's own folder first (for a
// static import as for a load by name), so a file of that name beside the
// programs (a downloads folder collects such files) would run inside them,
// with administrator rights when they run so. Every such name the players'
// files use, in their import tables or in their data (how a DLL loaded at run
// time is named), is listed at build time by scripts/systemdlls.py; each gets
// a stand-in that leaves a marker file when loaded.
//
// Wine prefers its own DLLs and would never load the stand-ins: with
// WINEDLLOVERRIDES "NAME=n,b" it searches for them as Windows does, the
// program's folder first.
#include "DesktopBackdrop.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "SimProcess.h"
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

// Keeps an environment variable of this process (which the programs it
// starts inherit) and puts it back at the end of the scope.
class CSavedEnvironment
{
public:
    explicit CSavedEnvironment(const wchar_t* pszName) : m_pszName(pszName)
    {
        wchar_t szOld[4096] = L"";
        const DWORD n = GetEnvironmentVariableW(pszName, szOld, 4096);
        m_bHadValue = n > 0 && n < 4096;
        m_strOld = m_bHadValue ? szOld : L"";
    }
    ~CSavedEnvironment() { SetEnvironmentVariableW(m_pszName, m_bHadValue ? m_strOld.c_str() : nullptr); }
    const std::wstring& Old() const { return m_strOld; }

private:
    const wchar_t* m_pszName;
    std::wstring m_strOld;
    bool m_bHadValue = false;
};

// "a,b=n,b" for the names "a.dll", "b.dll", after the overrides already set.
std::wstring NativeFirstOverrides(const std::wstring& strOld, const std::vector<std::wstring>& names)
{
    std::wstring strList;
    for (const std::wstring& name : names)
        strList += (strList.empty() ? L"" : L",") + name.substr(0, name.size() - 4);
    return (strOld.empty() ? L"" : strOld + L";") + strList + L"=n,b";
}

}  // namespace

TEST(SystemDllStandIns, BesideTheProgramsNoneIsLoadedThePairStartsAndTheOverlayShowsAndHides)
{
    const std::vector<std::wstring> names = StandInNames();
    // The programs use the common controls: a list without them was not read.
    ASSERT_NE(std::find(names.begin(), names.end(), L"comctl32.dll"), names.end()) << Joined(names);

    const CSavedEnvironment overrides(L"WINEDLLOVERRIDES");
    SetEnvironmentVariableW(L"WINEDLLOVERRIDES", NativeFirstOverrides(overrides.Old(), names).c_str());
    CProgramPair pair;
    CProgramPair::Options options;
    for (const std::wstring& name : names)
        options.extraFiles.push_back({StandInPath(), name});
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
}
