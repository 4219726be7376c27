/*
 * Lets the user pick one icon variant of a junction type from a ten-column grid and keeps the pick
 * as a key text. The caller sets the type and the current key, then calls LoadIcons, which fills
 * the grid, lays out the controls and selects the current icon. Clicks and the default buttons end
 * in GRD_Icon_Click, which updates the preview and iconChoice_. OK and Cancel hide the form
 * without unloading it, so its results can be read afterwards.
 */
#include "ui/workspace/IconForm.h"

#include "files/settings/SettingsState.h"
#include "ui/common/Junction.h"

#include "files/settings/ToolboxPreferences.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionPreferences.h"
#include "workspace/WorkspaceModule.h"

#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>

using namespace platform::ui;

namespace {
constexpr int kColumns = 10;
}

IconForm::IconForm() : Form("IconForm", "Change Icon") {
    LBL_JctType.setCaption("Junction Type:");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_UserDefault.setCaption("&User Default");
    BTN_SaveAsDefaults.setCaption("&Set As Default");
    BTN_AppDefaults.setCaption(Version::Texts().AppTitle + " &Default");
    on(Event::Load, [this](EventArgs&) { Cancelled = false; });
    on(Event::Activate, [this](EventArgs&) { BTN_OK.SetFocus(); });
    // The window's close box counts as Cancel: the unload is stopped and the form hidden. Other
    // unload modes go through.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu) {
            Cancelled = true;
            e.cancel = true;
            Hide();
        }
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { Hide(); });
    // iconChoice_ is not put back here; it keeps the last icon clicked, so Cancelled has to be
    // checked before the choice is used.
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
    GRD_Icon.on(Event::Click, [this](EventArgs&) { GRD_Icon_Click(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) {
        // Variant numbers start at 1; a stored 0 would give column -1 in selectCell.
        selectCell(std::max<int>(1, JunctionsProgramState().JctPreferences.ToolboxPreferences[static_cast<size_t>(jctType_)].DefaultIconIndex));
    });
    BTN_UserDefault.on(Event::Click, [this](EventArgs&) {
        selectCell(std::max<int>(1, JunctionsProgramState().JctPreferences.ToolboxPreferences[static_cast<size_t>(jctType_)].IconIndex));
    });
    BTN_SaveAsDefaults.on(Event::Click, [this](EventArgs&) {
        // Turns the cell back into its variant number: row 1, column 2 is 2 + 10 * 1 + 1 = 13.
        const int n = GRD_Icon.currentCol() + kColumns * GRD_Icon.currentRow() + 1;
        if (n > numIcons_ || jctType_ < 1 || jctType_ > 27) {
            platform::Beep();
            return;
        }
        JunctionsProgramState().JctPreferences.ToolboxPreferences[static_cast<size_t>(jctType_)].IconIndex = static_cast<int16_t>(n);
        IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(jctType_)].IconIndex = static_cast<int16_t>(n);
        IOFILES::ArrangeWorkspaceToolbox();
    });
}

void IconForm::JunctionType(int16_t jctType) {
    jctType_ = jctType;
    LBL_JunctionType.setCaption(COMPDATA::GetJunctionTypeName(jctType));
}

void IconForm::LoadIcons() {
    // Type 0 means none has been set, so JunctionType has to be called first or the grid stays as
    // it was.
    if (jctType_ == 0) return;
    const int side = static_cast<int>(std::lround(1.25f * WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false)));
    GRD_Icon.setFixedRows(0);
    GRD_Icon.setFixedCols(0);
    GRD_Icon.setRows(1);
    GRD_Icon.setCols(kColumns);
    GRD_Icon.setRowHeight(0, side);
    for (int c = 0; c < kColumns; ++c) GRD_Icon.setColWidth(c, side);
    // A blank entry 0 lets keys_ be indexed by variant number, which starts at 1.
    keys_.assign(1, std::string());
    int n = 1;
    // The first variant without a picture ends the list, so variants must be numbered without
    // gaps. With 24 pictures the loop stops at n = 25 and three rows are filled, the last with
    // four icons.
    for (; n <= 100; ++n) {
        const int16_t key = Junction::GetJctIconKey(jctType_, static_cast<int16_t>(n), 0, "s");
        const std::string picture = [&]() {
            if (auto* resources = Link<Junction::IconResources>::get()) return resources->IconPicture(key);
            return std::string();
        }();
        if (picture.empty()) break;
        const int row = (n - 1) / kColumns, col = (n - 1) % kColumns;
        if (row >= GRD_Icon.rows()) {
            GRD_Icon.setRows(row + 1);
            GRD_Icon.setRowHeight(row, side);
        }
        keys_.push_back(std::to_string(key));
        GRD_Icon.setCellPicture(row, col, picture, flexAlignCenterCenter);
    }
    numIcons_ = n - 1;
    // The order matters: arrange reads the fitted grid's size, and selectCell needs numIcons_ and
    // keys_ complete.
    CommonControls::FitGridToContents(GRD_Icon, true, 10000, 10000, false, false);
    arrange(side);
    selectCell(Junction::GetIconChoiceNumber(iconChoice_));
}

