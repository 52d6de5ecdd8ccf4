/*
 * Maps component type names to the factories that make them. The first registration of a name
 * holds until Unregister removes it; refused ones return false and send a message to the warning
 * sink, which is stderr until another is set.
 */
#include "platform/engine/ComponentRegistry.h"

#include <cstdio>
#include <string>
#include <utility>

namespace eng {

namespace {
void WarnToStderr(std::string_view message)
{
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[engine] warning: %.*s\n", static_cast<int>(message.size()), message.data());
}
}  // namespace

ComponentRegistry::ComponentRegistry() : m_Warn(WarnToStderr) {}

bool ComponentRegistry::Register(std::string typeName, ComponentFactory factory)
{
    if (typeName.empty() || !factory) {
        Warn("component type registered without a name or a factory; ignored");
        return false;
    }
    if (m_Factories.contains(typeName)) {
        Warn("component type '" + typeName + "' registered twice; keeping the first");
        return false;
    }
    m_Factories.emplace(std::move(typeName), std::move(factory));
    return true;
}

void ComponentRegistry::Unregister(std::string_view typeName)
{
    if (auto it = m_Factories.find(typeName); it != m_Factories.end()) m_Factories.erase(it);
}

bool ComponentRegistry::Has(std::string_view typeName) const { return m_Factories.find(typeName) != m_Factories.end(); }

// The pointer leads into the registry's own table, so it must not be used after that name is
// unregistered.
const ComponentFactory* ComponentRegistry::Find(std::string_view typeName) const
{
    auto it = m_Factories.find(typeName);
    return it == m_Factories.end() ? nullptr : &it->second;
}

void ComponentRegistry::SetWarningSink(WarningSink sink)
{
    // An empty sink brings stderr back, as Warn calls m_Warn without checking it.
    m_Warn = sink ? std::move(sink) : WarningSink(WarnToStderr);
}

void ComponentRegistry::Warn(std::string_view message) const { m_Warn(message); }

}  // namespace eng
