#include "tools/contentgen/Levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include <glm/glm.hpp>

#include "game/models/LevelLayoutText.h"
#include "game/level/StanceEyeHeight.h"
#include "game/models/LevelSerializationData.h"
#include "game/targets/SceneTargetPoint.h"
#include "tools/contentgen/Gltf.h"
#include "tools/contentgen/Machines.h"
#include "tools/contentgen/Mesh.h"
#include "tools/contentgen/PrefabJson.h"
#include "tools/contentgen/Rng.h"

namespace contentgen {

namespace {

using game::TargetType;

constexpr double kPi = 3.14159265358979323846;
// How far short of the first live target the scope's pivot stands (the camera rig's projection).
constexpr double kProjectDistance = 100.0;

// Terrain grid: 20 m cells over the ten level strips and the ground the targets stand on.
constexpr double kGridStep = 20.0;
constexpr double kGridMinX = -400.0, kGridMaxX = 400.0;
constexpr double kGridMinZ = -100.0, kGridMaxZ = 500.0;
constexpr int kGridW = static_cast<int>((kGridMaxX - kGridMinX) / kGridStep) + 1;
constexpr int kGridD = static_cast<int>((kGridMaxZ - kGridMinZ) / kGridStep) + 1;

constexpr const char* kGroundLayer = "NoShadow";

// Level strips: each level of a scene plays around its own x = StripX(...), looking towards +z.
constexpr double kStripSpacing = 70.0;
constexpr double kStripHalfWidth = 25.0;
constexpr int kStrips = 10;
// Icons the battle HUD's target strip holds across the 1080 px of the screen at 72 px each, with
// half an icon to spare at either end.
constexpr int kTargetStripIcons = 14;
// What a falling tower does to every man it meets, as the game plays it.
constexpr double kTowerCrushDamage = 100.0;
// Level k of the scene kind of chapter `chapter`. Each kind opens on its own strip: the kinds
// start one strip further along in chapter order, so no two open at the same spot. A night kind
// shares its land with its day twin, so its strips lie halfway between the day's: none of its
// places is one the day already showed.
double StripX(int chapter, bool night, int k)
{
    const int slot = (k - 1 + chapter) % kStrips;
    return -315.0 + (night ? kStripSpacing * 0.5 : 0.0) + kStripSpacing * slot;
}

double Smooth(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// What the player crouches or stands behind at a hide point: each place builds its own.
enum class Cover { Wall, Crates, Sandbags, Corner };

// One place (a day kind and its night twin share it): the land's shape and what stands on it.
struct Place {
    std::string name;
    std::function<double(double, double)> height;  // metres, before the grid is laid
    glm::vec4 ground, rock, building, wood;
    std::string platformTag;    // what the hide points stand on
    float platformRise = 4.0f;  // the vantage point above the ground around it
    bool water = false;         // a sea between z = seaNear and z = seaFar
    double seaNear = 0.0, seaFar = 0.0;
    double roadZ = -1.0;               // a flat road along x at this z (none below 0)
    std::vector<TargetType> vehicles;  // counted machines of this place
    double nearestHuman = 60.0;        // humans stand at least this far from the hide points
    Cover cover = Cover::Wall;
};

// The land height under a road or the coast is flattened so paths sampled along it stay on it.
double DesertHeight(double x, double z)
{
    const double slope = 0.012 * std::max(z - 20.0, 0.0);
    const double dunes = 1.4 * std::sin(x / 43.0 + 0.7) * std::cos(z / 61.0) + 0.9 * std::sin((x - 2.0 * z) / 97.0);
    const double road = 1.0 - Smooth(8.0, 22.0, std::abs(z - 130.0));
    return slope + dunes * (1.0 - road);
}

double IslandHeight(double x, double z)
{
    // The near shore (the player's), the sea, the far island rising away.
    const double nearLand = 3.0 + 0.6 * std::sin(x / 37.0) - 0.02 * z;
    const double farLand = 1.5 + 0.035 * (z - 190.0) + 1.2 * std::sin(x / 51.0 + 1.3) * std::cos(z / 47.0);
    const double toSea = Smooth(35.0, 60.0, z), fromSea = Smooth(165.0, 195.0, z);
    const double land = z < 110.0 ? nearLand : farLand;
    const double sea = -4.0;
    const double blend = z < 110.0 ? toSea : 1.0 - fromSea;
    return land * (1.0 - blend) + sea * blend;
}

double SnowHeight(double x, double z)
{
    const double mountain = 0.05 * std::max(z - 10.0, 0.0);
    return mountain + 2.2 * std::sin(x / 53.0) * std::sin(z / 71.0 + 0.4) + 0.8 * std::cos((x + z) / 29.0);
}

double ValleyHeight(double x, double z)
{
    const double floor = 0.018 * std::max(z - 20.0, 0.0);
    const double sides = 1.5 * std::sin(x / 60.0) * std::cos(z / 90.0);
    const double road = 1.0 - Smooth(8.0, 22.0, std::abs(z - 110.0));
    return floor + sides * (1.0 - road) + 0.6 * std::sin(z / 23.0 + x / 41.0) * (1.0 - road);
}

const std::vector<Place>& Places()
{
    static const std::vector<Place> places = [] {
        std::vector<Place> p(4);
        p[0] = {"Desert",
                DesertHeight,
                Colour(0xC9B27E),
                Colour(0xA08A64),
                Colour(0xBFA584),
                Colour(0x8A6A44),
                "Stone",
                4.0f,
                false,
                0,
                0,
                130.0,
                {TargetType::TargetCar, TargetType::TargetMoveCar},
                60.0};
        p[1] = {"Island",
                IslandHeight,
                Colour(0x7FA35A),
                Colour(0x8C8577),
                Colour(0xC8BFA8),
                Colour(0x86623D),
                "Wood",
                5.0f,
                true,
                60.0,
                165.0,
                -1.0,
                {TargetType::TargetBoat1, TargetType::TargetBoat2},
                190.0};
        p[2] = {"Snow",
                SnowHeight,
                Colour(0xD2DAE4),
                Colour(0x8D939C),
                Colour(0x9A8C7C),
                Colour(0x6E5440),
                "Stone",
                6.0f,
                false,
                0,
                0,
                -1.0,
                {TargetType::TargetHelicopter, TargetType::TargetHelicopterOneHit},
                60.0};
        p[3] = {"Valley",
                ValleyHeight,
                Colour(0x6E8F4A),
                Colour(0x7D7466),
                Colour(0xB5A48A),
                Colour(0x7A5A3A),
                "Stone",
                4.0f,
                false,
                0,
                0,
                110.0,
                {TargetType::TargetUAV, TargetType::TargetHelicopterOneHitTake},
                60.0};
        p[1].cover = Cover::Crates;
        p[2].cover = Cover::Sandbags;
        p[3].cover = Cover::Corner;
        return p;
    }();
    return places;
}

// The land as it is laid: heights on the grid, rounded as stored, triangles split along the
// (i, j)-(i+1, j+1) diagonal. Height() answers for the triangles, so what stands on the land
// stands on the collider the physics and the navigation build see.
class Terrain {
public:
    explicit Terrain(const Place& place) : m_H(static_cast<std::size_t>(kGridW * kGridD))
    {
        for (int j = 0; j < kGridD; ++j)
            for (int i = 0; i < kGridW; ++i)
                m_H[Index(i, j)] = Round(place.height(kGridMinX + i * kGridStep, kGridMinZ + j * kGridStep), 2);
    }

    double At(int i, int j) const { return m_H[Index(i, j)]; }

    double Height(double x, double z) const
    {
        const double gx = std::clamp((x - kGridMinX) / kGridStep, 0.0, kGridW - 1.0001);
        const double gz = std::clamp((z - kGridMinZ) / kGridStep, 0.0, kGridD - 1.0001);
        const int i = static_cast<int>(gx), j = static_cast<int>(gz);
        const double u = gx - i, v = gz - j;
        const double h00 = At(i, j), h10 = At(i + 1, j), h01 = At(i, j + 1), h11 = At(i + 1, j + 1);
        if (u >= v) return h00 + u * (h10 - h00) + v * (h11 - h10);
        return h00 + v * (h01 - h00) + u * (h11 - h01);
    }

    // The highest land within `r` of (x, z), sampled every metre.
    double Highest(double x, double z, double r) const
    {
        double best = -1e9;
        for (double dx = -r; dx <= r; dx += 1.0)
            for (double dz = -r; dz <= r; dz += 1.0) best = std::max(best, Height(x + dx, z + dz));
        return best;
    }
    double Lowest(double x, double z, double r) const
    {
        double best = 1e9;
        for (double dx = -r; dx <= r; dx += 1.0)
            for (double dz = -r; dz <= r; dz += 1.0) best = std::min(best, Height(x + dx, z + dz));
        return best;
    }

private:
    static std::size_t Index(int i, int j) { return static_cast<std::size_t>(j * kGridW + i); }
    std::vector<double> m_H;
};

// How a scene kind looks: the place, and day or night.
struct Look {
    bool night = false;
    glm::vec4 fog, sky, equator, groundAmbient, sun;
    float fogStart = 0.0f, fogEnd = 1400.0f, ambientIntensity = 1.0f, sunIntensity = 1.1f;
    std::string fogMode = "Linear";
};

struct Kind {
    std::string name;
    const Place* place;
    Look look;
    std::uint64_t seed;
};

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = [] {
        const auto& p = Places();
        auto day = [](std::uint32_t fog, std::uint32_t sky, std::uint32_t eq, std::uint32_t gr, float end) {
            Look l;
            l.fog = Colour(fog);
            l.sky = Colour(sky);
            l.equator = Colour(eq);
            l.groundAmbient = Colour(gr);
            l.sun = Colour(0xFFF5E0);
            l.fogStart = 200.0f;
            l.fogEnd = end;
            // Lit flat land stays under white, so slopes and roofs still shade.
            l.ambientIntensity = 0.75f;
            l.sunIntensity = 0.85f;
            return l;
        };
        // Moonlit: land, roofs and men still show dimly before the scope's night vision opens.
        auto night = [](std::uint32_t fog, std::uint32_t sky, float end) {
            Look l;
            l.night = true;
            l.fog = Colour(fog);
            l.sky = Colour(sky);
            l.equator = Colour(0x202A38);
            l.groundAmbient = Colour(0x10141A);
            l.sun = Colour(0xA8BCE8);
            l.fogStart = 150.0f;
            l.fogEnd = end;
            l.ambientIntensity = 0.8f;
            l.sunIntensity = 0.55f;
            return l;
        };
        std::vector<Kind> k;
        // The equator colour is the haze the sky pales to at the horizon, and the side light.
        k.push_back({"Desert", &p[0], day(0xE1D4A6, 0x6A94D0, 0xA8B8C8, 0x615940, 1400.0f), 101});
        k.back().look.fog = glm::vec4(0.884f, 0.83f, 0.65f, 1.0f);
        k.push_back({"Island", &p[1], day(0x83B178, 0x5E9AE0, 0x98BCD8, 0x4A5A38, 1300.0f), 201});
        k.back().look.fog = glm::vec4(0.515f, 0.695f, 0.47f, 1.0f);
        k.push_back({"Snow", &p[2], day(0xD8DEE6, 0x8AA8D0, 0xB8C4D2, 0x70747A, 1100.0f), 301});
        k.push_back({"Valley", &p[3], day(0xB4C4B0, 0x6A98D4, 0xA0B8D0, 0x4C5238, 1300.0f), 401});
        k.push_back({"Desert_Night", &p[0], night(0x1E2638, 0x24304A, 900.0f), 501});
        k.push_back({"Island_Night", &p[1], night(0x1A2834, 0x203048, 850.0f), 601});
        k.push_back({"Snow_Night", &p[2], night(0x263040, 0x283650, 800.0f), 701});
        k.push_back({"Valley_Night", &p[3], night(0x1A2420, 0x202C40, 850.0f), 801});
        return k;
    }();
    return kinds;
}

// ---- The level plans -----------------------------------------------------------------------

struct TargetPlan {
    TargetType kind = TargetType::Target1;
    int posture = 1;
    glm::dvec3 at{0.0};
    double yaw = 180.0;
    std::vector<glm::dvec3> path;  // patrol or travel route; empty: stands
    bool useNav = true;
    int ridesOn = -1;  // index in its area of the helicopter it rides; -1: none
    bool boss = false;
};

struct AreaPlan {
    int stance = 2;
    glm::dvec3 hide{0.0};  // feet of the player
    double yaw = 0.0;      // facing of the hide point
    bool carrier = false;
    std::vector<glm::dvec3> flight;  // the carrier's route to the hide point
    std::vector<TargetPlan> targets;
    glm::dvec2 xLimit{-10.0, 10.0}, yLimit{-6.0, 6.0};
    double platformTop = 0.0;  // the surface the player stands on (no platform in the air)
};

struct LevelPlan {
    int k = 1;  // number within the scene
    int global = 1;
    double stripX = 0.0;          // the middle of the strip the level plays in
    std::vector<AreaPlan> areas;  // area 0 first
};

// A target the target table counts for passing the level: it has its icon in the strip.
bool InStrip(TargetType t)
{
    switch (t) {
    case TargetType::TargetDrum:
    case TargetType::TargetDrum2Kill:
    case TargetType::TargetCargo:
    case TargetType::TargetHostage:
    case TargetType::TargetC4:
    case TargetType::TargetCoinBox:
    case TargetType::None: return false;
    default: return true;
    }
}

bool IsHuman(TargetType t)
{
    switch (t) {
    case TargetType::Target1:
    case TargetType::Target2:
    case TargetType::Target3:
    case TargetType::TargetDefent:
    case TargetType::TargetArmsdealer:
    case TargetType::TargetBrask:
    case TargetType::TargetTattooGuy:
    case TargetType::TargetHostage: return true;
    default: return false;
    }
}

double Health(TargetType t)
{
    switch (t) {
    case TargetType::Target1: return 100;
    case TargetType::Target2: return 150;
    case TargetType::Target3: return 200;
    case TargetType::TargetDefent: return 300;
    case TargetType::TargetArmsdealer: return 400;
    case TargetType::TargetBrask: return 500;
    case TargetType::TargetTattooGuy: return 600;
    default: return 250;
    }
}

// The damage of the gun a player who buys every better gun he can afford holds at level g; the
// plans pick enemies that gun brings down in about two body hits. The tables' check holds the real
// numbers; this only shapes the fights.
double PlannedDamage(int g)
{
    static const int from[] = {1, 3, 6, 10, 15, 20, 26, 32, 38, 45, 52, 60, 67, 74};
    double d = 50.0;
    for (int i = 0; i < 14; ++i)
        if (g >= from[i]) d = 50.0 + 15.0 * i;
    return d;
}

std::vector<TargetType> HumanPool(int g)
{
    const double d = PlannedDamage(g);
    std::vector<TargetType> pool;
    for (TargetType t : {TargetType::Target1, TargetType::Target2, TargetType::Target3, TargetType::TargetDefent,
                         TargetType::TargetArmsdealer, TargetType::TargetBrask, TargetType::TargetTattooGuy}) {
        if (Health(t) <= 2.0 * d) pool.push_back(t);
    }
    // Keep the weakest out once stronger ones come, so the fights grow.
    while (pool.size() > 3) pool.erase(pool.begin());
    return pool;
}

// A boss of the chapter's last level: the strongest man three body hits bring down.
TargetType Boss(int g)
{
    const double d = PlannedDamage(g);
    TargetType boss = TargetType::Target2;
    for (TargetType t : {TargetType::Target3, TargetType::TargetDefent, TargetType::TargetArmsdealer,
                         TargetType::TargetBrask, TargetType::TargetTattooGuy}) {
        if (Health(t) <= 3.0 * d) boss = t;
    }
    return boss;
}

glm::dvec3 OnLand(const Terrain& land, double x, double z) { return {x, land.Height(x, z), z}; }

double YawTowards(const glm::dvec3& from, const glm::dvec3& to)
{
    return std::atan2(to.x - from.x, to.z - from.z) * 180.0 / kPi;
}

class Planner {
public:
    Planner(const Kind& kind, const Terrain& land, int chapter) : m_Kind(kind), m_Land(land), m_Chapter(chapter) {}

