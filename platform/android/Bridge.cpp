/*
 * Holds one process-wide back end behind a mutex and makes a simulated one on first use. Install
 * swaps it and hands back the old one, which is null when nothing had asked for a back end yet.
 */
#include "platform/android/Bridge.h"

#include <mutex>

#include "platform/android/SimulatedBackend.h"

namespace android {

namespace {
std::mutex g_Mutex;
std::shared_ptr<Backend> g_Backend;
bool g_Installed = false;
}  // namespace

Backend& Bridge::Get()
{
    const std::lock_guard lock(g_Mutex);
    if (!g_Backend) g_Backend = std::make_shared<SimulatedBackend>();
    return *g_Backend;
}

std::shared_ptr<Backend> Bridge::Current()
{
    const std::lock_guard lock(g_Mutex);
    if (!g_Backend) g_Backend = std::make_shared<SimulatedBackend>();
    return g_Backend;
}

bool Bridge::IsInstalled()
{
    const std::lock_guard lock(g_Mutex);
    return g_Installed && g_Backend != nullptr;
}

std::shared_ptr<Backend> Bridge::Install(std::shared_ptr<Backend> backend)
{
    const std::lock_guard lock(g_Mutex);
    std::shared_ptr<Backend> previous = std::move(g_Backend);
    // Tested here because the next line moves from backend.
    g_Installed = backend != nullptr;
    g_Backend = backend ? std::move(backend) : std::make_shared<SimulatedBackend>();
    return previous;
}

}  // namespace android
