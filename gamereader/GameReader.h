#pragma once

#include "GameCaption.h"
#include "Handle.h"
#include "ReadSource.h"
#include "SearchPacer.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The step of finding and reading the game that failed last, for a report
// to the player: which step, the platform's error code and where.
// OpenProcess is the step only when no window of the game's caption had a
// process that could be opened; error and processId are then those of a
// refusal of access when there was one, else of the first window's.
struct GameReadFailure {
    enum Step { None, FindWindow, OpenProcess, ReadMemory };
    Step step = None;
    DWORD error = 0;            // GetLastError() of OpenProcess or ReadProcessMemory
    DWORD processId = 0;        // the game's process, once its window was found
    std::uint32_t address = 0;  // the address of a failed read
    int windows = 0;            // OpenProcess: the windows whose process could not be opened
    int standIns = 0;           // FindWindow: stand-ins for a window that does not answer, passed over
};

// Starting the overlay as administrator may help: the game's window was
// found, and the system refused access to its process (it runs elevated or
// is protected). Never when the only window of the caption is a stand-in
// for one that does not answer, which the search passes over.
inline bool AdministratorMayHelp(const GameReadFailure& failure)
{
    return failure.step == GameReadFailure::OpenProcess && failure.error == ERROR_ACCESS_DENIED;
}

// Reads the running game's memory four bytes at a time. The game is found by
// its main window's caption; its process is opened for reading only and kept
// open while reads succeed. A failed read finds and opens the game once more
// before giving up, so a restarted game is picked up by the next read. While
// the game is absent, reads search for it only as often as the pacer allows.
class GameReader : public CReadSource
{
public:
    // Opens the game's process for reading; null with the thread's last error set on failure.
    using ProcessOpener = std::function<HANDLE(DWORD dwProcessId)>;
    using Clock = std::function<std::uint32_t()>;  // milliseconds, as GetTickCount

    explicit GameReader(const std::wstring& strCaption = GameWindowCaption, ProcessOpener openProcess = {},
                        Clock clock = {});
    ~GameReader() override;
    GameReader(const GameReader&) = delete;
    GameReader& operator=(const GameReader&) = delete;

    // (Re)finds the game's window and opens its process; any old handle is
    // closed first. A window whose process cannot be opened is passed over
    // for the next one of the caption. Searches whatever the pacer says.
    bool Attach();
    bool ReadDword(std::uint32_t dwAddress, std::int32_t& nValue) override;

    // From here until the next call, values come from one copy of each
    // 4 KB page of the game's memory that holds them: a refresh that reads
    // some twenty scattered values costs three cross-process reads, and all
    // its values are of one moment. A page is readable whole or not at all,
    // so a block fails only where its values would. Before the first call
    // every value is read on its own.
    void BeginRefresh();
    // Each block copied since BeginRefresh, its first address and its bytes:
    // what a refresh read, for a snapshot of it.
    void VisitBlocks(
        const std::function<void(std::uint32_t dwBase, const unsigned char* pBytes, std::size_t nSize)>& visit) const;

    bool IsAttached() const { return m_Process.IsValid(); }
    // The game's window found by the last search: the one whose process was
    // opened, or when none could be, the first of the caption; null when
    // none was found.
    HWND GameWindow() const { return m_hWindow; }
    // Cleared by a successful Attach; a later failed step overwrites it.
    const GameReadFailure& LastFailure() const { return m_failure; }
    // How many times the desktop was searched for the game's window.
    int Searches() const { return m_nSearches; }

private:
    static constexpr std::uint32_t kBlockSize = 4096;  // the platform's page
    static constexpr int kBlockCount = 4;
    struct Block {
        std::uint32_t base = 0;
        bool valid = false;
        std::array<unsigned char, kBlockSize> bytes{};
    };

    void Detach();
    // Attach, when the pacer allows a search now.
    bool AttachPaced();
    bool ReadOnce(std::uint32_t dwAddress, std::int32_t& nValue) const;
    bool ReadSingle(std::uint32_t dwAddress, std::int32_t& nValue);
    bool ReadFromBlock(std::uint32_t dwAddress, std::int32_t& nValue);
    bool ReadBlockOnce(Block& block) const;

    CHandle m_Process;
    HWND m_hWindow = nullptr;
    std::wstring m_strCaption;               // the game's caption begins with this
    std::optional<std::wstring> m_strClass;  // never set: the class is not tested
    GameReadFailure m_failure;
    ProcessOpener m_OpenProcess;
    Clock m_Clock;
    CSearchPacer m_Pacer;
    bool m_bBlocks = false;  // reading by blocks, since BeginRefresh
    std::array<Block, kBlockCount> m_Blocks;
    int m_nNextBlock = 0;  // the copy to replace when all are taken
    int m_nSearches = 0;
};
