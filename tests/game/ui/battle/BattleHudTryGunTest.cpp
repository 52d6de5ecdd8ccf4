// The try-gun tip pops over the HUD at the level's start and leaves; the scope caption shows the
// scope power of the gun the level is played with.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/data/progress/GunInfo.h"
#include "game/level/GunModelComponent.h"
#include "game/data/tables/DRGun.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataPlayer.h"
#include "game/models/GunAttrType.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/BattleHudFixture.h"

namespace {

using battle_test::BattleHud;
using battle_test::LevelSetup;

std::string Caption(const BattleHud& hud)
{
    return hud.Widget("Hud/ScopeCaption")->GetComponent<ui::Text>()->GetText();
}
float TipScale(const BattleHud& hud) { return hud.Widget("Hud/TryGunTip")->Transform().LocalScale().x; }

// With a try gun the tip shows its name and the picture of the gun picture cache, pops to 2 and
// settles at 1, holds 1.5 s, slides out and lets the cached picture go; the caption is the try
// gun's own scope power. (The picture is cached in the menu, so the pop keeps the HUD's own time.)
TEST(BattleHudTryGun, TheTipPopsHoldsAndLeavesAndTheCaptionIsTheTryGuns)
{
    constexpr int kTryGun = 2;
    const auto cacheThePicture = [](test::TestGame& game) {
        bool loaded = false;
        game::GameManager::GunModel()->LoadGunTexture(kTryGun, [&loaded] { loaded = true; });
        EXPECT_TRUE(game.StepUntil([&loaded] { return loaded; }, 120));
    };
    BattleHud hud(LevelSetup{.tryGunId = kTryGun, .beforeLevel = cacheThePicture});
    const game::GunData* data = game::GetDataManager<game::DataInstrumen>()->GetGunData(kTryGun);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(hud.Shown("Hud/TryGunTip"));
    EXPECT_EQ(hud.Widget("Hud/TryGunTip/Name")->GetComponent<ui::Text>()->GetText(), data->GetGunName());
    const ui::RawImage& picture = *hud.Widget("Hud/TryGunTip/Picture")->GetComponent<ui::RawImage>();
    const std::string* cached = game::GameManager::GunModel()->GetGunTexture(kTryGun);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(picture.Texture(), *cached) << "the picture comes through the gun picture cache";
    const float power = data->GetAttrValue(game::GunAttrType::SniperLens);
    EXPECT_NE(Caption(hud).find(std::to_string(static_cast<int>(power))), std::string::npos) << Caption(hud);

    // The HUD has run half a second since it opened: the pop is under way or done.
    float largest = TipScale(hud);
    for (int i = 0; i < 30; ++i) {
        hud.Step();
        largest = std::max(largest, TipScale(hud));
    }
    EXPECT_NEAR(largest, 2.0f, 0.15f);
    EXPECT_FLOAT_EQ(TipScale(hud), 1.0f);
    hud.StepSeconds(1.0f);
    EXPECT_TRUE(hud.Shown("Hud/TryGunTip")) << "holding";
    hud.StepSeconds(1.0f);
    EXPECT_FALSE(hud.Shown("Hud/TryGunTip"));
    EXPECT_TRUE(picture.Texture().empty());
    EXPECT_EQ(game::GameManager::GunModel()->GetGunTexture(kTryGun), nullptr) << "unloaded with the tip";
}

// Opening the scope takes the tip away at once.
TEST(BattleHudTryGun, OpeningTheScopeHidesTheTip)
{
    BattleHud hud(LevelSetup{.tryGunId = 2});
    ASSERT_TRUE(hud.Shown("Hud/TryGunTip"));
    hud.OpenScope();
    EXPECT_FALSE(hud.Shown("Hud/TryGunTip"));
    EXPECT_TRUE(hud.Widget("Hud/TryGunTip/Picture")->GetComponent<ui::RawImage>()->Texture().empty());
    EXPECT_EQ(game::GameManager::GunModel()->GetGunTexture(2), nullptr);
}

// Without a try gun there is no tip, and the caption is the equipped gun's lens plus its fitted parts.
TEST(BattleHudTryGun, WithoutATryGunTheCaptionIsTheEquippedGunsLensAndParts)
{
    BattleHud hud;
    EXPECT_FALSE(hud.Shown("Hud/TryGunTip"));
    const game::GunData* equipped = game::GetDataManager<game::DataInstrumen>()->GetEquippedGunData();
    ASSERT_NE(equipped, nullptr);
    const float power = game::GetDataManager<game::DataPlayer>()->CurUseGun()->GetDRGun().LensFov() +
                        equipped->GetRefitGunInfo().GetEquippedComAttrSum(game::GunAttrType::SniperLens);
    ASSERT_GT(power, 0.0f);
    EXPECT_NE(Caption(hud).find(std::to_string(static_cast<int>(power))), std::string::npos) << Caption(hud);
}

}  // namespace
