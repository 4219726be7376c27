// The Select Special window's criteria: what each selection type and property shows, and which pipes and
// junctions each one marks.
#include "ui/workspace/SelectSpecialCriteria.h"

#include <algorithm>

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizationTables.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLists.h"
#include "model/valves/ValveTables.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/PipeOutputValues.h"
#include "ui/common/Junction.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"
#include "design/optimizer/OptimizationState.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "solver/network/NetworkSolveData.h"

using namespace platform::ui;
using Optimization::CConstraintManager;
using Optimization::CConstraintSet;
using Optimization::OptimizationOf;

namespace {

// The unit list offered for a property and the conversion made in pipeMeets must use the same
// family, or the range would be compared in the wrong kind of unit.
constexpr int kLengthFamily = 0;
constexpr int kDiameterFamily = 10;
// Junction type numbers as JctType holds them.
constexpr int16_t kCheckValve = 10, kDeadEnd = 11, kControlValve = 9, kReliefValve = 21, kCompressor = 17;

// Gives -1 when nothing is chosen. The "None Defined" entry of the link basis list carries -1 too,
// so it reads the same way.
int32_t chosenData(const ComboBox& combo) {
    const int at = combo.listIndex();
    return at < 0 ? -1 : combo.itemData(at);
}

void addEntry(ComboBox& combo, const std::string& text, int32_t data) {
    combo.AddItem(text);
    // The data goes to the row just added, wherever the combo placed it; in a sorted list that
    // need not be the last row.
    combo.setItemData(combo.newIndex(), data);
}

void setComment(SelectSpecialForm& form, const std::string& text) { form.LBL_Comment.setCaption(text); }

// The property list shown under its caption and filled by `fill`; with `quiet` its handler stays out while it
// is filled. The first entry is then chosen, which arranges the controls for it.
template <class Fill>
void showPropertyList(SelectSpecialForm& form, const std::string& caption, bool quiet, Fill fill) {
    form.SetPropertyComboVisible(true);
    form.LBL_SubSelectionType.setCaption(caption);
    if (quiet) form.Busy = true;
    fill(form.CMB_SubSelectionType);
    // Switched off before an entry is chosen, because the handler has to run for that choice.
    form.Busy = false;
    if (form.CMB_SubSelectionType.listCount() > 0) {
        // Going through -1 first makes the step to 0 a change even where the first row was already
        // the chosen one.
        form.CMB_SubSelectionType.setListIndex(-1);
        form.CMB_SubSelectionType.setListIndex(0);
    }
    form.CMB_SubSelectionType.SetFocus();
}

void fillOutputParams(ComboBox& combo, const OutputOrderList& order, const OutputParamCatalogue& catalogue) {
    // A model whose Output Control lists no columns shows the program's default ones in the Output window; the
    // properties offered here are those same columns.
    for (int16_t id : OUTPUT::ShownTableIds(order, catalogue)) {
        const COutputParam* param = catalogue.param(id);
        // Text-only columns are left out, since a From and To range needs numbers. Ids the
        // catalogue does not know are skipped as well.
        if (!param || param->TextOnlyOutput != 0) continue;
        // The column's id becomes the item data and comes back later as the property, with which
        // the values are fetched.
        addEntry(combo, param->OutputCtrlName, id);
    }
}

// Pairs each set's name with its number, which counts from 1. The objects themselves refer to
// their sets by name, so the marking compares the text and not the number.
std::vector<std::pair<std::string, int16_t>> constraintSets(const CConstraintManager& manager) {
    std::vector<std::pair<std::string, int16_t>> sets;
    for (int16_t s = 1; s <= manager.NumConstraintSets(); ++s)
        if (const CConstraintSet* set = manager.ConstraintSet(s)) sets.emplace_back(set->SetName, s);
    return sets;
}

// Null for a property that is not one of the four constraint set kinds. The caller that uses the
// result without a test does so under those four cases.
const CConstraintManager* managerOf(const Model& model, int32_t property) {
    switch (property) {
    case SelectSpecial::PipeConstraintSets: return &OptimizationOf(model).PipeConstraintMgr;
    case SelectSpecial::CompressorConstraintSets: return &OptimizationOf(model).CompressorConstraintMgr;
    case SelectSpecial::ControlValveConstraintSets: return &OptimizationOf(model).ControlValveConstraintMgr;
    case SelectSpecial::JunctionConstraintSets: return &OptimizationOf(model).JctConstraintMgr;
    default: return nullptr;
    }
}

// The first three properties are offered for any model; the others appear when the model has at
// least one set of their kind, so their value lists have something to show.
void fillOptimizationProperties(const Model& model, ComboBox& combo) {
    addEntry(combo, "Optimize Level", SelectSpecial::OptimizeLevel);
    addEntry(combo, "Pipe Link Groups", SelectSpecial::PipeLinkGroups);
    addEntry(combo, "Pipe Link Groups (no Dependent Design Case)", SelectSpecial::PipeLinkGroupsNoDependent);
    if (OptimizationOf(model).PipeConstraintMgr.NumConstraintSets() > 0)
        addEntry(combo, "Pipe Constraint Sets", SelectSpecial::PipeConstraintSets);
    if (OptimizationOf(model).CompressorConstraintMgr.NumConstraintSets() > 0)
        addEntry(combo, "Compressor Constraint Sets", SelectSpecial::CompressorConstraintSets);
    if (OptimizationOf(model).ControlValveConstraintMgr.NumConstraintSets() > 0)
        addEntry(combo, "Control Valve Constraint Sets", SelectSpecial::ControlValveConstraintSets);
    if (OptimizationOf(model).JctConstraintMgr.NumConstraintSets() > 0)
        addEntry(combo, "General Junction Constraint Sets", SelectSpecial::JunctionConstraintSets);
    if (Optimization::NumPipeSizeRanges(model) > 0) addEntry(combo, "Pipe Range Sets", SelectSpecial::PipeRangeSets);
}

// The link basis pipes (LinkData -1) by number, as number-and-name entries with the pipe's index.
void fillLinkBasisPipes(const Model& model, ComboBox& combo) {
    std::vector<const CPipe*> basis;
    // Pipes count from 1, and an empty slot is passed over.
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p)
        if (const CPipe* pipe = model.PipeAt(p); pipe && pipe->LinkData == -1) basis.push_back(pipe);
    std::sort(basis.begin(), basis.end(), [](const CPipe* a, const CPipe* b) { return a->Number() < b->Number(); });
    // The list is ordered by pipe number, but the data is the array index: the two differ once
    // pipes are not numbered in list order.
    for (const CPipe* pipe : basis) addEntry(combo, pipe->NumberAndName(false, 1, false), pipe->PipeIndex);
    // Keeps the list from being empty; its -1 is what later switches the select buttons off.
    if (basis.empty()) addEntry(combo, "None Defined", -1);
}

