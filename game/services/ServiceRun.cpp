#include "game/services/ServiceRun.h"

#include <atomic>

namespace game {

namespace {
// Even while a run goes, odd between runs (after an End), so an ended run is never current again.
std::atomic<std::uint64_t> g_Run{1};
}  // namespace

std::uint64_t ServiceRun::Current() { return g_Run.load(std::memory_order_acquire); }

std::uint64_t ServiceRun::Begin()
{
    std::uint64_t run = g_Run.load(std::memory_order_acquire);
    std::uint64_t next = 0;
    do {
        next = run % 2 == 0 ? run + 2 : run + 1;
    } while (!g_Run.compare_exchange_weak(run, next, std::memory_order_acq_rel));
    return next;
}

void ServiceRun::End()
{
    std::uint64_t run = g_Run.load(std::memory_order_acquire);
    while (run % 2 == 0 && !g_Run.compare_exchange_weak(run, run + 1, std::memory_order_acq_rel)) {
    }
}

bool ServiceRun::IsCurrent(std::uint64_t run) { return run % 2 == 0 && run == Current(); }

}  // namespace game
