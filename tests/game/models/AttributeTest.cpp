/*
 * Checks the numbers and names that guns, components and heroes show for their attributes, on one
 * small catalogue whose expected values can be added up by hand. A gun's value is its base plus
 * the values of its parts; its bounds use the best and worst candidate of each slot, and the
 * catalogue's bounds combine those of the guns. The value cases share one booted fixture and run
 * in order, so a case that changes state has to restore it. Guns and components list the same five
 * attributes in different orders, which matters when reading the expected lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/models/AttrText.h"
#include "game/models/ComponentInfo.h"
#include "game/models/GunData.h"
#include "game/models/HeroInfo.h"
#include "game/models/RefitGunInfo.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "tests/game/data/ProgressRows.h"
#include "tests/game/models/ArmsFixture.h"

namespace game::testing {
namespace {

using K = GunPartKind;
using T = GunAttrType;

// Gun 101 starts with the rank 1 part of each slot: 1, 2 and 7. That gives recoil 10 + 1 + 2 = 13
// and mass 5 + 3 = 8, the figures the cases return to.
class AttributeTest : public ArmsFixture {
protected:
    void SetUp() override
    {
        ArmsFixture::SetUp();
        Boot({.guns = {{.id = 101, .recoil = 10, .mass = 5},
                       {.id = 102, .recoil = -20},
                       // No slots: stays out of the catalogue-wide bounds whatever its base values.
                       {.id = 103, .recoil = 100, .reload = 0.375f, .range = -50}},
              .components = {
                  {.id = 1, .kind = K::GunStock, .guns = {101}, .rank = 1, .recoil = 1},
                  {.id = 4, .kind = K::GunStock, .guns = {101}, .rank = 2, .recoil = 4},
                  {.id = 2, .kind = K::GunBarrel, .guns = {101}, .rank = 1, .recoil = 2},
                  // Same mass on one slot: the smaller rank (listed first) is the best.
                  {.id = 6, .kind = K::Magazine, .guns = {101}, .rank = 2, .mass = 3},
                  {.id = 7, .kind = K::Magazine, .guns = {101}, .rank = 1, .mass = 3},
                  {.id = 5, .kind = K::GunStock, .guns = {102}, .recoil = 3, .range = 8},
              }});
    }

    GunData& Gun(int id) { return *Catalogue().GetGunData(id); }
    // Prints floats in their shortest form, so 16.0 reads "16". Component ids pass through here as
    // well, converted to float.
    static std::string Text(float value) { return fmt::format("{}", value); }
    static std::string Text(const std::vector<float>& values) { return fmt::format("{}", values); }
};

TEST_F(AttributeTest, ValuesBoundsAndTexts)
{
    // Declared before the heroes, so it is destroyed after the objects built on its rows.
    ProgressRows rows;
    const DRHero* heroRow = rows.Make<DRHero>("\t7\t\t3\tskin\tHero\t12\t0.25\t0.2\thero\ticon\t0\t0\t1");
    const HeroInfo hero(*heroRow);
    const auto heroLines = hero.GetAttrList();
    // 1 - 0.92 is 0.07999998 in floats: the line shows it rounded as the gun lines are.
    const HeroInfo steady(*rows.Make<DRHero>("\t8\t\t3\tskin\tHero\t20\t0.92\t0.05\thero\ticon\t0\t0\t1"));
    const auto steadyLines = steady.GetAttrList();

    // The value is a callable, so it is computed when the loop reaches the case, not while the
    // table is being built.
    struct Case {
        const char* what;
        std::function<std::string()> actual;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"recoil max: base 10 + best {1,4} + {2}", [&] { return Text(Gun(101).GetAttrMaxValues()[0]); }, "16"},
        {"recoil min: base 10 + worst 1 + 2", [&] { return Text(Gun(101).GetAttrMinValues()[0]); }, "13"},
        {"recoil with 4 and 2 previewed",
         [&] {
             // The preview replaces only the stock: 10 + 4 + 2 = 16. It must be reset before
             // returning, because the next case expects the equipped value 13 from the same gun.
             Gun(101).GetRefitGunInfo().SetPreviewComponent(K::GunStock, 4);
             const float value = Gun(101).GetAttrValue(T::Recoil);
             Gun(101).GetRefitGunInfo().ResetPreview();
             return Text(value);
         },
         "16"},
        {"recoil with the equipped 1 and 2", [&] { return Text(Gun(101).GetAttrValue(T::Recoil)); }, "13"},
        {"negative best gives maximum 0", [&] { return Text(Gun(102).GetAttrMaxValues()[0]); }, "0"},
        {"negative best keeps its minimum", [&] { return Text(Gun(102).GetAttrMinValues()[0]); }, "-17"},
        {"no slots: maxima 0", [&] { return Text(Gun(103).GetAttrMaxValues()); }, "[0, 0, 0, 0, 0]"},
        {"no slots: minima infinite", [&] { return Text(Gun(103).GetAttrMinValues()); }, "[inf, inf, inf, inf, inf]"},
        {"catalogue maxima (Recoil, SniperLens, ReloadTime, Mass, Range)",
         [&] { return Text(Catalogue().GetSameTypeArmsAttrMaxValue()); }, "[16, 0, 0, 8, 8]"},
        {"catalogue minima", [&] { return Text(Catalogue().GetSameTypeArmsAttrMinValue()); }, "[-17, 0, 0, 0, 0]"},
        {"tie on the best mass takes the smaller rank",
         [&] { return Text(Gun(101).GetRefitGunInfo().GetBestPartComponent(K::Magazine, T::Mass)->ComponentId()); },
         "7"},
        {"tie on the worst mass too",
         [&] { return Text(Gun(101).GetRefitGunInfo().GetWorstPartComponent(K::Magazine, T::Mass)->ComponentId()); },
         "7"},
        {"equipped values in calculator order", [&] { return Text(Gun(101).GetEquippedAttrValues()); },
         "[13, 0, 0, 8, 0]"},
        {"component lines in their own order (Recoil, ReloadTime, SniperLens, Mass, Range)",
         [&] { return Text(Catalogue().GetComponentInfo(5)->GetAttrValues()); }, "[3, 0, 0, 0, 8]"},
        {"component maxima span the catalogue",
         [&] { return Text(Catalogue().GetSameTypeComAttrMaxValue(*Catalogue().GetComponentInfo(2))); },
         "[4, 0, 0, 3, 8]"},
        {"component minima span the catalogue",
         [&] { return Text(Catalogue().GetSameTypeComAttrMinValue(*Catalogue().GetComponentInfo(2))); },
         "[0, 0, 0, 0, 0]"},
        {"hero armor", [&] { return heroLines[0]->GetValueText(); }, "12"},
        {"hero accuracy is 1 - 0.25", [&] { return heroLines[1]->GetValueText(); }, "0.75"},
        {"hero reward as a percent", [&] { return heroLines[2]->GetValueText(); }, "20%"},
        {"hero accuracy 1 - 0.92 rounded", [&] { return steadyLines[1]->GetValueText(); }, "0.08"},
        {"hero reward 0.05 as a percent", [&] { return steadyLines[2]->GetValueText(); }, "5%"},
        {"hero values", [&] { return Text(hero.GetAttrValues()); }, "[12, 0.75, 0.2]"},
        {"gun value text rounds half to even (0.375)",
         [&] { return Gun(103).GetAttrInfo(T::ReloadTime)->GetValueText(); }, "0.38"},
        {"value text of 0.125", [] { return AttrText::Rounded(0.125f); }, "0.12"},
        {"value text of 16", [] { return AttrText::Rounded(16.0f); }, "16"},
        {"lens text is a magnification", [&] { return Gun(101).GetAttrInfo(T::SniperLens)->GetValueText(); }, "0x"},
        {"calculator order",
         [&] {
             // The enum values in list order, so 7 is Recoil, 4 SniperLens, 8 ReloadTime, 6 Mass
             // and 5 Range.
             std::vector<int> types;
             for (const GunAttrInfo* attr : Gun(101).GetAttrInfoList())
                 types.push_back(static_cast<int>(attr->GetAttrType()));
             return fmt::format("{}", types);
         },
         "[7, 4, 8, 6, 5]"},
        {"ReloadTime and Mass are better when lower",
         [&] {
             std::vector<bool> higher;
             for (const GunAttrInfo* attr : Gun(101).GetAttrInfoList()) higher.push_back(attr->IsHigherBetter());
             return fmt::format("{}", higher);
         },
         "[true, true, false, false, true]"},
        {"a type without a calculator", [&] { return Text(Gun(101).GetAttrValue(T::Damage)); }, "0"},
    };
    // EXPECT, not ASSERT, so one wrong value does not hide the cases after it.
    for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST_F(AttributeTest, NamesAreTheTextsOfTheirIds)
{
    fw::LocalizationComponent localization;
    // Each id maps to the text "t" plus that id, so an expected name shows directly which id was
    // looked up.
    for (int id : {23, 38, 39, 40, 72, 95, 97, 98, 136})
        localization.AddRawString(std::to_string(id), fmt::format("t{}", id));
    GameManager::SetLocalization(&localization);

    std::vector<std::string> names;
    for (const GunAttrInfo* attr : Gun(101).GetAttrInfoList()) names.push_back(attr->GetAttrName());
    EXPECT_EQ(names, (std::vector<std::string>{"t95", "t23", "t97", "t38", "t98"}));
    names.clear();
    for (const ComponentAttrInfo* line : Catalogue().GetComponentInfo(1)->GetAttrList())
        names.push_back(line->GetAttrName());
    // The same five names as for the gun, with the second and third exchanged, which follows the
    // component order.
    EXPECT_EQ(names, (std::vector<std::string>{"t95", "t97", "t23", "t38", "t98"}));

    ProgressRows rows;
    const HeroInfo hero(*rows.Make<DRHero>("\t7\t\t3\tskin\tHeroName1\t12\t0.25\t0.2\thero\ticon\t0\t0\t1"));
    names.clear();
    for (const auto& line : hero.GetAttrList()) names.push_back(line->GetAttrName());
    EXPECT_EQ(names, (std::vector<std::string>{"t39", "t136", "t40"}));
    EXPECT_EQ(hero.GetHeroName(), "t72");
    EXPECT_EQ(hero.GetHeroId(), 7);
    EXPECT_EQ(hero.GetEntityId(), 3);
    // A name key that has no text id yields an empty string, not the key itself.
    const HeroInfo unnamed(*rows.Make<DRHero>("\t8\t\t3\tskin\tNoSuchText\t12\t0.25\t0.2\thero\ticon\t0\t0\t1"));
    EXPECT_EQ(unnamed.GetHeroName(), "");
    // The localization object lives on this test's stack, so the global pointer to it must be
    // cleared before the function returns.
    GameManager::SetLocalization(nullptr);
}

}  // namespace
}  // namespace game::testing
