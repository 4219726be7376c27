// The menu procedures of the Edit, View, Analysis, Optimization, Database, Arrange, Window, Options, Help and
// developer menus by their command table names, and the steps they share.
#include "ui/shell/MenuCommands.h"

#include <map>

#include "files/Model.h"
#include "foundation/Version.h"
#include "model/junctions/ExcelChangeImport.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "ui/graphs/GraphForm.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/ExportCommands.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/dialogs/FindForm.h"
#include "workspace/WorkspaceState.h"

namespace SHELL {

namespace MenuSteps {

// Sets the pointer on the shared screen object, not on one window. The earlier pointer isn't
// remembered, so of two nested objects the first to end already brings back the default pointer.
Hourglass::Hourglass() { platform::ui::screen().setMousePointer(platform::ui::vbHourglass); }
// Also runs while an exception leaves the scope, so a window that ends in ModalError doesn't leave
// the hourglass standing.
Hourglass::~Hourglass() { platform::ui::screen().setMousePointer(platform::ui::vbDefault); }

// MNU_EditPaste picks its kind of paste from this same pair of flags, where 1 and 0 mark a cut, so
// a reset after a cut also drops that mark. Both flags are set before UpdateEditMenus, which gets
// no arguments and has to find the state already changed.
void ResetUndo() {
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    WORKMOD::UpdateEditMenus();
}

// Works through the linked WorkspaceActions, so the caller needs no workspace of its own. The
// three zeros and the last false are fixed here; the status bar is the one choice left to the
// caller.
void RedrawWorkspace(bool updateStatusBar) {
    // With no workspace linked, get() gives null and the redraw is skipped silently.
    if (WorkspaceActions* actions = Link<WorkspaceActions>::get())
        actions->UpdateWorkspaceGraphics(0, 0, 0, updateStatusBar, false);
}

// Turns the answer code into a yes or no: -1 alone means cancelled, and any other code lets the
// command go on. Mind the direction: on true the caller must stop before it changes anything.
bool ClearResultsCancelled(const Model& model) { return GRAPHICS::ConfirmClearResults(model, 0) == -1; }

// The answer of the message box is dropped, so this suits texts that leave the user no choice.
void Inform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }

// Differs from Inform by the beep and the exclamation icon.
void Warn(const std::string& text) {
    // Comes before the box, because MsgBox waits for the user and a later beep would sound after
    // the text was read.
    platform::Beep();
    platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
}

}  // namespace MenuSteps

