#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/android/AdNetworkListener.h"

namespace game {

// Carries an ad network SDK's reports from its thread to the main thread: each report becomes one
// action of the main-thread dispatcher, so the handler runs there, in arrival order, and touches
// game state and timers only there. Reports that arrive after Detach, or in another run than the
// one the relay was made in, reach nothing.
class AdNetworkRelay : public android::AdNetworkListener, public std::enable_shared_from_this<AdNetworkRelay> {
public:
    using Handler = std::function<void(const android::AdNetworkReport& report)>;

    explicit AdNetworkRelay(Handler handler);

    // The SDK's thread.
    void OnAdNetworkReport(const android::AdNetworkReport& report) override;
    // Main thread.
    void Detach() { m_Handler = nullptr; }

private:
    Handler m_Handler;  // main thread
    std::uint64_t m_Run;
};

}  // namespace game
