#pragma once
#include <memory>

namespace eng {

// Base of everything a WeakRef can point at. It carries a lifetime token: game code keeps
// references to objects and components across frames (a stored hit, a target's last collider),
// and those must read as empty once the other side is gone instead of dangling.
class Tracked {
public:
    std::weak_ptr<const void> LifeToken() const { return m_Token; }

protected:
    Tracked() : m_Token(std::make_shared<char>('\0')) {}
    // A copy is a new object with a lifetime of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() = default;

    // Called before the rest of the object is taken apart, so references read as empty while
    // its destructors run.
    void ExpireToken() { m_Token.reset(); }

private:
    std::shared_ptr<char> m_Token;
};

// A non-owning reference to a tracked object that reads as null once its target has been destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : m_Target(target)  // NOLINT: implicit on purpose, like a pointer
    {
        if (target != nullptr) m_Token = target->LifeToken();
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

}  // namespace eng
