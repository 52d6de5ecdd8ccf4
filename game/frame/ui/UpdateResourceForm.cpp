/*
 * Builds and drives the update screen: a progress bar with a description, and a dialog with up to
 * two buttons. Create lays out the nodes and hands them to SetLayout; InitForm must follow to
 * connect the buttons and set the bar to its start width. After that, SetProgress and
 * TweenProgress move the bar, while ShowDialog hides it, fits the texts to their boxes and stores
 * the actions that the clicks run. The nodes are held weakly, so the methods check that each one
 * still exists.
 */
#include "game/frame/ui/UpdateResourceForm.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/GameLog.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Above the splash and the loading layer, which it has to show over during the start-up.
constexpr int kSortingOrder = 1000100;
constexpr float kBarHeight = 24.0f;
// A fault's message can quote a whole damaged line: it shrinks to this size before it is cut.
constexpr int kSmallestFontSize = 18;

ui::Node& AddBox(ui::Node& parent, const char* name, glm::vec2 position, glm::vec2 size, std::string_view sprite,
                 bool sliced = false)
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().SetAnchoredPosition(position);
    node.Transform().SetSizeDelta(size);
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    if (sliced) image.SetType(ui::Image::Type::Sliced);
    return node;
}

// The lines of a text broken at spaces so that none is wider than `width`; a word wider than that
// is broken where it must be. Tabs and other control characters show as spaces.
std::vector<std::string> WrapLines(std::string_view text, int fontSize, float width)
{
    // Words gather in word, and endWord moves them onto line. If three characters fit, "ab cd"
    // gives "ab" and "cd", while "abcdefg" gives "abc", "def" and "g".
    std::vector<std::string> lines;
    std::string line, word;
    const auto fits = [&](const std::string& s) { return ui::Text::MeasureWidth(s, fontSize) <= width; };
    const auto endWord = [&] {
        // Runs of spaces end an empty word and so collapse into one break.
        if (word.empty()) return;
        std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined)) {
            line = std::move(joined);
        } else {
            if (!line.empty()) lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so the line is emptied before it is
            // used again.
            line.clear();
            // Too wide alone: as many code points as fit go on each line.
            for (std::size_t i = 0; i < word.size();) {
                const std::size_t start = i;
                // Advances i past one whole code point, so a break never falls inside a multi-byte
                // character.
                ui::Text::NextCodePoint(word, i);
                std::string longer = line + word.substr(start, i - start);
                // An empty line takes its first code point even if that is too wide; otherwise a
                // very narrow box would yield empty lines.
                if (!line.empty() && !fits(longer)) {
                    lines.push_back(std::move(line));
                    // The rest of a broken word stays on the open line, where the next word may
                    // still join it.
                    line = word.substr(start, i - start);
                } else {
                    line = std::move(longer);
                }
            }
        }
        word.clear();
    };
    for (const char c : text) {
        if (c == '\n') {
            // A line feed closes the line even when it is empty, so "a", two line feeds and "b"
            // give three lines with a blank one between.
            endWord();
            lines.push_back(std::move(line));
            line.clear();
        } else if (c == ' ' || (static_cast<unsigned char>(c) < 0x20)) {
            // The cast matters where char is signed: the bytes of a multi-byte character would be
            // negative there and would count as control characters.
            endWord();
        } else {
            word += c;
        }
    }
    endWord();
    // Empty text still yields one empty line, so callers can rely on at least one. A line feed at
    // the very end adds no extra line.
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, std::size_t count)
{
    std::string joined;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    return joined;
}

ui::Text& AddLabel(ui::Node& parent, const char* name, glm::vec2 position, glm::vec2 size, int fontSize)
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().SetAnchoredPosition(position);
    node.Transform().SetSizeDelta(size);
    ui::Text& text = node.AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(ui::Text::Anchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// Answers the button and hands its text back through label, since the caller has to store both.
ui::Button& AddButton(ui::Node& parent, const char* name, glm::vec2 position, ui::Text*& label)
{
    ui::Node& node = AddBox(parent, name, position, {300.0f, 110.0f}, SpriteNames::UpdateButton, true);
    label = &AddLabel(node, "Label", {0.0f, 0.0f}, {280.0f, 90.0f}, 40);
    return node.AddComponent<ui::Button>();
}

}  // namespace

