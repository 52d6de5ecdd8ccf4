#pragma once
// The updatable game against a loopback server: a copy of the assets as the package, with build
// information that points the version check at the server, a data folder that survives restarts,
// and helpers that publish resources and answer the update form's dialogs as a player would.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "game/procedures/BuiltinDataComponent.h"
#include "game/procedures/GameApp.h"
#include "game/core/GameManager.h"
#include "game/procedures/VersionInfo.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/engine/Engine.h"
#include "platform/framework/net/DownloadComponent.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/resource/ResourceUpdater.h"
#include "platform/framework/resource/ResourceVersionList.h"
#include "platform/framework/net/WebRequestComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/framework/WebRequestTestServer.h"
#include "tests/support/TestGame.h"

namespace test {

class UpdatableGameFixture : public ::testing::Test {
protected:
    static constexpr const char* kServerFolder = "/longshot/Linux/";

    UpdatableGameFixture()
    {
        std::filesystem::copy(LONGSHOT_SOURCE_ASSETS, AssetRoot(), std::filesystem::copy_options::recursive);
        WriteBuildInfo();
    }
    ~UpdatableGameFixture() override { m_Game.reset(); }

    std::filesystem::path AssetRoot() const { return m_Dir.Path() / "assets"; }
    std::filesystem::path DataDir() const { return m_Dir.Path() / "data"; }
    std::filesystem::path ReadWritePath() const { return DataDir() / "resources"; }
    std::string PrefixUri() const { return m_Server.Url(std::string(kServerFolder) + "res"); }

