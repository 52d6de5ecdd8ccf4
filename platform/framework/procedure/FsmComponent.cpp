#include "platform/framework/procedure/FsmComponent.h"

#include <algorithm>

namespace fw {

FsmComponent::~FsmComponent() { Shutdown(); }

FsmBase* FsmComponent::Find(std::type_index ownerType, std::string_view name) const
{
    for (const auto& fsm : m_Fsms) {
        if (fsm->OwnerType() == ownerType && fsm->Name() == name) return fsm.get();
    }
    return nullptr;
}

bool FsmComponent::DestroyFsm(FsmBase* fsm)
{
    if (!fsm) return false;
    auto it = std::find_if(m_Fsms.begin(), m_Fsms.end(), [&](const auto& live) { return live.get() == fsm; });
    if (it == m_Fsms.end()) return false;
    std::unique_ptr<FsmBase> held = std::move(*it);
    m_Fsms.erase(it);
    m_Destroyed.push_back(std::move(held));
    fsm->Shutdown();
    return true;
}

void FsmComponent::Update(float elapseSeconds, float realElapseSeconds)
{
    // Machines made during this update start next frame; ones destroyed during it are skipped.
    std::vector<FsmBase*> order;
    order.reserve(m_Fsms.size());
    for (const auto& fsm : m_Fsms) order.push_back(fsm.get());
    for (FsmBase* fsm : order) {
        if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
    }
    m_Destroyed.clear();
}

void FsmComponent::Shutdown()
{
    // Newest first, so machines made later (often by the owners of older ones) go first.
    while (!m_Fsms.empty()) DestroyFsm(m_Fsms.back().get());
    m_Destroyed.clear();
}

}  // namespace fw
