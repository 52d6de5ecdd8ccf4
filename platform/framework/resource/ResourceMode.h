#pragma once
#include <cstdint>

namespace fw {

// Where the resources of a build come from. The editor resource mode (assets read straight from
// the source tree) is a separate switch of the base component and overrides this.
enum class ResourceMode : std::uint8_t {
    Unspecified = 0,
    Package,                // every resource ships inside the application
    Updatable,              // resources are checked and updated before play
    UpdatableWhilePlaying,  // as Updatable, and some are fetched on demand during play
};

}  // namespace fw
