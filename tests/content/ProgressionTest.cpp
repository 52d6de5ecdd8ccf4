// The level tables as a game a player can finish: each level against the gun a player can own by
// then, the guns he can buy on the way, names, night levels, and every kind of target and scene in
// play. Reads the shipped tables and layout texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/content/ContentSupport.h"
#include "tests/support/ProgressionGuns.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLevelReward.h"
#include "game/data/tables/DRLevelUnlockBox.h"
#include "game/data/tables/DRLocalization.h"
#include "game/data/tables/DRScene.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRTarget.h"
#include "game/models/LevelLayoutText.h"
#include "game/targets/SceneTargetPoint.h"

namespace {

using namespace content_test;
using namespace game;

constexpr float kAimSecondsPerShot = 3.0f;  // finding the target in the scope, on top of the gun's interval

struct Tables {
    std::unique_ptr<fw::DataTable<DRLevel>> levels = LoadTable<DRLevel>("Level");
    std::unique_ptr<fw::DataTable<DRLevelReward>> rewards = LoadTable<DRLevelReward>("LevelReward");
    std::unique_ptr<fw::DataTable<DRLevelUnlockBox>> boxes = LoadTable<DRLevelUnlockBox>("LevelUnlockBox");
    std::unique_ptr<fw::DataTable<DRGun>> guns = LoadTable<DRGun>("Gun");
    std::unique_ptr<fw::DataTable<DRGunShop>> shop = LoadTable<DRGunShop>("GunShop");
    std::unique_ptr<fw::DataTable<DRTarget>> targets = LoadTable<DRTarget>("Target");
    std::unique_ptr<fw::DataTable<DRScene>> scenes = LoadTable<DRScene>("Scene");
    std::map<std::string, std::vector<game::LevelSerializationEntry>> layouts;

    test::ProgressionTables Progression() const
    {
        return {levels.get(), rewards.get(), boxes.get(), guns.get(), shop.get()};
    }

