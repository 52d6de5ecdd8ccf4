#include "game/services/AnalyticsEvents.h"

#include <string>
#include <utility>

#include "game/core/GameLog.h"

namespace game {

void AnalyticsEvents::OpenForm(std::string_view formName, bool opened)
{
    Send(OPEN_FORM_EVENT, {FORM_KEY, OPEN_KEY}, {std::string(formName), opened ? TRUE_TEXT : FALSE_TEXT});
}

namespace {

std::string Number(double value)
{
    std::string text = std::to_string(value);
    // Whole seconds read as whole numbers.
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string JoinTypes(const std::vector<TargetType>& types)
{
    std::string text;
    for (const TargetType type : types) {
        if (!text.empty()) text += ",";
        text += std::to_string(static_cast<int>(type));
    }
    return text;
}

}  // namespace

void AnalyticsEvents::EnterBattle()
{
    AnalyticsSessionData& session = GetSessionData();
    session.AddBattleCount();
    Send(ENTER_BATTLE_EVENT, {BATTLE_COUNT_KEY}, {std::to_string(session.BattleCount())});
}

void AnalyticsEvents::BuyNoadsStart() { Send("noads_start", {}, {}); }

void AnalyticsEvents::BuyNoadsResult(bool success)
{
    Send("noads_result", {"success"}, {success ? TRUE_TEXT : FALSE_TEXT});
}

void AnalyticsEvents::EndBattle(bool isWin, const BattleEnd& battle)
{
    Send("battle_end", {"win", "revived", "try_gun", "level", "time", "day_wins", "day_losses"},
         {isWin ? TRUE_TEXT : FALSE_TEXT, battle.Revived ? TRUE_TEXT : FALSE_TEXT, std::to_string(battle.TryGunId),
          std::to_string(battle.LevelId), Number(battle.Seconds), std::to_string(battle.DayWins),
          std::to_string(battle.DayLosses)});
}

void AnalyticsEvents::EndBattleWave(const BattleWave& wave)
{
    Send("battle_wave", {"wave", "time", "chapter_level", "wave_types", "waves"},
         {std::to_string(wave.Wave), Number(wave.Seconds), std::to_string(wave.ChapterLevel), JoinTypes(wave.WaveTypes),
          std::to_string(wave.WaveCount)});
}

void AnalyticsEvents::StartRunArea(int areaIndex) { Send("run_area_start", {"area"}, {std::to_string(areaIndex)}); }

void AnalyticsEvents::EndRunArea(double seconds) { Send("run_area_end", {"time"}, {Number(seconds)}); }

void AnalyticsEvents::StartKillTime() { Send("kill_time_start", {}, {}); }

void AnalyticsEvents::EndKillTime(double seconds) { Send("kill_time_end", {"time"}, {Number(seconds)}); }

void AnalyticsEvents::ClearTarget(std::string_view targetType, double aimSeconds,
                                  const std::vector<KillKind>& killKinds)
{
    std::string kinds;
    for (const KillKind kind : killKinds) {
        if (!kinds.empty()) kinds += ",";
        kinds += std::to_string(static_cast<int>(kind));
    }
    Send("clear_target", {"target", "time", "kinds"}, {std::string(targetType), Number(aimSeconds), kinds});
}
void AnalyticsEvents::CheckIn(int day, bool withVideo)
{
    Send("check_in", {"day", "video"}, {std::to_string(day), withVideo ? TRUE_TEXT : FALSE_TEXT});
}

void AnalyticsEvents::TasksSucceed(int taskId) { Send("task_succeed", {"task"}, {std::to_string(taskId)}); }

void AnalyticsEvents::ComponentUnlock(int componentId, std::string_view source)
{
    Send("component_unlock", {"component", "source"}, {std::to_string(componentId), std::string(source)});
}

void AnalyticsEvents::BoxPopTime(int boxId, int amount, int extra)
{
    Send("box_open_time", {"box", "amount", "extra"},
         {std::to_string(boxId), std::to_string(amount), std::to_string(extra)});
}

void AnalyticsEvents::BoxPopAds(int rowId, int amount)
{
    Send("box_open_ads", {"box", "amount"}, {std::to_string(rowId), std::to_string(amount)});
}

void AnalyticsEvents::DisplayBanner() { Send("banner_display", {}, {}); }

void AnalyticsEvents::VedioClick(std::string_view scene) { Send("rv_click", {"place"}, {std::string(scene)}); }

void AnalyticsEvents::DisplayRV(std::string_view scene, bool isDisplay)
{
    Send("rv_display", {"ad_scene", "shown"}, {std::string(scene), isDisplay ? TRUE_TEXT : FALSE_TEXT});
}

void AnalyticsEvents::AirPlaneDisplay() { Send("airdrop_display", {}, {}); }

AnalyticsEvents::EventSender AnalyticsEvents::SetEventSender(EventSender sender)
{
    return std::exchange(m_Sender, std::move(sender));
}

void AnalyticsEvents::Send(const std::string& eventName, const std::vector<std::string>& keys,
                           const std::vector<std::string>& values) const
{
    if (m_Sender) {
        m_Sender(eventName, keys, values);
        return;
    }
    std::string line = "analytics " + eventName;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) line += " " + keys[i] + "=" + values[i];
    GameLog::LogDebug(std::string_view(line));
}

void AnalyticsEvents::OpenRefitForm() { Send("refit_open", {}, {}); }

void AnalyticsEvents::CloseRefitForm(std::string_view place, int gunId, std::string_view clickCounts,
                                     double formSeconds, bool isShutdown)
{
    Send("refit_close", {"place", "gun", "clicks", "form_time", "shutdown"},
         {std::string(place), std::to_string(gunId), std::string(clickCounts), std::to_string(formSeconds) + "s",
          isShutdown ? TRUE_TEXT : FALSE_TEXT});
}

void AnalyticsEvents::CutGun(std::string_view place, int gunId)
{
    Send("gun_switch", {"place", "gun"}, {std::string(place), std::to_string(gunId)});
}

void AnalyticsEvents::CutComponent(int componentId) { Send("component_tap", {"part"}, {std::to_string(componentId)}); }

void AnalyticsEvents::SeletGunPart(std::string_view place, std::string_view partKind)
{
    Send("part_tab", {"place", "part_kind"}, {std::string(place), std::string(partKind)});
}

void AnalyticsEvents::ComponentEquip(int componentId)
{
    Send("component_equip", {"part"}, {std::to_string(componentId)});
}

void AnalyticsEvents::GunUnlock(int gunId, std::string_view place)
{
    Send("gun_unlock", {"place", "gun"}, {std::string(place), std::to_string(gunId)});
}

void AnalyticsEvents::HeroUnlock(int heroId, std::string_view place)
{
    Send("hero_unlock", {"place", "hero"}, {std::string(place), std::to_string(heroId)});
}

void AnalyticsEvents::HeroEquip(int heroId) { Send("hero_equip", {"hero"}, {std::to_string(heroId)}); }

void AnalyticsEvents::CurHero(int heroId) { Send("hero_show", {"hero"}, {std::to_string(heroId)}); }

void AnalyticsEvents::OpenGetCoinForm(std::string_view place)
{
    Send("get_coin_open", {"place"}, {std::string(place)});
}


void AnalyticsEvents::FireFormFire(int bullets, bool semiAuto)
{
    Send("fire_form_fire", {"bullets", "fire_mode"}, {std::to_string(bullets), semiAuto ? "True" : "False"});
}

void AnalyticsEvents::FireFormPullBolt(int bullets, bool semiAuto)
{
    Send("fire_form_pull_bolt", {"bullets", "fire_mode"}, {std::to_string(bullets), semiAuto ? "True" : "False"});
}

void AnalyticsEvents::FireFormReload(int way, int bullets, bool touchMagazine)
{
    Send("fire_form_reload", {"place", "bullets", "magazine"},
         {std::to_string(way), std::to_string(bullets), touchMagazine ? TRUE_TEXT : FALSE_TEXT});
}

void AnalyticsEvents::CloseFireForm(bool semiAuto, bool touchMagazine, int bullets, std::string_view reloads, int pulls,
                                    int shots, int guides, int turns, double formSeconds, bool isShutdown)
{
    Send("fire_form_close",
         {"auto", "magazine", "bullets", "reloads", "pulls", "shots", "guides", "turns", "form_time", "shutdown"},
         {semiAuto ? TRUE_TEXT : FALSE_TEXT, touchMagazine ? TRUE_TEXT : FALSE_TEXT, std::to_string(bullets),
          std::string(reloads), std::to_string(pulls), std::to_string(shots), std::to_string(guides),
          std::to_string(turns), std::to_string(formSeconds) + "s", isShutdown ? TRUE_TEXT : FALSE_TEXT});
}

}  // namespace game
