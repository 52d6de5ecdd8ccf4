/*
 * Plays an ad SDK: calls such as Load and Show are logged, their outcome is decided at once from
 * the format's script, and the reports that follow are posted to the worker. A finished load marks
 * a unit ready, Show uses that up, and Deliver picks the listener when a report falls due. One
 * mutex guards scripts, listeners and ready units; it is released before a listener is called, so
 * listeners may call back in.
 */
#include "platform/android/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/android/AdType.h"

namespace android {

SimulatedAdNetwork::SimulatedAdNetwork() = default;
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::Record(std::string name, std::vector<std::string> args)
{
    m_Log.Record(CallRecord{std::move(name), std::move(args)});
}

std::string SimulatedAdNetwork::Key(std::string_view format, std::string_view unit)
{
    // Readiness is kept per format and unit: "native" with "u1" gives "native/u1".
    std::string key(format);
    key += '/';
    key += unit;
    return key;
}

void SimulatedAdNetwork::SetListener(std::string_view format, std::shared_ptr<AdNetworkListener> listener)
{
    const std::lock_guard lock(m_Mutex);
    // A null listener is stored too and silences the format, as Deliver tests for it.
    m_Listeners[std::string(format)] = std::move(listener);
}

void SimulatedAdNetwork::SetSetting(std::string_view name, bool value)
{
    Record("setting", {std::string(name), value ? "true" : "false"});
}

void SimulatedAdNetwork::SetSdkKey(std::string_view key) { Record("sdkKey", {std::string(key)}); }

void SimulatedAdNetwork::SetUserId(std::string_view id) { Record("userId", {std::string(id)}); }

void SimulatedAdNetwork::Initialize(std::span<const std::string> units)
{
    Record("initialize", {CallRecord::Join(units)});
    bool answers;
    {
        // The flag is copied and the lock dropped because Report takes the same mutex.
        const std::lock_guard lock(m_Mutex);
        answers = m_InitAnswers;
    }
    if (answers) Report(AdNetworkReport{AdNetworkEvent::Initialized, "", "", "", false});
}

void SimulatedAdNetwork::Load(std::string_view format, std::string_view unit)
{
    Record("load", {std::string(format), std::string(unit)});
    AdScript script;
    bool fails;
    {
        const std::lock_guard lock(m_Mutex);
        // A format without a script gets a default one here. With FailNextLoads at 2, two loads
        // fail, leaving 1 and then 0, and the third succeeds unless FailAllLoads is set.
        AdScript& stored = m_Scripts[std::string(format)];
        fails = stored.FailAllLoads || stored.FailNextLoads > 0;
        if (stored.FailNextLoads > 0) --stored.FailNextLoads;
        script = stored;
    }
    AdNetworkReport report{AdNetworkEvent::Loaded, std::string(format), std::string(unit), "", false};
    if (fails) {
        report.Event = AdNetworkEvent::LoadFailed;
        report.Detail = "no ad to load for " + report.Unit;
        Report(std::move(report), script.LoadTime);
        return;
    }
    const Duration latency = [this] {
        const std::lock_guard lock(m_Mutex);
        return m_Latency;
    }();
    // Posted directly instead of through Report, so that the unit becomes ready on the worker just
    // before Loaded is delivered; a listener that calls Show from the report finds it ready.
    m_Worker.Post(latency + script.LoadTime, [this, report = std::move(report)] {
        {
            const std::lock_guard lock(m_Mutex);
            m_Ready.insert(Key(report.Format, report.Unit));
        }
        Deliver(report);
    });
}

void SimulatedAdNetwork::Show(std::string_view format, std::string_view unit)
{
    Record("show", {std::string(format), std::string(unit)});
    AdScript script;
    bool ready;
    {
        const std::lock_guard lock(m_Mutex);
        script = m_Scripts[std::string(format)];
        // Erasing both tests for the ad and uses it up, so after a show scripted to fail the unit
        // needs a new load before the next try.
        ready = m_Ready.erase(Key(format, unit)) != 0;
    }
    const AdNetworkReport base{AdNetworkEvent::Displayed, std::string(format), std::string(unit), "", false};
    if (!ready || script.ShowFails) {
        AdNetworkReport failed = base;
        failed.Event = AdNetworkEvent::DisplayFailed;
        failed.Detail = ready ? "the ad could not be shown" : "nothing loaded for " + base.Unit;
        Report(std::move(failed));
        return;
    }
    Report(base);
    if (format == AdType::Banner) return;
    const bool rewardedVideo = format == AdType::RewardVideo;
    if (rewardedVideo && script.Rewarded) {
        AdNetworkReport reward = base;
        reward.Event = AdNetworkEvent::ReceivedReward;
        // Posted before the dismissal with the same delay, so the reward is reported first. With a
        // latency of 100 ms and a watch time of 500 ms, Displayed comes after about 100 ms and
        // both of these after about 600.
        Report(std::move(reward), script.WatchTime);
    }
    AdNetworkReport dismissed = base;
    dismissed.Event = AdNetworkEvent::Dismissed;
    dismissed.Rewarded = rewardedVideo && script.Rewarded;
    Report(dismissed, script.WatchTime);
    if (script.DuplicateClose) Report(dismissed, script.WatchTime);
}

bool SimulatedAdNetwork::IsReady(std::string_view format, std::string_view unit)
{
    Record("isReady", {std::string(format), std::string(unit)});
    const std::lock_guard lock(m_Mutex);
    return m_Ready.count(Key(format, unit)) != 0;
}

void SimulatedAdNetwork::DestroyBanner(std::string_view unit)
{
    Record("destroyBanner", {std::string(unit)});
    const std::lock_guard lock(m_Mutex);
    m_Ready.erase(Key(AdType::Banner, unit));
}

void SimulatedAdNetwork::RefreshBanner(std::string_view unit) { Record("refreshBanner", {std::string(unit)}); }

void SimulatedAdNetwork::SetLatency(Duration latency)
{
    const std::lock_guard lock(m_Mutex);
    m_Latency = std::max(latency, Duration::zero());
}

void SimulatedAdNetwork::SetAdScript(std::string_view format, AdScript script)
{
    const std::lock_guard lock(m_Mutex);
    m_Scripts[std::string(format)] = script;
}

void SimulatedAdNetwork::SetInitAnswers(bool answers)
{
    const std::lock_guard lock(m_Mutex);
    m_InitAnswers = answers;
}

void SimulatedAdNetwork::Report(AdNetworkReport report, Duration extra)
{
    Duration latency;
    {
        const std::lock_guard lock(m_Mutex);
        latency = m_Latency;
    }
    m_Worker.Post(latency + std::max(extra, Duration::zero()), [this, report = std::move(report)] { Deliver(report); });
}

void SimulatedAdNetwork::Deliver(const AdNetworkReport& report)
{
    // The copy keeps the listener alive during the call, even if SetListener replaces it
    // meanwhile.
    std::shared_ptr<AdNetworkListener> listener;
    {
        const std::lock_guard lock(m_Mutex);
        const auto it = m_Listeners.find(report.Format);
        if (it != m_Listeners.end()) listener = it->second;
    }
    // Taken at delivery: a listener removed meanwhile hears nothing more.
    if (listener) listener->OnAdNetworkReport(report);
}

}  // namespace android
