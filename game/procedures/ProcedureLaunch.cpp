/*
 * Sets up what the rest of the start relies on and then picks the next procedure. OnEnter does the
 * whole set-up at once: build info, language, locale, resource variant and sound switches, in that
 * order; the OnUpdate that follows shows the splash and branches. Editor resource mode goes
 * straight to the preload, Package mode to the resource initialisation, anything else to the
 * version check.
 */
#include "game/procedures/ProcedureLaunch.h"

#include <locale>
#include <stdexcept>

#include "game/procedures/BuiltinDataComponent.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckVersion.h"
#include "game/procedures/ProcedureInitResources.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SplashComponent.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

namespace {
bool IsEditorResourceMode()
{
    const fw::BaseComponent* base = GameManager::Base();
    // No base component counts as not being in editor mode, so a true answer also tells the
    // callers that Base() is not null.
    return base != nullptr && base->EditorResourceMode();
}
}  // namespace

void ProcedureLaunch::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureLaunch entered");
    m_IsLoadCompete = false;
    InitBuiltInData();
}

void ProcedureLaunch::InitBuiltInData()
{
    GameManager::BuiltinData()->InitBuildInfo();

    fw::LocalizationComponent* localization = GameManager::Localization();
    fw::Language language = localization->SystemLanguage();
    if (IsEditorResourceMode()) language = GameManager::Base()->EditorLanguage();
    // Last in the chain, so it also catches an unspecified editor language: a French system with
    // the editor language Unspecified gives English in editor mode, not French.
    if (language == fw::Language::Unspecified) language = fw::Language::English;
    localization->SetLanguage(language);

    // The global locale is every thread's default, C and C++ alike.
    try {
        // The constructor throws std::runtime_error for a name the system does not know; the
        // classic locale always exists.
        std::locale::global(std::locale(CULTURE_NAME));
    } catch (const std::runtime_error& e) {
        GameLog::LogError("culture '{}' is not available ({}); the classic one is used", CULTURE_NAME, e.what());
        std::locale::global(std::locale::classic());
    }

    if (!IsEditorResourceMode()) {
        GameManager::Resource()->SetCurrentVariant(RESOURCE_VARIANT);
    }

    InitSoundSettings();
    // Set even when InitSoundSettings gave up for want of a component: missing sound does not hold
    // the start.
    m_IsLoadCompete = true;
}

void ProcedureLaunch::InitSoundSettings()
{
    fw::SoundComponent* sound = GameManager::Sound();
    const fw::SettingComponent* settings = GameManager::Setting();
    if (sound == nullptr || settings == nullptr) {
        GameLog::LogError("ProcedureLaunch: no sound or settings component; the sound switches are not applied");
        return;
    }
    const struct {
        const char* group;
        std::string key;
    } switches[] = {
        {SoundExtension::MUSIC_GROUP, SoundExtension::MusicMutedKey()},
        {SoundExtension::SOUND_GROUP, SoundExtension::SoundMutedKey()},
        {SoundExtension::UI_SOUND_GROUP, SoundExtension::UISoundMutedKey()},
    };
    // The default false means that a group with no stored switch, as on a first start, is heard.
    for (const auto& [group, key] : switches)
        SoundExtension::MuteSoundGroup(*sound, group, settings->GetBool(key, false));
}

void ProcedureLaunch::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!m_IsLoadCompete) return;
    GameManager::Splash()->ShowSplash();
    if (IsEditorResourceMode()) {
        ChangeState<ProcedurePreload>(owner);
        return;
    }
    const fw::ResourceComponent* resources = GameManager::Resource();
    // A missing resource component also takes the version check branch.
    if (resources != nullptr && resources->GetResourceMode() == fw::ResourceMode::Package) {
        ChangeState<ProcedureInitResources>(owner);
    } else {
        ChangeState<ProcedureCheckVersion>(owner);
    }
}

}  // namespace game
