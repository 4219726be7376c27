/*
 * Fills the list boxes of the General section with plain text lines built from a model. Each of
 * the three Fill functions clears its list first and then appends, so calling one again replaces
 * the old text instead of doubling it. Objects that are stored by number are looked up through
 * small helpers that return null when nothing matches, and the text then says so or leaves the
 * line out. The notes list also depends on the sorted index arrays in ModelDataState(), which must
 * be built before it is filled. Goal seek data comes from a linked manager that may be absent.
 */
#include "ui/modeldata/ModelDataLists.h"

#include <charconv>

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "solver/results/GeneralOutputTexts.h"
#include "ui/modeldata/GoalSeekManager.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"
#include "files/CScenario.h"

namespace INPUTMOD {

namespace {

// Serves as both the key and the caption of the tab. The lookup that prevents a second tab uses
// the same text, so the two uses have to stay equal.
const char* const kGoalSeekKey = "Goal Seek and Control";

// Appends only; clearing the list is left to the caller, which lets headings and several blocks
// share one list.
void addLines(platform::ui::ListBox& list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) list.AddItem(line);
}

// Null when the model has no scenario manager. Callers test the result before reading its path or
// notes.
const CScenario* currentScenario(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->CurrentNumber()) : nullptr;
}

// Turns a junction number into a slot of the Junctions vector. Real slots start at 1, so an index
// below 1 or past the end counts as not found. The slot itself may hold a null pointer, which is
// passed on, so one null test by the caller covers every case.
const CJctCommon* jctByNumber(const Model& model, int16_t number) {
    const int16_t index = WORKMOD::JctIndexByNumberIn(model.JunctionList(), number);
    if (index < 1 || static_cast<size_t>(index) >= model.JunctionList().Junctions.size()) return nullptr;
    return model.JunctionList().Junctions[static_cast<size_t>(index)].get();
}

// Pipes are stored by value, so the returned pointer refers into the vector itself and is good
// only until that vector is resized or reassigned.
const CPipe* pipeByNumber(const Model& model, int16_t number) {
    const int16_t index = WORKMOD::PipeIndexByNumberIn(model.PipeList(), number);
    if (index < 1 || static_cast<size_t>(index) >= model.PipeList().Pipes.size()) return nullptr;
    return &model.PipeList().Pipes[static_cast<size_t>(index)];
}

// Without a format argument to_chars writes the shortest text that reads back as the same float,
// with a point whatever the locale: 0.125f gives "0.125" and 1e6f gives "1e+06". It writes no
// terminating null, so the string is cut at result.ptr. The 32 characters are ample for a float,
// hence no error test.
std::string shortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Several texts stand for "no unit" besides the empty one. The comparison is exact, so a different
// spelling or case would be printed as a unit.
bool unitsDefined(const std::string& units) {
    return !units.empty() && units != "None" && units != "(None)" && units != "NA";
}

std::string yesNo(bool on) { return on ? "Yes" : "No"; }

// A goal's object: a group by its tag, a pipe or a junction by number and name with the side it is taken at.
std::string goalObjectText(const Model& model, int16_t objectType, int16_t tag, int16_t location) {
    // Group kinds must be settled first, because their tag is a group and not an object number; a
    // lookup by number would name an unrelated pipe or junction. The location plays no part for
    // them.
    if (objectType == static_cast<int16_t>(GoalObjectKind::GroupMaxMin)) return "Group Max/Min, " + std::to_string(tag);
    if (objectType == static_cast<int16_t>(GoalObjectKind::GroupSum)) return "Group Sum, " + std::to_string(tag);
    std::string text;
    std::string object;
    if (objectType == static_cast<int16_t>(GoalObjectKind::Pipe)) {
        text = "Pipe, ";
        if (const CPipe* pipe = pipeByNumber(model, tag)) object = pipe->NumberAndName(true, 1, false);
    } else {
        // Any type that is neither a group nor a pipe is taken as a junction type code.
        text = COMPDATA::GetJunctionTypeName(objectType) + ", ";
        if (const CJctCommon* jct = jctByNumber(model, tag)) object = jct->NumberAndName(true, 1, false);
    }
    // An empty text means the lookup failed. The raw tag is shown without a side, as in "Pipe, 40
    // (not in this scenario)".
    if (object.empty()) return text + std::to_string(tag) + " (not in this scenario)";
    text += object;
    // Locations other than 1 and 2 add no side to the text.
    if (location == 1) text += ", Inlet";
    else if (location == 2) text += ", Outlet";
    return text;
}

