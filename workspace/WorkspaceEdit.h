// Editing the network on the workspace without its window: the one level of undo and redo with the selection
// text that the clipboard carries, deleting with undo, special conditions, locks and model status, morph
// permission and the model limits, renumbering and number increments, link and background colours.
// What the shell decides (clearing results, marking the model changed, tool states) is asked through
// Link<WorkspaceEditShell>; what the window does (redraws, labels, the pastes) through Link<WorkspaceActions>.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Link.h"

class Model;

// The shell's side of the workspace's edits. Without one: nothing is cleared or asked, and marking the model
// changed only clears the model-saved flag.
class WorkspaceEditShell {
public:
    virtual ~WorkspaceEditShell() = default;
    // Asks whether the model's results may be cleared; false when the user cancelled.
    virtual bool ConfirmClearResults(const Model& model) = 0;
    // Clears the model's results that a change made stale, without asking.
    virtual void ClearResultsAfterChange(const Model& model) = 0;
    // The one routine behind every "model changed" (clears the model's results, asking first when `ask`; marks
    // the model unsaved; unticks "Define All Pipes and Junctions" when `resetCheckList`). `cancelled` true when
    // the user cancelled the clearing question.
    virtual void MarkModelChanged(const Model& model, bool resetCheckList, bool ask, bool& cancelled) = 0;
    // The main window's command-bar tools.
    virtual bool IsToolChecked(int32_t toolId) = 0;
    virtual void SetToolEnabled(int32_t toolId, bool enabled) = 0;
    // The Workspace is the active primary window, and whether its window is minimised.
    virtual bool IsWorkspaceActive() = 0;
    virtual bool IsWorkspaceMinimised() = 0;
    // Saves the model; false when the save was cancelled.
    virtual bool SaveModel(const Model& model) = 0;
};
using WorkspaceEditShellLink = Link<WorkspaceEditShell>;

