// The list of all upward links: each Link<…>::set here names the interface a lower layer declares and the
// implementation a higher layer provides. Later layers add their lines here.
#include "app/Startup.h"

#include "app/AdvancedFeatureSwitches.h"
#include "app/CostConnections.h"
#include "app/ProgramModelLinks.h"
#include "app/GoalSeekManagerView.h"
#include "design/cost/CostOutputParams.h"
#include "app/SolverOptionsHandOver.h"
#include "app/ModelPreferenceSections.h"
#include "app/ModelRunShell.h"
#include "app/PrimaryWindowStateAnswers.h"
#include "app/PrintConnections.h"
#include "app/RunWindowSurroundings.h"
#include "app/SuperfileDatabaseList.h"
#include "app/batch/BatchCommandLine.h"
#include "document/DocumentViews.h"
#include "document/ModelPieces.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "ui/graphs/GraphDataForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/graphs/GraphFormattingForm.h"
#include "ui/graphs/GraphSetsFileSection.h"
#include "ui/graphs/GraphWindowLinks.h"
#include "ui/graphs/SystemCurveSolverModel.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/goalseek/GoalSeekOutput.h"
#include "design/goalseek/GoalSeekServices.h"
#include "design/optimizer/GoalSeekTrials.h"
#include "design/optimizer/OptimizerRun.h"
#include "design/optimizer/ObjectiveDisplay.h"
#include "design/optimizer/RangeEndCautions.h"
#include "ui/dialogs/optimizer/OptimizerDialogLinks.h"
#include "ui/dialogs/optimizer/OptimizerOutputFile.h"
#include "design/optimizer/PipeLinkText.h"

#include "fluids/RawDataUnits.h"
#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibDataFolder.h"
#include "files/OutputControl.h"
#include "files/OutputTimeSteps.h"
#include "model/pipes/PipeModelDataTable.h"
#include "platform/system/Folders.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "foundation/controls/ControlServices.h"
#include "files/CScenarioManager.h"
#include "files/ModelRecordLayouts.h"
#include "ui/filedialogs/ScenarioBatchLink.h"
#include "ui/filedialogs/Superfile.h"
#include "ui/output/SortOutputForm.h"
#include "files/OutputParamCatalogue.h"
#include "files/WorkingModelObjects.h"
#include "files/settings/PathObjs.h"
#include "files/settings/ScenarioPreferences.h"
#include "files/databases/PreferenceDatabases.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseLinks.h"
#include "files/ScenarioLinks.h"
#include "model/junctions/JunctionServices.h"
#include "model/components/CJctGenComp.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctSpray.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctVenturi.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/views/JunctionFluidNames.h"
#include "model/junctions/views/RawDataChangeOptionsForm.h"
#include "app/DatabaseLibraryLinks.h"
#include "files/databases/CustomComponents.h"
#include "model/pipes/PipeDefinedness.h"
#include "model/pipes/PipeFittingsLosses.h"
#include "model/pipes/PipeWallLayers.h"
#include "model/pipes/ThermalProperties.h"
#include "model/pipes/views/PipeLabelScreen.h"
#include "model/pipes/Preferences.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceModule.h"
#include "foundation/controls/CommonControls.h"
#include "ui/common/DialogLinks.h"
#include "ui/shell/ChangeImportWindows.h"
#include "ui/shell/ModelReadAside.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "ui/workspace/WorkspaceEditLinks.h"
#include "ui/workspace/DupSpecialForm.h"
#include "ui/workspace/dialogs/AnnotationForm.h"
#include "ui/workspace/dialogs/FindForm.h"
#include "ui/workspace/dialogs/GroupForms.h"
#include "ui/workspace/WorkspaceWindowPreferences.h"
#include "ui/workspace/WorkspaceToolboxLayout.h"
#include "files/CScenario.h"
#include "solver/connect/CompressorPerformanceConnection.h"
#include "solver/connect/CompressorSolutionConnection.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "model/pipes/PipeSizingLinks.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/connect/JunctionSolverConnections.h"
#include "solver/connect/ResultSources.h"
#include "solver/connect/RunResultsConnection.h"
#include "solver/connect/RunWindowFlags.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/connect/StepJunctionsConnection.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/network/JunctionComponents.h"
#include "ui/run/IterateForm.h"
#include "solver/run/RunState.h"
#include "solver/setup/IterationProgress.h"
#include "ui/run/PressureNotDefinedForm.h"
#include "units/ReferenceConditions.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "ui/modeldata/InputForm.h"
#include "ui/common/MessageWindows.h"
#include "ui/shell/CLanguage.h"
#include "ui/shell/WorkspacePreferenceForm.h"
#include "ui/shell/PRIMARY.h"
#include "foundation/ModelDocument.h"
#include "ui/shell/ShellLinks.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/IconPictures.h"
#include "ui/databases/DatabaseVerificationForm.h"
#include "ui/shell/DatabaseWindowShell.h"
#include "ui/shell/InformationWindows.h"
#include "ui/common/PipeSameAsForm.h"
#include "app/PreferenceWindowSurroundings.h"
#include "app/VisualReportWindow.h"
#include "ui/dialogs/optimizer/OptimizationControlForm.h"
#include "ui/dialogs/optimizer/OptSummaryForm.h"
#include "ui/dialogs/goalseek/VQKForm.h"
#include "ui/workspace/ObjectSpecOpener.h"
#include "design/goalseek/GoalSeekParameters.h"
#include "model/pipes/PipeModelLinks.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StatusBarView.h"
#include "ui/shell/ModelWindowsView.h"
#include "ui/shell/LaterSubsystemWindows.h"
#include "ui/dialogs/cost/CostApplicationWindow.h"
#include "ui/output/OutputForm.h"
#include "design/optimizer/OptimizationGeneralLines.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/pipes/CPipe.h"
#include "fluids/FluidsState.h"