// Fills the second list with the values of an optimization property and sets which select buttons
// apply. The list is the units combo put to another use, so readCriterion finds the choice in the
// same control for every property.
void optimizationPropertyChosen(SelectSpecialForm& form, int32_t property) {
    ComboBox& choice = form.CMB_Units;
    switch (property) {
    case SelectSpecial::OptimizeLevel:
        form.PlaceUnitsUnderPropertyCombo("Optimize Level:");
        addEntry(choice, "No Optimization", SelectSpecial::NoOptimization);
        // The names come from levels 2 and 3, the same numbers the marking compares with the
        // objects' optimization level.
        addEntry(choice, Optimization::GetOptimizationLevelName(2), SelectSpecial::CostReportOnly);
        addEntry(choice, Optimization::GetOptimizationLevelName(3), SelectSpecial::CostInObjective);
        form.SetSelectButtonsEnabled(true, true);
        setComment(form, "Chooses objects with the optimization level selected.");
        break;
    case SelectSpecial::PipeLinkGroups:
    case SelectSpecial::PipeLinkGroupsNoDependent: {
        form.PlaceUnitsUnderPropertyCombo("Link Basis:");
        fillLinkBasisPipes(form.model(), choice);
        // False when the single entry is "None Defined"; with no basis pipe there is nothing to
        // select by.
        const bool any = choice.listCount() > 0 && choice.itemData(0) != -1;
        form.SetSelectButtonsEnabled(any, false);
        setComment(form, property == SelectSpecial::PipeLinkGroups
                             ? "Chooses all pipes that are linked to the selected link basis pipe, including the basis pipe."
                             : "Chooses all pipes that are linked to the selected link basis pipe, including the basis "
                               "pipe. Pipes linked as a Dependenant Design Case link are not selected.");
        break;
    }
    case SelectSpecial::PipeConstraintSets:
    case SelectSpecial::CompressorConstraintSets:
    case SelectSpecial::ControlValveConstraintSets:
    case SelectSpecial::JunctionConstraintSets: {
        form.PlaceUnitsUnderPropertyCombo("Constraint Set:");
        for (const auto& [name, index] : constraintSets(*managerOf(form.model(), property))) addEntry(choice, name, index);
        const bool pipes = property == SelectSpecial::PipeConstraintSets;
        // Pipe sets enable the pipe button and the other three kinds the junction button, never
        // both.
        form.SetSelectButtonsEnabled(pipes, !pipes);
        setComment(form, property == SelectSpecial::PipeConstraintSets
                             ? "Chooses all pipes that use the selected pipe constraint set."
                         : property == SelectSpecial::CompressorConstraintSets
                             ? "Chooses all compressors that use the selected compressor constraint set."
                         : property == SelectSpecial::ControlValveConstraintSets
                             ? "Chooses all control valves that use the selected constraint set."
                             : "Chooses all junctions that use the selected general junction constraint set.");
        break;
    }
    case SelectSpecial::PipeRangeSets:
        form.PlaceUnitsUnderPropertyCombo("Range Set:");
        // Set numbers start at 1 but the vector at 0, so set 1 is read from element 0.
        for (int16_t s = 1; s <= Optimization::NumPipeSizeRanges(form.model()); ++s)
            addEntry(choice, Optimization::OptimizationOf(form.model()).PipeSizeRanges[static_cast<size_t>(s - 1)].RangeName, s);
        form.SetSelectButtonsEnabled(true, false);
        setComment(form, "Chooses all pipes that use the selected pipe size range set.");
        break;
    // Also reached with -1, when no property is chosen; the controls then stay as they are.
    default: return;
    }
    if (choice.listCount() > 0) choice.setListIndex(0);
    choice.SetFocus();
}

