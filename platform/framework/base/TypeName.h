#pragma once
#include <string>
#include <typeindex>

namespace fw {

// A readable name of a type for logs and the debugger ("game::DataLevel").
std::string TypeName(std::type_index type);

}  // namespace fw
