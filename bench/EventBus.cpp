// Cost of delivering one event through the event bus (queue, snapshot of the handlers, pooled args
// back to the pool) against calling the same handlers from a bare std::vector<std::function>.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "platform/framework/events/EventComponent.h"

namespace {

// Sends 64 numbered events per iteration through the bus, then makes the same handler calls from a
// plain vector, and times the two spans separately. Every handler adds the event's value to one
// shared sum, so both paths do equal work. Only the bus span becomes the benchmark's reported
// time; the bare span shows up in the counters.
class BenchEvent : public fw::EventArgs {
public:
    int Id() const override { return fw::EventIdOf<BenchEvent>(); }
    void Clear() override { value = 0; }
    int value = 0;
};

constexpr int kEventsPerFrame = 64;

void BM_EventDelivery(benchmark::State& state)
{
    const int handlers = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;

    long long sum = 0;
    // The cast is unchecked, so this handler may only be subscribed under BenchEvent's id.
    auto handler = [&sum](const void*, const fw::EventArgs& e) { sum += static_cast<const BenchEvent&>(e).value; };

    fw::EventComponent bus;
    for (int h = 0; h < handlers; ++h) bus.Subscribe(fw::EventIdOf<BenchEvent>(), handler);

    std::vector<std::function<void(const void*, const fw::EventArgs&)>> bare(handlers, handler);
    BenchEvent plain;

    double busSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        const auto busStart = Clock::now();
        for (int i = 0; i < kEventsPerFrame; ++i) {
            auto e = fw::ReferencePool::Acquire<BenchEvent>();
            e->value = i;
            bus.Fire(nullptr, std::move(e));
        }
        // Update stays inside the timed span because Fire only queues; without it the handlers'
        // work would be missing from the bus time.
        bus.Update(0.016f, 0.016f);
        const auto busEnd = Clock::now();

        for (int i = 0; i < kEventsPerFrame; ++i) {
            plain.value = i;
            for (const auto& fn : bare) fn(nullptr, plain);
        }
        const auto bareEnd = Clock::now();

        const double bus1 = std::chrono::duration<double>(busEnd - busStart).count();
        busSeconds += bus1;
        bareSeconds += std::chrono::duration<double>(bareEnd - busEnd).count();
        // Manual timing needs a value in every iteration.
        state.SetIterationTime(bus1);
    }
    benchmark::DoNotOptimize(sum);

    // Counted per event, not per handler call: 1000 iterations give 64000 events whether 1 or 16
    // handlers listen.
    const double events = static_cast<double>(state.iterations()) * kEventsPerFrame;
    state.SetItemsProcessed(static_cast<int64_t>(events));
    state.counters["bus_ns_per_event"] = busSeconds * 1e9 / events;
    state.counters["bare_ns_per_event"] = bareSeconds * 1e9 / events;
    state.counters["ratio_bus_to_bare"] = bareSeconds > 0 ? busSeconds / bareSeconds : 0.0;
}
BENCHMARK(BM_EventDelivery)->Arg(1)->Arg(4)->Arg(16)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
