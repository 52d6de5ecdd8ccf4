#pragma once
// What the two adapters of the ad mediation share: one unit of one format, loaded when the adapter
// starts (once) and after every close, and retried 30 s of game time after a failed load, one
// retry pending at a time, cancelled by a load. The display counter is kept, not read.
#include <string>
#include <string_view>

#include "game/services/AdNetworkAdapter.h"

namespace game {

class MediationAdapter : public AdNetworkAdapter {
public:
    static constexpr float RETRY_DELAY = 30.0f;  // seconds of game time

    const std::string& UnitId() const { return m_UnitId; }
    void SetUnitId(std::string unit) { m_UnitId = std::move(unit); }
    // Listens to the SDK's reports of the unit and loads it; a second call does nothing.
    void Init(android::AdNetworkSdk& sdk, const AdInitArgs& args);
    bool IsInitialised() const { return m_Initialised; }
    int DisplayCount() const { return m_DisplayCount; }
    // A new run: not listening, nothing counted, the unit id as configured.
    virtual void Reset();

protected:
    MediationAdapter(std::string_view format, AdCallbacks AdInitArgs::*callbacks, std::string unitId);

    void LoadUnit();
    // The load failed: one retry after the delay, replacing a pending one.
    void RetryLoad();
    void CountDisplay() { ++m_DisplayCount; }

private:
    std::string m_DefaultUnitId;
    std::string m_UnitId;
    bool m_Initialised = false;
    int m_DisplayCount = 0;
};

}  // namespace game
