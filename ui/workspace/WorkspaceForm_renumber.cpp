// The renumber wizard of the Workspace window: its panel, its two number boxes and the renumbering of the pipe
// or junction clicked, click by click.
#include "files/Model.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceToolboxLayout.h"

#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceModule.h"

#include "files/settings/ToolboxPreferences.h"
#include "foundation/Version.h"

#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "workspace/WorkspaceState.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

using namespace platform::ui;

namespace {

// Runs the renumber wizard, which hands out numbers to pipes and junctions as they are clicked.
// ShowRenumberInstructions opens and closes the panel and sets mode_ to 9 while it is open;
// ToolboxState widens and narrows the panel. The two text boxes hold the running state:
// RenumberPipe and RenumberJct read the next number and the increment from them and write the
// advanced number back. RenumberPipe can also pass its number on to RenumberJct for the junction
// at one end of the pipe.
WorkspaceActions* workspaceFormRenumberActions() { return Link<WorkspaceActions>::get(); }
constexpr int16_t kMaxNumber = 30000;
// Parks the holder of a number during a swap. It lies above kMaxNumber, so advance cannot produce
// it, and it is the largest value an int16_t can hold.
constexpr int16_t kTemporaryNumber = 32767;

// Reading stops at the first character that is not part of the number, so "12a" gives 12, and text
// without a leading number gives 0.
int textValue(const std::string& text) { return std::atoi(text.c_str()); }

// Removes every occurrence of each character that is not a digit (a leading "-" kept when allowed), from the last
// position to the first; true when anything was removed.
bool keepDigits(std::string& text, bool leadingMinus) {
    bool removed = false;
    for (size_t i = text.size(); i-- > 0;) {
        // One removal can take out several characters, so i may lie past the new end. With "1a2a"
        // the last a removes both, the text becomes "12", and position 2 is gone.
        if (i >= text.size()) continue;
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || (leadingMinus && i == 0 && c == '-')) continue;
        std::string kept;
        // A leading minus survives even while another minus is being removed, so "-5-" becomes
        // "-5" when leadingMinus is set.
        for (size_t k = 0; k < text.size(); ++k)
            if (text[k] != c || (leadingMinus && k == 0 && c == '-')) kept += text[k];
        text = kept;
        removed = true;
    }
    return removed;
}

}  // namespace

void WorkspaceForm::wireWizard() {
    TXT_NextNumber.on(Event::Change, [this](EventArgs&) { nextNumberChanged(); });
    TXT_RenumberIncrement.on(Event::Change, [this](EventArgs&) { incrementChanged(); });
    OPT_ObjectRenumber.on(Event::Click, [this](EventArgs&) {
        PIC_Workspace.setMousePointer(vbCustom);
        PIC_Workspace.setPicture(renumberOption() == 0 ? IMG_FingerJct.picture() : IMG_FingerPipe.picture());
    });
    // The mouse may enter the panel over one of its controls, so these get the widening handler as
    // well as the background.
    for (Control* c : std::initializer_list<Control*>{&FRM_RenumberTools, &FRM_ObjectRenumber, &FRM_NumberConflicts, &LBL_NextNumber,
                                                      &TXT_NextNumber, &LBL_RenumberIncrement, &TXT_RenumberIncrement,
                                                      &LBL_RenumberInstructions, &BTN_CloseWizard})
        c->on(Event::MouseMove, [this](EventArgs&) {
            if (mode_ == 9) ToolboxState(1);
        });
    OPT_ObjectRenumber.on(Event::MouseMove, [this](EventArgs&) {
        if (mode_ == 9) ToolboxState(1);
    });
    OPT_RenumberConflict.on(Event::MouseMove, [this](EventArgs&) {
        if (mode_ == 9) ToolboxState(1);
    });
    BTN_CloseWizard.on(Event::Click, [this](EventArgs&) {
        PIC_Workspace.setPicture(IMG_HandPan.picture());
        ShowRenumberInstructions(false);
    });
}

// RenumberJct and RenumberPipe read 0 as a junction, 1 as a pipe alone, 2 as a pipe with its
// upstream junction and 3 as a pipe with its downstream junction. The answer is 0 when no button
// is set.
int16_t WorkspaceForm::renumberOption() const {
    auto& self = const_cast<WorkspaceForm&>(*this);
    for (int i = 0; i < 4; ++i)
        if (self.OPT_ObjectRenumber[i].value()) return static_cast<int16_t>(i);
    return 0;
}

bool WorkspaceForm::swapConflicts() const { return const_cast<WorkspaceForm&>(*this).OPT_RenumberConflict[0].value(); }

