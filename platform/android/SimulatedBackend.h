#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/android/AdScript.h"
#include "platform/android/AnalyticsFile.h"
#include "platform/android/Backend.h"
#include "platform/android/CallLog.h"
#include "platform/android/CallbackWorker.h"
#include "platform/android/PermissionAnswer.h"
#include "platform/android/PurchaseAnswer.h"
#include "platform/android/ShownAd.h"

namespace android {

// The local Android side: it records every call in its log, answers on its own worker thread after
// a scriptable latency, and behaves as a device of the scripted API level would, refusing what that
// device would refuse. Nothing here pretends a real device or network answered.
//
// Calls are recorded under these names, arguments as text:
//   "operatingSystem" {}                 "sdkInt" {}
//   "vibrate" {ms}                       "vibratePattern" {timings, repeat}
//   "createOneShot" {ms, amplitude}      "createWaveform" {timings, amplitudes, repeat}
//   "vibrateEffect" {effect id}          "checkPermission" {permission}
//   "requestPermissions" {permissions}   "setGameListener" {"set" | "cleared"}
//   "purchase" {sku, order text, price, kind}
//   "requestReview" {}
//   "initAds" {}                         "loadAd" {type, placement}
//   "showAd" {type, placement}           "removeBanner" {}
//   "isAdLoaded" {type}                  "pushRemoteValues" {first, second, flag}
//   "analyticsEvent" {name, keys, values} (lists joined by commas)
//   "levelStart" {id}  "levelPassed" {id}  "levelFailed" {id}
//   "countryCode" {}                     "testFireSwitch" {"true" | "false"}
//
// Ads, per format as its AdScript says: init answers OnInit_Success; a load answers OnLoad_Finish
// (type, placement) after its load time, the format then loaded until shown; a show of a loaded
// ad answers On_Display, then OnVedio_Close (type, placement, reward) after the watch time, or when
// the presenter reports the close; a show with nothing loaded answers On_Exception.
// A purchase is declined by default (On_PayFail, and a log line that no store is here); scripted,
// On_PaySuccess once or twice, or nothing. Both carry the purchase kind's text and the order text.
// Each analytics event and level report is appended to analytics.jsonl of the data folder, on the
// worker.
// Scripting and reading may happen from any thread.
class SimulatedBackend : public Backend {
public:
    using Duration = std::chrono::milliseconds;

    static constexpr int kDefaultApiLevel = 33;

    SimulatedBackend();
    ~SimulatedBackend() override;

    // Backend
    std::string OperatingSystem() override;
    int SdkInt() override;
    bool Vibrate(std::int64_t milliseconds) override;
    bool Vibrate(std::span<const std::int64_t> timings, int repeat) override;
    bool Vibrate(const VibrationEffect& effect) override;
    std::optional<VibrationEffect> CreateOneShot(std::int64_t milliseconds, int amplitude) override;
    std::optional<VibrationEffect> CreateWaveform(std::span<const std::int64_t> timings,
                                                  std::span<const int> amplitudes, int repeat) override;
    bool CheckPermission(std::string_view permission) override;
    void RequestPermissions(std::span<const std::string> permissions,
                            std::shared_ptr<PermissionCallback> callback) override;
    void InitAds(std::shared_ptr<GameCallbackListener> callbacks) override;
    void LoadAd(std::string_view adType, std::string_view placement) override;
    void ShowAd(std::string_view adType, std::string_view placement) override;
    void RemoveBanner() override;
    bool IsAdLoaded(std::string_view adType) override;
    void PushRemoteValues(float first, float second, bool flag) override;
    void Purchase(std::string_view sku, std::string_view orderText, double price, int purchaseKind) override;
    void RequestReview() override;
    void SendAnalyticsEvent(std::string_view name, std::span<const std::string> keys,
                            std::span<const std::string> values) override;
    void ReportLevelStart(std::string_view levelId) override;
    void ReportLevelPassed(std::string_view levelId) override;
    void ReportLevelFailed(std::string_view levelId) override;
    std::string CountryCode() override;
    void SetTestFireSwitch(bool on) override;
    void SetGameListener(std::shared_ptr<GameCallbackListener> listener) override;

