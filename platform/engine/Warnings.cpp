/*
 * Hands each warning to one replaceable sink, at first the stderr writer.
 */
#include "platform/engine/Warnings.h"

#include <cstdio>
#include <utility>

namespace eng {

namespace {
void ToStderr(std::string_view message)
{
    std::fprintf(stderr, "[engine] warning: %.*s\n", static_cast<int>(message.size()), message.data());
}
WarningSink& Sink()
{
    // Built on first use, so a warning during static initialization finds it ready.
    static WarningSink sink = ToStderr;
    return sink;
}
}  // namespace

void Warn(std::string_view message) { Sink()(message); }

void SetWarningSink(WarningSink sink) { Sink() = sink ? std::move(sink) : WarningSink(ToStderr); }

}  // namespace eng