#include <filesystem>

namespace StartUp {

namespace {

// The working model's junctions by their numbers, for the lists that name junctions by number. The lists' code
// has no model to hand, so each call asks the open one.
class WorkingModelJunctionNumbers : public JunctionNumberLookup {
public:
    bool JunctionExists(int16_t number) const override {
        const Model model = OpenModel();
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            if (const CJctCommon* jct = model.JunctionAt(j); jct != nullptr && jct->Number() == number) return true;
        return false;
    }
};

// The junctions at the pipes' ends and the System Properties dialog's junction fluids, as the program's links serve
// them: the pipes and the dialog that ask hold no model, so each question reads the open one's junctions.
class OpenModelJunctionEnds final : public JunctionEnds {
protected:
    JunctionsModelModuleState& junctions() const override { return OpenModel().JunctionList(); }
};
class OpenModelJunctionFluidNames final : public JunctionFluidNames {
protected:
    JunctionsModelModuleState& junctions() const override { return OpenModel().JunctionList(); }
};
// The pipes the junctions read outside a run: the junction code asks with no model, so each question reads the
// open one's (a run stands its own model's in).
class OpenModelJunctionPipes final : public OpenModelPipeAccess {
public:
    PipeListModuleState& pipes() const override { return open().PipeList(); }
    CRawDataManager* RawData() const override { return open().RawData(); }
    int16_t FlowTolType() const override { return open().FoundationPiece().FlowTolType; }

private:
    // The pipes and their raw data sets are one model's: the one open when asked.
    static Model open() { return OpenModel(); }
};

// The workspace's registers, scenarios, selection and sections as the program's links serve them: the pipes,
// junctions and model-file sections that ask hold no model, so each question reads the open one.
class OpenModelWorkspaceLinks final : public WorkspaceModelLinks {
protected:
    Model LinkedModel() const override { return OpenModel(); }
};

// The spreadsheet change import's windows as the program's link serves them: the import is handed the pipes and
// junctions only, so each question reads the open model.
class OpenModelChangeImport final : public SHELL::ChangeImportWindows {
protected:
    Model ImportedModel() const override { return OpenModel(); }
};

// The Output window's time label, while the window is loaded; the Visual Report window has none of its own.
class PrimaryTimeStepLabels : public OUTPUT::TimeStepLabelWindows {
public:
    OUTPUT::TimeStepLabelWindow* TimeLabelWindow(int16_t window) override {
        if (window != static_cast<int16_t>(PrimaryWindow::Output)) return nullptr;
        OutputForm& output = ModelRunShell::Instance().Window();
        return output.isLoaded() ? &output : nullptr;
    }
};

// Version-2 pipe lines are converted by the junction layer's pipe-record converter.
class OldPipeRecords : public OldPipeRecordConversion {
public:
    std::string ConvertOldPipeRecord(PipesModelModuleState& pipeGroups, const std::string& line) const override {
        return COMPDATA::ConvertOldPipeRecord(pipeGroups, line);
    }
};

// The Model Data grid shows initial flows with the open model's significant digits (the grid's cells are made
// below the floor that knows a model's files).
class OutputControlDigits : public PipeModelDataDigits {
public:
    int16_t OutputDigits() const override { return OpenModel().Files().OutputControl.Digits; }
};

// The chemical library's data files lie in "ChemLib Data" beside the program once installed; a program run
// from its build tree reads them from the source tree's data folder.
class ProgramChemLibFolder : public FLUID::ChemLibDataFolder {
public:
    std::string Folder() const override {
        const std::filesystem::path installed = std::filesystem::path(platform::system::programFolder()) / "ChemLib Data";
        std::error_code error;
        if (std::filesystem::is_directory(installed, error)) return installed.string();
        return (std::filesystem::path(STRAVO_DATA_DIR) / "ChemLib Data").string();
    }
};

// Whether a pipe (kind 2) or a junction (kind 3) of the open model is selected, by array index or by number (the
// list routines that ask know no model).
class WorkspaceSelectionAnswers : public CommonControls::WorkspaceSelection {
public:
    bool IsWorkspaceObjectSelected(int kind, int32_t id, bool byIndex) const override {
        if (id < INT16_MIN || id > INT16_MAX) return false;
        const auto value = static_cast<int16_t>(id);
        const Model model = OpenModel();
        if (kind == 2) {
            const int16_t index = byIndex ? value : WORKMOD::PipeIndexByNumberIn(model.PipeList(), value);
            const CPipe* pipe = model.PipeAt(index);
            return pipe != nullptr && pipe->Selected;
        }
        if (kind == 3) {
            const int16_t index = byIndex ? value : WORKMOD::JctIndexByNumberIn(model.JunctionList(), value);
            const CJctCommon* junction = model.JunctionAt(index);
            return junction != nullptr && junction->Selected;
        }
        return false;
    }
};

// What the dialogs ask of the workspace's model: the selection and the Find window's Jump mode. The window's other members keep their inert answers until the
// Workspace window comes.
class WorkspaceDialogServices : public DialogLinks::Workspace {
public:
    void SelectObject(bool isPipe, int16_t index, bool selected) override {
        const Model model = OpenModel();
        if (isPipe) {
            if (index < 1 || index > model.PipeList().NumPipes) return;
            if (selected) WORKMOD::AddPipeToSelection(model, index);
            else WORKMOD::DeselectPipe(model, index);
        } else {
            if (index < 1 || index > model.JunctionList().NumJcts) return;
            if (selected) WORKMOD::AddJctToSelection(model, index);
            else WORKMOD::DeselectJct(model, index);
        }
    }
    void SelectSingleObject(int16_t jctIndex) override { WORKMOD::SelectSingleObject(OpenModel(), jctIndex, 0); }
    // A dialog's Jump button: the Find window in its Jump mode.
    bool ShowJump(platform::ui::Form& dialog, int16_t& jctIndex, int16_t& pipeIndex) override {
        return WORKMOD::ShowJumpWindow(OpenModel(), dialog, jctIndex, pipeIndex);
    }
};

// The duplicate-special window's Create Group names its group in the Group Manager's name prompt.
class GroupManagerGroups : public GroupFromSelection {
public:
    void CreateGroupFromSelection() override { WORKMOD::CreateGroupFromSelection(OpenModel()); }
};

// What a scenario load reads beyond the model file: it makes the scenario's database connections the program's
// model connections (a save records them back), compares the model's database fluids with the connected library,
// and starts the scenario's control records from the user's preferences in the settings file. The junctions'
// cost database lists are checked against the connections.
void ConnectScenarioLoading() {
    static ConnectedModelDatabases modelDatabases;
    static ScenarioFluidCheckLibrary scenarioFluids;
    static ConnectedJctCostDatabases jctCostDatabases;
    static SettingsFileScenarioPreferences scenarioPreferences;
    Link<ModelDatabaseConnections>::set(&modelDatabases);
    Link<ScenarioFluidLibrary>::set(&scenarioFluids);
    Link<JctCostDatabases>::set(&jctCostDatabases);
    Link<ScenarioSettingsPreferences>::set(&scenarioPreferences);
}

// The database windows reach the main window's results and change mark; a scenario load shows the junctions whose
// database components changed or vanished in the verification window (in a batch, in the batch log). The
// database and superfile reports stand in the information window.
void ConnectDatabaseWindows() {
    static SHELL::DatabaseWindowShell databaseWindowShell;
    static DatabaseLoadCheckWindows loadCheckWindows;
    static SHELL::DatabaseInformationOnScreen databaseInformation;
    static SHELL::SuperfileReportOnScreen superfileReport;
    Link<DatabaseWindowSurroundings>::set(&databaseWindowShell);
    Link<ScenarioLoadCheckWindows>::set(&loadCheckWindows);
    Link<DatabaseInformationWindow>::set(&databaseInformation);
    Link<SuperfileReportWindow>::set(&superfileReport);
}

// The Output Control, Parameter and Unit Preferences and Model Data Control windows keep their user defaults
// in the settings file and take their preferences from the connected database that supplies them.
void ConnectPreferenceWindows() {
    static OutputControlWindowSurroundings outputControl;
    static ParameterPreferenceWindowSurroundings parameterPreferences;
    static ModelDataControlWindowSurroundings modelDataControl;
    Link<OutputControlSurroundings>::set(&outputControl);
    Link<ParameterPreferenceSurroundings>::set(&parameterPreferences);
    Link<ModelDataControlSurroundings>::set(&modelDataControl);
}

}  // namespace

// The workspace model's registers, selection, groups, bookmarks and annotations, with their model-file
// sections: the program and batch runs alike keep numbers, groups, bookmarks and annotations when they save.
// The junction icon pictures are the program's own drawings, for the workspace and every junction dialog; the
// duplicate-special window's groups are named in the Group Manager's prompt.
void ConnectWorkspaceWindowParts() {
    static IconPictures::Resources iconPictures;
    static GroupManagerGroups groupsFromSelection;
    Link<Junction::IconResources>::set(&iconPictures);
    Link<GroupFromSelection>::set(&groupsFromSelection);
}

void ConnectWorkspaceModel() {
    static WorkspaceSelectionAnswers workspaceSelection;
    static WorkspaceDialogServices dialogServices;
    static WorkingModelJunctionNumbers junctionNumbers;
    Link<JunctionNumberLookup>::set(&junctionNumbers);
    static OpenModelWorkspaceLinks workspace;
    Link<WorkspaceModel>::set(&workspace);
    Link<PipeTagRegister>::set(&workspace);
    Link<ModelScenarioTags>::set(&workspace);
    Link<ModelBookmarks>::set(&workspace);
    Link<ModelGroups>::set(&workspace);
    Link<PipeWorkspace>::set(&workspace);
    Link<PipeObjectStatus>::set(&workspace);
    Link<PipeSelectionWorkspace>::set(&workspace);
    Link<JctTagRegister>::set(&workspace);
    Link<JctScenarios>::set(&workspace);
    Link<JctWorkspace>::set(&workspace);
    Link<JctGroupManager>::set(&workspace);
    Link<ScenarioWorkspaceLink>::set(&workspace);
    Link<DIALOG::ModelWorkspaceSections>::set(&workspace);
    Link<CommonControls::WorkspaceSelection>::set(&workspaceSelection);
    Link<DialogLinks::Workspace>::set(&dialogServices);
}

namespace {

// The document tells its views, once, of every change of the model: the status bar, the Model Data, Graph Results
// and Visual Report pages, the Output window and the run's windows are its views from the start; the Workspace
// window joins them when it is made.
void ConnectDocumentViews() {
    DocumentViews& views = OpenDocumentViews();
    Link<DocumentAnnouncer>::set(&views);
    views.Add(SHELL::MainWindowStatusBar());
    views.Add(SHELL::MainWindowPages());
    views.Add(ModelRunShell::Instance());
    views.Add(RunWindowSurroundings::Instance());
}

}  // namespace

void ConnectLayers() {
    // the links that read the model serve the document's model's objects; a held model serves its own
    ConnectModelLinks();
    static COMMON::ScreenMousePointer screenPointer;
    static PipeFittingsLosses pipeFittingsLosses;
    static PipeWallLayers pipeWallLayers;
    static PipeDefinedness pipeDefinedness;
    static InsulationLibrary insulationLibrary;
    static PipeLabelScreen pipeLabelScreen;
    static OpenModelJunctionEnds junctionEnds;
    static OpenModelJunctionPipes junctionPipes;
    static JunctionDataOrigins junctionDataOrigins;
    static RawDataChangeOptionsQuestion rawDataChangeQuestion;
    static ScenarioManagerRawDataMerge scenarioRawDataMerge;
    static WorkingModelObjects workingModelObjects;
    static OldPipeRecords oldPipeRecords;
    static OpenModelJunctionFluidNames junctionFluidNames;
    static OutputControlDigits outputControlDigits;
    static ProgramChemLibFolder chemLibFolder;
    static IOFILES::PathObjSearchPaths searchPaths;
    static StartUp::ModelPreferenceSections modelPreferenceSections;
    static StartUp::ConnectedPreferenceDatabases preferenceDatabases;
    static StartUp::ModelDataPreferenceGroup modelDataPreferenceGroup;
    static UserFluidLibrary userFluidLibrary;

    // foundation
    Link<COMMON::MousePointer>::set(&screenPointer);
    // the folders of the path objects answer folder kind 99
    Link<CommonFiles::SearchPaths>::set(&searchPaths);
    Link<RawDataUnitConverter>::set(&RawDataUnits::Converter());
    // units: the reference conditions and parameter preferences the units module reads are the model's own
    // records (the model's links serve them)
    // the unit families, and for each family the preferences leave open its default unit, so that output
    // columns have units to show
    const Model model = OpenModel();
    Units::BuildUnitFamilies(model.ModelUnits());
    ParameterPreferences& parameterPrefs = model.ParameterPrefs();
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family) {
        std::string& unit = parameterPrefs.PreferredUnits[static_cast<size_t>(family)];
        if (!CommonStrings::IsStringDefined(unit)) unit = Units::GetDefaultUnit(family, parameterPrefs.UnitSystem);
    }
    // fluids
    static SystemPropertiesData::ChemLibSettings chemLibSettings{model.SystemProperties()};
    Link<ChemLib::SystemSettings>::set(&chemLibSettings);
    Link<FLUID::ChemLibDataFolder>::set(&chemLibFolder);
    // model: pipes and junctions
    Link<PipeFittingsRefresh>::set(&pipeFittingsLosses);
    Link<PipeWallLayersRefresh>::set(&pipeWallLayers);
    Link<PipeDefinednessCheck>::set(&pipeDefinedness);
    Link<InsulationLibraryNames>::set(&insulationLibrary);
    Link<PipeLabelSurface>::set(&pipeLabelScreen);
    Link<PipeModelDataDigits>::set(&outputControlDigits);
    Link<PipeEndJunctions>::set(&junctionEnds);
    Link<JctPipeAccess>::set(&junctionPipes);
    Link<CommonStrings::ScenarioDataOrigins>::set(&junctionDataOrigins);
    Link<RawDataChangeQuestion>::set(&rawDataChangeQuestion);
    Link<SystemPropertiesFormLinks::ModelJunctions>::set(&junctionFluidNames);
    // the databases layer
    Link<SystemPropertiesFormLinks::UserFluidDatabase>::set(&userFluidLibrary);
    Link<FluidLibraryFiles>::set(&userFluidLibrary);
    // the junctions' grid edits the document's junctions
    static CustomComponentLibrary customComponents{model};
    Link<JctCustomLibrary>::set(&customComponents);
    // the junction types, then the template junction that holds one object of each
    static constexpr struct {
        JctTypeCode type;
        JctTypeFactory::Maker maker;
    } kJunctionTypes[] = {
        {JctTypeCode::Branch, &MakeJctBranch},
        {JctTypeCode::Tank, &MakeJctTank},
        {JctTypeCode::AssignedFlow, &MakeJctFlowKnown},
        {JctTypeCode::AssignedPressure, &MakeJctPressureKnown},
        {JctTypeCode::AreaChange, &MakeJctAreaChange},
        {JctTypeCode::Bend, &MakeJctElbow},
        {JctTypeCode::TeeWye, &MakeJctTeeWye},
        {JctTypeCode::Valve, &MakeJctValve},
        {JctTypeCode::DeadEnd, &MakeJctDeadEnd},
        {JctTypeCode::ControlValve, &MakeJctControlValve},
        {JctTypeCode::CheckValve, &MakeJctCheckValve},
        {JctTypeCode::ReliefValve, &MakeJctReliefValve},
        {JctTypeCode::CompressorFan, &MakeJctCompressor},
        {JctTypeCode::Orifice, &MakeJctOrifice},
        {JctTypeCode::Venturi, &MakeJctVenturi},
        {JctTypeCode::Screen, &MakeJctScreen},
        {JctTypeCode::GeneralComponent, &MakeJctGenComp},
        {JctTypeCode::HeatExchanger, &MakeJctHeatExch},
        {JctTypeCode::SprayDischarge, &MakeJctSpray},
        {JctTypeCode::Separator, &MakeJctSeparator},
        {JctTypeCode::ThreeWayValve, &MakeJctThreeWayValve},
    };
    for (const auto& entry : kJunctionTypes) JctTypeFactory::set(code(entry.type), entry.maker);
    CreateTemplateJct();
    JunctionsProgramState().TemplateJct->SetMDDefaults();
    // files: the scenario manager
    if (!model.Files().ScenarioManager) model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    // each model's raw-data manager reads its own model's scenarios and junctions; one made for pieces without a
    // link of their own (the stand-ins that run when there is no document) reads the model open at the start
    static ModelRawDataLink startModelRawData(model.Files(), model.JunctionList(), model.PipeGroups());
    Link<ScenarioModel>::set(startModelRawData.Scenarios());
    Link<ScenarioRawDataMerge>::set(&scenarioRawDataMerge);
    Link<ScenarioWorkingObjects>::set(&workingModelObjects);
    // The program's template junction reads records as a junction of the document's model.
    static ModelRecordLayouts modelRecordLayouts{model.PipeGroups()};
    Link<ScenarioRecordModel>::set(&modelRecordLayouts);
    // File Open hands a superfile to its extraction; the Batch Run window picks scenarios in their tree
    static SuperfileCommands superfileCommands;
    // the model file's print font section
    Link<DIALOG::ModelFileSections>::set(&modelPreferenceSections);
    Link<PreferenceGroupDatabases>::set(&preferenceDatabases);
    Link<IOFILES::WindowPreferenceGroups>::set(&modelDataPreferenceGroup);
    static ParameterPreferenceTypes parameterPreferenceTypes{model.NewObjectPrefs()};
    Link<ParameterTypePreferences>::set(&parameterPreferenceTypes);
    Link<DIALOG::SuperfileOpener>::set(&superfileCommands);
    static ScenarioBatchLink scenarioBatch;
    Link<BatchScenarios>::set(&scenarioBatch);
    Link<OldPipeRecordConversion>::set(&oldPipeRecords);
    // the connected databases (files/databases): their files and sections as the libraries, the fluids, the
    // cost settings and superfiles read them, and the directory that answers a parent database's file
    static ConnectedEngineeringDatabases engineeringDatabases;
    static ConnectedFluidDatabases fluidDatabases;
    static ConnectedCostDatabaseDescriptions costDatabaseDescriptions;
    static CUSTOM::DirectoryFileLookup databaseDirectory;
    static SuperfileDatabaseList superfileDatabases;
    Link<EngineeringDatabases>::set(&engineeringDatabases);
    Link<FluidDatabases>::set(&fluidDatabases);
    Link<CostDatabaseDescriptions>::set(&costDatabaseDescriptions);
    Link<DatabaseFileLookup>::set(&databaseDirectory);
    Link<SuperfileDatabases>::set(&superfileDatabases);
    ConnectScenarioLoading();
    // the output parameters every output table and results file is built from
    OUTPUT::BuildOutputParameterCatalogue(model);
    // solver
    Link<SOLVMOD::FlowPhysics>::set(&SOLVMOD::FlowPhysicsAdapter::Instance());
    Link<SOLVMOD::JunctionPhysics>::set(&SOLVMOD::NetworkJunctionPhysics::Instance());
    // the run driver solves the working model through the network solve
    Link<SOLVMOD::NetworkSolver>::set(&SOLVMOD::ModelNetworkSolver::Instance());
    static SOLVMOD::IterationWindowFlags iterationWindowFlags;
    Link<SOLVMOD::RunPauseCancel>::set(&iterationWindowFlags);
    // every run, interactive or batch, happens inside the iteration window, which also lists the run's messages;
    // a batch run's window closes itself
    static IterateForm iterateForm;
    Link<SOLVMOD::IterationWindow>::set(&iterateForm);
    Link<SOLVMOD::RunReportWindow>::set(&iterateForm);
    Link<SOLVMOD::IterationProgressWindow>::set(&iterateForm);
    Link<IterationWindowSurroundings>::set(&RunWindowSurroundings::Instance());
    // Solution Control copies from the loaded scenario's parent and clears the results its changes outdate
    Link<SolutionControlSurroundings>::set(&SolutionControlScenario::Instance());
    // junctions without a reference pressure are listed in their own window (in a batch, in the batch log)
    static ReferencePressureWindowShell referencePressureWindow;
    Link<SOLVMOD::ReferencePressureWindow>::set(&referencePressureWindow);
    // after a converged solve control, relief and check valves and curve compressors with conditional pressure
    // control take the states the solution asks for; each run checks its own
    static SOLVMOD::ProgramSpecialStates programSpecialStates;
    Link<SOLVMOD::SpecialJunctionStates>::set(&programSpecialStates);
    // an extended-time run moves the boundary junctions along their tables between the steps
    static SOLVMOD::NetworkStepJunctions networkStepJunctions;
    Link<SOLVMOD::StepJunctions>::set(&networkStepJunctions);
    // a run keeps its results file, written from the solved model
    static SOLVMOD::ScenarioResultsFile scenarioResultsFile;
    Link<SOLVMOD::RunResultsFile>::set(&scenarioResultsFile);
    // a run's output is built into the Output window and written from it
    Link<SOLVMOD::RunShell>::set(&ModelRunShell::Instance());
    // `stravo --batch` prints each solved model's summary from that output build
    Link<BatchRunSummaries>::set(&ModelRunShell::Instance());
    // Save Output writes that Output window's text
    static OutputWindowText outputWindowText;
    Link<WindowTextFiles>::set(&outputWindowText);
    // the results read the flow tolerances, the junction losses and the component results of the run they are
    // handed
    static SOLVMOD::NetworkFlowBalance networkFlowBalance;
    Link<SOLVMOD::FlowBalanceSource>::set(&networkFlowBalance);
    static SOLVMOD::NetworkJunctionLosses networkJunctionLosses;
    Link<SOLVMOD::JunctionLossValues>::set(&networkJunctionLosses);
    static SOLVMOD::NetworkComponentResults networkComponentResults;
    Link<SOLVMOD::ComponentResultData>::set(&networkComponentResults);
    // the junction types read the solved pipes, the valve loss relations and the model's analysis settings
    static SOLVMOD::NetworkJctSolverFlow networkJctSolverFlow;
    Link<JctSolverFlow>::set(&networkJctSolverFlow);
    // and weigh their standard-volume flows with the densities of the gas of the run they are handed
    static SOLVMOD::NetworkReferenceDensities networkReferenceDensities;
    Link<Units::RunReferenceDensities>::set(&networkReferenceDensities);
    static SOLVMOD::NetworkValveLosses networkValveLosses;
    Link<ValveLossServices>::set(&networkValveLosses);
    // the run's set-up prepares the junctions' loss data again from their raw data sets
    static SOLVMOD::ModelLossDataPreparation modelLossDataPreparation;
    Link<SOLVMOD::LossDataPreparation>::set(&modelLossDataPreparation);
    static AdvancedFeatureSwitches advancedFeatureSwitches;
    Link<SpecialValveCurve>::set(&advancedFeatureSwitches);
    // the solver switches of the settings file's option sections reach every run set up after they are read
    static SolverOptionsHandOver solverOptionsHandOver;
    Link<IOFILES::SolverOptionsTarget>::set(&solverOptionsHandOver);
    // the compressors' power and efficiency come from the model compressors' curves
    static SOLVMOD::CompressorPerformanceConnection compressorPerformanceConnection;
    Link<SOLVMOD::CompressorPerformance>::set(&compressorPerformanceConnection);
    // and the model compressors read their ideal power and pipe states from the solved network of the run they
    // are handed; one asked outside any run (read, copied, edited) reads no solution
    static SOLVMOD::CompressorSolutionConnection compressorSolutionConnection;
    Link<CompressorSolution>::set(&compressorSolutionConnection);
    ConnectWorkspaceModel();
    ConnectWorkspaceWindowParts();
    ConnectCostLayer(model);
    ConnectOptimizationLayer(model);
    ConnectOptimizationModel(model);
    ConnectShell();
    ConnectGraphWindows();
    ConnectPrimaryWindowStates(model);
    ConnectDatabaseWindows();
    ConnectPreferenceWindows();
    ConnectWorkspaceEditing();
    ConnectWorkspaceWindow();
    ConnectVisualReport();
    ConnectDocumentViews();
    ConnectMenuCommands();
    ConnectOptimizationDialogs();
    ConnectCopyDataChooser();
    ConnectPrinting(OpenModel());
    ConnectWorkspacePreferences();
    ConnectSystemCurveModel();
    ConnectOptimizationControlWindows();
    ConnectGoalSeekWindows();
    ConnectOutputLanguage();
    ConnectCostApplication();
}

