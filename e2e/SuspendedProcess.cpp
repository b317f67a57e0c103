#include "SuspendedProcess.h"

namespace {

using ProcessCall = LONG(NTAPI*)(HANDLE);

// The native calls that suspend and resume all threads of a process; looked
// up at run time, as the import libraries do not have them.
ProcessCall NativeCall(const char* pszName)
{
    return reinterpret_cast<ProcessCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), pszName)));
}

const ProcessCall s_pfnSuspend = NativeCall("NtSuspendProcess");
const ProcessCall s_pfnResume = NativeCall("NtResumeProcess");

}  // namespace

CSuspendedProcess::CSuspendedProcess(DWORD dwProcessId)
{
    if (s_pfnSuspend && s_pfnResume)
        m_hProcess = OpenProcess(PROCESS_SUSPEND_RESUME | SYNCHRONIZE, FALSE, dwProcessId);
}

CSuspendedProcess::~CSuspendedProcess()
{
    Resume();
    if (m_hProcess)
        CloseHandle(m_hProcess);
}

bool CSuspendedProcess::Suspend()
{
    if (m_hProcess && !m_bSuspended)
        m_bSuspended = s_pfnSuspend(m_hProcess) >= 0;
    return m_bSuspended;
}

void CSuspendedProcess::Resume()
{
    if (m_bSuspended)
        s_pfnResume(m_hProcess);
    m_bSuspended = false;
}
