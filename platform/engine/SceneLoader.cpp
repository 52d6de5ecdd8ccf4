/*
 * Turns scene and prefab JSON into live objects and back. ReadAsset checks the asset name and file
 * size and hands the text to Parse, which fills a tree of SceneNode values and needs no engine.
 * Build walks such a tree once to make the objects, noting them in a list, and walks that list
 * afterwards to add the components. Reading gives up at the first fault with a message in `error`,
 * while Build reports a bad model or component through the registry and carries on.
 */
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"

namespace eng {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Read refuses a key that is missing here before it looks at any value, so a new object key has to
// be added to this list as well as to Read.
constexpr std::string_view kObjectKeys[] = {"name",     "active", "layer",      "tag",      "position",
                                            "rotation", "scale",  "components", "children", "model"};

bool IsObjectKey(std::string_view key)
{
    for (std::string_view k : kObjectKeys)
        if (k == key) return true;
    return false;
}

bool ReadVec3(const json& value, Vec3& out)
{
    if (!value.is_array() || value.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        const json& v = value[static_cast<std::size_t>(i)];
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        // Checked before the cast because converting a double beyond the float range is undefined:
        // 1e39 is refused, as a float ends near 3.4e38.
        if (!std::isfinite(d) || std::abs(d) > double(std::numeric_limits<float>::max())) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

// Walks the JSON of a file into nodes, stopping at the first fault with a message that says where.
class NodeReader {
public:
    NodeReader(std::string_view source, std::string& error) : m_Source(source), m_Error(error) {}

    // Fills `node` from one JSON object and calls itself for the children. `where` is the position
    // in the JSON and `parentPath` the names above it; both serve only the messages. Absent keys
    // leave the node's own defaults. After false the node may be partly filled, and Parse discards
    // the document.
    bool Read(const json& j, const std::string& where, const std::string& parentPath, int depth, SceneNode& node)
    {
        // Tested before anything else so the recursion is bounded: a root has depth 0, a child at
        // depth 64 is still read and one at 65 is refused.
        if (depth > SceneLoader::kMaxDepth)
            return Fail(where, "children nested deeper than " + std::to_string(SceneLoader::kMaxDepth) + " levels");
        if (!j.is_object()) return Fail(where, "an object must be a JSON object");
        for (const auto& [key, value] : j.items())
            if (!IsObjectKey(key)) return Fail(where, "unknown key \"" + key + "\"");

        const auto name = j.find("name");
        if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
            return Fail(where, "\"name\" must be a non-empty text");
        node.Name = name->get<std::string>();
        // A '/' in a name would make object paths ambiguous, since FindObject splits at it.
        if (node.Name.find('/') != std::string::npos) return Fail(where, "\"name\" must not contain '/'");
        const std::string path = parentPath.empty() ? node.Name : parentPath + "/" + node.Name;
        const std::string at = path + " (" + where + ")";

        if (auto it = j.find("model"); it != j.end()) {
            if (!it->is_string() || it->get_ref<const std::string&>().empty())
                return Fail(at, "\"model\" must be the asset name of a model");
            node.Model = it->get<std::string>();
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) return Fail(at, "\"active\" must be true or false");
            node.Active = it->get<bool>();
        }
        if (auto it = j.find("layer"); it != j.end()) {
            const int layer = it->is_string() ? Layers::NameToLayer(it->get_ref<const std::string&>()) : -1;
            if (layer < 0) return Fail(at, "\"layer\" must be a layer name of the layer table");
            node.Layer = layer;
        }
        if (auto it = j.find("tag"); it != j.end()) {
            if (!it->is_string() || !Layers::IsTag(it->get_ref<const std::string&>()))
                return Fail(at, "\"tag\" must be a tag of the tag table");
            node.Tag = it->get<std::string>();
        }
        for (auto [key, out] : {std::pair{"position", &node.Position}, std::pair{"rotation", &node.Rotation},
                                std::pair{"scale", &node.Scale}}) {
            if (auto it = j.find(key); it != j.end() && !ReadVec3(*it, *out))
                return Fail(at, std::string("\"") + key + "\" must be an array of three finite numbers");
        }
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) return Fail(at, "\"components\" must be an array");
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& c = (*it)[i];
                const auto type = c.is_object() ? c.find("type") : c.end();
                if (!c.is_object() || type == c.end() || !type->is_string() ||
                    type->get_ref<const std::string&>().empty())
                    return Fail(at, "components[" + std::to_string(i) + "] must be an object with a \"type\" text");
                // The entry is copied whole and then loses its "type", so the factory gets only
                // its own fields and does not meet a key it would have to treat as unknown.
                SceneNode::Component component{type->get<std::string>(), c};
                component.Fields.erase("type");
                node.Components.push_back(std::move(component));
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) return Fail(at, "\"children\" must be an array");
            // Sized once before the loop, so each child is read in place and the references passed
            // down stay valid; deeper calls resize only their own node's list.
            node.Children.resize(it->size());
            for (std::size_t i = 0; i < it->size(); ++i)
                if (!Read((*it)[i], where + ".children[" + std::to_string(i) + "]", path, depth + 1, node.Children[i]))
                    return false;
        }
        return true;
    }

    bool Fail(const std::string& where, const std::string& what)
    {
        m_Error = std::string(m_Source) + ": " + where + ": " + what;
        return false;
    }