namespace {
class WorkspaceAnnotationEditing : public WorkspaceAnnotationDialog {
public:
    bool EditAnnotation(int16_t annotationNumber) override { return WORKMOD::EditAnnotationInDialog(OpenModel(), annotationNumber); }
};
}  // namespace

void ConnectWorkspaceWindow() {
    // the Workspace window reaches the main window: its tools, pop-up band, shortcuts, status bar and size; the
    // window itself is made when the first model is opened (SHELL::OpenWorkspaceWindow)
    static SHELL::WorkspaceWindowMain workspaceWindowMain;
    Link<WorkspaceWindowShell>::set(&workspaceWindowMain);
    // an annotation made or double-clicked on the workspace opens in the annotation dialog
    static WorkspaceAnnotationEditing annotationEditing;
    Link<WorkspaceAnnotationDialog>::set(&annotationEditing);
}

void ConnectVisualReport() {
    static MainWindowVisualReport visualReport;
    Link<VisualReportSurroundings>::set(&visualReport);
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::VisualReport)] = &VisualReportWindow();
}

void ConnectWorkspaceEditing() {
    // the workspace's edits reach the shell: the clearing of results, the model-change routine and the tools
    static WorkspaceEditLinks workspaceEditLinks;
    Link<WorkspaceEditShell>::set(&workspaceEditLinks);
}

