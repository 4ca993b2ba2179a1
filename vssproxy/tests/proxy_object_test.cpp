// The proxy object in this process, for what a marshalled client cannot reach: null out-pointers
// and aggregation. The stand-in snapshot library sits beside the test.
#include "proxy.h"

#include <gtest/gtest.h>

namespace {

using zrvss64::CreateProxy;

// An outer object that counts the references its aggregated proxy passes to it.
struct Outer final : IUnknown {
    // Offers no interface at all, so an interface that the aggregation test obtains can only have
    // come from the proxy.
    STDMETHODIMP QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // Nothing is deleted at zero, because the test keeps this object on its stack.
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    ULONG references = 1;
};

// Each call has one null pointer and otherwise usable arguments. No snapshot was taken, so the
// results also show that the pointer check comes before the check for a held set.
TEST(ProxyObject, NullOutPointersGiveEPointer)
{
    IZrVss64Proxy* proxy = nullptr;
    ASSERT_EQ(CreateProxy(nullptr, IID_IZrVss64Proxy, reinterpret_cast<void**>(&proxy)), S_OK);
    BSTR name = nullptr;
    GUID id{};
    LONGLONG stamp = 0;
    EXPECT_EQ(proxy->GetSnapShotName(0, nullptr), E_POINTER);
    EXPECT_EQ(proxy->GetSnapShotNameAndInfo(0, nullptr, &id, &stamp), E_POINTER);
    EXPECT_EQ(proxy->GetSnapShotNameAndInfo(0, &name, nullptr, &stamp), E_POINTER);
    EXPECT_EQ(proxy->GetSnapShotNameAndInfo(0, &name, &id, nullptr), E_POINTER);
    EXPECT_EQ(proxy->Unsnap(0, nullptr), E_POINTER);
    EXPECT_EQ(proxy->GetTypeInfoCount(nullptr), E_POINTER);
    EXPECT_EQ(proxy->GetTypeInfo(0, 0, nullptr), E_POINTER);
    EXPECT_EQ(proxy->QueryInterface(IID_IZrVss64Proxy, nullptr), E_POINTER);
    EXPECT_EQ(CreateProxy(nullptr, IID_IUnknown, nullptr), E_POINTER);
    // None of the refused calls may leave a reference behind, so this release is the last one.
    EXPECT_EQ(proxy->Release(), 0u);
}

TEST(ProxyObject, AnswersOnlyItsOwnInterfaces)
{
    IUnknown* proxy = nullptr;
    ASSERT_EQ(CreateProxy(nullptr, IID_IUnknown, reinterpret_cast<void**>(&proxy)), S_OK);
    // Starts as a non-null value, so that the null check below proves the failed query cleared it.
    void* other = &other;
    EXPECT_EQ(proxy->QueryInterface(IID_IClassFactory, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    for (const IID* iid : {&IID_IDispatch, &IID_IZrVss64Proxy}) {
        IUnknown* face = nullptr;
        ASSERT_EQ(proxy->QueryInterface(*iid, reinterpret_cast<void**>(&face)), S_OK);
        face->Release();
    }
    EXPECT_EQ(proxy->Release(), 0u);
}

TEST(ProxyObject, CanBeAggregatedOnlyThroughItsIUnknown)
{
    Outer outer;
    // Non-null at first for the same reason: a refused creation must clear the result.
    void* object = &object;
    EXPECT_EQ(CreateProxy(&outer, IID_IZrVss64Proxy, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    IUnknown* inner = nullptr;
    // This IUnknown keeps the proxy's own count, apart from the outer object's. The query through
    // it raises the outer count from 1 to 2, releasing the interface brings it back to 1, and only
    // the release of `inner` ends the proxy.
    ASSERT_EQ(CreateProxy(&outer, IID_IUnknown, reinterpret_cast<void**>(&inner)), S_OK);
    IZrVss64Proxy* proxy = nullptr;
    ASSERT_EQ(inner->QueryInterface(IID_IZrVss64Proxy, reinterpret_cast<void**>(&proxy)), S_OK);
    // The interface's references belong to the outer object.
    EXPECT_EQ(outer.references, 2u);
    proxy->Release();
    EXPECT_EQ(outer.references, 1u);
    EXPECT_EQ(inner->Release(), 0u);
}

}  // namespace