namespace {

using Procedure = void (*)(MDI_Form&, int32_t);
using TwoArgumentProcedure = void (*)(MDI_Form&, int32_t, int32_t);

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// Procedure; what an entry needs must come through the window, the number or shared state. Names
// match exactly, including case.
const std::map<std::string, Procedure>& menuProcedures() {
    // Built at the first call and then kept. Of two entries with the same name the map keeps the
    // first and drops the other without a word. Several entries ignore the number and pass a fixed
    // one instead: rotate right is 1 and left is -1, and the five bookmark commands are 0 to 4 of
    // one method. Where the number is used, some entries narrow it to 16 bits, so it has to lie
    // between -32768 and 32767.
    static const std::map<std::string, Procedure> table = {
        {"MNU_FileImportExcelChanges", [](MDI_Form&, int32_t) {
             // Held in a local so that both lists come from the same model. The const is on the
             // handle: its lists can still be changed through it.
             const Model model = OpenModel();
             COMPDATA::ImportExcelChanges(model.PipeList(), model.JunctionList());
         }},
        {"MNU_ViewSelectGraph", [](MDI_Form&, int32_t) {
             // With no graph selection linked nothing opens, yet the command counts as run, since
             // RunMenuProcedure returns true for a name it finds.
             if (GraphDataSelection* selection = Link<GraphDataSelection>::get()) selection->ShowSelectGraphData(OpenModel());
         }},
        {"MNU_ViewScenarioManager", [](MDI_Form& m, int32_t) { m.MNU_ViewScenarioManager(); }},
        {"MNU_ViewModelData", [](MDI_Form& m, int32_t) { m.MNU_ViewModelData(); }},
        {"MNU_ViewShowDefine", [](MDI_Form& m, int32_t) { m.MNU_ViewShowDefine(); }},
        {"MNU_ViewCostApplication", [](MDI_Form& m, int32_t) { m.MNU_ViewCostApplication(); }},
        {"MNU_ViewCalculator", [](MDI_Form&, int32_t) { WORKMOD::ShowWindowsCalculator(); }},
        {"MNU_AnalysisSolution", [](MDI_Form& m, int32_t) { m.MNU_AnalysisSolution(); }},
        {"MNU_AnalysisOutput", [](MDI_Form& m, int32_t) { m.MNU_AnalysisOutput(); }},
        {"MNU_AnalysisFluid", [](MDI_Form& m, int32_t) { m.MNU_AnalysisFluid(); }},
        {"MNU_DatabaseFluid", [](MDI_Form& m, int32_t) { m.MNU_DatabaseFluid(); }},
        {"MNU_DatabaseMaterial", [](MDI_Form& m, int32_t) { m.MNU_DatabaseMaterial(); }},
        {"MNU_DatabaseInsulation", [](MDI_Form& m, int32_t) { m.MNU_DatabaseInsulation(); }},
        {"MNU_DatabaseManager", [](MDI_Form& m, int32_t) { m.MNU_DatabaseManager(); }},
        {"MNU_DatabaseCost", [](MDI_Form& m, int32_t) { m.MNU_DatabaseCost(); }},
        {"MNU_DatabaseReview", [](MDI_Form& m, int32_t) { m.MNU_DatabaseReview(); }},
        {"MNU_DatabaseReindex", [](MDI_Form& m, int32_t) { m.MNU_DatabaseReindex(); }},
        {"MNU_DatabaseEnergyCost", [](MDI_Form& m, int32_t) { m.MNU_DatabaseEnergyCost(); }},
        {"MNU_OptionsParameters", [](MDI_Form& m, int32_t) { m.MNU_OptionsParameters(); }},
        {"MNU_OptionsCustomizeToolbars", [](MDI_Form& m, int32_t) { m.MNU_OptionsCustomizeToolbars(); }},
        {"MNU_OptionsHotspot", [](MDI_Form& m, int32_t) { m.MNU_OptionsHotspot(); }},
        {"MNU_HelpSupport", [](MDI_Form& m, int32_t) { m.MNU_HelpSupport(); }},
        {"MNU_HelpAbout", [](MDI_Form& m, int32_t) { m.MNU_HelpAbout(); }},
        {"MNU_HelpOptimizationAssistant", [](MDI_Form& m, int32_t) { m.MNU_HelpOptimizationAssistant(); }},
        {"MNU_ArrangeSort", [](MDI_Form& m, int32_t) { m.MNU_ArrangeSort(); }},
        {"MNU_ArrangeScaleFlip", [](MDI_Form& m, int32_t) { m.MNU_ArrangeScaleFlip(); }},
        {"MNU_ArrangeSavePositionsNow", [](MDI_Form& m, int32_t) { m.MNU_ArrangeSavePositionsNow(); }},
        {"MNU_ArrangeRotateRight", [](MDI_Form& m, int32_t) { m.MNU_ArrangeRotateIcons(1); }},
        {"MNU_ArrangeRotateLeft", [](MDI_Form& m, int32_t) { m.MNU_ArrangeRotateIcons(-1); }},
        {"MNU_EditSelectSpecial", [](MDI_Form& m, int32_t) { m.MNU_EditSelectSpecial(); }},
        {"MNU_EditGlobalPipes", [](MDI_Form& m, int32_t) { m.MNU_EditGlobalPipes(); }},
        {"MNU_EditGlobalJunctions", [](MDI_Form& m, int32_t type) { m.MNU_EditGlobalJunctions(static_cast<int16_t>(type)); }},
        {"MNU_EditRenumberWizard", [](MDI_Form& m, int32_t) { m.MNU_EditRenumberWizard(); }},
        {"MNU_VisualReportLegend", [](MDI_Form& m, int32_t) { m.MNU_VisualReportTool(471); }},
        {"MNU_VisualReportFonts", [](MDI_Form& m, int32_t) { m.MNU_VisualReportTool(472); }},
        {"MNU_VisualReportFontBig", [](MDI_Form& m, int32_t) { m.MNU_VisualReportTool(473); }},
        {"MNU_VisualReportFontSmall", [](MDI_Form& m, int32_t) { m.MNU_VisualReportTool(474); }},
        {"MNU_ViewVisualReport", [](MDI_Form& m, int32_t) { m.MNU_ViewVisualReport(); }},
        {"MNU_EditCreateAnnotation", [](MDI_Form& m, int32_t) { m.MNU_EditCreateAnnotation(); }},
        {"MNU_OptionsCustomizeGraph", [](MDI_Form& m, int32_t) { m.MNU_OptionsCustomizeGraph(); }},
        {"MNU_OptionsGraphFormatting", [](MDI_Form& m, int32_t) { m.MNU_OptionsGraphFormatting(); }},
        {"MNU_ArrangeLocationsToParent", [](MDI_Form& m, int32_t) { m.MNU_ArrangeLocationsToParent(); }},
        {"MNU_EditUndo", [](MDI_Form& m, int32_t) { m.MNU_EditUndo(); }},
        {"MNU_EditCut", [](MDI_Form& m, int32_t) { m.MNU_EditCut(); }},
        {"MNU_EditCopy", [](MDI_Form& m, int32_t) { m.MNU_EditCopy(); }},
        {"MNU_EditPaste", [](MDI_Form& m, int32_t) { m.MNU_EditPaste(); }},
        {"MNU_EditDelete", [](MDI_Form& m, int32_t) { m.MNU_EditDelete(); }},
        {"MNU_EditDuplicate", [](MDI_Form& m, int32_t) { m.MNU_EditDuplicate(); }},
        {"MNU_EditSelectAll", [](MDI_Form& m, int32_t) { m.MNU_EditSelectAll(); }},
        {"MNU_EditSpecialConditions", [](MDI_Form& m, int32_t) { m.MNU_EditSpecialConditions(); }},
        {"MNU_EditClearInitial", [](MDI_Form& m, int32_t) { m.MNU_EditClearInitial(); }},
        {"MNU_EditDuplicateSpecial", [](MDI_Form& m, int32_t) { m.MNU_EditDuplicateSpecial(); }},
        {"MNU_EditSelectLinkedPipes", [](MDI_Form& m, int32_t) { m.MNU_EditSelectLinkedPipes(); }},
        {"MNU_EditCopyData", [](MDI_Form& m, int32_t) { m.MNU_EditCopyData(); }},
        {"MNU_EditSelectPipes", [](MDI_Form& m, int32_t) { m.MNU_EditSelectConnected(1); }},
        {"MNU_EditSelectJcts", [](MDI_Form& m, int32_t) { m.MNU_EditSelectConnected(2); }},
        {"MNU_EditSelectObjects", [](MDI_Form& m, int32_t) { m.MNU_EditSelectConnected(0); }},
        {"MNU_EditSelectObjEnds", [](MDI_Form& m, int32_t) { m.MNU_EditSelectConnected(3); }},
        {"MNU_EditGroupSelect", [](MDI_Form& m, int32_t) { m.MNU_EditGroupSelect(); }},
        {"MNU_EditGroupCreate", [](MDI_Form& m, int32_t) { m.MNU_EditGroupCreate(); }},
        {"MNU_EditGroupManager", [](MDI_Form& m, int32_t) { m.MNU_EditGroupManager(); }},
        {"MNU_EditRenumber", [](MDI_Form& m, int32_t) { m.MNU_EditRenumber(); }},
        {"MNU_EditRenumberIncrement", [](MDI_Form& m, int32_t) { m.MNU_EditRenumberIncrement(); }},
        {"MNU_EditTransfer", [](MDI_Form& m, int32_t) { m.MNU_EditTransfer(); }},
        {"MNU_OpenSelectedObject", [](MDI_Form& m, int32_t) { m.MNU_OpenSelectedObject(); }},
        {"MNU_ViewZoom", [](MDI_Form& m, int32_t n) { m.MNU_ViewZoom(static_cast<int16_t>(n)); }},
        {"MNU_ViewZoomIn", [](MDI_Form& m, int32_t) { m.MNU_ViewZoomIn(); }},
        {"MNU_ViewZoomOut", [](MDI_Form& m, int32_t) { m.MNU_ViewZoomOut(); }},
        {"MNU_ViewFlowTotal", [](MDI_Form& m, int32_t) { m.MNU_ViewFlowTotal(); }},
        {"MNU_ViewExtended", [](MDI_Form& m, int32_t n) { m.MNU_ViewExtended(static_cast<int16_t>(n)); }},
        {"MNU_ViewDisconnectedScenario", [](MDI_Form& m, int32_t) { m.MNU_ViewDisconnectedScenario(); }},
        {"MNU_ViewLastScenario", [](MDI_Form& m, int32_t) { m.MNU_ViewLastScenario(); }},
        {"MNU_ViewSetBookmark", [](MDI_Form& m, int32_t) { m.MNU_ViewBookmarks(0); }},
        {"MNU_ViewDeleteBookmark", [](MDI_Form& m, int32_t) { m.MNU_ViewBookmarks(1); }},
        {"MNU_ViewDeleteAllBookmarks", [](MDI_Form& m, int32_t) { m.MNU_ViewBookmarks(2); }},
        {"MNU_ViewNextBookmark", [](MDI_Form& m, int32_t) { m.MNU_ViewBookmarks(3); }},
        {"MNU_ViewPreviousBookmark", [](MDI_Form& m, int32_t) { m.MNU_ViewBookmarks(4); }},
        {"MNU_ViewAnnotationManager", [](MDI_Form& m, int32_t) { m.MNU_ViewAnnotationManager(); }},
        {"MNU_ViewUndefined", [](MDI_Form& m, int32_t) { m.MNU_ViewUndefined(); }},
        {"MNU_ViewGoalSeekManager", [](MDI_Form& m, int32_t) { m.MNU_ViewGoalSeekManager(); }},
        {"MNU_ViewShowData", [](MDI_Form& m, int32_t n) { m.MNU_ViewShowData(static_cast<int16_t>(n)); }},
        {"MNU_ViewSize", [](MDI_Form& m, int32_t) { m.MNU_ViewSize(); }},
        {"MNU_ViewDisplay", [](MDI_Form& m, int32_t) { m.MNU_ViewDisplay(); }},
        {"MNU_ViewLastView", [](MDI_Form& m, int32_t) { m.MNU_ViewLastView(); }},
        {"MNU_ViewFind", [](MDI_Form&, int32_t) {
             {
                 // The inner braces end the hourglass as soon as the find call returns, before the
                 // edit menus are updated.
                 MenuSteps::Hourglass hourglass;
                 // If this ends in ModalError, the exception goes straight to RunMenuProcedure and
                 // the undo reset below doesn't happen.
                 WORKMOD::ShowFindWindow(OpenModel());
             }
             // The find command gives up undo and redo whether or not anything was found, as no
             // result is looked at here.
             MenuSteps::ResetUndo();
         }},
        {"MNU_AnalysisRun", [](MDI_Form& m, int32_t) { m.MNU_AnalysisRun(); }},
        {"MNU_AnalysisTypeMenu", [](MDI_Form& m, int32_t) { m.MNU_AnalysisTypeMenu(); }},
        {"MNU_AnalysisGoalSeekMenu", [](MDI_Form& m, int32_t) { m.MNU_AnalysisGoalSeekMenu(); }},
        {"SetAnalysisType", [](MDI_Form& m, int32_t n) { m.SetAnalysisType(n); }},
        {"SetGoalSeekAccess", [](MDI_Form& m, int32_t n) { m.SetGoalSeekAccess(n); }},
        {"MNU_AnalysisOptimization", [](MDI_Form& m, int32_t) { m.MNU_AnalysisOptimization(); }},
        {"MNU_OptimizationSummary", [](MDI_Form& m, int32_t) { m.MNU_OptimizationSummary(); }},
        {"MNU_OptimizationColorLinkedPipes", [](MDI_Form& m, int32_t) { m.MNU_OptimizationColorLinkedPipes(); }},
        {"MNU_DatabaseAdd", [](MDI_Form& m, int32_t) { m.MNU_DatabaseAdd(); }},
        {"MNU_DatabaseKbaseValidate", [](MDI_Form& m, int32_t) { m.MNU_DatabaseKbaseValidate(); }},
        {"MNU_ArrangePrimary", [](MDI_Form& m, int32_t n) { m.MNU_ArrangePrimary(static_cast<int16_t>(n)); }},
        {"MNU_ArrangeLock", [](MDI_Form& m, int32_t) { m.MNU_ArrangeLock(); }},
        {"MNU_ArrangeReverse", [](MDI_Form& m, int32_t) { m.MNU_ArrangeReverse(); }},
        {"MNU_ArrangeRotateSelectionRight", [](MDI_Form& m, int32_t) { m.MNU_ArrangeRotateSelection(1); }},
        {"MNU_ArrangeRotateSelectionLeft", [](MDI_Form& m, int32_t) { m.MNU_ArrangeRotateSelection(-1); }},
        {"MNU_ArrangeNudgeItem", [](MDI_Form& m, int32_t n) { m.MNU_ArrangeNudgeItem(static_cast<int16_t>(n)); }},
        {"MNU_ArrangeSavePositionsOnExit", [](MDI_Form& m, int32_t) { m.MNU_ArrangeSavePositionsOnExit(); }},
        {"MNU_ArrangeResetLabels", [](MDI_Form& m, int32_t) { m.MNU_ArrangeResetLabels(); }},
        {"MNU_WindowPrimary", [](MDI_Form& m, int32_t n) { m.MNU_WindowPrimary(static_cast<int16_t>(n)); }},
        {"MNU_OptionsSnapTo", [](MDI_Form& m, int32_t) { m.MNU_OptionsSnapTo(); }},
        {"MNU_OptionsHighlight", [](MDI_Form& m, int32_t) { m.MNU_OptionsHighlight(); }},
        {"MNU_OptionsGeneral", [](MDI_Form& m, int32_t) { m.MNU_OptionsGeneral(); }},
        {"MNU_OptionsToolbox", [](MDI_Form& m, int32_t) { m.MNU_OptionsToolbox(); }},
        {"MNU_OptionsWorkspace", [](MDI_Form& m, int32_t) { m.MNU_OptionsWorkspace(); }},
        {"MNU_OptionsOutputLanguage", [](MDI_Form& m, int32_t n) { m.MNU_OptionsOutputLanguage(static_cast<int16_t>(n)); }},
        {"MNU_HelpContent", [](MDI_Form& m, int32_t) { m.MNU_HelpContent(); }},
        {"MNU_HelpOverview", [](MDI_Form& m, int32_t) { m.MNU_HelpOverview(); }},
        {"MNU_HelpKeyboard", [](MDI_Form& m, int32_t) { m.MNU_HelpKeyboard(-1, -1); }},
        {"MNU_HelpHomePage", [](MDI_Form& m, int32_t) { m.MNU_HelpHomePage(); }},
        {"MNU_HelpInternetSupport", [](MDI_Form& m, int32_t) { m.MNU_HelpInternetSupport(); }},
        {"MNU_HelpLatestRelease", [](MDI_Form& m, int32_t) { m.MNU_HelpLatestRelease(); }},
        {"MNU_HelpQuickStartGuide", [](MDI_Form& m, int32_t t) { m.MNU_HelpDocument(m.HelpDocumentTool, t); }},
        {"MNU_HelpUsersGuide", [](MDI_Form& m, int32_t t) { m.MNU_HelpDocument(m.HelpDocumentTool, t); }},
        {"MNU_HelpModuleGuide", [](MDI_Form& m, int32_t t) { m.MNU_HelpDocument(m.HelpDocumentTool, t); }},
        {"MNU_HelpExamples", [](MDI_Form& m, int32_t t) { m.MNU_HelpDocument(m.HelpDocumentTool, t); }},
    };
    // The four guide and example entries at the end make the same call. Which document opens
    // depends on HelpDocumentTool, set before the command runs, and the number passed is the tool
    // of the chosen units. The procedure name itself doesn't select the document.
    return table;
}

// The procedures that take the align target too.
const std::map<std::string, TwoArgumentProcedure>& twoArgumentProcedures() {
    // AlignSelectedObjects is the entry that uses both numbers. The segment commands are
    // AddPipeBendPoints with the mode built in, 2 to add and 0 to remove all, so a number passed
    // with them has no effect.
    static const std::map<std::string, TwoArgumentProcedure> table = {
        {"AlignSelectedObjects",
         [](MDI_Form& m, int32_t edge, int32_t target) { m.AlignSelectedObjects(static_cast<int16_t>(edge), static_cast<int16_t>(target)); }},
        {"AddPipeBendPoints", [](MDI_Form&, int32_t mode, int32_t) { WORKMOD::AddPipeBendPoints(OpenModel(), static_cast<int16_t>(mode)); }},
        {"MNU_ArrangeSegmentAdd", [](MDI_Form&, int32_t, int32_t) { WORKMOD::AddPipeBendPoints(OpenModel(), 2); }},
        {"MNU_ArrangeSegmentRemoveAll", [](MDI_Form&, int32_t, int32_t) { WORKMOD::AddPipeBendPoints(OpenModel(), 0); }},
    };
    return table;
}

// The developer menu's procedures by their tool ids.
const std::map<std::string, int32_t>& developerProcedures() {
    // The numbers are the ids that MNU_Developer tells its commands apart by, so a wrong one runs
    // another switch. They have gaps, for example from 2012 to 2015, so an id can't be worked out
    // from an entry's position.
    static const std::map<std::string, int32_t> table = {
        {"MNU_DevIndex", 2001},       {"MNU_DevLegs", 2002},          {"MNU_DevLegType", 2003},
        {"MNU_DevFlowGroup", 2004},   {"MNU_DevChoke", 2005},         {"MNU_Dev_EXEMode", 2006},
        {"MNU_DevErrorTrapping", 2007}, {"MNU_Dev2008", 2008},        {"MNU_Dev2009", 2009},
        {"MNU_Dev_TeeBranchAll", 2010}, {"MNU_Dev2011", 2011},        {"MNU_DevDefaultToolbar", 2012},
        {"MNU_Dev2015", 2015},        {"MNU_Dev2016", 2016},          {"MNU_Dev2017", 2017},
        {"MNU_Dev2019", 2019},        {"MNU_Dev2020", 2020},          {"MNU_Dev2022", 2022},
        {"MNU_Dev2023", 2023},        {"MNU_DevPrintFlows", 2024},
    };
    return table;
}

}  // namespace

