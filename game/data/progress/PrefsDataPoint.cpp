/*
 * Converts the saved record to and from a JSON object, keeping an absent list distinct from an
 * empty one and collecting readable notes on damage along the way.
 */
#include "game/data/progress/PrefsDataPoint.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr const char* ROOT_NAME = "RootName";
constexpr const char* NODE_NAMES = "NodeNames";
constexpr const char* NODE_VALUES = "NodeValues";

// nullopt: the field is there but is no list; an absent or null field is an absent list.
std::optional<std::optional<std::vector<std::string>>> ReadList(const nlohmann::json& json, const char* field,
                                                                std::vector<std::string>& problems)
{
    // The outer optional says whether the field is usable, the inner one whether a list was there
    // at all.
    const auto it = json.find(field);
    if (it == json.end() || it->is_null()) return std::optional<std::vector<std::string>>{};
    if (!it->is_array()) return std::nullopt;
    std::vector<std::string> list;
    list.reserve(it->size());
    for (const auto& element : *it) {
        if (element.is_string()) {
            list.push_back(element.get<std::string>());
        } else {
            // Every element adds one entry, so list.size() is the index of the current one.
            problems.push_back(fmt::format("{}[{}] is not a text", field, list.size()));
            // The empty text holds the place, because names and values are paired by position:
            // ["a", 5, "b"] becomes "a", "", "b".
            list.emplace_back();
        }
    }
    return std::optional<std::vector<std::string>>{std::move(list)};
}

}  // namespace

nlohmann::json PrefsDataPoint::ToJson() const
{
    nlohmann::json json = nlohmann::json::object();
    json[ROOT_NAME] = RootName;
    // A list that is present but empty is still written, as [].
    if (NodeNames) json[NODE_NAMES] = *NodeNames;
    if (NodeValues) json[NODE_VALUES] = *NodeValues;
    return json;
}

std::optional<PrefsDataPoint> PrefsDataPoint::FromJson(const nlohmann::json& json, std::vector<std::string>& problems)
{
    if (!json.is_object()) {
        problems.push_back("the record is not an object");
        return std::nullopt;
    }
    PrefsDataPoint point;
    if (const auto it = json.find(ROOT_NAME); it != json.end() && it->is_string()) {
        point.RootName = it->get<std::string>();
    } else {
        // Only noted: the record is still read, with RootName left empty.
        problems.push_back("the record has no root name");
    }
    // Both lists are read before either is judged, so the problems of both are reported.
    auto names = ReadList(json, NODE_NAMES, problems);
    auto values = ReadList(json, NODE_VALUES, problems);
    if (!names || !values) {
        problems.push_back("the record's lists are not lists");
        return std::nullopt;
    }
    point.NodeNames = std::move(*names);
    point.NodeValues = std::move(*values);
    return point;
}

}  // namespace game
