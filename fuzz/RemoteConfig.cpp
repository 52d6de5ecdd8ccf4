// Fuzzes the remote configuration: the bytes are read as an answer would be, then every switch is
// read through it. Nothing throws; a refused answer leaves every switch at its default, and every
// number a switch answers is one it could have read (finite).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "game/services/DataServer.h"
#include "game/services/RemoteSwitches.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"

namespace {

// Every read of a switch, folded into one number so none is left out.
double ReadEverySwitch(const game::RemoteSwitches& s)
{
    double sum = 0.0;
    for (const bool on : {s.IsMenuSwitchOn(), s.IsPopViewSwitchOn(), s.IsPurchaseShopOn(), s.IsSoundSwitchOff(),
                          s.IsTerroristSwitchOff(), s.IsPushedFlagOn(), s.IsGunShowLevelReached(),
                          s.IsTryGunLevelReached(), s.IsRatingPopLevel()})
        sum += on ? 1.0 : 0.0;
    for (const int n : {s.GetLevelConfigValue(), s.GetInterstitialStartLevel(), s.GetInterstitialInterval(),
                        s.GetInterstitialChance(), s.GetRewardedVideoMinInterval(), s.GetRatingPopLevel()})
        sum += n;
    for (const float f : {s.GetBannerConfigValue(), s.GetPushedFloatA(), s.GetPushedFloatB()}) {
        if (!std::isfinite(f)) std::abort();
        sum += f;
    }
    sum += static_cast<double>(s.GetInterstitialLevelList().size());
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::shared_ptr<android::SimulatedBackend> android = [] {
        auto backend = std::make_shared<android::SimulatedBackend>();
        android::Bridge::Install(backend);
        return backend;
    }();
    static const double defaults = [] {
        game::RemoteSwitches::Instance().SetConfigLookup(nullptr);
        return ReadEverySwitch(game::RemoteSwitches::Instance());
    }();

    game::DataServer server;
    game::RemoteSwitches& switches = game::RemoteSwitches::Instance();
    switches.SetConfigLookup(
        [&server](std::string_view key, std::string_view fallback) { return server.GetServerConfig(key, fallback); });
    const bool kept = server.Apply(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (kept != server.HasServerData()) std::abort();
    const double read = ReadEverySwitch(switches);
    if (!kept && read != defaults) std::abort();  // a refused answer changes nothing
    switches.SetConfigLookup(nullptr);
    android->Log().Clear();
    return 0;
}
