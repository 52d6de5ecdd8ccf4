#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A scene has been unloaded: its asset name and the user data of the request.
class UnloadSceneSuccessEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<UnloadSceneSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<UnloadSceneSuccessEventArgs> Create(std::string sceneAssetName, void* userData);
    void Clear() override;

    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_SceneAssetName;
    void* m_UserData = nullptr;
};

}  // namespace fw
