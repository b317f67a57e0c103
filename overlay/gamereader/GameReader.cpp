#include "GameReader.h"

#include "WindowFinder.h"

GameReader::GameReader(const std::wstring& strCaption) : m_strCaption(strCaption) {}

GameReader::~GameReader() { Detach(); }

void GameReader::Detach()
{
    if (m_hProcess) {
        CloseHandle(m_hProcess);
        m_hProcess = nullptr;
    }
}

bool GameReader::Attach()
{
    Detach();
    WindowQuery query;
    query.caption = m_strCaption.c_str();
    query.className = m_strClass ? m_strClass->c_str() : nullptr;
    query.mode = MATCH_PREFIX;
    query.visibleOnly = true;
    if (!FindTopLevelWindow(query)) {
        m_failure = {GameReadFailure::FindWindow};
        return false;
    }

    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(query.result, &dwProcessId);
    m_hProcess = OpenProcess(PROCESS_VM_READ, FALSE, dwProcessId);
    if (!m_hProcess) {
        m_failure = {GameReadFailure::OpenProcess, GetLastError(), dwProcessId};
        return false;
    }
    m_failure = {GameReadFailure::None, 0, dwProcessId};
    return true;
}

bool GameReader::ReadOnce(std::uint32_t dwAddress, std::int32_t& nValue) const
{
    const void* pAddress = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(dwAddress));
    return ReadProcessMemory(m_hProcess, pAddress, &nValue, sizeof nValue, nullptr) != FALSE;
}

bool GameReader::ReadDword(std::uint32_t dwAddress, std::int32_t& nValue)
{
    if (!m_hProcess && !Attach())
        return false;
    if (ReadOnce(dwAddress, nValue))
        return true;
    // The game may have been closed and started again: one fresh search.
    if (!Attach())
        return false;
    if (ReadOnce(dwAddress, nValue))
        return true;
    m_failure = {GameReadFailure::ReadMemory, GetLastError(), m_failure.processId, dwAddress};
    return false;
}