    LevelPlan Plan(int k)
    {
        Rng rng(m_Kind.seed * 1000 + static_cast<std::uint64_t>(k));
        LevelPlan level;
        level.k = k;
        level.global = m_Chapter * 10 + k;
        const int g = level.global;
        const double cx = StripX(m_Chapter, m_Kind.look.night, k);
        level.stripX = cx;
        const int fought = g <= 2 ? 1 : (g <= 15 ? 2 : (g <= 45 ? 3 : 4));
        int total = std::min(2 + g / 5, 18);
        if (k == 10) total += 1;

        AreaPlan start;
        start.stance = 2;
        start.hide = OnLand(m_Land, cx - 17.0, -21.0);
        start.platformTop = start.hide.y;
        // The Valley's last day level is played from a helicopter: it takes off at the start and
        // hovers where every area is fought from (a carrier flies once; later areas only arrive).
        const bool carried = m_Kind.name == "Valley" && k == 10;
        const double hoverX = cx - 12.0;
        const glm::dvec3 hover(hoverX, Round(m_Land.Highest(hoverX, 60.0, 25.0) + 40.0, 2), 60.0);
        if (carried) {
            start.carrier = true;
            start.flight = {start.hide + glm::dvec3(0.0, 2.0, 0.0),
                            {hoverX - 3.0, hover.y - 12.0, 10.0},
                            {hoverX - 1.0, hover.y - 3.0, 40.0},
                            hover};
        }
        level.areas.push_back(start);

        const Place& place = *m_Kind.place;
        int humansLeft = total;
        const bool hasVehicles = g >= 10 && !place.vehicles.empty();
        for (int a = 1; a <= fought; ++a) {
            AreaPlan area;
            area.stance = a % 3 == 0 ? 3 : (a % 2 == 0 ? 1 : 2);
            if (g <= 2) area.stance = 1;
            const double hx = cx + (a - 1) * 9.0 - 12.0;
            const double hz = a * 4.0;
            const double ground = m_Land.Highest(hx, hz, 6.0);
            const double rise = place.platformRise + (a - 1) * 1.5;
            area.platformTop = Round(ground + rise, 2);
            area.hide = {hx, area.platformTop, hz};

            const bool carrier = carried;
            if (carrier) {
                area.carrier = true;
                area.hide = hover;
                area.platformTop = hover.y;
                area.stance = 2;
            }

            int count = a == fought ? humansLeft : std::max(1, total / fought);
            humansLeft -= count;
            const std::vector<TargetType> pool = HumanPool(g);
            double dist = std::min(55.0 + 2.6 * g + a * 12.0, 330.0);
            if (carrier) dist = std::max(dist, 140.0);
            for (int i = 0; i < count; ++i) {
                TargetPlan t;
                t.kind = pool[static_cast<std::size_t>(rng.Next() % pool.size())];
                if (k == 10 && a == fought && i == count - 1) {
                    t.kind = Boss(g);
                    t.boss = true;
                }
                t.posture = g < 5 ? 1 : 1 + static_cast<int>(rng.Next() % 3);
                if (g < 12 && t.posture == 3) t.posture = 2;
                const double d = std::max(dist + rng.Range(-10.0, 20.0), place.nearestHuman);
                const double side = (i - (count - 1) * 0.5) * 7.0 + rng.Range(-1.5, 1.5);
                const double lateral =
                    std::clamp(side, -std::min(kStripHalfWidth, 0.4 * d), std::min(kStripHalfWidth, 0.4 * d));
                t.at = Spot(area, cx, cx + lateral, area.hide.z + d, PostureHeadHeight(t.posture));
                t.yaw = YawTowards(t.at, area.hide);
                // One walker an area, from level 8 on, where his whole walk is in view.
                if (g >= 8 && i == 0 && t.posture == 1) {
                    const glm::dvec3 b = OnLand(m_Land, t.at.x + 8.0, t.at.z + 2.0);
                    if (Fits(area, cx, b, PostureHeadHeight(1)) && KeepsToTheLand(t.at, b)) t.path = {t.at, b};
                }
                area.targets.push_back(t);
            }
            // Things that are not counted: a drum by a man, a hostage held by one, a cargo over
            // one, a bomb, a coin box.
            const glm::dvec3 by = area.targets.front().at;
            if (g >= 4 && a == 1)
                Add(area, g % 3 == 0 ? TargetType::TargetDrum2Kill : TargetType::TargetDrum, by, 2.5, 0.0);
            if (g >= 9 && a == fought && g % 2 == 1)
                Add(area, TargetType::TargetHostage, area.targets.back().at, -1.8, 0.0);
            if (g >= 14 && a == 2 && g % 4 == 2) Add(area, TargetType::TargetCargo, by, 0.0, 7.0);
            if (g >= 18 && a == 1 && g % 5 == 3) Add(area, TargetType::TargetC4, by, -2.5, 0.0);
            if (g >= 6 && a == fought && g % 4 == 0)
                Add(area, TargetType::TargetCoinBox, area.targets.front().at, 3.5, 0.0);
            // A machine an area from level 8 on, in the areas after the first.
            if (hasVehicles && a >= 2 && (g + a) % 2 == 0) AddVehicle(area, place, cx, g, a);
            if (g >= 12 && a == 1 && m_Kind.name.rfind("Snow", 0) == 0 && g % 3 == 0) AddVehicle(area, place, cx, g, a);
            Frame(area);
            level.areas.push_back(area);
        }
        HoldToStrip(level);
        return level;
    }

private:
    // Gentle land inside the strip, seen over the land from the hide point.
    bool Fits(const AreaPlan& area, double cx, const glm::dvec3& p, double head) const
    {
        if (std::abs(p.x - cx) > kStripHalfWidth) return false;
        if (m_Land.Highest(p.x, p.z, 1.5) - m_Land.Lowest(p.x, p.z, 1.5) > 0.45) return false;
        const glm::dvec3 eye = area.hide + glm::dvec3(0.0, StanceEyeHeight(area.stance), 0.0);
        const glm::dvec3 aim = p + glm::dvec3(0.0, head, 0.0);
        const double length = glm::length(aim - eye);
        for (double s = 2.0; s < length - 1.0; s += 2.0) {
            const glm::dvec3 q = eye + (aim - eye) * (s / length);
            if (m_Land.Height(q.x, q.z) > q.y - 0.2) return false;
        }
        return true;
    }

