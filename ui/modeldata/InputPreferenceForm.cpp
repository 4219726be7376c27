#include "ui/modeldata/InputPreferenceForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/views/JctModelData.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLists.h"
#include "model/pipes/views/PipeModelDataSelection.h"
#include "platform/Prompt.h"
#include "ui/modeldata/ModelDataPreferences.h"

namespace {

using platform::ui::Event;
using platform::ui::EventArgs;

constexpr int kHeaderTwips = 425;
// A scenario colour is never 0: the tables paint only colours above 0.
int32_t storedColor(int32_t chosen) { return chosen == 0 ? 1 : chosen; }

}  // namespace

struct InputPreferenceForm::Snapshot {
    ModelDataPreferences preferences;
    std::string pipeColumns;
    std::vector<std::vector<int16_t>> junctionColumns;  // by type code
};

InputPreferenceForm::InputPreferenceForm() : Form("InputPreferenceForm") {
    setCaption("Model Data Control");
    GRD_ScenarioColors.setRows(1);
    GRD_ScenarioColors.setCols(2);
    GRD_ScenarioColors.setTextMatrix(0, 0, "Scenario\r\nAncestry");
    GRD_ScenarioColors.setTextMatrix(0, 1, "Scenario\r\nColor");
    GRD_ScenarioColors.setRowHeight(0, kHeaderTwips);
    OPT_DisplayType[0].setCaption("From C&urrent Scenario Only");
    OPT_DisplayType[1].setCaption("All A&ncestors of Current Scenario");
    for (const char* type : {"No Highlight", "Color", "Border", "Color and Border"}) CMB_DataChangeType.AddItem(type);
    CMB_DataChangeType.on(Event::Click, [this](EventArgs&) { drawPreview(); });
    GRD_DataChangeFormat.setRows(4);
    GRD_DataChangeFormat.setCols(3);
    const char* preview[4][3] = {{"Param #1", "Param #2", "Param #3"},
                                 {"4.21", "12.34", "120.64"},
                                 {"4.21", "599.05", "120.64"},
                                 {"4.21", "599.05", "9.29"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) GRD_DataChangeFormat.setTextMatrix(r, c, preview[r][c]);
    CMB_JunctionTypes.on(Event::Click, [this](EventArgs&) { chooseJunctionType(); });
    BTN_SetCommon.on(Event::Click, [this](EventArgs&) { setCommon(); });
    BTN_AddColor.on(Event::Click, [this](EventArgs&) { addColor(); });
    BTN_ChangeColor.on(Event::Click, [this](EventArgs&) { changeColor(); });
    BTN_RemoveColor[0].on(Event::Click, [this](EventArgs&) { removeColor(0); });
    BTN_RemoveColor[1].on(Event::Click, [this](EventArgs&) { removeColor(1); });
    BTN_SelectHighlightColor.on(Event::Click, [this](EventArgs&) { changeHighlightColor(); });
    LST_PipeInputs.on(Event::KeyDown, [this](EventArgs& args) {
        constexpr int kCtrlAlt = platform::ui::vbCtrlMask | platform::ui::vbAltMask;
        if (args.shift != kCtrlAlt || (args.keyCode != platform::ui::vbKeyUp && args.keyCode != platform::ui::vbKeyDown))
            return;
        if (moveEntry(LST_PipeInputs, args.keyCode == platform::ui::vbKeyUp ? -1 : 1)) args.keyCode = 0;
    });
    BTN_UserDefault[1].on(Event::Click, [this](EventArgs&) { loadControlFormat(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { ok(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { cancel(); });
}

bool InputPreferenceForm::moveEntry(platform::ui::ListBox& list, int step) {
    const int at = list.listIndex();
    // Down stops above the last two entries.
    if (at < 0 || (step < 0 && at == 0) || (step > 0 && at >= list.listCount() - 2)) return false;
    const std::string text = list.list(at);
    const int32_t data = list.itemData(at);
    const bool selected = list.selected(at);
    list.RemoveItem(at);
    list.AddItem(text, at + step);
    list.setItemData(at + step, data);
    list.setListIndex(at + step);
    list.setSelected(at + step, selected);
    return true;
}

void InputPreferenceForm::loadControlFormat() {
    CMDialog.DialogTitle = "Recall Model Data Preferences";
    CMDialog.Filter = "Data (*.dat)|*.dat|All (*.*)|*.*";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = "dat";
    CMDialog.FileName = "*.dat";
    CMDialog.HelpContext = 525;
    CMDialog.Flags = 2070;
    if (!CMDialog.ShowOpen()) return;
    if (!MODELDATA::ReadControlFormatFile(CMDialog.FileName)) {
        platform::MsgBox("The specified file does not contain Model Data Preferences", platform::vbExclamation,
                         Version::AppTitle);
        return;
    }
    auto opened = opened_;
    LoadScenarioFormat();
    opened_ = opened;
}

void InputPreferenceForm::ApplyPipeParameters() const {
    TemplatePipe.ClearAllMDParams();
    for (int i = 0; i < LST_PipeInputs.listCount(); ++i)
        if (LST_PipeInputs.selected(i)) TemplatePipe.SetMDParam(static_cast<int16_t>(LST_PipeInputs.itemData(i)), true);
}

void InputPreferenceForm::ApplyShownPipes() const {
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
        const int32_t index = LST_ShowPipes.itemData(i);
        if (index >= 1 && static_cast<size_t>(index) < Pipes.size())
            Pipes[static_cast<size_t>(index)].ShowInModelData = LST_ShowPipes.selected(i);
    }
}

void InputPreferenceForm::fillJunctionTypes() {
    CMB_JunctionTypes.Clear();
    LST_JctInputs.Clear();
    LST_JctInputs.setMultiSelect(platform::ui::vbMultiSelectSimple);
    shownJctType_ = 0;
    numCommon_ = 0;
    if (TemplateJct)
        for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
            if (NumJctsOfType[static_cast<size_t>(k)] > 0 && TemplateJct->TypedObject(k)) {
                CMB_JunctionTypes.AddItem(COMPDATA::GetJunctionTypeName(k));
                CMB_JunctionTypes.setItemData(CMB_JunctionTypes.listCount() - 1, k);
            }
    const bool any = CMB_JunctionTypes.listCount() > 0;
    CMB_JunctionTypes.setEnabled(any);
    LST_JctInputs.setEnabled(any);
    BTN_SetCommon.setEnabled(any);
    if (!any) return;
    CMB_JunctionTypes.setListIndex(0);
    chooseJunctionType();
}

void InputPreferenceForm::applyJunctionParameters() {
    if (shownJctType_ == 0 || !TemplateJct) return;
    TemplateJct->ClearAllMDParams(shownJctType_);
    for (int i = 0; i < LST_JctInputs.listCount(); ++i)
        if (LST_JctInputs.selected(i))
            TemplateJct->SetMDParam(shownJctType_, static_cast<int16_t>(LST_JctInputs.itemData(i)), true);
}

void InputPreferenceForm::chooseJunctionType() {
    applyJunctionParameters();
    const int at = CMB_JunctionTypes.listIndex();
    if (at < 0 || !TemplateJct) return;
    shownJctType_ = static_cast<int16_t>(CMB_JunctionTypes.itemData(at));
    LST_JctInputs.Clear();
    numCommon_ = FillMDSelection(*TemplateJct, LST_JctInputs, shownJctType_);
}

void InputPreferenceForm::setCommon() {
    if (shownJctType_ == 0 || !TemplateJct) return;
    for (int i = 0; i < numCommon_ && i < LST_JctInputs.listCount(); ++i)
        for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
            if (Version::IsJctTypeAvailable(k) != 0)
                TemplateJct->SetMDParam(k, static_cast<int16_t>(LST_JctInputs.itemData(i)), LST_JctInputs.selected(i));
}

void InputPreferenceForm::ok() {
    ApplyPipeParameters();
    applyJunctionParameters();
    ApplyShownPipes();
    ApplyScenarioFormat();
    Cancelled = false;
    opened_.reset();
    setVisible(false);
}

void InputPreferenceForm::cancel() {
    if (opened_) {
        ModelDataPrefs = opened_->preferences;
        TemplatePipe.ParseMDParams(opened_->pipeColumns);
        if (TemplateJct)
            for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
                if (CJctType* type = TemplateJct->TypedObject(k)) type->MDParams(opened_->junctionColumns[static_cast<size_t>(k)]);
    }
    Cancelled = true;
    setVisible(false);
}

void InputPreferenceForm::setRowColor(int row, int32_t color) {
    GRD_ScenarioColors.setCellBackColor(row, 1, row, 1, color);
    GRD_ScenarioColors.setRowData(row, color);
}

void InputPreferenceForm::relabel() {
    platform::ui::Grid& grid = GRD_ScenarioColors;
    const int n = grid.rows() - 1;
    for (int row = 1; row <= n; ++row)
        grid.setTextMatrix(row, 0, row == n ? std::string("Current") : "Ancestor #" + std::to_string(n - row));
}

void InputPreferenceForm::LoadScenarioFormat() {
    opened_ = std::make_shared<Snapshot>();
    opened_->preferences = ModelDataPrefs;
    opened_->pipeColumns = TemplatePipe.BuildMDParams();
    opened_->junctionColumns.resize(kMaxJctTypeCode + 1);
    if (TemplateJct)
        for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
            if (const CJctType* type = TemplateJct->TypedObject(k))
                opened_->junctionColumns[static_cast<size_t>(k)] = type->MDParams();
    LST_PipeInputs.setMultiSelect(platform::ui::vbMultiSelectSimple);
    PIPEMod::FillMDSelection(TemplatePipe, LST_PipeInputs);
    fillJunctionTypes();
    LST_ShowPipes.setMultiSelect(platform::ui::vbMultiSelectSimple);
    PIPEMod::FillPipeListBox(LST_ShowPipes, false, false);
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
        const int32_t index = LST_ShowPipes.itemData(i);
        if (index >= 1 && static_cast<size_t>(index) < Pipes.size())
            LST_ShowPipes.setSelected(i, Pipes[static_cast<size_t>(index)].ShowInModelData);
    }
    GRD_ScenarioColors.setRows(1);
    const int16_t n = ModelDataPrefs.MDNumScenarioColors;
    for (int16_t i = 1; i <= n && static_cast<size_t>(i) < ModelDataPrefs.MDScenarioColors.size(); ++i) {
        GRD_ScenarioColors.AddItem("");
        setRowColor(GRD_ScenarioColors.rows() - 1, ModelDataPrefs.MDScenarioColors[static_cast<size_t>(i)]);
    }
    relabel();
    highlightColor_ = ModelDataPrefs.MDChangeColor;
    OPT_DisplayType[ModelDataPrefs.MDDisplayType == 1 ? 1 : 0].setValue(true);
    const int16_t changeType = ModelDataPrefs.MDChangeType;
    CMB_DataChangeType.setListIndex(changeType >= 0 && changeType <= 3 ? changeType : 0);
    drawPreview();
}

void InputPreferenceForm::ApplyScenarioFormat() const {
    ModelDataPrefs.MDScenarioColors.assign(1, 0);
    for (int row = 1; row < GRD_ScenarioColors.rows(); ++row)
        ModelDataPrefs.MDScenarioColors.push_back(GRD_ScenarioColors.rowData(row));
    ModelDataPrefs.MDNumScenarioColors = static_cast<int16_t>(GRD_ScenarioColors.rows() - 1);
    ModelDataPrefs.MDChangeColor = highlightColor_;
    ModelDataPrefs.MDDisplayType = OPT_DisplayType[1].value() ? 1 : 0;
    ModelDataPrefs.MDChangeType = static_cast<int16_t>(std::max(0, CMB_DataChangeType.listIndex()));
}

void InputPreferenceForm::addColor() {
    if (!CMDialog.ShowColor() || CMDialog.Color < 0) return;
    // The first colour is the current scenario's; each later one goes on top as the farthest ancestor.
    GRD_ScenarioColors.AddItem("", 1);
    setRowColor(1, storedColor(CMDialog.Color));
    relabel();
    drawPreview();
}

bool InputPreferenceForm::warnWithoutRow() {
    if (GRD_ScenarioColors.currentRow() >= 1 && GRD_ScenarioColors.rows() >= 2) return false;
    platform::MsgBox("No scenario color selected yet. Please click on a color to select it.", platform::vbExclamation,
                     Version::AppTitle);
    return true;
}

void InputPreferenceForm::changeColor() {
    if (warnWithoutRow()) return;
    const int row = GRD_ScenarioColors.currentRow();
    CMDialog.Color = GRD_ScenarioColors.rowData(row);
    if (!CMDialog.ShowColor() || CMDialog.Color < 0) return;
    setRowColor(row, storedColor(CMDialog.Color));
    drawPreview();
}

void InputPreferenceForm::removeColor(int index) {
    if (index == 1) {
        GRD_ScenarioColors.setRows(1);
        drawPreview();
        return;
    }
    if (warnWithoutRow()) return;
    GRD_ScenarioColors.RemoveItem(GRD_ScenarioColors.currentRow());
    relabel();
    GRD_ScenarioColors.select(-1, -1, -1, -1);
    drawPreview();
}

void InputPreferenceForm::changeHighlightColor() {
    CMDialog.Color = highlightColor_;
    if (!CMDialog.ShowColor() || CMDialog.Color <= 0) return;
    highlightColor_ = CMDialog.Color;
    drawPreview();
}

void InputPreferenceForm::drawPreview() {
    const platform::ui::Grid& colours = GRD_ScenarioColors;
    const int n = colours.rows() - 1;
    // Row 3 the current scenario, row 2 the parent, row 1 the grandparent (the parent again with two colours).
    int32_t rowColour[4] = {-1, -1, -1, -1};
    if (n >= 1) rowColour[3] = colours.rowData(n);
    if (n >= 2) {
        rowColour[2] = colours.rowData(n - 1);
        rowColour[1] = n >= 3 ? colours.rowData(n - 2) : colours.rowData(n - 1);
    }
    platform::ui::Grid& grid = GRD_DataChangeFormat;
    for (int r = 1; r <= 3; ++r) {
        grid.setCellBackColor(r, 0, r, 2, rowColour[r]);
        grid.setCellBorder(r, 0, r, 2, platform::ui::CellBorder{});
    }
    const int type = CMB_DataChangeType.listIndex();
    const bool colour = type == 1 || type == 3;
    const bool border = type == 2 || type == 3;
    for (const auto& [r, c] : {std::pair{2, 1}, std::pair{3, 2}}) {
        if (colour) grid.setCellBackColor(r, c, r, c, highlightColor_);
        if (border) grid.setCellBorder(r, c, r, c, platform::ui::CellBorder{1, 1, 1, 1});
    }
}