private:
    std::string_view m_Source;
    std::string& m_Error;
};

// The shortest decimal that reads back as the same float, so written files show 0.1, not
// 0.10000000149011612.
json Number(float f)
{
    // The float goes out as its shortest text, such as "0.1", and that text is read back as a
    // double, which then prints the same way. Plain widening remains the fallback when no text
    // could be made.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

nlohmann::ordered_json Vec3Json(const Vec3& v) { return {Number(v.x), Number(v.y), Number(v.z)}; }

// The reverse of Read. A left-out value comes back as whatever a fresh SceneNode holds, so the
// defaults compared here must equal those of SceneNode, or a round trip changes the object.
nlohmann::ordered_json NodeJson(const SceneNode& node)
{
    nlohmann::ordered_json j;
    j["name"] = node.Name;
    if (!node.Model.empty()) j["model"] = node.Model;
    if (!node.Active) j["active"] = false;
    if (node.Layer != Layers::kDefault) j["layer"] = std::string(Layers::LayerToName(node.Layer));
    if (node.Tag != Layers::kTagUntagged) j["tag"] = node.Tag;
    if (node.Position != Vec3(0.0f)) j["position"] = Vec3Json(node.Position);
    if (node.Rotation != Vec3(0.0f)) j["rotation"] = Vec3Json(node.Rotation);
    if (node.Scale != Vec3(1.0f)) j["scale"] = Vec3Json(node.Scale);
    if (!node.Components.empty()) {
        // The reference points into `j`, whose ordered form keeps its members in a vector: adding
        // another key to `j` may move them, so the list is finished before the next key.
        auto& list = j["components"] = nlohmann::ordered_json::array();
        for (const SceneNode::Component& c : node.Components) {
            nlohmann::ordered_json entry;
            // Goes in first to lead the entry. Fields must hold no "type" of its own, which would
            // overwrite this one in the loop; Read erases it.
            entry["type"] = c.Type;
            for (const auto& [key, value] : c.Fields.items()) entry[key] = value;
            list.push_back(std::move(entry));
        }
    }
    if (!node.Children.empty()) {
        auto& list = j["children"] = nlohmann::ordered_json::array();
        for (const SceneNode& child : node.Children) list.push_back(NodeJson(child));
    }
    return j;
}

}  // namespace

std::optional<SceneDocument> SceneLoader::Parse(std::string_view text, std::string_view source, std::string& error)
{
    // Checked on the raw text before a JSON tree exists. An object at the deepest allowed level
    // sits 3 + 2 * 64 = 131 levels down, as each child adds an array and an object, so 512 leaves
    // room for nested component fields.
    if (!JsonText::NestingWithin(text, kMaxJsonDepth)) {
        error = std::string(source) + ": JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        error = std::string(source) + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
    NodeReader reader(source, error);
    if (!root.is_object()) {
        reader.Fail("top", "the file must hold a JSON object");
        return std::nullopt;
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "format" && key != "objects") {
            reader.Fail("top", "unknown key \"" + key + "\"");
            return std::nullopt;
        }
    }
    if (auto it = root.find("format"); it != root.end() && !(it->is_number_integer() && it->get<int>() == kFormat)) {
        reader.Fail("top", "\"format\" must be " + std::to_string(kFormat));
        return std::nullopt;
    }
    const auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) {
        reader.Fail("top", "\"objects\" must be an array");
        return std::nullopt;
    }
    SceneDocument document;
    document.Source = std::string(source);
    document.Objects.resize(objects->size());
    for (std::size_t i = 0; i < objects->size(); ++i)
        if (!reader.Read((*objects)[i], "objects[" + std::to_string(i) + "]", "", 0, document.Objects[i]))
            return std::nullopt;
    return document;
}

