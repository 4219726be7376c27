// The main window: the command bar every command enters through, the status bar, the auto-save timer, the common
// dialog and the custom-fluid expression evaluator; the layout files of the command bar; the shutdown question.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/expr/ExpressionEvaluator.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"

class Model;

// The commands of the tool ids (the command table); the main window runs the table's command for a click and then
// brings the tool states up to date.
class CommandTable {
public:
    virtual ~CommandTable() = default;
    virtual void RunCommand(int32_t toolId) = 0;
};

// The procedures of the main window by the names the command table gives them.
class CommandProcedures {
public:
    virtual ~CommandProcedures() = default;
    // The second argument is the align target of the align commands (0 for every other procedure).
    virtual void RunProcedure(const std::string& procedure, int32_t argument, int32_t second) = 0;
};

// Tool ids the main window itself refers to.
namespace MainTools {
inline constexpr int32_t kRunModel = 1305;
inline constexpr int32_t kRenumberWizard = 1191;
inline constexpr int32_t kShowAllTools = 2021;
inline constexpr int32_t kHelpAbout = 1907;
inline constexpr int32_t kDeveloperMenu = 2000;
inline constexpr int32_t kWorkspaceZoomCombo = 412;
inline constexpr int32_t kVisualReportZoomCombo = 413;
inline constexpr int32_t kModelDataShowCombo = 416;
inline constexpr int32_t kOutputShowCombo = 417;
inline constexpr int32_t kShowDataFirst = 1240;
inline constexpr int32_t kAlignPipesAndJunctions = 1650;
inline constexpr int32_t kTimeSimulationMenu = 1307;
inline constexpr int32_t kFirstRecentFile = 1021;
inline constexpr int32_t kGoalSeekMenu = 1309;
}  // namespace MainTools

class MDI_Form : public platform::ui::Form, public CommandProcedures {
public:
    MDI_Form();
    ~MDI_Form() override;

    platform::ui::CommandBar ABR_Main{this, "ABR_Main"};
    platform::ui::StatusBar SBR_StatusBar{this, "SBR_StatusBar"};
    platform::ui::Timer TIM_AutoSave{this, "TIM_AutoSave"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};
    // The custom-fluid equations' evaluator, whose one variable "T" is the temperature being evaluated.
    platform::ExpressionEvaluator& VSAwk();

    // The layout version the window was designed with: the tag of tool 1907 on "MenuHelp" of the built-in layout.
    int32_t DesignLayoutVersion = 0;
    // The window's icon: the number of its resource picture.
    std::string Icon;