// The blanks around the sign belong to the result, since the caller joins the parameter name, this
// text and the value with nothing between them. A code outside the three cases gives an empty
// string.
std::string operatorText(int16_t code) {
    switch (static_cast<GoalOperatorCode>(code)) {
    case GoalOperatorCode::Equal: return " = ";
    case GoalOperatorCode::AtLeast: return " >= ";
    case GoalOperatorCode::AtMost: return " <= ";
    }
    return {};
}

}  // namespace

// A text with n breaks gives n + 1 pieces, so even an empty text gives one empty piece. Callers
// that want no line for empty notes test for that before calling.
std::vector<std::string> SplitNotes(const std::string& notes) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = notes.find(kNotesLineBreak); at != std::string::npos; at = notes.find(kNotesLineBreak, start)) {
        pieces.push_back(notes.substr(start, at - start));
        start = at + 1;
    }
    // When the text ends in a break, start equals its length. substr allows that and returns an
    // empty piece: "end" plus a break puts start at 4 and gives "end" and "".
    pieces.push_back(notes.substr(start));
    return pieces;
}

void FillModelDataGeneral(const Model& model, platform::ui::ListBox& list) {
    list.Clear();
    list.AddItem("Title: " + TextBasics::trimmed(model.Files().OutputControl.AnalysisTitle));
    list.AddItem("Input File: " + model.Document().ModelFilePath);
    // With a single scenario the line is left out, so every later line sits one place higher than
    // it does with several.
    if (model.Files().ScenarioManager && model.Files().ScenarioManager->NumScenarios() > 1)
        if (const CScenario* scenario = currentScenario(model)) list.AddItem("Scenario: " + scenario->FullPath);
    list.AddItem(" ");
    // These are the stored counts and not the vector sizes, which also include the unused slot 0:
    // three pipe slots go with a count of 2.
    list.AddItem("Number Of Pipes= " + std::to_string(model.PipeList().NumPipes));
    list.AddItem("Number Of Junctions= " + std::to_string(model.JunctionList().NumJcts));
    list.AddItem(" ");
    // The input side has no lowered tolerances to report.
    std::vector<std::string> lines;
    OUTPUT::BuildSolutionMethodText(lines, model.Files().SolutionControl, -1.0f, -1.0f);
    // One units object serves both the fluid text and the options text, so both use the same
    // number of digits.
    const OUTPUT::FluidTextUnits units;
    OUTPUT::BuildFluidPropertiesText(lines, model.SystemProperties(), units);
    OUTPUT::BuildSolutionOptionsText(lines, model.SystemProperties(), units.Digits);
    addLines(list, lines);
}

// The three headings are written even when nothing under them has notes. Pipes and junctions
// follow the sorted arrays, not their slot order.
void FillModelDataNotes(const Model& model, platform::ui::ListBox& list) {
    list.Clear();
    list.AddItem("=============== SCENARIO ===============");
    if (const CScenario* scenario = currentScenario(model); scenario && !scenario->Notes.empty())
        addLines(list, SplitNotes(scenario->Notes));
    list.AddItem("");
    list.AddItem("");
    list.AddItem("=============== PIPES ===============");
    // Slot 0 of the sorted array is a filler, so an array of size 1 means no pipes.
    for (size_t j = 1; j < ModelDataState().SortedPipeIndex.size(); ++j) {
        const int16_t index = ModelDataState().SortedPipeIndex[j];
        // The sorted array is kept apart from the model, so an index in it may not fit the pipe
        // list handed in. Such an entry is skipped instead of being read out of bounds.
        if (index < 1 || static_cast<size_t>(index) >= model.PipeList().Pipes.size()) continue;
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(index)];
        if (!pipe.ShowInModelData || pipe.Notes.empty()) continue;
        list.AddItem("");
        list.AddItem(">>>>> Pipe " + pipe.NumberAndName(false, 2, false) + " <<<<<");
        addLines(list, SplitNotes(pipe.Notes));
    }
    list.AddItem("");
    list.AddItem("");
    list.AddItem("================ JUNCTIONS ===============");
    for (size_t j = 1; j < ModelDataState().SortedJctIndex.size(); ++j) {
        const int16_t index = ModelDataState().SortedJctIndex[j];
        // Junction slots hold pointers, so an empty slot must be ruled out as well before the
        // dereference below.
        if (index < 1 || static_cast<size_t>(index) >= model.JunctionList().Junctions.size() || !model.JunctionList().Junctions[static_cast<size_t>(index)])
            continue;
        const CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(index)];
        if (!jct.ShowInModelData || jct.Notes.empty()) continue;
        list.AddItem("");
        list.AddItem(">>>>> Junction " + jct.NumberAndName(false, 2, false) + " <<<<<");
        addLines(list, SplitNotes(jct.Notes));
    }
}

