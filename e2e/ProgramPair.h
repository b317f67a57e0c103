#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The overlay and panel programs, copied from the build into a fresh folder
// and started the way a player starts them: the overlay by its full path,
// from a current directory that is not its own folder. Whatever happens, the
// destructor ends every process it started (and the panels they started).
class CProgramPair
{
public:
    struct Options {
        bool bPanelBesideOverlay = true;         // the panel program in the overlay's folder
        bool bPanelInCurrentFolder = false;      // a panel program in the current directory too
        const char* pszHookFolder = nullptr;     // the hook library from this folder, not the build's
        const char* pszOverlayFolder = nullptr;  // the overlay program from this folder, not the build's
        bool bHookBesideOverlay = true;          // the hook library in the overlay's folder
        // More files staged: the file strSource (a Windows path) copied as strName
        // into the programs' folder, or into the current directory.
        struct ExtraFile {
            std::wstring strSource;
            std::wstring strName;
            bool bInCurrentFolder = false;
        };
        std::vector<ExtraFile> extraFiles;
        // Called with the panel's process id as soon as the overlay has started it.
        std::function<void(DWORD)> onPanelStarted;
    };

    CProgramPair();
    CProgramPair(const CProgramPair&) = delete;
    CProgramPair& operator=(const CProgramPair&) = delete;
    ~CProgramPair();

    // Stages the files and starts the overlay; true once it runs (or ended).
    bool Start(const Options& options);
    bool Start() { return Start(Options{}); }
    // Waits for both dialogs of a running pair to finish their start-up.
    // False (with a reason in Problem()) when either is missing.
    bool FindWindows();
    // Starts one more overlay from the same folder; the caller owns the handle.
    HANDLE StartAnotherOverlay();
    void Stop();

    HANDLE OverlayProcess() const { return m_hOverlay; }
    DWORD OverlayId() const { return m_dwOverlayId; }
    HWND OverlayWindow() const { return m_hOverlayWnd; }
    HANDLE PanelProcess() const { return m_hPanel; }
    DWORD PanelId() const { return m_dwPanelId; }
    HWND PanelWindow() const { return m_hPanelWnd; }
    HWND OverlayItem(int nId) const { return GetDlgItem(m_hOverlayWnd, nId); }
    HWND PanelItem(int nId) const { return GetDlgItem(m_hPanelWnd, nId); }
    bool IsOverlayRunning() const;
    bool IsPanelRunning() const;
    const std::string& Problem() const { return m_strProblem; }
    // Where the programs and the overlay's current directory were staged.
    const std::wstring& ProgramFolder() const { return m_strProgramFolder; }
    const std::wstring& CurrentFolder() const { return m_strCurrentFolder; }

    // Ends the panel programs that this overlay process started.
    static void EndPanelsStartedBy(DWORD dwOverlayId);

private:
    HANDLE LaunchOverlay();
    void AwaitPanelStart(const std::function<void(DWORD)>& onPanelStarted);

    std::wstring m_strRoot;           // holds both folders below
    std::wstring m_strProgramFolder;  // the staged programs
    std::wstring m_strCurrentFolder;  // the overlay's current directory
    HANDLE m_hOverlay = nullptr;
    DWORD m_dwOverlayId = 0;
    HANDLE m_hPanel = nullptr;
    DWORD m_dwPanelId = 0;
    HWND m_hOverlayWnd = nullptr;
    HWND m_hPanelWnd = nullptr;
    std::string m_strProblem;
};

// Exe and dll names as the build makes them.
extern const wchar_t* const OverlayExeName;
extern const wchar_t* const PanelExeName;
extern const wchar_t* const HookDllName;

// True when the process has ended.
bool HasEnded(HANDLE hProcess);
