#pragma once
// The debug form's data: two overrides the rest of the game reads whether or not the debug form
// is switched on, and the timing records of the levels played, kept in the progress.
//
// Stored text of the records: for every record in insertion order, the record as an indented JSON
// object {"LevelId": int, "AimTime": [numbers], "LevelTime": number} followed by RECORD_SEPARATOR;
// no leading text. Reading splits at every '*' and skips blank pieces, so the separator carries
// the '*'. A piece that is not such a record is skipped with a warning.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/models/LevelInfoDic.h"

namespace game {

class DataGM : public GameDataBase {
public:
    static constexpr char PIECE_MARK = '*';
    static constexpr std::string_view RECORD_SEPARATOR = "\n*\n";
    static constexpr int JSON_INDENT = 2;

    // Replaces the gun row's sensitivity when above 0; -1 after loading.
    float GunSensitivity() const { return m_GunSensitivity; }
    void SetGunSensitivity(float value) { m_GunSensitivity = value; }
    // The camera's drag smoothing, taken by the rig only when it is told to; 0 until set.
    float GunDragLerp() const { return m_GunDragLerp; }
    void SetGunDragLerp(float value) { m_GunDragLerp = value; }

    const LevelInfoDic& LevelInfo() const { return mLevelInfoDic; }
    // Forgets every record here; the stored text keeps them until the next SaveLevelInfo.
    void ClearLevelInfo() { mLevelInfoDic.Clear(); }

    // A level has ended, won or lost: its record replaces an earlier one of the same level, and
    // every record goes to the progress store (reaching storage with the next save).
    void SaveLevelInfo(int levelId, std::vector<double> aimTime, double levelTime);

    // The records of a stored text; empty for an empty or blank one.
    static LevelInfoDic GetLevelInfo(std::string_view text);
    static std::string GetLevelInfoStr(const LevelInfoDic& dic);

protected:
    void OnLoad() override;

private:
    float m_GunSensitivity = -1.0f;
    float m_GunDragLerp = 0.0f;
    LevelInfoDic mLevelInfoDic;
};

}  // namespace game
