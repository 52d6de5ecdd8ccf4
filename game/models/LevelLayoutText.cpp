/*
 * Converts level layouts between text and structures, one JSON entry per line. Read splits the
 * text and hands each line down a chain of readers, from entry to layout, area, then player point,
 * targets and camera; a field that is absent keeps its default. A wrong field raises an exception
 * carrying its path, which the public calls turn into an error message. Write goes the other way
 * with the same field names and forms, so the readers and ToJson must change together.
 */
#include "game/models/LevelLayoutText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Raised inside this file only, with the path of the offending field; the public calls catch it.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked as never returning, so the readers can use a value after their checks without an else
// branch.
[[noreturn]] void Fail(const std::string& path, std::string_view what)
{
    throw FieldError(path + ": " + std::string(what));
}

// Builds the path shown in errors, such as "LevelData.m_ScenesAreaDatas[0].m_AreaId"; an empty
// path adds no leading dot.
std::string Join(const std::string& path, std::string_view field)
{
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

// The field's value, or nullptr when the object does not have it (the default stays).
const json* Field(const json& object, std::string_view name)
{
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// The parser stores non-negative integers as unsigned, so that form is tested first and before any
// narrowing. 3000000000 is out of range, -5 takes the signed branch, and 2.0 is refused because it
// is stored as a float.
int ToInt(const json& value, const std::string& path)
{
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Fail(path, "integer out of range");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) Fail(path, "expected an integer");
    const std::int64_t v = value.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        Fail(path, "integer out of range");
    return static_cast<int>(v);
}

float ToFloat(const json& value, const std::string& path)
{
    if (!value.is_number()) Fail(path, "expected a number");
    const double v = value.get<double>();
    // Tested before the cast, because converting a double beyond float's range is undefined. 1e39
    // is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail(path, "number out of range");
    return static_cast<float>(v);
}

void ReadInt(const json& object, std::string_view name, const std::string& path, int& out)
{
    if (const json* v = Field(object, name)) out = ToInt(*v, Join(path, name));
}

template <class Enum>
void ReadEnum(const json& object, std::string_view name, const std::string& path, Enum& out)
{
    // Enums travel as their numbers, matching the casts to int in ToJson.
    if (const json* v = Field(object, name)) out = static_cast<Enum>(ToInt(*v, Join(path, name)));
}

void ReadFloat(const json& object, std::string_view name, const std::string& path, float& out)
{
    if (const json* v = Field(object, name)) out = ToFloat(*v, Join(path, name));
}

void ReadBool(const json& object, std::string_view name, const std::string& path, bool& out)
{
    if (const json* v = Field(object, name)) {
        // Strict on type: 0 and 1 are not taken for false and true.
        if (!v->is_boolean()) Fail(Join(path, name), "expected true or false");
        out = v->get<bool>();
    }
}

// A scene reference: the object's path, or null for none.
void ReadReference(const json& object, std::string_view name, const std::string& path, std::string& out)
{
    if (const json* v = Field(object, name)) {
        // Null clears the path, while an absent field leaves it as it was; Reference writes an
        // empty path as null, so both directions agree.
        if (v->is_null())
            out.clear();
        else if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(Join(path, name), "expected a scene path or null");
    }
}

void ReadPair(const json& object, std::string_view name, const std::string& path, eng::Vec2& out)
{
    if (const json* v = Field(object, name)) {
        const std::string at = Join(path, name);
        // The size is checked before the elements are indexed, and each element then reports its
        // own path, such as "m_xLimit[1]".
        if (!v->is_array() || v->size() != 2) Fail(at, "expected [min, max]");
        out = eng::Vec2{ToFloat((*v)[0], at + "[0]"), ToFloat((*v)[1], at + "[1]")};
    }
}

const json& RequireObject(const json& value, const std::string& path)
{
    // Looking up a field in a non-object simply finds nothing, so without this check a number or
    // an array would pass as an object full of defaults. At the top level the path is empty, and
    // the message says "entry" instead.
    if (!value.is_object()) Fail(path.empty() ? "entry" : path, "expected an object");
    return value;
}

// Reads each element of an array field with read(element, elementPath).
template <class T, class ReadOne>
void ReadArray(const json& object, std::string_view name, const std::string& path, std::vector<T>& out, ReadOne readOne)
{
    const json* v = Field(object, name);
    if (!v) return;
    const std::string at = Join(path, name);
    // Null means an empty list, whereas an absent field returned earlier and left the list alone.
    if (v->is_null()) {
        out.clear();
        return;
    }
    if (!v->is_array()) Fail(at, "expected an array");
    out.clear();
    out.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        // A new item for each element, so fields missing from one element get their defaults and
        // not the values of the one before.
        T item;
        readOne((*v)[i], at + "[" + std::to_string(i) + "]", item);
        out.push_back(std::move(item));
    }
}

