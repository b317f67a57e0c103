// Owning wrapper for a kernel object's handle (process, thread, event,
// file, snapshot): closes it when replaced or destroyed. The platform's calls
// fail with either nullptr or INVALID_HANDLE_VALUE, so both count as empty.
#pragma once

#include <windows.h>

class CHandle
{
public:
    CHandle() = default;
    explicit CHandle(HANDLE hObject) : m_hObject(hObject) {}
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    CHandle(CHandle&& other) noexcept : m_hObject(other.Release()) {}
    CHandle& operator=(CHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    ~CHandle() { Reset(); }

    HANDLE Get() const { return m_hObject; }
    bool IsValid() const { return IsValid(m_hObject); }
    explicit operator bool() const { return IsValid(); }

    // Gives the handle away; the caller closes it.
    HANDLE Release()
    {
        const HANDLE hObject = m_hObject;
        m_hObject = nullptr;
        return hObject;
    }
    // Closes the handle held and takes hObject (an empty one by default).
    void Reset(HANDLE hObject = nullptr)
    {
        if (hObject == m_hObject)
            return;
        const HANDLE hOld = m_hObject;
        m_hObject = hObject;
        if (IsValid(hOld))
            ::CloseHandle(hOld);
    }
    // Closes the handle held and reports whether the platform closed it:
    // for a written file the last chance to hear of a failed write.
    bool Close()
    {
        const HANDLE hObject = Release();
        return IsValid(hObject) && ::CloseHandle(hObject) != FALSE;
    }

private:
    static bool IsValid(HANDLE hObject) { return hObject != nullptr && hObject != INVALID_HANDLE_VALUE; }

    HANDLE m_hObject = nullptr;
};
