#pragma once
#include "platform/engine/WeakRef.h"

namespace ui {

// Nodes and components share the engine's lifetime tokens, so one WeakRef serves both layers.
using Tracked = eng::Tracked;

}  // namespace ui