namespace WORKMOD {

// Tool ids the edits set.
inline constexpr int32_t kToolUndo = 1101;
inline constexpr int32_t kToolCut = 1102;
inline constexpr int32_t kToolCopy = 1103;
inline constexpr int32_t kToolPaste = 1104;
inline constexpr int32_t kToolDelete = 1105;
inline constexpr int32_t kToolDuplicate = 1106;
inline constexpr int32_t kToolSpecialConditions = 1110;
inline constexpr int32_t kToolDuplicateSpecial = 1118;
inline constexpr int32_t kToolShowObjectStatus = 1211;
inline constexpr int32_t kToolLock = 1608;
inline constexpr int32_t kToolPipeSegmentMenu = 1609;
inline constexpr int32_t kToolReversePipes = 1610;


// --- undo state ---

void RecordPastedObjects(std::vector<int16_t> jctNumbers, std::vector<int16_t> pipeNumbers,
                         std::vector<int16_t> annotationNumbers);
// The same for the objects appended after the counts given (a paste or a duplicate has just appended them).
void RecordAppendedObjects(const Model& model, int16_t oldNumJcts, int16_t oldNumPipes, int16_t oldNumAnnotations);
void ClearUndoState();

// The caption of the Undo tool for an undo state and whether it is enabled; an empty caption leaves the tool
// as it is.
struct UndoToolState {
    std::string caption;
    bool enabled = false;
};
UndoToolState UndoToolFor(int16_t undoFlag, int16_t redoFlag);
// The Undo tool's caption and the duplicate tools.
void UpdateEditMenus();
// The edit and arrange tools' enabled states.
void UpdateEditToolStates();

// --- the selection text ---

// The text of the current selection; errorNumber 0, 14 out of memory, another number for another failure.
// A failure shows its message and clears the undo state.
void BuildSelectionText(const Model& model, std::string& text, int16_t& errorNumber);
std::string BuildSelectionTextOrThrow(const Model& model);
bool ParseJctPositionRecord(const std::string& record, int16_t& index, int16_t& number, float& imageLeft,
                            float& imageTop, int16_t& jctType);
bool ParsePipePositionRecord(const std::string& record, int16_t& index, int16_t& number, int16_t& count,
                             std::vector<float>& x, std::vector<float>& y);
// Arrays 1..count (element 0 unused); position out, 0 when the name is none of the pasted sets. A pasted set
// equal to the model's set of that name keeps the name; any other becomes a new set of the model.
void ResolvePastedRawDataSet(const Model& model, const std::string& name, int16_t count,
                             const std::vector<std::string>& dataLines, const std::vector<std::string>& setNames,
                             std::vector<std::string>& newNames, std::vector<int16_t>& resolved, int32_t& position);

// --- commands ---

void StoreUndoSnapshot(const Model& model);  // Copy
void DeleteWithUndo(const Model& model);     // Cut
void UndoLastOperation(const Model& model);  // Undo and redo
void UndoCut(const Model& model);
void UndoDelete(const Model& model);
void UndoPaste(const Model& model);
void UndoDuplicate(const Model& model);

// Deletes the selection with undo data (kind 5).
void DeleteSelection(const Model& model);
// Removes one junction; statusChanged true when it had a special condition set.
void DeleteJunction(const Model& model, int16_t index, bool& statusChanged, bool permanent);


// --- special conditions, locks and status ---

void SetSpecialConditions(const Model& model);
void SetSpecialConditionsToolState(bool checked);
void RefreshSelectedObjects(const Model& model);
void SetLockToolState(int16_t state);
void ToggleSelectionLock(const Model& model);
void SetSelectionLocked(const Model& model, bool locked);
int16_t IsSelectionLocked(const Model& model);
void ClearInitialConditions(const Model& model);
void UpdateJctModelStatus(const Model& model, int16_t index);
// 1 may morph, 2 may morph after the user agreed, 0 refused.
int16_t CheckJunctionMorph(const Model& model, int16_t index);
int16_t CanAddJunction(const Model& model);
int16_t CanAddPipe(const Model& model);

// --- arrange ---

// Align kinds 0 lefts, 1 centres, 2 rights, 3 tops, 4 middles, 5 bottoms; basis 0 pipes and junctions,
// 1 junctions, 2 pipes.
void AlignSelectedObjects(const Model& model, int16_t alignKind, int16_t basis);
// Lists 1-based. Action 0 scale about the workspace origin, 1 flip about the middle of the objects; -1 when
// done, 0 when refused.
int16_t ScaleOrFlipObjects(const Model& model, int16_t action, bool scaleHoriz, bool scaleVert, const std::vector<int16_t>& pipeList,
                           int16_t numPipes, const std::vector<int16_t>& jctList, int16_t numJcts,
                           const std::vector<int16_t>& annotationList, int16_t numAnnotations, bool skipBoundsCheck,
                           float scaleFactor);
int16_t MoveObjectsBy(const Model& model, float hMovement, float vMovement, const std::vector<int16_t>& pipeList, int16_t numPipes,
                      const std::vector<int16_t>& jctList, int16_t numJcts, const std::vector<int16_t>& annotationList,
                      int16_t numAnnotations, bool skipBoundsCheck);
void ReverseSelectedPipes(const Model& model);
// Mode 0 straightens, 1 toggles between straight and two segments, 2 adds a segment.
void AddPipeBendPoints(const Model& model, int16_t mode);
// result true when no two vertices of the pipe lie within a quarter icon of each other; with fix they are moved
// apart. vertexNum 0 examines every vertex.
void SnapPipeVerticesToGrid(const Model& model, bool& result, int16_t pipeIndex, int16_t vertexNum, bool fix);
// True when an inner vertex lies exactly on another vertex; with remove such vertices go.
bool RemoveDuplicateVertices(const Model& model, int16_t pipeIndex, bool remove);

// --- colours ---

int32_t GetNextColor(int32_t colour, int32_t step);
int32_t GetWorkspaceBackColor(const Model& model);
void SetLinkDisplayMode(const Model& model, int16_t mode);
// Widens an annotation box or line smaller than half the base icon size.
void EnforceMinAnnotationSize(const Model& model, int16_t annotationNumber);
// Window 1 workspace; handle element 4 or 5 (the line's ends).
void ConstrainLineHandleDrag(const Model& model, int16_t window, float& xOffset, float& yOffset, int16_t handle, float handleLeft,
                             float handleTop, int16_t annotationNumber);

// --- renumbering and increments ---

inline constexpr int16_t kTemporaryNumber = 32767;
// Which objects a renumber gives numbers: 0 pipes, 1 junctions, 2 both.
struct RenumberRequest {
    int16_t objects = 2;
    bool startWithNumber = false;
    int16_t startNumber = 1;
    int16_t increment = 1;
    bool forceSequential = false;
};
// The renumbering of the selection along its flow chains; false when a pass renumbered nothing (the numbers
// given so far stay) or a number would pass the largest number.
enum class RenumberOutcome { Done, NoProgress, PastLargestNumber };
RenumberOutcome RenumberSelection(const Model& model, const RenumberRequest& request);
int16_t GetLowestNumberedSelectedPipe(const Model& model);
int16_t GetLowestNumberedSelectedJct(const Model& model);
// -1 when `increment` itself works, a working multiple of it, or 0 when none keeps the numbers in 1..30000.
int16_t FindValidIncrement(const Model& model, int16_t increment, bool allowSelectedNumbers);
// Adds the increment to every selected pipe's and junction's number (the caller found it valid).
void IncrementSelectedNumbers(const Model& model, int16_t increment);
// Reads an increment or start text: a whole number in the 16-bit range and not 0; false otherwise.
bool ReadNonZeroWholeNumber(const std::string& text, int16_t& value);

}  // namespace WORKMOD
