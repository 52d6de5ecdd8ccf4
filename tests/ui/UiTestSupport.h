#pragma once
// Small builders shared by the UI suites.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"

namespace uitest {

// A node under parent with an image, placed by its centre in the parent's frame (anchors and
// pivot at the centre).
inline ui::Node& AddBox(ui::Node& parent, const std::string& name, glm::vec2 centre, glm::vec2 size)
{
    ui::Node& n = parent.AddChild(name);
    n.Transform().SetAnchoredPosition(centre);
    n.Transform().SetSizeDelta(size);
    n.AddComponent<ui::Image>();
    return n;
}

// A box over the whole parent.
inline ui::Node& AddFullBox(ui::Node& parent, const std::string& name)
{
    ui::Node& n = parent.AddChild(name);
    n.Transform().StretchToParent();
    n.AddComponent<ui::Image>();
    return n;
}

// Counts the clicks of a button.
struct ClickCounter {
    int count = 0;
    void Watch(ui::Button& b)
    {
        b.OnClick().AddListener([this] { ++count; });
    }
};

// Writes every pointer event it gets as "tag:event" to a shared log.
class Recorder : public ui::Component,
                 public ui::IPointerEnterHandler,
                 public ui::IPointerExitHandler,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler,
                 public ui::IInitializePotentialDragHandler,
                 public ui::IBeginDragHandler,
                 public ui::IDragHandler,
                 public ui::IEndDragHandler {
public:
    Recorder(std::vector<std::string>& log, std::string tag) : m_Log(log), m_Tag(std::move(tag)) {}

    void OnPointerEnter(ui::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Add("exit"); }
    void OnPointerDown(ui::PointerEventData&) override { Add("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Add("up"); }
    void OnPointerClick(ui::PointerEventData&) override { Add("click"); }
    void OnInitializePotentialDrag(ui::PointerEventData&) override { Add("init"); }
    void OnBeginDrag(ui::PointerEventData& e) override
    {
        Add("begin");
        beginPosition = e.Position();
    }
    void OnDrag(ui::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(ui::PointerEventData&) override { Add("end"); }

    glm::vec2 beginPosition{0.0f};

private:
    void Add(const char* what) { m_Log.push_back(m_Tag + ":" + what); }

    std::vector<std::string>& m_Log;
    std::string m_Tag;
};

}  // namespace uitest
