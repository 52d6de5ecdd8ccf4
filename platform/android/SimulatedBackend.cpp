#include "platform/android/SimulatedBackend.h"

#include <algorithm>
#include <charconv>

namespace android {

namespace {

std::string DescriptionFor(int level) { return "Android OS (simulated) / API-" + std::to_string(level) + " (local)"; }

bool ValidOneShotAmplitude(int amplitude)
{
    return amplitude == VibrationEffect::kDefaultAmplitude ||
           (amplitude >= 1 && amplitude <= VibrationEffect::kMaxAmplitude);
}

bool ValidTimings(std::span<const std::int64_t> timings, int repeat)
{
    if (timings.empty()) return false;
    if (std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0; })) return false;
    return repeat >= -1 && repeat < static_cast<int>(timings.size());
}

// The shortest text that reads back as the same float: 9.99f gives "9.99".
std::string FloatText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

SimulatedBackend::SimulatedBackend() : m_OperatingSystem(DescriptionFor(kDefaultApiLevel)) {}

SimulatedBackend::~SimulatedBackend() = default;

void SimulatedBackend::Record(std::string name, std::vector<std::string> args)
{
    m_Log.Record(CallRecord{std::move(name), std::move(args)});
}

int SimulatedBackend::ApiLevel() const
{
    const std::lock_guard lock(m_Mutex);
    return m_ApiLevel;
}

std::string SimulatedBackend::OperatingSystem()
{
    Record("operatingSystem");
    const std::lock_guard lock(m_Mutex);
    return m_OperatingSystem;
}

int SimulatedBackend::SdkInt()
{
    Record("sdkInt");
    return ApiLevel();
}

bool SimulatedBackend::Vibrate(std::int64_t milliseconds)
{
    Record("vibrate", {std::to_string(milliseconds)});
    return milliseconds > 0;
}

bool SimulatedBackend::Vibrate(std::span<const std::int64_t> timings, int repeat)
{
    Record("vibratePattern", {CallRecord::Join(timings), std::to_string(repeat)});
    // A repeat index past the pattern throws on a device; here the call is refused.
    return ValidTimings(timings, repeat);
}

bool SimulatedBackend::Vibrate(const VibrationEffect& effect)
{
    Record("vibrateEffect", {std::to_string(effect.Id)});
    if (ApiLevel() < 26) return false;
    const std::lock_guard lock(m_Mutex);
    return m_Effects.count(effect.Id) != 0;
}

std::optional<VibrationEffect> SimulatedBackend::CreateOneShot(std::int64_t milliseconds, int amplitude)
{
    Record("createOneShot", {std::to_string(milliseconds), std::to_string(amplitude)});
    // The effect class does not exist below API level 26; a device also refuses these arguments.
    if (ApiLevel() < 26 || milliseconds <= 0 || !ValidOneShotAmplitude(amplitude)) return std::nullopt;
    const std::lock_guard lock(m_Mutex);
    VibrationEffect effect{m_NextEffectId++, VibrationEffect::Kind::OneShot, {milliseconds}, {amplitude}, -1};
    m_Effects.insert(effect.Id);
    return effect;
}

std::optional<VibrationEffect> SimulatedBackend::CreateWaveform(std::span<const std::int64_t> timings,
                                                                std::span<const int> amplitudes, int repeat)
{
    Record("createWaveform", {CallRecord::Join(timings), CallRecord::Join(amplitudes), std::to_string(repeat)});
    if (ApiLevel() < 26 || !ValidTimings(timings, repeat) || amplitudes.size() != timings.size()) {
        return std::nullopt;
    }
    const bool amplitudesOk = std::all_of(amplitudes.begin(), amplitudes.end(), [](int a) {
        return a == VibrationEffect::kDefaultAmplitude || (a >= 0 && a <= VibrationEffect::kMaxAmplitude);
    });
    if (!amplitudesOk) return std::nullopt;
    const std::lock_guard lock(m_Mutex);
    VibrationEffect effect{m_NextEffectId++,
                           VibrationEffect::Kind::Waveform,
                           {timings.begin(), timings.end()},
                           {amplitudes.begin(), amplitudes.end()},
                           repeat};
    m_Effects.insert(effect.Id);
    return effect;
}

void SimulatedBackend::RequestReview() { Record("requestReview"); }

bool SimulatedBackend::CheckPermission(std::string_view permission)
{
    Record("checkPermission", {std::string(permission)});
    const std::lock_guard lock(m_Mutex);
    return m_Granted.count(permission) != 0;
}

