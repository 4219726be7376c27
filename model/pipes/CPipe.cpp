// The pipe object: defaults, identity and renumbering, end junctions, reversal and copying.
#include "model/pipes/CPipe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "foundation/CommonStrings.h"
#include "foundation/NumberIndex.h"
#include "foundation/SquareGrid.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/PipeJunctions.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/PipeRefreshLinks.h"
#include "model/pipes/Preferences.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "model/pipes/PipesState.h"

namespace {

// Two indexes, so that a model held beside the open one (a batch's, a test's) is looked up without costing the
// open model its index. Never destroyed: pipes destroyed at exit still report to them.
struct PipeNumberIndexes {
    std::array<NumberIndex, 2> indexes;
    size_t lastUsed = 0;
};
// Built on first use, so a pipe numbered while other static objects are still being constructed
// finds it ready.
PipeNumberIndexes& pipeNumberIndexes() {
    static PipeNumberIndexes* const state = new PipeNumberIndexes;
    return *state;
}

// The index of the list whose storage this is: the one holding it, else one holding nothing, else the one asked
// least recently.
NumberIndex& pipeNumbers(const void* storage) {
    PipeNumberIndexes& state = pipeNumberIndexes();
    const size_t none = state.indexes.size();
    size_t chosen = none;
    // Both loops stop once chosen is set, so the second runs only when no index holds this
    // storage. Taking an unused index before evicting one keeps the other list's index alive.
    for (size_t k = 0; k < none && chosen == none; ++k)
        if (state.indexes[k].Indexes(storage)) chosen = k;
    for (size_t k = 0; k < none && chosen == none; ++k)
        if (!state.indexes[k].Valid()) chosen = k;
    // Gives the other index, 0 for 1 and 1 for 0. This holds for exactly two indexes; a larger
    // array needs another way to pick the oldest.
    if (chosen == none) chosen = 1 - state.lastUsed;
    state.lastUsed = chosen;
    return state.indexes[chosen];
}

// The position 1..count of the object at `address` in the storage `index` holds, 0 when it lies elsewhere.
int positionInIndexedList(const NumberIndex& index, const void* address) {
    const void* storage = index.Storage();
    if (storage == nullptr) return 0;
    // The address may belong to a pipe outside the list, and ordering pointers into different
    // arrays is unspecified in C++, so the comparison is made on integers.
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    const auto start = reinterpret_cast<std::uintptr_t>(storage);
    // Count leaves out the unused slot 0, so the storage spans Count + 1 pipes. With a count of 3,
    // slots 0 to 3 are covered and an address in slot 0 is turned away by the next line.
    const auto end = start + (static_cast<std::uintptr_t>(index.Count()) + 1) * sizeof(CPipe);
    if (at < start + sizeof(CPipe) || at >= end) return 0;
    // Division rounds down, so an address anywhere inside a pipe gives that pipe's position, not
    // just the address of its first byte.
    return static_cast<int>((at - start) / sizeof(CPipe));
}

}  // namespace

namespace WORKMOD {

// Finds a pipe by number whatever the sign, so -12 and 12 give the same position. The result is 0
// for number 0 and when no pipe matches, which is why slot 0 of the list can hold no real pipe.
int16_t PipeIndexByNumberIn(const PipeListModuleState& pipes, int16_t number) {
    if (number == 0) return 0;
    // Taken as an int because the magnitude of -32768 does not fit an int16_t; that number is
    // turned away on the next line.
    const int magnitude = std::abs(static_cast<int>(number));
    if (magnitude > INT16_MAX) return 0;
    // NumPipes and the vector's size may differ, so the lower bound wins. An empty vector gives
    // -1, and the lookup then has no position to read.
    const int last = std::min<int>(pipes.NumPipes, static_cast<int>(pipes.Pipes.size()) - 1);
    const void* storage = pipes.Pipes.data();
    const int position = pipeNumbers(storage).Find(static_cast<int16_t>(magnitude), last, storage, [&pipes](int i) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(i)];
        return NumberIndex::Slot{true, pipe.Number(), &pipe};
    });
    return static_cast<int16_t>(position);
}

}  // namespace WORKMOD

