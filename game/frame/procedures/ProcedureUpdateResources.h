#pragma once
// Downloads every resource the check found, with the update form's bar and progress text, then
// goes on to the preload. When the update as a whole fails, a dialog offers to check and try
// again or to quit, instead of leaving the player before a bar that no longer moves.
#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/procedures/UpdateLengthData.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/procedure/ProcedureBase.h"

namespace fw {
class ResourceUpdateChangedEventArgs;
class ResourceUpdateFailureEventArgs;
class ResourceUpdateStartEventArgs;
class ResourceUpdateSuccessEventArgs;
}  // namespace fw

namespace game {

class ProcedureUpdateResources : public fw::ProcedureBase {
public:
    void StartUpdateResources(const void* userData);
    void OnUpdateResourcesComplete(const std::string& resourceGroup, bool result);
    void OnResourceUpdateStart(const void* sender, const fw::ResourceUpdateStartEventArgs& e);
    void OnResourceUpdateChanged(const void* sender, const fw::ResourceUpdateChangedEventArgs& e);
    void OnResourceUpdateSuccess(const void* sender, const fw::ResourceUpdateSuccessEventArgs& e);
    void OnResourceUpdateFailure(const void* sender, const fw::ResourceUpdateFailureEventArgs& e);
    void RefreshProgress();
    static std::string GetByteLengthString(std::int64_t byteLength);

    const std::vector<UpdateLengthData>& LengthData() const { return m_UpdateLengthData; }
    std::int32_t UpdateSuccessCount() const { return m_UpdateSuccessCount; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowFailureDialog();

    bool m_UpdateResourcesComplete = false;
    bool m_RetryRequested = false;
    std::int32_t m_UpdateCount = 0;
    std::int64_t m_UpdateTotalCompressedLength = 0;
    std::int32_t m_UpdateSuccessCount = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
