#pragma once
#include <map>

#include "game/data/progress/GameDataBase.h"

namespace game {

class DRTryGun;

// Try-gun offers: the offer rows of the try-gun table and the try gun of the current battle. The
// drawing of offers and their gun builds come with the offers themselves; so far no offer is
// ever due. Its save hook will store the current offer and its four counters.
// The progress saver calls the hook before the progress is stored.
class DataTryGun : public GameDataBase {
public:
    // Rebuilds the offer groups from the try-gun table: every row that names components, by id.
    void InitConfig();
    // No try gun is current.
    void ResetBattleTryGunIdId() { m_CurBattleTryGunId = 0; }
    // The offer row of the battle being played; 0 when none.
    int CurBattleTryGunId() const { return m_CurBattleTryGunId; }
    // The offers, by row id.
    const std::map<int, const DRTryGun*>& TryGunRows() const { return m_DRTryGunDic; }

    virtual void SaveBattleTryGun();

private:
    std::map<int, const DRTryGun*> m_DRTryGunDic;
    int m_CurBattleTryGunId = 0;
};

}  // namespace game