// Writes number_ and tells whichever index covers this pipe, so later lookups find it under the
// new number. Code that sets number_ directly would leave the index out of step. A pipe outside
// both indexed lists, such as a scratch pipe, has position 0 and just stores the value.
void CPipe::storeNumber(int16_t value) {
    number_ = value;
    for (NumberIndex& index : pipeNumberIndexes().indexes)
        if (const int position = positionInIndexedList(index, this); position > 0) index.Renumbered(position, value);
}

// Drops the whole index when a watch within an indexed list changes, since which entry now holds
// which number is no longer known. The next lookup has to rebuild it.
void CPipe::ListEntryWatch::entryChanged() const noexcept {
    for (NumberIndex& index : pipeNumberIndexes().indexes)
        if (positionInIndexedList(index, this) > 0) index.Invalidate();
}

namespace {

// The largest int16_t. renumber accepts it even when the register reports it as taken.
constexpr int16_t kAlwaysAcceptedTag = 32767;

bool isPercentUnit(const std::string& units) { return TextBasics::equalsIgnoringCase(units, "Percent"); }

std::string scenarioPathName() {
    auto* scenarios = ModelScenarioTagsLink::get();
    return scenarios ? scenarios->CurrentScenarioPathName() : std::string{};
}

}  // namespace

// Used where no model is at hand: the defaults then come from the built-in settings rather than
// from a model's preferences.
CPipe::CPipe() : CPipe(BuiltInPipesModelSettings()) {}

CPipe::CPipe(const PipesModelSettings& model) {
    const ParameterPreferences& parameters = model.ParameterPrefs;
    const WorkspacePreferences& workspace = model.WorkspacePrefs;
    roughnessType_ = parameters.LossModel;
    roughnessTypeSolver_ = parameters.LossModel;
    DesignFactor = parameters.PipeDesign;
    DesignFactorLosses = parameters.PipeDesignLosses;
    DesignFactorHeatTransfer = parameters.PipeDesignHeatTransfer;
    CostMultUnits = parameters.PreferredUnits[Units::PercentFractionalUnits];
    ServiceUnits = parameters.PreferredUnits[Units::TimeLongUnits];
    // The multiplier that leaves a cost unchanged, 100 in percent and 1 as a fraction. It depends
    // on CostMultUnits, so that has to be set first.
    const float neutral = isPercentUnit(CostMultUnits) ? 100.0f : 1.0f;
    CostMultTypes = {1, 2, 3, 0};
    CostMultValues = {neutral, neutral, neutral, neutral};

    ShowNameNum = workspace.ShowNameNumber;
    WSLabelFontName = workspace.LabelFontName;
    WSLabelFontSize = workspace.LabelFontSize;
    WSLabelFontBold = workspace.LabelFontBold;
    WSLabelFontItalic = workspace.LabelFontItalic;
    WSLabelColor = workspace.PipeLabelColor;
    InitShowOnVR();
}

void CPipe::Name(const std::string& newName) {
    std::string cleaned = CommonStrings::ReplaceLineBreaksWithSpaces(newName);
    // Compared after cleaning, so a name that differs from the present one just by its line breaks
    // counts as unchanged and causes no redraw.
    if (cleaned == name_) return;
    name_ = std::move(cleaned);
    PipesState().WorkspaceRedrawNeeded = true;
}

// Setting the user's condition also overwrites the solver's, so a solver value that should differ
// has to be set afterwards.
void CPipe::SpecialCondition(int16_t value) {
    specialCondition_ = value;
    SpecialConditionSolver = value;
}

void CPipe::NumParallelPipes(int32_t value) { numParallelPipes_ = value <= 0 ? 1 : value; }