// Works in two stages: the text of the name is checked first without the disk, then the path is
// resolved with its links and compared with the root. The file itself need not exist; ReadAsset
// tests that.
std::optional<fs::path> SceneLoader::ResolveAssetPath(const fs::path& root, std::string_view assetName,
                                                      std::string& error)
{
    const std::string quoted = "asset '" + std::string(assetName) + "'";
    if (assetName.empty()) {
        error = "empty asset name";
        return std::nullopt;
    }
    if (assetName.front() == '/' || assetName.find('\\') != std::string_view::npos ||
        assetName.find('\0') != std::string_view::npos) {
        error = quoted + ": not a relative asset name";
        return std::nullopt;
    }
    // The bound is <= so that the empty part after a trailing slash is seen. For "a/b" the parts
    // start at 0 and 2, and the next start, 4, ends the loop; for "a/" the second part starts at
    // 2, is empty and is refused.
    for (std::size_t start = 0; start <= assetName.size();) {
        const std::size_t slash = std::min(assetName.find('/', start), assetName.size());
        const std::string_view part = assetName.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            error = quoted + ": empty, '.' or '..' parts are not allowed";
            return std::nullopt;
        }
        start = slash + 1;
    }
    std::error_code ec;
    const fs::path base = fs::canonical(root, ec);
    if (ec) {
        error = quoted + ": asset root " + root.string() + " is not readable: " + ec.message();
        return std::nullopt;
    }
    const fs::path file = fs::weakly_canonical(base / fs::path(std::string(assetName)), ec);
    if (ec) {
        error = quoted + ": " + ec.message();
        return std::nullopt;
    }
    // A link inside the root must not lead out of it.
    const auto [rootEnd, fileIt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    // The paths are compared part by part, not as text: with the root /data/assets, the path
    // /data/assets2/a.json differs at the second name, whereas a text prefix would match.
    if (rootEnd != base.end()) {
        error = quoted + ": leads outside the asset root";
        return std::nullopt;
    }
    return file;
}

std::optional<SceneDocument> SceneLoader::ReadAsset(const fs::path& root, std::string_view assetName,
                                                    std::string& error)
{
    const auto file = ResolveAssetPath(root, assetName, error);
    if (!file) return std::nullopt;
    const std::string quoted = "asset '" + std::string(assetName) + "'";
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        error = quoted + ": no such file under " + root.string();
        return std::nullopt;
    }
    const auto size = fs::file_size(*file, ec);
    if (ec || size > kMaxFileBytes) {
        error = quoted + (ec ? ": " + ec.message() : ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // The measured number of bytes must arrive in full, so a file that shrank in the meantime
    // fails here. An empty file reads fine and is then refused by Parse as invalid JSON.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        error = quoted + ": could not be read";
        return std::nullopt;
    }
    return Parse(text, assetName, error);
}

std::string SceneLoader::Write(const SceneDocument& document)
{
    nlohmann::ordered_json j;
    j["format"] = kFormat;
    auto& list = j["objects"] = nlohmann::ordered_json::array();
    for (const SceneNode& node : document.Objects) list.push_back(NodeJson(node));
    // Throws when a text in the document is not valid UTF-8, as dump is strict by default.
    return j.dump(2) + "\n";
}

std::vector<GameObject*> SceneLoader::Build(const SceneDocument& document, Engine& engine,
                                            const ComponentRegistry& registry, const std::string& sceneName,
                                            Transform* parent)
{
    return Build(document.Objects, document.Source, engine, registry, sceneName, parent);
}