// An empty box counts as 0 here, which is not a number the wizard may give out.
int16_t WorkspaceForm::nextNumber() const { return static_cast<int16_t>(textValue(TXT_NextNumber.text())); }
int16_t WorkspaceForm::increment() const { return static_cast<int16_t>(textValue(TXT_RenumberIncrement.text())); }

// Keeps the result within 1 to 30000 and adds in int, so the sum cannot overflow int16_t. With an
// increment of 10, 29995 wraps to 1; with -5, 3 wraps to 30000.
int16_t WorkspaceForm::advance(int16_t n) const {
    int value = n + increment();
    if (value > kMaxNumber) value = 1;
    if (value <= 0) value = kMaxNumber;
    return static_cast<int16_t>(value);
}

void WorkspaceForm::nextNumberChanged() {
    std::string text = TXT_NextNumber.text();
    // An empty box is left alone, so that the user can clear it and type a new number.
    if (text.empty()) return;
    const int value = textValue(text);
    if (value > kMaxNumber) {
        platform::Beep();
        TXT_NextNumber.setText("30000");
        return;
    }
    if (value <= 0 && !keepDigits(text, false)) {
        platform::Beep();
        TXT_NextNumber.setText("1");
        return;
    }
    if (keepDigits(text, false)) {
        platform::Beep();
        TXT_NextNumber.setText(text);
        // Puts the caret behind the cleaned text, so that typing goes on at its end.
        TXT_NextNumber.setSelStart(static_cast<int>(text.size()));
    }
}

void WorkspaceForm::incrementChanged() {
    std::string text = TXT_RenumberIncrement.text();
    // A lone minus is the start of a negative increment and has to stand until digits follow.
    if (text.empty() || text == "-") return;
    if (keepDigits(text, true)) {
        platform::Beep();
        TXT_RenumberIncrement.setText(text);
        TXT_RenumberIncrement.setSelStart(static_cast<int>(text.size()));
        return;
    }
    const int step = textValue(text), next = nextNumber();
    // An increment of 0 would keep the free-number search on one taken number for ever.
    if (step == 0) {
        platform::Beep();
        TXT_RenumberIncrement.setText(previousIncrement_);
        return;
    }
    if (step + next < -kMaxNumber) {
        platform::Beep();
        TXT_RenumberIncrement.setText(std::to_string(next - kMaxNumber));
        return;
    }
    // The upper limit depends on the next number: with 29000 as the next one, an increment of 2000
    // is cut to 1000.
    if (step + next > kMaxNumber) {
        platform::Beep();
        TXT_RenumberIncrement.setText(std::to_string(kMaxNumber - next));
        return;
    }
    // Remembered only after the checks above, so that a typed 0 has a usable increment to fall
    // back on.
    previousIncrement_ = text;
}

// Tries the next number first and then moves on by the increment until one may be used. In the
// pipe options the box is left as it is, because RenumberPipe calls this method and advances the
// number itself afterwards.
void WorkspaceForm::RenumberJct(int16_t j) {
    CJctCommon* jct = model_.JunctionAt(j);
    if (j < 1 || !jct) return;
    int16_t n = nextNumber();
    const bool pipeOption = renumberOption() != 0;
    if (jct->Number() == n) {
        if (pipeOption) return;
        TXT_NextNumber.setText(std::to_string(advance(n)));
        return;
    }
    // The numbers wrap round, so without a cap the search would not end when none of them can be
    // used.
    for (int tries = 0; tries <= kMaxNumber; ++tries) {
        const int16_t holder = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), n);
        bool placeable;
        // A free number needs the consent of the tag register. A taken one can be used only if
        // swapping is chosen and no parent scenario uses it.
        if (holder == 0) placeable = WORKMOD::WorkspaceState().JctTagRegister.IsTagOKToUse(model_, n);
        else placeable = swapConflicts() && !WorkspaceModelLinks(model_).IsTagUsedInParents(1, n);
        if (!placeable) {
            n = advance(n);
            continue;
        }
        const int16_t oldNumber = jct->Number();
        CJctCommon* other = model_.JunctionAt(holder);
        // The swap goes by way of the temporary number, so that the two junctions do not hold one
        // number at the same time. If junction 12 wants 5, the holder goes from 5 to 32767, 12
        // becomes 5, and the holder then takes 12.
        if (other) other->Number(model_.JunctionList(), model_.RawData(), kTemporaryNumber);
        jct->Number(model_.JunctionList(), model_.RawData(), n);
        if (jct->ImageIndex > 0 && IMG_Junction.exists(jct->ImageIndex)) IMG_Junction[jct->ImageIndex].setTag(std::to_string(n));
        // For these types the pipes' end labels carry the junction's number and have to follow it.
        // A negative pipe number means the junction is at that pipe's upstream end, a positive one
        // that it is at the downstream end.
        if (jct->JctType == 7 || jct->JctType == 27)
            for (int16_t k = 1; k <= std::min<int16_t>(3, jct->NumberOfPipes()); ++k) {
                const int16_t signedPipe = jct->PipeNumber(k);
                const int16_t p = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(std::abs(signedPipe)));
                if (p < 1) continue;
                if (signedPipe < 0) model_.PipeList().Pipes[static_cast<size_t>(p)].UpstreamJctLabel = n;
                else model_.PipeList().Pipes[static_cast<size_t>(p)].DownstreamJctLabel = n;
            }
        jct->UpdateJctLabel(model_.WorkspacePrefs(), false);
        if (auto* a = workspaceFormRenumberActions()) a->UpdateWorkspaceGraphics(-1, 1, j, false, false);
        if (other) {
            other->Number(model_.JunctionList(), model_.RawData(), oldNumber);
            if (other->ImageIndex > 0 && IMG_Junction.exists(other->ImageIndex)) IMG_Junction[other->ImageIndex].setTag(std::to_string(oldNumber));
            other->UpdateJctLabel(model_.WorkspacePrefs(), false);
            if (auto* a = workspaceFormRenumberActions()) a->UpdateWorkspaceGraphics(-1, 1, holder, false, false);
        }
        break;
    }
    if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model_);
    if (pipeOption) return;
    TXT_NextNumber.setText(std::to_string(advance(n)));
}

