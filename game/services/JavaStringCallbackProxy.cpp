/*
 * Keeps each callback as a linked list whose head is swapped atomically. Links do not change once
 * published, so Call can walk a chain while another thread extends it.
 */
#include "game/services/JavaStringCallbackProxy.h"

#include <vector>

namespace game {

JavaStringCallbackProxy::JavaStringCallbackProxy(Handler first, Handler second, Handler third)
{
    if (first) Add(m_First, std::move(first));
    if (second) Add(m_Second, std::move(second));
    if (third) Add(m_Third, std::move(third));
}

void JavaStringCallbackProxy::Add(Chain& chain, Handler handler)
{
    if (!handler) return;
    auto link = std::make_shared<Link>();
    link->handler = std::move(handler);
    std::shared_ptr<const Link> seen = chain.load();
    do {
        // A failed exchange refreshes seen with the current head, so the link must be pointed at
        // it again on each try.
        link->before = seen;
    } while (!chain.compare_exchange_weak(seen, link));
}

void JavaStringCallbackProxy::Call(const Chain& chain, const std::string& text)
{
    // Handlers run in the order they were added: oldest first.
    std::vector<const Link*> links;
    // Holding the head keeps the whole chain alive while the raw pointers are in use.
    const std::shared_ptr<const Link> head = chain.load();
    for (const Link* link = head.get(); link != nullptr; link = link->before.get()) links.push_back(link);
    for (auto it = links.rbegin(); it != links.rend(); ++it) (*it)->handler(text);
}

void JavaStringCallbackProxy::ThirdOrSecond(const std::string& text)
{
    Call(m_Third.load() ? m_Third : m_Second, text);
}

}  // namespace game
