#pragma once
// A lower layer that must call a higher one declares a slot for it; the start-up fills every such
// slot here, once the hub's registry is whole, and empties them when the game goes.

namespace game {

class LayerSlots {
public:
    LayerSlots() = delete;

    static void Fill();
    static void Empty();
};

}  // namespace game
