#pragma once
#include <string>

#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace fw {

// The dictionary could not be read (whole): its asset name, why, the user data of the request.
class LoadDictionaryFailureEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadDictionaryFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadDictionaryFailureEventArgs> Create(std::string dictionaryAssetName, std::string errorMessage,
                                                          void* userData);
    void Clear() override;

    const std::string& DictionaryAssetName() const { return m_DictionaryAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_DictionaryAssetName;
    std::string m_ErrorMessage;
    void* m_UserData = nullptr;
};

}  // namespace fw