void ConnectOptimizationLayer(const Model& model) {
    // the constraint managers' type tables, the goal-seek manager, and what the junctions and pipes reach of them
    Optimization::ConnectOptimizationData(model);
    ConnectGoalSeekModelServices();
}

void ConnectOptimizationModel(const Model& model) {
    // the model file reads and writes the goal-seek data and the optimization sets of the model it is handed
    static Optimization::ModelFileOptimizationData optimizationSections;
    Link<DIALOG::ModelOptimizationSections>::set(&optimizationSections);
    // a scenario switches on the goal-seek records of its own model, keeps and restores their values with its
    // results and takes its own model's design results into a disconnected child
    static GoalSeek::ModelScenarioGoalSeekRecords scenarioGoalSeekRecords;
    Link<ScenarioGoalSeekRecords>::set(&scenarioGoalSeekRecords);
    static GoalSeek::ModelScenarioGoalSeekResults scenarioGoalSeekResults;
    Link<ScenarioGoalSeekResults>::set(&scenarioGoalSeekResults);
    static GoalSeek::ModelScenarioDesignResults scenarioDesignResults;
    Link<ScenarioDesignResults>::set(&scenarioDesignResults);
    // the Model Data window lists the goal seek variables and goals
    static ModelGoalSeekManager goalSeekView(model);
    Link<GoalSeekManager>::set(&goalSeekView);
}

