// The authored tables under assets/tables: each loads in both forms with equal rows, and every
// reference from one table into another resolves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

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
#include "game/data/tables/DataRowRegistry.h"
#include "game/data/tables/DataTableConverter.h"
#include "game/data/tables/DataTableExtension.h"
#include "game/data/tables/MusicId.h"
#include "game/data/tables/SoundId.h"
#include "game/data/tables/TextId.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/frame/procedures/PreloadAssetList.h"
#include "platform/framework/data/DataTable.h"

namespace game {
namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "can not open " << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path TextPath(std::string_view name)
{
    return std::filesystem::path(LONGSHOT_SOURCE_ASSETS) / "tables" / (std::string(name) + ".txt");
}

template <class TRow>
std::unique_ptr<fw::DataTable<TRow>> Load(std::string_view name)
{
    auto table = std::make_unique<fw::DataTable<TRow>>();
    std::string error;
    EXPECT_TRUE(table->ParseText(ReadFile(TextPath(name)), nullptr, error)) << name << ": " << error;
    return table;
}

template <class TRow>
std::set<int> Ids(const std::unique_ptr<fw::DataTable<TRow>>& table)
{
    std::set<int> ids;
    for (const TRow* row : table->GetAllDataRows()) ids.insert(row->Id());
    return ids;
}

template <class E>
std::set<int> MemberValues(std::span<const EnumName<E>> members, bool withNone = false)
{
    std::set<int> values;
    for (const auto& m : members) {
        if (withNone || static_cast<int>(m.Value) != 0) values.insert(static_cast<int>(m.Value));
    }
    return values;
}

TEST(TableAssetsTest, EveryTableLoadsInBothFormsWithEqualRows)
{
    const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
    for (const std::string_view name : PreloadAssetList::TableNames) {
        SCOPED_TRACE(std::string(name));
        const auto parts = DataTableExtension::SplitTableName(name);
        ASSERT_TRUE(parts);
        const DataRowClass* rowClass = DataRowRegistry::Find(parts->RowClassName);
        ASSERT_NE(rowClass, nullptr) << parts->RowClassName;

        const std::string text = ReadFile(TextPath(name));
        auto fromText = rowClass->CreateTable(parts->TableName);
        std::string error;
        ASSERT_TRUE(fromText->ParseText(text, nullptr, error)) << error;
        EXPECT_GT(fromText->Count(), 0);

        std::vector<std::uint8_t> binary;
        ASSERT_TRUE(DataTableConverter::TextToBinary(name, text, binary, error)) << error;
        auto fromBinary = rowClass->CreateTable(parts->TableName);
        ASSERT_TRUE(fromBinary->ParseBinary(binary, nullptr, error)) << error;
        EXPECT_EQ(rowClass->DescribeRows(*fromBinary), rowClass->DescribeRows(*fromText));

        // The build's converted table is the same bytes.
        if (buildDir != nullptr) {
            const auto built = std::filesystem::path(buildDir) / "assets" / "tables" / (std::string(name) + ".bytes");
            const std::string file = ReadFile(built);
            const std::vector<std::uint8_t> bytes(file.begin(), file.end());
            EXPECT_TRUE(bytes == binary) << built << " differs from the text master";
        }
    }
    if (buildDir == nullptr) {
        GTEST_SKIP() << "LONGSHOT_BUILD_DIR is not set: the build's binary tables were not compared";
    }
}

TEST(TableAssetsTest, IdTablesHoldEveryMember)
{
    EXPECT_EQ(Ids(Load<DRUIForm>("UIForm")), MemberValues(UIFormIdMembers()));
    EXPECT_EQ(Ids(Load<DRSound>("Sound")), MemberValues(SoundIdMembers()));
    EXPECT_EQ(Ids(Load<DRUISound>("UISound")), MemberValues(UISoundIdMembers()));
    EXPECT_EQ(Ids(Load<DRMusic>("Music")), MemberValues(MusicIdMembers()));
    EXPECT_EQ(Ids(Load<DRPurchaseShop>("PurchaseShop")), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));