    int16_t MenuIndex = 0;
    int16_t PrimaryWindowActive = 0;
    int16_t QuitFlag = 0;
    // The check list's items 0 to 6 (-1 done, 0 open): setting one shows its picture on its status bar panel and
    // recomputes the readiness.
    int16_t CheckList_Status(int16_t item) const;
    void CheckList_Status(int16_t item, int16_t value);
    // -1 when the model may run; setting it shows the ready or not-ready picture on panel 1.
    int16_t ModelReady() const { return modelReady_; }
    void ModelReady(int16_t value);
    // The model the main window's check list, status bar and menus show: the model in use (the document's, or a
    // held model's while one of its steps runs), taken at each question. The commands define it: the main window
    // stands for the open model.
    Model ShownModel() const;
    // An open item stops the model, but item 5 (transient control) only in time simulation.
    void UpdateModelReady();
    // -1 when only undefined objects (item 3) stop the run.
    int16_t OnlyObjectsIncomplete() const;
    // The program-wide analysis type (0 time simulation, 1 steady only); setting it follows with the transient
    // tools, panel 8, item 5 and the readiness.
    int32_t AnalysisType() const;
    void AnalysisType(int32_t value);
    // The open model's goal seek and control use (1 use, 2 ignore): kept with the model, so a save keeps it and
    // the next run reads it.
    int32_t vqkAccess() const;
    void vqkAccess(int32_t value);
    // The object counts on panels 10 and 11 and the visibility of the check list panels, by the preferences.
    void UpdateStatusBarObjectInfo();
    void SBR_StatusBar_PanelDblClick(int panel);
    // Panel 9: "Scenario: " and the current scenario's path name, shortened from the left to fit the panel, which
    // takes the width the other panels leave.
    void ShowCurrentScenario();
    // The status bar's pictures: an open and a done one per check list item (2i + 1, 2i + 2), not ready and ready
    // (15, 16), pipes and junctions in the model (17, 19) and selected (18, 20).
    platform::ui::ImageList IML_StatusBar{this, "IML_StatusBar"};
    int16_t ToolbarsTextStyle = 0;
    int16_t ShowTooltipsOnToolbars = -1;
    int16_t ShowTooltipsOnToolbox = -1;
    int16_t ShowTooltipsOnJunctions = -1;
    int16_t DockableMainMenu = -1;
    // Setting one of these after the window was made applies it at once.
    void SetToolbarsTextStyle(int16_t style);
    void SetShowTooltipsOnToolbars(int16_t on);
    void SetShowTooltipsOnToolbox(int16_t on);
    void SetShowTooltipsOnJunctions(int16_t on);
    void SetDockableMainMenu(int16_t on);
    int32_t HelpDocumentTool = 0;
    int32_t AlignTarget = MainTools::kAlignPipesAndJunctions;
    bool Initializing() const { return initializing_; }
    bool ComboUpdating() const { return comboUpdating_; }
    // True while the window's own QueryUnload runs (the shutdown inside it unloads everything else).
    bool Unloading() const { return unloading_; }

    // The command table; the main window's own runs the procedures below. Null runs no command (the tool states
    // still follow).
    CommandTable* Commands = nullptr;

    // The procedures of the command table; a name without a procedure yet runs nothing.
    void RunProcedure(const std::string& procedure, int32_t argument, int32_t second) override;
    // The procedures last run, with their arguments, for those written by the next command families to compare.
    std::string LastProcedure;

    // File menu.
    void MNU_FileNew();
    void MNU_FilePrevious(int16_t entry);
    void MNU_FileOpenProject();
    void MNU_FileImport();
    void MNU_FileSave();
    void MNU_FileSaveAs();
    void MNU_FileSaveOutput();
    void MNU_FileSaveOutputAs();
    void MNU_FileSaveGraph();
    void MNU_FileSaveGraphData();
    void MNU_FilePrint();
    void MNU_FileBatch();
    void MNU_FileExportPicture();
    void MNU_FileLoadBackgroundPicture();
    void MNU_FileSuperfile();
    void MNU_FileMerge();
    void MNU_FileExit();
    void MNU_FileCreatePDF();
    // The print commands beside Print (PrintCommands.cpp).
    void MNU_FilePrintSpecial();
    void MNU_FilePrintSetup();
    void MNU_FileBill();
    // The print format dialog's export and print content, the picture on the clipboard (ExportCommands.cpp).
    void MNU_FileExport();
    void MNU_FileExportInput();
    void MNU_ViewModelDataPrintContent();
    void MNU_ViewOutputPrintContent();
    void MNU_EditCopyGraphics();
    // The component and fittings databases and the pipe segment manager (OpenerCommands.cpp).
    void MNU_DatabaseComponent();
    void MNU_DatabaseFittings();
    void MNU_DatabaseSuggestCompressor();
    void MNU_ArrangeSegmentManager();
    // The check list window, modal.
    void MNU_ViewChecklist();
    // The toolbar style and tooltips window, modal.
    void MNU_OptionsToolbarStyles();