// Diameter and length ask for a From and To range with a unit, while material and linking ask for
// one entry of a list.
void pipeInputPropertyChosen(SelectSpecialForm& form, int32_t property) {
    switch (property) {
    case SelectSpecial::PipeInnerDiameter:
    case SelectSpecial::PipeLength: {
        const bool diameter = property == SelectSpecial::PipeInnerDiameter;
        form.SetRangeVisible(true, true);
        form.CMB_Units.Clear();
        Units::FillUnitsList(form.model().ModelUnits(), form.CMB_Units, diameter ? kDiameterFamily : kLengthFamily);
        setComment(form, diameter ? "Chooses pipes within the diameter range sepecified in the From and To text boxes."
                                  : "Chooses pipes within the length range sepecified in the From and To text boxes.");
        // Returns before the common end, which would choose the first entry in place of the unit
        // the filling left chosen.
        return;
    }
    case SelectSpecial::PipeMaterial:
        form.PlaceUnitsUnderPropertyCombo("Material:");
        // The first row of this list means no material; readCriterion turns it into the text
        // "None".
        PIPEMod::FillPipeMaterialCombo(form.CMB_Units, true, -1);
        break;
    case SelectSpecial::PipeLinking:
        form.PlaceUnitsUnderPropertyCombo("Link Status:");
        // The data 0 to 3 are the cases the linking test in pipeMeets switches on.
        addEntry(form.CMB_Units, "No Linking", 0);
        addEntry(form.CMB_Units, "Link Basis", 1);
        addEntry(form.CMB_Units, "Linked to Another Pipe", 2);
        addEntry(form.CMB_Units, "Dependent Design Link", 3);
        setComment(form, "Chooses pipes with the linking status selected.");
        break;
    default: return;
    }
    if (form.CMB_Units.listCount() > 0) form.CMB_Units.setListIndex(0);
    form.CMB_Units.SetFocus();
}

