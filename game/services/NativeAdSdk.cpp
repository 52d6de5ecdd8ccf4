#include "game/services/NativeAdSdk.h"

#include "game/services/AdInitArgs.h"

namespace game {

void NativeAdSdk::InitAds(const AdInitArgs& args, const InitDone& done)
{
    m_Args = &args;
    if (done) done(true, {});
}

}  // namespace game
