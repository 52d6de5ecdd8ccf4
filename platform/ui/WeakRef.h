#pragma once
#include <memory>

namespace ui {

// A non-owning reference to a node or a component that reads as null once its target has been
// destroyed. T must derive from Tracked.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : m_Target(target)  // NOLINT: implicit on purpose, like a pointer
    {
        if (target != nullptr) {
            m_Token = target->LifeToken();
        }
    }

    T* Get() const { return m_Token.expired() ? nullptr : m_Target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Expired() const { return Get() == nullptr; }
    void Reset() { *this = WeakRef(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }

private:
    T* m_Target = nullptr;
    std::weak_ptr<const void> m_Token;
};

}  // namespace ui
