// Saving the progress: SaveDB of a tree with 10,000 values (plain children and families of items,
// as the game's progress is shaped), against raw Crypto++ DES-CBC over the same plain bytes.
// The counter vs_raw_des is each benchmark's time over the raw cipher's.
#include <benchmark/benchmark.h>
#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "game/data/progress/DataGamePrefs.h"
#include "game/data/progress/PrefsCipher.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNode.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/data/SettingComponent.h"

namespace {

// Measures saving against a bare cipher run, with one Progress shared by all the benchmarks.
// Progress registers its own components with GameManager, loads the saver and fills the tree; it
// also gathers the plain text that the raw cipher works on. The save benchmarks sum their own wall
// time and pass it to Report, which divides it by the cached result of RawSeconds. The shared
// object lives until the program exits, when its destructor removes the temporary folder.
constexpr int kPlainValues = 100;
constexpr int kFamilies = 99;
constexpr int kItems = 100;  // 100 + 99 * 100 = 10,000 values
constexpr const char* kCipherKey = "Lsh0t#24";

// The game's components over a temporary data folder, with a loaded saver and a full tree.
class Progress {
public:
    // The components are registered and the configuration and settings read before the saver is
    // added and loaded, so what it may look up is already in place. The tree is filled only after
    // loading.
    Progress()
    {
        fw::Log::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "longshot-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside the string's own buffer and creates the folder, which is
        // why pattern must be a writable string.
        if (const char* made = mkdtemp(pattern.data())) m_Dir = made;
        game::GameManager::SetEvent(&m_Events);
        game::GameManager::SetDataNode(&m_Nodes);
        game::GameManager::SetSetting(&m_Settings);
        game::GameManager::SetConfig(&m_Config);
        game::GameManager::SetData(&m_Data);
        m_Config.ParseData(fmt::format("Progress.RecordKey=PlayerProgress\nProgress.CipherKey={}\n", kCipherKey));
        m_Settings.Load(m_Dir / "settings.json");
        m_Data.Add<game::DataGamePrefs>();
        m_Data.LoadAll();

        fw::DataNode& root = *m_Nodes.GetOrAddNode("PlayerProgress");
        for (int i = 0; i < kPlainValues; ++i)
            root.GetOrAddChild(fmt::format("Value{}", i))->SetString(fmt::format("{}", i * 37));
        // Each family holds children named 100 to 199; odd i gives "True", so child 101 is "True"
        // and child 100 is "False".
        for (int f = 0; f < kFamilies; ++f) {
            fw::DataNode& family = *root.GetOrAddChild(fmt::format("Family{}", f));
            for (int i = 0; i < kItems; ++i)
                family.GetOrAddChild(fmt::format("{}", 100 + i))->SetString(i % 2 ? "True" : "False");
        }
        // The plain texts the save enciphers, folded as it folds them.
        for (const fw::DataNode* child : root.GetAllChildren()) {
            std::string name = child->Name();
            std::string value = child->GetString();
            Prefs().CheckRevcureDB(*child, name, value);
            m_PlainBytes += value;
        }
    }
    // The data components shut down while the registry and the folder still exist. The registry is
    // cleared next, before the members it points to are destroyed. The error_code form of
    // remove_all reports a failed removal without throwing out of the destructor.
    ~Progress()
    {
        m_Data.ShutdownAll();
        game::GameManager::ClearRegistry();
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

    game::DataGamePrefs& Prefs() { return *m_Data.Get<game::DataGamePrefs>(); }
    const std::string& PlainBytes() const { return m_PlainBytes; }

private:
    std::filesystem::path m_Dir;
    fw::EventComponent m_Events;
    fw::DataNodeComponent m_Nodes;
    fw::SettingComponent m_Settings;
    fw::ConfigComponent m_Config;
    fw::DataComponent m_Data;
    std::string m_PlainBytes;
};

Progress& Shared()
{
    static Progress progress;
    return progress;
}

// Enciphers the whole text in one go, with one key set-up and one padding, whereas the save runs a
// cipher per child. The same bytes serve as key and initial vector, so the key constant needs at
// least eight characters. With no attachment given, the filter keeps its output in a queue, and
// the count returned includes padding: 16 plain bytes give 24.
std::size_t RawDesCbc(const std::string& plain)
{
    const auto* key = reinterpret_cast<const CryptoPP::byte*>(kCipherKey);
    CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption des(key, CryptoPP::DES::DEFAULT_KEYLENGTH, key);
    CryptoPP::StreamTransformationFilter cipher(des, nullptr, CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING);
    cipher.Put(reinterpret_cast<const CryptoPP::byte*>(plain.data()), plain.size());
    cipher.MessageEnd();
    return static_cast<std::size_t>(cipher.MaxRetrievable());
}

// Averages 50 runs the first time it is called and keeps that figure, so every ratio in a process
// has the same divisor. The text is fetched before the clock starts.
double RawSeconds()
{
    static const double seconds = [] {
        constexpr int kRepeats = 50;
        const std::string& plain = Shared().PlainBytes();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRepeats; ++i) benchmark::DoNotOptimize(RawDesCbc(plain));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRepeats;
    }();
    return seconds;
}

// Call it after the timed loop, since the first call may run the baseline. Throughput counts plain
// bytes, not the enciphered or Base64 size. As an example, 0.5 s over 100 iterations is 5 ms each;
// against a raw 1 ms the counter shows 5.
void Report(benchmark::State& state, double seconds)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Shared().PlainBytes().size()));
    state.counters["vs_raw_des"] = seconds / static_cast<double>(state.iterations()) / RawSeconds();
}

void BM_RawDesCbc(benchmark::State& state)
{
    const std::string& plain = Shared().PlainBytes();
    for (auto _ : state) benchmark::DoNotOptimize(RawDesCbc(plain));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}

// The tree into the record: folding, one cipher per child, Base64, the settings object.
void BM_SavePlayerPrefs(benchmark::State& state)
{
    // Summed by hand beside the library's own timer, because Report needs the seconds inside the
    // benchmark body to form the ratio.
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Shared().Prefs().SavePlayerPrefs();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, seconds);
}

// The whole save, including the settings store's atomic write to disk.
void BM_SaveDB(benchmark::State& state)
{
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Shared().Prefs().SaveDB();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, seconds);
}

}  // namespace

BENCHMARK(BM_RawDesCbc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePlayerPrefs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveDB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
