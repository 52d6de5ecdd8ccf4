#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace ui {

// A texture (by asset name, or a render target's name) drawn over the rectangle through uvRect.
class RawImage : public Graphic {
public:
    const std::string& Texture() const { return m_Texture; }
    void SetTexture(std::string name);
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv);

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    std::string m_Texture;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace ui