// Sets the window up for a range over an output column. The combo stays empty when the column has
// no units or is not in the catalogue, and the criterion's unit text is then empty too.
void outputPropertyChosen(SelectSpecialForm& form, bool pipes, int32_t paramId) {
    form.SetRangeVisible(true, true);
    form.CMB_Units.Clear();
    const COutputParam* param = (pipes ? form.model().Files().PipeOutputParams : form.model().Files().JctOutputParams).param(static_cast<int16_t>(paramId));
    if (param && param->UsesUnits != 0) Units::FillUnitsList(form.model().ModelUnits(), form.CMB_Units, param->UnitType);
    setComment(form, std::string(pipes ? "Chooses pipes within the range sepecified in the From and To text boxes for "
                                       : "Chooses junctions within the range sepecified in the From and To text boxes for ") +
                         (param ? param->Description : std::string()));
}

// What the marking reads of the window once, before it walks the list.
struct Criterion {
    int32_t type = -1;
    // The data of the property list: a property for pipe input and optimization, a column id for
    // output, a junction type number for the junction type.
    int32_t property = -1;
    double from = 0, to = 0;
    std::string units;
    int32_t choice = -1;          // the chosen entry's item data
    std::string choiceText;       // the chosen entry's text (material, set name)
    std::vector<double> values;   // output values by array index
};

// Both ends count as inside. A From above To matches nothing: 10 to 5 leaves out 7.
bool inRange(const Criterion& c, double value) { return c.from <= value && value <= c.to; }

// Brings the object's own value into the unit chosen in the window, where the limits were typed: 2
// feet against a range in inches is compared as 24.
double converted(int family, float value, const std::string& fromUnits, const std::string& toUnits) {
    return static_cast<double>(value) * Units::GetUnitConversionFactor(family, fromUnits, toUnits);
}

bool definedUnit(const std::string& units) { return CommonStrings::IsStringDefined(units); }

bool hasName(const std::vector<std::string>& names, const std::string& wanted) {
    return std::find(names.begin(), names.end(), wanted) != names.end();
}

// Judges one pipe against a criterion that readCriterion has filled. A type that concerns
// junctions, or a property not known here, gives false, so the pipe's row is left alone.
bool pipeMeets(const Model& model, PipeListModuleState& pipes, const CPipe& pipe, const Criterion& c) {
    switch (c.type) {
    case SelectSpecialForm::SelectedOnWorkspace: return pipe.Selected;
    case SelectSpecialForm::ClosedInModel: return pipe.ModelStatus != 0;
    case SelectSpecialForm::SpecialConditionsSet: return pipe.SpecialCondition() > 0;
    case SelectSpecialForm::NumberRange: return inRange(c, pipe.Number());
    // The 2 asks for a pipe; junctionMeets passes 1. A bookmark and a group member are found by
    // the object's number, not by its index.
    case SelectSpecialForm::SetAsBookmarks: return WORKMOD::WorkspaceContentOf(model).Bookmarks.GetBookmarkIndex(pipe.Number(), 2) >= 1;
    case SelectSpecialForm::Groups:
        return WORKMOD::WorkspaceContentOf(model).GroupManager.GetObjIndexInGroup(static_cast<int16_t>(c.choice), 2, pipe.Number(), true, true) != 0;
    case SelectSpecialForm::PipeOutputProperties: {
        const auto at = static_cast<size_t>(pipe.PipeIndex);
        // A pipe whose index lies past the values of the run does not match, which also keeps the
        // read inside the vector.
        return at < c.values.size() && inRange(c, c.values[at]);
    }
    case SelectSpecialForm::PipeInputProperties:
        switch (c.property) {
        case SelectSpecial::PipeInnerDiameter:
            // A pipe without a defined diameter unit cannot be converted and so does not match,
            // whatever the range.
            return definedUnit(pipe.IDUnits()) && inRange(c, converted(kDiameterFamily, pipe.ID(), pipe.IDUnits(), c.units));
        case SelectSpecial::PipeLength:
            return definedUnit(pipe.LengthUnits()) &&
                   inRange(c, converted(kLengthFamily, pipe.LengthTotal(), pipe.LengthUnits(), c.units));
        case SelectSpecial::PipeLinking:
            // LinkData is 0 for an unlinked pipe, -1 for a link basis, and above 0 the number of
            // the pipe it is linked to. Among the linked ones, OptimizeFlag 1 sets the dependent
            // design links apart.
            switch (c.choice) {
            case 0: return pipe.LinkData == 0;
            case 1: return pipe.LinkData == -1;
            case 2: return pipe.LinkData > 0 && pipe.OptimizeFlag != 1;
            case 3: return pipe.LinkData > 0 && pipe.OptimizeFlag == 1;
            default: return false;
            }
        case SelectSpecial::PipeMaterial: return pipe.Material == c.choiceText;
        default: return false;
        }
    case SelectSpecialForm::OptimizationParameters:
        switch (c.property) {
        case SelectSpecial::OptimizeLevel:
            if (c.choice == SelectSpecial::NoOptimization) return pipe.OptimizeFlag == 0;
            if (c.choice == SelectSpecial::CostReportOnly) return pipe.OptimizeFlag == 2;
            // Cost in objective, continuous and discrete sizing all put the pipe's cost into the objective; a
            // dependent design case carries no cost of its own.
            if (c.choice == SelectSpecial::CostInObjective)
                return pipe.OptimizeFlag == 3 || pipe.OptimizeFlag == 4 || pipe.OptimizeFlag == 5;
            return false;
        // The chosen entry's data is the basis pipe's array index, so the end of this pipe's links
        // is compared as an index as well.
        case SelectSpecial::PipeLinkGroups: return pipe.GetUltimateLinkPipeIndex(pipes, true) == c.choice;
        case SelectSpecial::PipeLinkGroupsNoDependent: {
            // The choice is an index but LinkData holds pipe numbers, so the basis is looked up
            // first. With a basis at index 3 numbered 40, a pipe with LinkData 40 matches, and so
            // does the basis itself.
            const CPipe* basis = PipeAt(pipes, static_cast<int16_t>(c.choice));
            return basis && (pipe.LinkData == basis->Number() || pipe.PipeIndex == basis->PipeIndex);
        }
        case SelectSpecial::PipeConstraintSets: return hasName(pipe.ConstraintNames, c.choiceText);
        case SelectSpecial::PipeRangeSets: return pipe.PipeSizeRangeName == c.choiceText;
        default: return false;
        }
    default: return false;
    }
}

