#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/entity/ObjectPool.h"

namespace fw {

// Object pools by name; entity groups keep their own pools.
class ObjectPoolComponent : public FrameworkComponent {
public:
    ~ObjectPoolComponent() override;

    // A new single-spawn pool; a name in use keeps the pool it names (null when of another type).
    template <class T>
    ObjectPool<T>* CreateSingleSpawnObjectPool(std::string name, std::size_t capacity)
    {
        if (auto it = m_Pools.find(name); it != m_Pools.end()) return dynamic_cast<ObjectPool<T>*>(it->second.get());
        auto pool = std::make_unique<ObjectPool<T>>(name, capacity);
        ObjectPool<T>* ref = pool.get();
        m_Pools.emplace(std::move(name), std::move(pool));
        return ref;
    }
    template <class T>
    ObjectPool<T>* GetObjectPool(std::string_view name) const
    {
        const auto it = m_Pools.find(name);
        return it != m_Pools.end() ? dynamic_cast<ObjectPool<T>*>(it->second.get()) : nullptr;
    }
    // Releases every item of the pool.
    bool DestroyObjectPool(std::string_view name);
    void Shutdown() override;

private:
    std::map<std::string, std::unique_ptr<ObjectPoolBase>, std::less<>> m_Pools;
};

}  // namespace fw
