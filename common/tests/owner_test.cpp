#include "com_ref.h"
#include "owner.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

bool IsOpen(HANDLE handle)
{
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

HANDLE NewEvent()
{
    return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

TEST(Owner, ClosesWhatItHoldsOnceWhenItGoesOrIsReset)
{
    HANDLE first = NewEvent();
    HANDLE second = NewEvent();
    {
        KernelHandle owner(first);
        ASSERT_TRUE(owner);
        owner.reset(second);
        EXPECT_FALSE(IsOpen(first));
        EXPECT_TRUE(IsOpen(second));
    }
    EXPECT_FALSE(IsOpen(second));
}

TEST(Owner, MovesAndReleasesWithoutClosing)
{
    HANDLE first = NewEvent();
    HANDLE second = NewEvent();
    KernelHandle a(first);
    KernelHandle b(second);
    b = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_FALSE(IsOpen(second));
    EXPECT_EQ(b.get(), first);

    HANDLE released = b.release();
    EXPECT_FALSE(b);
    EXPECT_TRUE(IsOpen(released));
    CloseHandle(released);
}

TEST(Owner, ReceiveClosesTheOldValueBeforeACallFillsIt)
{
    HANDLE old = NewEvent();
    KernelHandle owner(old);
    HANDLE* slot = owner.receive();
    EXPECT_FALSE(IsOpen(old));
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), slot, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    EXPECT_EQ(GetProcessId(owner.get()), GetCurrentProcessId());
}

TEST(Owner, ThePseudoHandleOfThisProcessIsNeverClosed)
{
    {
        KernelHandle owner(GetCurrentProcess());
        EXPECT_FALSE(owner);
    }
    EXPECT_EQ(GetProcessId(GetCurrentProcess()), GetCurrentProcessId());
}

TEST(Owner, ClosesARegistryKey)
{
    const wchar_t* path = L"Software\\Tarnwell owner test";
    HKEY raw = nullptr;
    {
        RegistryKey key;
        ASSERT_EQ(
            RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.receive(), nullptr),
            ERROR_SUCCESS);
        raw = key.get();
        EXPECT_EQ(RegQueryInfoKeyW(raw, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr),
                  ERROR_SUCCESS);
    }
    EXPECT_NE(RegQueryInfoKeyW(raw, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    RegDeleteKeyW(HKEY_CURRENT_USER, path);
}

TEST(Owner, FreesTheModuleReferenceItHolds)
{
    const wchar_t* name = L"msimg32.dll";
    ASSERT_EQ(GetModuleHandleW(name), nullptr) << "the test needs a library that nothing else loaded";
    HMODULE kept = LoadLibraryW(name);
    {
        Module owner(LoadLibraryW(name));
        ASSERT_TRUE(owner);
    }
    EXPECT_EQ(GetModuleHandleW(name), kept);
    FreeLibrary(kept);
    EXPECT_EQ(GetModuleHandleW(name), nullptr);
}

// Counts its references, so the tests can see every AddRef and Release.
class Counted : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    ULONG references = 1;
};

TEST(ComRef, HoldCountsAReferenceAndAttachTakesOneOver)
{
    Counted object;
    {
        ComRef<IUnknown> held;
        held.hold(&object);
        EXPECT_EQ(object.references, 2u);
        held.hold(&object);
        EXPECT_EQ(object.references, 2u);
    }
    EXPECT_EQ(object.references, 1u);
    {
        ComRef<IUnknown> attached;
        attached.attach(&object);
        EXPECT_EQ(object.references, 1u);
        ComRef<IUnknown> moved(std::move(attached));
        EXPECT_FALSE(attached);
        EXPECT_EQ(moved.release(), &object);
    }
    EXPECT_EQ(object.references, 1u);
}

TEST(ComRef, ReceiveReleasesTheHeldReferenceFirst)
{
    Counted object;
    ComRef<IUnknown> ref;
    ref.hold(&object);
    IUnknown** slot = ref.receive();
    EXPECT_EQ(object.references, 1u);
    EXPECT_EQ(*slot, nullptr);
}

}  // namespace
}  // namespace tarnwell
