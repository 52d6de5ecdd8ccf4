#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "game/procedures/BuildInfo.h"
#include "platform/engine/Component.h"

namespace game {

class UpdateResourceForm;

// Holds what is built into the application: the build information, read once at launch from the
// asset root's config folder, and the start scene's update form.
class BuiltinDataComponent : public eng::Behaviour {
public:
    // Asset name of the build information, relative to the asset root.
    static constexpr const char* BUILD_INFO_ASSET = "config/BuildInfo.json";

    // The source tree's assets folder, the default asset root of a build run in place.
    static std::filesystem::path SourceAssetRoot();

    explicit BuiltinDataComponent(eng::GameObject& owner, std::filesystem::path assetRoot = SourceAssetRoot());

    // Reads the build information; a missing or empty asset, or one that does not parse, is logged
    // and leaves the record empty.
    void InitBuildInfo();

    const std::optional<game::BuildInfo>& BuildInfo() const { return m_BuildInfo; }

    // The update form of the start scene; set once by the scene set-up.
    void SetUpdateResourceFormTemplate(UpdateResourceForm* form) { m_UpdateResourceFormTemplate = form; }
    UpdateResourceForm* UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate; }

private:
    std::filesystem::path m_AssetRoot;
    UpdateResourceForm* m_UpdateResourceFormTemplate = nullptr;
    std::optional<game::BuildInfo> m_BuildInfo;
};

}  // namespace game
