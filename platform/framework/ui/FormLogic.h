#pragma once
#include <any>
#include <string>

namespace ui {
class Node;
}

namespace fw {

class UIForm;

// What a form does: the hooks the UI component calls while the form is opened, covered, paused,
// refocused, re-sorted and closed. One logic belongs to one form instance for the instance's whole
// life; a closed instance may be opened again, so OnInit runs once and OnOpen at every opening.
//
// The base keeps the visibility switch: the form's root node is shown on open and resume and
// hidden on pause and close. Derived forms call the base hook first.
class FormLogic {
public:
    FormLogic() = default;
    FormLogic(const FormLogic&) = delete;
    FormLogic& operator=(const FormLogic&) = delete;
    virtual ~FormLogic();

    // The form instance this logic belongs to, and its root node.
    UIForm& GetUIForm() const { return *m_UIForm; }
    ui::Node& CachedTransform() const;
    // The name of the form's root node ("" once it is gone).
    const std::string& Name() const;

    // Between OnOpen and OnClose.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    // Shows or hides the root node; ignored (and logged) while the form is not open.
    void SetVisible(bool visible);

    // Moves the rectangle's top edge down by the screen height minus the safe-area height, both in
    // screen pixels, by lowering the y of its upper-right offset. Nothing when the node is in no UI.
    void AnchorUISafeArea(ui::Node& rect) const;

protected:
    // Lays out the form's widgets under its root, as the form's asset would: once per instance,
    // before OnInit.
    virtual void OnBuild(ui::Node& root);

    // Hooks, in the order of the form logic's slots.
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle();
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover();
    virtual void OnReveal();
    virtual void OnRefocus(const std::any& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

private:
    friend class UIForm;

    UIForm* m_UIForm = nullptr;
    bool m_Available = false;
    bool m_Visible = false;
};

}  // namespace fw
