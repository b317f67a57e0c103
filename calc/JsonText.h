#pragma once

#include <string>

// A JSON string literal (quotes included) of UTF-8 text: quotes and
// backslashes escaped, control characters as \u00XX.
std::string JsonText(const std::string& strUtf8);
std::string JsonText(const std::wstring& strText);
