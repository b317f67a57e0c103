#pragma once

#include "LabelView.h"

#include <string>

// A label that only remembers what it was given: for tests, the calculator and
// benchmarks. Starts as an empty label, black text on white.
class CTextLabel : public CLabelView
{
public:
    void SetText(const wchar_t* pszText) override { m_strText = pszText ? pszText : L""; }
    void SetTextColor(uint32_t crText) override { m_crText = crText; }
    void SetBackColor(uint32_t crBack) override { m_crBack = crBack; }

    const std::wstring& GetText() const { return m_strText; }
    uint32_t GetTextColor() const { return m_crText; }
    uint32_t GetBackColor() const { return m_crBack; }

private:
    std::wstring m_strText;
    uint32_t m_crText = 0x000000;
    uint32_t m_crBack = 0xFFFFFF;
};
