#include "game/frame/widgets/Haptics.h"

#include "game/core/GameManager.h"
#include "game/frame/widgets/AndroidVibration.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/SettingComponent.h"

namespace game {

bool Haptics::IsVibrationOn() { return GameManager::Setting()->GetBool(VIBRATION_SETTING, true); }

bool Haptics::TryChannel(int channel)
{
    // A run that reads its assets straight from the project is the editor's, not a device's:
    // nothing vibrates there.
    if (GameManager::Base()->EditorResourceMode()) return false;
    if (channel < 0 || channel >= CHANNEL_COUNT || !IsVibrationOn()) return false;
    const double now = eng::GetTime().GameTime;
    double& last = s_LastTimes[static_cast<std::size_t>(channel)];
    // The clock adds up float frame times; a hair of slack keeps "0.05 s later" from reading as 0.0499999.
    if (now - last < COOLDOWN - 1e-6) return false;
    last = now;
    return true;
}

void Haptics::Medium()
{
    if (TryChannel(1)) AndroidVibration::Play(HapticType::Medium);
}

void Haptics::Light(std::int64_t durationMs)
{
    if (TryChannel(0)) AndroidVibration::PlayWithDuration(HapticType::Light, durationMs);
}

}  // namespace game
