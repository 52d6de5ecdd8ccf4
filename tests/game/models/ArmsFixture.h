/*
 * Turns short row structs into loaded data tables and starts the catalogue models on top of them.
 * A test passes its rows to Boot, which keeps them and calls Reboot; that restarts the progress
 * fixture, and its callback first builds the tables and then adds the models. The rows stay in the
 * fixture, so a later Reboot can build the same tables again. Most tables are written as
 * tab-separated text, while components use length-prefixed binary records.
 */
#pragma once
// A catalogue on real managers: the progress saver, the unlock rules, the level and player models,
// the catalogue, the try-gun offers and the purchase shop, loading tables written as text lines.
// Boot() may be called again with other tables; Reboot() starts a new run on the same tables and
// the same saved progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/data/progress/CostType.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/tables/BinaryRowWriter.h"
#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRHero.h"
#include "game/data/tables/DRLevelUnlockBox.h"
#include "game/data/tables/DRPurchaseShop.h"
#include "game/data/tables/DRTryGun.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/models/GunPartKind.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "tests/game/data/ProgressFixture.h"

// Rows are written with designated initializers that leave most fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace game::testing {

// One struct feeds two tables: the five attribute values go to the gun row, unlock and cost to the
// shop row with the same id.
struct GunRow {
    int id;
    float recoil = 0, lens = 0, reload = 0, mass = 0, range = 0;
    CostType unlock = CostType::None;
    int cost = 0;
};

// A component may list several guns, one gun twice, or none at all; an empty list makes a part
// that no gun can carry.
struct ComponentRow {
    int id;
    GunPartKind kind;
    std::vector<int> guns;
    int rank = 1;
    CostType unlock = CostType::None;
    int cost = 0;
    int partSort = 1;
    float recoil = 0, lens = 0, reload = 0, mass = 0, range = 0;
    bool canRefit = true;
};

struct TryGunRow {
    int id;
    int gun;
    // Joined with commas into a single column, so {2, 3} becomes "2,3".
    std::vector<int> parts;  // GunPartKind values
    std::string componentIds;
    int rank = 1;
};

struct ProductRow {
    int id;  // a PurchaseShopType
    std::string productType;
    std::string sku;
    float price = 0.99f;
    int coins = 0;
};

struct ArmsTables {
    std::vector<GunRow> guns;
    std::vector<ComponentRow> components;
    std::vector<TryGunRow> tryGuns;
    std::vector<ProductRow> products;
    // One hero with id 1, armor 10, 0.25 in the accuracy column (shown as 1 - 0.25) and a reward
    // of 0.2. Tests that do not care about heroes still get a filled table.
    std::string heroes = "\t1\t\t1\tskin\tHero\t10\t0.25\t0.2\thero\ticon\t0\t0\t1\n";
};

class ArmsFixture : public ProgressFixture {
protected:
    void TearDown() override
    {
        // The base class goes first, so the tables are still alive while it takes its own state
        // down. The tables then go before the resource component they were built on.
        ProgressFixture::TearDown();
        m_Tables.reset();
        m_Resources.reset();
    }

    // Replaces all rows at once: a list left out of the argument is empty in the new run, not
    // carried over from the previous Boot. Saved progress is kept.
    void Boot(ArmsTables tables)
    {
        m_Text = std::move(tables);
        Reboot();
    }

    // A new run on the same tables and saved progress.
    void Reboot()
    {
        Restart(nullptr, [this](fw::DataComponent& data) {
            // Has to come before the models are added, so that they find the tables of this run
            // and not those of the last one.
            MakeTables();
            data.Add<DataUnlock>();
            data.Add<DataLevel>();
            data.Add<DataPlayer>();
            data.Add<DataInstrumen>();
            data.Add<DataUIPurchaseShop>();
            data.Add<DataTryGun>();
        });
    }

    // These look the model up on each call and dereference it unchecked, so Boot must have run.
    // Fetch again after a Reboot instead of holding on to a reference.
    DataInstrumen& Catalogue() { return *m_Data->Get<DataInstrumen>(); }
    DataUnlock& Unlock() { return *m_Data->Get<DataUnlock>(); }
    DataTryGun& TryGun() { return *m_Data->Get<DataTryGun>(); }
    DataUIPurchaseShop& Shop() { return *m_Data->Get<DataUIPurchaseShop>(); }