// Tries the groups of procedures one after another and stops at the first that knows the name.
// True means that the name was known, not that the command did its work: a cancelled or refused
// command returns true as well.
bool RunMenuProcedure(MDI_Form& main, const std::string& procedure, int32_t argument, int32_t second) {
    // A window that no one can answer (a run without a user) ends its command there, as its Cancel would.
    try {
        // The || stops at the first true, so the opener isn't tried once the export has taken the
        // name. A name known here never reaches the tables below, even if one of them lists it
        // too.
        if (RunExportProcedure(main, procedure, argument) || RunOpenerProcedure(main, procedure, argument)) return true;
        // The one place where second is used. For an align command with edge 0 and target -38,
        // both numbers are handed on unchanged and the entry narrows them to 16 bits.
        if (const auto found = twoArgumentProcedures().find(procedure); found != twoArgumentProcedures().end()) {
            found->second(main, argument, second);
            return true;
        }
        // Entries of this table get the argument alone; second is dropped.
        if (const auto found = menuProcedures().find(procedure); found != menuProcedures().end()) {
            found->second(main, argument);
            return true;
        }
        // The caller's numbers are both dropped: MNU_DevIndex runs MNU_Developer with 2001
        // whatever the argument was.
        if (const auto found = developerProcedures().find(procedure); found != developerProcedures().end()) {
            main.MNU_Developer(found->second);
            return true;
        }
    } catch (const platform::ui::ModalError&) {
        // Needed for commands that set the hourglass without the Hourglass object; such an object
        // has already reset the pointer by the time the handler runs.
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        // The name was found, so the caller mustn't take it for an unknown command. Other
        // exceptions aren't caught here and go on to the caller.
        return true;
    }
    // Reached when none of the groups knows the name; no command has run then.
    return false;
}

}  // namespace SHELL