void WorkspaceForm::RenumberPipe(int16_t p) {
    if (p < 1 || p > model_.PipeList().NumPipes) return;
    CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
    int16_t n = nextNumber();
    const int16_t option = renumberOption();
    // Taken before ReconnectPipes runs, so the junction renumbered below is the one that was
    // connected when the pipe was clicked.
    const int16_t upstream = pipe.UpstreamJctIndex, downstream = pipe.DownstreamJctIndex;
    // In options 2 and 3 a pipe that already has the number still goes on, since its junction may
    // have a different one.
    if (pipe.Number() == n && option <= 1) {
        TXT_NextNumber.setText(std::to_string(advance(n)));
        return;
    }
    if (pipe.Number() != n)
        for (int tries = 0; tries <= kMaxNumber; ++tries) {
            const int16_t holder = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), n);
            bool placeable;
            if (holder == 0) placeable = WORKMOD::WorkspaceState().PipeTagRegister.IsTagOKToUse(model_, n);
            else placeable = swapConflicts() && !WorkspaceModelLinks(model_).IsTagUsedInParents(2, n);
            if (!placeable) {
                n = advance(n);
                continue;
            }
            const int16_t oldNumber = pipe.Number();
            // The same three-step swap as in RenumberJct: the holder is parked, the pipe takes the
            // number, and the holder gets the pipe's old one.
            if (holder > 0) model_.PipeList().Pipes[static_cast<size_t>(holder)].Number(model_.PipeList(), kTemporaryNumber);
            pipe.Number(model_.PipeList(), n);
            pipe.UpdateLabel(model_.WorkspacePrefs(), false);
            if (holder > 0) {
                model_.PipeList().Pipes[static_cast<size_t>(holder)].Number(model_.PipeList(), oldNumber);
                model_.PipeList().Pipes[static_cast<size_t>(holder)].UpdateLabel(model_.WorkspacePrefs(), false);
            }
            WORKMOD::ReconnectPipes(model_, p);
            if (auto* a = workspaceFormRenumberActions()) a->UpdateWorkspaceGraphics(-1, 2, p, false, false);
            break;
        }
    if (option >= 2) {
        // RenumberJct reads its number from the box, so the number the pipe search ended on goes
        // there first. If 110 was refused and the pipe became 120, the junction starts from 120
        // too.
        TXT_NextNumber.setText(std::to_string(n));
        const int16_t end = option == 2 ? upstream : downstream;
        RenumberJct(end);
    }
    if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model_);
    // One step covers the pipe and its junction together, as RenumberJct does not advance the box
    // in these options.
    TXT_NextNumber.setText(std::to_string(advance(n)));
}

