#include "RecordingSource.h"

bool CRecordingSource::ReadDword(std::uint32_t dwAddress, std::int32_t& nValue)
{
    if (m_setFailed.count(dwAddress) != 0) {
        return false;
    }
    if (m_Read.ReadDword(dwAddress, nValue)) {
        return true;
    }
    if (!m_Source.ReadDword(dwAddress, nValue)) {
        m_setFailed.insert(dwAddress);
        return false;
    }
    m_Read.SetDword(dwAddress, nValue);
    return true;
}
