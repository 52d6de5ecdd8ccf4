#pragma once
// The road both resource downloads share: the count and compressed length from the check, the
// progress of every resource from the resource component's update events into the update form's
// bar and text, and the outcome of the whole update. What the form shows around it, where a
// failure or the end leads, and the log's words are each download's own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/procedures/UpdateLengthData.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/procedure/ProcedureBase.h"

namespace fw {
class ResourceUpdateChangedEventArgs;
class ResourceUpdateFailureEventArgs;
class ResourceUpdateStartEventArgs;
class ResourceUpdateSuccessEventArgs;
}  // namespace fw

namespace game {

class ResourceUpdateProcedure : public fw::ProcedureBase {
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

    // The owner's data names the check handed the count and the compressed length under.
    virtual std::string_view CountKey() const = 0;
    virtual std::string_view LengthKey() const = 0;
    // Whether the progress events are heard before the update starts, or right after.
    virtual bool SubscribeBeforeStart() const = 0;
    // What a resource is called in the progress log.
    virtual std::string_view Label() const = 0;
    virtual void ShowUpdateForm() = 0;
    virtual void LogStart(int updateCount) const = 0;
    virtual void LogComplete(bool result) const = 0;
    // One resource has arrived / the whole update has.
    virtual void OnResourceArrived() {}
    virtual void OnCompleted() {}
    virtual void ShowFailureDialog() = 0;

    void Subscribe();
    void Unsubscribe();
    bool IsComplete() const { return m_UpdateResourcesComplete; }
    bool RetryRequested() const { return m_RetryRequested; }
    void RequestRetry() { m_RetryRequested = true; }

private:
    bool m_UpdateResourcesComplete = false;
    bool m_RetryRequested = false;
    std::int32_t m_UpdateCount = 0;
    std::int64_t m_UpdateTotalCompressedLength = 0;
    std::int32_t m_UpdateSuccessCount = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