    // Edit menu.
    void MNU_EditUndo();
    void MNU_EditCut();
    void MNU_EditCopy();
    void MNU_EditPaste();
    void MNU_EditDelete();
    void MNU_EditDuplicate();
    void MNU_EditSelectAll();
    void MNU_EditSpecialConditions();
    void MNU_EditClearInitial();
    void MNU_EditDuplicateSpecial();
    void MNU_EditSelectLinkedPipes();
    void MNU_EditCopyData();
    // 1 pipes only, 2 junctions only, 0 every object but the end points, 3 with them.
    void MNU_EditSelectConnected(int16_t mode);
    void MNU_EditGroupSelect();
    void MNU_EditGroupCreate();
    void MNU_EditGroupManager();
    void MNU_EditRenumber();
    void MNU_EditRenumberIncrement();
    void MNU_EditTransfer();
    // The Open Pipe/Jct Window tool.
    void MNU_OpenSelectedObject();
    // -1 to go on renumbering in a child scenario (after the options window), 0 to stop.
    int16_t ConfirmRenumberInChildScenario(const Model& model);

    // View menu.
    void MNU_ViewZoom(int16_t entry);
    void MNU_ViewZoomIn();
    void MNU_ViewZoomOut();
    // The zoom percent of the Workspace or the Visual Report when one of them is active, else 100.
    int32_t ActiveZoomPercent() const;
    void MNU_ViewFlowTotal();
    // showMessage -1 from the menu, 0 from the run.
    void MNU_ViewExtended(int16_t showMessage);
    void MNU_ViewDisconnectedScenario();
    void MNU_ViewLastScenario();
    // 0 set, 1 delete, 2 delete all, 3 next, 4 previous.
    void MNU_ViewBookmarks(int16_t action);
    void MNU_ViewAnnotationManager();
    void MNU_ViewUndefined();
    void MNU_ViewGoalSeekManager();
    void MNU_ViewShowData(int16_t entry);
    void MNU_ViewSize();
    void MNU_ViewDisplay();
    void MNU_ViewLastView();

    // Analysis, optimization and database menus.
    void MNU_AnalysisRun();
    void MNU_AnalysisTypeMenu();
    void MNU_AnalysisGoalSeekMenu();
    void SetAnalysisType(int32_t value);
    void SetGoalSeekAccess(int32_t value);
    void MNU_AnalysisOptimization();
    void MNU_OptimizationSummary();
    void MNU_OptimizationColorLinkedPipes();
    void MNU_DatabaseAdd();
    void MNU_DatabaseKbaseValidate();

    // Arrange and Window menus.
    // 0 cascade, 1 tile horizontally, 2 tile vertically, 3 minimize all.
    void MNU_ArrangePrimary(int16_t arrangement);
    void MNU_ArrangeLock();
    void MNU_ArrangeReverse();
    void MNU_ArrangeRotateSelection(int16_t direction);
    void MNU_ArrangeNudgeItem(int16_t direction);
    void MNU_ArrangeSavePositionsOnExit();
    void MNU_ArrangeResetLabels();
    void MNU_ArrangeLocationsToParent();
    void AlignSelectedObjects(int16_t edge, int16_t target);
    void MNU_WindowPrimary(int16_t window);

    // Options, Help and developer menus.
    void MNU_OptionsSnapTo();
    void MNU_OptionsHighlight();
    // The General Preferences window, modal over the main window.
    void MNU_OptionsGeneral();
    // The Toolbox Preferences window; afterwards, whatever its outcome, nothing done before can be undone.
    void MNU_OptionsToolbox();
    // The Workspace Preferences window through the workspace: Cancel puts the preferences back, OK applies them.
    void MNU_OptionsWorkspace();
    void MNU_OptionsOutputLanguage(int16_t offset);
    void MNU_HelpContent();
    void MNU_HelpOverview();
    void MNU_HelpKeyboard(float left, float top);
    void MNU_HelpHomePage();
    void MNU_HelpInternetSupport();
    void MNU_HelpLatestRelease();
    // The help document tool's guide: 1910 and 1952 quick start, 1951 users guide, 1953 modules guide, 1906 the
    // examples; variant 1960 English units, 1961 SI units.
    void MNU_HelpDocument(int32_t documentTool, int32_t variantTool);
    // The developer switches by tool id.
    void MNU_Developer(int32_t toolId);