void ConnectShell() {
    // the application shell: what the dialogs, the fluid windows, the Output and Model Data windows, the model-file
    // code, the Scenario Manager and the settings sections reach of the main window and the project
    static SHELL::DialogServices dialogServices;
    static SHELL::ApplicationShell applicationShell;
    static SHELL::Calculator calculator;
    static SHELL::OutputWindowMain outputWindowMain;
    static SHELL::ModelDataWindowMain modelDataWindowMain;
    static SHELL::ModelFileShell modelFileShell;
    static WORKMOD::ModelReaderAside modelReaderAside;
    static SHELL::ScenarioSurroundings scenarioSurroundings;
    static SHELL::AutoSaveControl autoSaveControl;
    static SHELL::OptionTools optionTools;
    static SHELL::RecentFileTools recentFileTools;
    static SHELL::WindowLayout windowLayout;
    static SHELL::PrimaryWindows primaryWindows;
    static SHELL::ScenarioLoadWindows scenarioLoadWindows;
    static SHELL::ScenarioResultsClearingShell scenarioResultsClearing;
    static MessageWindows::SearchResultsChooser searchResults;
    static MessageWindows::InfoListingWindow infoWindow;
    Link<DialogLinks::Shell>::set(&dialogServices);
    Link<SystemPropertiesFormLinks::ApplicationShell>::set(&applicationShell);
    Link<DialogShell::Calculator>::set(&calculator);
    Link<OutputWindowShell>::set(&outputWindowMain);
    Link<ModelDataWindowShell>::set(&modelDataWindowMain);
    Link<DIALOG::ModelFileShell>::set(&modelFileShell);
    Link<DIALOG::ModelReaderAside>::set(&modelReaderAside);
    Link<ScenarioManagerSurroundings>::set(&scenarioSurroundings);
    static SHELL::ScenarioWorkspacePicture scenarioPicture;
    Link<ScenarioBackgroundPicture>::set(&scenarioPicture);
    Link<IOFILES::AutoSaveControl>::set(&autoSaveControl);
    Link<IOFILES::OptionTools>::set(&optionTools);
    Link<IOFILES::RecentFileTools>::set(&recentFileTools);
    Link<IOFILES::WindowLayoutTarget>::set(&windowLayout);
    Link<IOFILES::PrimaryWindowsTarget>::set(&primaryWindows);
    Link<ScenarioLoadCheckWindows>::set(&scenarioLoadWindows);
    Link<ScenarioResultsClearing>::set(&scenarioResultsClearing);
    Link<FLUID::SearchResultsWindow>::set(&searchResults);
    Link<SOLVMOD::InfoWindow>::set(&infoWindow);
    // Open, New and Close replace the document in use with every part the modules keep of it: the document's, or a
    // held model's while one of its steps opens its file
    static WORKMOD::ModelDocumentParts documentParts{+[] { return OpenModel(); }};
    Link<DocumentParts>::set(&documentParts);
    // a batch opens each model as the start-up opens one; its readiness is the command line's check list
    static SHELL::BatchShell batchShell;
    batchShell.Readiness = &CommandLineBatch();
    Link<SOLVMOD::BatchShell>::set(&batchShell);
    // the primary windows that exist: the Output window the runs build into and the Model Data window
    static InputForm modelDataWindow(OpenModel());
    SolutionControlScenario::Instance().ModelDataWindow = &modelDataWindow;
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::ModelData)] = &modelDataWindow;
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Output)] = &ModelRunShell::Instance().Window();
    static PrimaryTimeStepLabels timeStepLabels;
    Link<OUTPUT::TimeStepLabelWindows>::set(&timeStepLabels);
    ConnectShellReadiness();
}

