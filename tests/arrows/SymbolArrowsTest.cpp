// Reads the game's archives with nm and checks that no library takes a symbol from a library of a
// higher layer: an upward call through a forward declaration has no include line to find, but its
// symbol is undefined in the caller's archive and defined only above it. The archives are listed,
// one "folder path" pair a line, in game_archives.txt of the build folder (LONGSHOT_BUILD_DIR, else
// the folder above this program's).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameLayers.h"

namespace {

namespace fs = std::filesystem;

struct Archive {
    std::string folder;
    std::size_t layer = 0;
    std::set<std::string> defined;
    std::set<std::string> undefined;
};

// The external symbols of an archive, demangled: what its members define, and what they use
// without defining. Weak undefined symbols (w, v) resolve to nothing when absent and are skipped.
bool ReadSymbols(const fs::path& archive, Archive& into, std::string& error)
{
    const std::string command = "nm -C -g --no-sort '" + archive.string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        error = "cannot run nm";
        return false;
    }
    std::string line;
    char buffer[4096];
    bool any = false;
    while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        line += buffer;
        if (line.empty() || line.back() != '\n') continue;
        line.pop_back();
        // "<value> <type> <name>", or "<spaces> U <name>" for an undefined one.
        const std::size_t type = line.find_first_not_of(" 0123456789abcdef");
        if (type != std::string::npos && type + 2 < line.size() && line[type + 1] == ' ') {
            const char kind = line[type];
            const std::string name = line.substr(type + 2);
            if (kind == 'U') {
                into.undefined.insert(name);
            } else if (kind != 'w' && kind != 'v') {
                into.defined.insert(name);
            }
            any = true;
        }
        line.clear();
    }
    if (!any) error = "nm found no symbols in " + archive.string();
    return any;
}

fs::path ArchiveList()
{
    if (const char* dir = std::getenv("LONGSHOT_BUILD_DIR"); dir != nullptr && *dir != '\0')
        return fs::path(dir) / "game_archives.txt";
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game_archives.txt";
}

// Every symbol a library uses that no library of its own layer or below defines, but one above
// does: "game/models uses <symbol> of game/level".
std::vector<std::string> Breaches(const std::vector<Archive>& archives)
{
    std::vector<std::string> found;
    for (const Archive& user : archives) {
        for (const std::string& symbol : user.undefined) {
            if (user.defined.count(symbol) != 0) continue;
            const Archive* above = nullptr;
            bool below = false;
            for (const Archive& other : archives) {
                if (other.defined.count(symbol) == 0) continue;
                if (other.layer <= user.layer)
                    below = true;
                else if (above == nullptr)
                    above = &other;
            }
            if (below || above == nullptr) continue;
            found.push_back(user.folder + " uses " + symbol + " of " + above->folder);
        }
    }
    return found;
}

TEST(SymbolArrows, NoLibraryTakesASymbolFromAbove)
{
    const fs::path list = ArchiveList();
    std::ifstream in(list);
    ASSERT_TRUE(in) << "no archive list at " << list;
    std::vector<Archive> archives;
    for (std::string folder, path; in >> folder >> path;) {
        const auto layer = arrows::LayerOf(folder);
        ASSERT_TRUE(layer.has_value()) << folder << " is a game library outside the layers";
        Archive archive{folder, *layer, {}, {}};
        std::string error;
        ASSERT_TRUE(ReadSymbols(path, archive, error)) << error;
        archives.push_back(std::move(archive));
    }
    ASSERT_FALSE(archives.empty()) << list << " lists no archive";
    const std::vector<std::string> breaches = Breaches(archives);
    std::string listed;
    for (const std::string& b : breaches) listed += "  " + b + "\n";
    EXPECT_TRUE(breaches.empty()) << "symbols taken from a higher layer:\n" << listed;
}

// The rule on three made-up archives: a use defined in the user's own layer or below passes (an
// inline function defined in both passes too), a use defined only above is named, and a symbol
// nobody in the game defines (the platform's, the system's) is not the game's business.
TEST(SymbolArrows, OnlyASymbolDefinedSolelyAboveIsABreach)
{
    const std::vector<Archive> archives{
        {"game/core",
         0,
         {"game::GameLog::LogInfo()"},
         {"game::DataLevel::GetCurLevelID() const", "eng::Engine::Tick(float)"}},
        {"game/models", 6, {"game::DataLevel::GetCurLevelID() const", "game::Inline()"}, {"game::GameLog::LogInfo()"}},
        {"game/level", 8, {"game::Inline()", "game::CameraRig::Aim()"}, {"game::DataLevel::GetCurLevelID() const"}},
        {"game/targets", 7, {}, {"game::Inline()", "game::CameraRig::Aim()"}},
    };
    const std::vector<std::string> breaches = Breaches(archives);
    ASSERT_EQ(breaches.size(), 2u);
    EXPECT_EQ(breaches[0], "game/core uses game::DataLevel::GetCurLevelID() const of game/models");
    EXPECT_EQ(breaches[1], "game/targets uses game::CameraRig::Aim() of game/level");
}

}  // namespace
