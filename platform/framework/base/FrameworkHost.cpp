#include "platform/framework/base/FrameworkHost.h"

#include <algorithm>

namespace fw {

FrameworkHost::~FrameworkHost() { Shutdown(); }

void FrameworkHost::Insert(std::type_index type, std::unique_ptr<FrameworkComponent> component)
{
    m_IsShutdown = false;
    const int priority = component->Priority();
    // After every component of lower or equal priority, so equal priorities keep insertion order.
    auto at = std::find_if(m_Components.begin(), m_Components.end(),
                           [&](const Entry& e) { return e.component->Priority() > priority; });
    m_Components.insert(at, Entry{type, std::move(component)});
}

void FrameworkHost::Update(float elapseSeconds, float realElapseSeconds)
{
    // A component may add another while it updates; the newcomer starts next frame.
    std::vector<FrameworkComponent*> order;
    order.reserve(m_Components.size());
    for (const Entry& entry : m_Components) order.push_back(entry.component.get());
    for (FrameworkComponent* component : order) component->Update(elapseSeconds, realElapseSeconds);
}

void FrameworkHost::Shutdown()
{
    if (m_IsShutdown) return;
    m_IsShutdown = true;
    for (auto it = m_Components.rbegin(); it != m_Components.rend(); ++it) it->component->Shutdown();
    while (!m_Components.empty()) m_Components.pop_back();
}

}  // namespace fw
