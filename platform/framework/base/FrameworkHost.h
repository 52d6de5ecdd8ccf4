#pragma once
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/base/TypeName.h"

namespace fw {

// Owns the framework components, one per type, and runs them once a frame in priority order.
// Shutdown runs them in reverse order. Main thread only.
class FrameworkHost {
public:
    FrameworkHost() = default;
    FrameworkHost(const FrameworkHost&) = delete;
    FrameworkHost& operator=(const FrameworkHost&) = delete;
    ~FrameworkHost();

    // Adds a component of type T. A second Add of the same type keeps the first and says so.
    template <class T, class... A>
    T& Add(A&&... args)
    {
        static_assert(std::is_base_of_v<FrameworkComponent, T>, "components derive from FrameworkComponent");
        if (T* existing = FindExact<T>()) {
            Log::Warning("framework component {} added twice; keeping the first", TypeName(typeid(T)));
            return *existing;
        }
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Insert(typeid(T), std::move(component));
        return ref;
    }

    // The component of type T, or of a type derived from it; nullptr when absent.
    template <class T>
    T* Get() const
    {
        if (T* exact = FindExact<T>()) return exact;
        for (const Entry& entry : m_Components) {
            if (auto* derived = dynamic_cast<T*>(entry.component.get())) return derived;
        }
        return nullptr;
    }

    std::size_t Count() const { return m_Components.size(); }
    bool IsShutdown() const { return m_IsShutdown; }

    void Update(float elapseSeconds, float realElapseSeconds);
    // Shuts every component down in reverse priority order, then destroys them in that order.
    void Shutdown();

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<FrameworkComponent> component;
    };

    template <class T>
    T* FindExact() const
    {
        for (const Entry& entry : m_Components) {
            if (entry.type == typeid(T)) return static_cast<T*>(entry.component.get());
        }
        return nullptr;
    }
    void Insert(std::type_index type, std::unique_ptr<FrameworkComponent> component);

    std::vector<Entry> m_Components;  // in update order
    bool m_IsShutdown = false;
};

}  // namespace fw
