// Reads every #include "platform/..." and "game/..." line of the tree and checks it against the
// arrows between the folders: the platform layers' order, the game's folder order, and the few
// places where android may be used. The tree's root is LONGSHOT_ARROWS_ROOT when set (to check
// a copy), else the source tree this test was built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameLayers.h"

namespace {

using arrows::FolderOf;
using arrows::LayerOf;

namespace fs = std::filesystem;

// What each platform layer may include besides itself. Nothing in platform/ includes game/.
const std::map<std::string, std::set<std::string>>& PlatformArrows()
{
    // A folder missing from this table is reported as a breach, while an empty set means that it
    // may include itself alone. Permission is not inherited: platform/rig lists platform/engine
    // itself although platform/tween, which it may also use, lists it too.
    static const std::map<std::string, std::set<std::string>> arrows{
        {"platform/engine", {}},
        {"platform/android", {}},
        {"platform/tween", {"platform/engine"}},
        {"platform/ui", {"platform/engine"}},
        {"platform/rig", {"platform/engine", "platform/tween"}},
        {"platform/framework", {"platform/engine", "platform/ui", "platform/tween"}},
        {"platform/desktop", {"platform/engine", "platform/ui", "platform/tween", "platform/framework"}},
    };
    return arrows;
}

// Only the platform services and the frame's vibration and permission helpers speak to Android.
const std::set<std::string>& AndroidUsers()
{
    static const std::set<std::string> users{"game/services", "game/frame/widgets"};
    return users;
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened yields an empty string, not an error, so callers have to check
    // for it first.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A header that declares only enumerations and includes nothing of the game: vocabulary that
// any folder may name (a level state, a kill kind) without taking on its owner.
bool IsVocabulary(const fs::path& header)
{
    // Needed before reading: a missing header would give empty text, and empty text passes the
    // final check as if it were vocabulary.
    if (!fs::is_regular_file(header)) return false;
    std::string text = ReadFile(header);
    // Comments go first, so that an include or a brace inside one does not count.
    text = std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
    text = std::regex_replace(text, std::regex(R"(/\*[\s\S]*?\*/)"), "");
    // Must run before the next step, which deletes every preprocessor line and with it the
    // includes looked for here.
    if (std::regex_search(text, std::regex(R"(#include\s+"(game|platform)/)"))) return false;
    text = std::regex_replace(text, std::regex(R"(#[^\n]*)"), "");
    text = std::regex_replace(text, std::regex(R"(namespace\s+\w+(::\w+)*\s*\{)"), "");
    text = std::regex_replace(text, std::regex(R"(enum\s+(class|struct)?\s*\w+\s*(:\s*[\w:]+)?\s*\{[^{}]*\}\s*;)"), "");
    // Once enums and namespace openings are gone, only blanks and the namespaces' closing braces
    // may be left. LevelState.h in the fixture below shrinks to a single brace and passes;
    // ProcedureMenu.h still holds its class and fails.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '}'; });
}

// Why the include runs against the arrows; empty when it is allowed.
std::string Breach(const fs::path& root, const std::string& file, const std::string& header)
{
    const auto from = FolderOf(file);
    const auto to = FolderOf(header);
    if (!from || !to || *from == *to) return {};
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    const bool fromPlatform = from->rfind("platform/", 0) == 0;
    const bool toPlatform = to->rfind("platform/", 0) == 0;
    if (fromPlatform) {
        if (!toPlatform) return "the platform never includes the game";
        const auto arrows = PlatformArrows().find(*from);
        if (arrows == PlatformArrows().end()) return "a platform layer without arrows: add it to the table";
        if (arrows->second.count(*to) == 0) return *from + " may not use " + *to;
        return {};
    }
    if (toPlatform) {
        if (*to == "platform/desktop") return "the game sees the desktop back end only through the engine";
        if (*to == "platform/android" && AndroidUsers().count(*from) == 0)
            return "only the platform services and the frame's vibration helpers use android";
        return {};
    }
    const auto low = LayerOf(*from);
    const auto high = LayerOf(*to);
    if (!low || !high) return "a game folder outside the order: add it to the layers";
    // Layers count from the bottom, and an equal index means the same layer. game/ui/battle at 10
    // may include game/ui/menu at 9, but not the other way round.
    if (*high <= *low) return {};
    // Reached only by upward includes, so the header is read from disk only when its content
    // decides. game/events may thus name game/models/LevelState.h although it lies lower.
    if (IsVocabulary(root / header)) return {};
    return *from + " is below " + *to;
}

fs::path Root()
{
    // A variable that is set but empty counts as unset, so the built-in root applies.
    if (const char* root = std::getenv("LONGSHOT_ARROWS_ROOT"); root != nullptr && *root != '\0') return root;
    return LONGSHOT_SOURCE_ROOT;
}

// Every breach of the tree under root, one line each.
std::vector<std::string> Breaches(const fs::path& root)
{
    // Group 1 is the path without its quotes. The match is anchored to the line's start, so an
    // include behind // is ignored. The raw string needs its own delimiter because the pattern
    // contains a bracket followed by a quote.
    const std::regex include(R"re(^\s*#\s*include\s*"((?:platform|game)/[^"]+)")re");
    std::vector<std::string> found;
    for (const char* top : {"platform", "game"}) {
        // The directory iterator would throw on a missing folder, and the small trees of the rule
        // tests have no platform folder.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Relative and with forward slashes on any system, because FolderOf splits at the
            // slash and expects platform or game as the first part.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            int lineNo = 0;
            for (std::string line; std::getline(in, line);) {
                // Counted before the lines without an include are skipped, so the number matches
                // the one an editor shows, starting at 1.
                ++lineNo;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string why = Breach(root, file, m[1].str());
                if (!why.empty())
                    found.push_back(file + ":" + std::to_string(lineNo) + ": " + m[1].str() + " (" + why + ")");
            }
        }
    }
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(IncludeArrows, TheTreeFollowsTheArrows)
{
    const fs::path root = Root();
    // Without this check a wrong root would contain nothing to scan, and the test would pass with
    // no breach found.
    ASSERT_TRUE(fs::exists(root / "game")) << root;
    const std::vector<std::string> breaches = Breaches(root);
    std::string listed;
    for (const std::string& b : breaches) listed += "  " + b + "\n";
    EXPECT_TRUE(breaches.empty()) << "includes against the arrows:\n" << listed;
}

// The rules on a small tree of their own, so a wrong table entry cannot pass unnoticed.
class IncludeArrowsRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root =
            fs::temp_directory_path() / ("arrows-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, since the seed and the
        // test's name can repeat.
        fs::remove_all(m_Root);
        // The three headers cover the ways IsVocabulary can decide: this one holds just an enum,
        // DataLevel.h includes a game header, and ProcedureMenu.h declares a class without
        // including anything.
        Write("game/models/LevelState.h",
              "#pragma once\nnamespace game {\nenum class LevelState : int { None = 0 };\n}\n");
        Write("game/models/DataLevel.h",
              "#pragma once\n#include \"game/core/GameLog.h\"\nnamespace game { class DataLevel {}; }\n");
        Write("game/procedures/ProcedureMenu.h", "#pragma once\nnamespace game { class ProcedureMenu {}; }\n");
    }
    void TearDown() override { fs::remove_all(m_Root); }
    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories((m_Root / path).parent_path());
        std::ofstream(m_Root / path) << text;
    }
    fs::path m_Root;
};

TEST_F(IncludeArrowsRules, EachArrowIsJudgedByTheTables)
{
    // The files named here need not exist, because Breach works on the paths. Only an upward
    // include looks at the header itself, and one that is missing from the small tree, like
    // game/targets/TargetableEntity.h, does not count as vocabulary and stays a breach.
    const struct {
        const char* file;
        const char* header;
        bool allowed;
    } cases[] = {
        {"platform/engine/Engine.cpp", "game/core/GameLog.h", false},
        {"platform/framework/ui/UIForm.h", "platform/ui/Node.h", true},
        {"platform/engine/Engine.h", "platform/framework/base/Log.h", false},
        {"platform/ui/Node.h", "platform/tween/Tween.h", false},
        {"platform/desktop/Window.cpp", "platform/framework/sound/AudioOutput.h", true},
        {"game/models/DataLevel.cpp", "platform/desktop/Window.h", false},
        {"game/models/DataLevel.cpp", "platform/android/Vibrator.h", false},
        {"game/services/NativeBridge.cpp", "platform/android/Vibrator.h", true},
        {"game/models/DataLevel.cpp", "game/core/GameLog.h", true},
        {"game/targets/TargetableEntity.cpp", "game/models/DataLevel.h", true},
        {"game/models/DataLevel.cpp", "game/targets/TargetableEntity.h", false},
        {"game/ui/battle/UIResultForm.cpp", "game/ui/menu/AttributePanel.h", true},
        {"game/ui/menu/MainUIController.cpp", "game/ui/battle/UIBattleForm.h", false},
        {"game/core/GameManager.cpp", "game/models/DataLevel.h", false},
        {"game/models/DataLevel.cpp", "game/procedures/ProcedureMenu.h", false},
        {"game/events/LevelStateChangeEventArgs.h", "game/models/LevelState.h", true},  // vocabulary
        {"game/events/LevelStateChangeEventArgs.h", "game/models/DataLevel.h", false},
        {"game/newfolder/Thing.cpp", "game/core/GameLog.h", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Breach(m_Root, c.file, c.header).empty(), c.allowed) << c.file << " -> " << c.header;
    }
}

TEST_F(IncludeArrowsRules, APlantedUpwardIncludeIsFoundWithItsLine)
{
    // The first include stays within its own folder and is allowed. The third line goes from layer
    // 0 up to layer 6, to a header that is not vocabulary, so it is the one breach expected.
    Write("game/core/GameLog.cpp", "#include \"game/core/GameLog.h\"\n\n#include \"game/models/DataLevel.h\"\n");
    const std::vector<std::string> breaches = Breaches(m_Root);
    ASSERT_EQ(breaches.size(), 1u);
    // Compares the beginning only, up to the included path, so the wording of the reason in
    // brackets can change without breaking the test.
    EXPECT_EQ(breaches[0].rfind("game/core/GameLog.cpp:3: game/models/DataLevel.h", 0), 0u) << breaches[0];
}

}  // namespace
