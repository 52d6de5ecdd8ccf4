#pragma once
#include <glm/glm.hpp>

namespace ui {

// A component that can refuse touches at some screen points. The event system asks every filter
// on the touched graphic's node and on its parents (up to the nearest canvas that sorts itself);
// one false answer and the graphic is not hit there, so the touch goes to whatever lies below.
class IRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const = 0;

protected:
    ~IRaycastFilter() = default;
};

}  // namespace ui
