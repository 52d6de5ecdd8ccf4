#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// Progress of a scene load, 0 to 1, with the asset name and the user data of the request.
class LoadSceneUpdateEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadSceneUpdateEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadSceneUpdateEventArgs> Create(std::string sceneAssetName, float progress, void* userData);
    void Clear() override;

    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    float Progress() const { return m_Progress; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_SceneAssetName;
    float m_Progress = 0.0f;
    void* m_UserData = nullptr;
};

}  // namespace fw
