#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A scene has loaded: its asset name, the real seconds the load took, the user data of the request.
class LoadSceneSuccessEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadSceneSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadSceneSuccessEventArgs> Create(std::string sceneAssetName, float duration, void* userData);
    void Clear() override;

    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    float Duration() const { return m_Duration; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_SceneAssetName;
    float m_Duration = 0.0f;
    void* m_UserData = nullptr;
};

}  // namespace fw
