#pragma once
// A pool of reusable objects wrapped in items. A single-spawn pool hands each item to one user at
// a time: Spawn gives a free one (or none), Register takes a new one (spawned or free), Unspawn
// gives one back. Items given back while the pool holds more than its capacity are released
// (their objects destroyed) and dropped, so a burst of use never leaves the pool larger than that.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// One item: what it wraps is the implementer's; Release destroys it.
class ObjectBase {
public:
    virtual ~ObjectBase() = default;
    bool IsInUse() const { return m_InUse; }

protected:
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    virtual void Release() = 0;

private:
    template <class T>
    friend class ObjectPool;
    bool m_InUse = false;
};

class ObjectPoolBase {
public:
    ObjectPoolBase(std::string name, std::size_t capacity) : m_Name(std::move(name)), m_Capacity(capacity) {}
    virtual ~ObjectPoolBase() = default;
    const std::string& Name() const { return m_Name; }
    std::size_t Capacity() const { return m_Capacity; }
    virtual std::size_t Count() const = 0;
    virtual std::size_t FreeCount() const = 0;

private:
    std::string m_Name;
    std::size_t m_Capacity;
};

template <class T>
class ObjectPool final : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;
    ~ObjectPool() override
    {
        for (auto& item : m_Items) static_cast<ObjectBase&>(*item).Release();
    }

    // A free item, now in use; null when every item is in use.
    T* Spawn()
    {
        for (auto& item : m_Items) {
            ObjectBase& base = *item;
            if (!base.m_InUse) {
                base.m_InUse = true;
                base.OnSpawn();
                return item.get();
            }
        }
        return nullptr;
    }
    T& Register(std::unique_ptr<T> item, bool spawned)
    {
        T& ref = *item;
        static_cast<ObjectBase&>(ref).m_InUse = spawned;
        m_Items.push_back(std::move(item));
        return ref;
    }
    // False for an item this pool does not hold.
    bool Unspawn(T* item)
    {
        const auto it = std::find_if(m_Items.begin(), m_Items.end(), [item](const auto& p) { return p.get() == item; });
        if (it == m_Items.end()) return false;
        ObjectBase& base = **it;
        base.m_InUse = false;
        base.OnUnspawn();
        if (m_Items.size() > Capacity()) {
            base.Release();
            m_Items.erase(it);
        }
        return true;
    }
    bool Contains(const T* item) const
    {
        return std::any_of(m_Items.begin(), m_Items.end(), [item](const auto& p) { return p.get() == item; });
    }
    std::size_t Count() const override { return m_Items.size(); }
    std::size_t FreeCount() const override
    {
        return static_cast<std::size_t>(std::count_if(m_Items.begin(), m_Items.end(), [](const auto& p) {
            return !static_cast<const ObjectBase&>(*p).IsInUse();
        }));
    }

private:
    std::vector<std::unique_ptr<T>> m_Items;
};

}  // namespace fw
