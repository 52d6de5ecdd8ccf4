#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/android/AdNetworkSdk.h"
#include "platform/android/AdScript.h"
#include "platform/android/CallLog.h"
#include "platform/android/CallbackWorker.h"

namespace android {

// An ad network's SDK, simulated on this machine: it records every call, reports on a worker
// thread of its own after a scriptable latency, and plays each format as its AdScript says.
// The game speaks to two such SDKs (an ad mediation and a second network's plug-in) only through
// the adapters that bind their reports to its ad callbacks. Nothing pretends a network answered.
//
// Formats are AdType texts, or "native". Reports go to the listener of their format; the SDK's
// own (Initialized) to the listener of the empty format.
//
// Calls are recorded under these names, arguments as text:
//   "setting" {name, "true" | "false"}  "sdkKey" {key}  "userId" {id}  "initialize" {units, comma-joined}
//   "load" {format, unit}  "show" {format, unit}  "isReady" {format, unit}
//   "destroyBanner" {unit}  "refreshBanner" {unit}
//
// Initialize reports Initialized. A load reports Loaded after its load time (the unit then ready
// until shown) or LoadFailed as scripted. A show of a ready unit reports Displayed, then, after
// the watch time, ReceivedReward (a rewarded video whose script rewards) and Dismissed with the
// reward flag (twice when scripted); a banner only Displayed. A show with nothing ready, or one
// scripted to fail, reports DisplayFailed. Scripting and reading may happen from any thread.
class SimulatedAdNetwork : public AdNetworkSdk {
public:
    using Duration = std::chrono::milliseconds;
    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // AdNetworkSdk
    void SetListener(std::string_view format, std::shared_ptr<AdNetworkListener> listener) override;
    void SetSetting(std::string_view name, bool value) override;
    void SetSdkKey(std::string_view key) override;
    void SetUserId(std::string_view id) override;
    void Initialize(std::span<const std::string> units) override;
    void Load(std::string_view format, std::string_view unit) override;
    void Show(std::string_view format, std::string_view unit) override;
    bool IsReady(std::string_view format, std::string_view unit) override;
    void DestroyBanner(std::string_view unit) override;
    void RefreshBanner(std::string_view unit) override;

    // Scripting.
    void SetLatency(Duration latency);
    void SetAdScript(std::string_view format, AdScript script);
    // False: Initialize is never answered.
    void SetInitAnswers(bool answers);
    // Sends a report to its format's listener after the latency (and the extra delay), on the
    // worker: tests play the SDK with it.
    void Report(AdNetworkReport report, Duration extra = Duration::zero());

    const CallLog& Log() const { return m_Log; }
    bool WaitIdle(Duration timeout = std::chrono::seconds(5)) const { return m_Worker.WaitIdle(timeout); }
    bool IsSdkThread() const { return m_Worker.IsWorkerThread(); }

private:
    void Record(std::string name, std::vector<std::string> args = {});
    void Deliver(const AdNetworkReport& report);
    static std::string Key(std::string_view format, std::string_view unit);

    CallLog m_Log;
    mutable std::mutex m_Mutex;
    Duration m_Latency{0};
    bool m_InitAnswers = true;
    std::map<std::string, AdScript, std::less<>> m_Scripts;
    std::map<std::string, std::shared_ptr<AdNetworkListener>, std::less<>> m_Listeners;
    std::set<std::string, std::less<>> m_Ready;  // "format/unit" with an ad ready to show
    // Last member: its thread stops first, before the state its tasks touch goes away.
    CallbackWorker m_Worker;
};

}  // namespace android
