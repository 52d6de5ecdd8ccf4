#pragma once
// Helpers for the start-up tests: a game whose assets are read in the frame update instead of on
// a worker, so loads finish in the same frame on every run; the current procedure; a private
// copy of the assets that a test may break.
#include "longshot/SourceTree.h"
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <typeinfo>

#include "game/procedures/GameApp.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "tests/support/TestGame.h"

namespace test {

inline void ReadAssetsInUpdate(TestGame& game)
{
    if (auto* resources = game.App().Framework().Get<fw::ResourceComponent>()) resources->SetLoadInBackground(false);
}

inline fw::ProcedureBase* CurrentProcedure(TestGame& game)
{
    auto* procedures = game.App().Framework().Get<fw::ProcedureComponent>();
    return procedures != nullptr ? procedures->CurrentProcedure() : nullptr;
}

template <class T>
bool InProcedure(TestGame& game)
{
    const fw::ProcedureBase* current = CurrentProcedure(game);
    return current != nullptr && typeid(*current) == typeid(T);
}

// Steps until the procedure is current; false when it was not reached in `maxFrames`.
template <class T>
bool StepUntilProcedure(TestGame& game, int maxFrames = 120)
{
    return game.StepUntil([&] { return InProcedure<T>(game); }, maxFrames);
}

// A copy of the source tree's assets in a temporary folder.
class AssetCopy {
public:
    AssetCopy()
    {
        std::filesystem::copy(LONGSHOT_SOURCE_ASSETS, m_Dir.Path(), std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Root() const { return m_Dir.Path(); }
    std::filesystem::path operator/(const std::string& assetName) const { return m_Dir.Path() / assetName; }

private:
    TempDir m_Dir;
};

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_Name(name)
    {
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv()
    {
        if (m_Old) {
            setenv(m_Name.c_str(), m_Old->c_str(), 1);
        } else {
            unsetenv(m_Name.c_str());
        }
    }

private:
    std::string m_Name;
    std::optional<std::string> m_Old;
};

// The locale variables the framework reads the device language from, all set to one value.
struct DeviceLanguage {
    explicit DeviceLanguage(const char* locale)
        : all("LC_ALL", locale), messages("LC_MESSAGES", locale), lang("LANG", locale)
    {}
    ScopedEnv all;
    ScopedEnv messages;
    ScopedEnv lang;
};

}  // namespace test