    // A straight walk from a to b stays on the land between them, not over a hollow or through a rise.
    bool KeepsToTheLand(const glm::dvec3& a, const glm::dvec3& b) const
    {
        const double length = std::hypot(b.x - a.x, b.z - a.z);
        for (double s = 0.0; s <= length; s += 0.5) {
            const glm::dvec3 p = a + (b - a) * (s / length);
            if (std::abs(m_Land.Height(p.x, p.z) - p.y) > 0.3) return false;
        }
        return true;
    }

    // The spot nearest the wanted one that fits: a few metres aside, then nearer or farther.
    glm::dvec3 Spot(const AreaPlan& area, double cx, double x, double z, double head) const
    {
        for (double back : {0.0, 8.0, -8.0, 16.0, -16.0, 24.0, -24.0, 32.0, -32.0, 48.0, -48.0})
            for (double aside : {0.0, 3.0, -3.0, 6.0, -6.0, 9.0, -9.0, 12.0, -12.0}) {
                const glm::dvec3 p = OnLand(m_Land, x + aside, z - back);
                if (Fits(area, cx, p, head)) return p;
            }
        throw std::logic_error(m_Kind.name + ": no spot in view near " + std::to_string(x) + ", " + std::to_string(z));
    }

    void Add(AreaPlan& area, TargetType kind, const glm::dvec3& near, double side, double up)
    {
        TargetPlan t;
        t.kind = kind;
        t.at = OnLand(m_Land, near.x + side, near.z + (kind == TargetType::TargetHostage ? 0.8 : 0.0));
        t.at.y += up;
        t.yaw = YawTowards(t.at, area.hide);
        t.useNav = kind == TargetType::TargetHostage;
        area.targets.push_back(t);
    }

    void AddVehicle(AreaPlan& area, const Place& place, double cx, int g, int a)
    {
        TargetPlan t;
        t.kind = place.vehicles[static_cast<std::size_t>((g + a) / 2 % static_cast<int>(place.vehicles.size()))];
        t.useNav = false;
        const double z0 = area.hide.z;
        switch (t.kind) {
        case TargetType::TargetCar: {
            t.at = OnLand(m_Land, cx - 10.0, place.roadZ);
            t.yaw = 90.0;
            break;
        }
        case TargetType::TargetMoveCar: {
            const double y = m_Land.Height(cx, place.roadZ);
            for (double x = -24.0; x <= 24.0; x += 12.0) t.path.push_back({cx + x, y, place.roadZ});
            t.at = t.path.front();
            t.yaw = 90.0;
            break;
        }
        case TargetType::TargetBoat1:
        case TargetType::TargetBoat2: {
            const double z = 95.0 + (g % 4) * 12.0;
            for (double x = -24.0; x <= 24.0; x += 12.0) t.path.push_back({cx + x, 0.0, z});
            t.at = t.path.front();
            t.yaw = 90.0;
            break;
        }
        default: {  // aircraft cross the view well above the land
            const double z = z0 + std::min(120.0 + 2.0 * g, 260.0);
            const double top = m_Land.Highest(cx, z, kStripHalfWidth + 5.0);
            const double y = Round(top + (t.kind == TargetType::TargetUAV ? 18.0 : 28.0), 2);
            for (double x = -24.0; x <= 24.0; x += 12.0) t.path.push_back({cx + x, y, z});
            t.at = t.path.front();
            t.yaw = 90.0;
            break;
        }
        }
        area.targets.push_back(t);
        // The passenger helicopter takes two men aboard; riders are bound to a wave, of which there
        // are three.
        if (t.kind == TargetType::TargetHelicopterOneHitTake && a <= 3) {
            const int heli = static_cast<int>(area.targets.size()) - 1;
            for (int r = 0; r < 2; ++r) {
                TargetPlan rider;
                rider.kind = HumanPool(g).front();
                rider.at = t.at;
                rider.yaw = t.yaw;
                rider.useNav = false;
                rider.ridesOn = heli;
                area.targets.push_back(rider);
            }
        }
    }

    // The battle HUD shows an icon for every counted target of the level in one strip across the
    // top: the counted targets are held to what it shows. Standing men of the fullest area go,
    // never the last two of an area, a walker, a rider, the boss or a man something else was set by;
    // for each, the weakest man left takes the strongest kind the level has.
    void HoldToStrip(LevelPlan& level)
    {
        int counted = 0;
        for (const AreaPlan& area : level.areas)
            for (const TargetPlan& t : area.targets) counted += InStrip(t.kind) ? 1 : 0;
        std::vector<bool> changed(level.areas.size(), false);
        while (counted > kTargetStripIcons) {
            AreaPlan* fullest = nullptr;
            std::size_t fullestArea = 0;
            int most = 0, drop = -1;
            for (std::size_t a = 0; a < level.areas.size(); ++a) {
                AreaPlan& area = level.areas[a];
                int here = 0, candidate = -1;
                for (std::size_t i = 0; i < area.targets.size(); ++i) {
                    const TargetPlan& t = area.targets[i];
                    if (!InStrip(t.kind)) continue;
                    ++here;
                    if (!IsHuman(t.kind) || !t.path.empty() || t.ridesOn >= 0 || t.boss || SetBy(area, t)) continue;
                    // The weakest goes (the farthest of equals): the chapter keeps its strength.
                    if (candidate < 0 ||
                        Health(t.kind) <= Health(area.targets[static_cast<std::size_t>(candidate)].kind))
                        candidate = static_cast<int>(i);
                }
                if (candidate >= 0 && here > 2 && here > most) {
                    most = here;
                    drop = candidate;
                    fullest = &area;
                    fullestArea = a;
                }
            }
            if (fullest == nullptr)
                throw std::runtime_error("level " + std::to_string(level.global) +
                                         ": its counted targets do not fit the strip");
            fullest->targets.erase(fullest->targets.begin() + drop);
            for (TargetPlan& t : fullest->targets)
                if (t.ridesOn > drop) --t.ridesOn;
            // The fight keeps its weight: the weakest man left takes the strongest kind of the level.
            const TargetType strongest = HumanPool(level.global).back();
            TargetPlan* weakest = nullptr;
            for (TargetPlan& t : fullest->targets)
                if (IsHuman(t.kind) && InStrip(t.kind) && !t.boss &&
                    (weakest == nullptr || Health(t.kind) < Health(weakest->kind)))
                    weakest = &t;
            if (weakest != nullptr && Health(weakest->kind) < Health(strongest)) weakest->kind = strongest;
            changed[fullestArea] = true;
            --counted;
        }
        for (std::size_t a = 0; a < level.areas.size(); ++a)
            if (changed[a]) Frame(level.areas[a]);
    }

