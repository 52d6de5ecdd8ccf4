/*
 * Loads the rated flag from the progress store and writes it back on save; a flag of 1 settles
 * IsPopForm before the remote switches are asked.
 */
#include "game/models/DataUIRemark.h"

#include "game/data/progress/DataManagers.h"
#include "game/services/RemoteSwitches.h"

namespace game {

void DataUIRemark::OnLoad()
{
    if (const PlayerDataCenter* store = GetPlayerData()) m_Remarked = store->GetRemarked();
}

bool DataUIRemark::IsPopForm() const { return m_Remarked != 1 && RemoteSwitches::Instance().IsRatingPopLevel(); }

void DataUIRemark::SaveRemark()
{
    if (PlayerDataCenter* store = GetPlayerData()) store->SetRemarked(m_Remarked);
}

}  // namespace game
