#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace fw {

class UIForm;
class UIGroupHelper;

// A stack of open forms. The form opened (or refocused) last is on top. After every change the
// group walks its forms from the top down and tells each its depth (the top one gets the count of
// forms, the bottom one 1), then settles pause and cover:
//   - below a form that pauses covered forms (and everywhere while the group is paused) a form is
//     covered and paused;
//   - otherwise it is resumed; the top-most such form is revealed and the ones below it covered.
// A form comes into the group paused and covered, so its opening ends with OnResume and OnReveal.
// Paused forms get no OnUpdate.
class UIGroup {
public:
    UIGroup(std::string name, int depth, UIGroupHelper& helper);
    UIGroup(const UIGroup&) = delete;
    UIGroup& operator=(const UIGroup&) = delete;
    ~UIGroup();

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    bool Pause() const { return m_Pause; }
    void SetPause(bool pause);

    UIGroupHelper* Helper() const { return m_Helper.Get(); }
    // The group's node, parent of the forms opened in it; null once destroyed.
    ui::Node* Node() const;

    int UIFormCount() const { return static_cast<int>(m_Forms.size()); }
    // The top form, or null.
    UIForm* CurrentUIForm() const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    // The top-most form of that asset.
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    // Top first.
    std::vector<UIForm*> GetAllUIForms() const;

private:
    friend class UIComponent;

    struct Entry {
        UIForm* form;
        bool paused = true;
        bool covered = true;
    };

    void AddUIForm(UIForm& form);
    // Takes the form out, covering and pausing it first; false when it is not in the group.
    bool RemoveUIForm(UIForm& form);
    // Moves the form to the top; false when it is not in the group.
    bool RefocusUIForm(UIForm& form);
    void Refresh();
    void Update(float elapseSeconds, float realElapseSeconds);
    Entry* Find(const UIForm& form);

    std::string m_Name;
    int m_Depth = 0;
    bool m_Pause = false;
    ui::WeakRef<UIGroupHelper> m_Helper;
    std::vector<Entry> m_Forms;  // top first
    // Raised by every change of the stack, so a walk that a hook disturbed can stop: the change
    // has already walked the group again.
    std::uint64_t m_Version = 0;
};

}  // namespace fw