// Limits and fields of view missing from the object keep the values already in `out`, which for a
// fresh area are the camera's defaults.
void ReadCamera(const json& value, const std::string& path, LevelCameraParams& out)
{
    const json& o = RequireObject(value, path);
    ReadPair(o, "m_xLimit", path, out.m_xLimit);
    ReadPair(o, "m_yLimit", path, out.m_yLimit);
    ReadFloat(o, "m_ShootCamFov", path, out.m_ShootCamFov);
    ReadFloat(o, "m_AimCamFov", path, out.m_AimCamFov);
}

void ReadPlayerPoint(const json& value, const std::string& path, PlayerPointData& out)
{
    const json& o = RequireObject(value, path);
    ReadEnum(o, "m_BlindageType", path, out.m_BlindageType);
    ReadEnum(o, "m_CarrierType", path, out.m_CarrierType);
    ReadEnum(o, "m_PassAreaType", path, out.m_PassAreaType);
    ReadReference(o, "m_PlayerHidePointTransform", path, out.m_PlayerHidePointTransform);
    ReadReference(o, "VehiclePath", path, out.VehiclePath);
}

void ReadTarget(const json& value, const std::string& path, TargetSerializableData& out)
{
    const json& o = RequireObject(value, path);
    ReadInt(o, "m_PointId", path, out.m_PointId);
    ReadEnum(o, "m_EnumTargetType", path, out.m_EnumTargetType);
    ReadEnum(o, "m_EnumTargetAttackType", path, out.m_EnumTargetAttackType);
    ReadReference(o, "m_TargetPointTransform", path, out.m_TargetPointTransform);
    ReadReference(o, "TargetPatrolPath", path, out.TargetPatrolPath);
    ReadReference(o, "TargetAttackPath", path, out.TargetAttackPath);
    ReadReference(o, "TargetStartPath", path, out.TargetStartPath);
    ReadBool(o, "IsUseNav", path, out.IsUseNav);
    ReadBool(o, "IsPassTarget", path, out.IsPassTarget);
    ReadBool(o, "IsShowHitTip", path, out.IsShowHitTip);
    ReadFloat(o, "OutlineDelayTime", path, out.OutlineDelayTime);
}

void ReadArea(const json& value, const std::string& path, SceneSerializationAreaData& out)
{
    const json& o = RequireObject(value, path);
    ReadInt(o, "m_AreaId", path, out.m_AreaId);
    ReadBool(o, "m_IsCanDoSlowTime", path, out.m_IsCanDoSlowTime);
    // A nested object may be absent but not null: null reaches RequireObject and fails, unlike a
    // null array or scene reference.
    if (const json* v = Field(o, "m_PlayerPointData"))
        ReadPlayerPoint(*v, Join(path, "m_PlayerPointData"), out.m_PlayerPointData);
    ReadArray(o, "m_TargetPointDatas", path, out.m_TargetPointDatas, ReadTarget);
    if (const json* v = Field(o, "m_LevelCameraSerializeData"))
        ReadCamera(*v, Join(path, "m_LevelCameraSerializeData"), out.m_LevelCameraSerializeData);
}

// Shared by Read, which passes "LevelData" as the path, and ReadLevel, which passes an empty one,
// so the same bad field is reported with or without that prefix.
void ReadLayout(const json& value, const std::string& path, LevelSerializationData& out)
{
    const json& o = RequireObject(value, path);
    ReadArray(o, "m_ScenesAreaDatas", path, out.m_ScenesAreaDatas, ReadArea);
    ReadInt(o, "m_LevelId", path, out.m_LevelId);
    ReadReference(o, "m_StartCameraMovePath", path, out.m_StartCameraMovePath);
    ReadReference(o, "m_SceneOriginMgr", path, out.m_SceneOriginMgr);
}

void ReadEntry(const json& value, LevelSerializationEntry& out)
{
    const json& o = RequireObject(value, "");
    ReadInt(o, "LevelId", "", out.LevelId);
    // Absent and null both mean an entry without a layout. The layout is read into a local first
    // and moved in only when all of it was accepted.
    if (const json* v = Field(o, "LevelData"); v && !v->is_null()) {
        LevelSerializationData layout;
        ReadLayout(*v, "LevelData", layout);
        out.LevelData = std::move(layout);
    }
}

// A carriage return counts as blank, so an empty line of a text with CRLF line ends is not parsed
// as JSON.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos; }

ordered_json Reference(const std::string& path) { return path.empty() ? ordered_json() : ordered_json(path); }

// Written as the two-element array that ReadPair requires, minimum first.
ordered_json Pair(const eng::Vec2& v) { return ordered_json::array({v.x, v.y}); }