    // Something not fought stands by the man: a drum, a hostage, a cargo, a bomb or a coin box.
    static bool SetBy(const AreaPlan& area, const TargetPlan& man)
    {
        for (const TargetPlan& t : area.targets)
            if (!InStrip(t.kind) && std::hypot(t.at.x - man.at.x, t.at.z - man.at.z) < 4.0) return true;
        return false;
    }

    // The hide point faces the middle of its targets and may look a little past the outermost.
    //
    // The scope does not look from the roof: after each shot its pivot moves onto the hide point's
    // forward axis, at the depth of the point 100 m short of the area's first live target (the
    // first listed), never behind the hide point. The targets are listed nearest first, so none
    // stands behind a pivot, and the limits cover every target from every pivot it can be seen from
    // (that of any target listed before it, or its own).
    void Frame(AreaPlan& area)
    {
        glm::dvec3 mid(0.0);
        for (const TargetPlan& t : area.targets) mid += t.at;
        mid /= static_cast<double>(area.targets.size());
        area.yaw = Round(YawTowards(area.hide, mid), 1);
        const double facing = area.yaw * kPi / 180.0;
        const glm::dvec3 forward(std::sin(facing), 0.0, std::cos(facing));
        const glm::dvec3 eye = area.hide + glm::dvec3(0.0, StanceEyeHeight(area.stance), 0.0);
        auto points = [](const TargetPlan& t) {
            std::vector<glm::dvec3> all{t.at};
            all.insert(all.end(), t.path.begin(), t.path.end());
            return all;
        };
        auto depth = [&](const glm::dvec3& p) { return glm::dot(p - area.hide, forward); };
        SortNearestFirst(area, [&](const TargetPlan& t) {
            double nearest = depth(t.at);
            for (const glm::dvec3& p : t.path) nearest = std::min(nearest, depth(p));
            return nearest;
        });

        auto pivotFor = [&](const glm::dvec3& p) {
            const glm::dvec3 toHide = area.hide - p;
            const glm::dvec3 q = glm::length(toHide) > 0.0 ? p + glm::normalize(toHide) * kProjectDistance : p;
            return eye + forward * std::max(0.0, depth(q));
        };
        // Positive pitch looks down.
        auto pitchTo = [](const glm::dvec3& from, const glm::dvec3& p) {
            return std::atan2(from.y - p.y, std::hypot(p.x - from.x, p.z - from.z)) * 180.0 / kPi;
        };
        // With a passenger helicopter the outer pivot turns to it and follows it all the area, in
        // flight and once it has come down.
        std::vector<glm::dvec3> lookAt;
        for (const TargetPlan& t : area.targets) {
            if (t.ridesOn < 0) continue;
            for (const glm::dvec3& h : points(area.targets[static_cast<std::size_t>(t.ridesOn)])) {
                lookAt.push_back(h);
                lookAt.push_back({h.x, m_Land.Height(h.x, h.z), h.z});
            }
            break;
        }

        double yawMin = 0.0, yawMax = 0.0, pitchMin = 0.0, pitchMax = 0.0;
        std::vector<glm::dvec3> pivots;
        for (const glm::dvec3& h : lookAt) pivots.push_back(pivotFor(h));
        for (const TargetPlan& t : area.targets) {
            for (const glm::dvec3& p : points(t)) pivots.push_back(pivotFor(p));
            for (const glm::dvec3& pivot : pivots) {
                // The frames the view turns in from there: the hide point's, and facing the helicopter.
                std::vector<glm::dvec2> frames{{area.yaw, 0.0}};
                for (const glm::dvec3& h : lookAt) frames.push_back({YawTowards(pivot, h), pitchTo(pivot, h)});
                for (const glm::dvec2& frame : frames) {
                    for (const glm::dvec3& p : points(t)) {
                        double y = YawTowards(pivot, p) - frame.x;
                        while (y > 180.0) y -= 360.0;
                        while (y < -180.0) y += 360.0;
                        const double pitch = pitchTo(pivot, p + glm::dvec3(0.0, 1.0, 0.0)) - frame.y;
                        yawMin = std::min(yawMin, y);
                        yawMax = std::max(yawMax, y);
                        pitchMin = std::min(pitchMin, pitch);
                        pitchMax = std::max(pitchMax, pitch);
                    }
                }
            }
        }
        area.xLimit = {std::floor(yawMin - 6.0), std::ceil(yawMax + 6.0)};
        area.yLimit = {std::floor(pitchMin - 5.0), std::ceil(pitchMax + 5.0)};
    }

    // A stable sort by `key`, riders kept pointing at their helicopters.
    template <class Key>
    static void SortNearestFirst(AreaPlan& area, Key key)
    {
        std::vector<std::size_t> order(area.targets.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::vector<double> keys;
        for (const TargetPlan& t : area.targets) keys.push_back(key(t));
        std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) { return keys[l] < keys[r]; });
        std::vector<int> moved(order.size());
        std::vector<TargetPlan> sorted;
        for (std::size_t i = 0; i < order.size(); ++i) {
            moved[order[i]] = static_cast<int>(i);
            sorted.push_back(area.targets[order[i]]);
        }
        for (TargetPlan& t : sorted)
            if (t.ridesOn >= 0) t.ridesOn = moved[static_cast<std::size_t>(t.ridesOn)];
        area.targets = std::move(sorted);
    }

