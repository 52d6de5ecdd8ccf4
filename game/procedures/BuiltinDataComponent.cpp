#include "game/procedures/BuiltinDataComponent.h"

#include "longshot/SourceTree.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "game/core/GameLog.h"
#include "game/frame/ui/UpdateResourceForm.h"

namespace game {

std::filesystem::path BuiltinDataComponent::SourceAssetRoot() { return LONGSHOT_SOURCE_ASSETS; }

namespace {

// The build info is a few hundred bytes; anything far larger is not ours.
constexpr std::uintmax_t kMaxBuildInfoBytes = 1 << 20;

// The asset's text, or an empty text when it is missing, unreadable or too large.
std::string ReadAssetText(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxBuildInfoBytes) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

BuiltinDataComponent::BuiltinDataComponent(eng::GameObject& owner, std::filesystem::path assetRoot)
    : Behaviour(owner), m_AssetRoot(std::move(assetRoot))
{}

void BuiltinDataComponent::InitBuildInfo()
{
    // The start scene's update form is ready but hidden until a check needs its dialog.
    if (m_UpdateResourceFormTemplate) {
        m_UpdateResourceFormTemplate->InitForm();
        m_UpdateResourceFormTemplate->SetVisible(false);
    }
    m_BuildInfo.reset();
    const std::filesystem::path path = m_AssetRoot / BUILD_INFO_ASSET;
    const std::string text = ReadAssetText(path);
    if (text.empty()) {
        GameLog::LogError("Build info is missing or empty: '{}'", path.string());
        return;
    }
    m_BuildInfo = game::BuildInfo::Parse(text);
    if (!m_BuildInfo) GameLog::LogError("Build info could not be parsed: '{}'", path.string());
}

}  // namespace game
