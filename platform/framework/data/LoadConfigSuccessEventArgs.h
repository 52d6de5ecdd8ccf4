#pragma once
#include <string>

#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace fw {

// The configuration has been read: its asset name, the real seconds it took, the user data of the request.
class LoadConfigSuccessEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadConfigSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadConfigSuccessEventArgs> Create(std::string configAssetName, float duration, void* userData);
    void Clear() override;

    const std::string& ConfigAssetName() const { return m_ConfigAssetName; }
    float Duration() const { return m_Duration; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_ConfigAssetName;
    float m_Duration = 0.0f;
    void* m_UserData = nullptr;
};

}  // namespace fw
