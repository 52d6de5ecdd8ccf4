#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/models/LevelSerializationData.h"
#include "platform/engine/Component.h"

namespace game {

// The layout holder of a level scene: the layouts of the scene's levels, on one named object of
// the scene. Scene files give its fields in the records' JSON form (see LevelLayoutText).
class SceneSerializationData : public eng::Component {
public:
    static constexpr const char* TypeName = "SceneSerializationData";

    explicit SceneSerializationData(eng::GameObject& owner);
    // Reads SceneName and m_LevelSerializationDatas; a field that cannot be read throws
    // std::runtime_error naming it, so the scene builder skips the holder with a warning.
    SceneSerializationData(eng::GameObject& owner, const nlohmann::json& fields);

    const std::string& SceneName() const { return m_SceneName; }
    const std::vector<LevelSerializationData>& LevelSerializationDatas() const { return m_LevelSerializationDatas; }
    void SetLevelSerializationDatas(std::vector<LevelSerializationData> layouts);

    // The layout of this level; when none has that id, the last layout; nullptr, with an error in
    // the log, when the holder has none.
    const LevelSerializationData* GetLevelSerializationData(int levelId) const;

    // The layouts in the level-layout text form, for the shipped layout assets.
    std::string ToLayoutText() const;

private:
    std::string m_SceneName;
    std::vector<LevelSerializationData> m_LevelSerializationDatas;
};

}  // namespace game
