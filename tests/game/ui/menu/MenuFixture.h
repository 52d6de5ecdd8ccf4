#pragma once
// The whole game booted headless into the menu, with the interface sounds of clicks heard, and
// the helpers to open a menu form, tap its widgets as a person would and start the game again on
// the same saved data.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/procedures/ProcedureMenu.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace menu_test {

class MenuGame {
public:
    explicit MenuGame(game::LaunchOptions options = {}) : m_Game(std::move(options))
    {
        m_InMenu = test::BootToMenu(m_Game);
        m_Game.Step(30);  // fades run out
        m_PreviousSound = game::UIExtension::SetUISoundPlayer([this](game::UISoundId id) { m_Sounds.push_back(id); });
    }
    ~MenuGame() { game::UIExtension::SetUISoundPlayer(std::move(m_PreviousSound)); }

    test::TestGame& Game() { return m_Game; }
    bool InMenu() const { return m_InMenu; }
    std::vector<game::UISoundId>& Sounds() { return m_Sounds; }
    game::ProcedureMenu& Menu()
    {
        return *m_Game.App().Framework().Get<fw::ProcedureComponent>()->GetProcedure<game::ProcedureMenu>();
    }

    // What the sound component played, as the silent output heard it.
    const fw::NullAudioOutput& Audio() const
    {
        return dynamic_cast<const fw::NullAudioOutput&>(game::GameManager::Sound()->Output());
    }
    // The music now playing, by asset; empty when none.
    std::string Music() const
    {
        const auto id = game::SoundExtension::CurrentMusicSerialId();
        const fw::NullAudioOutput::Voice* voice = id ? Audio().FindBySerialId(*id) : nullptr;
        return voice != nullptr && voice->IsPlaying() ? Stem(voice->Start.AssetName) : std::string();
    }
    // Voices started so far; a later count minus an earlier one gives what was played between.
    std::size_t VoiceCount() const { return Audio().Voices().size(); }
    // The interface sounds played since voice `from`, by asset name without folder and ending.
    std::vector<std::string> PlayedSince(std::size_t from) const
    {
        std::vector<std::string> out;
        const auto& voices = Audio().Voices();
        for (std::size_t i = from; i < voices.size(); ++i) {
            if (voices[i].Start.GroupName == game::SoundExtension::UI_SOUND_GROUP)
                out.push_back(Stem(voices[i].Start.AssetName));
        }
        return out;
    }

    // Quits and starts again on the same saved data, into the menu.
    void Restart()
    {
        m_Game.Restart();
        m_InMenu = test::BootToMenu(m_Game);
        m_Game.Step(30);
    }

    template <class T>
    T* Form(game::UIFormId id) const
    {
        return dynamic_cast<T*>(game::UIExtension::GetUGuiForm(game::GameManager::UI(), id));
    }
    // Opens the form as its caller would and lets its fade run out.
    template <class T>
    T* Open(game::UIFormId id, std::any userData = {})
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), id, std::move(userData));
        m_Game.Step(30);
        return Form<T>(id);
    }

    // Taps the middle of a widget on screen; false when nothing took the touch.
    bool Tap(const ui::Node& node)
    {
        const glm::vec3 at = node.Transform().WorldPosition();
        const bool hit = m_Game.App().UIRoot().Events().Tap(glm::vec2(at.x, at.y));
        m_Game.Step();
        return hit;
    }
    // A widget of the form by its path below the form's root.
    static ui::Node* Find(const game::UGuiForm& form, const std::string& path)
    {
        return form.CachedTransform().Find(path);
    }
    bool Tap(const game::UGuiForm& form, const std::string& path)
    {
        const ui::Node* node = Find(form, path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr && Tap(*node);
    }

    static std::string Stem(const std::string& asset)
    {
        const std::size_t slash = asset.find_last_of('/');
        std::string name = slash == std::string::npos ? asset : asset.substr(slash + 1);
        return name.substr(0, name.find('.'));
    }

private:
    test::TestGame m_Game;
    bool m_InMenu = false;
    std::vector<game::UISoundId> m_Sounds;
    game::UIExtension::UISoundPlayer m_PreviousSound;
};

}  // namespace menu_test
