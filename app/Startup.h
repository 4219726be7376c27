// The one place where the program connects each lower layer to the implementations the layers above provide.
#pragma once

class Model;

namespace StartUp {

// Sets every Link<…> that has a real implementation in the program today; called once, first thing in main.
// A link left unset here takes its caller's documented fallback.
void ConnectLayers();
// The application shell's part of ConnectLayers: its implementations of the lower layers' links and the primary
// windows by code.
void ConnectShell();
// The shell's check list, called from ConnectShell.
void ConnectShellReadiness();
// The workspace model's part of ConnectLayers.
void ConnectWorkspaceModel();
// The workspace window parts' part: the junction icon pictures and the duplicate-special window's groups.
void ConnectWorkspaceWindowParts();
// The workspace edits' part: their shell services.
void ConnectWorkspaceEditing();
// The Workspace window's part: what it asks of the main window.
void ConnectWorkspaceWindow();
// The optimization and goal-seek data's part of ConnectLayers.
void ConnectOptimizationLayer(const Model& model);
// The model file's goal-seek and optimization sections, the range-set look-ups and the Model Data window's view of
// goal seek.
void ConnectOptimizationModel(const Model& model);
// The Graph Results window and what works on its graph: the graph sets of the model file, the graph commands of
// the file dialogs and the Output window's quick graph.
void ConnectGraphWindows();
// What the primary windows that exist tell the shell of themselves (selection, counts, graph drawn).
void ConnectPrimaryWindowStates(const Model& model);
// The Visual Report window: its surroundings in the main window and its place among the primary windows.
void ConnectVisualReport();
// The menu commands' windows: the spreadsheet change import.
void ConnectMenuCommands();
// The optimization parameter dialogs and link choices that the pipe and junction dialogs open and offer.
void ConnectOptimizationDialogs();
// The junction dialogs' Copy Data From window.
void ConnectCopyDataChooser();

// What applying changed workspace preferences does to the Workspace window itself.
void ConnectWorkspacePreferences();
// The model the system curve of the Select Graph Data window changes and solves silently.
void ConnectSystemCurveModel();
// The main window's Optimization Control window (Link<OptimizerWindows>) and the Optimization Summary
// (Link<OptimizationSummary>).
void ConnectOptimizationControlWindows();
// The main window's Goal Seek and Control Manager (Link<GoalSeekWindows>) and what the manager asks of the main
// window (Link<GoalSeekManagerSurroundings>).
void ConnectGoalSeekWindows();
// The output texts' language tables and the Workspace Preferences window.
void ConnectOutputLanguage();
// The Cost Application Manager behind the dialogs' and the main window's cost application commands
// (Link<CostApplication>).
void ConnectCostApplication();

// The valves, compressors, pipe labels, printed pictures and the Output window's adjustment reach goal seek.
void ConnectGoalSeekModelServices();

}  // namespace StartUp