// Number 5 named Main with ShowP and one space gives "P5 (Main)". With HideNameIfDefaultName, a
// pipe still named "Pipe" shows as "P5".
std::string CPipe::NumberAndName(bool ShowP, int16_t NumSpaces, bool HideNameIfDefaultName) const {
    std::string text = ShowP ? "P" : "";
    text += std::to_string(number_);
    const bool leaveNameOut = name_.empty() || (HideNameIfDefaultName && name_ == "Pipe");
    // A negative NumSpaces would turn into an enormous unsigned length in the string constructor,
    // so it is raised to 0.
    if (!leaveNameOut) text += std::string(std::max<int16_t>(NumSpaces, 0), ' ') + "(" + name_ + ")";
    return text;
}

std::string CPipe::MST() const {
    // An undefined material is returned as it stands, without size and type, so callers can still
    // test the result for being undefined.
    if (CommonStrings::IsStringUndefined(Material)) return Material;
    return Material + " " + Size + " " + MaterialType;
}

int16_t CPipe::JctIndexAtPipeEnd(int16_t EndPoint) const {
    // Any EndPoint other than 2 is taken as the upstream end.
    return EndPoint == 2 ? DownstreamJctIndex : UpstreamJctIndex;
}

int16_t CPipe::GetOtherJctIndex(int16_t CurrentJctIndex) const {
    // An index found at neither end gives the upstream junction, so callers should pass one of the
    // pipe's own.
    return CurrentJctIndex == UpstreamJctIndex ? DownstreamJctIndex : UpstreamJctIndex;
}

void CPipe::RebuildLabel() {
    // The workspace is handed pipes as negative indexes, so the pipe at position 4 goes as -4. A
    // pipe with no position in the list has no label to rebuild.
    if (auto* workspace = PipeWorkspaceLink::get(); workspace && PipeIndex > 0)
        workspace->UpdateObjectLabels(static_cast<int16_t>(-PipeIndex));
}

// Without a list, the other pipes' LinkData and the goal seek references are left as they are; the
// overload below takes the list and updates both.
void CPipe::Number(int16_t newTag) { renumber(nullptr, newTag); }

void CPipe::Number(PipeListModuleState& pipes, int16_t newTag) { renumber(&pipes, newTag); }

// Carries a new number to everything that refers to the pipe by its old one, then stores it. While
// updates are suspended, the availability check, the registers and the links from other pipes are
// skipped, but the workspace label, the end junctions and the number itself still change.
void CPipe::renumber(PipeListModuleState* pipes, int16_t newTag) {
    if (newTag == number_) return;
    const int16_t oldTag = number_;
    if (!updatesSuspended_) {
        auto* tags = PipeTagRegisterLink::get();
        // With no register linked, every number counts as free.
        const bool free = !tags || tags->IsTagOKToUse(newTag);
        if (!free && newTag != kAlwaysAcceptedTag) {
            platform::Beep();
            platform::MsgBox("Pipe P" + std::to_string(oldTag) + " cannot be changed to P" + std::to_string(newTag),
                             platform::vbExclamation, "Pipe Renumber Error");
            // Nothing has been changed up to here, so a refused number leaves the pipe and all its
            // references as they were.
            return;
        }
        if (tags) tags->ChangeTag(oldTag, newTag, scenarioPathName(), 0);
        if (auto* scenarios = ModelScenarioTagsLink::get()) {
            scenarios->ChangeTagInCurrentScenario(ModelObjectType::Pipe, oldTag, newTag);
            scenarios->ChangeTagInChildScenarios(ModelObjectType::Pipe, oldTag, newTag);
        }
        if (auto* bookmarks = ModelBookmarksLink::get())
            bookmarks->ChangeBookmarkTag(oldTag, newTag, ModelObjectType::Pipe);
        if (auto* groups = ModelGroupsLink::get()) groups->ChangeObjTag(ModelObjectType::Pipe, oldTag, newTag);
        const bool usedInParent = tags && tags->IsTagUsedInAParentScenario(oldTag);
        // When a parent scenario still uses the old number, the goal seek references stay on it,
        // since they would otherwise lose that scenario's pipe.
        if (!usedInParent && pipes && pipes->GoalSeekReferences)
            pipes->GoalSeekReferences->ChangeObjTag(ModelObjectType::Pipe, oldTag, newTag);
        // Other pipes may name this one in LinkData. An old number of 0 is left out, as it would
        // match each pipe whose LinkData is 0 and tie them all to the new number.
        if (pipes && oldTag > 0) {
            const int last = std::min<int>(pipes->NumPipes, static_cast<int>(pipes->Pipes.size()) - 1);
            for (int i = 1; i <= last; ++i)
                if (CPipe& other = pipes->Pipes[static_cast<size_t>(i)]; &other != this && other.LinkData == oldTag)
                    other.LinkData = newTag;
        }
    }
    if (auto* workspace = PipeWorkspaceLink::get()) workspace->SetLabelTag(WSLabelIndex, static_cast<int16_t>(-newTag));
    PipesState().WorkspaceRedrawNeeded = true;
    ChangeJctsOnNumChange(oldTag, newTag);
    storeNumber(newTag);
    // Comes after storeNumber so that anything reading Number() while the label is made sees the
    // new value.
    if (!updatesSuspended_) RebuildLabel();
}

