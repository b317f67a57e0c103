#pragma once

#include <string>

// UTF-8 bytes of a wide text (UTF-16 on Windows, UTF-32 elsewhere), for the
// calculator's byte-oriented output.
std::string ToUtf8(const std::wstring& strText);