void FillGoalSeekModelDataTab(const Model& model, platform::ui::TabStrip& generalTabs, platform::ui::ListBox& list) {
    // Tabs count from 1, so a result below 1 means the key is absent. The tag is set only on a
    // newly added tab; later calls leave an existing one as it is.
    if (generalTabs.findKey(kGoalSeekKey) < 1) {
        const int tab = generalTabs.Add(-1, kGoalSeekKey, kGoalSeekKey);
        generalTabs.setTag(tab, "0");
    }
    list.Clear();
    // Without a manager the four counts are written as zero and the function returns after the
    // empty line. Everything below that return relies on the pointer being set.
    GoalSeekManager* manager = Link<GoalSeekManager>::get();
    const int16_t variables = manager ? manager->NumVariables() : int16_t{0};
    const int16_t goals = manager ? manager->NumGoals() : int16_t{0};
    list.AddItem("Total Number of Variables = " + std::to_string(variables));
    list.AddItem("Total Number of Applied, Unlinked Variables In This Scenario = " +
                 std::to_string(manager ? manager->NumAppliedUniqueVariables(true) : 0));
    list.AddItem("Total Number of Goals = " + std::to_string(goals));
    list.AddItem("Total Number of Applied Goals In This Scenario = " +
                 std::to_string(manager ? manager->NumAppliedGoals(true) : 0));
    list.AddItem("");
    if (!manager) return;

    if (variables > 0) list.AddItem("=============== VARIABLES ===============");
    for (int16_t i = 1; i <= variables; ++i) {
        const CvqkVariable& variable = manager->VariableObj(i);
        list.AddItem("");
        list.AddItem("Variable #" + std::to_string(i));
        list.AddItem("Applied: " + yesNo(variable.Apply));
        // The tag is a junction number, not a slot, so it may name a junction that the current
        // scenario lacks.
        const CJctCommon* jct = jctByNumber(model, variable.ObjectTag);
        list.AddItem("Junction: " + (jct ? jct->NumberAndName(true, 1, false)
                                         : std::to_string(variable.ObjectTag) + " (not in this scenario)"));
        list.AddItem("Parameter: " + manager->GetVariableParameterName(variable.ObjectType, variable.ParameterType));
        // A link tag below 1 means the variable is not linked, and the line is left out.
        if (variable.LinkTag >= 1) {
            const CJctCommon* linked = jctByNumber(model, variable.LinkTag);
            list.AddItem("Linked: " + (linked ? "to Junction " + linked->NumberAndName(true, 1, false)
                                              : std::to_string(variable.LinkTag) + ", not in this scenario"));
        }
    }

    if (goals > 0) {
        list.AddItem("");
        list.AddItem("");
        list.AddItem("================ GOALS ===============");
    }
    for (int16_t i = 1; i <= goals; ++i) {
        const CvqkGoal& goal = manager->GoalObj(i);
        list.AddItem("");
        list.AddItem("Goal #" + std::to_string(i));
        list.AddItem("Applied: " + yesNo(goal.Apply));
        list.AddItem(std::string("Goal Type: ") + (goal.Differential ? "Differential" : "Point"));
        list.AddItem("Object Type and ID: " + goalObjectText(model, goal.ObjectType, goal.Object1Tag, goal.Object1Location));
        // Both objects of a differential goal share one ObjectType; only tag and location differ.
        if (goal.Differential)
            list.AddItem("Second Object ID: " + goalObjectText(model, goal.ObjectType, goal.Object2Tag, goal.Object2Location));
        // For Group Max/Min the object type names the kind of group and not its members, so the
        // parameter name is looked up by the group's junction type. An object type of -2 with
        // junction type 1 and parameter 6 asks for the name of 1/6. All other goals, Group Sum
        // included, use their own object type.
        const int16_t kind = goal.ObjectType == static_cast<int16_t>(GoalObjectKind::GroupMaxMin)
                                 ? goal.GroupMaxMinJctType
                                 : goal.ObjectType;
        std::string line = "Parameter: " + manager->GetGoalParameterName(kind, goal.ParameterType) +
                           operatorText(goal.GoalOperator) + shortestText(goal.GoalValue);
        if (unitsDefined(goal.GoalValueUnits)) line += " " + goal.GoalValueUnits;
        list.AddItem(line);
    }
}

}  // namespace INPUTMOD
