/*
 * Keeps returned objects in one bucket per concrete type, all behind a single mutex. Acquire asks
 * TakeFree first and, on null, makes an object and reports it through NoteAdded; a PoolPtr going
 * away leads back to Release. Clear and destructors run outside the mutex, because they may
 * release further pooled objects and the mutex is not recursive.
 */
#include "platform/framework/base/ReferencePool.h"

#include "platform/framework/base/TypeName.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace fw {

Poolable::~Poolable() = default;

namespace {

// Owns the waiting objects; those handed out are only counted. A first Acquire leaves using 1,
// acquire 1, add 1; releasing it gives using 0, release 1; the next Acquire reuses it, so acquire
// is 2 and add stays 1.
struct Bucket {
    std::vector<std::unique_ptr<Poolable>> free;
    std::size_t usingCount = 0;
    std::size_t acquireCount = 0;
    std::size_t releaseCount = 0;
    std::size_t addCount = 0;
};

enum PoolLife : int { kNotYet = 0, kAlive = 1, kGone = 2 };
// Constant-initialised, so it is valid before and after the pool itself.
std::atomic<int> g_PoolLife{kNotYet};

struct PoolState {
    std::mutex mutex;
    std::unordered_map<std::type_index, Bucket> buckets;
    PoolState() { g_PoolLife.store(kAlive); }
    // Runs before the members are destroyed, so pooled objects released by the dying buckets are
    // deleted and never touch the mutex or map.
    ~PoolState() { g_PoolLife.store(kGone); }
};

PoolState& State()
{
    static PoolState state;
    return state;
}

ReferencePoolInfo MakeInfo(std::type_index type, const Bucket& bucket)
{
    ReferencePoolInfo info;
    info.TypeName = TypeName(type);
    info.UnusedCount = bucket.free.size();
    info.UsingCount = bucket.usingCount;
    info.AcquireCount = bucket.acquireCount;
    info.ReleaseCount = bucket.releaseCount;
    info.AddCount = bucket.addCount;
    return info;
}

}  // namespace

void PoolDeleter::operator()(Poolable* reference) const noexcept { ReferencePool::Release(reference); }

void ReferencePool::Release(Poolable* reference) noexcept
{
    if (reference == nullptr) return;
    if (g_PoolLife.load() != kAlive) {
        // Objects outliving the pool at exit are simply deleted.
        std::default_delete<Poolable>()(reference);
        return;
    }
    // Outside the lock: a Clear may release pooled objects of its own.
    reference->Clear();
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    // The dynamic type picks the bucket, so a release through a base pointer still reaches the
    // concrete type's pool.
    Bucket& bucket = state.buckets[typeid(*reference)];
    bucket.free.emplace_back(reference);
    // The count is unsigned; the test stops it wrapping when an object that was not acquired here
    // is released.
    if (bucket.usingCount > 0) --bucket.usingCount;
    ++bucket.releaseCount;
}

// Counts the acquire even when it returns null, as the caller then makes the object itself.
Poolable* ReferencePool::TakeFree(std::type_index type)
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    Bucket& bucket = state.buckets[type];
    ++bucket.acquireCount;
    ++bucket.usingCount;
    if (bucket.free.empty()) return nullptr;
    // Ownership leaves the slot before the pop, which would otherwise delete the object. The
    // latest one returned goes out first.
    Poolable* reference = bucket.free.back().release();
    bucket.free.pop_back();
    return reference;
}

void ReferencePool::NoteAdded(std::type_index type)
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    ++state.buckets[type].addCount;
}

ReferencePoolInfo ReferencePool::GetInfo(std::type_index type)
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.buckets.find(type);
    // Looked up with find, so asking about an unknown type adds no bucket and reports zero
    // counters.
    if (it == state.buckets.end()) {
        ReferencePoolInfo info;
        info.TypeName = TypeName(type);
        return info;
    }
    return MakeInfo(type, it->second);
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllInfos()
{
    PoolState& state = State();
    std::lock_guard lock(state.mutex);
    std::vector<ReferencePoolInfo> infos;
    infos.reserve(state.buckets.size());
    for (const auto& [type, bucket] : state.buckets) infos.push_back(MakeInfo(type, bucket));
    return infos;
}

void ReferencePool::RemoveAll(std::type_index type)
{
    std::vector<std::unique_ptr<Poolable>> dropped;
    {
        PoolState& state = State();
        std::lock_guard lock(state.mutex);
        auto it = state.buckets.find(type);
        if (it != state.buckets.end()) dropped.swap(it->second.free);
    }
    // Destroyed outside the lock: a destructor may release pooled members.
}

void ReferencePool::ClearAll()
{
    // Declared outside the locked block, so the objects die after the mutex is free.
    std::vector<std::unique_ptr<Poolable>> dropped;
    {
        PoolState& state = State();
        std::lock_guard lock(state.mutex);
        for (auto& [type, bucket] : state.buckets) {
            for (auto& reference : bucket.free) dropped.push_back(std::move(reference));
            bucket.free.clear();
        }
    }
}

}  // namespace fw
