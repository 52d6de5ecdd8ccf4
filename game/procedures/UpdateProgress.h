#pragma once
// The bookkeeping the start-up update and the on-demand gun update share: their length entries,
// the progress and its text, and the size texts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/procedures/UpdateLengthData.h"
#include "platform/framework/events/EventComponent.h"

namespace fw {
class ResourceUpdateChangedEventArgs;
class ResourceUpdateFailureEventArgs;
class ResourceUpdateStartEventArgs;
class ResourceUpdateSuccessEventArgs;
}  // namespace fw

namespace game {

class UpdateProgress {
public:
    UpdateProgress() = delete;

    // The first entry of that name, or null.
    static UpdateLengthData* Find(std::vector<UpdateLengthData>& entries, std::string_view name);
    // Removes the first entry of that name; false when there is none.
    static bool Remove(std::vector<UpdateLengthData>& entries, std::string_view name);
    static std::int64_t Sum(const std::vector<UpdateLengthData>& entries);
    // sum / total in single precision; 0 when the total is 0.
    static float Progress(std::int64_t sum, std::int64_t total);
    // "Downloading 1/2: 1.5 KB of 3 KB (50%), 512 B/s".
    static std::string Text(std::int32_t successCount, std::int32_t updateCount, std::int64_t sum, std::int64_t total,
                            float progress, float bytesPerSecond);
    // "1023 B", "1 KB", "1.5 KB", ... up to EB; at most two decimals, trailing zeros dropped.
    static std::string GetByteLengthString(std::int64_t byteLength);

    // What each update event does to the entries; `what` names the resources in the log ("resource",
    // "gun resource"). Each answers whether the progress is to be shown again; a success that
    // answers true also counts as one resource done.
    static bool OnStart(std::vector<UpdateLengthData>& entries, std::string_view what,
                        const fw::ResourceUpdateStartEventArgs& e);
    static bool OnChanged(std::vector<UpdateLengthData>& entries, std::string_view what,
                          const fw::ResourceUpdateChangedEventArgs& e);
    static bool OnSuccess(std::vector<UpdateLengthData>& entries, std::string_view what,
                          const fw::ResourceUpdateSuccessEventArgs& e);
    static bool OnFailure(std::vector<UpdateLengthData>& entries, std::string_view what,
                          const fw::ResourceUpdateFailureEventArgs& e);

    // The four update events' handlers of one procedure, subscribed and withdrawn together.
    struct Handlers {
        std::function<void(const void*, const fw::ResourceUpdateStartEventArgs&)> start;
        std::function<void(const void*, const fw::ResourceUpdateChangedEventArgs&)> changed;
        std::function<void(const void*, const fw::ResourceUpdateSuccessEventArgs&)> success;
        std::function<void(const void*, const fw::ResourceUpdateFailureEventArgs&)> failure;
    };
    static void Subscribe(std::vector<fw::SubscriptionId>& ids, Handlers handlers);
    static void Unsubscribe(std::vector<fw::SubscriptionId>& ids);
};

}  // namespace game