    // Scripting.
    // Sets the API level and a matching operating-system description.
    void SetApiLevel(int level);
    // Replaces the description alone (to try one without the API marker, say).
    void SetOperatingSystem(std::string description);
    void SetLatency(Duration latency);
    Duration Latency() const;
    void SetPermissionAnswer(const std::string& permission, PermissionAnswer answer);
    void SetDefaultPermissionAnswer(PermissionAnswer answer);  // Granted at start
    void SetPermissionGranted(const std::string& permission, bool granted);
    void SetPurchaseAnswer(PurchaseAnswer answer);  // Failure (declined) at start
    void SetAdScript(std::string_view adType, AdScript script);
    AdScript ScriptOf(std::string_view adType) const;
    // False: initAds is never answered.
    void SetInitAnswers(bool answers);
    void SetCountryCode(std::string code);
    // Shows full-screen ads instead of the watch time; empty goes back to the watch time.
    using Presenter = std::function<void(ShownAd ad)>;
    void SetPresenter(Presenter presenter);
    // Puts a shown banner up (shown, with its placement) and takes it away at its removal (not
    // shown, no placement); on the worker. Empty: a banner is only reported.
    using BannerPresenter = std::function<void(const std::string& placement, bool shown)>;
    void SetBannerPresenter(BannerPresenter presenter);
    // Lines the simulation writes for a person to read (a declined purchase, say).
    using LogSink = std::function<void(const std::string& line)>;
    void SetLogSink(LogSink sink);
    AnalyticsFile& Analytics() { return m_Analytics; }

    // Sends a callback into the game's listener after the latency (and the extra delay), on the
    // worker. Tests use it to play the Android side.
    void SendToGame(std::string method, std::vector<std::string> args = {}, Duration extra = Duration::zero());
    // Runs a task on the worker after the latency (and the extra delay): the way every answer is given.
    void Answer(std::function<void()> task, Duration extra = Duration::zero());

    const CallLog& Log() const { return m_Log; }
    CallLog& Log() { return m_Log; }
    // Waits until every answer due has been given.
    bool WaitIdle(Duration timeout = std::chrono::seconds(5)) const;
    std::size_t PendingAnswers() const { return m_Worker.Pending(); }
    bool IsAndroidThread() const { return m_Worker.IsWorkerThread(); }

private:
    void Record(std::string name, std::vector<std::string> args = {});
    int ApiLevel() const;
    PermissionAnswer AnswerFor(const std::string& permission) const;
    void Say(const std::string& line) const;
    void Deliver(const std::string& method, const std::vector<std::string>& args);
    void LevelReport(const char* report, std::string_view levelId);
    void SendClose(const std::string& type, const std::string& placement, bool rewarded, Duration extra);

    CallLog m_Log;
    mutable std::mutex m_Mutex;
    int m_ApiLevel = kDefaultApiLevel;
    std::string m_OperatingSystem;
    Duration m_Latency{0};
    std::uint64_t m_NextEffectId = 1;
    std::set<std::uint64_t> m_Effects;  // ids this side handed out
    std::map<std::string, PermissionAnswer, std::less<>> m_PermissionAnswers;
    PermissionAnswer m_DefaultPermissionAnswer = PermissionAnswer::Granted;
    std::set<std::string, std::less<>> m_Granted;
    PurchaseAnswer m_PurchaseAnswer = PurchaseAnswer::Failure;
    std::map<std::string, AdScript, std::less<>> m_AdScripts;
    std::set<std::string, std::less<>> m_Loaded;  // formats with an ad ready to show
    bool m_InitAnswers = true;
    std::string m_CountryCode;
    Presenter m_Presenter;
    BannerPresenter m_BannerPresenter;
    LogSink m_LogSink;
    std::shared_ptr<GameCallbackListener> m_Listener;
    AnalyticsFile m_Analytics;
    // Last member: its thread stops first, before the state its tasks touch goes away.
    CallbackWorker m_Worker;
};

}  // namespace android