// Gives the pipe a number without asking whether it is free and without touching end junctions,
// links or groups. The register is told of a change from 0, so the previous number is not released
// here.
void CPipe::UpdateTagOnly(int16_t NewTag) {
    if (auto* tags = PipeTagRegisterLink::get()) tags->ChangeTag(0, NewTag, scenarioPathName(), 0);
    if (auto* scenarios = ModelScenarioTagsLink::get())
        scenarios->RegisterObjectInScenarios(ModelObjectType::Pipe, NewTag, name_);
    PipesState().WorkspaceRedrawNeeded = true;
    storeNumber(NewTag);
    RebuildLabel();
}

void CPipe::ChangeJctsOnNumChange(int16_t OldTag, int16_t NewTag) {
    auto* junctions = PipeEndJunctionsLink::get();
    if (!junctions) return;
    for (int16_t label : {UpstreamJctLabel, DownstreamJctLabel}) {
        if (label <= 0) continue;
        // Works from the junction's number rather than the stored index, so it still reaches the
        // right junction if positions in the junction list have shifted.
        const int16_t index = junctions->GetJctIndexByNumber(label);
        if (index > 0) junctions->ChangePipeTag(index, OldTag, NewTag);
    }
}

// Sets the junction at one end of the pipe. A positive SgnPipeTag means the downstream end,
// otherwise the upstream one. Returns -1 when the pipe is closed by something, else the result of
// leaving the former junction, or 0 if none was left.
int16_t CPipe::UpdateJctTag(int16_t SgnPipeTag, int16_t JctTag, int16_t JctIndex, bool OnlyUpdateTag) {
    auto* junctions = PipeEndJunctionsLink::get();
    const bool outlet = SgnPipeTag > 0;
    // References, so the code below edits the chosen end in place without repeating itself for
    // each side.
    int16_t& endLabel = outlet ? DownstreamJctLabel : UpstreamJctLabel;
    int16_t& endIndex = outlet ? DownstreamJctIndex : UpstreamJctIndex;
    if (JctIndex == 0 && JctTag > 0 && junctions) JctIndex = junctions->GetJctIndexByNumber(JctTag);

    int16_t removal = 0;
    // The former junction is told to let go only when another real junction takes its place. A
    // JctTag of 0 or OnlyUpdateTag changes the label without contacting it.
    if (endLabel > 0 && endLabel != JctTag && JctTag > 0 && !OnlyUpdateTag && junctions) {
        const int16_t oldIndex = junctions->GetJctIndexByNumber(endLabel);
        // Junctions know a pipe by signed number: pipe 7 is 7 where its outlet meets them and -7
        // at its inlet.
        if (oldIndex > 0) removal = junctions->RemovePipe(oldIndex, outlet ? number_ : static_cast<int16_t>(-number_));
    }
    if (endLabel != JctTag) {
        endLabel = JctTag;
        endIndex = JctIndex;
    }
    // Runs after the end is updated, so the check judges the pipe with its new junction.
    if (auto* check = PipeDefinednessCheckLink::get()) check->CheckPipeDefined(*this, true);
    return PipeClosedBy.empty() ? removal : static_cast<int16_t>(-1);
}