    const auto signIn = Load<DRSignIn>("SignIn");
    EXPECT_EQ(Ids(signIn), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    for (const DRSignIn* day : signIn->GetAllDataRows()) EXPECT_EQ(day->GFRewardType(), 0);

    // Besides the text ids, the texts hold the level names, keyed by the level rows' NameId.
    std::set<int> levelNames;
    const auto levels = Load<DRLevel>("Level");
    for (const DRLevel* level : levels->GetAllDataRows()) levelNames.insert(level->NameId());
    const auto texts = Load<DRLocalization>("Localization");
    std::set<int> textIds;
    for (int id : Ids(texts))
        if (!levelNames.contains(id)) textIds.insert(id);
    EXPECT_EQ(textIds, MemberValues(TextIdMembers(), true));
    for (const DRLocalization* row : texts->GetAllDataRows()) {
        SCOPED_TRACE(row->Id());
        if (!levelNames.contains(row->Id())) {
            EXPECT_EQ(row->EnumName(), ToString(static_cast<TextId>(row->Id())));
        }
        if (row->Id() == 0) continue;  // None has no text
        for (const std::string* language :
             {&row->English(), &row->ChineseSimplified(), &row->Russian(), &row->ChineseTraditional(),
              &row->Portuguese(), &row->Spanish(), &row->Thai(), &row->Korean(), &row->Japanese(), &row->Indonesian(),
              &row->German(), &row->Vietnamese()}) {
            EXPECT_FALSE(language->empty());
        }
    }

    // The shared effects and bullets the game shows by fixed id.
    const auto entities = Ids(Load<DREntity>("Entity"));
    for (const int id : {1, 201, 10001, 10002, 10004, 20001, 20002, 30001}) EXPECT_TRUE(entities.contains(id)) << id;

    // One row per task type, the last of them closing the day.
    const auto missions = Load<DRMission>("Mission");
    EXPECT_EQ(Ids(missions), (std::set<int>{1, 2, 3, 4, 5, 6}));
    int closing = 0;
    for (const DRMission* m : missions->GetAllDataRows()) closing += m->GFLastMission() == 1 ? 1 : 0;
    EXPECT_EQ(closing, 1);
}

TEST(TableAssetsTest, CrossTableReferencesResolve)
{
    const auto levels = Load<DRLevel>("Level");
    const auto rewards = Ids(Load<DRLevelReward>("LevelReward"));
    const auto scenes = Load<DRScene>("Scene");
    const auto music = Ids(Load<DRMusic>("Music"));
    const auto entities = Load<DREntity>("Entity");
    const auto entityIds = Ids(entities);
    const auto guns = Load<DRGun>("Gun");
    const auto gunIds = Ids(guns);
    const auto components = Load<DRComponent>("Component");
    const auto heroes = Load<DRHero>("Hero");
    const auto sounds = Ids(Load<DRSound>("Sound"));
    const auto textIds = Ids(Load<DRLocalization>("Localization"));

    // Levels -> scenes and rewards; at least two scenes play ten consecutive levels each.
    std::map<int, std::vector<int>> levelsByScene;
    for (const DRLevel* level : levels->GetAllDataRows()) {
        EXPECT_TRUE(scenes->HasDataRow(level->SceneId())) << "level " << level->Id();
        EXPECT_TRUE(rewards.contains(level->Id())) << "level " << level->Id();
        EXPECT_TRUE(textIds.contains(level->NameId())) << "level " << level->Id();
        levelsByScene[level->SceneId()].push_back(level->Id());
    }
    int fullScenes = 0;
    for (auto& [scene, ids] : levelsByScene) {
        std::sort(ids.begin(), ids.end());
        if (ids.size() >= 10 && ids.back() - ids.front() + 1 == static_cast<int>(ids.size())) ++fullScenes;
    }
    EXPECT_GE(fullScenes, 2);

    // Scenes -> music, one scene per scene kind.
    std::set<std::string> kinds;
    for (const DRScene* scene : scenes->GetAllDataRows()) {
        EXPECT_TRUE(music.contains(scene->MusicId())) << "scene " << scene->Id();
        EXPECT_EQ(scene->LightAngle().size(), 3u) << "scene " << scene->Id();
        kinds.insert(scene->EnumName());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Desert", "Island", "Snow", "Valley", "Desert_Night", "Island_Night",
                                            "Snow_Night", "Valley_Night"}));

    // Targets and heroes -> entities; heroes name their text by TextId member.
    const auto targetTable = Load<DRTarget>("Target");
    for (const DRTarget* target : targetTable->GetAllDataRows()) {
        EXPECT_TRUE(entityIds.contains(target->EnityId())) << "target " << target->Id();
    }
    for (const DRHero* hero : heroes->GetAllDataRows()) {
        EXPECT_TRUE(entityIds.contains(hero->EnityId())) << "hero " << hero->Id();
        EXPECT_TRUE(TextIdFromName(hero->EnumName())) << "hero " << hero->Id();
    }

    // Guns: one shop row each, a fire sound.
    EXPECT_EQ(Ids(Load<DRGunShop>("GunShop")), gunIds);
    for (const DRGun* gun : guns->GetAllDataRows()) EXPECT_TRUE(sounds.contains(gun->Sound())) << "gun " << gun->Id();

    // Components -> guns; one PartSort per slot of each gun.
    std::map<std::pair<int, int>, int> partSort;
    for (const DRComponent* component : components->GetAllDataRows()) {
        EXPECT_FALSE(component->ApplyToGunId().empty());
        for (const int gun : component->ApplyToGunId()) {
            EXPECT_TRUE(gunIds.contains(gun)) << "component " << component->Id() << " gun " << gun;
            const auto [it, added] = partSort.try_emplace({gun, component->GunPart()}, component->PartSort());
            EXPECT_EQ(it->second, component->PartSort()) << "component " << component->Id();
        }
    }

    // Try guns -> a gun and components that fit it in the slots named.
    const auto tryGunTable = Load<DRTryGun>("TryGun");
    for (const DRTryGun* tryGun : tryGunTable->GetAllDataRows()) {
        SCOPED_TRACE("try gun " + std::to_string(tryGun->Id()));
        EXPECT_TRUE(gunIds.contains(tryGun->GunId()));
        std::vector<int> ids;
        for (std::string_view rest = tryGun->ComponentId();;) {
            const auto bar = rest.find('|');
            const auto id = DataTableExtension::ParseInt32(rest.substr(0, bar));
            ASSERT_TRUE(id);
            ids.push_back(*id);
            if (bar == std::string_view::npos) break;
            rest.remove_prefix(bar + 1);
        }
        ASSERT_EQ(ids.size(), tryGun->GunPart().size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const DRComponent* component = components->GetDataRow(ids[i]);
            ASSERT_NE(component, nullptr) << ids[i];
            EXPECT_EQ(component->GunPart(), tryGun->GunPart()[i]) << ids[i];
            const auto& fits = component->ApplyToGunId();
            EXPECT_NE(std::find(fits.begin(), fits.end(), tryGun->GunId()), fits.end()) << ids[i];
        }
    }

    // Unlock boxes -> the item of their kind (Hero 1, Gun 2, Component 3) and a level.
    const auto levelUnlockBoxTable = Load<DRLevelUnlockBox>("LevelUnlockBox");
    // A fresh install equips gun 1 and hero 1: both exist and are the player's from the start, so
    // no box names them and their own rows unlock them by nothing (CostType None).
    const auto gunShop = Load<DRGunShop>("GunShop");
    ASSERT_NE(gunShop->GetDataRow(1), nullptr) << "the first equipped gun";
    EXPECT_EQ(gunShop->GetDataRow(1)->UnlockType(), 0);
    ASSERT_NE(heroes->GetDataRow(1), nullptr) << "the first equipped hero";
    EXPECT_EQ(heroes->GetDataRow(1)->UnlockType(), 0);
    for (const DRLevelUnlockBox* box : levelUnlockBoxTable->GetAllDataRows()) {
        EXPECT_FALSE((box->TargetType() == 2 || box->TargetType() == 1) && box->TargetId() == 1)
            << "unlock box " << box->Id() << " names a first equipped item";
    }
    for (const DRLevelUnlockBox* box : levelUnlockBoxTable->GetAllDataRows()) {
        SCOPED_TRACE("unlock box " + std::to_string(box->Id()));
        EXPECT_TRUE(levels->HasDataRow(box->TargetLvId()));
        switch (box->TargetType()) {
        case 1: EXPECT_TRUE(heroes->HasDataRow(box->TargetId())); break;
        case 2: EXPECT_TRUE(gunIds.contains(box->TargetId())); break;
        case 3: EXPECT_TRUE(components->HasDataRow(box->TargetId())); break;
        default: ADD_FAILURE() << "unlock type " << box->TargetType();
        }
    }

    // Obstacle hits name an obstacle kind, an effect entity and a sound by member name.
    std::set<std::string> entityNames;
    for (const DREntity* entity : entities->GetAllDataRows()) entityNames.insert(entity->EnityName());
    const auto hitObsTable = Load<DRHitObs>("HitObs");
    for (const DRHitObs* hit : hitObsTable->GetAllDataRows()) {
        SCOPED_TRACE("hit " + std::to_string(hit->Id()));
        EXPECT_TRUE((std::set<std::string>{"Wood", "Stone", "Iron", "Water"}).contains(hit->ObsType()));
        EXPECT_TRUE(entityNames.contains(hit->HitEffect()));
        EXPECT_TRUE(SoundIdFromName(hit->HitAudio()));
    }

    // Tasks name their text by its decimal key.
    const auto missionTable = Load<DRMission>("Mission");
    for (const DRMission* mission : missionTable->GetAllDataRows()) {
        const auto key = DataTableExtension::ParseInt32(mission->ShowTaskName());
        ASSERT_TRUE(key) << "mission " << mission->Id();
        EXPECT_TRUE(textIds.contains(*key)) << "mission " << mission->Id();
    }
}

}  // namespace
}  // namespace game
