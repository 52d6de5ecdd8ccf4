/*
 * Maps a load status to its enumerator's name for log text.
 */
#include "platform/framework/resource/LoadResourceStatus.h"

namespace fw {

const char* ToString(LoadResourceStatus status)
{
    switch (status) {
    case LoadResourceStatus::Success: return "Success";
    case LoadResourceStatus::NotExist: return "NotExist";
    case LoadResourceStatus::InvalidName: return "InvalidName";
    case LoadResourceStatus::AssetError: return "AssetError";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace fw
