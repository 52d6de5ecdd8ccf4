#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/android/Backend.h"
#include "platform/android/CallLog.h"
#include "platform/android/CallbackWorker.h"
#include "platform/android/PermissionAnswer.h"
#include "platform/android/PurchaseAnswer.h"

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
//   "purchase" {sku, product id, price, kind}
//   "requestReview" {}
// A purchase is answered as scripted (no answer at start) with "OnPaySuccess" or "OnPayFail" and
// the product id.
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
    void Purchase(std::string_view sku, std::string_view productId, float price, int purchaseKind) override;
    void RequestReview() override;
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
    void SetPurchaseAnswer(PurchaseAnswer answer);

    // Sends a callback into the game's listener after the latency, on the worker. Later groups of
    // calls answer through this, and tests use it to play the Android side.
    void SendToGame(std::string method, std::string argument);
    // Runs a task on the worker after the latency: the way every answer is given.
    void Answer(std::function<void()> task);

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
    PurchaseAnswer m_PurchaseAnswer = PurchaseAnswer::NoAnswer;
    std::shared_ptr<GameCallbackListener> m_Listener;
    // Last member: its thread stops first, before the state its tasks touch goes away.
    CallbackWorker m_Worker;
};

}  // namespace android
