#pragma once
// The forms' UI sprites, by name. Each is ui/sprites/<name>.png; a sprite that stretches as nine
// slices has ui/sprites/<name>.json beside it: {"border": [left, bottom, right, top]} in pixels.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game::SpriteNames {

inline constexpr std::string_view Folder = "ui/sprites/";

// Buttons and frames (nine slices).
inline constexpr std::string_view ButtonGreen = "btn_green";
inline constexpr std::string_view ButtonYellow = "btn_yellow";
inline constexpr std::string_view ButtonBlue = "btn_blue";
inline constexpr std::string_view ButtonRed = "btn_red";
inline constexpr std::string_view ButtonGray = "btn_gray";
inline constexpr std::string_view PanelPopup = "panel_popup";
inline constexpr std::string_view PanelDark = "panel_dark";
inline constexpr std::string_view PanelItem = "panel_item";
inline constexpr std::string_view PanelItemSelected = "panel_item_selected";
inline constexpr std::string_view PanelTitle = "panel_title";
inline constexpr std::string_view TabOn = "tab_on";
inline constexpr std::string_view TabOff = "tab_off";
inline constexpr std::string_view ProgressBack = "progress_back";
inline constexpr std::string_view ProgressFill = "progress_fill";
inline constexpr std::string_view SliderTrack = "slider_track";
// Plain white, for tinted rectangles and full-screen shades.
inline constexpr std::string_view White = "white";

// Small buttons and switches.
inline constexpr std::string_view ButtonClose = "btn_close";
inline constexpr std::string_view ButtonBack = "btn_back";
inline constexpr std::string_view ButtonPause = "btn_pause";
inline constexpr std::string_view ButtonSettings = "btn_settings";
inline constexpr std::string_view ButtonPlay = "btn_play";
inline constexpr std::string_view ToggleOn = "toggle_on";
inline constexpr std::string_view ToggleOff = "toggle_off";
inline constexpr std::string_view SliderKnob = "slider_knob";

// Icons.
inline constexpr std::string_view Coin = "icon_coin";
inline constexpr std::string_view Diamond = "icon_diamond";
inline constexpr std::string_view Lock = "icon_lock";
inline constexpr std::string_view Check = "icon_check";
inline constexpr std::string_view Video = "icon_video";
inline constexpr std::string_view RedDot = "icon_red_dot";
inline constexpr std::string_view Gift = "icon_gift";
inline constexpr std::string_view Task = "icon_task";
inline constexpr std::string_view Calendar = "icon_calendar";
inline constexpr std::string_view Clock = "icon_clock";
inline constexpr std::string_view Music = "icon_music";
inline constexpr std::string_view Sound = "icon_sound";
inline constexpr std::string_view StarOn = "star_on";
inline constexpr std::string_view StarOff = "star_off";
// Grade of a gun part, by its Rank (0 to 3).
inline constexpr std::array<std::string_view, 4> Grades{"grade_0", "grade_1", "grade_2", "grade_3"};

// Box pictures: the online boxes by their order in the table, and the unlock boxes.
inline constexpr std::array<std::string_view, 5> OnlineBoxes{"box_wooden", "box_iron", "box_golden", "box_coin_bag",
                                                             "box_coin_chest"};
inline constexpr std::string_view BoxGun = "box_gun";
inline constexpr std::string_view BoxHero = "box_hero";
inline constexpr std::string_view BoxPart = "box_part";
inline constexpr std::string_view Airdrop = "box_airdrop";

// Scope and HUD.
inline constexpr std::string_view ScopeLens = "scope_lens";
// The reticle drawn in the scope, by the gun's AimType (1 or 2); index 0 is unused.
inline constexpr std::array<std::string_view, 3> Reticles{"", "reticle_1", "reticle_2"};
inline constexpr std::string_view HudFire = "hud_fire";
inline constexpr std::string_view HudScope = "hud_scope";
inline constexpr std::string_view HudScopeClose = "hud_scope_close";
inline constexpr std::string_view HudReload = "hud_reload";
inline constexpr std::string_view HudZoomTrack = "hud_zoom_track";
inline constexpr std::string_view HudZoomKnob = "hud_zoom_knob";
inline constexpr std::string_view HudAimPad = "hud_aim_pad";
inline constexpr std::string_view BulletFull = "bullet_full";
inline constexpr std::string_view BulletEmpty = "bullet_empty";
inline constexpr std::string_view KillMark = "kill_mark";
inline constexpr std::string_view KillMarkHead = "kill_mark_head";
inline constexpr std::string_view IndicatorHuman = "indicator_human";
inline constexpr std::string_view IndicatorBomb = "indicator_bomb";
inline constexpr std::string_view IndicatorArrow = "indicator_arrow";
inline constexpr std::string_view ReviveRing = "revive_ring";
inline constexpr std::string_view TutorialHand = "tutorial_hand";

