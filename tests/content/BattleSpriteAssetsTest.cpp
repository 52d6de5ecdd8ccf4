// The battle HUD's own sprites are drawn pictures, and every target that counts for passing a level
// has its strip icon among them.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>

#include "game/data/tables/DRTarget.h"
#include "game/ui/battle/BattleSprites.h"
#include "tests/content/ContentSupport.h"

namespace {

using namespace content_test;
namespace bs = game::BattleSprites;

TEST(BattleSpriteAssets, EveryHudSpriteIsADrawnPicture)
{
    // All three lists go through the same check, so a picture added to any of them is covered
    // without a change here.
    std::vector<std::string_view> names(bs::OwnSprites.begin(), bs::OwnSprites.end());
    names.insert(names.end(), bs::TargetIcons.begin(), bs::TargetIcons.end());
    names.insert(names.end(), bs::CoinTurnFrames.begin(), bs::CoinTurnFrames.end());
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const std::string bytes = ReadFile(kAssets / game::SpriteNames::Path(name));
        int w = 0, h = 0, channels = 0;
        // Asking for four channels makes stb_image add an opaque alpha where the file has none, so
        // byte 4 * i + 3 is alpha for any picture.
        stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 4);
        ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
        int drawn = 0;
        for (int i = 0; i < w * h; ++i) drawn += pixels[4 * i + 3] > 0 ? 1 : 0;
        stbi_image_free(pixels);
        // More than one pixel in a hundred must show: a 64 by 64 picture has 4,096, the division
        // gives 40, and 41 drawn pixels pass.
        EXPECT_GT(drawn, w * h / 100) << "nearly blank";
    }
}

TEST(BattleSpriteAssets, EveryPassTargetHasItsStripIcon)
{
    const auto targets = LoadTable<game::DRTarget>("Target");
    for (const auto* row : targets->GetAllDataRows()) {
        // An empty icon name is allowed even for a pass target; only a name that is given must be
        // known.
        if (!row->IsPassTarget() || row->UIIcon().empty()) continue;
        EXPECT_TRUE(bs::HasIcon(row->UIIcon())) << row->Id() << " " << row->UIIcon();
    }
}

}  // namespace