// Runs in four steps: make all objects, add the models' renderers, add the file's components, then
// report unknown types. `objects` must stay alive and unchanged throughout, since the list of made
// objects points into it.
std::vector<GameObject*> SceneLoader::Build(std::span<const SceneNode> objects, std::string_view sourceName,
                                            Engine& engine, const ComponentRegistry& registry,
                                            const std::string& sceneName, Transform* parent)
{
    struct Made {
        const SceneNode* node;
        GameObject* object;
        std::string path;
    };
    struct ModelMade {
        std::shared_ptr<Model> model;
        std::vector<GameObject*> objects;
    };
    // In file order with parents before their children, which gives the component order. An object
    // appears twice when two file nodes of the same name extend one model node.
    std::vector<Made> made;
    std::vector<ModelMade> models;
    std::vector<GameObject*> roots;
    std::function<void(const SceneNode&, Transform*, const std::string&)> make;
    // The file's children of an object: one named like a child the object's model made extends
    // it (its non-default flags and transform fields override, its components are added, its
    // children may extend that node's children in turn); any other is made anew.
    std::function<void(const SceneNode&, GameObject&, const std::string&, const std::vector<GameObject*>*)> place =
        [&](const SceneNode& child, GameObject& under, const std::string& path,
            const std::vector<GameObject*>* fromModel) {
            GameObject* match = nullptr;
            // Children() limits the match to this level and `fromModel` to objects the model made,
            // so a file child does not extend a sibling that the file itself created.
            if (fromModel)
                for (Transform* t : under.transform().Children())
                    if (t->gameObject().Name() == child.Name &&
                        std::find(fromModel->begin(), fromModel->end(), &t->gameObject()) != fromModel->end()) {
                        match = &t->gameObject();
                        break;
                    }
            if (!match || !child.Model.empty()) {
                make(child, &under.transform(), path);
                return;
            }
            Transform& t = match->transform();
            // A default in the file counts as not given: a position of [0, 0, 0] leaves the
            // model's offset, and "active": true does not switch a node back on.
            if (child.Position != Vec3(0.0f)) t.SetLocalPosition(child.Position);
            if (child.Rotation != Vec3(0.0f)) t.SetLocalEulerAngles(child.Rotation);
            if (child.Scale != Vec3(1.0f)) t.SetLocalScale(child.Scale);
            if (!child.Active) match->SetActive(false);
            if (child.Layer != Layers::kDefault) match->SetLayer(child.Layer);
            if (child.Tag != Layers::kTagUntagged) match->SetTag(child.Tag);
            const std::string childPath = path + "/" + child.Name;
            made.push_back({&child, match, childPath});
            for (const SceneNode& grandchild : child.Children) place(grandchild, *match, childPath, fromModel);
        };
    make = [&](const SceneNode& node, Transform* under, const std::string& parentPath) {
        GameObject& go = engine.CreateGameObject(node.Name, sceneName);
        // Parenting comes first so the local values that follow are the final ones, relative to
        // the new parent. `under` is null for a root built without a parent.
        go.transform().SetParent(under);
        go.transform().SetLocalPosition(node.Position);
        go.transform().SetLocalEulerAngles(node.Rotation);
        go.transform().SetLocalScale(node.Scale);
        go.SetActive(node.Active);
        go.SetLayer(node.Layer);
        go.SetTag(node.Tag);
        const std::string path = parentPath.empty() ? node.Name : parentPath + "/" + node.Name;
        made.push_back({&node, &go, path});
        const std::vector<GameObject*>* fromModel = nullptr;
        if (!node.Model.empty()) {
            std::string error;
            // If the model is not available the object stays and its children are made as plain
            // objects, as there is nothing to extend.
            if (auto model = engine.Assets().Get<Model>(node.Model, &error)) {
                models.push_back({model, ModelInstance::MakeObjects(*model, go)});
                fromModel = &models.back().objects;
            } else {
                registry.Warn(std::string(sourceName) + ": model of " + path + " left out: " + error);
            }
        }
        // The list of a model stays put while its children are placed: `models` may grow.
        const std::vector<GameObject*> own = fromModel ? *fromModel : std::vector<GameObject*>{};
        for (const SceneNode& child : node.Children) place(child, go, path, fromModel ? &own : nullptr);
    };
    for (const SceneNode& node : objects) {
        // make appends the node itself before anything below it, so the entry at the old size is
        // the root. If the first root brings 4 entries, the first two roots are made[0] and
        // made[4].
        const std::size_t at = made.size();
        make(node, parent, "");
        roots.push_back(made[at].object);
    }
    // A model's renderers come before the file's components, so those find them when they wake.
    for (const ModelMade& m : models) ModelInstance::AddRenderers(*m.model, m.objects);

    const std::string source(sourceName.empty() ? std::string_view(sceneName) : sourceName);
    // Built after all objects are made, so a factory can find them by path. Paths begin at these
    // roots even when the roots hang under `parent`.
    const SceneBuildContext context(sceneName, source, roots);
    // Collects unknown component types so that a type used many times gives one warning with its
    // count and first place.
    struct Unknown {
        std::string type;
        int count;
        std::string firstPath;
    };
    std::vector<Unknown> unknown;
    for (const Made& m : made) {
        for (const SceneNode::Component& c : m.node->Components) {
            const ComponentFactory* factory = registry.Find(c.Type);
            if (!factory) {
                auto it =
                    std::find_if(unknown.begin(), unknown.end(), [&](const Unknown& u) { return u.type == c.Type; });
                if (it == unknown.end())
                    unknown.push_back({c.Type, 1, m.path});
                else
                    ++it->count;
                continue;
            }
            const std::string what = source + ": component '" + c.Type + "' on " + m.path;
            try {
                if (!(*factory)(*m.object, c.Fields, context)) registry.Warn(what + " refused its fields; skipped");
            } catch (const std::exception& e) {
                registry.Warn(what + ": " + e.what() + "; skipped");
            } catch (...) {
                registry.Warn(what + " failed; skipped");
            }
        }
    }
    for (const Unknown& u : unknown)
        registry.Warn(source + ": unknown component type '" + u.type + "' skipped (" + std::to_string(u.count) +
                      (u.count == 1 ? " entry" : " entries") + ", first on " + u.firstPath + ")");
    return roots;
}

}  // namespace eng