    const Kind& m_Kind;
    const Terrain& m_Land;
    int m_Chapter;
};

// ---- Scene objects -------------------------------------------------------------------------

Json Solid(const std::string& name, const glm::dvec3& centre, const glm::dvec3& size, const glm::vec4& colour,
           const std::string& tag, double yaw = 0.0, const std::string& layer = "Scenery")
{
    Json o = Object(name, glm::vec3(centre), glm::vec3(0.0f, static_cast<float>(yaw), 0.0f));
    o["layer"] = layer;
    if (!tag.empty()) o["tag"] = tag;
    o["scale"] = Vec(glm::vec3(size));
    Component(o, BoxCollider(glm::vec3(0.0f), glm::vec3(1.0f)));
    Component(o, Json{{"type", "PrimitiveRenderer"}, {"shape", "Cube"}, {"color", Vec(colour)}});
    return o;
}

Json PathObject(const std::string& name, const std::vector<glm::dvec3>& points, const std::string& kind,
                bool looped = false, double time = 5.0)
{
    Json o = Object(name);
    Json waypoints = Json::array();
    for (const glm::dvec3& p : points) waypoints.push_back(Json{{"position", Vec(glm::vec3(p))}});
    Json c{{"type", "SmoothPath"}, {"waypoints", std::move(waypoints)}};
    if (looped) c["looped"] = true;
    c["animationTime"] = Number(time);
    c["kind"] = kind;
    Component(o, std::move(c));
    return o;
}

Json Point(const std::string& name, const glm::dvec3& at, double yaw)
{
    return Object(name, glm::vec3(at), glm::vec3(0.0f, static_cast<float>(Round(yaw, 1)), 0.0f));
}

void AddTerrain(FileSet& files, const Place& place, const Terrain& land, Json& geometry)
{
    // The drawn land: one flat-coloured face pair a cell, coloured by height and slope.
    Mesh mesh;
    mesh.name = place.name + "Terrain";
    std::vector<glm::vec3> verts;
    for (int j = 0; j < kGridD; ++j)
        for (int i = 0; i < kGridW; ++i)
            verts.emplace_back(static_cast<float>(kGridMinX + i * kGridStep), static_cast<float>(land.At(i, j)),
                               static_cast<float>(kGridMinZ + j * kGridStep));
    auto idx = [](int i, int j) { return static_cast<std::uint32_t>(j * kGridW + i); };
    for (int j = 0; j + 1 < kGridD; ++j)
        for (int i = 0; i + 1 < kGridW; ++i) {
            const std::uint32_t a = idx(i, j), b = idx(i + 1, j), c = idx(i + 1, j + 1), d = idx(i, j + 1);
            for (const auto& tri : {std::array<std::uint32_t, 3>{a, c, b}, std::array<std::uint32_t, 3>{a, d, c}}) {
                const glm::vec3 p0 = verts[tri[0]], p1 = verts[tri[1]], p2 = verts[tri[2]];
                const glm::vec3 n = glm::normalize(glm::cross(p1 - p0, p2 - p0));
                const float mid = (p0.y + p1.y + p2.y) / 3.0f;
                glm::vec4 paint = n.y < 0.93f ? place.rock : place.ground;
                if (place.water && mid < 0.2f) paint = Colour(0xB8A878);  // sea bed and beach
                const float shade = 0.94f + 0.06f * std::sin(p0.x * 0.37f + p0.z * 0.23f);
                paint = glm::vec4(glm::vec3(paint) * shade, 1.0f);
                const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
                for (const glm::vec3& p : {p0, p1, p2}) {
                    Vertex v;
                    v.position = p;
                    v.normal = n;
                    v.colour = paint;
                    mesh.vertices.push_back(v);
                }
                for (std::uint32_t q = 0; q < 3; ++q) mesh.indices.push_back(base + q);
            }
        }
    Model model;
    model.meshes.push_back(std::move(mesh));
    model.AddMeshNode(0, place.name + "Terrain", -1);
    const std::string asset = "models/levels/" + place.name + "Terrain.glb";
    if (!files.Has(asset)) files.Add(asset, WriteGlb(model));

    // Untagged land: a miss shows dust.
    // On the layer the blob shadows fall on; shots stop on it as on scenery.
    Json o = Object("Terrain");
    o["model"] = asset;
    o["layer"] = kGroundLayer;
    // Shots and feet meet the drawn land itself: the collider names the model's mesh.
    Component(o, Json{{"type", "MeshCollider"}, {"model", asset}, {"mesh", place.name + "Terrain"}});
    Child(geometry, std::move(o));

    if (place.water) {
        // The sea: on the water layer, which the aim cast does not meet, tagged for its splash.
        Json sea = Solid("Sea", {0.0, -0.25, (place.seaNear + place.seaFar) * 0.5},
                         {kGridMaxX - kGridMinX, 0.5, place.seaFar - place.seaNear + 60.0}, Colour(0x2F6F9A), "Water",
                         0.0, "Water");
        Child(geometry, std::move(sea));
    }
}

// The cover 1.2 m in front of a hide point, up to kCoverBelowEye under the eye, across the
// middle of the view: a wall, a row of crates, sandbags laid in courses or a wall round a corner.
void AddCover(Json& geometry, const Place& place, const std::string& prefix, const AreaPlan& area,
              const glm::vec4& wallColour)
{
    const double yawRad = area.yaw * kPi / 180.0;
    const glm::dvec3 fwd(std::sin(yawRad), 0.0, std::cos(yawRad));
    const glm::dvec3 right(fwd.z, 0.0, -fwd.x);
    const double coverH = StanceEyeHeight(area.stance) - kCoverBelowEye;
    const glm::dvec3 front = area.hide + fwd * 1.2;
    const glm::dvec3 up(0.0, 1.0, 0.0);
    switch (place.cover) {
    case Cover::Wall:
        Child(geometry, Solid(prefix + "Cover", front + up * (coverH * 0.5), {3.0, coverH, 0.4}, wallColour,
                              place.platformTag, area.yaw));
        break;
    case Cover::Crates: {
        // The middle crate stands highest, the outer two a little lower and turned.
        const double heights[] = {coverH * 0.8, coverH, coverH * 0.8};
        const double turns[] = {6.0, 0.0, -8.0};
        for (int i = 0; i < 3; ++i) {
            const double h = heights[i];
            const glm::dvec3 at = front + right * (1.05 * (i - 1)) + fwd * (0.1 * (i % 2)) + up * (h * 0.5);
            Child(geometry, Solid(prefix + "Cover" + std::to_string(i + 1), at, {1.0, h, 0.9}, place.wood, "Wood",
                                  area.yaw + turns[i]));
        }
        break;
    }
    case Cover::Sandbags: {
        const glm::vec4 bag = Colour(0xB3A37E);
        const int courses = std::max(2, static_cast<int>(std::round(coverH / 0.25)));
        const double h = coverH / courses;
        for (int c = 0; c < courses; ++c) {
            // Each course laid half a bag along from the one below.
            const double shift = c % 2 == 0 ? 0.0 : 0.3;
            for (int b = 0; b < 5; ++b) {
                const double along = -1.2 + 0.6 * b + shift;
                if (along > 1.35) continue;
                const glm::dvec3 at = front + right * along + up * (h * (c + 0.5));
                const glm::vec4 shade(glm::vec3(bag) * (0.92f + 0.04f * static_cast<float>((b + c) % 3)), 1.0f);
                Child(geometry, Solid(prefix + "Bag" + std::to_string(c + 1) + "_" + std::to_string(b + 1), at,
                                      {0.58, h * 0.96, 0.5}, shade, "Stone", area.yaw));
            }
        }
        break;
    }
    case Cover::Corner:
        // The wall turns back along the left, the side away from the view over his shoulder.
        Child(geometry, Solid(prefix + "Cover", front + up * (coverH * 0.5), {3.0, coverH, 0.4}, wallColour,
                              place.platformTag, area.yaw));
        Child(geometry, Solid(prefix + "CoverSide", area.hide - right * 1.7 + fwd * 0.2 + up * (coverH * 0.5),
                              {0.4, coverH, 2.4}, wallColour, place.platformTag, area.yaw));
        break;
    }
}

// What the player stands on at a hide point, and the cover in front of him.
void AddVantage(Json& geometry, const Place& place, const Terrain& land, const std::string& prefix,
                const AreaPlan& area)
{
    if (area.carrier) return;
    // An 8 m roof whose front edge the player stands near, so the mesh keeps a walkable region on it.
    const double yawRad = area.yaw * kPi / 180.0;
    const glm::dvec3 fwd(std::sin(yawRad), 0.0, std::cos(yawRad));
    const glm::dvec3 centre = area.hide - fwd * 2.0;
    const double low = land.Lowest(centre.x, centre.z, 5.0) - 0.5;
    const double top = area.platformTop;
    const glm::vec4 colour = place.platformTag == "Wood" ? place.wood : place.building;
    Child(geometry, Solid(prefix + "Roof", {centre.x, (top + low) * 0.5, centre.z}, {8.0, top - low, 8.0}, colour,
                          place.platformTag, area.yaw, kGroundLayer));
    // Stairs down the back of the roof, each step within the agent's climb, so the player walks up.
    constexpr double kRise = 0.3;
    constexpr double kRun = 1.2;
    const glm::dvec3 back = centre - fwd * 4.0;
    for (int step = 1; step <= 60; ++step) {
        const double stepTop = top - step * kRise;
        const glm::dvec3 at = back - fwd * (kRun * (step - 0.5));
        if (stepTop <= land.Highest(at.x, at.z, kRun) + 0.05) break;
        const double stepLow = land.Lowest(at.x, at.z, 1.5) - 0.5;
        Child(geometry, Solid(prefix + "Step" + std::to_string(step), {at.x, (stepTop + stepLow) * 0.5, at.z},
                              {2.4, stepTop - stepLow, kRun}, colour, place.platformTag, area.yaw, kGroundLayer));
    }
    AddCover(geometry, place, prefix, area, colour * 0.85f + glm::vec4(0, 0, 0, 0.15f));
}

// The footprint of a hide point's roof: 8 m square, its middle 2 m behind the hide point.
bool OnRoof(const AreaPlan& area, const glm::dvec3& p)
{
    const double yawRad = area.yaw * kPi / 180.0;
    const glm::dvec3 fwd(std::sin(yawRad), 0.0, std::cos(yawRad));
    const glm::dvec3 right(fwd.z, 0.0, -fwd.x);
    glm::dvec3 d = p - (area.hide - fwd * 2.0);
    d.y = 0.0;
    return std::abs(glm::dot(d, fwd)) <= 4.0 && std::abs(glm::dot(d, right)) <= 4.0;
}

// Stairs from one roof straight onto the next: without them the player climbs down the back of
// one roof and up the back of the other, five times the way, which takes him a minute crawling.
// They rise from the back half of the lower roof, beside the way from its back stairs to its hide
// point, toward the middle of the higher roof, and run a metre onto it, so the last step up is
// within the agent's climb like every other. Wide and deep steps keep a walkable middle once the
// mesh has kept the agent's radius off every edge.
void AddWalkway(Json& geometry, const Place& place, const Terrain& land, const std::string& prefix,
                const AreaPlan& from, const AreaPlan& to)
{
    if (from.carrier || to.carrier) return;
    const AreaPlan* lower = &from;
    const AreaPlan* upper = &to;
    if (to.platformTop < from.platformTop) std::swap(lower, upper);
    const double topA = lower->platformTop, topB = upper->platformTop;
    const auto middleOf = [](const AreaPlan& area, glm::dvec3& fwd) {
        const double yawRad = area.yaw * kPi / 180.0;
        fwd = {std::sin(yawRad), 0.0, std::cos(yawRad)};
        glm::dvec3 middle = area.hide - fwd * 2.0;
        middle.y = 0.0;
        return middle;
    };
    glm::dvec3 lowFwd, highFwd;
    const glm::dvec3 lowMiddle = middleOf(*lower, lowFwd), highMiddle = middleOf(*upper, highFwd);
    const glm::dvec3 lowRight(lowFwd.z, 0.0, -lowFwd.x);
    const double side = glm::dot(highMiddle - lowMiddle, lowRight) >= 0.0 ? 1.0 : -1.0;
    const glm::dvec3 a = lowMiddle - lowFwd * 2.0 + lowRight * (2.2 * side);
    const glm::dvec3 b = highMiddle;
    // Where the line first stands on the higher roof.
    double enter = 1.0;
    for (double t = 0.0; t <= 1.0; t += 0.005) {
        if (OnRoof(*upper, a + (b - a) * t)) {
            enter = t;
            break;
        }
    }
    constexpr double kRise = 0.28;
    constexpr double kOnto = 1.0;
    constexpr double kWidth = 3.6;
    const double run = glm::length(b - a) * enter + kOnto;
    const int steps = std::max(1, static_cast<int>(std::ceil((topB - topA) / kRise - 1e-9)));
    const glm::dvec3 dir = (b - a) / glm::length(b - a);
    const double yaw = std::atan2(dir.x, dir.z) * 180.0 / kPi;
    const double stepRun = run / steps;
    const glm::vec4 colour = place.platformTag == "Wood" ? place.wood : place.building;
    for (int step = 1; step <= steps; ++step) {
        const double top = topA + (topB - topA) * step / steps;
        const glm::dvec3 at = a + dir * (stepRun * (step - 0.5));
        const double low = land.Lowest(at.x, at.z, std::max(1.5, stepRun)) - 0.5;
        Child(geometry, Solid(prefix + "Walk" + std::to_string(step), {at.x, (top + low) * 0.5, at.z},
                              {kWidth, top - low, stepRun}, colour, place.platformTag, yaw, kGroundLayer));
    }
}

// Buildings behind the targets, huts and crates beside the men, containers by the machines.
using Sight = std::pair<glm::dvec3, glm::dvec3>;

// Every line of sight of a level: from each hide point's eye to each of its targets and the
// points of their routes.
std::vector<Sight> Sights(const LevelPlan& plan)
{
    std::vector<Sight> sights;
    for (const AreaPlan& area : plan.areas) {
        const glm::dvec3 eye = area.hide + glm::dvec3(0.0, StanceEyeHeight(area.stance), 0.0);
        for (const TargetPlan& t : area.targets) {
            sights.emplace_back(eye, t.at + glm::dvec3(0.0, 1.0, 0.0));
            for (const glm::dvec3& p : t.path) sights.emplace_back(eye, p + glm::dvec3(0.0, 1.0, 0.0));
        }
    }
    return sights;
}

double DistanceToSegment(const glm::dvec3& p, const Sight& s)
{
    const glm::dvec3 d = s.second - s.first;
    const double t = std::clamp(glm::dot(p - s.first, d) / glm::dot(d, d), 0.0, 1.0);
    return glm::length(p - (s.first + d * t));
}

bool OffEverySight(const glm::dvec3& p, double radius, const std::vector<Sight>& sights)
{
    for (const Sight& s : sights)
        if (DistanceToSegment(p, s) < radius) return false;
    return true;
}

// Nothing stands within `gap` of a route a man of the area walks.
bool OffEveryRoute(const glm::dvec3& p, double gap, const AreaPlan& area)
{
    for (const TargetPlan& t : area.targets) {
        if (!IsHuman(t.kind)) continue;
        for (std::size_t i = 0; i + 1 < t.path.size(); ++i) {
            const glm::dvec2 a(t.path[i].x, t.path[i].z), d = glm::dvec2(t.path[i + 1].x, t.path[i + 1].z) - a;
            const glm::dvec2 q(p.x, p.z);
            const double along = std::clamp(glm::dot(q - a, d) / glm::dot(d, d), 0.0, 1.0);
            if (glm::length(q - (a + d * along)) < gap) return false;
        }
    }
    return true;
}

void AddScenery(Json& geometry, const Place& place, const Terrain& land, const std::string& prefix,
                const AreaPlan& area, double stripX, const std::vector<Sight>& sights,
                const std::vector<glm::dvec3>& taken, Rng& rng)
{
    double far = 0.0;
    glm::dvec3 mid(0.0);
    int men = 0;
    for (const TargetPlan& t : area.targets) {
        if ((!t.path.empty() && !IsHuman(t.kind)) || t.ridesOn >= 0) continue;
        far = std::max(far, t.at.z);
        mid += t.at;
        ++men;
    }
    if (men == 0) return;
    mid /= static_cast<double>(men);
    const bool stone = place.name != "Island";
    const glm::dvec3 size = stone ? glm::dvec3(12.0, 6.0, 8.0) : glm::dvec3(7.0, 3.5, 5.0);
    // Beside the view: lines of sight run between the hide points and the targets, all within the
    // strip, so a house just outside it hides nothing of this level or the next.
    const double cx = stripX;
    const double side = (rng.Next() % 2 == 0 ? -1.0 : 1.0) * (kStripHalfWidth + 4.0 + size.x * 0.5);
    const glm::dvec3 at(cx + side, 0.0, std::min(far, mid.z + 10.0) + rng.Range(-10.0, 10.0));
    const double base = land.Lowest(at.x, at.z, 6.0) - 0.5;
    Child(geometry, Solid(prefix + "House", {at.x, base + size.y * 0.5 + 0.25, at.z}, size + glm::dvec3(0, 0.5, 0),
                          stone ? place.building : place.wood, stone ? "Stone" : "Wood", rng.Range(-8.0, 8.0) + 90.0));
    int n = 0;
    for (const TargetPlan& t : area.targets) {
        if (!IsHuman(t.kind) || t.posture != 1 || !t.path.empty() || t.ridesOn >= 0) continue;
        // A crate behind the man's shoulder, off every line of sight to him.
        const glm::dvec3 c(t.at.x + (n % 2 == 0 ? 2.2 : -2.2), 0.0, t.at.z + 2.5);
        const double y = land.Lowest(c.x, c.z, 1.0);
        if (!OffEverySight({c.x, y + 0.5, c.z}, 1.6, sights)) continue;
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const glm::dvec3& q) { return std::hypot(q.x - c.x, q.z - c.z) < 4.0; }))
            continue;
        if (!OffEveryRoute(c, 1.5, area)) continue;
        Child(geometry, Solid(prefix + "Crate" + std::to_string(++n), {c.x, y + 0.45, c.z}, {1.0, 1.0, 1.0}, place.wood,
                              "Wood", rng.Range(0.0, 40.0)));
    }
}

