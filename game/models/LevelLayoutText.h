#pragma once
// The text form of level layouts: one LevelSerializationEntry per line, each line one JSON object
//
//   {"LevelId":3,"LevelData":{"m_ScenesAreaDatas":[...],"m_LevelId":3,
//                             "m_StartCameraMovePath":"Points/Level3/StartCameraPath",
//                             "m_SceneOriginMgr":null}}
//
// with the field names of the records, enumerations as integers, a scene reference as the path of
// the object in the level scene or null, and a two-float pair as [min, max]. A field left out keeps
// its default; unknown fields are ignored. The level scenes carry the same records inside their
// layout holder, so both are read here.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/models/LevelSerializationData.h"
#include "game/models/LevelSerializationEntry.h"

namespace game {

class LevelLayoutText {
public:
    LevelLayoutText() = delete;

    struct LineError {
        int Line = 0;  // from 0, as the entry index
        std::string Message;
    };
    struct ReadResult {
        // One entry per line; a line that cannot be read leaves the empty entry in its place.
        std::vector<LevelSerializationEntry> Entries;
        std::vector<LineError> Errors;
        bool Ok() const { return Errors.empty(); }
    };

    // Line feeds at both ends of the text are dropped, then every line is one entry, in order. A
    // line that is empty or only white space gives the empty entry. Never throws.
    static ReadResult Read(std::string_view text);

    // One layout record from its JSON object. False, with the reason (naming the field), when a
    // field has the wrong type or a value out of range; out is then unspecified. Never throws.
    static bool ReadLevel(const nlohmann::json& json, LevelSerializationData& out, std::string& error);

    // The text of these layouts, one entry per line with LevelId = the layout's m_LevelId, the
    // whole trimmed of line feeds.
    static std::string Write(const std::vector<LevelSerializationData>& layouts);
};

}  // namespace game