// Open as the model sees it, for the "Closed In Model" criterion.
bool junctionOpen(const CJctCommon& j) {
    // A dead end counts as open whatever its status, so it is not picked as closed.
    if (j.JctType == kDeadEnd) return true;
    // Special condition 2 opens a check valve whatever its status, and 1 closes it even when the
    // status is 0.
    if (j.JctType == kCheckValve) return j.SpecialCondition() == 2 || (j.SpecialCondition() != 1 && j.ModelStatus == 0);
    // The status reads the other way round for a relief valve: with no special condition, status 0
    // means closed here and open for a check valve.
    if (j.JctType == kReliefValve) return j.SpecialCondition() == 2 || j.ModelStatus != 0;
    // For the remaining types two statuses, 0 and 6, count as open.
    return j.SpecialCondition() == 2 || j.ModelStatus == 0 || j.ModelStatus == 6;
}

// The constraint-set names attached to a junction's type object, in either of the two forms types keep them.
std::vector<std::string> junctionConstraintNames(const CJctCommon& j, int16_t type) {
    const CJctType* typed = j.TypedObject(type);
    // A junction without an object of that type has no names, and so matches no set.
    if (!typed) return {};
    if (const auto* valveNames = dynamic_cast<const ValveConstraintNames*>(typed)) return valveNames->ConstraintNames();
    std::vector<std::string> names;
    if (const auto* named = dynamic_cast<const JctConstraintNames*>(typed))
        for (int16_t i = 1; i <= typed->NumConstraints(); ++i) names.push_back(named->ConstraintNameAt(i));
    return names;
}

