#pragma once
#include <string>

#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace fw {

// The configuration could not be read (whole): its asset name, why, the user data of the request.
class LoadConfigFailureEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadConfigFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadConfigFailureEventArgs> Create(std::string configAssetName, std::string errorMessage,
                                                      void* userData);
    void Clear() override;

    const std::string& ConfigAssetName() const { return m_ConfigAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_ConfigAssetName;
    std::string m_ErrorMessage;
    void* m_UserData = nullptr;
};

}  // namespace fw
