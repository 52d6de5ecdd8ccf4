#pragma once
// The scenery of the level being played: the layout's set pieces and the towers among them, which
// the level record keeps by reference and the level controller and camera rig drive.
namespace game {

class LevelSession;
class SceneSetPieceManager;

class LevelScenery {
public:
    LevelScenery() = delete;

    // The layout's set pieces; none without a layout or without them.
    static SceneSetPieceManager* SetPieces(const LevelSession& session);

    // The layout's towers whose trigger has an outline go to the session; their outlines are made
    // ready.
    static void CollectTowers(LevelSession& session);
    static void SetTowerOutlines(const LevelSession& session, bool on);
    static void ClearTowerAim(const LevelSession& session);
    static void ShowTowerMarks(const LevelSession& session);
    static void ClearTowerMarks(const LevelSession& session);
};

}  // namespace game