// The junction side of pipeMeets. The array index is passed in beside the junction, because the
// output values are looked up by it.
bool junctionMeets(const Model& model, const CJctCommon& j, int16_t index, const Criterion& c) {
    switch (c.type) {
    case SelectSpecialForm::SelectedOnWorkspace: return j.Selected;
    // Unlike the pipes, whose status alone decides, a junction's status depends on its type and
    // special condition.
    case SelectSpecialForm::ClosedInModel: return !junctionOpen(j);
    case SelectSpecialForm::SpecialConditionsSet: return j.SpecialCondition() > 0;
    case SelectSpecialForm::NumberRange: return inRange(c, j.Number());
    // The type is tested as a range, so that one criterion serves a single type as well as all of
    // them.
    case SelectSpecialForm::JunctionType: return inRange(c, j.JctType);
    case SelectSpecialForm::SetAsBookmarks: return WORKMOD::WorkspaceContentOf(model).Bookmarks.GetBookmarkIndex(j.Number(), 1) >= 1;
    case SelectSpecialForm::Groups:
        return WORKMOD::WorkspaceContentOf(model).GroupManager.GetObjIndexInGroup(static_cast<int16_t>(c.choice), 1, j.Number(), true, true) != 0;
    case SelectSpecialForm::JunctionOutputProperties: {
        const auto at = static_cast<size_t>(index);
        return at < c.values.size() && inRange(c, c.values[at]);
    }
    case SelectSpecialForm::OptimizationParameters:
        switch (c.property) {
        case SelectSpecial::OptimizeLevel:
            // Levels below 0 count as no optimization too, where a pipe's flag has to be exactly
            // 0.
            if (c.choice == SelectSpecial::NoOptimization) return j.JctOptimizationLevel() <= 0;
            if (c.choice == SelectSpecial::CostReportOnly) return j.JctOptimizationLevel() == 2;
            if (c.choice == SelectSpecial::CostInObjective) return j.JctOptimizationLevel() == 3;
            return false;
        case SelectSpecial::CompressorConstraintSets:
            // The type is tested first, so a set of the same name on a junction of another type
            // does not match.
            return j.JctType == kCompressor && hasName(junctionConstraintNames(j, kCompressor), c.choiceText);
        case SelectSpecial::ControlValveConstraintSets:
            return j.JctType == kControlValve && hasName(junctionConstraintNames(j, kControlValve), c.choiceText);
        case SelectSpecial::JunctionConstraintSets: {
            const CJctType* typed = j.SpecificJunctionType();
            // Here any type may match, as long as its object says that it has constraints.
            return typed && typed->JctHasConstraints && hasName(junctionConstraintNames(j, j.JctType), c.choiceText);
        }
        default: return false;
        }
    default: return false;
    }
}

// Reads the criterion from the window; false when the chosen criterion is incomplete.
bool readCriterion(SelectSpecialForm& form, Criterion& c) {
    c.type = chosenData(form.CMB_SelectionType);
    // Nothing to judge by until a selection type is chosen.
    if (c.type < 0) return false;
    c.property = chosenData(form.CMB_SubSelectionType);
    c.units = form.CMB_Units.listIndex() >= 0 ? form.CMB_Units.text() : std::string();
    const int chosen = form.CMB_Units.listIndex();
    // The units combo is read both as a unit and as a plain choice; which reading counts depends
    // on the type and the property.
    c.choice = chosen >= 0 ? form.CMB_Units.itemData(chosen) : -1;
    c.choiceText = chosen >= 0 ? form.CMB_Units.list(chosen) : std::string();
    switch (c.type) {
    case SelectSpecialForm::NumberRange:
        // Object numbers are whole, so the limits are read as whole numbers; the property ranges
        // below take decimals.
        c.from = CommonNumbers::ParseLong(form.TXT_From.text());
        c.to = CommonNumbers::ParseLong(form.TXT_To.text());
        break;
    case SelectSpecialForm::PipeInputProperties:
        // Nothing chosen would leave -1, which is not one of the link states.
        if (c.property == SelectSpecial::PipeLinking && chosen < 0) return false;
        // The first row's own text is not the name the pipes hold for a missing material, so it is
        // replaced for the comparison.
        if (c.property == SelectSpecial::PipeMaterial && chosen == 0) c.choiceText = "None";
        // The limits are then read for material and linking as well, where the marking does not
        // look at them.
        [[fallthrough]];
    case SelectSpecialForm::PipeOutputProperties:
    case SelectSpecialForm::JunctionOutputProperties:
        c.from = CommonNumbers::ParseDouble(form.TXT_From.text());
        c.to = CommonNumbers::ParseDouble(form.TXT_To.text());
        break;
    case SelectSpecialForm::JunctionType:
        c.from = c.to = c.property;
        // 0 is the entry for all types and widens the range to 1 to 27. A single type such as 9
        // keeps both ends at 9.
        if (c.property == 0) c.from = 1, c.to = 27;
        break;
    case SelectSpecialForm::Groups: {
        const int at = form.CMB_SubSelectionType.listIndex();
        if (at < 0) return false;
        // Group entries are added without item data, so the group is found again by its name. This
        // replaces the choice read from the units combo, which plays no part for groups.
        c.choice = WORKMOD::WorkspaceContentOf(form.model()).GroupManager.GetGroupNameIndex(form.CMB_SubSelectionType.list(at));
        break;
    }
    case SelectSpecialForm::OptimizationParameters:
        // Stops on "None Defined", whose data is -1; the marking needs a real pipe index here.
        if (c.property == SelectSpecial::PipeLinkGroupsNoDependent && c.choice <= 0) return false;
        break;
    default: break;
    }
    // The values are fetched once for the whole list, and after the unit has been read, because
    // they come back already converted to it. No conversion is made in the marking.
    if (c.type == SelectSpecialForm::PipeOutputProperties || c.type == SelectSpecialForm::JunctionOutputProperties) {
        const bool pipes = c.type == SelectSpecialForm::PipeOutputProperties;
        const auto paramId = static_cast<int16_t>(c.property);
        if (pipes) form.results().PipeValues(c.values, paramId, c.units);
        else form.results().JunctionValues(c.values, paramId, c.units);
    }
    return true;
}

}  // namespace