// The ordered JSON type keeps the fields as listed here instead of sorting them by name. Floats
// are widened to double without loss, so they read back unchanged: 0.1f is written as
// 0.10000000149011612.
ordered_json ToJson(const SceneSerializationAreaData& area)
{
    ordered_json targets = ordered_json::array();
    for (const TargetSerializableData& t : area.m_TargetPointDatas) {
        // A list of name and value pairs becomes a JSON object, so every item here must stay a
        // pair that starts with a string.
        targets.push_back({
            {"m_PointId", t.m_PointId},
            {"m_EnumTargetType", static_cast<int>(t.m_EnumTargetType)},
            {"m_EnumTargetAttackType", static_cast<int>(t.m_EnumTargetAttackType)},
            {"m_TargetPointTransform", Reference(t.m_TargetPointTransform)},
            {"TargetPatrolPath", Reference(t.TargetPatrolPath)},
            {"TargetAttackPath", Reference(t.TargetAttackPath)},
            {"TargetStartPath", Reference(t.TargetStartPath)},
            {"IsUseNav", t.IsUseNav},
            {"IsPassTarget", t.IsPassTarget},
            {"IsShowHitTip", t.IsShowHitTip},
            {"OutlineDelayTime", t.OutlineDelayTime},
        });
    }
    const PlayerPointData& p = area.m_PlayerPointData;
    const LevelCameraParams& c = area.m_LevelCameraSerializeData;
    return {
        {"m_AreaId", area.m_AreaId},
        {"m_IsCanDoSlowTime", area.m_IsCanDoSlowTime},
        {"m_PlayerPointData",
         {
             {"m_BlindageType", static_cast<int>(p.m_BlindageType)},
             {"m_CarrierType", static_cast<int>(p.m_CarrierType)},
             {"m_PassAreaType", static_cast<int>(p.m_PassAreaType)},
             {"m_PlayerHidePointTransform", Reference(p.m_PlayerHidePointTransform)},
             {"VehiclePath", Reference(p.VehiclePath)},
         }},
        {"m_TargetPointDatas", std::move(targets)},
        {"m_LevelCameraSerializeData",
         {
             {"m_xLimit", Pair(c.m_xLimit)},
             {"m_yLimit", Pair(c.m_yLimit)},
             {"m_ShootCamFov", c.m_ShootCamFov},
             {"m_AimCamFov", c.m_AimCamFov},
         }},
    };
}

}  // namespace

LevelLayoutText::ReadResult LevelLayoutText::Read(std::string_view text)
{
    ReadResult result;
    // Newlines at both ends are cut before counting, so they make no entries. A text of newlines
    // alone becomes empty and still yields one default entry, because the loop runs at least once.
    const std::size_t first = text.find_first_not_of('\n');
    text = first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of('\n') - first + 1);

    // Counts lines from 0 after the trimming and equals the entry's position in Entries. "A", an
    // empty line and "B" give entries 0, 1 and 2, the middle one a default.
    int index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Added before the line is examined, so blank and faulty lines keep their place and later
        // entries do not shift. The reference is used only until the next entry is added, which
        // may move the vector's storage.
        LevelSerializationEntry& entry = result.Entries.emplace_back();
        if (!IsBlank(line)) {
            try {
                // Read into a separate object, so a line that fails halfway leaves a default entry
                // and not a half-filled one.
                LevelSerializationEntry read;
                ReadEntry(json::parse(line), read);
                entry = std::move(read);
            } catch (const std::exception& e) {
                // Catches both JSON syntax errors and field errors; reading goes on with the next
                // line, so one bad line does not cost the others.
                result.Errors.push_back({index, e.what()});
            }
        }
        // The last line has no newline after it, so the end test comes after the line was handled.
        if (end == std::string_view::npos) break;
        start = end + 1;
        ++index;
    }
    return result;
}

bool LevelLayoutText::ReadLevel(const nlohmann::json& json, LevelSerializationData& out, std::string& error)
{
    try {
        // Reads straight into `out`: absent fields keep what the caller put there, and after a
        // failure the fields read earlier are already changed, so use it only when the call
        // returns true.
        ReadLayout(json, "", out);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

std::string LevelLayoutText::Write(const std::vector<LevelSerializationData>& layouts)
{
    std::string text;
    for (const LevelSerializationData& layout : layouts) {
        ordered_json areas = ordered_json::array();
        for (const SceneSerializationAreaData& area : layout.m_ScenesAreaDatas) areas.push_back(ToJson(area));
        // The level id is written twice, for the entry and inside its layout, both from the
        // layout's own id.
        const ordered_json entry = {
            {"LevelId", layout.m_LevelId},
            {"LevelData",
             {
                 {"m_ScenesAreaDatas", std::move(areas)},
                 {"m_LevelId", layout.m_LevelId},
                 {"m_StartCameraMovePath", Reference(layout.m_StartCameraMovePath)},
                 {"m_SceneOriginMgr", Reference(layout.m_SceneOriginMgr)},
             }},
        };
        // Scene paths are the authors' texts; a bad UTF-8 byte is replaced rather than refused.
        text += entry.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        // The compact dump contains no line breaks, and those inside strings are escaped, so this
        // newline is the only separator and Read gets one entry per line.
        text += '\n';
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // Ends without a newline; an empty list gives an empty text.
    return text;
}

}  // namespace game
