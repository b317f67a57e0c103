#include "OverlayFigures.h"

#include <windows.h>

namespace {

void PrintTable(const char* pszName, const OverlayFigures::Table& table, std::ostream& out)
{
    out << "\n  " << pszName << ":";
    for (const auto& row : table) {
        out << "\n    ";
        for (std::size_t c = 0; c < row.size(); ++c)
            out << (c ? " | " : "") << Utf8Of(row[c]);
    }
}

bool HasFigures(const OverlayFigures::Table& table)
{
    for (const auto& row : table)
        for (std::size_t c = 1; c < row.size(); ++c)
            if (!row[c].empty())
                return true;
    return false;
}

}  // namespace

bool OverlayFigures::HasDamageFigures() const
{
    return HasFigures(upper) || HasFigures(lower);
}

std::string Utf8Of(const std::wstring& strText)
{
    if (strText.empty())
        return {};
    const int nBytes =
        WideCharToMultiByte(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), nullptr, 0, nullptr, nullptr);
    std::string strOut(nBytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), &strOut[0], nBytes, nullptr,
                        nullptr);
    return strOut;
}

std::wstring WideOfUtf8(const std::string& strText)
{
    if (strText.empty())
        return {};
    const int nChars = MultiByteToWideChar(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), nullptr, 0);
    std::wstring strOut(nChars, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), &strOut[0], nChars);
    return strOut;
}

void PrintTo(const OverlayFigures& figures, std::ostream* pOut)
{
    *pOut << "\n  attack label: [" << Utf8Of(figures.attackLabel) << "]\n  guard label: [" << Utf8Of(figures.guardLabel)
          << "]";
    PrintTable("actions", figures.actions, *pOut);
    PrintTable("physical damage", figures.upper, *pOut);
    PrintTable("magic damage", figures.lower, *pOut);
}
