#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A scene could not be loaded: its asset name, what went wrong, the user data of the request.
class LoadSceneFailureEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadSceneFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadSceneFailureEventArgs> Create(std::string sceneAssetName, std::string errorMessage,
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