void ConnectShellReadiness() {
    // the check list's objects item, kept by the pipes and junctions as their definedness changes
    static SHELL::ModelChecklistItems checklistItems;
    Link<ModelChecklist>::set(&checklistItems);
}

void ConnectGraphWindows() {
    // the model's graph sets are read and written with the model file
    static GraphSetsFileSection graphSetsSection;
    Link<DIALOG::ModelGraphSections>::set(&graphSetsSection);
    // the Graph Results window, fourth of the primary windows, whose graph the file dialogs' graph commands use
    static GraphForm graphWindow(OpenModel());
    static GraphResultsConnection graphResults(graphWindow);
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = &graphWindow;
    Link<GraphResultsWindow>::set(&graphResults);
    // the Output window's grids plot a column in the quick graph
    static QuickGraphConnection quickGraph;
    Link<OutputQuickGraph>::set(&quickGraph);
    // a long sort of an Output window table shows the progress window with its Cancel button
    static CancelFormSortProgress sortProgress;
    Link<SortProgressWindow>::set(&sortProgress);
    // and the junction dialogs' Show Graph plots a transient table in it
    static TransientDataGraphConnection transientGraph;
    Link<Junction::QuickGraphWindow>::set(&transientGraph);
    // a graph's own customising dialog is the formatting window for that graph
    static GraphFormattingCustomizer graphCustomizer(OpenModel());
    Link<platform::graph::GraphCustomizer>::set(&graphCustomizer);
    // View > Select Graph Data and a double click on the graph open the selection window for that graph
    static GraphDataSelectionConnection graphDataSelection(graphWindow);
    Link<GraphDataSelection>::set(&graphDataSelection);
}