namespace SelectSpecial {

// The values the run's output tables show, converted to the unit given, for every pipe or junction of the run.
void RunResults::PipeValues(std::vector<double>& values, int16_t paramId, const std::string& units) {
    SOLVMOD::GetPipeOutputValues(run_, nullptr, values, paramId, units, 0, 0, 1, -1, 0, 0);
}

void RunResults::JunctionValues(std::vector<double>& values, int16_t paramId, const std::string& units) {
    SOLVMOD::GetJunctionOutputValues(run_, nullptr, values, paramId, units, 0, 1, -1, 0, 0);
}

// Arranges the window for a selection type. Everything optional is hidden and the comment blanked
// first, so nothing of the type before remains, and each case then shows what it needs.
void TypeChosen(SelectSpecialForm& form) {
    const int32_t type = chosenData(form.CMB_SelectionType);
    form.SetRangeVisible(false, false);
    form.SetPropertyComboVisible(false);
    setComment(form, "");
    if (type < 0) {
        form.SetSelectButtonsEnabled(false, false);
        return;
    }
    // Both buttons are on unless a case below, or the property chosen within it, narrows them.
    form.SetSelectButtonsEnabled(true, true);
    switch (type) {
    case SelectSpecialForm::SelectedOnWorkspace:
        setComment(form, "Chooses objects which are currently selected (highlighted) on the Workspace.");
        break;
    case SelectSpecialForm::ClosedInModel: setComment(form, "Chooses objects which are closed in the model."); break;
    case SelectSpecialForm::SpecialConditionsSet:
        setComment(form, "Chooses objects which have Special Conditions set on the Workspace.");
        break;
    case SelectSpecialForm::NumberRange:
        // The range is shown without its unit list, as a number has no unit.
        form.SetRangeVisible(true, false);
        setComment(form, "Chooses objects within the number range sepecified in the From and To text boxes.");
        break;
    case SelectSpecialForm::JunctionType:
        showPropertyList(form, "Junction Type:", false, [&form](ComboBox& combo) { Junction::FillJctTypeCombo(form.model(), combo, true); });
        // The criterion concerns junctions alone, so the pipe button goes off.
        form.SetSelectButtonsEnabled(false, true);
        setComment(form, "Chooses junction of the type selected in the Junction Type list.");
        break;
    case SelectSpecialForm::PipeInputProperties:
        form.SetSelectButtonsEnabled(true, false);
        // The fill runs before showPropertyList returns, and the first property is then chosen,
        // which brings up that property's own controls and comment. No comment is set here for
        // that reason.
        showPropertyList(form, "Pipe Property:", true, [](ComboBox& combo) {
            combo.Clear();
            addEntry(combo, "Pipe Inner Diameter", PipeInnerDiameter);
            addEntry(combo, "Pipe Length", PipeLength);
            addEntry(combo, "Pipe Material", PipeMaterial);
            addEntry(combo, "Pipe Linking", PipeLinking);
        });
        break;
    case SelectSpecialForm::PipeOutputProperties:
    case SelectSpecialForm::JunctionOutputProperties: {
        const bool pipes = type == SelectSpecialForm::PipeOutputProperties;
        form.SetSelectButtonsEnabled(pipes, !pipes);
        const FilesModelModuleState& files = form.model().Files();
        // The captured reference has to last no longer than this call, since the fill is not kept.
        showPropertyList(form, pipes ? "Pipe Property:" : "Junction Property:", true, [pipes, &files](ComboBox& combo) {
            combo.Clear();
            if (pipes) fillOutputParams(combo, files.OutputControl.PipeTableParams, files.PipeOutputParams);
            else fillOutputParams(combo, files.OutputControl.JctTableParams, files.JctOutputParams);
        });
        break;
    }
    case SelectSpecialForm::OptimizationParameters:
        // The buttons must not be set again after this call: choosing the first property has
        // already set them for that property.
        showPropertyList(form, "Opt. Parameters:", false, [&form](ComboBox& combo) {
            combo.Clear();
            fillOptimizationProperties(form.model(), combo);
        });
        break;
    case SelectSpecialForm::SetAsBookmarks:
        setComment(form, "Chooses objects which are currently listed as bookmarks.");
        break;
    case SelectSpecialForm::Groups:
        showPropertyList(form, "Group Name:", false, [&form](ComboBox& combo) {
            combo.Clear();
            // The names go in without data; readCriterion looks the group up by its text.
            for (const std::string& name : WORKMOD::WorkspaceContentOf(form.model()).GroupManager.FillGroupNameList(0)) combo.AddItem(name);
        });
        setComment(form, "Chooses pipes and junctions which are included in the group selected.");
        break;
    default: break;
    }
}

// Passes on to the second step for the four types that have one. For the others, such as junction
// types and groups, the property itself is the whole choice and just the counts are refreshed.
void PropertyChosen(SelectSpecialForm& form) {
    const int32_t type = chosenData(form.CMB_SelectionType);
    const int32_t property = chosenData(form.CMB_SubSelectionType);
    if (type == SelectSpecialForm::PipeInputProperties) pipeInputPropertyChosen(form, property);
    else if (type == SelectSpecialForm::PipeOutputProperties) outputPropertyChosen(form, true, property);
    else if (type == SelectSpecialForm::JunctionOutputProperties) outputPropertyChosen(form, false, property);
    else if (type == SelectSpecialForm::OptimizationParameters) optimizationPropertyChosen(form, property);
    form.UpdateCountLabels();
}

// Marks or unmarks the rows that meet the criterion and leaves the rest as they are, so several
// criteria can be applied one after another. A listIndex of 2 means the pipes, another value the
// junctions.
void ApplySelection(SelectSpecialForm& form, int16_t listIndex, bool mark) {
    Criterion c;
    // With an incomplete criterion the list is not touched at all.
    if (!readCriterion(form, c)) return;
    ListBox& list = listIndex == 2 ? form.LST_ShowPipes : form.LST_ShowJcts;
    const bool wasVisible = list.visible();
    // Hidden during the walk so it is not redrawn for each row. The earlier state is put back at
    // the end, because a list that was hidden before must stay hidden.
    list.setVisible(false);
    for (int i = 0; i < list.listCount(); ++i) {
        // The row's data is the object's array index, not its number; a row whose object is no
        // longer found is left alone.
        const auto index = static_cast<int16_t>(list.itemData(i));
        bool meets = false;
        if (listIndex == 2) {
            if (const CPipe* pipe = form.model().PipeAt(index)) meets = pipeMeets(form.model(), form.model().PipeList(), *pipe, c);
        } else if (const CJctCommon* j = form.model().JunctionAt(index)) {
            meets = junctionMeets(form.model(), *j, index, c);
        }
        if (meets) list.setSelected(i, mark);
    }
    // No row stays current after the walk; the marks themselves remain.
    list.setListIndex(-1);
    list.setVisible(wasVisible);
}

}  // namespace SelectSpecial

void WorkspaceAtWork::SelectSpecialTypeChosen(SelectSpecialForm& form) { SelectSpecial::TypeChosen(form); }

void WorkspaceAtWork::SelectSpecialPropertyChosen(SelectSpecialForm& form) { SelectSpecial::PropertyChosen(form); }

void WorkspaceAtWork::ApplySelectSpecialCriterion(SelectSpecialForm& form, int16_t objType, bool select) {
    // The object type doubles as the list choice: 2 picks the pipe list.
    SelectSpecial::ApplySelection(form, objType, select);
}