namespace {

// Edges count as inside: an icon at left 10 with size 32 takes x from 10 to 42. Where two icons
// touch, a vertex may lie in both, and the search order decides.
bool vertexInIconSquare(const PipeEndJunctions& junctions, int16_t jctIndex, float x, float y) {
    const float left = junctions.ImageLeft(jctIndex);
    const float top = junctions.ImageTop(jctIndex);
    const float size = junctions.JctIconSize(jctIndex);
    return left <= x && x <= left + size && top <= y && y <= top + size;
}

}  // namespace

bool CPipe::SetConnectedJcts(bool FastCheck) { return setConnectedJcts(FastCheck, nullptr); }

bool CPipe::SetConnectedJcts(bool FastCheck, const SquareGrid& iconSquares) {
    return setConnectedJcts(FastCheck, &iconSquares);
}

// Matches each end of the pipe with the junction whose icon its end vertex lies on, joining and
// leaving junctions as needed. Returns true if any step reports something closed or a junction at
// either end is closed, which tells the caller that the ends may not be settled.
bool CPipe::setConnectedJcts(bool FastCheck, const SquareGrid* iconSquares) {
    auto* junctions = PipeEndJunctionsLink::get();
    bool closed = false;
    for (int end = 1; end <= 2; ++end) {
        const bool inlet = end == 1;
        const int16_t vertex = inlet ? 1 : NumVerticies();
        const float x = Xwksp(vertex);
        const float y = Ywksp(vertex);
        int16_t& endLabel = inlet ? UpstreamJctLabel : DownstreamJctLabel;
        int16_t& endIndex = inlet ? UpstreamJctIndex : DownstreamJctIndex;
        const int16_t otherLabel = inlet ? DownstreamJctLabel : UpstreamJctLabel;
        const int16_t signedTag = inlet ? static_cast<int16_t>(-number_) : number_;

        int16_t candidate = 0;
        if (junctions) {
            // Keeps the present junction while the vertex is still on its icon, which saves the
            // search and stops an overlapping icon from taking over the end.
            if (FastCheck && endLabel > 0) {
                const int16_t current = junctions->GetJctIndexByNumber(endLabel);
                if (current > 0 && vertexInIconSquare(*junctions, current, x, y)) candidate = current;
            }
            if (candidate == 0 && iconSquares) {
                candidate = static_cast<int16_t>(iconSquares->FirstNear(x, y, [&](int j) {
                    // Entries beyond the present number of junctions are passed over before their
                    // icon is read, as the grid may have been built for a longer list.
                    return j <= junctions->NumJcts() && vertexInIconSquare(*junctions, static_cast<int16_t>(j), x, y);
                }));
            } else if (candidate == 0) {
                // Without a grid the scan runs upwards, so the lowest index wins where icons
                // overlap.
                for (int16_t j = 1; j <= junctions->NumJcts(); ++j)
                    if (vertexInIconSquare(*junctions, j, x, y)) {
                        candidate = j;
                        break;
                    }
            }
        }

        // Kept because endLabel is compared with the accepted junction before it is overwritten at
        // the end of the pass.
        const int16_t previousLabel = endLabel;
        int16_t acceptedIndex = 0;
        if (candidate > 0) {
            acceptedIndex = candidate;
            // Added only if the junction does not list this end yet, so running the search again
            // does not connect it twice.
            if (junctions->PipeConnectedAt(candidate, signedTag) == 0) {
                const int16_t result = junctions->AddPipe(candidate, signedTag, true, false);
                if (result == -1) closed = true;
                // A result of 1 or more is a refusal and leaves the end unconnected; -1 keeps the
                // junction but reports a closure.
                if (result >= 1) acceptedIndex = 0;
            }
        }
        const int16_t acceptedLabel = acceptedIndex > 0 ? junctions->JctNumber(acceptedIndex) : int16_t{0};

        // Also covers an end that now lies on no junction or was refused: the accepted label is
        // then 0, differs from the former one, and the former junction drops the pipe.
        if (junctions && previousLabel > 0 && previousLabel != acceptedLabel) {
            const int16_t previousIndex = junctions->GetJctIndexByNumber(previousLabel);
            if (previousIndex > 0 && junctions->RemovePipe(previousIndex, signedTag) == -1) closed = true;
        }
        // Both ends on one junction: the connection of the opposite end, which has the opposite
        // sign, is dropped. If the inlet of pipe 7 arrives as -7, the entry 7 is removed.
        if (junctions && acceptedLabel > 0 && acceptedLabel == otherLabel) {
            const int16_t otherIndex = junctions->GetJctIndexByNumber(otherLabel);
            if (otherIndex > 0 &&
                junctions->RemovePipe(otherIndex, static_cast<int16_t>(-signedTag)) == -1)
                closed = true;
        }
        endLabel = acceptedLabel;
        endIndex = acceptedIndex;
    }
    if (junctions)
        for (int16_t index : {UpstreamJctIndex, DownstreamJctIndex})
            if (index > 0 && !junctions->JctClosedBy(index).empty()) closed = true;
    return closed;
}

