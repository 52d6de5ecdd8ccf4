#pragma once
// Assets by name, loaded once and shared. A name is a path under one of the asset roots, resolved as
// SceneLoader::ResolveAssetPath does (never outside a root); the first root holding the file wins.
// Each asset type has a parser that turns the file's bytes into an object or an error; a failure
// is remembered too, so a broken file is read and reported once. Main thread.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

class AssetCache;

// What a parser is handed: the bytes, the asset's name, its file (for files it refers to) and the
// cache (for assets it refers to).
struct AssetSource {
    std::string_view bytes;
    std::string_view name;
    const std::filesystem::path& file;
    const std::filesystem::path& root;
    AssetCache& cache;
};

class AssetCache {
public:
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

    template <class T>
    using Parser = std::function<std::shared_ptr<T>(const AssetSource& source, std::string& error)>;

    AssetCache();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    void AddRoot(std::filesystem::path root);
    const std::vector<std::filesystem::path>& Roots() const { return m_Roots; }

    // The bytes of an asset; nothing and a message when it cannot be found or read.
    std::optional<std::string> ReadBytes(std::string_view name, std::string& error,
                                         std::filesystem::path* file = nullptr,
                                         std::filesystem::path* root = nullptr) const;

    template <class T>
    void SetParser(Parser<T> parser)
    {
        m_Parsers[std::type_index(typeid(T))] = [parser = std::move(parser)](const AssetSource& s, std::string& e) {
            return std::static_pointer_cast<void>(parser(s, e));
        };
    }

    // The asset as a T, loaded on first use; nullptr (and the message, logged on the first try)
    // when it is missing or its parser refused it.
    template <class T>
    std::shared_ptr<T> Get(std::string_view name, std::string* error = nullptr)
    {
        return std::static_pointer_cast<T>(Find(std::type_index(typeid(T)), name, error));
    }
    // Puts an object made in code under a name, as if loaded.
    template <class T>
    void Put(std::string_view name, std::shared_ptr<T> asset)
    {
        m_Loaded[Key{std::type_index(typeid(T)), std::string(name)}] = {std::static_pointer_cast<void>(asset), {}};
    }
    // Drops every loaded asset (users keep theirs).
    void Clear() { m_Loaded.clear(); }
    // Drops the loaded assets nobody but the cache holds any more (a failure stays remembered);
    // how many went.
    std::size_t UnloadUnused();
    std::size_t LoadedCount() const { return m_Loaded.size(); }

private:
    using AnyParser = std::function<std::shared_ptr<void>(const AssetSource&, std::string&)>;
    struct Key {
        std::type_index type;
        std::string name;
        bool operator<(const Key& o) const { return type != o.type ? type < o.type : name < o.name; }
    };
    struct Entry {
        std::shared_ptr<void> object;
        std::string error;
    };
    std::shared_ptr<void> Find(std::type_index type, std::string_view name, std::string* error);

    std::vector<std::filesystem::path> m_Roots;
    std::map<std::type_index, AnyParser> m_Parsers;
    std::map<Key, Entry> m_Loaded;
    int m_Depth = 0;  // assets that load assets; a cycle stops here
};

}  // namespace eng
