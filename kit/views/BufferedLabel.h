#pragma once

#include "LabelView.h"

#include <string>

// A label view in front of another one that passes on only a change: Flush
// hands the target the colours and the text when any of them differs from
// what it was last given (colours first, as the target repaints on the text).
class CBufferedLabel : public CLabelView
{
public:
    explicit CBufferedLabel(CLabelView& target) : m_Target(target) {}

    void SetText(const wchar_t* pszText) override { m_strText = pszText ? pszText : L""; }
    void SetTextColor(uint32_t crText) override { m_crText = crText; }
    void SetBackColor(uint32_t crBack) override { m_crBack = crBack; }

    void Flush()
    {
        if (m_bAppliedKnown && m_strText == m_strApplied && m_crText == m_crTextApplied && m_crBack == m_crBackApplied)
            return;
        m_Target.SetTextColor(m_crText);
        m_Target.SetBackColor(m_crBack);
        m_Target.SetText(m_strText.c_str());
        m_strApplied = m_strText;
        m_crTextApplied = m_crText;
        m_crBackApplied = m_crBack;
        m_bAppliedKnown = true;
    }

private:
    CLabelView& m_Target;
    std::wstring m_strText;
    uint32_t m_crText = 0x000000;
    uint32_t m_crBack = 0xFFFFFF;
    std::wstring m_strApplied;
    uint32_t m_crTextApplied = 0;
    uint32_t m_crBackApplied = 0;
    bool m_bAppliedKnown = false;
};
