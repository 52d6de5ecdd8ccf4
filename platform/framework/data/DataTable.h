#pragma once
// A data table of one row class: every row in file order, and the first row of each id by id.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/framework/data/DataTableBase.h"

namespace fw {

template <class TRow>
class DataTable final : public DataTableBase {
public:
    explicit DataTable(std::string name = {}) : DataTableBase(std::move(name)) {}

    std::type_index RowType() const override { return typeid(TRow); }
    int Count() const override { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int id) const override { return m_ById.contains(id); }
    void RemoveAllDataRows() override
    {
        m_ById.clear();
        m_Rows.clear();
    }

    // The first row with this id in file order; nullptr when there is none. A later row with the
    // same id stays in the list of all rows but is never returned here.
    const TRow* GetDataRow(int id) const
    {
        const auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : it->second;
    }

    // Every row, in file order.
    std::vector<const TRow*> GetAllDataRows() const
    {
        std::vector<const TRow*> rows;
        rows.reserve(m_Rows.size());
        for (const auto& row : m_Rows) {
            rows.push_back(row.get());
        }
        return rows;
    }

    // The first row, in file order, for which `pred` holds; nullptr when none does.
    template <class Pred>
    const TRow* FindDataRow(Pred&& pred) const
    {
        for (const auto& row : m_Rows) {
            if (pred(static_cast<const TRow&>(*row))) {
                return row.get();
            }
        }
        return nullptr;
    }

    // Ids that occur more than once, in file order of their second occurrence.
    const std::vector<int>& DuplicateIds() const { return m_DuplicateIds; }

protected:
    std::unique_ptr<TableRow> NewRow() const override { return std::make_unique<TRow>(); }

    void AddRows(std::vector<std::unique_ptr<TableRow>> rows) override
    {
        m_Rows.reserve(m_Rows.size() + rows.size());
        for (auto& base : rows) {
            std::unique_ptr<TRow> row(static_cast<TRow*>(base.release()));
            if (!m_ById.try_emplace(row->Id(), row.get()).second) {
                m_DuplicateIds.push_back(row->Id());
            }
            m_Rows.push_back(std::move(row));
        }
    }

private:
    std::vector<std::unique_ptr<TRow>> m_Rows;
    std::unordered_map<int, const TRow*> m_ById;
    std::vector<int> m_DuplicateIds;
};

}  // namespace fw