// The start-up's covers: the splash and loading backdrops (portrait, stretched to the screen) and
// the loading bar's track and fill.
inline constexpr std::string_view SplashBackdrop = "splash_bg";
inline constexpr std::string_view LoadingBackdrop = "loading_bg";
inline constexpr std::string_view LoadingTrack = "loading_track";
inline constexpr std::string_view LoadingBar = "loading_bar";
// The resource update's bar, in the loading bar's look, and its dialog's panel and buttons.
inline constexpr std::string_view UpdateTrack = "update_track";
inline constexpr std::string_view UpdateBar = "update_bar";
inline constexpr std::string_view UpdateDialog = "update_dialog";
inline constexpr std::string_view UpdateButton = "update_button";

// The backing under a banner ad: a dark strip across the bottom of the screen (nine slices).
inline constexpr std::string_view BannerBackground = "banner_bg";

// Products of the purchase shop, by ProductType.
inline constexpr std::array<std::string_view, 7> Products{
    "product_coin_gift_small",  "product_coin_gift_middle", "product_coin_gift_big", "product_unlock_all_guns",
    "product_unlock_all_skins", "product_buy_everything",   "product_NOADS"};
inline constexpr std::string_view ProductPrefix = "product_";

// Level maps, by the scene row's SceneMapUIName.
inline constexpr std::array<std::string_view, 8> Maps{"map_desert",     "map_island",       "map_snow",
                                                      "map_valley",     "map_desert_night", "map_island_night",
                                                      "map_snow_night", "map_valley_night"};

// The asset name of a sprite.
inline std::string Path(std::string_view name)
{
    std::string path(Folder);
    path += name;
    path += ".png";
    return path;
}

// The slice sidecar's asset name of a sprite.
inline std::string SlicePath(std::string_view name)
{
    std::string path(Folder);
    path += name;
    path += ".json";
    return path;
}

// Every sprite name above, once.
inline constexpr std::array All{
    ButtonGreen,
    ButtonYellow,
    ButtonBlue,
    ButtonRed,
    ButtonGray,
    PanelPopup,
    PanelDark,
    PanelItem,
    PanelItemSelected,
    PanelTitle,
    TabOn,
    TabOff,
    ProgressBack,
    ProgressFill,
    SliderTrack,
    White,
    ButtonClose,
    ButtonBack,
    ButtonPause,
    ButtonSettings,
    ButtonPlay,
    ToggleOn,
    ToggleOff,
    SliderKnob,
    Coin,
    Diamond,
    Lock,
    Check,
    Video,
    RedDot,
    Gift,
    Task,
    Calendar,
    Clock,
    Music,
    Sound,
    StarOn,
    StarOff,
    Grades[0],
    Grades[1],
    Grades[2],
    Grades[3],
    OnlineBoxes[0],
    OnlineBoxes[1],
    OnlineBoxes[2],
    OnlineBoxes[3],
    OnlineBoxes[4],
    BoxGun,
    BoxHero,
    BoxPart,
    Airdrop,
    ScopeLens,
    Reticles[1],
    Reticles[2],
    HudFire,
    HudScope,
    HudScopeClose,
    HudReload,
    HudZoomTrack,
    HudZoomKnob,
    HudAimPad,
    BulletFull,
    BulletEmpty,
    KillMark,
    KillMarkHead,
    IndicatorHuman,
    IndicatorBomb,
    IndicatorArrow,
    ReviveRing,
    TutorialHand,
    Products[0],
    Products[1],
    Products[2],
    Products[3],
    Products[4],
    Products[5],
    Products[6],
    Maps[0],
    Maps[1],
    Maps[2],
    Maps[3],
    Maps[4],
    Maps[5],
    Maps[6],
    Maps[7],
    SplashBackdrop,
    LoadingBackdrop,
    LoadingTrack,
    LoadingBar,
    UpdateTrack,
    UpdateBar,
    UpdateDialog,
    UpdateButton,
    BannerBackground,
};

}  // namespace game::SpriteNames
