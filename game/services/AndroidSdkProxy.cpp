/*
 * Checks callbacks that arrive from the Android side as a name and text arguments, then runs the
 * matching action on the main thread. OnAndroidCallback parses the call, tests that the proxy is
 * live and posts a task; that task tests again and calls Forward. Register, Current and Unregister
 * share one global proxy, which stays live until it is detached or the run it was created in is no
 * longer the current one.
 */
#include "game/services/AndroidSdkProxy.h"

#include <array>
#include <string_view>

#include "game/core/GameLog.h"
#include "game/events/MainThreadDispatcher.h"
#include "game/services/ServiceRun.h"
#include "platform/android/Bridge.h"
#include "platform/android/CallbackName.h"
#include "platform/android/PayKind.h"

namespace game {

namespace {

struct Shape {
    std::string_view Name;
    AndroidSdkProxy::Callback What;
    std::size_t ArgCount;
};

// Parse demands exactly these counts and Forward then indexes the arguments unchecked, so a count
// must cover the highest index read: VideoClose has 3 because a[0] and a[1] are forwarded and
// args[2] is the reward flag.
constexpr std::array<Shape, 8> SHAPES{{
    {android::CallbackName::InitSuccess, AndroidSdkProxy::Callback::InitSuccess, 0},
    {android::CallbackName::LoadFinish, AndroidSdkProxy::Callback::LoadFinish, 2},
    {android::CallbackName::Display, AndroidSdkProxy::Callback::Display, 1},
    {android::CallbackName::Exception, AndroidSdkProxy::Callback::Exception, 2},
    {android::CallbackName::VideoClose, AndroidSdkProxy::Callback::VideoClose, 3},
    {android::CallbackName::VideoClick, AndroidSdkProxy::Callback::VideoClick, 1},
    {android::CallbackName::PaySuccess, AndroidSdkProxy::Callback::PaySuccess, 2},
    {android::CallbackName::PayFail, AndroidSdkProxy::Callback::PayFail, 2},
}};

}  // namespace

std::optional<AndroidSdkProxy::Call> AndroidSdkProxy::Parse(const std::string& method,
                                                            const std::vector<std::string>& args, std::string* why)
{
    const auto fail = [why](std::string reason) -> std::optional<Call> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    const Shape* shape = nullptr;
    for (const Shape& s : SHAPES) {
        if (s.Name == method) shape = &s;
    }
    if (shape == nullptr) return fail("unknown callback");
    if (args.size() != shape->ArgCount) {
        return fail("takes " + std::to_string(shape->ArgCount) + " arguments, got " + std::to_string(args.size()));
    }
    Call call{shape->What, args, false};
    if (call.What == Callback::VideoClose) {
        // Only the two texts the Android side sends: anything else must not read as a reward.
        if (args[2] == "true") {
            call.Rewarded = true;
        } else if (args[2] != "false") {
            return fail("reward flag is neither \"true\" nor \"false\"");
        }
    }
    return call;
}

std::shared_ptr<AndroidSdkProxy> AndroidSdkProxy::Create()
{
    // The constructor is private, so make_shared cannot reach it. A shared owner is needed for
    // weak_from_this in OnAndroidCallback; without one, lock would give null and every call would
    // be dropped.
    return std::shared_ptr<AndroidSdkProxy>(new AndroidSdkProxy(ServiceRun::Current()));
}

namespace {
std::shared_ptr<AndroidSdkProxy> g_Current;  // main thread only
}  // namespace

AndroidSdkProxy& AndroidSdkProxy::Register()
{
    // A second call in the same run keeps the registered proxy and its actions; one left from an
    // earlier run is replaced by a proxy whose actions are still empty.
    if (!g_Current || !g_Current->IsLive()) {
        Unregister();
        g_Current = Create();
        android::Bridge::Get().SetGameListener(g_Current);
    }
    return *g_Current;
}

AndroidSdkProxy* AndroidSdkProxy::Current() { return g_Current && g_Current->IsLive() ? g_Current.get() : nullptr; }

void AndroidSdkProxy::Unregister()
{
    if (!g_Current) return;
    // Comes first, so calls already queued for the main thread do nothing even if something else
    // still holds the proxy.
    g_Current->Detach();
    android::Bridge::Get().SetGameListener(nullptr);
    g_Current.reset();
}

void AndroidSdkProxy::Detach() { m_Detached.store(true, std::memory_order_release); }

bool AndroidSdkProxy::IsLive() const
{
    return !m_Detached.load(std::memory_order_acquire) && ServiceRun::IsCurrent(m_Run);
}

void AndroidSdkProxy::OnAndroidCallback(const std::string& method, const std::vector<std::string>& args)
{
    std::string why;
    std::optional<Call> call = Parse(method, args, &why);
    if (!call) {
        // Cuts a long name to 64 characters; a shorter one is logged whole.
        GameLog::LogWarning("AndroidSdkProxy: callback '{}' dropped: {}", method.substr(0, 64), why);
        return;
    }
    if (!IsLive()) return;
    // Weak, so a queued call does not keep an unregistered proxy alive.
    std::weak_ptr<const AndroidSdkProxy> self = weak_from_this();
    MainThreadDispatcher::TryPost([self, call = std::move(*call)] {
        const std::shared_ptr<const AndroidSdkProxy> proxy = self.lock();
        // Tested again because a detach or a new run can come between the post and this task.
        if (proxy && proxy->IsLive()) proxy->Forward(call);
    });
}

void AndroidSdkProxy::Forward(const Call& call) const
{
    const std::vector<std::string>& a = call.Args;
    switch (call.What) {
    case Callback::InitSuccess:
        if (m_OnInitSDKAction) m_OnInitSDKAction();
        break;
    case Callback::LoadFinish:
        if (m_OnLoadedAction) m_OnLoadedAction(a[0], a[1]);
        break;
    case Callback::Display:
        if (m_OnDisplayAction) m_OnDisplayAction(a[0]);
        break;
    case Callback::Exception:
        if (m_OnErrorAction) m_OnErrorAction(a[0], a[1]);
        break;
    case Callback::VideoClose:
        if (m_OnAdsCloseAction) m_OnAdsCloseAction(a[0], a[1], call.Rewarded);
        break;
    case Callback::VideoClick: break;
    case Callback::PaySuccess:
        if (a[0] == android::PayKind::InApp && m_OnPaySuccessAction) m_OnPaySuccessAction(a[1]);
        break;
    case Callback::PayFail:
        if (m_OnPayFailAction) m_OnPayFailAction(a[1]);
        break;
    }
}

}  // namespace game
