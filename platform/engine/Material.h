#pragma once
// How a renderer's surface is drawn: a shader by name, how many passes it has and its named
// properties. Renderers share materials; a change shows on every renderer that holds the material,
// so a renderer that wants its own look takes a Copy. Every change bumps Version().
//
// assets/materials/<name>.json:
//   {
//     "shader": "Lit",                       required, not empty; a shader the back end knows
//     "passes": 1,                           1..16, default 1
//     "queue": 2000,                         draw order among materials, default 2000 (opaque)
//     "floats":   { "_Level": 0 },           numbers
//     "colors":   { "_Color": [1, 1, 1, 1] }, 3 or 4 numbers (alpha 1 when left out)
//     "vectors":  { "_Dir": [0, 1, 0, 0] },  2 to 4 numbers (the rest 0)
//     "textures": { "_MainTex": "textures/Sand.png" }  asset names
//   }
// Any other key is an error. Property names are free texts; "_Color" and "_MainTex" are the main
// colour and picture every shader reads.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace eng {

class Picture;
class RenderTarget;

class Material {
public:
    static constexpr const char* kDefaultShader = "Lit";
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr int kMaxPasses = 16;
    static constexpr int kOpaqueQueue = 2000;

    // A texture property: an asset picture by name, a render target, or a picture a model carries
    // inside it. A property holds one of them; a back end that meets more takes the target, then
    // the asset.
    struct Texture {
        std::string asset;
        std::shared_ptr<RenderTarget> target;
        std::shared_ptr<const Picture> picture;
        friend bool operator==(const Texture&, const Texture&) = default;
    };

    explicit Material(std::string shader = kDefaultShader);
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    // A new material with the same shader and properties; changes to either leave the other alone.
    std::shared_ptr<Material> Copy() const;

    // Nothing and a message when the text is not a material in the form above.
    static std::shared_ptr<Material> Parse(std::string_view text, std::string_view source, std::string& error);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Shader() const { return m_Shader; }
    void SetShader(std::string shader);
    int PassCount() const { return m_Passes; }
    void SetPassCount(int passes);
    int RenderQueue() const { return m_Queue; }
    void SetRenderQueue(int queue);
    std::uint64_t Version() const { return m_Version; }

    // Getters answer 0 (white for the main colour) when the property is not set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vec4 GetColor(std::string_view name = kColor) const;
    void SetColor(std::string_view name, const Vec4& color);
    void SetColor(const Vec4& color) { SetColor(kColor, color); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vec4& value);
    Texture GetTexture(std::string_view name = kMainTexture) const;
    void SetTexture(std::string_view name, std::string asset);
    void SetTexture(std::string_view name, std::shared_ptr<RenderTarget> target);
    void SetTexture(std::string_view name, std::shared_ptr<const Picture> picture);
    // Whichever the texture holds, as another material's GetTexture gave it.
    void SetTexture(std::string_view name, Texture texture);
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& Floats() const { return m_Floats; }
    const std::map<std::string, Vec4, std::less<>>& Colors() const { return m_Colors; }
    const std::map<std::string, Vec4, std::less<>>& Vectors() const { return m_Vectors; }
    const std::map<std::string, Texture, std::less<>>& Textures() const { return m_Textures; }

private:
    std::string m_Name;
    std::string m_Shader;
    int m_Passes = 1;
    int m_Queue = kOpaqueQueue;
    std::uint64_t m_Version = 1;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vec4, std::less<>> m_Colors;
    std::map<std::string, Vec4, std::less<>> m_Vectors;
    std::map<std::string, Texture, std::less<>> m_Textures;
};

}  // namespace eng
