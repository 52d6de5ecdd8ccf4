#pragma once
// The game's callback object on the Android side: it hears every ad and payment callback by
// name, on a thread of the Android side. There it only checks the call (a known name, its argument
// count, a reward flag of "true" or "false"); anything else is one warning and dropped. A checked
// call is handed to the main thread and forwarded there, in arrival order, to its action. The
// object belongs to the run it was made in: a call that arrives in a later run, or after Detach,
// does nothing.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/GameCallbackListener.h"

namespace game {

class AndroidSdkProxy : public android::GameCallbackListener, public std::enable_shared_from_this<AndroidSdkProxy> {
public:
    enum class Callback { InitSuccess, LoadFinish, Display, Exception, VideoClose, VideoClick, PaySuccess, PayFail };
    // A checked call.
    struct Call {
        Callback What = Callback::InitSuccess;
        std::vector<std::string> Args;
        bool Rewarded = false;  // OnVedio_Close only
    };
    // The check alone: the call, or nullopt with the reason (for the warning).
    static std::optional<Call> Parse(const std::string& method, const std::vector<std::string>& args,
                                     std::string* why = nullptr);

    static std::shared_ptr<AndroidSdkProxy> Create();
    // The run's proxy: made and registered with the Android side at start-up, whether ads are on
    // or not, so payments are answered either way; let go at quit. Main thread.
    static AndroidSdkProxy& Register();
    static AndroidSdkProxy* Current();
    static void Unregister();

    // Main thread: where each callback goes; an empty action drops it.
    std::function<void(const std::string& adsType, const std::string& adsId, bool isAdReward)> m_OnAdsCloseAction;
    std::function<void(const std::string& adsType, const std::string& adsId)> m_OnLoadedAction;
    std::function<void(const std::string& adsType, const std::string& msg)> m_OnErrorAction;
    std::function<void(const std::string& adsType)> m_OnDisplayAction;
    std::function<void()> m_OnInitSDKAction;
    // Payments, by the order text: a success only of an in-app purchase (a subscription's, or one of
    // no kind, grants nothing here), a failure of any kind.
    std::function<void(const std::string& msg)> m_OnPaySuccessAction;
    std::function<void(const std::string& msg)> m_OnPayFailAction;

    // The app lets go of it (quit): nothing more is forwarded.
    void Detach();
    std::uint64_t Run() const { return m_Run; }

    // Android side's thread.
    void OnAndroidCallback(const std::string& method, const std::vector<std::string>& args) override;

    // Main thread: runs the call's action (what the hand-off does).
    void Forward(const Call& call) const;

private:
    explicit AndroidSdkProxy(std::uint64_t run) : m_Run(run) {}
    bool IsLive() const;

    const std::uint64_t m_Run;
    std::atomic<bool> m_Detached{false};
};

}  // namespace game
