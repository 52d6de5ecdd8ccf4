#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A level scene has finished loading; the level model leaves its loading state on it.
class LoadSceneFinishEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<LoadSceneFinishEventArgs>(); }

    LoadSceneFinishEventArgs() = default;

    static fw::PoolPtr<LoadSceneFinishEventArgs> Create(int sceneId, std::any userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    int SceneId() const { return m_SceneId; }
    const std::any& UserData() const { return m_UserData; }

private:
    int m_SceneId = -1;
    std::any m_UserData;
};

}  // namespace game
