// Every sprite of the forms' header decodes as a picture with something drawn in it, and a
// nine-slice sprite's borders leave a middle to stretch.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DROnlineBox.h"
#include "game/data/tables/DRPurchaseShop.h"
#include "game/data/tables/DRScene.h"
#include "game/frame/ui/SpriteNames.h"
#include "tests/content/ContentSupport.h"

namespace {

using namespace content_test;
namespace sn = game::SpriteNames;

TEST(SpriteAssetsTest, EveryHeaderNameIsOneDrawnPicture)
{
    // Views into the header's own names; insert reports false for a name already there, so the
    // second of two equal names fails.
    std::set<std::string_view> seen;
    for (std::string_view name : sn::All) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(seen.insert(name).second) << "named twice in the header";
        const std::string bytes = ReadFile(kAssets / sn::Path(name));
        int w = 0, h = 0, channels = 0;
        // Asking for 4 channels gives RGBA whatever the file holds, so a picture stored without
        // alpha reads as fully opaque below.
        stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 4);
        ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
        int drawn = 0;
        // Byte 3 of each pixel is its alpha; any value above 0 counts as drawn. A 64x64 sprite has
        // 4096 pixels, and 4096 / 100 is 40, so it needs at least 41 of them.
        for (int i = 0; i < w * h; ++i) drawn += pixels[4 * i + 3] > 0 ? 1 : 0;
        stbi_image_free(pixels);
        EXPECT_GT(drawn, w * h / 100) << "nearly blank";

        const std::filesystem::path slices = kAssets / sn::SlicePath(name);
        // A sprite without a sidecar is not sliced and has no borders to check.
        if (!std::filesystem::exists(slices)) continue;
        // With exceptions off, broken JSON gives a discarded value, which is no object and so
        // fails the next check instead of throwing.
        const auto sidecar = nlohmann::json::parse(ReadFile(slices), nullptr, false);
        ASSERT_TRUE(sidecar.is_object() && sidecar.contains("border"));
        const auto& border = sidecar["border"];
        ASSERT_EQ(border.size(), 4u);
        const int left = border[0], bottom = border[1], right = border[2], top = border[3];
        // Strictly less, so at least one column stays between the borders: 20 + 20 in a width of
        // 64 leaves 24, while 32 + 32 would leave none.
        EXPECT_LT(left + right, w);
        EXPECT_LT(bottom + top, h);
    }
}

// The sprites chosen by a table value exist for every value the tables hold.
TEST(SpriteAssetsTest, TableValuesFindTheirSprites)
{
    const std::set<std::string_view> all(sn::All.begin(), sn::All.end());
    const auto purchaseshopTable = LoadTable<game::DRPurchaseShop>("PurchaseShop");
    for (const auto* row : purchaseshopTable->GetAllDataRows())
        EXPECT_TRUE(all.count(std::string(sn::ProductPrefix) + row->ProductType())) << row->ProductType();
    const auto sceneTable = LoadTable<game::DRScene>("Scene");
    for (const auto* row : sceneTable->GetAllDataRows())
        EXPECT_TRUE(all.count(row->SceneMapUIName())) << row->SceneMapUIName();
    const auto componentTable = LoadTable<game::DRComponent>("Component");
    for (const auto* row : componentTable->GetAllDataRows()) {
        // Checked before the cast, where -1 would turn into a huge index.
        ASSERT_GE(row->Rank(), 0);
        EXPECT_LT(static_cast<std::size_t>(row->Rank()), sn::Grades.size()) << row->Id();
    }
    const auto gunTable = LoadTable<game::DRGun>("Gun");
    for (const auto* row : gunTable->GetAllDataRows()) {
        // Aim types start at 1, though they index Reticles directly: with five entries, 1 to 4
        // pass and 0 is refused.
        ASSERT_GT(row->AimType(), 0);
        ASSERT_LT(static_cast<std::size_t>(row->AimType()), sn::Reticles.size()) << row->Id();
    }
    EXPECT_EQ(LoadTable<game::DROnlineBox>("OnlineBox")->Count(), static_cast<int>(sn::OnlineBoxes.size()));
}

}  // namespace
