/*
 * Simulates the Android side: the game's calls are logged first, then answered from scripted
 * state, by the return value or by a task on the worker. Answer posts such tasks and adds the
 * latency; SendToGame uses it to reach Deliver, which calls the game's listener. LoadAd marks an
 * ad type loaded and ShowAd uses that up; a full-screen ad then ends in a close callback, timed by
 * the script or reported by a presenter. One mutex guards the scripted state and is released
 * before listeners, presenters and the log sink are called.
 */
#include "platform/android/SimulatedBackend.h"

#include <algorithm>
#include <charconv>

#include "platform/android/AdType.h"
#include "platform/android/CallbackName.h"
#include "platform/android/PayKind.h"

namespace android {

namespace {

// Level 29 gives "Android OS (simulated) / API-29 (local)".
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
    // -1 means play once; any other value is the index to repeat from. Three timings allow -1 to
    // 2, and 3 is refused.
    return repeat >= -1 && repeat < static_cast<int>(timings.size());
}

// The shortest text that reads back as the same float: 9.99f gives "9.99".
std::string FloatText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string DoubleText(double value)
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
    // Takes the mutex itself, so the methods here call it before they lock.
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
    // Only the Id is looked up: the effect is accepted when CreateOneShot or CreateWaveform gave
    // that Id out. The level is checked again above, so lowering it below 26 after creation makes
    // the effect refused.
    return m_Effects.count(effect.Id) != 0;
}

std::optional<VibrationEffect> SimulatedBackend::CreateOneShot(std::int64_t milliseconds, int amplitude)
{
    Record("createOneShot", {std::to_string(milliseconds), std::to_string(amplitude)});
    // The effect class does not exist below API level 26; a device also refuses these arguments.
    if (ApiLevel() < 26 || milliseconds <= 0 || !ValidOneShotAmplitude(amplitude)) return std::nullopt;
    const std::lock_guard lock(m_Mutex);
    // The Id is taken under the lock, so two threads never get the same one; the -1 means no
    // repeat.
    VibrationEffect effect{m_NextEffectId++, VibrationEffect::Kind::OneShot, {milliseconds}, {amplitude}, -1};
    m_Effects.insert(effect.Id);
    return effect;
}

