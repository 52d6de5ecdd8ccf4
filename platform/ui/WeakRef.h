#pragma once
#include "platform/engine/WeakRef.h"
#include "platform/ui/Tracked.h"

namespace ui {

// A non-owning reference to a node or a component that reads as null once its target has been
// destroyed. T must derive from Tracked.
template <class T>
using WeakRef = eng::WeakRef<T>;

}  // namespace ui
