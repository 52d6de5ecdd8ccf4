/*
 * Loads a scene's level layouts from JSON, hands them out by level id and writes them back as
 * text. Reading and writing both go through LevelLayoutText, which holds the record format, while
 * this class checks only the outer fields.
 */
#include "game/models/SceneSerializationData.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/models/LevelLayoutText.h"

namespace game {

SceneSerializationData::SceneSerializationData(eng::GameObject& owner) : eng::Component(owner) {}

// A missing or null field keeps its default, but a wrong type throws. One unreadable layout fails
// the whole construction, so no half-filled holder exists.
SceneSerializationData::SceneSerializationData(eng::GameObject& owner, const nlohmann::json& fields)
    : eng::Component(owner)
{
    if (!fields.is_object()) throw std::runtime_error("SceneSerializationData: expected an object");
    if (const auto it = fields.find("SceneName"); it != fields.end() && !it->is_null()) {
        if (!it->is_string()) throw std::runtime_error("SceneSerializationData.SceneName: expected a text");
        m_SceneName = it->get<std::string>();
    }
    const auto layouts = fields.find("m_LevelSerializationDatas");
    if (layouts == fields.end() || layouts->is_null()) return;
    if (!layouts->is_array())
        throw std::runtime_error("SceneSerializationData.m_LevelSerializationDatas: expected an array");
    for (std::size_t i = 0; i < layouts->size(); ++i) {
        LevelSerializationData layout;
        std::string error;
        // The index joins the reader's message to show which layout failed: the third one is
        // reported under m_LevelSerializationDatas[2].
        if (!LevelLayoutText::ReadLevel((*layouts)[i], layout, error))
            throw std::runtime_error("SceneSerializationData.m_LevelSerializationDatas[" + std::to_string(i) + "]." +
                                     error);
        // Uses the scene name, which is why that field is read first.
        layout.LogEmptyFoughtAreas("Scene holder '" + m_SceneName + "'");
        m_LevelSerializationDatas.push_back(std::move(layout));
    }
}

void SceneSerializationData::SetLevelSerializationDatas(std::vector<LevelSerializationData> layouts)
{
    m_LevelSerializationDatas = std::move(layouts);
}

// The pointer refers into the stored list and is invalid once SetLevelSerializationDatas replaces
// it. With levels 1, 2 and 3 held, asking for 9 gives level 3.
const LevelSerializationData* SceneSerializationData::GetLevelSerializationData(int levelId) const
{
    for (const LevelSerializationData& layout : m_LevelSerializationDatas) {
        if (layout.m_LevelId == levelId) return &layout;
    }
    if (!m_LevelSerializationDatas.empty()) return &m_LevelSerializationDatas.back();
    GameLog::LogError("Scene '{}' holds no level layouts; level {} has none.", m_SceneName, levelId);
    return nullptr;
}

std::string SceneSerializationData::ToLayoutText() const { return LevelLayoutText::Write(m_LevelSerializationDatas); }

}  // namespace game