void CPipe::ReverseFlow() {
    verticesChanged();
    // The plant's coordinates turn with the drawing only where the pipe gives them (vertex type 1).
    const bool actualToo = VertexType == 1;
    // Swaps inwards from both ends; with five vertices it swaps 0 with 4 and 1 with 3, and the
    // middle one stays. Testing i + 1 < j avoids subtracting from an unsigned size, so an empty
    // list ends at once.
    for (size_t i = 0, j = vertices_.size(); i + 1 < j; ++i, --j) {
        Vertex& first = vertices_[i];
        Vertex& last = vertices_[j - 1];
        std::swap(first.xWorkspace, last.xWorkspace);
        std::swap(first.yWorkspace, last.yWorkspace);
        std::swap(first.zWorkspace, last.zWorkspace);
        if (actualToo) {
            std::swap(first.xActual, last.xActual);
            std::swap(first.yActual, last.yActual);
            std::swap(first.zActual, last.zActual);
        }
    }
    if (auto* junctions = PipeEndJunctionsLink::get()) {
        // Each end junction has to turn its entry for the pipe, since the sign there tells inlet
        // from outlet. Swapping the labels alone would leave the junctions with the old direction.
        for (int16_t label : {UpstreamJctLabel, DownstreamJctLabel}) {
            if (label <= 0) continue;
            const int16_t index = junctions->GetJctIndexByNumber(label);
            if (index > 0) junctions->ReversePipeTag(index, number_);
        }
    }
    std::swap(UpstreamJctLabel, DownstreamJctLabel);
    std::swap(UpstreamJctIndex, DownstreamJctIndex);
    // The sign flips so that the guess describes the same physical flow in the turned pipe: 5
    // becomes -5. Undefined units mean there is no guess to turn.
    if (CommonStrings::IsStringDefined(InitialFlowUnits)) InitialFlow = -InitialFlow;
    RebuildLabel();
}
