// Fuzzes the check of an Android-side callback: the bytes are split at NUL into a method name and
// its texts. The check never throws; a call it accepts has its shape's argument count, and a close
// it accepts carries one of the two flag texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/services/AndroidSdkProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    const std::string method = parts.front();
    const std::vector<std::string> args(parts.begin() + 1, parts.end());
    std::string why;
    const auto call = game::AndroidSdkProxy::Parse(method, args, &why);
    if (!call) {
        if (why.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (call->Args != args) std::abort();
    using C = game::AndroidSdkProxy::Callback;
    if (call->What == C::VideoClose && args[2] != (call->Rewarded ? "true" : "false")) std::abort();
    return 0;
}
