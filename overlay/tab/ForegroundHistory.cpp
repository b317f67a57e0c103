#include "ForegroundHistory.h"

namespace {
// Whether a is later than b.
bool IsLater(std::uint32_t a, std::uint32_t b)
{
    return static_cast<std::int32_t>(a - b) > 0;
}
}  // namespace

void CForegroundHistory::Note(bool bGameOrPairInFront, std::uint32_t dwAt)
{
    if (m_nCount > 0 && WasGameOrPairInFront(dwAt) == bGameOrPairInFront)
        return;
    std::size_t nAt = m_nCount;
    while (nAt > 0 && IsLater(m_Entries[nAt - 1].dwAt, dwAt))
        --nAt;
    if (m_nCount == kKept) {
        // The oldest goes; a note older than every kept one is of no use.
        if (nAt == 0)
            return;
        for (std::size_t i = 1; i < nAt; ++i)
            m_Entries[i - 1] = m_Entries[i];
        m_Entries[nAt - 1] = {dwAt, bGameOrPairInFront};
        return;
    }
    for (std::size_t i = m_nCount; i > nAt; --i)
        m_Entries[i] = m_Entries[i - 1];
    m_Entries[nAt] = {dwAt, bGameOrPairInFront};
    ++m_nCount;
}

bool CForegroundHistory::WasGameOrPairInFront(std::uint32_t dwAt) const
{
    for (std::size_t i = m_nCount; i > 0; --i) {
        if (!IsLater(m_Entries[i - 1].dwAt, dwAt))
            return m_Entries[i - 1].bInFront;
    }
    return false;
}
