/*
 * Demangles a type's name through the C++ ABI; the malloc'ed buffer is freed, and failure yields
 * the raw name.
 */
#include "platform/framework/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace fw {

std::string TypeName(std::type_index type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

}  // namespace fw
