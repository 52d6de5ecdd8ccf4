// The progress decoder on arbitrary bytes: the stored record as the settings store hands it over
// (JSON), Base64, DES and the unfolding into the data-node tree, through the saver's own load.
// The first byte picks the road:
//   even: the rest is a settings file holding the stored record (JSON), read by the settings
//         store's own reader, as at start-up, so its nesting and size limits apply;
//   odd:  the rest is lines "name<TAB>plain value", enciphered here first, so the fuzzer reaches
//         the unfolding of names and values without having to forge ciphers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/data/progress/DataGamePrefs.h"
#include "game/data/progress/PrefsCipher.h"
#include "game/data/progress/PrefsDataPoint.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/data/SettingComponent.h"

namespace {

constexpr const char* kKey = "PlayerProgress";

// A loaded saver over in-memory components (the settings store has no file).
struct Game {
    Game()
    {
        fw::Log::SetConsoleEnabled(false);
        game::GameManager::SetEvent(&events);
        game::GameManager::SetDataNode(&nodes);
        game::GameManager::SetSetting(&settings);
        game::GameManager::SetConfig(&config);
        game::GameManager::SetData(&data);
        std::filesystem::create_directories(file.parent_path());
        config.ParseData("Progress.RecordKey=PlayerProgress\nProgress.CipherKey=12345678\n");
        data.Add<game::DataGamePrefs>();
        data.LoadAll();
    }
    game::DataGamePrefs& Prefs() { return *data.Get<game::DataGamePrefs>(); }

    fw::EventComponent events;
    fw::DataNodeComponent nodes;
    fw::SettingComponent settings;
    fw::ConfigComponent config;
    fw::DataComponent data;
    // The settings file of the even road, in a folder of this process's own.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz-prefs-" + std::to_string(::getpid())) / "settings.json";
};

game::PrefsDataPoint FromLines(std::string_view text)
{
    game::PrefsDataPoint record(kKey);
    record.NodeNames.emplace();
    record.NodeValues.emplace();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const std::size_t tab = line.find('\t');
        record.NodeNames->emplace_back(line.substr(0, tab));
        record.NodeValues->push_back(
            game::PrefsCipher::Encrypt(tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Game game;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    game.nodes.Clear();
    game.settings.RemoveAllSettings();

    if ((data[0] & 1) == 0) {
        {
            std::ofstream out(game.file, std::ios::binary | std::ios::trunc);
            out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
        }
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(game.file.parent_path(), ec)) {
            if (entry.path() != game.file) std::filesystem::remove(entry.path(), ec);  // asides, backups
        }
        game.settings.Load(game.file);
        game.Prefs().LoadPlayerPrefsDB();
        game.settings.SetPath({});
    } else {
        game.Prefs().ConvertRuntimeDB(FromLines(rest));
    }
    // Whatever was loaded saves again.
    game.Prefs().SavePlayerPrefs();
    return 0;
}