void IconForm::arrange(int side) {
    // The grid of choices; under it the chosen icon, twice its size, with the type's name; the default buttons in a
    // row beneath, and OK and Cancel at the bottom right.
    constexpr int kMargin = 120, kGap = 105, kButtonHeight = 375, kButtonWidth = 1575, kWideButtonWidth = 2535;
    GRD_Icon.Move(kMargin, kMargin);
    const int below = GRD_Icon.top() + GRD_Icon.height() + 2 * kGap;
    IMG_Icon.setStretch(true);
    IMG_Icon.Move(kMargin, below, 2 * side, 2 * side);
    const int captionLeft = IMG_Icon.left() + IMG_Icon.width() + 2 * kGap;
    LBL_JctType.Move(captionLeft, below + side / 2 - 150, 1500, 255);
    LBL_JunctionType.Move(captionLeft, LBL_JctType.top() + 300, 3000, 255);
    // The lower end of icon and captions decides. With side 200 the icon ends at below + 400 and
    // the captions at below + 505, so the captions set the row.
    const int defaultsTop = std::max(IMG_Icon.top() + IMG_Icon.height(), LBL_JunctionType.top() + 255) + 2 * kGap;
    BTN_AppDefaults.Move(kMargin, defaultsTop, kWideButtonWidth, kButtonHeight);
    BTN_UserDefault.Move(BTN_AppDefaults.left() + kWideButtonWidth + kGap, defaultsTop, kButtonWidth, kButtonHeight);
    BTN_SaveAsDefaults.Move(BTN_UserDefault.left() + kButtonWidth + kGap, defaultsTop, kButtonWidth, kButtonHeight);
    const int inside = std::max({GRD_Icon.left() + GRD_Icon.width(), BTN_SaveAsDefaults.left() + kButtonWidth,
                                 LBL_JunctionType.left() + LBL_JunctionType.width()}) + kMargin;
    const int okTop = defaultsTop + kButtonHeight + 2 * kGap;
    BTN_Cancel.Move(inside - kMargin - kButtonWidth, okTop, kButtonWidth, kButtonHeight);
    BTN_OK.Move(BTN_Cancel.left() - kGap - kButtonWidth, okTop, kButtonWidth, kButtonHeight);
    setWidth(inside + 240);
    setHeight(okTop + kButtonHeight + kMargin + 500);
}

void IconForm::selectCell(int n) {
    const int row = (n - 1) / kColumns, col = (n - 1) % kColumns;
    // Only whole missing rows are caught here. With 24 icons, 35 falls in row 3 and is refused,
    // while 27 lies in row 2 and is left to GRD_Icon_Click.
    if (row >= GRD_Icon.rows()) {
        platform::Beep();
        return;
    }
    GRD_Icon.select(row, col);
    GRD_Icon_Click();
}

void IconForm::GRD_Icon_Click() {
    const int n = GRD_Icon.currentCol() + kColumns * GRD_Icon.currentRow() + 1;
    // The last row can have blank cells after the final icon; they have no entry in keys_.
    if (n > numIcons_) {
        platform::Beep();
        return;
    }
    IMG_Icon.setPicture(GRD_Icon.cell(GRD_Icon.currentRow(), GRD_Icon.currentCol()).picture);
    iconChoice_ = keys_[static_cast<size_t>(n)];
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}