// Asks for the open model at each call instead of keeping one, so the answer follows a change of
// the open model.
Model MDI_Form::ShownModel() const { return OpenModel(); }

// A tool of the main window's bar runs its command on the open model.
void MDI_Form::ABR_Main_Click(int32_t toolId) {
    // Without a command runner the click runs nothing, but the menus and the lock tool below are
    // still brought up to date.
    if (Commands != nullptr) Commands->RunCommand(toolId);
    // These three tools leave the menus and the lock state as their command left them.
    if (toolId == MainTools::kRunModel || toolId == MainTools::kRenumberWizard || toolId == MainTools::kShowAllTools) return;
    // Read after the command on purpose, because a command can switch the primary window:
    // MNU_WindowPrimary(3) makes it 3, and the menus have to follow the new one.
    PRIMARY::UpdateMenusForWindow(PrimaryWindowActive);
    // The Lock Object tool shows whether a selected object is locked, whatever the command did to the selection.
    PRIMARY::SetLockState(WORKMOD::IsSelectionLocked(OpenModel()) != 0 ? int16_t{1} : int16_t{0});
}

// Callers look at form.Cancelled afterwards. Catching ModalError here lets the command go on along
// its own Cancel path, while one that reaches RunMenuProcedure ends the command at once. When the
// window was answered, Cancelled stays as the form itself set it.
void MDI_Form::showModal(platform::ui::Form& form) {
    try {
        // Modal with the main window as owner: the call returns once the form is closed or hidden.
        form.Show(platform::ui::vbModal, this);
    } catch (const platform::ui::ModalError&) {
        // No one is there to answer the window: it counts as cancelled.
        form.Cancelled = true;
        // The exception may come before or after the form was put on the screen, so it is hidden
        // only if it still shows.
        if (form.visible()) form.Hide();
    }
}
