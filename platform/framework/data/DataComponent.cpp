/*
 * Keeps data modules in the order they were added and runs their lifecycle hooks over that list,
 * forwards for start-up and backwards for tear-down. A separate map from name to type and factory
 * lets AddByName create modules from text. Both ways of adding check FindExact first and end in
 * Append, which sets the name and takes ownership.
 */
#include "platform/framework/data/DataComponent.h"

namespace fw {

// After an earlier Shutdown the list is already empty, so this second pass does nothing.
DataComponent::~DataComponent() { ShutdownAll(); }

DataModule* DataComponent::FindExact(std::type_index type) const
{
    for (const Entry& entry : m_Modules) {
        if (entry.type == type) return entry.module.get();
    }
    return nullptr;
}

std::string DataComponent::NameOf(std::type_index type) const
{
    // The map is ordered by name, so a type registered under several names gets the alphabetically
    // first; an unregistered type falls back to TypeName.
    for (const auto& [name, registration] : m_Types) {
        if (registration.type == type) return name;
    }
    return TypeName(type);
}

void DataComponent::Append(std::type_index type, std::string name, std::unique_ptr<DataModule> module)
{
    module->m_Name = std::move(name);
    m_Modules.push_back(Entry{type, std::move(module)});
}

DataModule* DataComponent::AddByName(std::string_view name)
{
    auto found = m_Types.find(name);
    if (found == m_Types.end()) {
        Log::Error("data module '{}' is not a known type; not added", name);
        return nullptr;
    }
    // Duplicates are judged by type, not name: two names registered for one type still yield a
    // single module.
    if (DataModule* existing = FindExact(found->second.type)) {
        Log::Warning("data module {} added twice; keeping the first", existing->Name());
        return existing;
    }
    std::unique_ptr<DataModule> module = found->second.make();
    DataModule* raw = module.get();
    Append(found->second.type, found->first, std::move(module));
    return raw;
}

bool DataComponent::AddByNames(const std::vector<std::string>& names)
{
    // Checks the whole list before adding, so an unknown name leaves the modules unchanged. A
    // repeated name passes, and AddByName then keeps the first module.
    bool allKnown = true;
    for (const std::string& name : names) {
        if (!IsRegistered(name)) {
            Log::Error("data module '{}' is not a known type; no data module added", name);
            allKnown = false;
        }
    }
    if (!allKnown) return false;
    for (const std::string& name : names) AddByName(name);
    return true;
}

DataModule* DataComponent::Get(std::string_view name) const
{
    for (const Entry& entry : m_Modules) {
        if (entry.module->Name() == name) return entry.module.get();
    }
    return nullptr;
}

std::vector<DataModule*> DataComponent::Modules() const
{
    std::vector<DataModule*> modules;
    modules.reserve(m_Modules.size());
    for (const Entry& entry : m_Modules) modules.push_back(entry.module.get());
    return modules;
}

// Index loops: a module's hook may add modules; those join the list but not this pass.
void DataComponent::InitAll()
{
    const std::size_t n = m_Modules.size();
    // Indexing also survives a reallocation of m_Modules when a hook appends, which would
    // invalidate an iterator.
    for (std::size_t i = 0; i < n; ++i) m_Modules[i].module->Init();
}

void DataComponent::PreloadAll()
{
    const std::size_t n = m_Modules.size();
    for (std::size_t i = 0; i < n; ++i) m_Modules[i].module->Preload();
}

void DataComponent::LoadAll()
{
    const std::size_t n = m_Modules.size();
    for (std::size_t i = 0; i < n; ++i) m_Modules[i].module->Load();
}

void DataComponent::UnloadAll()
{
    // The test happens before the decrement, so the body sees n-1 down to 0 and an empty list is
    // skipped.
    for (std::size_t i = m_Modules.size(); i-- > 0;) m_Modules[i].module->Unload();
}

void DataComponent::ShutdownAll()
{
    // Every hook in this pass runs before any module is destroyed, so a module can still reach the
    // others while shutting down.
    for (std::size_t i = m_Modules.size(); i-- > 0;) m_Modules[i].module->Shutdown();
    while (!m_Modules.empty()) m_Modules.pop_back();
}

}  // namespace fw
