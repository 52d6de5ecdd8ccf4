/*
 * Checks the level layout text, which holds one JSON object per line, and the scene component that
 * holds the same records. Layouts are written and read back, then hand-made lines probe splitting,
 * defaults and faults. The two readers fail differently: the text reader collects an error per bad
 * line and carries on, while the holder's constructor throws and refuses everything. The shared
 * layout builder keeps a default area at index 0 and the filled one at index 1, and later tests
 * rely on those positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/models/LevelLayoutText.h"
#include "game/models/SceneSerializationData.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using namespace game;

// A layout with a value other than the default in every field.
LevelSerializationData FullLayout(int levelId)
{
    TargetSerializableData target;
    target.m_PointId = 4;
    target.m_EnumTargetType = TargetType::TargetHelicopterOneHitTake;
    target.m_EnumTargetAttackType = Posture::Prone;
    target.m_TargetPointTransform = "Points/Level2/Area1/Target4";
    // The quotes inside the path make the writer escape them and the reader undo it.
    target.TargetPatrolPath = "Paths/Patrol \"east\"";
    target.TargetAttackPath = "Paths/Attack";
    target.TargetStartPath = "Paths/Start";
    target.IsUseNav = false;
    target.IsPassTarget = true;
    target.IsShowHitTip = true;
    // This and the camera values below are exact in binary, so comparing with == after a trip
    // through text is sound.
    target.OutlineDelayTime = 0.25f;

    SceneSerializationAreaData area;
    area.m_AreaId = 3;
    area.m_IsCanDoSlowTime = false;
    area.m_PlayerPointData = {Stance::Prone, CarrierType::Helicopter, Stance::Crouch, "Points/Hide", "Paths/Carrier"};
    // A default record next to the filled one shows that list order and length survive, and that
    // defaults are read back as well.
    area.m_TargetPointDatas = {target, TargetSerializableData{}};
    area.m_LevelCameraSerializeData = {{-30.5f, 12.0f}, {-4.0f, 9.75f}, 18.0f, 8.5f};

    LevelSerializationData layout;
    layout.m_ScenesAreaDatas = {SceneSerializationAreaData{}, area};
    layout.m_LevelId = levelId;
    layout.m_StartCameraMovePath = "Points/Level2/StartCameraPath";
    layout.m_SceneOriginMgr = "SetPieces";
    return layout;
}

// The smallest entry that carries a layout, with the same id outside and inside.
std::string Line(int levelId)
{
    return R"({"LevelId":)" + std::to_string(levelId) + R"(,"LevelData":{"m_LevelId":)" + std::to_string(levelId) +
           "}}";
}

TEST(LayoutText, WrittenLayoutsReadBackUnchanged)
{
    const std::vector<LevelSerializationData> layouts{FullLayout(2), FullLayout(7), LevelSerializationData{}};
    const std::string text = LevelLayoutText::Write(layouts);
    // Line feeds stand between entries and not after the last: three layouts give two of them. A
    // caller that wants a closing line feed adds it.
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);

    const auto read = LevelLayoutText::Read(text);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty error list.
    ASSERT_TRUE(read.Ok()) << read.Errors.front().Message;
    ASSERT_EQ(read.Entries.size(), 3u);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // The writer takes the entry's id from the layout itself, so the two must agree after
        // reading.
        EXPECT_EQ(read.Entries[i].LevelId, layouts[i].m_LevelId);
        EXPECT_TRUE(read.Entries[i].LevelData == layouts[i]) << "entry " << i;
    }
}

// How the text splits into entries: line feeds at the ends go, blank lines keep their place.
TEST(LayoutText, LinesBecomeEntriesInPlace)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> levelIds;  // 0 marks the empty entry
    };
    // In the second case the outer line feeds vanish, while the pair between the layouts leaves
    // one blank line, giving 1, 0, 3. Empty text still yields one empty entry, not an empty list.
    // Leaving out LevelData and setting it to null mean the same.
    const std::vector<Case> cases{
        {"trailing line feed", Line(1) + "\n" + Line(2) + "\n", {1, 2}},
        {"line feeds at both ends", "\n\n" + Line(1) + "\n\n" + Line(3) + "\n\n", {1, 0, 3}},
        {"white-space line", Line(1) + "\n \t \n" + Line(3), {1, 0, 3}},
        {"carriage returns", Line(1) + "\r\n" + Line(2) + "\r\n", {1, 2}},
        {"empty text", "", {0}},
        {"no layout",
         R"({"LevelId":5})"
         "\n"
         R"({"LevelId":6,"LevelData":null})",
         {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = LevelLayoutText::Read(c.text);
        EXPECT_TRUE(read.Ok());
        std::vector<int> ids;
        for (const auto& entry : read.Entries) {
            ids.push_back(entry.LevelId);
            // Ids 1 to 3 come from lines with a layout, 5 and 6 from lines without one, and 0 is
            // the empty entry, so the id alone tells whether a layout is expected.
            EXPECT_EQ(entry.LevelData.has_value(), entry.LevelId != 0 && entry.LevelId < 5);
        }
        EXPECT_EQ(ids, c.levelIds);
    }
}

TEST(LayoutText, FieldsLeftOutKeepTheirDefaults)
{
    const auto read =
        LevelLayoutText::Read(R"({"LevelId":4,"LevelData":{"m_ScenesAreaDatas":[{"m_TargetPointDatas":[{}]}]}})");
    ASSERT_TRUE(read.Ok());
    const LevelSerializationData& layout = *read.Entries.at(0).LevelData;
    // The entry's id 4 is not copied into the layout, whose own id was left out and stays at its
    // default of 1.
    EXPECT_EQ(layout.m_LevelId, 1);
    ASSERT_EQ(layout.m_ScenesAreaDatas.size(), 1u);
    const SceneSerializationAreaData& area = layout.m_ScenesAreaDatas[0];
    EXPECT_EQ(area.m_AreaId, 1);
    EXPECT_TRUE(area.m_IsCanDoSlowTime);
    EXPECT_EQ(area.m_LevelCameraSerializeData, LevelCameraParams{});
    EXPECT_EQ(area.m_LevelCameraSerializeData.m_xLimit, (eng::Vec2{-10.0f, 10.0f}));
    ASSERT_EQ(area.m_TargetPointDatas.size(), 1u);
    EXPECT_EQ(area.m_TargetPointDatas[0].m_EnumTargetType, TargetType::Target1);
    EXPECT_EQ(area.m_TargetPointDatas[0].m_EnumTargetAttackType, Posture::Stand);
    EXPECT_TRUE(area.m_TargetPointDatas[0].IsUseNav);
}

// A line that cannot be read is reported with its index and the field at fault; it leaves the
// empty entry and the lines around it still read.
TEST(LayoutText, BrokenLinesAreReportedAndTheRestStillReads)
{
    struct Case {
        const char* name;
        std::string line;
        std::string fault;  // part of the message
    };
    // Opens a line with one valid area and leaves the array open. Each case that uses it adds the
    // faulty area as the second element, so the reported path must say index 1 and not 0.
    const std::string area = R"({"LevelId":2,"LevelData":{"m_ScenesAreaDatas":[{},)";
    // Values are refused, never converted: 2.5 is not rounded and 1 is not taken as true.
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits and look like an empty entry. 1e300
    // fits a double but not a float. The text cut to 20 characters ends inside its second key.
    const std::vector<Case> cases{
        {"not JSON", R"({"LevelId":2,)", "parse"},
        {"cut short", Line(2).substr(0, 20), "parse"},
        {"not an object", "[1,2]", "entry"},
        {"text for a number", R"({"LevelId":"2"})", "LevelId"},
        {"integer too large", R"({"LevelId":4294967296})", "LevelId: integer out of range"},
        {"fraction for an integer", R"({"LevelId":2.5})", "LevelId"},
        {"layout not an object", R"({"LevelId":2,"LevelData":7})", "LevelData"},
        {"nested wrong type", area + R"({"m_AreaId":true}]}})", "LevelData.m_ScenesAreaDatas[1].m_AreaId"},
        {"number for a flag", area + R"({"m_IsCanDoSlowTime":1}]}})", "m_IsCanDoSlowTime"},
        {"number for a scene path", area + R"({"m_PlayerPointData":{"VehiclePath":3}}]}})", "VehiclePath"},
        {"float out of range", area + R"({"m_TargetPointDatas":[{"OutlineDelayTime":1e300}]}]}})",
         "m_TargetPointDatas[0].OutlineDelayTime: number out of range"},
        {"pair of one", area + R"({"m_LevelCameraSerializeData":{"m_xLimit":[1]}}]}})", "m_xLimit"},
        {"areas not an array", R"({"LevelId":2,"LevelData":{"m_ScenesAreaDatas":{}}})", "m_ScenesAreaDatas"},
        {"invalid UTF-8", std::string("{\"LevelId\":2,\"LevelData\":{\"m_SceneOriginMgr\":\"\xff\"}}"), "parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad line sits between two good ones, so the test sees both that reading goes on and
        // that the later entry keeps its place.
        const auto read = LevelLayoutText::Read(Line(1) + "\n" + c.line + "\n" + Line(3));
        ASSERT_EQ(read.Errors.size(), 1u);
        // Line indices count from zero, so the second line is 1.
        EXPECT_EQ(read.Errors[0].Line, 1);
        EXPECT_NE(read.Errors[0].Message.find(c.fault), std::string::npos) << read.Errors[0].Message;
        ASSERT_EQ(read.Entries.size(), 3u);
        EXPECT_EQ(read.Entries[0].LevelId, 1);
        // Several of these lines hold a readable id of 2 before the fault, yet nothing of it
        // remains: a broken line never gives a half-filled entry.
        EXPECT_EQ(read.Entries[1], LevelSerializationEntry{});
        EXPECT_EQ(read.Entries[2].LevelId, 3);
    }
}

TEST(LayoutText, HolderFindsALevelOrFallsBackToTheLast)
{
    eng::Engine engine;
    SceneSerializationData holder(engine.CreateGameObject("LevelLayout"));
    fw::LogCapture log;
    // With no layouts there is no last one to fall back to, so the caller gets null and must check
    // for it. The error names the level asked for.
    EXPECT_EQ(holder.GetLevelSerializationData(1), nullptr);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "1"));

    holder.SetLevelSerializationDatas({FullLayout(1), FullLayout(2), FullLayout(4)});
    // Drops the error from the empty lookup, so the count at the end covers only the two lookups
    // that follow.
    log.Reset();
    EXPECT_EQ(holder.GetLevelSerializationData(2)->m_LevelId, 2);
    // The fallback is by position, not by nearest id, and it is silent: no error is logged for
    // level 3.
    EXPECT_EQ(holder.GetLevelSerializationData(3)->m_LevelId, 4) << "a missing level falls back to the last";
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 0u);
}

TEST(LayoutText, AreaLookupTakesTheFirstMatchOrLogs)
{
    LevelSerializationData layout = FullLayout(5);  // areas 1 (default id) and 3
    // Now two areas have id 3, at index 1 and index 2. The flag changed below makes them differ,
    // and the lookup must return the earlier one.
    layout.m_ScenesAreaDatas.push_back(layout.m_ScenesAreaDatas[1]);
    layout.m_ScenesAreaDatas.back().m_IsCanDoSlowTime = true;
    // Compares addresses, so the lookup has to return the stored area and not a copy. Such a
    // pointer lasts only until the area list is resized.
    EXPECT_EQ(layout.GetAreaData(3), &layout.m_ScenesAreaDatas[1]);
    fw::LogCapture log;
    EXPECT_EQ(layout.GetAreaData(2), nullptr);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "2"));
}

// In a scene file the holder's fields are the same records; one it cannot read is refused whole,
// naming the field, so the scene builder skips it with a warning.
TEST(LayoutText, HolderReadsItsSceneFields)
{
    eng::Engine engine;
    // One layout is written as a single line, so the whole text parses as one object. Its
    // LevelData is exactly the record that the scene field expects.
    const nlohmann::json fields = {
        {"SceneName", "Desert"},
        {"m_LevelSerializationDatas",
         nlohmann::json::array({nlohmann::json::parse(LevelLayoutText::Write({FullLayout(3)}))["LevelData"]})},
    };
    const SceneSerializationData holder(engine.CreateGameObject("LevelLayout"), fields);
    EXPECT_EQ(holder.SceneName(), "Desert");
    ASSERT_EQ(holder.LevelSerializationDatas().size(), 1u);
    EXPECT_EQ(holder.LevelSerializationDatas()[0], FullLayout(3));

    nlohmann::json broken = fields;
    // Index 1 is the filled area and its target 0 the filled target, so the fault lies deep inside
    // otherwise valid data.
    broken["m_LevelSerializationDatas"][0]["m_ScenesAreaDatas"][1]["m_TargetPointDatas"][0]["m_PointId"] = "four";
    try {
        // The constructor is expected to throw, so the next line runs only if the bad value was
        // let through.
        SceneSerializationData refused(engine.CreateGameObject("Broken"), broken);
        ADD_FAILURE() << "a broken field was accepted";
    } catch (const std::runtime_error& e) {
        // The message must carry the full path with every index, since that is what leads to the
        // bad value in a large scene file.
        EXPECT_NE(std::string(e.what()).find(
                      "m_LevelSerializationDatas[0].m_ScenesAreaDatas[1].m_TargetPointDatas[0].m_PointId"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
