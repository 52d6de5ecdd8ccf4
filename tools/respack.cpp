// respack: builds what an update server holds for one platform from an asset folder.
//
//   respack --assets DIR --out DIR --prefix URL --resource-version N
//           [--latest-app-version TEXT] [--internal-app-version N] [--force-update]
//           [--on-demand NAME-PREFIX]...
//
// Writes into --out: every asset as "<name>.<hash>.z" (one zlib stream; hash: the CRC-32 of the
// asset in eight hex digits), the version list as "ResourceVersionList.<hash>.z", and the version
// file "version.json" that names them. Assets whose names start with an --on-demand prefix are put
// in the on-demand group: the game fetches them when it first needs them. The build information
// (config/BuildInfo.json) is built into the application and never served. Files are written to a
// temporary name and renamed into place, and version.json last, so a server being refreshed never
// names a file that is not there yet. Exit status 1 on any failure, 2 on wrong usage.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/procedures/VersionInfo.h"
#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceUpdater.h"
#include "platform/framework/resource/ResourceVersionList.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBuildInfoAsset = "config/BuildInfo.json";

struct Options {
    fs::path assets;
    fs::path out;
    std::string prefix;
    std::optional<std::int32_t> resourceVersion;
    std::string latestAppVersion = LONGSHOT_VERSION;
    std::int32_t internalAppVersion = 0;
    bool forceUpdate = false;
    std::vector<std::string> onDemand;
};

void Usage()
{
    std::cerr << "usage: respack --assets DIR --out DIR --prefix URL --resource-version N\n"
                 "               [--latest-app-version TEXT] [--internal-app-version N] [--force-update]\n"
                 "               [--on-demand NAME-PREFIX]...\n";
}

std::optional<std::int32_t> ParseInt(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Options> ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        std::optional<std::string_view> v;
        if (arg == "--force-update") {
            options.forceUpdate = true;
            continue;
        }
        if (!(v = value())) {
            std::cerr << "respack: " << arg << " needs a value\n";
            return std::nullopt;
        }
        if (arg == "--assets") {
            options.assets = std::string(*v);
        } else if (arg == "--out") {
            options.out = std::string(*v);
        } else if (arg == "--prefix") {
            options.prefix = std::string(*v);
        } else if (arg == "--resource-version") {
            options.resourceVersion = ParseInt(*v);
            if (!options.resourceVersion) {
                std::cerr << "respack: --resource-version takes a 32-bit number\n";
                return std::nullopt;
            }
        } else if (arg == "--latest-app-version") {
            options.latestAppVersion = std::string(*v);
        } else if (arg == "--internal-app-version") {
            const auto n = ParseInt(*v);
            if (!n) {
                std::cerr << "respack: --internal-app-version takes a 32-bit number\n";
                return std::nullopt;
            }
            options.internalAppVersion = *n;
        } else if (arg == "--on-demand") {
            options.onDemand.emplace_back(*v);
        } else {
            std::cerr << "respack: unknown option " << arg << "\n";
            return std::nullopt;
        }
    }
    if (options.assets.empty() || options.out.empty() || options.prefix.empty() || !options.resourceVersion) {
        return std::nullopt;
    }
    return options;
}

bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool Write(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    const std::string error = fw::ResourceCodec::WriteFileAtomically(path, bytes);
    if (!error.empty()) std::cerr << "respack: " << error << "\n";
    return error.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) {
        Usage();
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(options->assets, ec)) {
        std::cerr << "respack: " << options->assets << " is not a folder\n";
        return 1;
    }

    std::vector<std::string> names;
    for (auto it = fs::recursive_directory_iterator(options->assets, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        names.push_back(it->path().lexically_relative(options->assets).generic_string());
    }
    if (ec) {
        std::cerr << "respack: cannot read " << options->assets << ": " << ec.message() << "\n";
        return 1;
    }
    std::sort(names.begin(), names.end());

    // The file names come from the game's own rule, so the two cannot drift apart.
    fw::ResourceVersionList list(*options->resourceVersion);
    std::string prefix = options->prefix;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    bool ok = true;
    for (const std::string& name : names) {
        if (name == kBuildInfoAsset) continue;
        std::vector<std::uint8_t> bytes;
        if (!ReadFile(options->assets / name, bytes)) {
            std::cerr << "respack: cannot read " << name << "\n";
            ok = false;
            continue;
        }
        const std::vector<std::uint8_t> compressed = fw::ResourceCodec::Compress(bytes);
        if (bytes.size() > static_cast<std::size_t>(INT32_MAX) ||
            compressed.size() > static_cast<std::size_t>(INT32_MAX) || (compressed.empty() && !bytes.empty())) {
            std::cerr << "respack: " << name << " is too long to serve\n";
            ok = false;
            continue;
        }
        fw::ResourceVersionEntry entry;
        entry.Name = name;
        entry.Length = static_cast<std::int32_t>(bytes.size());
        entry.HashCode = fw::ResourceCodec::HashCode(bytes);
        entry.CompressedLength = static_cast<std::int32_t>(compressed.size());
        entry.CompressedHashCode = fw::ResourceCodec::HashCode(compressed);
        const bool onDemand = std::any_of(options->onDemand.begin(), options->onDemand.end(),
                                          [&name](const std::string& p) { return name.starts_with(p); });
        if (onDemand) entry.Groups.emplace_back(fw::ResourceUpdater::ON_DEMAND_GROUP);
        const std::string refusal = list.Add(entry);
        if (!refusal.empty()) {
            std::cerr << "respack: " << name << ": " << refusal << "\n";
            ok = false;
            continue;
        }
        ok = Write(options->out / fw::ResourceUpdater::ResourceFileName(entry), compressed) && ok;
    }
    if (!ok) return 1;

    const std::string text = list.ToText();
    const std::span<const std::uint8_t> listBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::vector<std::uint8_t> compressedList = fw::ResourceCodec::Compress(listBytes);
    game::VersionInfo version;
    version.ForceUpdate = options->forceUpdate;
    version.LatestAppVersion = options->latestAppVersion;
    version.InternalAppVersion = options->internalAppVersion;
    version.InternalResourceVersion = *options->resourceVersion;
    version.UpdatePrefixUri = prefix;
    version.VersionListLength = static_cast<std::int32_t>(listBytes.size());
    version.VersionListHashCode = fw::ResourceCodec::HashCode(listBytes);
    version.VersionListCompressedLength = static_cast<std::int32_t>(compressedList.size());
    version.VersionListCompressedHashCode = fw::ResourceCodec::HashCode(compressedList);
    if (!Write(options->out / fw::ResourceUpdater::VersionListFileName(version.VersionListHashCode), compressedList)) {
        return 1;
    }
    const std::string json = version.ToJson();
    if (!Write(options->out / "version.json",
               std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()))) {
        return 1;
    }
    std::cout << "respack: " << list.Count() << " resources for internal resource version " << *options->resourceVersion
              << " in " << options->out.string() << "\n";
    return ok ? 0 : 1;
}
