/*
 * Looks assets up by type and name, reads the bytes from the first root that has the file, passes
 * them to the parser registered for the type and keeps the outcome. Parsers receive the cache and
 * can ask it for further assets, so loads may nest. Failures are kept like successes, so the next
 * request for a bad asset does not read it again.
 */
#include "platform/engine/AssetCache.h"

#include <fstream>
#include <system_error>

#include "platform/engine/AnimatorController.h"
#include "platform/engine/Material.h"
#include "platform/engine/Model.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Warnings.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// An asset is stored only after its parser returns, so assets that refer to each other in a circle
// would nest without end. With 8, the ninth nested load is refused.
constexpr int kMaxDepth = 8;
}

AssetCache::AssetCache()
{
    SetParser<Material>(
        [](const AssetSource& s, std::string& error) { return Material::Parse(s.bytes, s.name, error); });
    SetParser<Model>(
        [](const AssetSource& s, std::string& error) { return Model::Parse(s.bytes, s.name, s.file, s.root, error); });
    SetParser<ParticleSettings>([](const AssetSource& s, std::string& error) {
        return ParticleSettings::Parse(s.bytes, s.name, s.cache, error);
    });
    SetParser<AnimatorController>([](const AssetSource& s, std::string& error) {
        return AnimatorController::Parse(s.bytes, s.name, s.cache, error);
    });
}

void AssetCache::AddRoot(fs::path root)
{
    // Paths are compared as written, so two spellings of one directory count as two roots. Earlier
    // roots win in ReadBytes.
    for (const fs::path& r : m_Roots)
        if (r == root) return;
    m_Roots.push_back(std::move(root));
}

std::optional<std::string> AssetCache::ReadBytes(std::string_view name, std::string& error, fs::path* fileOut,
                                                 fs::path* rootOut) const
{
    if (m_Roots.empty()) {
        error = "asset '" + std::string(name) + "': no asset root";
        return std::nullopt;
    }
    for (const fs::path& root : m_Roots) {
        const auto file = SceneLoader::ResolveAssetPath(root, name, error);
        if (!file) return std::nullopt;  // a bad name is bad under every root
        std::error_code ec;
        // An error while checking also counts as absent here, and the next root is tried. Once a
        // file is found, later failures end the search.
        if (!fs::is_regular_file(*file, ec)) continue;
        const auto size = fs::file_size(*file, ec);
        if (ec || size > kMaxFileBytes) {
            error = "asset '" + std::string(name) + "': " + (ec ? ec.message() : "too large");
            return std::nullopt;
        }
        std::ifstream in(*file, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(size), '\0');
        // Also fails when the file could not be opened or has become shorter since its size was
        // taken.
        if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            error = "asset '" + std::string(name) + "': could not be read";
            return std::nullopt;
        }
        if (fileOut) *fileOut = *file;
        if (rootOut) *rootOut = root;
        return bytes;
    }
    error = "asset '" + std::string(name) + "': no such file under the asset roots";
    return std::nullopt;
}

std::shared_ptr<void> AssetCache::Find(std::type_index type, std::string_view name, std::string* errorOut)
{
    Key key{type, std::string(name)};
    if (auto it = m_Loaded.find(key); it != m_Loaded.end()) {
        if (errorOut) *errorOut = it->second.error;
        return it->second.object;
    }
    std::string error;
    std::shared_ptr<void> object;
    const auto parser = m_Parsers.find(type);
    if (parser == m_Parsers.end()) {
        error = "asset '" + key.name + "': no parser for its type";
    } else if (m_Depth >= kMaxDepth) {
        error = "asset '" + key.name + "': assets refer to each other too deeply";
    } else {
        fs::path file, root;
        if (auto bytes = ReadBytes(name, error, &file, &root)) {
            // Counts this load for the nested ones its parser may start.
            ++m_Depth;
            object = parser->second(AssetSource{*bytes, key.name, file, root, *this}, error);
            --m_Depth;
            if (!object && error.empty()) error = "asset '" + key.name + "' refused";
        }
    }
    if (!object) Warn(error);
    if (errorOut) *errorOut = error;
    // Looked up afresh, since nested loads may have added entries meanwhile. The key is moved only
    // now because the messages above use it.
    m_Loaded[std::move(key)] = {object, error};
    return object;
}

// A use count of 1 means that only the cache holds the object. Failed entries stay, so they are
// not retried.
std::size_t AssetCache::UnloadUnused()
{
    return std::erase_if(m_Loaded, [](const auto& entry) {
        const std::shared_ptr<void>& object = entry.second.object;
        return object != nullptr && object.use_count() == 1;
    });
}

}  // namespace eng
