/*
 * Queues the pop-up to offer after a level and opens it later. The queue holds only PopType
 * values, so the form or dialog is chosen when an entry is shown, from the box state and remote
 * switch of that moment. An entry leaves the queue before it is shown, so one whose pop-up does
 * not open is dropped and not tried again.
 */
#include "game/models/DataUIPop.h"

#include "game/data/tables/UIFormId.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/UIExtension.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIRemark.h"
#include "game/models/DataUISignIn.h"
#include "game/services/NativeBridge.h"
#include "game/services/RemoteSwitches.h"

namespace game {

void DataUIPop::CheckAndAddPopObjLevelPop()
{
    // First match wins, so the box draw runs only when neither the sign-in nor the rating applies.
    DataUISignIn* signIn = GetDataManager<DataUISignIn>();
    if (signIn != nullptr && !signIn->IsSignIn()) {
        m_PopQueue.push_back(PopType::Login_CheckIn_Type);
        return;
    }
    const DataUIRemark* remark = GetDataManager<DataUIRemark>();
    if (remark != nullptr && remark->IsPopForm()) {
        m_PopQueue.push_back(PopType::Battle_Comment_Type);
        return;
    }
    DataUIOnlineBox* boxes = GetDataManager<DataUIOnlineBox>();
    if (boxes != nullptr && boxes->IsRandomShowOneBox()) m_PopQueue.push_back(PopType::Battle_BoxBonus_Type);
}

PopType DataUIPop::PopFirstObjPop()
{
    // front() on an empty deque is undefined, so Null stands for "nothing queued" and DoPopViewPop
    // tests for it.
    if (m_PopQueue.empty()) return PopType::Null;
    const PopType first = m_PopQueue.front();
    m_PopQueue.pop_front();
    return first;
}

void DataUIPop::DoPopViewPop()
{
    const PopType first = PopFirstObjPop();
    if (first != PopType::Null) ShowPopViewByType(first);
}

void DataUIPop::ShowPopViewByType(PopType type)
{
    switch (type) {
    case PopType::Login_CheckIn_Type: UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UISignInForm); break;
    case PopType::Battle_BoxBonus_Type: {
        const DataUIOnlineBox* boxes = GetDataManager<DataUIOnlineBox>();
        // Read again here because time has passed since the entry was queued; without a pending
        // box nothing opens.
        if (boxes != nullptr && boxes->TempOnlineBoxType() > 0)
            UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIOnlineBoxForm, 0);
        break;
    }
    case PopType::Battle_Comment_Type:
        if (RemoteSwitches::Instance().IsPopViewSwitchOn()) {
            NativeBridge::Review();
        } else {
            UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UICommentFrom);
        }
        break;
    default: break;
    }
}

void DataUIPop::GMPopPop(PopType type)
{
    if (m_PopQueue.empty()) {
        m_PopQueue.push_back(type);
    } else {
        // Overwriting the head makes DoPopViewPop show this type next. With A and B queued and C
        // passed in, C is shown, A is lost and B stays.
        m_PopQueue.front() = type;
    }
    DoPopViewPop();
}

}  // namespace game
