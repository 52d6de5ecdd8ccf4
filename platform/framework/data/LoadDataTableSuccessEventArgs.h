#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A data table has loaded: its asset name, the real seconds the load took, the user data of the request.
class LoadDataTableSuccessEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadDataTableSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadDataTableSuccessEventArgs> Create(std::string dataTableAssetName, float duration,
                                                         void* userData);
    void Clear() override;

    const std::string& DataTableAssetName() const { return m_DataTableAssetName; }
    float Duration() const { return m_Duration; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_DataTableAssetName;
    float m_Duration = 0.0f;
    void* m_UserData = nullptr;
};

}  // namespace fw
