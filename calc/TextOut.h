#pragma once

#include <string>
#include <utility>

// The calculator's printed text, built in one string: texts as they are and
// whole numbers in decimal, as a stream in the classic locale writes them. No
// stream or locale library behind it, so the planner page's core carries none.
class CTextOut
{
public:
    CTextOut& operator<<(const char* psz)
    {
        m_strText += psz;
        return *this;
    }
    CTextOut& operator<<(const std::string& str)
    {
        m_strText += str;
        return *this;
    }
    CTextOut& operator<<(char c)
    {
        m_strText += c;
        return *this;
    }
    CTextOut& operator<<(int n) { return Signed(n); }
    CTextOut& operator<<(long n) { return Signed(n); }
    CTextOut& operator<<(long long n) { return Signed(n); }
    CTextOut& operator<<(unsigned n) { return Unsigned(n); }
    CTextOut& operator<<(unsigned long n) { return Unsigned(n); }
    CTextOut& operator<<(unsigned long long n) { return Unsigned(n); }
    // A stream writes these as something else than a number or a text.
    CTextOut& operator<<(bool) = delete;
    CTextOut& operator<<(signed char) = delete;
    CTextOut& operator<<(unsigned char) = delete;
    CTextOut& operator<<(wchar_t) = delete;
    CTextOut& operator<<(double) = delete;
    CTextOut& operator<<(const wchar_t*) = delete;

    const std::string& Text() const { return m_strText; }
    std::string TakeText() { return std::move(m_strText); }

private:
    CTextOut& Signed(long long n)
    {
        if (n < 0) {
            m_strText += '-';
            return Unsigned(0ULL - static_cast<unsigned long long>(n));
        }
        return Unsigned(static_cast<unsigned long long>(n));
    }
    CTextOut& Unsigned(unsigned long long n)
    {
        char szDigits[24];
        char* p = szDigits + sizeof szDigits;
        do {
            *--p = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        m_strText.append(p, szDigits + sizeof szDigits);
        return *this;
    }

    std::string m_strText;
};
