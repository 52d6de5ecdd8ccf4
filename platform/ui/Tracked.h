#pragma once
#include <memory>

namespace ui {

// Base of everything a WeakRef can point at (nodes and components). It carries a lifetime token:
// widgets keep references to other nodes (a scroll view's content, a toggle's group), and those
// references must read as empty once the other side is gone instead of dangling.
class Tracked {
public:
    std::weak_ptr<const void> LifeToken() const { return m_Token; }

protected:
    Tracked() : m_Token(std::make_shared<char>('\0')) {}
    // A copy is a new object with a lifetime of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() = default;

    // Called first thing by the destructors of derived classes, so references read as empty
    // while the rest of the object is being taken apart.
    void ExpireToken() { m_Token.reset(); }

private:
    std::shared_ptr<char> m_Token;
};

}  // namespace ui