// ---- Set pieces ------------------------------------------------------------------------------

// What one level's set pieces add to its scene: root objects (the props name their parts by paths
// from their own root) and the spots they take, which scenery keeps clear of.
struct LevelPieces {
    std::vector<Json> roots;
    std::vector<std::string> origins;  // the manager's list
    std::vector<glm::dvec3> taken;
};

bool OverTheLand(const Terrain& land, const glm::dvec3& eye, const glm::dvec3& aim)
{
    const double length = glm::length(aim - eye);
    for (double s = 2.0; s < length - 1.0; s += 2.0) {
        const glm::dvec3 q = eye + (aim - eye) * (s / length);
        if (land.Height(q.x, q.z) > q.y - 0.2) return false;
    }
    return true;
}

// A column of the given radius and height standing at p, clear of every line of sight.
bool ColumnOffEverySight(const glm::dvec3& p, double radius, double height, const std::vector<Sight>& sights)
{
    for (double h = 0.3; h <= height + 0.01; h += 0.5)
        if (!OffEverySight(p + glm::dvec3(0.0, h, 0.0), radius, sights)) return false;
    return true;
}

bool Gentle(const Terrain& land, double x, double z, double r, double rise)
{
    return land.Highest(x, z, r) - land.Lowest(x, z, r) <= rise;
}

// Away from every target and every point of its route (nothing stands under an aircraft's flight).
bool ClearOfTargets(const LevelPlan& plan, const glm::dvec3& p, double gap)
{
    const auto near = [&](const glm::dvec3& q) { return std::hypot(q.x - p.x, q.z - p.z) < gap; };
    for (const AreaPlan& area : plan.areas)
        for (const TargetPlan& t : area.targets)
            if (near(t.at) || std::any_of(t.path.begin(), t.path.end(), near)) return false;
    return true;
}

void PlaceAt(Json& object, const glm::dvec3& at, double yaw)
{
    object["position"] = Vec(glm::vec3(at));
    object["rotation"] = Vec(glm::vec3(0.0f, static_cast<float>(Round(yaw, 1)), 0.0f));
}

// A watch tower behind the men of an area: shooting its trigger brings it down on them.
bool AddTower(LevelPieces& out, const Terrain& land, const LevelPlan& plan, int a, const std::vector<Sight>& sights)
{
    const AreaPlan& area = plan.areas[static_cast<std::size_t>(a)];
    glm::dvec3 mid(0.0);
    double far = -1e9;
    int men = 0;
    bool strong = false;
    for (const TargetPlan& t : area.targets) {
        if (!IsHuman(t.kind) || t.ridesOn >= 0) continue;
        if (t.kind != TargetType::TargetHostage && Health(t.kind) > kTowerCrushDamage) strong = true;
        mid += t.at;
        far = std::max(far, t.at.z);
        ++men;
    }
    // Only where its fall kills: the crush's damage is fixed, stronger men get up again.
    if (men == 0 || strong) return false;
    mid /= static_cast<double>(men);
    const double cx = plan.stripX;
    const glm::dvec3 eye = area.hide + glm::dvec3(0.0, StanceEyeHeight(area.stance), 0.0);
    for (double back : {8.0, 12.0, 16.0, 20.0})
        for (double aside : {0.0, 5.0, -5.0, 10.0, -10.0, 15.0, -15.0}) {
            const double x = mid.x + aside, z = far + back;
            if (std::abs(x - cx) > kStripHalfWidth - 2.0 || !Gentle(land, x, z, 2.0, 0.8)) continue;
            const glm::dvec3 at(x, land.Lowest(x, z, 1.5), z);
            const glm::dvec3 trigger = at + glm::dvec3(0.0, 4.0, 0.0);
            if (!ClearOfTargets(plan, at, 5.0) || !ColumnOffEverySight(at, 2.3, 11.0, sights) ||
                !OverTheLand(land, eye, trigger))
                continue;
            // Inside the look limits, so the player can aim at it.
            double yaw = YawTowards(area.hide, trigger) - area.yaw;
            while (yaw > 180.0) yaw -= 360.0;
            while (yaw < -180.0) yaw += 360.0;
            const double pitch =
                std::atan2(eye.y - trigger.y, std::hypot(trigger.x - eye.x, trigger.z - eye.z)) * 180.0 / kPi;
            if (yaw < area.xLimit.x + 2.0 || yaw > area.xLimit.y - 2.0 || pitch < area.yLimit.x + 2.0 ||
                pitch > area.yLimit.y - 2.0)
                continue;
            const std::string name = "L" + std::to_string(plan.k) + "A" + std::to_string(a) + "Tower";
            Json tower = PropObject("Tower", name, a);
            PlaceAt(tower, at, YawTowards(at, area.hide));
            out.roots.push_back(std::move(tower));
            out.origins.push_back(name);
            out.taken.push_back(at);
            return true;
        }
    return false;
}

