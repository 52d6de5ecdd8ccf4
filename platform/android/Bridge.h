#pragma once
#include <memory>

#include "platform/android/Backend.h"

namespace android {

// The Android side the game talks to: a SimulatedBackend until another is installed. Main thread.
class Bridge {
public:
    static Backend& Get();
    // The installed back end itself, to keep or to hand back later.
    static std::shared_ptr<Backend> Current();
    // Whether the back end in use was installed (not the fresh simulated one made when none was).
    static bool IsInstalled();
    // Installs a back end and hands back the previous one; nullptr goes back to a fresh simulated one.
    static std::shared_ptr<Backend> Install(std::shared_ptr<Backend> backend);
};

}  // namespace android
