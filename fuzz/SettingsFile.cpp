// The settings store's reader and writer on arbitrary bytes: a settings file as a hostile or
// damaged disk could hold it (any nesting, any size up to the fuzzer's), read as at start-up, then
// saved again, as the first save of a run does.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/framework/base/Log.h"
#include "platform/framework/data/SettingComponent.h"

namespace {

struct Folder {
    Folder()
    {
        fw::Log::SetConsoleEnabled(false);
        std::filesystem::create_directories(dir);
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fuzz-settings-" + std::to_string(::getpid()));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Folder folder;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.dir, ec))
        std::filesystem::remove(entry.path(), ec);
    const std::filesystem::path file = folder.dir / "settings.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fw::SettingComponent settings;
    settings.Load(file);
    for (const std::string& key : settings.GetAllSettingNames()) (void)settings.GetObject(key);
    settings.SetInt("Fuzz.Written", 1);
    settings.Save();
    return 0;
}
