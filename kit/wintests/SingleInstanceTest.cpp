// The single-instance lock taken over from a holder that lets it go: in
// time, too late, by ending without releasing it, and when the name at first
// cannot be opened at all. On Windows a normal program is denied the lock of
// one run as administrator (ERROR_ACCESS_DENIED); Wine has no integrity
// levels, so an event under the lock's name stands in: the mutex cannot be
// opened either while that object exists.
#include "SingleInstanceApp.h"

#include <gtest/gtest.h>
#include <sddl.h>

#include <string>
#include <thread>

namespace {

// A lock name of this test run's own.
std::wstring UniqueAppName(const wchar_t* pszCase)
{
    return std::wstring(L"orvask-lock-test-") + pszCase + L"-" + std::to_wstring(::GetCurrentProcessId());
}

// Another instance: holds the lock on a thread of its own for dwHoldMs, then
// releases it, or ends holding it (the lock is then abandoned).
class CHolder
{
public:
    CHolder(const std::wstring& strApp, DWORD dwHoldMs, bool bRelease)
    {
        const HANDLE hTaken = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_Thread = std::thread([=] {
            std::unique_ptr<CMutex> lock;
            const bool bHeldElsewhere = AcquireSingleInstance(lock, strApp.c_str());
            ::SetEvent(hTaken);
            if (bHeldElsewhere)
                return;
            ::Sleep(dwHoldMs);  // the holder's own run, not a wait for a state
            if (bRelease)
                ReleaseSingleInstance(lock);
            else
                lock.reset();  // closed, never released: abandoned when the thread ends
        });
        ::WaitForSingleObject(hTaken, INFINITE);
        ::CloseHandle(hTaken);
    }
    ~CHolder() { m_Thread.join(); }

private:
    std::thread m_Thread;
};

}  // namespace

TEST(SingleInstanceLock, IsTakenWhenItsHolderLetsItGoInTimeAndNotWhenItHoldsOn)
{
    const std::wstring strApp = UniqueAppName(L"release");
    std::unique_ptr<CMutex> lock;
    {
        CHolder holder(strApp, 200, true);
        ASSERT_TRUE(AcquireSingleInstance(lock, strApp.c_str())) << "the holder's lock counted as free";
        EXPECT_TRUE(TakeSingleInstanceWithin(lock, strApp.c_str(), 10000));
        ReleaseSingleInstance(lock);
    }
    {
        CHolder holder(strApp, 3000, true);
        ASSERT_TRUE(AcquireSingleInstance(lock, strApp.c_str()));
        EXPECT_FALSE(TakeSingleInstanceWithin(lock, strApp.c_str(), 300));
        EXPECT_FALSE(WaitUntilSingleInstanceFree(strApp.c_str(), 0));
        lock.reset();
    }
    // Free again once the holder has gone.
    EXPECT_TRUE(WaitUntilSingleInstanceFree(strApp.c_str(), 0));
}

TEST(SingleInstanceLock, OneItsHolderEndedWithoutReleasingIsTaken)
{
    const std::wstring strApp = UniqueAppName(L"abandoned");
    std::unique_ptr<CMutex> lock;
    {
        CHolder holder(strApp, 0, false);
    }
    EXPECT_FALSE(AcquireSingleInstance(lock, strApp.c_str())) << "an abandoned lock counted as held";
    ReleaseSingleInstance(lock);
}

TEST(SingleInstanceLock, ANameThatCannotBeOpenedCountsAsHeldAndIsWaitedForUntilItCan)
{
    const std::wstring strApp = UniqueAppName(L"denied");
    HANDLE hBlocker = ::CreateEventW(nullptr, TRUE, FALSE, (strApp + L".exe").c_str());
    ASSERT_NE(hBlocker, nullptr);
    std::unique_ptr<CMutex> lock;
    EXPECT_TRUE(AcquireSingleInstance(lock, strApp.c_str())) << "a lock that could not be opened counted as free";
    EXPECT_FALSE(TakeSingleInstanceWithin(lock, strApp.c_str(), 200));

    std::thread closer([&] {
        ::Sleep(200);  // the holder's own run
        ::CloseHandle(hBlocker);
    });
    EXPECT_TRUE(TakeSingleInstanceWithin(lock, strApp.c_str(), 10000));
    closer.join();
    ReleaseSingleInstance(lock);
}

TEST(SingleInstanceLock, IsDeniedOnlyWhileItExistsUnderSecurityThatGrantsThisProcessNothing)
{
    const std::wstring strApp = UniqueAppName(L"acl");
    EXPECT_FALSE(IsSingleInstanceDenied(strApp.c_str())) << "no lock at all";
    // Another account's lock grants this one nothing: an empty access list
    // stands in for it (Wine runs every program as one user).
    PSECURITY_DESCRIPTOR pDescriptor = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:", SDDL_REVISION_1, &pDescriptor, nullptr));
    SECURITY_ATTRIBUTES attributes{sizeof attributes, pDescriptor, FALSE};
    const HANDLE hForeign = ::CreateMutexW(&attributes, TRUE, (strApp + L".exe").c_str());
    ::LocalFree(pDescriptor);
    ASSERT_NE(hForeign, nullptr);
    EXPECT_TRUE(IsSingleInstanceDenied(strApp.c_str()));
    std::unique_ptr<CMutex> lock;
    EXPECT_TRUE(AcquireSingleInstance(lock, strApp.c_str())) << "a denied lock counted as free";
    lock.reset();
    ::CloseHandle(hForeign);

    // A lock this process may open is held, not denied.
    CHolder holder(strApp, 300, true);
    EXPECT_FALSE(IsSingleInstanceDenied(strApp.c_str()));
}