UpdateResourceForm& UpdateResourceForm::Create(ui::Node& parent)
{
    ui::Node& root = parent.AddChild("UpdateResourceForm");
    root.Transform().StretchToParent();
    ui::Canvas& canvas = root.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kSortingOrder);

    Layout layout;
    ui::Node& progress = root.AddChild("Progress");
    // Anchored to the middle of the parent's bottom edge, so the bar keeps its distance from the
    // bottom at any screen height.
    progress.Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    progress.Transform().SetAnchoredPosition({0.0f, 240.0f});
    progress.Transform().SetSizeDelta({layout.EndSizeX, 120.0f});
    layout.ProgressObj = &progress;
    layout.DescriptionText = &AddLabel(progress, "Description", {0.0f, 40.0f}, {900.0f, 60.0f}, 36);
    ui::Node& track =
        AddBox(progress, "Track", {0.0f, -20.0f}, {layout.EndSizeX, kBarHeight}, SpriteNames::UpdateTrack);
    ui::Node& bar = track.AddChild("Bar");
    // Anchor and pivot both sit at the left end, so a wider bar grows to the right only. The track
    // is EndSizeX wide, the full length of the bar.
    bar.Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    bar.Transform().SetPivot({0.0f, 0.5f});
    bar.Transform().SetSizeDelta({layout.StartSizeX, kBarHeight});
    bar.AddComponent<ui::Image>().SetSpriteName(std::string(SpriteNames::UpdateBar));
    layout.ProgressSlider = &bar;

    ui::Node& dialog = AddBox(root, "Dialog", {0.0f, 0.0f}, {860.0f, 620.0f}, SpriteNames::UpdateDialog, true);
    layout.UpdateVesionObj = &dialog;
    layout.TitleText = &AddLabel(dialog, "Title", {0.0f, 230.0f}, {800.0f, 80.0f}, 48);
    layout.InfoText = &AddLabel(dialog, "Info", {0.0f, 40.0f}, {780.0f, 260.0f}, 36);
    layout.OkButton = &AddButton(dialog, "OKButton", {180.0f, -220.0f}, layout.OkButtonText);
    layout.OkButtonObj = &layout.OkButton->GetNode();
    layout.CancelButton = &AddButton(dialog, "CancelButton", {-180.0f, -220.0f}, layout.CancelButtonText);
    layout.CancelButtonObj = &layout.CancelButton->GetNode();
    // The dialog stays hidden until ShowDialog.
    dialog.SetActive(false);

    UpdateResourceForm& form = root.AddComponent<UpdateResourceForm>();
    form.SetLayout(layout);
    return form;
}

void UpdateResourceForm::SetLayout(const Layout& layout)
{
    // Must come first, while m_BarTarget still names the old bar; afterwards its tweens could no
    // longer be found.
    StopBarTweens();
    m_DescriptionText = layout.DescriptionText;
    m_ProgressObj = layout.ProgressObj;
    m_ProgressSlider = layout.ProgressSlider;
    m_BarTarget = layout.ProgressSlider;
    m_StartSizeX = layout.StartSizeX;
    m_EndSizeX = layout.EndSizeX;
    m_Obj_UpdateVesion = layout.UpdateVesionObj;
    m_UpdateVesionTitleText = layout.TitleText;
    m_UpdateVesionInfoText = layout.InfoText;
    m_UpdateVesion_OKBtn = layout.OkButton;
    m_UpdateVesionInfo_OKBtn_Text = layout.OkButtonText;
    m_UpdateVesion_OKBtn_Obj = layout.OkButtonObj;
    m_UpdateVesion_CancelBtn = layout.CancelButton;
    m_UpdateVesionInfo_CancelBtn_Text = layout.CancelButtonText;
    m_UpdateVesion_CancelBtn_Obj = layout.CancelButtonObj;
    // The sizes as designed are kept because SetFitted shrinks the labels. Without them, a dialog
    // after a long message would start from the shrunken size.
    m_TitleFontSize = layout.TitleText != nullptr ? layout.TitleText->FontSize() : 0;
    m_InfoFontSize = layout.InfoText != nullptr ? layout.InfoText->FontSize() : 0;
}