    // The layout the game counts a level's targets in: its scene kind's text, by its number in the
    // chapter.
    const LevelSerializationData* Layout(const DRLevel& level)
    {
        const DRScene* scene = scenes->GetDataRow(level.SceneId());
        if (scene == nullptr) return nullptr;
        auto it = layouts.find(scene->EnumName());
        if (it == layouts.end()) {
            auto read =
                game::LevelLayoutText::Read(ReadFile(kAssets / game::AssetPaths::GetLevelDataAsset(scene->EnumName())));
            EXPECT_TRUE(read.Ok()) << scene->EnumName();
            it = layouts.emplace(scene->EnumName(), std::move(read.Entries)).first;
        }
        const int index = (level.Id() - 1) % 10 + 1;
        for (const auto& entry : it->second)
            if (entry.LevelId == index && entry.LevelData) return &*entry.LevelData;
        return nullptr;
    }
};

// Shots to bring one target down at body hits. A man takes the gun's damage a hit; a machine first
// needs a hit on one of its parts before its health counts, so one shot more.
int ShotsFor(const DRTarget& row, float damage)
{
    const int hits = static_cast<int>(std::ceil(row.Health() / damage - 1e-4f));
    return std::max(1, hits) + (row.IsHumanTarget() ? 0 : 1);
}

TEST(Progression, EveryLevelIsWonWithTheGunThePlayerHoldsByThenAndBulletsToSpare)
{
    Tables t;
    ASSERT_GT(t.levels->Count(), 0);
    const std::map<int, int> holds = test::GunsThePlayerHolds(t.Progression());
    const int firstGun = test::StartingGun(t.Progression());
    ASSERT_NE(firstGun, 0) << "no gun is owned from the start";

    for (const DRLevel* level : t.levels->GetAllDataRows()) {
        SCOPED_TRACE("level " + std::to_string(level->Id()));
        ASSERT_NE(t.rewards->GetDataRow(level->Id()), nullptr) << "no reward row";
        const LevelSerializationData* layout = t.Layout(*level);
        ASSERT_NE(layout, nullptr);
        const DRGun* gun = t.guns->GetDataRow(level->Id() == 1 ? firstGun : holds.at(level->Id()));
        ASSERT_NE(gun, nullptr);
        int shots = 0, counted = 0;
        for (const auto& area : layout->m_ScenesAreaDatas)
            for (const auto& point : area.m_TargetPointDatas) {
                const DRTarget* row = t.targets->GetDataRow(static_cast<int>(point.m_EnumTargetType));
                ASSERT_NE(row, nullptr);
                if (!row->IsPassTarget()) continue;
                ++counted;
                shots += ShotsFor(*row, gun->AttackValue());
            }
        ASSERT_GT(counted, 0);
        // A few misses may go astray; the first level forgives more.
        const int spare = level->Id() == 1 ? 3 : std::max(2, (shots + 4) / 5);
        EXPECT_GE(level->DefaultBulletCount(), shots + spare)
            << counted << " targets need " << shots << " body hits of " << gun->GunName();
        if (level->LevelTime() >= 0.0f) {
            EXPECT_GE(level->LevelTime(), shots * (gun->ShootIntervalTime() + kAimSecondsPerShot))
                << shots << " shots of " << gun->GunName();
        }
        EXPECT_GT(level->ReliveBulletCount(), 0);
    }
}

// Coins from won levels buy a better gun every few levels, and the enemies grow with the guns.
TEST(Progression, GunsAndEnemiesGrowTogether)
{
    Tables t;
    const std::map<int, int> holds = test::GunsThePlayerHolds(t.Progression());
    ASSERT_FALSE(holds.empty());
    int lastChange = 1, held = holds.begin()->second;
    std::set<int> heldGuns;
    for (const auto& [level, gun] : holds) {
        heldGuns.insert(gun);
        if (gun != held) {
            EXPECT_GT(t.guns->GetDataRow(gun)->AttackValue(), t.guns->GetDataRow(held)->AttackValue()) << level;
            held = gun;
            lastChange = level;
        }
        EXPECT_LE(level - lastChange, 10) << "no better gun from level " << lastChange << " to " << level;
    }
    EXPECT_EQ(static_cast<int>(heldGuns.size()), t.guns->Count()) << "every gun is worth buying on the way";

    // Average counted health a level, chapter by chapter.
    std::vector<double> chapters;
    for (const DRLevel* level : t.levels->GetAllDataRows()) {
        const LevelSerializationData* layout = t.Layout(*level);
        ASSERT_NE(layout, nullptr);
        double health = 0.0;
        for (const auto& area : layout->m_ScenesAreaDatas)
            for (const auto& point : area.m_TargetPointDatas) {
                const DRTarget* row = t.targets->GetDataRow(static_cast<int>(point.m_EnumTargetType));
                if (row != nullptr && row->IsPassTarget()) health += row->Health();
            }
        const auto chapter = static_cast<std::size_t>((level->Id() - 1) / 10);
        if (chapters.size() <= chapter) chapters.resize(chapter + 1, 0.0);
        chapters[chapter] += health;
    }
    for (std::size_t c = 1; c < chapters.size(); ++c)
        EXPECT_GT(chapters[c], chapters[c - 1]) << "chapter " << c + 1 << " is no harder than the one before";
}

// Every level has a name of its own in every language; a level is a night level exactly when its
// scene is a night scene; every scene kind and every target kind is played; one area flies the
// player in by carrier.
TEST(Progression, TheLevelsCoverEveryNameSceneAndTargetKind)
{
    Tables t;
    const auto texts = LoadTable<DRLocalization>("Localization");
    std::set<int> nameIds, sceneIds, kinds;
    std::set<std::string> names;
    bool carrier = false;
    for (const DRLevel* level : t.levels->GetAllDataRows()) {
        SCOPED_TRACE("level " + std::to_string(level->Id()));
        EXPECT_TRUE(nameIds.insert(level->NameId()).second) << "name key " << level->NameId() << " is shared";
        const DRLocalization* name = texts->GetDataRow(level->NameId());
        ASSERT_NE(name, nullptr);
        for (const std::string* text :
             {&name->English(), &name->ChineseSimplified(), &name->Russian(), &name->ChineseTraditional(),
              &name->Portuguese(), &name->Spanish(), &name->Thai(), &name->Korean(), &name->Japanese(),
              &name->Indonesian(), &name->German(), &name->Vietnamese()})
            EXPECT_FALSE(text->empty()) << name->EnumName();
        EXPECT_TRUE(names.insert(name->English()).second) << name->English() << " names two levels";

        const DRScene* scene = t.scenes->GetDataRow(level->SceneId());
        ASSERT_NE(scene, nullptr);
        sceneIds.insert(scene->Id());
        const bool nightScene = scene->EnumName().ends_with("_Night");
        EXPECT_EQ(level->IsNight() > 0, nightScene) << scene->EnumName();
        EXPECT_EQ(level->SceneAreaId(), (level->Id() - 1) % 10 + 1) << "the scene's layout and the counted one differ";

        const LevelSerializationData* layout = t.Layout(*level);
        ASSERT_NE(layout, nullptr);
        for (const auto& area : layout->m_ScenesAreaDatas) {
            carrier = carrier || area.m_PlayerPointData.m_CarrierType == game::CarrierType::Helicopter;
            for (const auto& point : area.m_TargetPointDatas) kinds.insert(static_cast<int>(point.m_EnumTargetType));
        }
    }
    for (const DRScene* scene : t.scenes->GetAllDataRows())
        EXPECT_TRUE(sceneIds.contains(scene->Id())) << scene->EnumName() << " hosts no level";
    for (const DRTarget* target : t.targets->GetAllDataRows())
        EXPECT_TRUE(kinds.contains(target->Id())) << target->TargetType() << " is placed in no level";
    EXPECT_TRUE(carrier) << "no area is reached by carrier";
}

// Every target point of every shipped layout carries the count flag the scene marker's rule gives
// its kind: armed men and named characters count; drums, cars, cargo, the helicopter, the hostage
// and the drone do not; the rest are the author's.
TEST(Progression, EveryTargetPointCarriesTheMarkersCountFlag)
{
    Tables t;
    for (const DRScene* scene : t.scenes->GetAllDataRows()) {
        SCOPED_TRACE(scene->EnumName());
        const auto read =
            game::LevelLayoutText::Read(ReadFile(kAssets / game::AssetPaths::GetLevelDataAsset(scene->EnumName())));
        ASSERT_TRUE(read.Ok());
        int points = 0;
        for (const auto& entry : read.Entries) {
            if (!entry.LevelData) continue;
            for (const auto& area : entry.LevelData->m_ScenesAreaDatas)
                for (const auto& point : area.m_TargetPointDatas) {
                    ++points;
                    EXPECT_EQ(point.IsPassTarget,
                              game::SceneTargetPoint::PassFlagOf(point.m_EnumTargetType, point.IsPassTarget))
                        << "level " << entry.LevelId << " point " << point.m_PointId << " of kind "
                        << static_cast<int>(point.m_EnumTargetType);
                }
        }
        EXPECT_GT(points, 0);
    }
}

// What a shot at a thing that is not a man sets off: every machine and explosive blows up with a
// blast that reaches and hurts, and the props a player shoots for their effect (drums, bombs, cargo,
// the coin box) give way to one shot of the gun he starts with.
TEST(Progression, EveryExplosiveBlastsAndEveryPropGivesWayToTheFirstShot)
{
    Tables t;
    const int firstGun = test::StartingGun(t.Progression());
    ASSERT_NE(firstGun, 0);
    const float firstDamage = t.guns->GetDataRow(firstGun)->AttackValue();
    for (const DRTarget* row : t.targets->GetAllDataRows()) {
        if (row->IsHumanTarget()) continue;
        SCOPED_TRACE(row->TargetType());
        if (row->Id() != static_cast<int>(TargetType::TargetCoinBox)) {
            EXPECT_GT(row->BlastDamage(), 0.0f);
            EXPECT_GT(row->ExplosionRange(), 0);
        }
        if (!row->IsPassTarget()) {
            EXPECT_LE(row->Health(), firstDamage);
        }
    }
}

// A level plays its scene's ambient sound for as long as it lasts: each scene names a looping
// sound row, and the day and night of a place share one.
TEST(Progression, EverySceneHasAnAmbientLoop)
{
    Tables t;
    const auto sounds = LoadTable<DRSound>("Sound");
    std::map<std::string, int> byPlace;
    for (const DRScene* scene : t.scenes->GetAllDataRows()) {
        SCOPED_TRACE(scene->EnumName());
        const DRSound* sound = sounds->GetDataRow(scene->MusicId());
        ASSERT_NE(sound, nullptr) << "no sound row " << scene->MusicId();
        EXPECT_TRUE(sound->Loop()) << sound->AssetName();
        const std::string place = scene->EnumName().substr(0, scene->EnumName().find('_'));
        EXPECT_EQ(byPlace.emplace(place, scene->MusicId()).first->second, scene->MusicId());
    }
}

// A table cell holds a number as a person writes it, never a binary float's long tail.
TEST(Progression, NoTableCellHoldsAFloatArtefact)
{
    const std::regex longTail(R"((^|[\t,|])-?\d+\.\d{5,}($|[\t,|]))");
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(kAssets / "tables")) {
        if (file.path().extension() != ".txt") continue;
        ++tables;
        const std::string text = ReadFile(file.path());
        std::size_t start = 0;
        int line = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string row = text.substr(start, end - start);
            ++line;
            EXPECT_FALSE(std::regex_search(row, longTail)) << file.path().filename().string() << " line " << line;
            start = end + 1;
        }
    }
    EXPECT_GT(tables, 0);
}

}  // namespace
