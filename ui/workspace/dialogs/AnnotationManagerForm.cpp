// The Annotation Manager window.
#include "ui/workspace/dialogs/AnnotationManagerForm.h"

#include "files/CScenarioManager.h"
#include "foundation/CommonStrings.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEditSupport.h"
#include "platform/Prompt.h"
#include "ui/workspace/dialogs/AnnotationForm.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {

constexpr int kColumns = 8;

std::string partialText(const std::string& text) {
    std::string plain;
    for (char c : text) plain += c == '\x14' ? ' ' : c;
    std::string spaced = CommonStrings::ReplaceLineBreaksWithSpaces(plain);
    for (char& c : spaced)
        if (c == ',') c = ' ';
    const size_t first = spaced.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return spaced.substr(first, spaced.find_last_not_of(' ') - first + 1);
}

std::string shownInScenario(const Model& model, const CAnnotation& a) {
    if (a.Hidden) return "Hidden";
    if (a.ShowInAllScenarios) return "All";
    const std::string current = CurrentScenarioPath(model);
    if (a.NumScenariosShown() == 1 && (a.IsAnnotationInScenario(1, current) || a.IsAnnotationInScenario(2, current)))
        return "Current";
    return a.NumScenariosShown() >= 1 ? "Some" : "None";
}

}  // namespace

AnnotationManagerForm::AnnotationManagerForm(Model model) : Form("AnnotationManagerForm", "Annotation Manager"), model_(model) {
    BTN_Select[0].setCaption("&All");
    BTN_Select[1].setCaption("&None");
    BTN_Select[2].setCaption("&Invert");
    BTN_Hide.setCaption("Hide/&Unhide");
    BTN_RemoveScenario.setCaption("&Remove from Current Scenario");
    BTN_Edit.setCaption("&Edit...");
    BTN_Delete.setCaption("&Delete");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    // The manager applies its changes as they are made: Escape closes it as OK does.
    BTN_OK.setCancel(true);
    BTN_Help.setCaption("&Help");
    LST_Scenarios.setVisible(false);
    // Wide enough for the partial texts, and high enough for the two-line heading and eight rows: a grid given
    // only its width keeps a control's first height, one row, and the buttons below cover the rest.
    GRD_Annotations.setWidth(9000);
    GRD_Annotations.setHeight(2400);
    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 502);
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        LST_Scenarios.Clear();
        if (model_.Files().ScenarioManager) {
            std::vector<ScenarioListItem> scenarios;
            model_.Files().ScenarioManager->LoadScenariosIntoList(scenarios, 0);
            for (const ScenarioListItem& item : scenarios) LST_Scenarios.AddItem(item.Text);
        }
        SetupAnnotationGrid();
        FillAnnotationGrid(0);
    });
    // Closing by any other way keeps what was done, as OK does.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode != vbFormCode) keepChanges();
    });
    BTN_Select.on(Event::Click, [this](EventArgs& e) { tick(e.index); });
    BTN_Hide.on(Event::Click, [this](EventArgs&) { hide(); });
    BTN_RemoveScenario.on(Event::Click, [this](EventArgs&) { removeFromScenario(); });
    BTN_Delete.on(Event::Click, [this](EventArgs&) { deleteTicked(); });
    BTN_Edit.on(Event::Click, [this](EventArgs&) { edit(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        keepChanges();
        Unload();
    });
}

