#pragma once
// The game's object for the Android side's string-callback interface: three text callbacks, first,
// second and third, each a chain of handlers. A success or a result goes to the first; a failure
// to the second; a cancel or a time-out to the third, or to the second while the third is empty.
// An empty callback drops the text. Handlers may be added from any thread while texts arrive: each
// add swaps in a longer chain with a compare-and-swap loop, so no addition is lost and a text
// being delivered sees the chain as it was when it started.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/android/StringCallbackListener.h"

namespace game {

class JavaStringCallbackProxy : public android::StringCallbackListener {
public:
    using Handler = std::function<void(const std::string& text)>;

    explicit JavaStringCallbackProxy(Handler first = {}, Handler second = {}, Handler third = {});

    void AddFirst(Handler handler) { Add(m_First, std::move(handler)); }
    void AddSecond(Handler handler) { Add(m_Second, std::move(handler)); }
    void AddThird(Handler handler) { Add(m_Third, std::move(handler)); }

    void OnSuccess(const std::string& text) override { Call(m_First, text); }
    void OnResult(const std::string& text) override { Call(m_First, text); }
    void OnFail(const std::string& text) override { Call(m_Second, text); }
    void OnCancel(const std::string& text) override { ThirdOrSecond(text); }
    void OnTimeout(const std::string& text) override { ThirdOrSecond(text); }

private:
    // One handler and the chain added before it; never changed once made.
    struct Link {
        Handler handler;
        std::shared_ptr<const Link> before;
    };
    using Chain = std::atomic<std::shared_ptr<const Link>>;

    static void Add(Chain& chain, Handler handler);
    static void Call(const Chain& chain, const std::string& text);
    void ThirdOrSecond(const std::string& text);

    Chain m_First;
    Chain m_Second;
    Chain m_Third;
};

}  // namespace game