// A tent behind a standing man: he falls into it when shot, and it comes down.
bool AddTent(LevelPieces& out, const Terrain& land, const LevelPlan& plan, int a, const std::vector<Sight>& sights)
{
    const AreaPlan& area = plan.areas[static_cast<std::size_t>(a)];
    for (const TargetPlan& t : area.targets) {
        if (!IsHuman(t.kind) || t.kind == TargetType::TargetHostage || t.posture != 1 || !t.path.empty() ||
            t.ridesOn >= 0)
            continue;
        glm::dvec3 away(t.at.x - area.hide.x, 0.0, t.at.z - area.hide.z);
        away /= glm::length(away);
        const glm::dvec3 c = t.at + away * 3.2;
        if (!Gentle(land, c.x, c.z, 2.0, 0.6)) continue;
        const glm::dvec3 at(c.x, land.Lowest(c.x, c.z, 2.0), c.z);
        if (!ColumnOffEverySight(at, 2.8, 2.3, sights) || !ClearOfTargets(plan, at, 2.6)) continue;
        const std::string name = "L" + std::to_string(plan.k) + "A" + std::to_string(a) + "Tent";
        Json tent = PropObject("Tent", name, a);
        PlaceAt(tent, at, YawTowards(at, area.hide));
        out.roots.push_back(std::move(tent));
        out.origins.push_back(name);
        out.taken.push_back(at);
        return true;
    }
    return false;
}

// Containers stacked by a parked car: its blast, or any other in the level, tips them over.
void AddContainers(LevelPieces& out, const Terrain& land, const LevelPlan& plan, int a, const TargetPlan& car,
                   const std::vector<Sight>& sights)
{
    const glm::dvec3 c(car.at.x - 8.0, 0.0, car.at.z + 6.0);
    const glm::dvec3 at(c.x, land.Lowest(c.x, c.z, 4.0), c.z);
    if (!ColumnOffEverySight(at, 5.0, 5.2, sights)) return;
    const std::string name = "L" + std::to_string(plan.k) + "A" + std::to_string(a) + "Containers";
    Json stack = PropObject("Containers", name, a);
    PlaceAt(stack, at, 90.0);
    out.roots.push_back(std::move(stack));
    out.origins.push_back(name);
    out.taken.push_back(at);
}

// Wreckage afloat near a boat's run: any blast of the level throws it about.
void AddBoatDebris(LevelPieces& out, const LevelPlan& plan, int a, const TargetPlan& boat,
                   const std::vector<Sight>& sights)
{
    for (const glm::dvec3& near :
         {boat.path.front() + glm::dvec3(4.0, 0.0, 9.0), boat.path.back() + glm::dvec3(-4.0, 0.0, 11.0)}) {
        const glm::dvec3 at(near.x, 0.02, near.z);
        if (!ColumnOffEverySight(at, 2.0, 0.6, sights)) continue;
        const std::string name = "L" + std::to_string(plan.k) + "A" + std::to_string(a) + "Debris";
        Json wreck = PropObject("BoatDebris", name, a);
        PlaceAt(wreck, at, 30.0 * plan.k);
        out.roots.push_back(std::move(wreck));
        out.origins.push_back(name);
        return;
    }
}

// One level's set pieces: towers and tents bound to the first three waves, containers by parked
// cars, wreckage by the boats, a cloud over the strip that the level hides once it starts.
LevelPieces PlanPieces(const Kind& kind, const Terrain& land, const LevelPlan& plan, const std::vector<Sight>& sights)
{
    LevelPieces out;
    const int g = plan.global;
    const int waves = std::min(3, static_cast<int>(plan.areas.size()) - 1);
    if (g >= 5 && g % 2 == 1) {
        const int first = 1 + (g / 2) % waves;
        for (int i = 0; i < waves; ++i) {
            const int a = 1 + (first - 1 + i) % waves;
            if (plan.areas[static_cast<std::size_t>(a)].carrier) continue;
            if (AddTower(out, land, plan, a, sights)) break;
        }
    }
    const std::string& placeName = kind.place->name;
    if (g >= 3 && placeName != "Island") {
        for (int a = waves; a >= 1; --a)
            if (AddTent(out, land, plan, a, sights)) break;
    }
    for (std::size_t a = 1; a < plan.areas.size(); ++a)
        for (const TargetPlan& t : plan.areas[a].targets) {
            const int wave = std::min(static_cast<int>(a), 3);
            if (t.kind == TargetType::TargetCar) AddContainers(out, land, plan, wave, t, sights);
            if ((t.kind == TargetType::TargetBoat1 || t.kind == TargetType::TargetBoat2) && !t.path.empty())
                AddBoatDebris(out, plan, wave, t, sights);
        }
    const double cx = plan.stripX;
    const std::string cloud = "L" + std::to_string(plan.k) + "Cloud";
    Json c = PropObject("Cloud", cloud, 0);
    PlaceAt(c, {cx + 12.0, Round(land.Highest(cx, 260.0, 30.0) + 75.0, 2), 260.0}, 20.0 * plan.k);
    out.roots.push_back(std::move(c));
    out.origins.push_back(cloud);
    return out;
}

// A marker's count flag as the scene's marker rule gives it; where the rule leaves it to the
// author, what is fought counts and the explosives and the coin box do not.
bool PassFlag(game::TargetType kind)
{
    const bool fought = kind != game::TargetType::TargetC4 && kind != game::TargetType::TargetCoinBox;
    return game::SceneTargetPoint::PassFlagOf(kind, fought);
}

game::TargetSerializableData PointData(int id, const TargetPlan& t, const std::string& path, bool hasPath)
{
    game::TargetSerializableData d;
    d.m_PointId = id;
    d.m_EnumTargetType = t.kind;
    d.m_EnumTargetAttackType = static_cast<game::Posture>(t.posture);
    d.m_TargetPointTransform = path;
    if (hasPath) d.TargetPatrolPath = path + "Path";
    d.IsUseNav = t.useNav;
    d.IsPassTarget = PassFlag(t.kind);
    return d;
}