void ConnectPrimaryWindowStates(const Model& model) {
    // what the primary windows tell the tool states, the status bar and the clearing of results
    static PrimaryWindowStateAnswers windowStates(model);
    Link<SHELL::PrimaryWindowStates>::set(&windowStates);
}

void ConnectMenuCommands() {
    // the spreadsheet change import opens its file with the main window's dialog and shows its log
    static OpenModelChangeImport changeImport;
    Link<COMPDATA::ChangeImportShell>::set(&changeImport);
}

void ConnectOptimizationDialogs() {
    // the pipe and junction dialogs' optimization buttons and link choices reach the optimizer's sets and dialogs
    OptimizerDialogs::ConnectOptimizerSets();  // Link<OptimizerSets>
}

void ConnectCopyDataChooser() {
    // a junction dialog's Copy Data From opens the copy-data window over itself
    static CopyDataFromChooser copyDataChooser;
    Link<Junction::JctSameAsChooser>::set(&copyDataChooser);
}

void ConnectWorkspacePreferences() {
    // changed workspace preferences reach the Workspace window's font, junction pictures and label colours
    static WorkspaceWindowPreferences workspacePreferences(&SHELL::WorkspaceWindow);
    Link<WorkspacePreferenceSurroundings>::set(&workspacePreferences);
    // the toolbox preferences lay out the Workspace window's toolbox
    static WorkspaceToolboxLayout workspaceToolbox(&SHELL::WorkspaceWindow);
    Link<IOFILES::WorkspaceToolboxWindow>::set(&workspaceToolbox);
}

