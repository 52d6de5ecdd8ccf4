#pragma once
#include <string>
#include <vector>

namespace android {

// The game's side of the callbacks: the Android side names a method and passes its texts.
// Called on a thread of the Android side; the game hands the call to its main thread before acting.
class GameCallbackListener {
public:
    virtual ~GameCallbackListener() = default;
    virtual void OnAndroidCallback(const std::string& method, const std::vector<std::string>& args) = 0;
};

}  // namespace android
