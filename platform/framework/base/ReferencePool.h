#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/framework/base/Poolable.h"

namespace fw {

// Returns an object to the reference pool instead of deleting it. Stateless, so a PoolPtr<Derived>
// converts to a PoolPtr<Base> and still goes back to the Derived pool.
struct PoolDeleter {
    void operator()(Poolable* reference) const noexcept;
};

template <class T>
using PoolPtr = std::unique_ptr<T, PoolDeleter>;

// Counters of one pooled type, for tests and the debugger.
struct ReferencePoolInfo {
    std::string TypeName;
    std::size_t UnusedCount = 0;  // cleared instances waiting in the pool
    std::size_t UsingCount = 0;   // handed out and not yet returned
    std::size_t AcquireCount = 0;
    std::size_t ReleaseCount = 0;
    std::size_t AddCount = 0;  // instances ever made because the pool was empty
};

// One process-wide pool of cleared objects per concrete type. Thread-safe.
class ReferencePool {
public:
    // A cleared instance: a returned one when the pool holds any, else a new one.
    template <class T>
    static PoolPtr<T> Acquire()
    {
        static_assert(std::is_base_of_v<Poolable, T>, "pooled types derive from Poolable");
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "pooled types are concrete and default-constructible");
        if (Poolable* reused = TakeFree(typeid(T))) return PoolPtr<T>(static_cast<T*>(reused));
        auto made = std::make_unique<T>();
        NoteAdded(typeid(T));
        return PoolPtr<T>(made.release());
    }

    // Clears the object and keeps it for the next Acquire of its concrete type.
    static void Release(Poolable* reference) noexcept;

    template <class T>
    static ReferencePoolInfo GetInfo()
    {
        return GetInfo(typeid(T));
    }
    static ReferencePoolInfo GetInfo(std::type_index type);
    static std::vector<ReferencePoolInfo> GetAllInfos();

    // Drops the waiting instances of one type, or of every type; counters stay.
    template <class T>
    static void RemoveAll()
    {
        RemoveAll(typeid(T));
    }
    static void RemoveAll(std::type_index type);
    static void ClearAll();

private:
    static Poolable* TakeFree(std::type_index type);
    static void NoteAdded(std::type_index type);
};

}  // namespace fw