void AddKind(FileSet& files, const Kind& kind, int chapter)
{
    const Place& place = *kind.place;
    const Terrain land(place);
    Planner planner(kind, land, chapter);
    Rng sceneryRng(kind.seed ^ 0x5CE7E5ull);

    Json geometry = Object("Geometry");
    Component(geometry, Json{{"type", "NavSurface"},
                             {"layers", Json::array({"Scenery", kGroundLayer})},
                             // Fine enough for the stairs between the roofs to stay walkable.
                             {"cellSize", 0.25},
                             {"cellHeight", 0.1}});
    AddTerrain(files, place, land, geometry);
    if (place.roadZ > 0.0) {
        const double y = land.Height(0.0, place.roadZ);
        Json road =
            Object("Road", glm::vec3(0.0f, static_cast<float>(Round(y + 0.02, 2)), static_cast<float>(place.roadZ)));
        road["scale"] = Vec(glm::vec3(static_cast<float>(kGridMaxX - kGridMinX), 0.04f, 8.0f));
        Component(road, Json{{"type", "PrimitiveRenderer"}, {"shape", "Cube"}, {"color", Vec(Colour(0x5A5550))}});
        Child(geometry, std::move(road));
    }

    Json points = Object("Points");
    Json setPieces = Object("SetPieces");
    std::vector<Json> pieceRoots;
    std::vector<game::LevelSerializationData> layouts;
    for (int k = 1; k <= 10; ++k) {
        const LevelPlan plan = planner.Plan(k);
        const std::vector<Sight> sights = Sights(plan);
        LevelPieces pieces = PlanPieces(kind, land, plan, sights);
        const std::string levelPath = "Points/Level" + std::to_string(k);
        const std::string managerPath = "SetPieces/Level" + std::to_string(k);
        Json levelObj = Object("Level" + std::to_string(k));
        Json manager = Object("Level" + std::to_string(k));
        game::LevelSerializationData layout;
        layout.m_LevelId = k;
        layout.m_SceneOriginMgr = managerPath;
        layout.m_StartCameraMovePath = levelPath + "/StartCameraPath";
        const glm::dvec3 eye0 = plan.areas.front().hide + glm::dvec3(0.0, StanceEyeHeight(2), 0.0);
        Child(levelObj, PathObject("StartCameraPath",
                                   {eye0 + glm::dvec3(-40.0, 60.0, -70.0), eye0 + glm::dvec3(-10.0, 22.0, -25.0), eye0},
                                   "StartPath", false, 4.0));
        int pointId = 0;
        for (std::size_t a = 0; a < plan.areas.size(); ++a) {
            const AreaPlan& area = plan.areas[a];
            const std::string areaName = "Area" + std::to_string(a);
            const std::string areaPath = levelPath + "/" + areaName;
            Json areaObj = Object(areaName);
            Child(areaObj, Point("HidePoint", area.hide, area.yaw));
            game::SceneSerializationAreaData data;
            data.m_AreaId = static_cast<int>(a);
            data.m_PlayerPointData.m_BlindageType = static_cast<game::Stance>(area.stance);
            data.m_PlayerPointData.m_PassAreaType =
                a + 1 < plan.areas.size() ? static_cast<game::Stance>(plan.areas[a + 1].stance) : game::Stance::Stand;
            data.m_PlayerPointData.m_PlayerHidePointTransform = areaPath + "/HidePoint";
            if (area.carrier) data.m_PlayerPointData.m_CarrierType = game::CarrierType::Helicopter;
            if (!area.flight.empty()) {
                data.m_PlayerPointData.VehiclePath = areaPath + "/CarrierPath";
                Child(areaObj, PathObject("CarrierPath", area.flight, "None", false, 8.0));
            }
            std::vector<std::string> pointPaths;
            std::vector<bool> carries(area.targets.size(), false);
            for (const TargetPlan& t : area.targets)
                if (t.ridesOn >= 0) carries[static_cast<std::size_t>(t.ridesOn)] = true;
            for (std::size_t i = 0; i < area.targets.size(); ++i) {
                const TargetPlan& t = area.targets[i];
                const std::string name = "Target" + std::to_string(++pointId);
                Json point = Point(name, t.at, t.yaw);
                if (carries[i] || t.ridesOn >= 0)
                    Component(point, Json{{"type", "SceneTargetPoint"},
                                          {"m_TargetType", static_cast<int>(t.kind)},
                                          {"m_EnumTargetAttackType", t.posture},
                                          {"IsPassTarget", PassFlag(t.kind)}});
                Child(areaObj, std::move(point));
                if (!t.path.empty()) Child(areaObj, PathObject(name + "Path", t.path, "PatrolPath", false, 6.0));
                data.m_TargetPointDatas.push_back(PointData(pointId, t, areaPath + "/" + name, !t.path.empty()));
                pointPaths.push_back(areaPath + "/" + name);
            }
            // Who rides which helicopter: a group named with the area's number, bound to its wave.
            for (std::size_t i = 0; i < area.targets.size(); ++i) {
                if (!carries[i]) continue;
                Json riders = Json::array();
                for (std::size_t r = 0; r < area.targets.size(); ++r)
                    if (area.targets[r].ridesOn == static_cast<int>(i)) riders.push_back(pointPaths[r]);
                const std::string group = std::to_string(a);
                Json groupObj = Object(group);
                Component(groupObj, Json{{"type", "HelicopterFollowPoints"},
                                         {"m_ExcuteWaveNum", static_cast<int>(a)},
                                         {"HelicopterPoint", pointPaths[i]},
                                         {"FollowTargetPoints", std::move(riders)}});
                Child(manager, std::move(groupObj));
                pieces.origins.push_back(managerPath + "/" + group);
            }
            data.m_LevelCameraSerializeData.m_xLimit = {static_cast<float>(area.xLimit.x),
                                                        static_cast<float>(area.xLimit.y)};
            data.m_LevelCameraSerializeData.m_yLimit = {static_cast<float>(area.yLimit.x),
                                                        static_cast<float>(area.yLimit.y)};
            layout.m_ScenesAreaDatas.push_back(std::move(data));
            Child(levelObj, std::move(areaObj));
            if (a > 0) {
                const std::string prefix = "L" + std::to_string(k) + "A" + std::to_string(a);
                AddVantage(geometry, place, land, prefix, area);
                if (a > 1) AddWalkway(geometry, place, land, prefix, plan.areas[a - 1], area);
                AddScenery(geometry, place, land, prefix, area, plan.stripX, sights, pieces.taken, sceneryRng);
            }
        }
        Child(points, std::move(levelObj));
        Component(manager, Json{{"type", "SceneSetPieceManager"}, {"sceneOrigins", pieces.origins}});
        Child(setPieces, std::move(manager));
        for (Json& root : pieces.roots) pieceRoots.push_back(std::move(root));
        layouts.push_back(std::move(layout));
    }

    const std::string text = game::LevelLayoutText::Write(layouts);
    files.AddText("layouts/" + kind.name + ".txt", text + "\n");

    // The holder carries the same records the text does.
    Json holder{
        {"type", "SceneSerializationData"}, {"SceneName", kind.name}, {"m_LevelSerializationDatas", Json::array()}};
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        holder["m_LevelSerializationDatas"].push_back(Json::parse(text.substr(start, end - start))["LevelData"]);
        start = end + 1;
    }
    const Look& l = kind.look;
    Json lighting{{"type", "SceneLighting"},
                  {"fog", true},
                  {"fogMode", l.fogMode},
                  {"fogStartDistance", Number(l.fogStart)},
                  {"fogEndDistance", Number(l.fogEnd)},
                  {"fogColor", Vec(l.fog)},
                  {"fogDensity", 0.001},
                  {"ambientMode", "Trilight"},
                  {"ambientSkyColor", Vec(l.sky)},
                  {"ambientEquatorColor", Vec(l.equator)},
                  {"ambientGroundColor", Vec(l.groundAmbient)},
                  {"ambientIntensity", Number(l.ambientIntensity)},
                  {"skybox", l.night ? "Skyboxes/Night" : "Skyboxes/Day"},
                  {"sun", "Sun"},
                  {"reflectionIntensity", l.night ? 0.4 : 1.0},
                  {"reflectionBounces", 1},
                  {"haloStrength", 0.5},
                  {"flareStrength", l.night ? 0.2 : 1.0},
                  {"flareFadeSpeed", 3}};
    Json layoutObj = Object("LevelLayout");
    Component(layoutObj, std::move(holder));
    Component(layoutObj, std::move(lighting));

    // The camera rig's objects, by the names its fields default to.
    Json rig = Object("CameraRig");
    rig["tag"] = "MainCamera";
    Component(rig, Json{{"type", "CameraRig"}});
    Json normal = Object("NormalCamera");
    Component(normal, Json{{"type", "Camera"}, {"fieldOfView", 50}, {"near", 0.3}, {"far", 1000}, {"depth", 0}});
    Component(normal, Json{{"type", "CameraBrain"}, {"blendTime", 0.5}});
    Child(rig, std::move(normal));
    Json outer = Object("ParentRotate");
    Json inner = Object("Rotate");
    Json shoot = Object("ShootCamera");
    shoot["active"] = false;  // the rig switches it on with the scope
    Component(shoot, Json{{"type", "Camera"}, {"fieldOfView", 20}, {"near", 0.3}, {"far", 2000}, {"depth", 1}});
    Child(inner, std::move(shoot));
    Child(outer, std::move(inner));
    Child(rig, std::move(outer));
    Child(rig, Object("StartMoveRotate"));
    Json follow = Object("FollowCamera");
    // Third person: behind the player's shoulder and high enough to see over his cover to the land.
    Component(follow,
              Json{{"type", "VirtualCamera"}, {"priority", 10}, {"followOffset", Vec(glm::vec3(0.8f, 3.0f, -9.0f))}});
    Child(rig, std::move(follow));
    Json cinematic = Object("CinematicCamera");
    Component(cinematic, Json{{"type", "VirtualCamera"}, {"priority", 5}});
    Child(rig, std::move(cinematic));

    // The sun: day at 50, -30, 0; night a low moon at 35, 60, 0, as the scene table's LightAngle.
    Json sun = Object("Sun", glm::vec3(0.0f), l.night ? glm::vec3(35.0f, 60.0f, 0.0f) : glm::vec3(50.0f, -30.0f, 0.0f));
    Component(
        sun,
        Json{{"type", "Light"}, {"kind", "Directional"}, {"color", Vec(l.sun)}, {"intensity", Number(l.sunIntensity)}});

    Json scene;
    scene["format"] = 1;
    scene["objects"] =
        Json::array({std::move(layoutObj), std::move(rig), std::move(sun), std::move(geometry), std::move(points)});
    for (Json& root : pieceRoots) scene["objects"].push_back(std::move(root));
    scene["objects"].push_back(std::move(setPieces));
    files.AddJson("scenes/Levels/" + kind.name + ".json", scene);
}

}  // namespace

float StanceEyeHeight(int stance) { return game::StanceEyeHeight(static_cast<game::Stance>(stance)); }

float PostureHeadHeight(int posture)
{
    switch (posture) {
    case 2: return 1.1f;
    case 3: return 0.35f;
    default: return 1.65f;
    }
}

const std::vector<std::string>& ChapterKinds()
{
    static const std::vector<std::string> order{"Desert",       "Island", "Desert_Night", "Snow",
                                                "Island_Night", "Valley", "Snow_Night",   "Valley_Night"};
    return order;
}

void AddLevels(FileSet& files)
{
    const auto& order = ChapterKinds();
    for (const Kind& kind : Kinds()) {
        const auto it = std::find(order.begin(), order.end(), kind.name);
        if (it == order.end()) throw std::logic_error("scene kind " + kind.name + " has no chapter");
        AddKind(files, kind, static_cast<int>(it - order.begin()));
    }
}

}  // namespace contentgen