    static std::string Bool(bool value) { return value ? "True" : "False"; }

    // Must return void, as must Fill, because the ASSERT macros leave the function with a plain
    // return. Such a return ends only the function it stands in: after a failed Fill the remaining
    // tables are still built.
    void MakeTables()
    {
        // The old table component refers to the old resource component, so it is dropped before
        // the next line replaces that one.
        m_Tables.reset();
        m_Resources = std::make_unique<fw::ResourceComponent>();
        m_Tables = std::make_unique<fw::DataTableComponent>(*m_Events, *m_Resources);
        GameManager::SetDataTable(m_Tables.get());
        std::string guns, shop, tryGuns, products;
        for (const GunRow& g : m_Text.guns) {
            // The leading tab leaves the first column empty, as in the other text rows. Gun 101
            // with recoil 10 ends in the columns 10, 0, 0, 0, 0, in the order recoil, lens,
            // reload, mass, range.
            guns += fmt::format("\t{}\tGun{}\t1\t50\t1.2\t1\t5\t30\t0.5\t{}\t{}\t{}\t{}\t{}\n", g.id, g.id, g.recoil,
                                g.lens, g.reload, g.mass, g.range);
            shop += fmt::format("\t{}\t\t{}\t{}\t1\tGun{}\tgun_show\t6\tFalse\tFalse\t0.5\t1\t1\n", g.id,
                                static_cast<int>(g.unlock), g.cost, g.id);
        }
        // Components go in the binary form, which can hold a row that fits no gun.
        BinaryRowWriter components;
        for (const ComponentRow& c : m_Text.components) {
            // A fresh writer for each row, because the size of the finished record has to be known
            // before its bytes are appended.
            BinaryRowWriter record;
            // The binary form carries no column names, so the order of these calls is the layout
            // itself and must match what DRComponent reads.
            record(c.id);
            record(fmt::format("Part{}", c.id));
            record(static_cast<int>(c.kind));
            record(c.guns);
            record(std::string("model"));
            record(std::string("icon"));
            record(static_cast<int>(c.unlock));
            record(c.cost);
            record(c.rank);
            record(c.partSort);
            record(false);
            for (float value : {c.recoil, c.lens, c.reload, c.mass, c.range}) record(value);
            record(0);
            record(c.canRefit);
            // Each record is preceded by its byte count as a variable-length integer, which tells
            // the parser where the next one starts.
            components.Write7BitEncodedInt32(static_cast<std::int32_t>(record.Bytes().size()));
            components.WriteBytes(record.Bytes());
        }
        for (const TryGunRow& t : m_Text.tryGuns) {
            tryGuns +=
                fmt::format("\t{}\t{}\t{}\t{}\t{}\n", t.id, t.gun, fmt::join(t.parts, ","), t.componentIds, t.rank);
        }
        for (const ProductRow& p : m_Text.products) {
            products += fmt::format("\t{}\t\t{}\t{}\t{}\t{}\n", p.id, p.productType, p.sku, p.price, p.coins);
        }
        Fill<DRGun>(guns);
        Fill<DRGunShop>(shop);
        {
            auto* table = m_Tables->CreateDataTable<DRComponent>();
            ASSERT_NE(table, nullptr);
            std::string error;
            ASSERT_TRUE(table->ParseBinary(components.Bytes(), nullptr, error)) << error;
        }
        Fill<DRHero>(m_Text.heroes);
        // Created without rows, so a lookup finds an empty table instead of no table.
        Fill<DRLevelUnlockBox>("");
        Fill<DRTryGun>(tryGuns);
        Fill<DRPurchaseShop>(products);
    }

    // Creates the table for one row type and parses all its lines. On failure the message shows
    // the parser's error together with the text that caused it.
    template <class TRow>
    void Fill(const std::string& text)
    {
        auto* table = m_Tables->CreateDataTable<TRow>();
        ASSERT_NE(table, nullptr);
        std::string error;
        ASSERT_TRUE(table->ParseText(text, nullptr, error)) << error << "\n" << text;
    }

    // Kept after the tables are built, since Reboot generates them again from here.
    ArmsTables m_Text;
    // Declared before the tables, so implicit destruction also removes the tables first.
    std::unique_ptr<fw::ResourceComponent> m_Resources;
    std::unique_ptr<fw::DataTableComponent> m_Tables;
};

}  // namespace game::testing
