#pragma once

#include <stdexcept>
#include <string>

// Raised when a technique record has an invalid pair of calculation kind and
// calculation table index. It ends the running display pass.
class CTableError : public std::runtime_error
{
public:
    explicit CTableError(const std::string& strMessage) : std::runtime_error(strMessage) {}
};

// The message shown to the player before the error is raised.
extern const wchar_t* const TableErrorText;  // "計算種別と計算テーブルインデックスが間違っている"

// Called with TableErrorText before CTableError is thrown; the Windows
// program installs one that shows the message box. nullptr restores the
// default, which does nothing.
using TableErrorHandler = void (*)(const wchar_t* pszMessage);
void SetTableErrorHandler(TableErrorHandler pfnHandler);

// Calls the handler, then throws CTableError.
[[noreturn]] void RaiseTableError();