    // The windows the menus open.
    void MNU_ViewScenarioManager();
    void MNU_ViewModelData();
    void MNU_ViewShowDefine();
    void MNU_ViewCostApplication();
    void MNU_AnalysisSolution();
    void MNU_AnalysisOutput();
    void MNU_AnalysisFluid();
    void MNU_DatabaseFluid();
    void MNU_DatabaseMaterial();
    void MNU_DatabaseInsulation();
    void MNU_DatabaseManager();
    void MNU_DatabaseCost();
    void MNU_DatabaseReview();
    // Every connected database's lists read afresh.
    void MNU_DatabaseReindex();
    void MNU_DatabaseEnergyCost();
    void MNU_OptionsParameters();
    void MNU_OptionsCustomizeToolbars();
    void MNU_OptionsHotspot();
    void MNU_HelpSupport();
    void MNU_HelpAbout();
    void MNU_HelpOptimizationAssistant();
    void MNU_ArrangeSort();
    void MNU_ArrangeScaleFlip();
    void MNU_ArrangeSavePositionsNow();
    // 1 right, -1 left.
    void MNU_ArrangeRotateIcons(int16_t direction);
    void MNU_EditSelectSpecial();
    // Global pipe edit, and global junction edit of one junction type (0: the data common to all junctions).
    void MNU_EditGlobalPipes();
    void MNU_EditGlobalJunctions(int16_t jctType);
    // The renumber wizard of the toolbox, on and off.
    void MNU_EditRenumberWizard();
    // The visual report's tools 471 Legend, 472 Fonts, 473 Font Big and 474 Font Small.
    void MNU_VisualReportTool(int32_t toolId);
    void MNU_ViewVisualReport();
    void MNU_EditCreateAnnotation();
    void MNU_OptionsCustomizeGraph();
    void MNU_OptionsGraphFormatting();

    // Selects a combo entry without running its command.
    void SetToolComboIndex(int32_t toolId, int16_t index);
    void SetupToolbarCombo(int16_t windowCode);
    void SetupAllToolbarCombos();
    void SetToolbarText(int16_t windowCode, int16_t zoomPercent);

    // The handlers of the command bar, also called directly.
    void ABR_Main_Click(int32_t toolId);
    void ABR_Main_BandOpen(const std::string& band);
    void ABR_Main_MenuItemEnter(int32_t toolId);
    void ABR_Main_ComboSelChange(int32_t toolId);
    void ABR_Main_Reset(const std::string& bandName);
    void ABR_Main_PreCustomizeMenu();
    // The top-level menu hook of the ten menu tools and bands.
    void MenuHook();

    // Which combo entries ran which command: the zoom and show combos run through here (their commands come with
    // the command families), so a test can see that a change was ignored.
    int32_t LastComboCommandTool = 0;

private:
    void initialize();
    void load();
    // The status bar stands along the bottom of the window, across its width, as a bar aligned to the bottom does.
    void alignStatusBar();
    // -1 keeps the program (QueryUnload's cancel).
    int16_t queryUnload(int unloadMode);
    void setupStatusBar();
    // Shows a window modally over this one; a run without anyone to answer leaves it as it stands.
    void showModal(platform::ui::Form& form);
    void applyZoomDirectly(int32_t oldZoom, int32_t newZoom);
    void arrangeShownData(int16_t window);
    // New and the recent files: the save question first; false when the user (or a failed save) stopped it.
    bool offerToSaveBeforeReplacing(const Model& model);
    std::unique_ptr<CommandTable> ownCommands_;
    std::array<int16_t, 7> checkListStatus_{};
    int16_t modelReady_ = 0;
    bool initializing_ = true;
    bool unloading_ = false;
    bool comboUpdating_ = false;
};

namespace SHELL {

// The program's one main window, made by the start-up; null before and after.
MDI_Form* MainWindow();
MDI_Form& CreateMainWindow();
void ReleaseMainWindow();

}  // namespace SHELL