void AnnotationManagerForm::keepChanges() {
    WORKMOD::edit::markModelChanged(model_, false);
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

void AnnotationManagerForm::SetupAnnotationGrid() {
    GRD_Annotations.setCols(kColumns);
    GRD_Annotations.setRows(WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations() + 1);
    GRD_Annotations.setFixedRows(1);
    GRD_Annotations.setFixedCols(0);
    GRD_Annotations.setColWidth(0, 425);
    for (int row = 1; row < GRD_Annotations.rows(); ++row) {
        GRD_Annotations.setCellCheck(row, 0, flexUnchecked);
        GRD_Annotations.setCellAlignment(row, 0, row, 0, flexAlignCenterCenter);
        for (int col = 1; col < kColumns; ++col) GRD_Annotations.setTextMatrix(row, col, "");
    }
    const char* const headings[] = {"Select",           "Show\r\nText",      "Show\r\nOutline",
                                    "Show\r\nLine",     "Shown\r\nOn Form",  "Anchor\r\nType",
                                    "Shown In\r\nScenario", "Partial\r\nText"};
    for (int col = 0; col < kColumns; ++col) GRD_Annotations.setTextMatrix(0, col, headings[col]);
}

void AnnotationManagerForm::FillAnnotationGrid(int16_t Limit) {
    const int16_t first = Limit == 0 ? int16_t{1} : Limit;
    const int16_t last = Limit == 0 ? WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations() : Limit;
    for (int16_t i = first; i <= last && i < GRD_Annotations.rows(); ++i) {
        const CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(i);
        if (!a) continue;
        if (a->Selected) GRD_Annotations.setCellCheck(i, 0, flexChecked);
        if (a->ShowText) GRD_Annotations.setTextMatrix(i, 1, "X");
        if (a->ShowTextBox) GRD_Annotations.setTextMatrix(i, 2, "X");
        if (a->ShowLine) GRD_Annotations.setTextMatrix(i, 3, "X");
        GRD_Annotations.setTextMatrix(i, 4, a->OwnerForm == 1 ? (a->ShowOnVR ? "Both" : "Workspace") : "Visual");
        GRD_Annotations.setTextMatrix(i, 5, a->AnchorType == 1   ? "J" + std::to_string(a->AnchorObjTag)
                                            : a->AnchorType == 2 ? "P" + std::to_string(a->AnchorObjTag)
                                                                 : std::string("Workspace"));
        GRD_Annotations.setTextMatrix(i, 6, shownInScenario(model_, *a));
        GRD_Annotations.setTextMatrix(i, 7, partialText(a->Text));
    }
    GRD_Annotations.autoSize(0, 6);
    int used = 0;
    for (int col = 0; col <= 6; ++col) used += GRD_Annotations.colWidth(col);
    GRD_Annotations.setColWidth(7, std::max(0, GRD_Annotations.width() - used - 240));
}

std::vector<int16_t> AnnotationManagerForm::tickedRows() const {
    std::vector<int16_t> rows;
    for (int row = 1; row < GRD_Annotations.rows(); ++row)
        if (GRD_Annotations.cellCheck(row, 0) == flexChecked) rows.push_back(static_cast<int16_t>(row));
    return rows;
}

void AnnotationManagerForm::tick(int index) {
    if (GRD_Annotations.rows() <= 1) return;
    for (int row = 1; row < GRD_Annotations.rows(); ++row) {
        const bool ticked = GRD_Annotations.cellCheck(row, 0) == flexChecked;
        const bool wanted = index == 0 ? true : index == 1 ? false : !ticked;
        GRD_Annotations.setCellCheck(row, 0, wanted ? flexChecked : flexUnchecked);
    }
}

void AnnotationManagerForm::hide() {
    for (int16_t row : tickedRows())
        if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(row)) a->Hidden = !a->Hidden;
    SetupAnnotationGrid();
    FillAnnotationGrid(0);
}

void AnnotationManagerForm::removeFromScenario() {
    if (!WorkspaceDialogs::AskYesNo("Are you sure you want to remove the selected annotations from the current "
                                    "scenario?",
                                    true, false))
        return;
    const std::string current = CurrentScenarioPath(model_);
    for (int16_t row : tickedRows()) {
        CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(row);
        if (!a) continue;
        if (a->ShowInAllScenarios) {
            a->ClearAllScenarios();
            for (int i = 0; i < LST_Scenarios.listCount(); ++i) a->AddScenario(LST_Scenarios.list(i));
        }
        a->RemoveScenario(current);
    }
    SetupAnnotationGrid();
    FillAnnotationGrid(0);
}

void AnnotationManagerForm::deleteTicked() {
    const std::vector<int16_t> rows = tickedRows();
    if (rows.empty()) {
        platform::MsgBox("There are no annotations selected to delete.", platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    const std::string question = rows.size() == 1 ? std::string("Are you sure you want to delete the selected annotation?")
                                                  : "Are you sure you want to delete the " + std::to_string(rows.size()) +
                                                        " selected annotations?";
    if (!WorkspaceDialogs::AskYesNo(question, true, false)) return;
    // A deletion moves the last annotation into the freed number: going from the last row keeps the numbers of
    // the rows still to come.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SwitchAndDeleteAnnotation(*it, 0);
    if (WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations() == 0) {
        GRD_Annotations.setRows(1);
        return;
    }
    SetupAnnotationGrid();
    FillAnnotationGrid(0);
}

void AnnotationManagerForm::edit() {
    editList_ = tickedRows();
    if (editList_.empty()) {
        WorkspaceDialogs::Warn("There are no annotations selected to edit.");
        return;
    }
    AnnotationForm dialog(model_);
    dialog.Load();
    if (editList_.size() == 1) {
        const CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(editList_.front());
        dialog.ParentFormType = a ? a->OwnerForm : int16_t{1};
        dialog.ObjIndex = editList_.front();
        if (a) dialog.AnchorX = a->X1, dialog.AnchorY = a->Y1, dialog.StretchX = a->X2, dialog.StretchY = a->Y2;
    } else {
        dialog.ParentFormType = 0;
        dialog.ObjIndex = 0;
    }
    dialog.ShowManagerAnnotation(editList_);
    if (dialog.isLoaded()) dialog.Unload();
    editList_.clear();
    SetupAnnotationGrid();
    FillAnnotationGrid(0);
}

void WORKMOD::ShowAnnotationManager(const Model& model) {
    if (WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations() == 0) {
        WorkspaceDialogs::Warn("There are no annotations defined.");
        return;
    }
    AnnotationManagerForm form(model);
    form.Show(vbModal, mainForm());
    if (form.isLoaded()) form.Unload();
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}
