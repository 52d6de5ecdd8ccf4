/*
 * Checks that a material's copy is independent of its source, that a renderer's material list
 * returns to its former state once additions are removed, and that parsing either yields the
 * values in the text or fails with a message naming the file and the fault.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/PrimitiveRenderer.h"

namespace {

using eng::Material;
using eng::Vec4;

TEST(Material, ACopyChangesAloneAndARendererListComesBackAfterAppendAndRemove)
{
    Material original("Outline");
    original.SetFloat("_Level", 0.5f);
    original.SetColor({1, 0, 0, 1});
    const auto copy = original.Copy();
    copy->SetFloat("_Level", 1.0f);
    copy->SetColor({0, 1, 0, 1});
    copy->SetShader("Other");
    // Number, colour and shader were all changed on the copy, so each has to be unchanged here.
    EXPECT_EQ(original.GetFloat("_Level"), 0.5f);
    EXPECT_EQ(original.GetColor(), Vec4(1, 0, 0, 1));
    EXPECT_EQ(original.Shader(), "Outline");
    EXPECT_EQ(copy->GetFloat("_Level"), 1.0f);

    eng::Engine engine;
    auto& renderer = engine.CreateGameObject("crate").AddComponent<eng::PrimitiveRenderer>();
    // Kept as a value of its own, to compare with after the list has changed.
    const auto before = renderer.Materials();
    const auto mask = std::make_shared<Material>("Mask"), fill = std::make_shared<Material>("Fill");
    renderer.AddMaterial(mask);
    renderer.AddMaterial(fill);
    // The renderer starts with one material of its own, so two additions make three.
    EXPECT_EQ(renderer.Materials().size(), 3u);
    EXPECT_TRUE(renderer.RemoveMaterial(mask));
    EXPECT_TRUE(renderer.RemoveMaterial(fill));
    // The material is no longer in the list, so a second removal reports false and leaves the rest
    // alone.
    EXPECT_FALSE(renderer.RemoveMaterial(fill));
    EXPECT_EQ(renderer.Materials(), before);
    // The primitive's colour lives in its first material.
    renderer.SetColor({0, 0, 1, 1});
    EXPECT_EQ(renderer.GetMaterial()->GetColor(), Vec4(0, 0, 1, 1));
}

TEST(Material, ParsesItsFileAndRefusesFaults)
{
    std::string error;
    const auto m = Material::Parse(R"({"shader": "Unlit", "passes": 2, "queue": 3000,
        "floats": {"_Level": 0.25}, "colors": {"_Color": [1, 0.5, 0]}, "vectors": {"_Dir": [0, 1]},
        "textures": {"_MainTex": "textures/Sand.png"}})",
                                   "materials/Sand.json", error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->Shader(), "Unlit");
    EXPECT_EQ(m->PassCount(), 2);
    EXPECT_EQ(m->RenderQueue(), 3000);
    EXPECT_EQ(m->GetFloat("_Level"), 0.25f);
    // A colour of three numbers gets an alpha of 1, while the vector of two below is filled up
    // with zeros.
    EXPECT_EQ(m->GetColor(), Vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(m->GetVector("_Dir"), Vec4(0, 1, 0, 0));
    EXPECT_EQ(m->GetTexture().asset, "textures/Sand.png");

    // Each row pairs a faulty text with a fragment of the message it has to cause. The value 1e39
    // is a valid JSON number, but lies beyond the largest float, about 3.4e38.
    const struct {
        const char* text;
        const char* says;
    } bad[] = {
        {"", "not valid JSON"},
        {"[]", "JSON object"},
        {R"({})", "\"shader\""},
        {R"({"shader": ""})", "\"shader\""},
        {R"({"shader": "Lit", "pass": 1})", "unknown key \"pass\""},
        {R"({"shader": "Lit", "passes": 0})", "\"passes\""},
        {R"({"shader": "Lit", "passes": 1.5})", "\"passes\""},
        {R"({"shader": "Lit", "floats": {"_A": "x"}})", "float \"_A\""},
        {R"({"shader": "Lit", "colors": {"_C": [1, 1]}})", "colour \"_C\""},
        {R"({"shader": "Lit", "colors": {"_C": [1, 1, 1e39]}})", "colour \"_C\""},
        {R"({"shader": "Lit", "vectors": []})", "\"vectors\""},
        {R"({"shader": "Lit", "textures": {"_T": 3}})", "texture \"_T\""},
        {R"({"shader": "Lit", "floats": [[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]})", "nested"},
    };
    for (const auto& b : bad) {
        // A message from the previous row could otherwise pass for this one's.
        error.clear();
        EXPECT_FALSE(Material::Parse(b.text, "m.json", error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << " -> " << error;
        // Searching backwards from position 0 can match nowhere but at the start, so the message
        // has to begin with the file name.
        EXPECT_EQ(error.rfind("m.json", 0), 0u) << error;
    }
}

}  // namespace