std::optional<VibrationEffect> SimulatedBackend::CreateWaveform(std::span<const std::int64_t> timings,
                                                                std::span<const int> amplitudes, int repeat)
{
    Record("createWaveform", {CallRecord::Join(timings), CallRecord::Join(amplitudes), std::to_string(repeat)});
    // Each timing needs its own amplitude: {100, 50, 100} with two amplitudes is refused. The
    // checks come before the lock because ApiLevel takes it, and a refused call uses up no Id.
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

// Callers hold the mutex. An earlier grant wins over a scripted denial, then comes the
// permission's own answer, then the default.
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
    // Every permission gets its own answer and task, so one left open holds back none of the
    // others. The answer is fixed at the time of the request; scripting a new one later does not
    // change it.
    for (const std::string& permission : permissions) {
        PermissionAnswer answer;
        {
            const std::lock_guard lock(m_Mutex);
            answer = AnswerFor(permission);
        }
        if (answer == PermissionAnswer::NoAnswer) continue;
        // The grant lands when the player answers, not when the dialog opens.
        Answer([this, permission, answer, callback] {
            // Stored before the callback, and with the lock released again, so a callback that
            // calls CheckPermission already sees the grant. The grant is stored even when there is
            // no callback.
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

void SimulatedBackend::Purchase(std::string_view sku, std::string_view orderText, double price, int purchaseKind)
{
    Record("purchase", {std::string(sku), std::string(orderText), DoubleText(price), std::to_string(purchaseKind)});
    PurchaseAnswer answer;
    {
        const std::lock_guard lock(m_Mutex);
        answer = m_PurchaseAnswer;
    }
    // Any number but SUBSCRIPTION counts as an in-app purchase, so 0 and 7 both give "inapp".
    const std::string kind(purchaseKind == PayKind::SUBSCRIPTION ? PayKind::Subscription : PayKind::InApp);
    const std::string order(orderText);
    const std::string success(CallbackName::PaySuccess);
    switch (answer) {
    case PurchaseAnswer::NoAnswer: break;
    case PurchaseAnswer::Success: SendToGame(success, {kind, order}); break;
    case PurchaseAnswer::Failure:
        // The sink hears this at once on the caller's thread; the callback follows on the worker
        // after the latency.
        Say("simulated Android side: no store is here; the purchase of '" + order + "' is declined");
        SendToGame(std::string(CallbackName::PayFail), {kind, order});
        break;
    case PurchaseAnswer::Twice:
        SendToGame(success, {kind, order});
        SendToGame(success, {kind, order});
        break;
    }
}

void SimulatedBackend::SetPurchaseAnswer(PurchaseAnswer answer)
{
    const std::lock_guard lock(m_Mutex);
    m_PurchaseAnswer = answer;
}

void SimulatedBackend::InitAds(std::shared_ptr<GameCallbackListener> callbacks)
{
    Record("initAds");
    bool answers;
    {
        const std::lock_guard lock(m_Mutex);
        // Set before the answer is posted, so it is in place when InitSuccess is delivered, even
        // with a latency of zero.
        m_Listener = std::move(callbacks);
        answers = m_InitAnswers;
    }
    if (answers) SendToGame(std::string(CallbackName::InitSuccess));
}

void SimulatedBackend::LoadAd(std::string_view adType, std::string_view placement)
{
    Record("loadAd", {std::string(adType), std::string(placement)});
    AdScript script;
    bool fails;
    {
        const std::lock_guard lock(m_Mutex);
        AdScript& stored = m_AdScripts[std::string(adType)];
        // The count is tested before it is lowered: with 1, this load fails and leaves 0, so the
        // next one succeeds unless FailAllLoads is set.
        fails = stored.FailAllLoads || stored.FailNextLoads > 0;
        if (stored.FailNextLoads > 0) --stored.FailNextLoads;
        script = stored;
    }
    const std::string type(adType);
    const std::string unit(placement);
    if (fails) {
        SendToGame(std::string(CallbackName::Exception), {type, "load failed: " + unit}, script.LoadTime);
        return;
    }
    Answer(
        [this, type, unit] {
            {
                const std::lock_guard lock(m_Mutex);
                // Marked before the callback, so a listener may call ShowAd straight from
                // LoadFinish. Only the type is kept: a load for one placement also serves a show
                // of another, and two loads without a show between them count as one.
                m_Loaded.insert(type);
            }
            Deliver(std::string(CallbackName::LoadFinish), {type, unit});
        },
        script.LoadTime);
}

void SimulatedBackend::ShowAd(std::string_view adType, std::string_view placement)
{
    Record("showAd", {std::string(adType), std::string(placement)});
    const std::string type(adType);
    const std::string unit(placement);
    AdScript script;
    bool loaded;
    Presenter presenter;
    {
        const std::lock_guard lock(m_Mutex);
        script = m_AdScripts[type];
        // One show uses up the load, whatever happens next, so after a failed show the type must
        // be loaded again.
        loaded = m_Loaded.erase(type) != 0;
        presenter = m_Presenter;
    }
    const std::string exception(CallbackName::Exception);
    if (!loaded) {
        SendToGame(exception, {type, "nothing loaded: " + unit});
        return;
    }
    if (script.ShowFails) {
        SendToGame(exception, {type, "show failed: " + unit});
        // The exception has no extra delay, so it reaches the game before this close, which
        // carries the script's reward flag although nothing was displayed.
        if (script.LateClose) SendClose(type, unit, script.Rewarded, script.WatchTime);
        return;
    }
    const std::string display(CallbackName::Display);
    if (type == AdType::Banner) {
        SendToGame(display, {type});
        BannerPresenter banner;
        {
            const std::lock_guard lock(m_Mutex);
            banner = m_BannerPresenter;
        }
        // Posted after the Display callback, so the game hears of the banner before the presenter
        // does.
        if (banner) Answer([banner, unit] { banner(unit, true); });
        return;
    }
    if (!presenter) {
        // Without a presenter the script alone plays the ad. With a latency of 100 ms and a watch
        // time of 3000 ms, Display comes after about 100 ms and the close after about 3100.
        SendToGame(display, {type});
        SendClose(type, unit, script.Rewarded, script.WatchTime);
        if (script.DuplicateClose) SendClose(type, unit, script.Rewarded, script.WatchTime);
        return;
    }
    // With a presenter the watch time is not used: the close is sent when the presenter calls
    // Closed. Both functions hold this, so the back end must outlive every call to them.
    Answer([this, presenter, type, unit, script] {
        ShownAd ad;
        ad.AdType = type;
        ad.Placement = unit;
        ad.Rewarded = script.Rewarded;
        ad.Displayed = [this, type] { SendToGame(std::string(CallbackName::Display), {type}); };
        ad.Closed = [this, type, unit, script](bool watched) {
            // The reward needs both sides: an ad closed early gives "false" whatever the script
            // says, and so does a full watch when the script has no reward.
            SendClose(type, unit, watched && script.Rewarded, Duration::zero());
            if (script.DuplicateClose) SendClose(type, unit, watched && script.Rewarded, Duration::zero());
        };
        presenter(std::move(ad));
    });
}

void SimulatedBackend::SendClose(const std::string& type, const std::string& placement, bool rewarded, Duration extra)
{
    SendToGame(std::string(CallbackName::VideoClose), {type, placement, rewarded ? "true" : "false"}, extra);
}

void SimulatedBackend::RemoveBanner()
{
    Record("removeBanner");
    BannerPresenter banner;
    {
        const std::lock_guard lock(m_Mutex);
        banner = m_BannerPresenter;
    }
    // The empty unit and false ask for the banner to go. This takes the worker as the show did, so
    // at an unchanged latency a removal asked for after a show also arrives after it.
    if (banner) Answer([banner] { banner(std::string(), false); });
}

bool SimulatedBackend::IsAdLoaded(std::string_view adType)
{
    Record("isAdLoaded", {std::string(adType)});
    const std::lock_guard lock(m_Mutex);
    return m_Loaded.count(adType) != 0;
}

void SimulatedBackend::PushRemoteValues(float first, float second, bool flag)
{
    Record("pushRemoteValues", {FloatText(first), FloatText(second), flag ? "true" : "false"});
}

void SimulatedBackend::SendAnalyticsEvent(std::string_view name, std::span<const std::string> keys,
                                          std::span<const std::string> values)
{
    Record("analyticsEvent", {std::string(name), CallRecord::Join(keys), CallRecord::Join(values)});
    Answer([this, name = std::string(name), keys = std::vector<std::string>(keys.begin(), keys.end()),
            values = std::vector<std::string>(values.begin(), values.end())] {
        m_Analytics.AppendEvent(name, keys, values);
    });
}

void SimulatedBackend::ReportLevelStart(std::string_view levelId) { LevelReport("levelStart", levelId); }
void SimulatedBackend::ReportLevelPassed(std::string_view levelId) { LevelReport("levelPassed", levelId); }
void SimulatedBackend::ReportLevelFailed(std::string_view levelId) { LevelReport("levelFailed", levelId); }

void SimulatedBackend::LevelReport(const char* report, std::string_view levelId)
{
    Record(report, {std::string(levelId)});
    // The report name is kept as a bare pointer, so it must outlive the task; the string literals
    // passed above do. The level text is copied because its view may not last that long.
    Answer([this, report, level = std::string(levelId)] { m_Analytics.AppendLevelReport(report, level); });
}

std::string SimulatedBackend::CountryCode()
{
    Record("countryCode");
    const std::lock_guard lock(m_Mutex);
    return m_CountryCode;
}

void SimulatedBackend::SetTestFireSwitch(bool on) { Record("testFireSwitch", {on ? "true" : "false"}); }

void SimulatedBackend::SetAdScript(std::string_view adType, AdScript script)
{
    const std::lock_guard lock(m_Mutex);
    m_AdScripts[std::string(adType)] = script;
}

AdScript SimulatedBackend::ScriptOf(std::string_view adType) const
{
    const std::lock_guard lock(m_Mutex);
    const auto it = m_AdScripts.find(adType);
    return it != m_AdScripts.end() ? it->second : AdScript{};
}

void SimulatedBackend::SetInitAnswers(bool answers)
{
    const std::lock_guard lock(m_Mutex);
    m_InitAnswers = answers;
}

void SimulatedBackend::SetCountryCode(std::string code)
{
    const std::lock_guard lock(m_Mutex);
    m_CountryCode = std::move(code);
}

void SimulatedBackend::SetPresenter(Presenter presenter)
{
    const std::lock_guard lock(m_Mutex);
    m_Presenter = std::move(presenter);
}

void SimulatedBackend::SetBannerPresenter(BannerPresenter presenter)
{
    const std::lock_guard lock(m_Mutex);
    m_BannerPresenter = std::move(presenter);
}

void SimulatedBackend::SetLogSink(LogSink sink)
{
    const std::lock_guard lock(m_Mutex);
    m_LogSink = std::move(sink);
}

void SimulatedBackend::Say(const std::string& line) const
{
    LogSink sink;
    {
        const std::lock_guard lock(m_Mutex);
        sink = m_LogSink;
    }
    // Called without the lock, so a sink may call back into this object.
    if (sink) sink(line);
}

void SimulatedBackend::SetGameListener(std::shared_ptr<GameCallbackListener> listener)
{
    Record("setGameListener", {listener ? "set" : "cleared"});
    const std::lock_guard lock(m_Mutex);
    // Unlike InitAds, this sends no InitSuccess. Answers already queued go to the new listener,
    // since Deliver looks it up when they fall due.
    m_Listener = std::move(listener);
}

void SimulatedBackend::SetApiLevel(int level)
{
    const std::lock_guard lock(m_Mutex);
    m_ApiLevel = level;
    // This overwrites a text set with SetOperatingSystem, so a custom one must be set after the
    // level.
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
    // Answers already posted keep their delay, so one posted after a cut from 500 ms to 0 can
    // overtack those still waiting.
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

void SimulatedBackend::SendToGame(std::string method, std::vector<std::string> args, Duration extra)
{
    Answer([this, method = std::move(method), args = std::move(args)] { Deliver(method, args); }, extra);
}

void SimulatedBackend::Deliver(const std::string& method, const std::vector<std::string>& args)
{
    std::shared_ptr<GameCallbackListener> listener;
    {
        const std::lock_guard lock(m_Mutex);
        // The copy keeps the listener alive for the call, and the lock is released so that the
        // listener may call this object.
        listener = m_Listener;
    }
    // Taken at delivery: a listener cleared meanwhile hears nothing more.
    if (listener) listener->OnAndroidCallback(method, args);
}

void SimulatedBackend::Answer(std::function<void()> task, Duration extra)
{
    // A negative extra counts as none: a latency of 50 ms with an extra of -20 ms gives 50, and
    // with 30 ms gives 80.
    m_Worker.Post(Latency() + std::max(extra, Duration::zero()), std::move(task));
}

// An ad that a presenter holds open is not waited for, as its close is posted only when Closed is
// called.
bool SimulatedBackend::WaitIdle(Duration timeout) const { return m_Worker.WaitIdle(timeout); }

}  // namespace android