// Widens the panel for 1 and narrows it for 0. A slide starts only from the exact opposite width,
// so further mouse moves over a wide panel do not start another.
void WorkspaceForm::ToolboxState(int16_t v) {
    toolboxState_ = v;
    const int width = PIC_ToolboxBckgrnd.width();
    if (((v == 0 && width == toolboxWidthLarge_) || (v == 1 && width == toolboxWidthSmall_)) && !animating_) {
        // Stops a call that arrives during the slide from starting a second one.
        animating_ = true;
        const int target = v == 1 ? toolboxWidthLarge_ : toolboxWidthSmall_;
        if (v == 0) {
            LBL_RenumberInstructions.setVisible(false);
            TXT_NextNumber.SetFocus();
        }
        const int step = target > width ? 120 : -120;
        // The slide also ends as soon as mode_ is no longer 9, that is, when the wizard has been
        // closed.
        for (int w = width; mode_ == 9 && (step > 0 ? w < target : w > target); w += step) {
            PIC_ToolboxBckgrnd.setWidth(w);
        }
        if (v == 1 && mode_ == 9) {
            LBL_RenumberInstructions.setVisible(true);
            BTN_CloseWizard.SetFocus();
        }
        // The steps of 120 need not land on the target, so it is set outright: from 1000 to 1300
        // the loop sets 1000, 1120 and 1240, and this sets 1300.
        PIC_ToolboxBckgrnd.setWidth(target);
        animating_ = false;
    }
    if (mode_ == 9) {
        if (PIC_Workspace.mousePointer() != vbCustom) {
            PIC_Workspace.setMousePointer(vbCustom);
            PIC_Workspace.setPicture(renumberOption() == 0 ? IMG_FingerJct.picture() : IMG_FingerPipe.picture());
        }
    } else {
        PIC_ToolboxBckgrnd.setWidth(toolboxWidthSmall_);
    }
}

void WorkspaceForm::ShowRenumberInstructions(bool on) {
    if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->SetAllToolsEnabled(!on);
    // Picture 0 shows a tool as off and picture 1 as on. Closing the wizard brings back only the
    // off pictures, because no tool is on then.
    for (auto* tool : {&IMG_Toolbox_PipeTool, &IMG_Toolbox_SelectionTool, &IMG_Toolbox_ZoomSelect, &IMG_Toolbox_Annotation}) {
        (*tool)[0].setVisible(!on);
        (*tool)[1].setVisible(false);
    }
    if (on) {
        IMG_Shortcuts.setVisible(false);
        for (int i : IMG_Toolbox.indexes()) IMG_Toolbox[i].setVisible(false);
    } else {
        // Only the tools the toolbox preferences place come back, in their places.
        WorkspaceToolboxLayout::Arrange(*this);
    }
    LIN_ToolboxTrim.setVisible(!on);
    if (on) {
        // Must come before mode_ becomes 9: the tools' state methods return at once in that mode,
        // and switching a tool off sets mode_ to 0.
        switchAllToolsOff();
        LBL_Toolbox.setVisible(false);
        LBL_RenumberInstructions.setCaption(
            "To renumber pipes and junctions:\r\n1) Move the mouse pointer to the Workspace\r\n2) Click on the pipe or junction you what to renumber\r\n"
            "3) It will be changed to the number shown above as the Next Number (if there are no conflicts)\r\n"
            "4) Continue to click on pipes or junctions until you are finished, or move the mouse pointer back to the Renumber Wizard to change parameters\r\n"
            "5) Click 'Close Renumber Wizard' when finished");
        FRM_RenumberTools.Move(0, 0);
        FRM_RenumberTools.setVisible(true);
        PIC_ToolboxBckgrnd.setWidth(FRM_RenumberTools.width());
        // Empty boxes would read as 0: no valid number to start from, and an increment that cannot
        // get past a taken number.
        if (TXT_NextNumber.text().empty()) TXT_NextNumber.setText("1");
        if (TXT_RenumberIncrement.text().empty()) TXT_RenumberIncrement.setText("1");
        mode_ = 9;
        PIC_Workspace.setMousePointer(vbCustom);
        PIC_Workspace.setPicture(renumberOption() == 0 ? IMG_FingerJct.picture() : IMG_FingerPipe.picture());
    } else {
        PIC_ToolboxBckgrnd.setWidth(toolboxWidthSmall_);
        FRM_RenumberTools.setVisible(false);
        mode_ = 0;
        PIC_Workspace.setMousePointer(vbDefault);
        if (auto* a = workspaceFormRenumberActions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
}

// Finds the visible icon that sits lowest and adds the height of icon 1, which stands in for the
// height of them all.
int WorkspaceForm::GetToolboxIconsBottom() const {
    auto& self = const_cast<WorkspaceForm&>(*this);
    int bottom = -1;
    for (int i : self.IMG_Toolbox.indexes())
        if (Version::IsJctTypeAvailable(static_cast<int16_t>(i)) && self.IMG_Toolbox[i].visible())
            bottom = std::max(bottom, self.IMG_Toolbox[i].top());
    // With no icon to measure, bottom is still -1 and the lower edge of the zoom tool serves
    // instead.
    if (bottom < 0) return self.IMG_Toolbox_ZoomSelect[0].top() + self.IMG_Toolbox_ZoomSelect[0].height();
    return bottom + self.IMG_Toolbox[1].height();
}