PermissionAnswer SimulatedBackend::AnswerFor(const std::string& permission) const
{
    if (m_Granted.count(permission) != 0) return PermissionAnswer::Granted;  // no dialog for these
    const auto it = m_PermissionAnswers.find(permission);
    return it != m_PermissionAnswers.end() ? it->second : m_DefaultPermissionAnswer;
}

void SimulatedBackend::RequestPermissions(std::span<const std::string> permissions,
                                          std::shared_ptr<PermissionCallback> callback)
{
    Record("requestPermissions", {CallRecord::Join(permissions)});
    for (const std::string& permission : permissions) {
        PermissionAnswer answer;
        {
            const std::lock_guard lock(m_Mutex);
            answer = AnswerFor(permission);
        }
        if (answer == PermissionAnswer::NoAnswer) continue;
        // The grant lands when the player answers, not when the dialog opens.
        Answer([this, permission, answer, callback] {
            if (answer == PermissionAnswer::Granted) {
                const std::lock_guard lock(m_Mutex);
                m_Granted.insert(permission);
            }
            if (!callback) return;
            switch (answer) {
            case PermissionAnswer::Granted: callback->OnPermissionGranted(permission); break;
            case PermissionAnswer::Denied: callback->OnPermissionDenied(permission); break;
            case PermissionAnswer::DeniedDontAskAgain: callback->OnPermissionDeniedAndDontAskAgain(permission); break;
            case PermissionAnswer::NoAnswer: break;
            }
        });
    }
}

void SimulatedBackend::Purchase(std::string_view sku, std::string_view productId, float price, int purchaseKind)
{
    Record("purchase", {std::string(sku), std::string(productId), FloatText(price), std::to_string(purchaseKind)});
    PurchaseAnswer answer;
    {
        const std::lock_guard lock(m_Mutex);
        answer = m_PurchaseAnswer;
    }
    const std::string product(productId);
    switch (answer) {
    case PurchaseAnswer::NoAnswer: break;
    case PurchaseAnswer::Success: SendToGame("OnPaySuccess", product); break;
    case PurchaseAnswer::Failure: SendToGame("OnPayFail", product); break;
    case PurchaseAnswer::Twice:
        SendToGame("OnPaySuccess", product);
        SendToGame("OnPaySuccess", product);
        break;
    }
}

void SimulatedBackend::SetPurchaseAnswer(PurchaseAnswer answer)
{
    const std::lock_guard lock(m_Mutex);
    m_PurchaseAnswer = answer;
}

void SimulatedBackend::SetGameListener(std::shared_ptr<GameCallbackListener> listener)
{
    Record("setGameListener", {listener ? "set" : "cleared"});
    const std::lock_guard lock(m_Mutex);
    m_Listener = std::move(listener);
}

void SimulatedBackend::SetApiLevel(int level)
{
    const std::lock_guard lock(m_Mutex);
    m_ApiLevel = level;
    m_OperatingSystem = DescriptionFor(level);
}

void SimulatedBackend::SetOperatingSystem(std::string description)
{
    const std::lock_guard lock(m_Mutex);
    m_OperatingSystem = std::move(description);
}

void SimulatedBackend::SetLatency(Duration latency)
{
    const std::lock_guard lock(m_Mutex);
    m_Latency = std::max(latency, Duration::zero());
}

SimulatedBackend::Duration SimulatedBackend::Latency() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Latency;
}

void SimulatedBackend::SetPermissionAnswer(const std::string& permission, PermissionAnswer answer)
{
    const std::lock_guard lock(m_Mutex);
    m_PermissionAnswers[permission] = answer;
}

void SimulatedBackend::SetDefaultPermissionAnswer(PermissionAnswer answer)
{
    const std::lock_guard lock(m_Mutex);
    m_DefaultPermissionAnswer = answer;
}

void SimulatedBackend::SetPermissionGranted(const std::string& permission, bool granted)
{
    const std::lock_guard lock(m_Mutex);
    if (granted) {
        m_Granted.insert(permission);
    } else {
        m_Granted.erase(permission);
    }
}

void SimulatedBackend::SendToGame(std::string method, std::string argument)
{
    Answer([this, method = std::move(method), argument = std::move(argument)] {
        std::shared_ptr<GameCallbackListener> listener;
        {
            const std::lock_guard lock(m_Mutex);
            listener = m_Listener;
        }
        // Taken at delivery: a listener cleared meanwhile hears nothing more.
        if (listener) listener->OnAndroidCallback(method, argument);
    });
}

void SimulatedBackend::Answer(std::function<void()> task) { m_Worker.Post(Latency(), std::move(task)); }

bool SimulatedBackend::WaitIdle(Duration timeout) const { return m_Worker.WaitIdle(timeout); }

}  // namespace android