    void WriteBuildInfo(const std::string& updateAppUrl = "")
    {
        std::ofstream(AssetRoot() / "config" / "BuildInfo.json", std::ios::trunc)
            << "{\"InternalAppVersion\": 1, \"CheckVersionUrl\": \"" << m_Server.Url("/longshot/{0}/version.json")
            << "\", \"UpdateAppUrl\": \"" << updateAppUrl << "\"}";
    }

    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::span<const std::uint8_t> Span(const std::string& text)
    {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    // Publishes the named resources as the server tool would, and a version file naming them.
    game::VersionInfo Publish(std::int32_t resourceVersion, const std::map<std::string, std::string>& files,
                              const std::set<std::string>& onDemand = {})
    {
        fw::ResourceVersionList list(resourceVersion);
        for (const auto& [name, text] : files) {
            const std::vector<std::uint8_t> packed = fw::ResourceCodec::Compress(Span(text));
            fw::ResourceVersionEntry entry{name,
                                           static_cast<std::int32_t>(text.size()),
                                           fw::ResourceCodec::HashCode(Span(text)),
                                           static_cast<std::int32_t>(packed.size()),
                                           fw::ResourceCodec::HashCode(packed),
                                           {}};
            if (onDemand.contains(name)) entry.Groups.emplace_back(fw::ResourceUpdater::ON_DEMAND_GROUP);
            EXPECT_EQ(list.Add(entry), "");
            m_Server.Put(ResourcePath(name, text), std::string(packed.begin(), packed.end()));
        }
        const std::string text = list.ToText();
        const std::vector<std::uint8_t> packed = fw::ResourceCodec::Compress(Span(text));
        game::VersionInfo info;
        info.LatestAppVersion = LONGSHOT_VERSION;
        info.InternalAppVersion = 1;
        info.InternalResourceVersion = resourceVersion;
        info.UpdatePrefixUri = PrefixUri();
        info.VersionListLength = static_cast<std::int32_t>(text.size());
        info.VersionListHashCode = fw::ResourceCodec::HashCode(Span(text));
        info.VersionListCompressedLength = static_cast<std::int32_t>(packed.size());
        info.VersionListCompressedHashCode = fw::ResourceCodec::HashCode(packed);
        m_Server.Put(
            std::string(kServerFolder) + "res/" + fw::ResourceUpdater::VersionListFileName(info.VersionListHashCode),
            std::string(packed.begin(), packed.end()));
        PutVersionFile(info);
        return info;
    }
    void PutVersionFile(const game::VersionInfo& info) { m_Server.Put(VersionFilePath(), info.ToJson()); }
    static std::string VersionFilePath() { return std::string(kServerFolder) + "version.json"; }
    static std::string ResourcePath(const std::string& name, const std::string& text)
    {
        fw::ResourceVersionEntry entry{name, 0, fw::ResourceCodec::HashCode(Span(text)), 0, 0, {}};
        return std::string(kServerFolder) + "res/" + fw::ResourceUpdater::ResourceFileName(entry);
    }

    // Starts the updatable game (again, on the same data folder) with short network time-outs.
    void Start(const std::function<void(game::GameApp&)>& beforeFirstFrame = {})
    {
        m_Game.reset();
        game::LaunchOptions options;
        options.AssetRoot = AssetRoot();
        options.DataDir = DataDir();
        options.ResourceMode = "updatable";
        m_Game = std::make_unique<TestGame>(options);
        fw::FrameworkHost& framework = m_Game->App().Framework();
        framework.Get<fw::WebRequestComponent>()->SetTimeout(std::chrono::milliseconds(2000),
                                                             std::chrono::milliseconds(400));
        framework.Get<fw::DownloadComponent>()->SetTimeout(std::chrono::milliseconds(2000),
                                                           std::chrono::milliseconds(400));
        if (beforeFirstFrame) beforeFirstFrame(m_Game->App());
    }

    fw::ProcedureBase* Current() const
    {
        const auto* procedures = m_Game->App().Framework().Get<fw::ProcedureComponent>();
        return procedures != nullptr ? procedures->CurrentProcedure() : nullptr;
    }
    template <class T>
    T* Procedure() const
    {
        return m_Game->App().Framework().Get<fw::ProcedureComponent>()->GetProcedure<T>();
    }
    template <class T>
    bool IsIn() const
    {
        return dynamic_cast<T*>(Current()) != nullptr;
    }
    fw::ProcedureOwner& Machine() const { return *m_Game->App().Framework().Get<fw::ProcedureComponent>()->Machine(); }

    // Frames until the predicate holds, on the network's clock: real time passes between frames.
    template <class Pred>
    bool StepUntil(Pred&& pred, std::chrono::milliseconds limit = std::chrono::milliseconds(15000))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_Game->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    template <class T>
    bool StepUntilIn(std::chrono::milliseconds limit = std::chrono::milliseconds(15000))
    {
        return StepUntil([this] { return IsIn<T>(); }, limit);
    }
    // Frames for a stretch of real time, to see that nothing moves.
    void StepFor(std::chrono::milliseconds span)
    {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            m_Game->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    game::UpdateResourceForm* Form() const
    {
        const auto* builtin = game::GameManager::BuiltinData();
        return builtin != nullptr ? builtin->UpdateResourceFormTemplate() : nullptr;
    }
    static bool Shown(const ui::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    bool DialogShown() const { return Form() != nullptr && Shown(Form()->DialogObj()); }
    bool FormShown() const { return Form() != nullptr && Form()->GetNode().ActiveInHierarchy(); }
    bool OKShown() const { return DialogShown() && Shown(Form()->OKButtonObj()); }
    bool CancelShown() const { return DialogShown() && Shown(Form()->CancelButtonObj()); }
    std::string DialogTitle() const
    {
        const ui::Node* node = DialogShown() ? Form()->DialogObj()->FindChild("Title") : nullptr;
        const ui::Text* text = node != nullptr ? node->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    std::string ProgressText() const
    {
        const ui::Node* progress = Form() != nullptr ? Form()->ProgressObj() : nullptr;
        const ui::Node* node = progress != nullptr ? progress->FindChild("Description") : nullptr;
        const ui::Text* text = node != nullptr ? node->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    // Taps a dialog button as a player would; false when nothing took the tap.
    bool Tap(const char* button)
    {
        const bool taken = m_Game->App().UIRoot().Events().Tap(std::string("UpdateResourceForm/Dialog/") + button);
        m_Game->Step();
        return taken;
    }
    bool QuitRequested() const { return m_Game->App().Engine().QuitRequested(); }

    TempDir m_Dir;
    WebRequestTestServer m_Server;
    std::unique_ptr<TestGame> m_Game;
};

}  // namespace test
