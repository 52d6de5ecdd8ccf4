#pragma once
#include "game/targets/SceneSetPiece.h"

namespace game {

// A cloud that hangs over the scene until the fight begins: hidden from the first prepare until a
// restore.
class SceneCloudEffect : public SceneSetPiece {
public:
    static constexpr const char* TypeName = "SceneCloudEffect";
    using SceneSetPiece::SceneSetPiece;

    void Prepare() override;
    void Restore() override;
};

}  // namespace game
