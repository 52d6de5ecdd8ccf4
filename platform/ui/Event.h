#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

// A widget's event (a button's click, a slider's value change): listeners in the order they were
// added, each removable by the id AddListener returned.
//
// An invocation calls the listeners present when it starts; one added during it waits for the next
// invocation, one removed during it is not called any more. Listeners belong to the instance: a
// copied widget (a clone of a template) starts with none.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    ListenerId AddListener(Listener listener)
    {
        const ListenerId id = m_NextId++;
        m_Entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
        return id;
    }

    // False when no listener has that id (already removed, or never added here).
    bool RemoveListener(ListenerId id)
    {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                m_Entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners()
    {
        for (auto& entry : m_Entries) {
            entry->removed = true;
        }
        m_Entries.clear();
    }

    std::size_t ListenerCount() const { return m_Entries.size(); }

    void Invoke(Args... args) const
    {
        // The snapshot keeps the entries alive even if a listener destroys the widget.
        const auto snapshot = m_Entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed && entry->fn) {
                entry->fn(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> m_Entries;
    ListenerId m_NextId = 1;
};

}  // namespace ui
