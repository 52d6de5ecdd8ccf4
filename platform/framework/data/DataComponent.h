#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/framework/data/DataModule.h"
#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/base/TypeName.h"

namespace fw {

// The ordered list of data modules, one per type, found by type. Modules can be added by type or
// by a registered name (the configured list of manager names). Init, Preload and Load run in list
// order; Unload and Shutdown in reverse. Main thread only.
class DataComponent : public FrameworkComponent {
public:
    DataComponent() = default;
    ~DataComponent() override;

    // Makes T known under a name for AddByName.
    template <class T>
    void RegisterType(std::string name)
    {
        static_assert(std::is_base_of_v<DataModule, T>, "data modules derive from DataModule");
        m_Types.insert_or_assign(std::move(name), Registration{typeid(T), [] { return std::make_unique<T>(); }});
    }
    bool IsRegistered(std::string_view name) const { return m_Types.find(name) != m_Types.end(); }

    // Appends a T; a second T is refused with a warning and the first one returned.
    template <class T>
    T& Add()
    {
        static_assert(std::is_base_of_v<DataModule, T>, "data modules derive from DataModule");
        if (DataModule* existing = FindExact(typeid(T))) {
            Log::Warning("data module {} added twice; keeping the first", existing->Name());
            return static_cast<T&>(*existing);
        }
        auto module = std::make_unique<T>();
        T& ref = *module;
        Append(typeid(T), NameOf(typeid(T)), std::move(module));
        return ref;
    }
    // Appends the module registered under the name; nullptr (logged) when the name is unknown.
    DataModule* AddByName(std::string_view name);
    // Appends the modules of every name, in order. When any name is unknown, each unknown one is
    // logged and none is added.
    bool AddByNames(const std::vector<std::string>& names);

    // The module of type T (or derived from it); nullptr when absent.
    template <class T>
    T* Get() const
    {
        if (DataModule* exact = FindExact(typeid(T))) return static_cast<T*>(exact);
        for (const Entry& entry : m_Modules) {
            if (auto* derived = dynamic_cast<T*>(entry.module.get())) return derived;
        }
        return nullptr;
    }
    DataModule* Get(std::string_view name) const;
    std::size_t Count() const { return m_Modules.size(); }
    std::vector<DataModule*> Modules() const;

    void InitAll();
    void PreloadAll();
    void LoadAll();
    void UnloadAll();
    // Shuts every module down in reverse order, then forgets them (newest first).
    void ShutdownAll();

    void Shutdown() override { ShutdownAll(); }

private:
    struct Registration {
        std::type_index type;
        std::function<std::unique_ptr<DataModule>()> make;
    };
    struct Entry {
        std::type_index type;
        std::unique_ptr<DataModule> module;
    };

    DataModule* FindExact(std::type_index type) const;
    std::string NameOf(std::type_index type) const;
    void Append(std::type_index type, std::string name, std::unique_ptr<DataModule> module);

    std::map<std::string, Registration, std::less<>> m_Types;
    std::vector<Entry> m_Modules;  // list order
};

}  // namespace fw
