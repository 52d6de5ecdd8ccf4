#pragma once
// The battle HUD's sprites, by name: the shared interface sprites it uses and the ones only the HUD
// draws (made by the content generator with the others, in ui/sprites/).
#include <algorithm>
#include <array>
#include <string_view>

#include "game/frame/ui/SpriteNames.h"

namespace game::BattleSprites {

namespace sn = game::SpriteNames;

inline constexpr std::string_view White = sn::White;
inline constexpr std::string_view PanelDark = sn::PanelDark;
inline constexpr std::string_view ProgressBack = sn::ProgressBack;
inline constexpr std::string_view ProgressFill = sn::ProgressFill;
inline constexpr std::string_view ButtonPause = sn::ButtonPause;
inline constexpr std::string_view ButtonSettings = sn::ButtonSettings;
inline constexpr std::string_view ScopeLens = sn::ScopeLens;
inline constexpr std::string_view Reticle = sn::Reticles[1];
inline constexpr std::string_view HudScope = sn::HudScope;
inline constexpr std::string_view BulletFull = sn::BulletFull;
inline constexpr std::string_view BulletEmpty = sn::BulletEmpty;
inline constexpr std::string_view KillIcon = sn::KillMark;
inline constexpr std::string_view HeadKillIcon = sn::KillMarkHead;
inline constexpr std::string_view KillMarkHead = sn::KillMarkHead;

// Drawn for the HUD alone.
inline constexpr std::string_view Crosshair = "hud_crosshair";
inline constexpr std::string_view IconFrame = "hud_icon_frame";
inline constexpr std::string_view DoubleKillIcon = "kill_mark_double";
inline constexpr std::string_view KillText = "banner_kill";
inline constexpr std::string_view DoubleKillText = "banner_double_kill";
inline constexpr std::string_view HeadKillText = "banner_head_kill";

// The target strip's icons, by the UIIcon of the target rows that count for passing a level.
inline constexpr std::array TargetIcons{std::string_view("icon_Target1"),
                                        std::string_view("icon_Target2"),
                                        std::string_view("icon_Target3"),
                                        std::string_view("icon_TargetDefent"),
                                        std::string_view("icon_TargetCar"),
                                        std::string_view("icon_TargetHelicopter"),
                                        std::string_view("icon_TargetMoveCar"),
                                        std::string_view("icon_TargetArmsdealer"),
                                        std::string_view("icon_TargetBrask"),
                                        std::string_view("icon_TargetTattooGuy"),
                                        std::string_view("icon_TargetUAV"),
                                        std::string_view("icon_TargetHelicopterOneHit"),
                                        std::string_view("icon_TargetBoat1"),
                                        std::string_view("icon_TargetBoat2"),
                                        std::string_view("icon_TargetHelicopterOneHitTake")};

inline bool HasIcon(std::string_view name)
{
    return std::find(TargetIcons.begin(), TargetIcons.end(), name) != TargetIcons.end();
}

// A flying coin's half turn, edge-on in the middle: the frames its spin steps through.
inline constexpr std::array CoinTurnFrames{std::string_view("coin_turn_0"), std::string_view("coin_turn_1"),
                                           std::string_view("coin_turn_2"), std::string_view("coin_turn_3"),
                                           std::string_view("coin_turn_4"), std::string_view("coin_turn_5"),
                                           std::string_view("coin_turn_6"), std::string_view("coin_turn_7")};

// Every sprite drawn for the HUD alone.
inline constexpr std::array OwnSprites{Crosshair, IconFrame, DoubleKillIcon, KillText, DoubleKillText, HeadKillText};

}  // namespace game::BattleSprites
