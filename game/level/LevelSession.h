#pragma once
// The counters and the bound layout of the level being played. Made by the level model from the
// level's view when a level loads; the level procedure binds the scene's layout to it on entry.
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

class LevelData;
class LevelSerializationData;

class LevelSession final : public fw::Poolable {
public:
    // A session from the pool for the level of this view.
    static fw::PoolPtr<LevelSession> Create(const LevelData& levelData);

    void Clear() override;

    // Binds the scene's layout of this level; none unbinds it.
    void SetLayout(const LevelSerializationData* layout) { m_Layout = layout; }
    const LevelSerializationData* Layout() const { return m_Layout; }

    // The view of the level played.
    const LevelData* Level() const { return m_LevelData; }

private:
    const LevelData* m_LevelData = nullptr;
    const LevelSerializationData* m_Layout = nullptr;
};

}  // namespace game
