/*
 * Maps row class names to functions that create, serialize and describe tables, so callers can
 * handle a table without knowing its row type. Entry builds these functions for one row class at
 * compile time, and a constant array holds the results. A caller finds an entry by name and then
 * passes tables of that same row class back to its functions, which recover the concrete type
 * through AsTable.
 */
#include "game/data/tables/DataRowRegistry.h"

#include <array>

#include "game/data/tables/BinaryRowWriter.h"
#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DREntity.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRHero.h"
#include "game/data/tables/DRHitObs.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLevelReward.h"
#include "game/data/tables/DRLevelUnlockBox.h"
#include "game/data/tables/DRLocalization.h"
#include "game/data/tables/DRMission.h"
#include "game/data/tables/DRMusic.h"
#include "game/data/tables/DROnlineBox.h"
#include "game/data/tables/DRPurchaseShop.h"
#include "game/data/tables/DRScene.h"
#include "game/data/tables/DRSignIn.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRTarget.h"
#include "game/data/tables/DRTryGun.h"
#include "game/data/tables/DRUIForm.h"
#include "game/data/tables/DRUISound.h"
#include "platform/framework/data/DataTable.h"

namespace game {

namespace {

// Compares the row type before the downcast, since a static_cast to the wrong table type would be
// undefined behaviour. A mismatch gives nullptr.
template <class TRow>
const fw::DataTable<TRow>* AsTable(const fw::DataTableBase& table)
{
    if (table.RowType() != typeid(TRow)) {
        return nullptr;
    }
    return static_cast<const fw::DataTable<TRow>*>(&table);
}

// The lambdas capture nothing, so they convert to the plain function pointers of DataRowClass. The
// entry keeps only a view of the name, which must outlive it; string literals do.
template <class TRow>
constexpr DataRowClass Entry(std::string_view name)
{
    return DataRowClass{
        name,
        [](std::string tableName) -> std::unique_ptr<fw::DataTableBase> {
            return std::make_unique<fw::DataTable<TRow>>(std::move(tableName));
        },
        [](const fw::DataTableBase& base, std::vector<std::uint8_t>& out) {
            const auto* table = AsTable<TRow>(base);
            // A table of another row class adds nothing to the output and reports no error.
            if (table == nullptr) {
                return;
            }
            BinaryRowWriter framing;
            for (const TRow* row : table->GetAllDataRows()) {
                // Each record gets its own writer because its byte count has to precede it and is
                // known only once it is written. A 300-byte record is framed as AC 02 plus its 300
                // bytes, 302 in all.
                BinaryRowWriter record;
                TRow::WriteRecord(*row, record);
                framing.Write7BitEncodedInt32(static_cast<std::int32_t>(record.Bytes().size()));
                framing.WriteBytes(record.Bytes());
            }
            const auto& bytes = framing.Bytes();
            // Appends after whatever the caller already has in the buffer.
            out.insert(out.end(), bytes.begin(), bytes.end());
        },
        [](const fw::DataTableBase& base) {
            std::vector<std::string> lines;
            // A mismatched table yields an empty list, just as a table without rows does.
            if (const auto* table = AsTable<TRow>(base)) {
                for (const TRow* row : table->GetAllDataRows()) {
                    lines.push_back(TRow::Describe(*row));
                }
            }
            return lines;
        },
    };
}

// Sorted by name, which is also the order of the preload's table list.
constexpr std::array<DataRowClass, 21> kRowClasses{{
    Entry<DRComponent>("game.DRComponent"),
    Entry<DREntity>("game.DREntity"),
    Entry<DRGun>("game.DRGun"),
    Entry<DRGunShop>("game.DRGunShop"),
    Entry<DRHero>("game.DRHero"),
    Entry<DRHitObs>("game.DRHitObs"),
    Entry<DRLevel>("game.DRLevel"),
    Entry<DRLevelReward>("game.DRLevelReward"),
    Entry<DRLevelUnlockBox>("game.DRLevelUnlockBox"),
    Entry<DRLocalization>("game.DRLocalization"),
    Entry<DRMission>("game.DRMission"),
    Entry<DRMusic>("game.DRMusic"),
    Entry<DROnlineBox>("game.DROnlineBox"),
    Entry<DRPurchaseShop>("game.DRPurchaseShop"),
    Entry<DRScene>("game.DRScene"),
    Entry<DRSignIn>("game.DRSignIn"),
    Entry<DRSound>("game.DRSound"),
    Entry<DRTarget>("game.DRTarget"),
    Entry<DRTryGun>("game.DRTryGun"),
    Entry<DRUIForm>("game.DRUIForm"),
    Entry<DRUISound>("game.DRUISound"),
}};

}  // namespace

// Scans linearly for an exact, case-sensitive match, so the lookup does not depend on the sort
// order. The returned pointer refers to static storage and stays valid for the whole run.
const DataRowClass* DataRowRegistry::Find(std::string_view rowClassName)
{
    for (const auto& entry : kRowClasses) {
        if (entry.Name == rowClassName) {
            return &entry;
        }
    }
    return nullptr;
}

std::span<const DataRowClass> DataRowRegistry::All() { return kRowClasses; }

}  // namespace game
