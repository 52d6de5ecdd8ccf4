#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A data table could not be loaded: its asset name, why, the user data of the request.
class LoadDataTableFailureEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadDataTableFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadDataTableFailureEventArgs> Create(std::string dataTableAssetName, std::string errorMessage,
                                                         void* userData);
    void Clear() override;

    const std::string& DataTableAssetName() const { return m_DataTableAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_DataTableAssetName;
    std::string m_ErrorMessage;
    void* m_UserData = nullptr;
};

}  // namespace fw