void UpdateResourceForm::InitForm()
{
    // A button may outlive this component, so the listeners hold the form weakly. Each call adds
    // listeners, so calling this twice on the same buttons would run an action twice per click.
    const ui::WeakRef<UpdateResourceForm> self(this);
    if (ui::Button* ok = m_UpdateVesion_OKBtn.Get()) {
        ok->OnClick().AddListener([self] {
            if (UpdateResourceForm* form = self.Get()) form->OnOKClick();
        });
    }
    if (ui::Button* cancel = m_UpdateVesion_CancelBtn.Get()) {
        cancel->OnClick().AddListener([self] {
            if (UpdateResourceForm* form = self.Get()) form->OnCancelClick();
        });
    }
    ResetProgress();
}

void UpdateResourceForm::SetVisible(bool visible)
{
    if (IsAttached()) SetShown(&GetNode(), visible);
}

void UpdateResourceForm::SetProgress(float progress, const std::string& text)
{
    SetShown(m_ProgressObj.Get(), true);
    // Even this immediate update takes the path of TweenProgress, so a lower progress does not
    // pull the bar back.
    TweenProgress(progress, 0.0f, nullptr);
    if (ui::Text* description = m_DescriptionText.Get()) description->SetText(text);
}

void UpdateResourceForm::TweenProgress(float progress, float duration, std::function<void()> callback)
{
    ui::Node* bar = m_ProgressSlider.Get();
    if (bar == nullptr) return;
    const float target = BarWidthFor(progress);
    const glm::vec2 size = bar->Transform().Size();
    // The bar only grows here: at 300 wide with a target of 200 it stays put, and the callback
    // runs at once because there is nothing to wait for.
    if (size.x >= target) {
        UIExtension::InvokeSafe(callback);
        return;
    }
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) {
        GameLog::LogError("the update form has no tweening to move its bar with");
        // Without tweening the bar jumps to its target and the callback still runs, so a caller
        // waiting for it can go on.
        bar->Transform().SetSize({target, size.y});
        UIExtension::InvokeSafe(callback);
        return;
    }
    // An earlier tween would otherwise go on writing the same width against the new one.
    StopBarTweens();
    const ui::WeakRef<ui::Node> ref(bar);
    const ui::WeakRef<UpdateResourceForm> self(this);
    tweens
        ->ToVec2([ref] { return ref ? ref->Transform().Size() : glm::vec2(0.0f); },
                 [ref](glm::vec2 v) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetSize(v);
                 },
                 {target, size.y}, duration)
        .SetUnscaled()
        .SetTarget(m_BarTarget)
        .OnComplete([self, callback = std::move(callback)] {
            // The callback is dropped when the form is gone by then.
            if (self) UIExtension::InvokeSafe(callback);
        });
}

void UpdateResourceForm::ResetProgress()
{
    // Sets the width directly, the one way here to make the bar shorter; its height is kept.
    if (ui::Node* bar = m_ProgressSlider.Get()) bar->Transform().SetSize({m_StartSizeX, bar->Transform().Size().y});
}

