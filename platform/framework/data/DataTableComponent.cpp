/*
 * Owns the data tables in a map keyed by row type and name, and fills them from assets loaded
 * through the resource component. ReadData starts a load whose callbacks carry the table's key and
 * serial; on arrival the table is looked up again, parsed as text or binary, and the outcome fired
 * as an event. The serial guards against a table replaced during the load, and m_Self against a
 * component that has gone.
 */
#include "platform/framework/data/DataTableComponent.h"

#include "platform/framework/data/LoadDataTableFailureEventArgs.h"
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/base/Log.h"

namespace fw {

DataTableComponent::DataTableComponent(EventComponent& events, ResourceComponent& resources)
    : m_Events(events), m_Resources(resources), m_Self(std::make_shared<DataTableComponent*>(this))
{}

// Callbacks test both that m_Self can be locked and that the pointer in it is not null. Clearing
// it makes the second test fail even while something still holds the shared pointer.
DataTableComponent::~DataTableComponent() { *m_Self = nullptr; }

// Reads still under way then find no entry and report a failure. m_NextSerial runs on, so a table
// created later is not taken for an old one.
void DataTableComponent::Shutdown() { m_Tables.clear(); }

DataTableBase* DataTableComponent::CreateDataTable(std::unique_ptr<DataTableBase> table)
{
    if (!table) {
        return nullptr;
    }
    Key key{table->RowType(), table->Name()};
    if (m_Tables.contains(key)) {
        Log::Error("DataTable: data table '{}' exists already", table->FullName());
        return nullptr;
    }
    // Taken before the move empties the unique_ptr. The map owns the table, so this pointer is
    // good only until the table is destroyed.
    DataTableBase* raw = table.get();
    m_Tables.emplace(std::move(key), Entry{std::move(table), m_NextSerial++});
    return raw;
}

const DataTableComponent::Entry* DataTableComponent::Find(std::type_index rowType, std::string_view name) const
{
    const auto it = m_Tables.find(Key{rowType, std::string(name)});
    return it == m_Tables.end() ? nullptr : &it->second;
}

DataTableBase* DataTableComponent::GetDataTable(std::type_index rowType, std::string_view name) const
{
    const Entry* entry = Find(rowType, name);
    return entry == nullptr ? nullptr : entry->table.get();
}

bool DataTableComponent::DestroyDataTable(std::type_index rowType, std::string_view name)
{
    return m_Tables.erase(Key{rowType, std::string(name)}) > 0;
}

// The pointers do not own their tables. Their order is that of the map: by type_index, which need
// not be alphabetical, then by name.
std::vector<const DataTableBase*> DataTableComponent::GetAllDataTables() const
{
    std::vector<const DataTableBase*> tables;
    tables.reserve(m_Tables.size());
    for (const auto& [key, entry] : m_Tables) {
        tables.push_back(entry.table.get());
    }
    return tables;
}

void DataTableComponent::ReadData(DataTableBase& table, const std::string& dataTableAssetName, int priority,
                                  void* userData)
{
    Key key{table.RowType(), table.Name()};
    const Entry* entry = Find(key.first, key.second);
    // A matching key is not enough: a table made elsewhere can share the type and name of the held
    // one, so the addresses are compared too.
    if (entry == nullptr || entry->table.get() != &table) {
        Fail(dataTableAssetName, "the data table '" + table.FullName() + "' is not held by this component", userData);
        return;
    }
    // The callback keeps key and serial rather than the table's address, since the table may be
    // gone when the asset arrives.
    const std::uint64_t serial = entry->serial;
    std::weak_ptr<DataTableComponent*> self = m_Self;
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, key, serial](const std::string& name, const AssetBytes& bytes, float duration,
                                            void* data) {
        if (const auto owner = self.lock(); owner && *owner != nullptr) {
            (*owner)->OnAssetLoaded(key, serial, name, bytes, duration, data);
        }
    };
    callbacks.failure = [self](const std::string& name, LoadResourceStatus status, const std::string& message,
                               void* data) {
        if (const auto owner = self.lock(); owner && *owner != nullptr) {
            (*owner)->Fail(name, std::string("can not load the asset (") + ToString(status) + "): " + message, data);
        }
    };
    m_Resources.LoadAsset(dataTableAssetName, priority, std::move(callbacks), userData);
}

void DataTableComponent::OnAssetLoaded(const Key& key, std::uint64_t serial, const std::string& assetName,
                                       const AssetBytes& bytes, float duration, void* userData)
{
    // The table's rows are all it keeps of the asset.
    struct Unload {
        ResourceComponent& resources;
        const std::string& name;
        // Runs on every way out and after the outcome has been fired, so a failed parse or a
        // vanished table releases the asset too.
        ~Unload() { resources.UnloadAsset(name); }
    } unload{m_Resources, assetName};

    const Entry* entry = Find(key.first, key.second);
    // If a table with serial 1 was destroyed and made again as serial 2, the read begun for the
    // first must not fill the second.
    if (entry == nullptr || entry->serial != serial) {
        Fail(assetName, "the data table was destroyed before its asset arrived", userData);
        return;
    }
    // The size test keeps the subtraction from wrapping, and an empty suffix, which would match
    // every name, selects text. With ".bytes", "Gun.bytes" is compared from 9 - 6 = 3 and read as
    // binary.
    const bool binary =
        assetName.size() >= m_BinarySuffix.size() && !m_BinarySuffix.empty() &&
        assetName.compare(assetName.size() - m_BinarySuffix.size(), m_BinarySuffix.size(), m_BinarySuffix) == 0;
    std::string error;
    const bool parsed = binary ? entry->table->ParseBinary(bytes, userData, error)
                               : entry->table->ParseText(ResourceComponent::AsText(bytes), userData, error);
    if (!parsed) {
        Fail(assetName, error, userData);
        return;
    }
    m_Events.Fire(this, LoadDataTableSuccessEventArgs::Create(assetName, duration, userData));
}

void DataTableComponent::Fail(const std::string& assetName, const std::string& message, void* userData)
{
    Log::Warning("DataTable: can not load data table '{}': {}", assetName, message);
    m_Events.Fire(this, LoadDataTableFailureEventArgs::Create(assetName, message, userData));
}

}  // namespace fw
