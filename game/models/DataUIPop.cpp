#include "game/models/DataUIPop.h"

#include "game/models/DataManagers.h"
#include "game/models/DataUISignIn.h"

namespace game {

void DataUIPop::CheckAndAddPopObjLevelPop()
{
    DataUISignIn* signIn = GetDataManager<DataUISignIn>();
    if (signIn != nullptr && !signIn->IsSignIn()) m_PopQueue.push_back(PopType::Login_CheckIn_Type);
}

}  // namespace game
