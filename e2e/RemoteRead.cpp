#include "RemoteRead.h"

#include <commctrl.h>

#include <vector>

namespace {

constexpr UINT SendTimeoutMs = 5000;
constexpr SIZE_T RemoteBufferSize = 4096;
constexpr SIZE_T TextOffset = 512;  // where texts go, after any structure
constexpr int TextCapacity = static_cast<int>((RemoteBufferSize - TextOffset) / sizeof(wchar_t));

LRESULT SendWithTimeout(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, bool* pbAnswered = nullptr)
{
    DWORD_PTR dwResult = 0;
    const LRESULT r = SendMessageTimeoutW(hWnd, uMsg, wParam, lParam, SMTO_ABORTIFHUNG, SendTimeoutMs, &dwResult);
    if (pbAnswered)
        *pbAnswered = r != 0;
    return static_cast<LRESULT>(dwResult);
}

// A block of memory in the process that owns a window; freed on destruction.
class CRemoteBuffer
{
public:
    explicit CRemoteBuffer(HWND hWnd)
    {
        DWORD dwProcessId = 0;
        GetWindowThreadProcessId(hWnd, &dwProcessId);
        m_hProcess = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, dwProcessId);
        if (m_hProcess)
            m_pBase = static_cast<BYTE*>(
                VirtualAllocEx(m_hProcess, nullptr, RemoteBufferSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    }
    CRemoteBuffer(const CRemoteBuffer&) = delete;
    CRemoteBuffer& operator=(const CRemoteBuffer&) = delete;
    ~CRemoteBuffer()
    {
        if (m_pBase)
            VirtualFreeEx(m_hProcess, m_pBase, 0, MEM_RELEASE);
        if (m_hProcess)
            CloseHandle(m_hProcess);
    }

    bool IsValid() const { return m_pBase != nullptr; }
    BYTE* At(SIZE_T nOffset) const { return m_pBase + nOffset; }
    LPARAM Address(SIZE_T nOffset = 0) const { return reinterpret_cast<LPARAM>(m_pBase + nOffset); }

    bool Write(SIZE_T nOffset, const void* pData, SIZE_T nSize) const
    {
        return WriteProcessMemory(m_hProcess, At(nOffset), pData, nSize, nullptr) != 0;
    }
    bool Read(SIZE_T nOffset, void* pData, SIZE_T nSize) const
    {
        return ReadProcessMemory(m_hProcess, At(nOffset), pData, nSize, nullptr) != 0;
    }
    std::wstring ReadText(SIZE_T nOffset) const
    {
        std::vector<wchar_t> text(TextCapacity + 1, L'\0');
        if (!Read(nOffset, text.data(), TextCapacity * sizeof(wchar_t)))
            return L"<unreadable>";
        return std::wstring(text.data());
    }

private:
    HANDLE m_hProcess = nullptr;
    BYTE* m_pBase = nullptr;
};

RECT ClientToScreenRect(HWND hWnd, RECT rc)
{
    MapWindowPoints(hWnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

}  // namespace

std::wstring RemoteWindowText(HWND hWnd)
{
    // WM_GETTEXT is marshalled between processes by the system itself.
    wchar_t szText[512] = L"";
    SendWithTimeout(hWnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(szText));
    return szText;
}

bool HasControlReading(HWND hWnd, const std::wstring& strText)
{
    struct Search {
        const std::wstring& strText;
        bool bFound;
    } search{strText, false};
    EnumChildWindows(
        hWnd,
        [](HWND hChild, LPARAM lParam) {
            auto& s = *reinterpret_cast<Search*>(lParam);
            s.bFound = RemoteWindowText(hChild) == s.strText;
            return s.bFound ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.bFound;
}

int RemoteListRowCount(HWND hList)
{
    return static_cast<int>(SendWithTimeout(hList, LVM_GETITEMCOUNT, 0, 0));
}

namespace {

std::wstring ReadCell(const CRemoteBuffer& buffer, HWND hList, int nRow, int nListColumn)
{
    LVITEMW item = {};
    item.iSubItem = nListColumn;
    item.pszText = reinterpret_cast<LPWSTR>(buffer.At(TextOffset));
    item.cchTextMax = TextCapacity;
    const wchar_t chEmpty = L'\0';
    buffer.Write(TextOffset, &chEmpty, sizeof chEmpty);
    buffer.Write(0, &item, sizeof item);
    bool bAnswered = false;
    SendWithTimeout(hList, LVM_GETITEMTEXTW, nRow, buffer.Address(), &bAnswered);
    return bAnswered ? buffer.ReadText(TextOffset) : L"<no answer>";
}

}  // namespace

std::wstring RemoteListCellText(HWND hList, int nRow, int nListColumn)
{
    CRemoteBuffer buffer(hList);
    return buffer.IsValid() ? ReadCell(buffer, hList, nRow, nListColumn) : L"<no remote memory>";
}

std::vector<std::vector<std::wstring>> RemoteListTexts(HWND hList, int nFirstColumn, int nColumns)
{
    std::vector<std::vector<std::wstring>> rows;
    CRemoteBuffer buffer(hList);
    if (!buffer.IsValid())
        return rows;
    const int nRows = RemoteListRowCount(hList);
    for (int r = 0; r < nRows; ++r) {
        rows.emplace_back();
        for (int c = nFirstColumn; c < nFirstColumn + nColumns; ++c)
            rows.back().push_back(ReadCell(buffer, hList, r, c));
    }
    return rows;
}

RECT RemoteListCellScreenRect(HWND hList, int nRow, int nListColumn)
{
    CRemoteBuffer buffer(hList);
    RECT rc = {LVIR_BOUNDS, nListColumn, 0, 0};  // the message's input: top is the column
    if (!buffer.IsValid() || !buffer.Write(0, &rc, sizeof rc) ||
        !SendWithTimeout(hList, LVM_GETSUBITEMRECT, nRow, buffer.Address()) || !buffer.Read(0, &rc, sizeof rc))
        return RECT{};
    return ClientToScreenRect(hList, rc);
}

RECT RemoteListBoxItemScreenRect(HWND hListBox, int nItem)
{
    // A list box message below WM_USER: the system carries the rectangle back.
    RECT rc = {};
    if (SendWithTimeout(hListBox, LB_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(&rc)) == LB_ERR)
        return RECT{};
    return ClientToScreenRect(hListBox, rc);
}

int RemoteComboSelection(HWND hCombo)
{
    return static_cast<int>(SendWithTimeout(hCombo, CB_GETCURSEL, 0, 0));
}

int RemoteComboCount(HWND hCombo)
{
    return static_cast<int>(SendWithTimeout(hCombo, CB_GETCOUNT, 0, 0));
}

std::wstring RemoteComboItemText(HWND hCombo, int nItem)
{
    // CB_GETLBTEXT carries its text across processes like WM_GETTEXT.
    const LRESULT nLength = SendWithTimeout(hCombo, CB_GETLBTEXTLEN, nItem, 0);
    if (nLength == CB_ERR || nLength > 500)
        return L"<no item>";
    wchar_t szText[512] = L"";
    SendWithTimeout(hCombo, CB_GETLBTEXT, nItem, reinterpret_cast<LPARAM>(szText));
    return szText;
}

std::wstring RemoteComboSelectedText(HWND hCombo)
{
    const int nSelection = RemoteComboSelection(hCombo);
    return nSelection < 0 ? L"" : RemoteComboItemText(hCombo, nSelection);
}

bool IsRegionShown(HWND hWnd)
{
    HRGN hRgn = CreateRectRgn(0, 0, 0, 0);
    const int nType = GetWindowRgn(hWnd, hRgn);
    DeleteObject(hRgn);
    return nType != NULLREGION && nType != ERROR;
}

RECT ScreenRectOf(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

int RemoteListColumnWidth(HWND hList, int nListColumn)
{
    return static_cast<int>(SendWithTimeout(hList, LVM_GETCOLUMNWIDTH, nListColumn, 0));
}

std::wstring RemoteListColumnTitle(HWND hList, int nListColumn)
{
    CRemoteBuffer buffer(hList);
    if (!buffer.IsValid())
        return L"<no remote memory>";
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT;
    column.pszText = reinterpret_cast<LPWSTR>(buffer.At(TextOffset));
    column.cchTextMax = TextCapacity;
    const wchar_t chEmpty = L'\0';
    buffer.Write(TextOffset, &chEmpty, sizeof chEmpty);
    buffer.Write(0, &column, sizeof column);
    return SendWithTimeout(hList, LVM_GETCOLUMNW, nListColumn, buffer.Address()) ? buffer.ReadText(TextOffset)
                                                                                 : L"<no answer>";
}

int RemoteListStringWidth(HWND hList, const std::wstring& strText)
{
    CRemoteBuffer buffer(hList);
    const SIZE_T nBytes = (strText.size() + 1) * sizeof(wchar_t);
    if (!buffer.IsValid() || nBytes > RemoteBufferSize - TextOffset ||
        !buffer.Write(TextOffset, strText.c_str(), nBytes))
        return -1;
    bool bAnswered = false;
    const LRESULT width = SendWithTimeout(hList, LVM_GETSTRINGWIDTHW, 0, buffer.Address(TextOffset), &bAnswered);
    return bAnswered ? static_cast<int>(width) : -1;
}
