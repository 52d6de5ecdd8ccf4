#pragma once
// Holds the data tables, one per row class and optional name, and fills them from assets. A table
// is created empty; ReadData asks the resource component for its asset and, when the bytes arrive
// on the main thread, parses them in the form the asset name's ending selects: names ending in the
// binary suffix (".bytes" unless set otherwise) are read as binary, all others as text. Each read
// reports once through the event component: LoadDataTableSuccessEventArgs, or
// LoadDataTableFailureEventArgs after a warning that names the failing line or record. A table
// destroyed while its asset is loading is left alone and the read reports a failure.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/framework/data/DataTable.h"
#include "platform/framework/data/DataTableBase.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace fw {

class DataTableComponent : public FrameworkComponent {
public:
    DataTableComponent(EventComponent& events, ResourceComponent& resources);
    ~DataTableComponent() override;

    // Destroys every table.
    void Shutdown() override;

    void SetBinarySuffix(std::string suffix) { m_BinarySuffix = std::move(suffix); }
    const std::string& BinarySuffix() const { return m_BinarySuffix; }

    // An empty table of the row class; nullptr (and an error in the log) when one of that row class
    // and name exists already.
    template <class TRow>
    DataTable<TRow>* CreateDataTable(std::string name = {})
    {
        return static_cast<DataTable<TRow>*>(CreateDataTable(std::make_unique<DataTable<TRow>>(std::move(name))));
    }
    // Takes a table made elsewhere (e.g. by a row class found by name).
    DataTableBase* CreateDataTable(std::unique_ptr<DataTableBase> table);

    template <class TRow>
    DataTable<TRow>* GetDataTable(std::string_view name = {}) const
    {
        return static_cast<DataTable<TRow>*>(GetDataTable(typeid(TRow), name));
    }
    DataTableBase* GetDataTable(std::type_index rowType, std::string_view name = {}) const;

    template <class TRow>
    bool HasDataTable(std::string_view name = {}) const
    {
        return GetDataTable(typeid(TRow), name) != nullptr;
    }

    template <class TRow>
    bool DestroyDataTable(std::string_view name = {})
    {
        return DestroyDataTable(typeid(TRow), name);
    }
    bool DestroyDataTable(std::type_index rowType, std::string_view name = {});

    int Count() const { return static_cast<int>(m_Tables.size()); }
    std::vector<const DataTableBase*> GetAllDataTables() const;

    // Reads the asset into the table; the outcome arrives as one of the two load events with the
    // asset name and this user data.
    void ReadData(DataTableBase& table, const std::string& dataTableAssetName, int priority, void* userData);

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        std::unique_ptr<DataTableBase> table;
        std::uint64_t serial = 0;  // tells a table from a later one of the same key
    };

    const Entry* Find(std::type_index rowType, std::string_view name) const;
    void OnAssetLoaded(const Key& key, std::uint64_t serial, const std::string& assetName, const AssetBytes& bytes,
                       float duration, void* userData);
    void Fail(const std::string& assetName, const std::string& message, void* userData);

    EventComponent& m_Events;
    ResourceComponent& m_Resources;
    std::string m_BinarySuffix = ".bytes";
    std::map<Key, Entry> m_Tables;
    std::uint64_t m_NextSerial = 1;
    // Lets resource callbacks that outlive this component know it has gone.
    std::shared_ptr<DataTableComponent*> m_Self;
};

}  // namespace fw
