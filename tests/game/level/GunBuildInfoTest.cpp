#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/models/GunBuildInfo.h"
#include "platform/framework/base/LogCapture.h"

namespace game {
namespace {

// Components 1..99 exist; the tens digit is the slot.
std::optional<GunPartKind> KindOf(int id)
{
    if (id < 1 || id > 99) return std::nullopt;
    // Integer division picks the slot: 7 gives 0 (Default), 12 and 15 both give 1 (GunFrame), 31
    // gives 3 (GunBarrel).
    return static_cast<GunPartKind>(id / 10);
}
bool HasGun(int gun) { return gun >= 100 && gun < 200; }

TEST(GunBuildInfoTest, SortsIdsAndKeepsTheLargerIdOfOneSlot)
{
    // 12 and 15 compete for the GunFrame slot: both stay in the sorted id list, but the part map
    // holds only 15.
    const GunBuildInfo build(101, {31, 12, 15, 7}, KindOf);
    EXPECT_EQ(build.GunId(), 101);
    EXPECT_EQ(build.ComponentIds(), (std::vector<int>{7, 12, 15, 31}));
    EXPECT_EQ(build.PartMap(),
              (std::map<GunPartKind, int>{
                  {GunPartKind::Default, 7}, {GunPartKind::GunFrame, 15}, {GunPartKind::GunBarrel, 31}}));

    struct Case {
        int gun;
        std::vector<int> ids;
        bool sameKey;
    };
    // The last case guards the key's boundaries: 10 followed by 17, 12, 15, 31 as given reads as
    // the same digits as 101 followed by 7, 12, 15, 31, yet the keys must differ.
    for (const Case& c : {Case{101, {15, 31, 7, 12}, true}, Case{101, {7, 12, 15}, false},
                          Case{102, {7, 12, 15, 31}, false}, Case{10, {17, 12, 15, 31}, false}}) {
        const GunBuildInfo other(c.gun, c.ids, KindOf);
        EXPECT_EQ(other.BuildKey() == build.BuildKey(), c.sameKey) << other.BuildKey();
        EXPECT_EQ(other == build, c.sameKey) << other.BuildKey();
    }
}

TEST(GunBuildInfoTest, IdsNamingNoComponentAreLeftOutWithOneWarning)
{
    fw::LogCapture log;
    const GunBuildInfo build(101, {-1, 12, 500}, KindOf);
    EXPECT_EQ(build.ComponentIds(), (std::vector<int>{12}));
    EXPECT_EQ(build.PartMap().size(), 1u);
    // Two ids are dropped, but they share a single warning that names both.
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "-1, 500"));
    EXPECT_EQ(build, GunBuildInfo(101, {12}, KindOf));
}

TEST(GunBuildInfoTest, JsonTextRoundTripsAndUnusableTextsGiveNone)
{
    const GunBuildInfo build(101, {31, 12}, KindOf);
    EXPECT_EQ(build.ToJson(), R"({"ComponentIds":[12,31],"GunId":101})");
    const auto back = GunBuildInfo::FromJson(build.ToJson(), KindOf, HasGun);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, build);
    // The text carries only the gun and the ids, so the part map has to be rebuilt through KindOf
    // while reading.
    EXPECT_EQ(back->PartMap(), build.PartMap());
    EXPECT_EQ(back->BuildKey(), build.BuildKey());
    // Unsorted in the text is fine.
    EXPECT_EQ(GunBuildInfo::FromJson(R"({"GunId":101,"ComponentIds":[31,12]})", KindOf, HasGun), build);
    // An empty list is a valid build without parts, unlike a missing ComponentIds key, which is
    // refused below.
    EXPECT_EQ(GunBuildInfo::FromJson(R"({"GunId":101,"ComponentIds":[]})", KindOf, HasGun),
              GunBuildInfo(101, {}, KindOf));

    // The two huge numbers would pass if cut to 32 bits: 4294967397 is 2^32 + 101 and -4294967284
    // is 12 - 2^32, so they would turn into gun 101 and component 12. The range must be checked
    // before narrowing.
    const std::vector<std::string> unusable = {
        "",
        "   ",
        "not json",
        "[]",
        "101",
        R"({"GunId":101})",
        R"({"ComponentIds":[12]})",
        R"({"GunId":"101","ComponentIds":[12]})",
        R"({"GunId":101.5,"ComponentIds":[12]})",
        R"({"GunId":101,"ComponentIds":12})",
        R"({"GunId":101,"ComponentIds":["12"]})",
        R"({"GunId":101,"ComponentIds":[12.0]})",
        R"({"GunId":101,"ComponentIds":[[12]]})",
        R"({"GunId":4294967397,"ComponentIds":[12]})",
        R"({"GunId":101,"ComponentIds":[-4294967284]})",
        R"({"GunId":999,"ComponentIds":[12]})",      // the gun is gone
        R"({"GunId":101,"ComponentIds":[12,500]})",  // a component is gone
        R"({"GunId":101,"ComponentIds":[12)",
        std::string(GunBuildInfo::MAX_TEXT_LENGTH + 1, ' '),
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& text : unusable) {
        EXPECT_FALSE(GunBuildInfo::FromJson(text, KindOf, HasGun).has_value()) << text.substr(0, 60);
    }
    // Without a catalogue nothing can be read.
    EXPECT_FALSE(GunBuildInfo::FromJson(build.ToJson()).has_value());
}

}  // namespace
}  // namespace game
