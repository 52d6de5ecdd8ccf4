#pragma once
#include <cstdint>

namespace fw {

// Why an asset load failed.
enum class LoadResourceStatus : std::uint8_t {
    Success = 0,
    NotExist,     // no asset of that name under any asset root
    InvalidName,  // the name is not a plain relative path inside the asset roots
    AssetError,   // the asset exists but could not be read
};

const char* ToString(LoadResourceStatus status);

}  // namespace fw