void ConnectSystemCurveModel() {
    // the Select Graph Data window's system curve solves the loaded model silently through the run driver
    static GRAPHICS::SolverSystemCurveModel systemCurveModel;
    Link<GRAPHICS::SystemCurveModel>::set(&systemCurveModel);
    Link<GRAPHICS::CompressorCurveModel>::set(&systemCurveModel);
}

namespace {

// The main window's optimization command opens the Optimization Control dialog over it.
class OptimizationControlWindows : public OptimizerWindows {
public:
    int16_t OptimizationType(const Model& model) override { return model.Files().OptimizationControl.Level; }
    void ShowOptimization(platform::ui::Form& owner) override { OptimizerDialogs::ShowOptimizationControl(OpenModel(), &owner); }
    // The optimizer's printed output file beside the model, in the desktop's text viewer.
    void ViewOptimizerOutputFile(const Model& model) override { Optimization::ViewOptimizerOutputFile(model); }
};

}  // namespace

void ConnectOptimizationControlWindows() {
    static OptimizationControlWindows windows;
    Link<OptimizerWindows>::set(&windows);
    // the main window's Optimization Summary command and the object dialogs' "Opt. Summary" buttons
    OptimizerDialogs::ConnectOptimizationSummary();  // Link<OptimizationSummary>
}

namespace {

// The goal seek services of the model whose links are served, else the document's: the program's links that stand
// alone (the valves', the compressors', the Output window's step) act for the model the person has open.
GoalSeek::ModelGoalSeekServices& goalSeekServices() {
    if (GoalSeek::ModelGoalSeekServices* served = GoalSeek::ModelGoalSeekServices::Served()) return *served;
    static GoalSeek::ModelGoalSeekServices document{Model(DocumentPieces())};
    return document;
}

// The main window's goal seek commands open the manager over it; the manager asks the main window for the goal
// seek use and has the workspace redrawn after OK.
class GoalSeekManagerWindows : public GoalSeekWindows, public GoalSeekManagerSurroundings {
public:
    bool ModelHasGoalSeekObjects(const Model& model) override {
        std::vector<int16_t> types;
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
            if (const CJctCommon* j = model.JunctionAt(i)) types.push_back(j->JctType);
        return Optimization::ModelHasGoalSeekObjects(types);
    }
    void ShowGoalSeekManager(platform::ui::Form& owner) override { GoalSeekDialogs::ShowGoalSeekManager(OpenModel(), &owner); }
    void TransferSolverValuesToUser() override { goalSeekServices().ApplyGoalSeekValues(false); }

    int16_t VqkAccess() override {
        MDI_Form* main = SHELL::MainWindow();
        return main != nullptr ? static_cast<int16_t>(main->vqkAccess()) : int16_t{2};
    }
    void UseGoalSeek() override {
        if (MDI_Form* main = SHELL::MainWindow()) main->SetGoalSeekAccess(1);
    }
    void RefreshAfterChange() override {
        INPUTMOD::ShowGoalSeekChange(OpenModel(), dynamic_cast<InputForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::ModelData)));
    }
    void OpenObject(bool isPipe, int16_t index) override {
        constexpr int32_t kOpenedFromGoalSeek = 5;
        WORKMOD::OpenObjectSpecifications(OpenModel(), isPipe, index, kOpenedFromGoalSeek);
    }
};

}  // namespace

void ConnectGoalSeekWindows() {
    static GoalSeekManagerWindows windows;
    Link<GoalSeekWindows>::set(&windows);
    Link<GoalSeekManagerSurroundings>::set(&windows);
}

void ConnectOutputLanguage() {
    // output texts asked for in a language group come from the language file of the language chosen
    Link<OutputLanguage::Translator>::set(&SHELL::Language());
    // the Workspace Preferences window, around the Workspace window's own parts connected before
    static SHELL::WorkspacePreferencesWindow workspacePreferencesWindow(Link<WorkspacePreferenceSurroundings>::get());
    Link<WorkspacePreferenceSurroundings>::set(&workspacePreferencesWindow);
}

void ConnectCostApplication() {
    // the pipe and junction dialogs' Cost Application buttons and the main window's command open the manager
    static CostApplicationWindow costApplication;
    Link<CostApplication>::set(&costApplication);
}

namespace {
// The Output window's goal seek adjustment (F2) reads and sets goal seek's finite-difference step.
class GoalSeekStepAdjustment : public GoalSeekFiniteDifference {
public:
    double RelativeFiniteDifferenceStep() const override {
        return goalSeekServices().RelativeFiniteDifferenceStep();
    }
    void SetRelativeFiniteDifferenceStep(double step) override {
        goalSeekServices().SetRelativeFiniteDifferenceStep(step);
    }
};
}  // namespace

void ConnectGoalSeekModelServices() {
    // the valves, compressors, pipe labels and printed pictures ask goal seek whether it is in use and which
    // inputs it varies; the Output window adjusts its finite-difference step
    GoalSeek::ModelGoalSeekServices& services = goalSeekServices();
    Link<ValveGoalSeekVariables>::set(&services);
    Link<CompressorGoalSeek>::set(&services);
    Link<GoalSeekAccess>::set(&services);
    static GoalSeekStepAdjustment stepAdjustment;
    Link<GoalSeekFiniteDifference>::set(&stepAdjustment);
}

}  // namespace StartUp