void UpdateResourceForm::ShowDialog(const UpdateResourceDialogParams& params)
{
    SetVisible(true);
    SetShown(m_Obj_UpdateVesion.Get(), true);
    SetShown(m_ProgressObj.Get(), false);
    if (ui::Node* ok = m_UpdateVesion_OKBtn_Obj.Get())
        ok->SetActive(params.Mode == MODE_BOTH || params.Mode == MODE_OK);
    if (ui::Node* cancel = m_UpdateVesion_CancelBtn_Obj.Get()) {
        cancel->SetActive(params.Mode == MODE_BOTH || params.Mode == MODE_CANCEL);
    }
    // The full texts are stored because the labels may show a shortened form; DialogText reads
    // these.
    m_Title = params.Title;
    m_Message = params.Message;
    SetFitted(m_UpdateVesionTitleText.Get(), m_Title, m_TitleFontSize);
    SetFitted(m_UpdateVesionInfoText.Get(), m_Message, m_InfoFontSize);
    if (ui::Text* t = m_UpdateVesionInfo_OKBtn_Text.Get()) t->SetText(params.OKText);
    if (ui::Text* t = m_UpdateVesionInfo_CancelBtn_Text.Get()) t->SetText(params.CancelText);
    // Stored by copy, so the caller's params need not outlive the call. They replace the previous
    // dialog's actions, and an empty one makes its button do nothing.
    m_OKAction = params.OKAction;
    m_CancelAction = params.CancelAction;
}

bool UpdateResourceForm::IsDialogShown() const
{
    const ui::Node* dialog = m_Obj_UpdateVesion.Get();
    // Also false when the dialog node itself is active but the whole form is hidden.
    return dialog != nullptr && dialog->ActiveInHierarchy();
}

std::string UpdateResourceForm::DialogText() const { return m_Title + ": " + m_Message; }

// A copy runs, so an action may show the next dialog (replacing the stored ones) as it runs.
void UpdateResourceForm::OnOKClick()
{
    const std::function<void()> action = m_OKAction;
    UIExtension::InvokeSafe(action);
}

void UpdateResourceForm::OnCancelClick()
{
    const std::function<void()> action = m_CancelAction;
    UIExtension::InvokeSafe(action);
}

void UpdateResourceForm::OnDestroy() { StopBarTweens(); }

void UpdateResourceForm::SetShown(ui::Node* node, bool shown)
{
    // Skips a node that is already in the wanted state, and one that is gone.
    if (node != nullptr && node->ActiveSelf() != shown) node->SetActive(shown);
}

void UpdateResourceForm::SetFitted(ui::Text* text, const std::string& value, int fontSize)
{
    if (text == nullptr) return;
    const glm::vec2 box = text->GetNode().Transform().Size();
    // At least 1, since the stored size is 0 for a layout without that label.
    int size = std::max(fontSize, 1);
    std::vector<std::string> lines = WrapLines(value, size, box.x);
    while (size > kSmallestFontSize &&
           ui::Text::MeasureHeight(JoinLines(lines, lines.size()), size, text->LineSpacing()) > box.y) {
        // Steps of two that stop exactly at the limit: 36, 34 and so on down to 18, and 19 goes to
        // 18 rather than 17. A label designed smaller than the limit is not shrunk at all.
        size = std::max(size - 2, kSmallestFontSize);
        // Smaller glyphs let more words onto a line, so the text is wrapped anew for each size.
        lines = WrapLines(value, size, box.x);
    }
    // Still too tall at the smallest size: the lines that fit, the last one marked as cut.
    std::size_t shown = lines.size();
    while (shown > 1 && ui::Text::MeasureHeight(JoinLines(lines, shown), size, text->LineSpacing()) > box.y) --shown;
    // At least one line is kept even if it is too tall by itself, so shown - 1 is a valid index.
    if (shown < lines.size()) {
        std::string& last = lines[shown - 1];
        // Characters go from the end until the three dots fit beside the rest.
        while (!last.empty() && ui::Text::MeasureWidth(last + "...", size) > box.x) {
            while (last.size() > 1 && (static_cast<unsigned char>(last.back()) & 0xC0) == 0x80) last.pop_back();
            // The loop above has taken off the continuation bytes, so this removes the lead byte.
            // For C3 A9, A9 goes first and then C3, which leaves no half character behind.
            last.pop_back();
        }
        last += "...";
    }
    text->SetFontSize(size);
    text->SetText(JoinLines(lines, shown));
}

void UpdateResourceForm::StopBarTweens() const
{
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(m_BarTarget);
}

}  // namespace game
