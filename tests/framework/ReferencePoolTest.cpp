/*
 * Checks that released objects are cleared, kept and handed out again by a static pool per
 * concrete type. Acquire returns a smart pointer whose destruction or reset releases the object.
 * The pools outlive each test, so tests empty them first and compare running counters with a
 * snapshot.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/base/ReferencePool.h"

namespace {

using fw::PoolPtr;
using fw::ReferencePool;

class Base : public fw::Poolable {
public:
    virtual int Kind() const = 0;
};

class Pooled : public Base {
public:
    int Kind() const override { return 1; }
    void Clear() override
    {
        value = -1;
        text.clear();
        // Counts the calls and is not reset itself, so a reused instance shows how often it was
        // cleared.
        ++clears;
    }
    int value = -1;
    std::string text;
    int clears = 0;
};

// Holds another pooled object: its Clear releases into the pool while the pool is releasing it.
class Holder : public fw::Poolable {
public:
    void Clear() override { inner.reset(); }
    PoolPtr<Pooled> inner;
};

TEST(ReferencePoolTest, ReleasedInstanceIsClearedAndReused)
{
    ReferencePool::RemoveAll<Pooled>();
    const auto before = ReferencePool::GetInfo<Pooled>();
    Pooled* first = nullptr;
    {
        PoolPtr<Pooled> a = ReferencePool::Acquire<Pooled>();
        // Only the address is kept, to recognise the same instance later.
        first = a.get();
        a->value = 7;
        a->text = "payload";
        EXPECT_EQ(ReferencePool::GetInfo<Pooled>().UsingCount, before.UsingCount + 1);
    }
    auto afterRelease = ReferencePool::GetInfo<Pooled>();
    EXPECT_EQ(afterRelease.UnusedCount, 1u);
    EXPECT_EQ(afterRelease.UsingCount, before.UsingCount);
    EXPECT_EQ(afterRelease.ReleaseCount, before.ReleaseCount + 1);

    PoolPtr<Pooled> b = ReferencePool::Acquire<Pooled>();
    // The same address, with its values reset by one Clear, proves reuse. The add counter rose by
    // one over both acquires, so the second created nothing.
    EXPECT_EQ(b.get(), first);
    EXPECT_EQ(b->value, -1);
    EXPECT_TRUE(b->text.empty());
    EXPECT_EQ(b->clears, 1);
    EXPECT_EQ(ReferencePool::GetInfo<Pooled>().AddCount, before.AddCount + 1);
}

TEST(ReferencePoolTest, BasePointerReturnsToTheConcretePool)
{
    ReferencePool::RemoveAll<Pooled>();
    // The pointer converts to the base type but still has to release into the pool of Pooled, the
    // type it was acquired as.
    PoolPtr<Base> asBase = ReferencePool::Acquire<Pooled>();
    Base* raw = asBase.get();
    asBase.reset();
    EXPECT_EQ(ReferencePool::GetInfo<Pooled>().UnusedCount, 1u);
    EXPECT_EQ(ReferencePool::GetInfo<Base>().UnusedCount, 0u);
    EXPECT_EQ(ReferencePool::Acquire<Pooled>().get(), raw);
}

TEST(ReferencePoolTest, ClearMayReleaseNestedPooledObjects)
{
    ReferencePool::RemoveAll<Pooled>();
    ReferencePool::RemoveAll<Holder>();
    {
        PoolPtr<Holder> holder = ReferencePool::Acquire<Holder>();
        holder->inner = ReferencePool::Acquire<Pooled>();
    }
    // Releasing the holder clears it, which releases the inner object too, so each pool ends with
    // one unused instance.
    EXPECT_EQ(ReferencePool::GetInfo<Holder>().UnusedCount, 1u);
    EXPECT_EQ(ReferencePool::GetInfo<Pooled>().UnusedCount, 1u);
}

}  // namespace
