#include "GameReader.h"

#include "WindowFinder.h"

#include <cstring>
#include <utility>

namespace {
HANDLE OpenForReading(DWORD dwProcessId)
{
    return OpenProcess(PROCESS_VM_READ, FALSE, dwProcessId);
}
}  // namespace

GameReader::GameReader(const std::wstring& strCaption, ProcessOpener openProcess, Clock clock)
    : m_strCaption(strCaption), m_OpenProcess(openProcess ? std::move(openProcess) : ProcessOpener(OpenForReading)),
      m_Clock(clock ? std::move(clock) : Clock([] { return static_cast<std::uint32_t>(GetTickCount()); }))
{}

GameReader::~GameReader()
{
    Detach();
}

void GameReader::Detach()
{
    for (Block& block : m_Blocks)
        block.valid = false;  // copies of a process that may be gone
    m_Process.Reset();
}

bool GameReader::Attach()
{
    Detach();
    WindowQuery query;
    query.caption = m_strCaption.c_str();
    query.className = m_strClass ? m_strClass->c_str() : nullptr;
    query.mode = MATCH_PREFIX;
    query.visibleOnly = true;
    ++m_nSearches;
    // Another program's window may carry the caption too; the first whose
    // process opens is the game. A refusal of access is what the player can
    // act on, so it is the one kept for the report.
    GameReadFailure refused{GameReadFailure::OpenProcess};
    HWND hFirstRefused = nullptr;
    const bool bOpened = FindTopLevelWindow(query, [&](HWND hWnd) {
        DWORD dwProcessId = 0;
        GetWindowThreadProcessId(hWnd, &dwProcessId);
        m_Process.Reset(m_OpenProcess(dwProcessId));
        if (m_Process)
            return true;
        const DWORD dwError = GetLastError();
        if (refused.windows++ == 0) {
            hFirstRefused = hWnd;
            refused.error = dwError;
            refused.processId = dwProcessId;
        } else if (dwError == ERROR_ACCESS_DENIED && refused.error != ERROR_ACCESS_DENIED) {
            refused.error = dwError;
            refused.processId = dwProcessId;
        }
        return false;
    });
    if (bOpened) {
        m_hWindow = query.result;
        DWORD dwProcessId = 0;
        GetWindowThreadProcessId(query.result, &dwProcessId);
        m_failure = {GameReadFailure::None, 0, dwProcessId};
        return true;
    }
    m_hWindow = hFirstRefused;
    if (refused.windows > 0) {
        m_failure = refused;
    } else {
        m_failure = {GameReadFailure::FindWindow};
        m_failure.standIns = query.standIns;
    }
    return false;
}

bool GameReader::AttachPaced()
{
    const std::uint32_t dwNow = m_Clock();
    if (!m_Pacer.MaySearch(dwNow)) {
        Detach();
        return false;  // the failure of the last search stands
    }
    const bool bAttached = Attach();
    // A game whose process cannot be opened counts as absent: searching for
    // it again soon would only fail the same way.
    m_Pacer.Searched(dwNow, bAttached);
    return bAttached;
}

bool GameReader::ReadOnce(std::uint32_t dwAddress, std::int32_t& nValue) const
{
    const void* pAddress = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(dwAddress));
    return ReadProcessMemory(m_Process.Get(), pAddress, &nValue, sizeof nValue, nullptr) != FALSE;
}

bool GameReader::ReadDword(std::uint32_t dwAddress, std::int32_t& nValue)
{
    if (!m_Process && !AttachPaced())
        return false;
    if (m_bBlocks && ReadFromBlock(dwAddress, nValue))
        return true;
    return ReadSingle(dwAddress, nValue);
}

bool GameReader::ReadSingle(std::uint32_t dwAddress, std::int32_t& nValue)
{
    if (ReadOnce(dwAddress, nValue))
        return true;
    // The game may have been closed and started again: one fresh search.
    if (!AttachPaced())
        return false;
    if (ReadOnce(dwAddress, nValue))
        return true;
    m_failure = {GameReadFailure::ReadMemory, GetLastError(), m_failure.processId, dwAddress};
    return false;
}

void GameReader::BeginRefresh()
{
    m_bBlocks = true;
    m_Pacer.BeginRefresh();
    for (Block& block : m_Blocks)
        block.valid = false;
}

void GameReader::VisitBlocks(
    const std::function<void(std::uint32_t dwBase, const unsigned char* pBytes, std::size_t nSize)>& visit) const
{
    for (const Block& block : m_Blocks) {
        if (block.valid)
            visit(block.base, block.bytes.data(), block.bytes.size());
    }
}

bool GameReader::ReadBlockOnce(Block& block) const
{
    const void* pAddress = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(block.base));
    return ReadProcessMemory(m_Process.Get(), pAddress, block.bytes.data(), kBlockSize, nullptr) != FALSE;
}

// False sends the caller to a read of the value alone: a value across two
// blocks, or a block that cannot be copied whole (a readable value may sit
// next to an unreadable page, or the game was closed since).
bool GameReader::ReadFromBlock(std::uint32_t dwAddress, std::int32_t& nValue)
{
    const std::uint32_t dwBase = dwAddress & ~(kBlockSize - 1);
    const std::uint32_t dwOffset = dwAddress - dwBase;
    if (dwOffset > kBlockSize - sizeof nValue)
        return false;
    for (const Block& block : m_Blocks) {
        if (block.valid && block.base == dwBase) {
            std::memcpy(&nValue, block.bytes.data() + dwOffset, sizeof nValue);
            return true;
        }
    }
    Block& block = m_Blocks[static_cast<std::size_t>(m_nNextBlock)];
    m_nNextBlock = (m_nNextBlock + 1) % kBlockCount;
    block.base = dwBase;
    block.valid = ReadBlockOnce(block);
    if (!block.valid)
        return false;
    std::memcpy(&nValue, block.bytes.data() + dwOffset, sizeof nValue);
    return true;
}
