#pragma once
#include <functional>
#include <string>

namespace game {

struct AdInitArgs;

// The ad back end over the Android side: it keeps the placements it was started with and
// reports the start as done at once, as the Android side does.
class NativeAdSdk {
public:
    using InitDone = std::function<void(bool ok, const std::string& message)>;

    void InitAds(const AdInitArgs& args, const InitDone& done);
    const AdInitArgs* InitArgs() const { return m_Args; }

private:
    const AdInitArgs* m_Args = nullptr;
};

}  // namespace game
