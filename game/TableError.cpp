#include "TableError.h"

const wchar_t* const TableErrorText = L"計算種別と計算テーブルインデックスが間違っている";

namespace {
TableErrorHandler s_pfnHandler = nullptr;
}

void SetTableErrorHandler(TableErrorHandler pfnHandler)
{
    s_pfnHandler = pfnHandler;
}

void RaiseTableError()
{
    if (s_pfnHandler != nullptr) {
        s_pfnHandler(TableErrorText);
    }
    throw CTableError("計算種別と計算テーブルインデックスが間違っている");
}
