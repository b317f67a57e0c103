// A table from registered window message to member function, so a dialog
// answers its registered messages without a chain of comparisons:
//
//   static const CRegisteredMessageMap<CMyDlg>::Entry entries[] = {
//       {WM_REG_EXIT, &CMyDlg::OnExit},
//   };
//   return CRegisteredMessageMap<CMyDlg>::Dispatch(this, entries, message, wParam, lParam, pResult);
//
// The entries refer to the message number variables, which are registered
// while the program's globals are constructed, so the table reads them only
// when a message arrives.
#pragma once

#include <windows.h>

#include <cstddef>

template <class TWnd>
class CRegisteredMessageMap
{
public:
    using Handler = LRESULT (TWnd::*)(WPARAM, LPARAM);
    struct Entry {
        const UINT& message;
        Handler handler;
    };

    template <std::size_t N>
    static bool Dispatch(TWnd* pWnd, const Entry (&entries)[N], UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT* pResult)
    {
        // A failed registration leaves 0, which must not capture WM_NULL.
        if (message == 0)
            return false;
        for (const Entry& entry : entries) {
            if (entry.message == message) {
                *pResult = (pWnd->*entry.handler)(wParam, lParam);
                return true;
            }
        }
        return false;
    }
};
