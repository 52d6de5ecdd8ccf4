#pragma once

namespace fw {

// Anything the reference pool can hold. Clear puts the object back into the state a fresh one
// has, so the pool can hand it out again.
class Poolable {
public:
    virtual ~Poolable();
    virtual void Clear() = 0;
};

}  // namespace fw
