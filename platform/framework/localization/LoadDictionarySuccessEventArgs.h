#pragma once
#include <string>

#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace fw {

// The dictionary has been read: its asset name, the real seconds it took, the user data of the request.
class LoadDictionarySuccessEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadDictionarySuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadDictionarySuccessEventArgs> Create(std::string dictionaryAssetName, float duration,
                                                          void* userData);
    void Clear() override;

    const std::string& DictionaryAssetName() const { return m_DictionaryAssetName; }
    float Duration() const { return m_Duration; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_DictionaryAssetName;
    float m_Duration = 0.0f;
    void* m_UserData = nullptr;
};

}  // namespace fw
