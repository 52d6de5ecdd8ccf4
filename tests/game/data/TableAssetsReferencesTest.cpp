// Every reference from one authored table into another resolves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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
#include "game/data/tables/DRScene.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRTarget.h"
#include "game/data/tables/DRTryGun.h"
#include "game/data/tables/DataTableExtension.h"
#include "game/data/tables/SoundId.h"
#include "game/data/tables/TextId.h"
#include "tests/game/data/TableAssetsSupport.h"

namespace game {
namespace {

using namespace table_assets;

TEST(TableAssetsTest, CrossTableReferencesResolve)
{
    const auto levels = Load<DRLevel>("Level");
    const auto rewards = Ids(Load<DRLevelReward>("LevelReward"));
    const auto scenes = Load<DRScene>("Scene");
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

    // Scenes -> their ambient sound (the level plays the column as a sound), one scene per scene kind.
    std::set<std::string> kinds;
    for (const DRScene* scene : scenes->GetAllDataRows()) {
        EXPECT_TRUE(sounds.contains(scene->MusicId())) << "scene " << scene->Id();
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
