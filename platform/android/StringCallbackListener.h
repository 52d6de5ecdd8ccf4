#pragma once
#include <string>

namespace android {

// A second callback interface of the Android side: five methods of one text each. Called on a
// thread of the Android side.
class StringCallbackListener {
public:
    virtual ~StringCallbackListener() = default;
    virtual void OnSuccess(const std::string& text) = 0;
    virtual void OnResult(const std::string& text) = 0;
    virtual void OnFail(const std::string& text) = 0;
    virtual void OnCancel(const std::string& text) = 0;
    virtual void OnTimeout(const std::string& text) = 0;
};

}  // namespace android
