/*
 * Ties a unit's loads to the adapter's life: Init attaches before it loads, so the first load's
 * reports have a listener, and Reset detaches and lets Init run again.
 */
#include "game/services/MediationAdapter.h"

#include <utility>

#include "platform/android/AdNetworkSdk.h"

namespace game {

// m_DefaultUnitId is declared before m_UnitId, so it copies the id before the move takes it.
MediationAdapter::MediationAdapter(std::string_view format, AdCallbacks AdInitArgs::*callbacks, std::string unitId)
    : AdNetworkAdapter(format, callbacks), m_DefaultUnitId(unitId), m_UnitId(std::move(unitId))
{}

void MediationAdapter::Init(android::AdNetworkSdk& sdk, const AdInitArgs& args)
{
    if (m_Initialised) return;
    m_Initialised = true;
    Attach(sdk, args);
    LoadUnit();
}

void MediationAdapter::Reset()
{
    Detach();
    m_Initialised = false;
    m_DisplayCount = 0;
    m_UnitId = m_DefaultUnitId;
}

void MediationAdapter::LoadUnit()
{
    if (android::AdNetworkSdk* sdk = Sdk()) sdk->Load(Format(), m_UnitId);
}

void MediationAdapter::RetryLoad()
{
    RetryAfter(RETRY_DELAY, [this] { LoadUnit(); });
}

}  // namespace game
