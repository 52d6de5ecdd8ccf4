/*
 * Drives one target icon through timed transforms and colours, and hides it by parking its node at
 * a far position instead of deactivating it. Scale and slide tweens are registered under the node,
 * fades under their own images, so StopTweens has to address both kinds of target. PlayHide chains
 * these tweens, and ResetItem cancels them and restores the neutral look. Tween setters reach
 * their objects through weak references, so an update after an object has gone does nothing.
 */
#include "game/ui/battle/UITargetItem.h"

#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

// IsShownByMoving compares against this exact value, so hiding has to write this same constant. A
// change to x alone already makes a parked node count as shown.
const glm::vec3 kOutOfView{50000.0f, 50000.0f, 50000.0f};

// The getter reads the node's current scale, so a tween begun at 3 runs back from 3. Registering
// the node as target is what lets KillTarget find the tween.
tween::Tween ScaleTo(tween::TweenManager& tweens, ui::Node& node, float scale, float duration)
{
    const ui::WeakRef<ui::Node> ref(&node);
    return tweens
        .ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                [ref](glm::vec3 s) {
                    if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                },
                glm::vec3(scale), duration)
        .SetUnscaled()
        .SetTarget(&node);
}

}  // namespace

void HideByMoving(ui::Node& node) { node.Transform().SetLocalPosition(kOutOfView); }

// The local origin is the resting place, so this also undoes a slide that left x at -180.
void ShowByMoving(ui::Node& node) { node.Transform().SetLocalPosition(glm::vec3(0.0f)); }

bool IsShownByMoving(const ui::Node& node) { return node.Transform().LocalPosition() != kOutOfView; }

void UITargetItem::Bind(ui::Image* icon, std::vector<ui::Image*> images)
{
    m_Icon = icon;
    m_Images.clear();
    for (ui::Image* image : images) m_Images.emplace_back(image);
}

// The copied references still name the source's images. Without the remap, fading the clone would
// fade the source.
void UITargetItem::OnCloned(const ui::CloneMap& map)
{
    m_Icon = map.Remap(m_Icon);
    for (auto& image : m_Images) image = map.Remap(image);
}

void UITargetItem::SetIcon(const std::string& sprite)
{
    if (ui::Image* icon = m_Icon.Get()) icon->SetSpriteName(sprite);
}

void UITargetItem::StopTweens()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    tweens->KillTarget(&GetNode());
    for (const auto& image : m_Images) {
        if (ui::Image* i = image.Get()) tweens->KillTarget(i);
    }
}

// Tweens stop first, since one still running would overwrite the colour, scale or position set
// here.
void UITargetItem::ResetItem()
{
    StopTweens();
    for (const auto& image : m_Images) {
        if (ui::Image* i = image.Get()) i->SetColor(glm::vec4(1.0f));
    }
    GetNode().Transform().SetLocalScale(1.0f);
    HideByMoving(GetNode());
}

// Timeline in seconds: scale to 3 during 0-0.1, back to 1 during 0.1-0.4, slide to x -180 during
// 0.1-0.3, fade during 0-0.5. So done runs 0.2 s before the fade ends, and the end of a fade moves
// the node out of view.
void UITargetItem::PlayHide(std::function<void()> done)
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    tweens->KillTarget(&GetNode());
    ui::Node& node = GetNode();
    ScaleTo(*tweens, node, HIDE_POP_SCALE, HIDE_POP_TIME).OnComplete([this, done = std::move(done)]() mutable {
        tween::TweenManager* t = tween::TweenManager::Current();
        if (t == nullptr) return;
        // The settle and the slide run together; the slide's end is the hide's end.
        ScaleTo(*t, GetNode(), 1.0f, HIDE_SETTLE_TIME);
        MoveToX(HIDE_MOVE_X, HIDE_MOVE_TIME, std::move(done));
    });
    for (const auto& ref : m_Images) {
        ui::Image* image = ref.Get();
        if (image == nullptr) continue;
        tweens->KillTarget(image);
        const ui::WeakRef<ui::Image> weak(image);
        tweens
            ->ToVec4([weak] { return weak ? weak->Color() : glm::vec4(0.0f); },
                     [weak](glm::vec4 c) {
                         if (ui::Image* i = weak.Get()) i->SetColor(c);
                     },
                     glm::vec4(0.0f), HIDE_FADE_TIME)
            .SetUnscaled()
            .SetTarget(image)
            .OnComplete([this] { HideByMoving(GetNode()); });
    }
}

void UITargetItem::MoveToX(float x, float duration, std::function<void()> done)
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    const ui::WeakRef<ui::Node> ref(&GetNode());
    tweens
        ->ToFloat([ref] { return ref ? ref->Transform().LocalPosition().x : 0.0f; },
                  [ref](float v) {
                      if (ui::Node* n = ref.Get()) {
                          // The position is read again at every step, so y and z keep whatever
                          // other code has set meanwhile.
                          glm::vec3 p = n->Transform().LocalPosition();
                          p.x = v;
                          n->Transform().SetLocalPosition(p);
                      }
                  },
                  x, duration)
        .SetUnscaled()
        .SetTarget(&GetNode())
        .OnComplete([done = std::move(done)] {
            // The default argument is an empty function, and calling an empty std::function
            // throws.
            if (done) done();
        });
}

}  // namespace game
