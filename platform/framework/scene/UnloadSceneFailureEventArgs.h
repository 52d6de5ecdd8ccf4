#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A scene could not be unloaded (not loaded, still loading, already unloading): its asset name,
// why, and the user data of the request.
class UnloadSceneFailureEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<UnloadSceneFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<UnloadSceneFailureEventArgs> Create(std::string sceneAssetName, std::string errorMessage,
                                                       void* userData);
    void Clear() override;

    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_SceneAssetName;
    std::string m_ErrorMessage;
    void* m_UserData = nullptr;
};

}  // namespace fw
