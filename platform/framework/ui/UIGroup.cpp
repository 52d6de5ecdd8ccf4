/*
 * Keeps the open forms ordered top first and turns changes of that order, of the depth or of the
 * pause flag into hook calls on the forms. AddUIForm, RemoveUIForm and RefocusUIForm alter the
 * stack without settling the forms left in it; that is the work of Refresh, which SetDepth and
 * SetPause call themselves. Hooks may re-enter the group, so m_Version tells a running walk that
 * its snapshot is stale. The stack holds plain pointers and does not own the forms.
 */
#include "platform/framework/ui/UIGroup.h"

#include <algorithm>
#include <utility>

#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIGroupHelper.h"
#include "platform/ui/Node.h"

namespace fw {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelper& helper)
    : m_Name(std::move(name)), m_Depth(depth), m_Helper(&helper)
{
    helper.SetDepth(depth);
}

UIGroup::~UIGroup() = default;

void UIGroup::SetDepth(int depth)
{
    if (m_Depth == depth) return;
    m_Depth = depth;
    // The helper is held weakly, so the depth is still stored and passed to the forms once the
    // helper is gone.
    if (UIGroupHelper* helper = m_Helper.Get()) helper->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause)
{
    if (m_Pause == pause) return;
    m_Pause = pause;
    Refresh();
}

ui::Node* UIGroup::Node() const
{
    UIGroupHelper* helper = m_Helper.Get();
    return helper != nullptr ? &helper->GetNode() : nullptr;
}

UIForm* UIGroup::CurrentUIForm() const { return m_Forms.empty() ? nullptr : m_Forms.front().form; }

UIForm* UIGroup::GetUIForm(int serialId) const
{
    for (const Entry& e : m_Forms) {
        if (e.form->SerialId() == serialId) return e.form;
    }
    return nullptr;
}

UIForm* UIGroup::GetUIForm(std::string_view assetName) const
{
    for (const Entry& e : m_Forms) {
        if (e.form->UIFormAssetName() == assetName) return e.form;
    }
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(std::string_view assetName) const
{
    std::vector<UIForm*> out;
    for (const Entry& e : m_Forms) {
        if (e.form->UIFormAssetName() == assetName) out.push_back(e.form);
    }
    return out;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const
{
    std::vector<UIForm*> out;
    out.reserve(m_Forms.size());
    for (const Entry& e : m_Forms) out.push_back(e.form);
    return out;
}

UIGroup::Entry* UIGroup::Find(const UIForm& form)
{
    const auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [&](const Entry& e) { return e.form == &form; });
    return it == m_Forms.end() ? nullptr : &*it;
}

void UIGroup::AddUIForm(UIForm& form)
{
    // The new entry starts paused and covered, so the next Refresh sees a difference and sends
    // OnResume and OnReveal if the form may run.
    m_Forms.insert(m_Forms.begin(), Entry{&form});
    ++m_Version;
}

bool UIGroup::RemoveUIForm(UIForm& form)
{
    const auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [&](const Entry& e) { return e.form == &form; });
    if (it == m_Forms.end()) return false;
    // Copied because erase invalidates the iterator, and the flags are still needed to skip hooks
    // the form has already had.
    const Entry entry = *it;
    m_Forms.erase(it);
    ++m_Version;
    // Taken out first, so these hooks may close or open forms without meeting this one again.
    if (!entry.covered) form.OnCover();
    if (!entry.paused) form.OnPause();
    return true;
}

bool UIGroup::RefocusUIForm(UIForm& form)
{
    const auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [&](const Entry& e) { return e.form == &form; });
    if (it == m_Forms.end()) return false;
    // Brings one entry to the front and keeps the order of the others: A, B, C with C refocused
    // becomes C, A, B. The flags travel with their entry, so Refresh calls hooks just for what
    // really changes.
    std::rotate(m_Forms.begin(), it, it + 1);
    ++m_Version;
    return true;
}

// Walks a snapshot from the top down and calls a hook only where a flag differs from the wanted
// state. Take A over B over C, where B pauses what it covers: the depths are 3, 2, 1, A is
// revealed, B runs covered, C is covered and paused.
void UIGroup::Refresh()
{
    // Raising the version here also stops an outer walk when one of its hooks leads back into
    // Refresh.
    const std::uint64_t version = ++m_Version;
    // A hook that changes the stack walks the group again itself; this walk then stops.
    const auto disturbed = [&] { return m_Version != version; };
    const std::vector<UIForm*> order = GetAllUIForms();
    bool pause = m_Pause;
    bool cover = false;
    int depth = static_cast<int>(order.size());
    for (UIForm* form : order) {
        form->OnDepthChanged(m_Depth, depth--);
        if (disturbed()) return;
        // Not null here: the version is unchanged, so the form is still in the stack. The pointer
        // stays valid only until a hook changes the stack, hence the check after each hook.
        Entry* e = Find(*form);
        if (pause) {
            if (!e->covered) {
                // The flag is set before the hook, so a nested walk finds it settled and does not
                // send the same hook twice.
                e->covered = true;
                form->OnCover();
                if (disturbed()) return;
            }
            if (!e->paused) {
                e->paused = true;
                form->OnPause();
                if (disturbed()) return;
            }
            continue;
        }
        if (e->paused) {
            e->paused = false;
            form->OnResume();
            if (disturbed()) return;
        }
        // Set after the form itself was resumed, so it affects only the forms below.
        if (form->PauseCoveredUIForm()) pause = true;
        if (cover) {
            if (!e->covered) {
                e->covered = true;
                form->OnCover();
                if (disturbed()) return;
            }
        } else {
            if (e->covered) {
                e->covered = false;
                form->OnReveal();
                if (disturbed()) return;
            }
            cover = true;
        }
    }
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds)
{
    for (UIForm* form : GetAllUIForms()) {
        // Looked up by address alone, so a form that an earlier OnUpdate took out is skipped
        // without being dereferenced.
        const Entry* e = Find(*form);
        if (e == nullptr || e->paused) continue;
        form->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

}  // namespace fw
