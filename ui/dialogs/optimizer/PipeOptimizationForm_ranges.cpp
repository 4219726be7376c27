// The Size Range Sets page: showing and storing a range set, duct checks, cost databases and the set actions.
#include "ui/dialogs/optimizer/PipeOptimizationForm.h"

#include "design/optimizer/LinkCandidates.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/CommonFiles.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "files/SettingsRecords.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/CostApplicationLink.h"
#include "ui/common/InfoForm.h"
#include "ui/dialogs/optimizer/PipeSizeSelectionForm.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

#include <fstream>

using namespace platform::ui;
using Optimization::OptimizationOf;
using Optimization::PipeSizeRangeSet;

namespace {

// Runs the Size Range Sets page: the list picks a set, the controls show it, and
// StoreShownRangeSet writes the controls back to the model. ShownRangeSetIndex ties the two
// together: it is the number, from 1, of the set on show, 0 when none is selected and -1 when the
// controls must not be stored. Picking another set or saving to a file first stores the set on
// show, and storing a rectangular duct set also checks its sizes. Pipes refer to a set by its
// name, so deleting or renaming a set changes those pipes too, after a snapshot of them.
constexpr int kPipeOptimizationFormRangesCancelError = 32755;
constexpr int kInvalidFileName = 20477;
// Dimensions are floats that may come from different units, so they are compared by ratio against
// this limit and not for equality.
constexpr float kSameSize = 0.99999f;

void warn(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }

// Set numbers count from 1 and the vector from 0, so number 3 is element 2. Numbers such as 0, -1
// or one past the last set give null, which lets callers pass ShownRangeSetIndex as it is. The
// pointer leads into the vector and must not be kept across adding or removing a set.
PipeSizeRangeSet* rangeSet(const Model& model, int index) {
    return index >= 1 && index <= Optimization::NumPipeSizeRanges(model) ? &OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(index - 1)]
                                                                     : nullptr;
}

// Size name before the first comma, type name after it, trimmed.
void splitEntry(const std::string& entry, std::string& size, std::string& type) {
    // Undoes the "size, type" text that the page puts in its list. The split is at the first
    // comma, so "A, B, C" gives size "A" and type "B, C": a type name may hold commas, a size name
    // may not. Without a comma the whole entry is the size and the type is empty.
    const size_t comma = entry.find(',');
    size = comma == std::string::npos ? entry : entry.substr(0, comma);
    type = comma == std::string::npos ? std::string() : TextBasics::trimmed(entry.substr(comma + 1));
}

// Finds the catalog record behind a list entry. The lookup fills three numbers, and each must be
// positive for the record to exist; otherwise the result is null and the callers skip the entry.
// The pointer leads into the shared material list and is not owned by the caller.
const CPipeType* catalogType(const std::string& material, const std::string& entry) {
    std::string size, type;
    splitEntry(entry, size, type);
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType(material, size, type, m, s, t);
    if (m <= 0 || s <= 0 || t <= 0) return nullptr;
    return &PipesState().PipeMaterials[static_cast<size_t>(m)].PipeSize(s).PipeType(t);
}

int16_t geometryOf(const std::string& material) {
    const int16_t m = CUSTOM::FindPipeMaterialByName(material);
    // A material that is not found, or whose number lies outside the vector, falls back to
    // geometry 0 instead of being used as an index.
    return m > 0 && static_cast<size_t>(m) < PipesState().PipeMaterials.size() ? PipesState().PipeMaterials[static_cast<size_t>(m)].Geometry
                                                                   : int16_t{0};
}

bool agree(float a, float b) { return CommonNumbers::IsWithinRatio(a, b, kSameSize); }

// Decides whether the cost controls of the page are enabled and whether cost databases are listed.
bool isMonetaryObjective(const Model& model) { return model.Files().OptimizationControl.ObjectiveCategory == 10; }

}  // namespace

// ---- showing and storing a set ----

void PipeOptimizationForm::LST_PipeSizeRangeDataSets_Click() {
    // The list selection has already moved, but the controls still hold the previous set, so they
    // are stored before they are cleared and refilled.
    if (ShownRangeSetIndex > 0) StoreShownRangeSet();
    LST_PipeSizes.Clear();
    const int selected = LST_PipeSizeRangeDataSets.listIndex();
    // With nothing selected the definition is disabled, and 0 tells the stores that no set is on
    // show.
    if (selected < 0) {
        CommonControls::SetFrameControlsEnabled(*this, FRM_DiscreteDiameter, false, false, false);
        ShownRangeSetIndex = 0;
        return;
    }
    CommonControls::SetFrameControlsEnabled(*this, FRM_DiscreteDiameter, true, false, false);
    const int index = LST_PipeSizeRangeDataSets.itemData(selected);
    const PipeSizeRangeSet* set = rangeSet(model_, index);
    if (!set) return;
    // The array has two buttons, so a nonzero IsContinuous of whatever value is brought down to
    // index 1.
    OPT_Continuous[set->IsContinuous != 0 ? 1 : 0].setValue(true);
    // The flag keeps this selection from counting as the user's own change of material, which
    // would clear the size list.
    loadingMaterials_ = true;
    const bool found = CommonControls::SelectComboItemByText(CMB_PipeMaterials, set->MaterialName, false, false, false);
    loadingMaterials_ = false;
    if (!found) {
        warn("The pipe size range set '" + set->RangeName + "' requires the following pipe material:\r\n\r\n" +
             set->MaterialName +
             "\r\n\r\nThis material is not currently available from any connected database. This pipe size range "
             "data set is thus not valid.");
        // The size list is still empty here, so a store would wipe the set's sizes; -1 prevents
        // that and leaves the set in the model as it was.
        ShownRangeSetIndex = -1;
        return;
    }
    for (const auto& entry : set->Sizes) LST_PipeSizes.AddItem(entry.SizeName + ", " + entry.TypeName);
    ShowRangeSetCostInfo(LST_CostsInfo, index);
    const bool money = isMonetaryObjective(model_);
    LBL_CostDBDesc.setEnabled(money);
    LST_CostsInfo.setEnabled(money);
    BTN_SetPipeCost.setEnabled(money);
    // Set only when the controls show the set in full, since from here on each store writes them
    // into this set.
    ShownRangeSetIndex = index;
}

void PipeOptimizationForm::ShowRangeSetCostInfo(ListBox& list, int set) {
    list.Clear();
    // For other objectives the databases play no part, so one fixed line stands in for the list.
    if (!isMonetaryObjective(model_)) {
        list.AddItem("***** Engineering Parameters Calculated Internally *****");
        return;
    }
    list.AddItem("=== COST DATABASES USED ===");
    if (Optimization::PipeSizeRangeUsesAllDatabases(model_, static_cast<int16_t>(set))) {
        list.AddItem("All connected cost databases");
        return;
    }
    // The shown numbers count from 1: the first database in the vector appears as "#1 - " and its
    // name.
    if (const PipeSizeRangeSet* s = rangeSet(model_, set))
        for (size_t i = 0; i < s->CostDatabases.size(); ++i)
            list.AddItem("#" + std::to_string(i + 1) + " - " + s->CostDatabases[i]);
}

bool PipeOptimizationForm::IsShownRangeSetChanged(int set) const {
    if (LST_PipeSizeRangeDataSets.listCount() == 0 || LST_PipeSizeRangeDataSets.listIndex() < 0) return false;
    const PipeSizeRangeSet* s = rangeSet(model_, set);
    if (!s) return false;
    // A different count settles the matter, and it also makes sure that the loop below does not
    // index past the end of the stored sizes.
    if (s->NumSizes() != LST_PipeSizes.listCount()) return true;
    // Entries are compared position by position, so the same sizes in another order count as a
    // change.
    for (int i = 0; i < LST_PipeSizes.listCount(); ++i) {
        std::string size, type;
        splitEntry(LST_PipeSizes.list(i), size, type);
        if (size != s->Sizes[static_cast<size_t>(i)].SizeName || type != s->Sizes[static_cast<size_t>(i)].TypeName)
            return true;
    }
    // Discrete or continuous, and the material of a set still without sizes, are edits of their own.
    auto& options = const_cast<ControlArray<OptionButton>&>(OPT_Continuous);
    // Both sides are brought down to 0 or 1, because IsContinuous counts as set for values other
    // than 1 as well.
    if ((options[1].value() ? 1 : 0) != (s->IsContinuous != 0 ? 1 : 0)) return true;
    return s->Sizes.empty() && CMB_PipeMaterials.text() != s->MaterialName;
}

void PipeOptimizationForm::StoreShownRangeSet() {
    // An unchanged set is left alone, so merely browsing through the sets looks nothing up again
    // and does not repeat the duct messages.
    if (LST_PipeSizeRangeDataSets.listCount() == 0 || !IsShownRangeSetChanged(ShownRangeSetIndex)) return;
    PipeSizeRangeSet* set = rangeSet(model_, ShownRangeSetIndex);
    if (!set) return;
    // The set is rebuilt from the controls; its name and cost databases are not touched, as they
    // are not edited through these controls.
    set->Sizes.clear();
    set->IsContinuous = OPT_Continuous[0].value() ? 0 : 1;
    set->MaterialName = CMB_PipeMaterials.text();
    const int16_t g = geometryOf(set->MaterialName);
    if (g == Optimization::kRectangularDuctGeometry) {
        // Both checks work on the list box, not on the set, so they have to run before the loop
        // below copies the list. Duplicates go first, so that the search for missing sizes sees
        // the list that will be stored.
        RemoveDuplicateDuctSizes();
        CheckMissingDuctSizes();
    }
    set->Geometry = g;
    for (int i = 0; i < LST_PipeSizes.listCount(); ++i) {
        Optimization::PipeSizeRangeEntry entry;
        splitEntry(LST_PipeSizes.list(i), entry.SizeName, entry.TypeName);
        // The list holds names only; the diameter, and for ducts the width and height, are looked
        // up again under the chosen material.
        entry.InnerDiameter = CUSTOM::GetPipeInnerDiameter(set->MaterialName, entry.SizeName, entry.TypeName);
        if (g == Optimization::kRectangularDuctGeometry) {
            entry.Width = CUSTOM::GetPipeNonCylinderDim1(set->MaterialName, entry.SizeName, entry.TypeName);
            entry.Height = CUSTOM::GetPipeNonCylinderDim2(set->MaterialName, entry.SizeName, entry.TypeName);
        }
        set->Sizes.push_back(entry);
    }
    // Has to follow the loop, since only then does the set hold the widths and heights of its
    // sizes.
    if (set->Geometry == Optimization::kRectangularDuctGeometry) Optimization::BuildDuctDimensionLists(model_, *set);
}

// ---- ducts ----

void PipeOptimizationForm::RemoveDuplicateDuctSizes() {
    const std::string material = CMB_PipeMaterials.text();
    // Called for another geometry or with an empty list, this does nothing and shows no message.
    if (geometryOf(material) != Optimization::kRectangularDuctGeometry || LST_PipeSizes.listCount() == 0) return;
    HourglassPointer hourglass;
    int removed = 0;
    // A removal shifts the entries behind it and makes the positions in use out of date, so the
    // search starts again from the top until a full pass finds no pair.
    for (bool again = true; again;) {
        again = false;
        const int count = LST_PipeSizes.listCount();
        for (int e = 0; e < count && !again; ++e) {
            const CPipeType* te = catalogType(material, LST_PipeSizes.list(e));
            // Entries that the catalog does not know are passed over: a null te ends this loop
            // before it starts, and a null td skips to the next entry.
            for (int d = count - 1; d > e && te; --d) {
                const CPipeType* td = catalogType(material, LST_PipeSizes.list(d));
                if (!td || !agree(td->ID, te->ID) || td->IDUnits != te->IDUnits) continue;
                // A duplicate is the same duct turned on its side: the first dimension of one
                // matches the second of the other, and the other way round. So 20 x 10 and 10 x 20
                // form a pair, provided that the inner diameters and the units agree as well.
                if (!agree(td->NonCylinder1, te->NonCylinder2) || td->NonCylinder1Units != te->NonCylinder2Units) continue;
                if (!agree(td->NonCylinder2, te->NonCylinder1) || td->NonCylinder2Units != te->NonCylinder1Units) continue;
                // The entry with the larger second dimension goes. With 20 x 10 at e and 10 x 20
                // at d, 20 > 10 removes d and leaves the duct whose width is not less than its
                // height, the orientation that CheckMissingDuctSizes looks for. If the two are
                // equal, e goes.
                LST_PipeSizes.RemoveItem(td->NonCylinder2 > te->NonCylinder2 ? d : e);
                ++removed;
                again = true;
                break;
            }
        }
    }
    if (removed == 0) return;
    const std::string head = removed == 1 ? std::string("There was 1 duplicate duct size.")
                                          : "There were " + std::to_string(removed) + " duplicate duct sizes.";
    platform::MsgBox(head + " All duplicates were removed from the range set.", platform::vbInformation,
                     Version::Texts().AppTitle);
}

void PipeOptimizationForm::CheckMissingDuctSizes() {
    const std::string material = CMB_PipeMaterials.text();
    if (geometryOf(material) != Optimization::kRectangularDuctGeometry || LST_PipeSizes.listCount() == 0) return;
    HourglassPointer hourglass;
    struct Duct {
        float w, h;
    };
    std::vector<Duct> ducts;
    std::vector<float> widths, heights;
    // Builds a list without repeats, where values that agree within the ratio count as one and the
    // first one met is kept.
    auto addDistinct = [](std::vector<float>& list, float value) {
        for (float v : list)
            if (agree(v, value)) return;
        list.push_back(value);
    };
    for (int i = 0; i < LST_PipeSizes.listCount(); ++i) {
        const CPipeType* t = catalogType(material, LST_PipeSizes.list(i));
        if (!t) continue;
        // Everything is turned into feet first, so that sizes given in different units can be
        // compared: 12 inches and 1 foot both become 1.
        const Duct d{t->NonCylinder1 * Units::GetLengthFactorToFeet(t->NonCylinder1Units),
                     t->NonCylinder2 * Units::GetLengthFactorToFeet(t->NonCylinder2Units)};
        ducts.push_back(d);
        addDistinct(widths, d.w);
        addDistinct(heights, d.h);
    }
    const auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
    const std::string unit = preferred[Units::DiameterUnits];
    // Used only for the text shown to the user; the comparisons stay in feet.
    const float factor = Units::GetUnitConversionFactor(Units::DiameterUnits, "feet", unit);
    std::vector<std::string> missing;
    for (float w : widths)
        for (float h : heights) {
            // Each width is paired with each height, except where the width would be the smaller.
            // The sizes 20 x 10 and 30 x 20 give widths 20 and 30 and heights 10 and 20, so 20 x
            // 20 and 30 x 10 are reported as missing.
            if (w < h) continue;
            bool present = false;
            for (const Duct& d : ducts) present = present || (agree(d.w, w) && agree(d.h, h));
            if (!present)
                missing.push_back("Width= " + CommonNumbers::textOfSingle(w * factor) +
                                  " x Height= " + CommonNumbers::textOfSingle(h * factor) + " " + unit);
        }
    // A complete grid of sizes ends here without opening the window.
    if (missing.empty()) return;
    // Only the name is taken from the set: when StoreShownRangeSet calls this, it has already
    // cleared the stored sizes, and the list box is what holds them.
    const PipeSizeRangeSet* set = rangeSet(model_, ShownRangeSetIndex);
    std::vector<std::string> lines{"",
                                   "The duct size combinations shown below do not exist in the current",
                                   "pipe size range set '" + (set ? set->RangeName : std::string()) + "'.",
                                   "These duct sizes must be added before you can use this range set in",
                                   "an actual optimization run.",
                                   ""};
    lines.insert(lines.end(), missing.begin(), missing.end());
    InfoForm info;
    info.Load();
    info.HelpTopic = 2522;
    info.setCaption("Missing Required Duct Sizes");
    info.LBL_Header.setCaption("Missing Duct Size Combinations That Must Be Added");
    // The second argument is the index of the last line, not the number of lines.
    info.ShowDataWithArray(lines, static_cast<int>(lines.size()) - 1, true, true);
    if (info.isLoaded()) info.Unload();
}

// ---- the definition's buttons ----

void PipeOptimizationForm::CMB_PipeMaterials_Click() {
    // The listed sizes belong to the material chosen before, so a change by the user empties the
    // list. Selections made by the code itself set the flag and leave the list alone.
    if (!loadingMaterials_) LST_PipeSizes.Clear();
}

void PipeOptimizationForm::BTN_SelectPipes_Click() {
    if (CMB_PipeMaterials.text().empty() || CMB_PipeMaterials.listIndex() < 0) {
        platform::Beep();
        warn("You must first choose a pipe material.");
        return;
    }
    // The selection window is given this form itself, and no result is fetched from it here after
    // it closes.
    PipeSizeSelectionForm selection(*this);
    selection.Show(vbModal, this);
    if (selection.isLoaded()) selection.Unload();
}

void PipeOptimizationForm::BTN_SetPipeCost_Click() {
    // Both 0 and -1 stop here, since the cost window needs the number of a real set.
    if (ShownRangeSetIndex <= 0) return;
    // The link may be empty, in which case no window opens and the list is merely filled again.
    if (CostApplication* manager = Link<CostApplication>::get())
        manager->SetupForm(model_, 37, static_cast<int16_t>(ShownRangeSetIndex));
    // The databases of the set may have been changed in the cost window, so the list is read anew
    // from the model.
    ShowRangeSetCostInfo(LST_CostsInfo, ShownRangeSetIndex);
}

void PipeOptimizationForm::refuseDuplicateName(const std::string& name) {
    platform::Beep();
    warn("Pipe Size Range: " + name + " already exists.");
}

void PipeOptimizationForm::BTN_CreatePipeSizeRangeDataSet_Click() {
    NameForm prompt;
    prompt.Load();
    prompt.setCaption("New Size Range Set Name");
    prompt.LBL_Header.setCaption("Pipe Size Range Set Name:");
    prompt.Show(vbModal, this);
    // The answers are copied out while the prompt is still loaded. A name of blanks only is
    // trimmed to nothing and treated like Cancel.
    const bool cancelled = prompt.Cancelled;
    const std::string name = TextBasics::trimmed(prompt.TXT_Name.text());
    if (prompt.isLoaded()) prompt.Unload();
    if (cancelled || name.empty()) return;
    // The range-set reader refuses a second set of one name: such a set would be lost with the next save.
    if (Optimization::FindPipeSizeRangeIndex(model_, name) != 0) {
        refuseDuplicateName(name);
        return;
    }
    PipeSizeRangeSet set;
    set.RangeName = name;
    set.MaterialName = CMB_PipeMaterials.text();
    OptimizationOf(model_).PipeSizeRanges.push_back(set);
    // The new set stands last, so its number equals the new count: after three existing sets it is
    // number 4.
    const int16_t index = Optimization::NumPipeSizeRanges(model_);
    LST_PipeSizeRangeDataSets.AddItem(name);
    LST_PipeSizeRangeDataSets.setItemData(LST_PipeSizeRangeDataSets.newIndex(), index);
    Optimization::NotifyPipeSizeRangesChanged(index);
    // A new set starts out with all cost databases, until the user narrows the choice.
    Optimization::AddDatabaseToPipeSizeRange(model_, index, Optimization::kAllCostDatabases);
    // Selecting the entry runs the list's Click handler, which stores the set shown so far and
    // then shows the new one. The set and its item data must therefore be in place before this
    // line.
    LST_PipeSizeRangeDataSets.setListIndex(LST_PipeSizeRangeDataSets.newIndex());
    ShowRangeSetCostInfo(LST_CostsInfo, index);
}

// ---- the set actions ----

void PipeOptimizationForm::DeleteSelectedRangeSet() {
    const int selected = LST_PipeSizeRangeDataSets.listIndex();
    if (selected < 0) return;
    const std::string name = LST_PipeSizeRangeDataSets.list(selected);
    const int index = LST_PipeSizeRangeDataSets.itemData(selected);
    std::vector<int16_t> users;
    // The empty first line puts the pipes at indexes 1 to n, so n is the last index, as
    // ShowOKCancelWithArray is given it below.
    std::vector<std::string> lines{""};
    // Pipe numbers count from 1, and the second test keeps them inside the vector. The users are
    // gathered first and changed only after the user agrees; a set without users is deleted
    // without a question.
    for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
        if (model_.PipeList().Pipes[static_cast<size_t>(i)].PipeSizeRangeName == name) {
            users.push_back(i);
            lines.push_back(model_.PipeList().Pipes[static_cast<size_t>(i)].NumberAndName(true, 3, false));
        }
    if (!users.empty()) {
        const int n = static_cast<int>(users.size());
        InfoForm info;
        info.Load();
        info.setCaption("Delete Pipe Size Range Set");
        info.HelpTopic = 2515;
        info.LBL_Header.setCaption("Pipe Size Range Set Info:");
        info.LBL_Question.setCaption("Are you sure you want to delete the pipe size range set: " + name + "?");
        info.LST_Info.Clear();
        info.LST_Info.AddItem(n == 1 ? std::string("This pipe size range is being used by 1 pipe.")
                                     : "This pipe size range is being used by " + std::to_string(n) + " pipes.");
        info.LST_Info.AddItem("If you delete this pipe size range set, the pipes listed below will lose their pipe "
                              "size range data.");
        info.LST_Info.AddItem("");
        info.ShowOKCancelWithArray(lines, n, false);
        const bool cancelled = info.Cancelled;
        if (info.isLoaded()) info.Unload();
        if (cancelled) return;
        // Taken after the user has agreed and before the first pipe changes, so the snapshot holds
        // the pipes with their old range name.
        takeSnapshot();
        for (int16_t i : users) {
            CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(i)];
            pipe.PipeSizeRangeName = "None";
            pipe.IsPipeDefined(true);
        }
    }
    const int last = Optimization::NumPipeSizeRanges(model_);
    // The last set moves into the gap, so only one set changes its number. With five sets and
    // number 2 deleted, set 5 becomes number 2, its list entry gets 2 as item data, and the vector
    // shrinks to four. Other sets keep their numbers, but their order changes.
    OptimizationOf(model_).PipeSizeRanges[static_cast<size_t>(index - 1)] = OptimizationOf(model_).PipeSizeRanges[static_cast<size_t>(last - 1)];
    LST_PipeSizeRangeDataSets.RemoveItem(selected);
    // Searched only after the deleted entry has left the list: if the last set itself is deleted,
    // no entry is found and nothing is renumbered.
    const int moved = CommonControls::FindListIndexByData(LST_PipeSizeRangeDataSets, last);
    if (moved >= 0) LST_PipeSizeRangeDataSets.setItemData(moved, index);
    OptimizationOf(model_).PipeSizeRanges.pop_back();
    // The controls still show the deleted set, whose number may now belong to another one. With -1
    // the Click handler below does not store them into that set.
    ShownRangeSetIndex = -1;
    if (LST_PipeSizeRangeDataSets.listCount() > 0) {
        LST_PipeSizeRangeDataSets.setListIndex(0);
    } else {
        LST_PipeSizes.Clear();
        // An empty list has no entry to select, so the handler is called directly to disable the
        // definition and set the shown number to 0.
        LST_PipeSizeRangeDataSets_Click();
    }
}

void PipeOptimizationForm::RenameSelectedRangeSet() {
    const int selected = LST_PipeSizeRangeDataSets.listIndex();
    if (selected < 0) return;
    const std::string oldName = LST_PipeSizeRangeDataSets.list(selected);
    NameForm prompt;
    prompt.Load();
    prompt.setCaption("Rename Size Range Set");
    prompt.LBL_Header.setCaption("Pipe Size Range Set Name:");
    prompt.TXT_Name.setText(oldName);
    prompt.TXT_Name.selectAll();
    prompt.Show(vbModal, this);
    const bool cancelled = prompt.Cancelled;
    const std::string newName = TextBasics::trimmed(prompt.TXT_Name.text());
    if (prompt.isLoaded()) prompt.Unload();
    if (cancelled || newName.empty()) return;
    const int index = LST_PipeSizeRangeDataSets.itemData(selected);
    const int16_t holder = Optimization::FindPipeSizeRangeIndex(model_, newName);
    // The name may already belong to this very set, so confirming the old name unchanged is
    // accepted; only another set's name is refused.
    if (holder != 0 && holder != index) {
        refuseDuplicateName(newName);
        return;
    }
    if (PipeSizeRangeSet* set = rangeSet(model_, index)) set->RangeName = newName;
    // Taken before the loop below, while the pipes still carry the old name.
    takeSnapshot();
    // Pipes hold the name and not the number of their set, so those with the old name have to
    // follow, or they would refer to a set that no longer exists.
    for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
        if (model_.PipeList().Pipes[static_cast<size_t>(i)].PipeSizeRangeName == oldName)
            model_.PipeList().Pipes[static_cast<size_t>(i)].PipeSizeRangeName = newName;
    LST_PipeSizeRangeDataSets.setList(selected, newName);
}

void PipeOptimizationForm::SaveRangeSetsToFile(bool allSets) {
    // Edits that are still only in the controls are stored first, so the file gets the set as it
    // is on the screen.
    if (ShownRangeSetIndex > 0) StoreShownRangeSet();
    const int selected = LST_PipeSizeRangeDataSets.listIndex();
    // Saving one set needs a selection, while saving all works without one.
    if (!allSets && selected < 0) return;
    CommonDialog& dialog = FileDialog();
    dialog.CancelError = true;
    dialog.Flags = 2070;
    dialog.DialogTitle = "Save Pipe Size Range Set";
    dialog.Filter = "Data Files (*.dat)|*.dat|All Files (*.*)|*.*";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "dat";
    dialog.FileName = "*.dat";
    dialog.HelpContext = 2502;
    try {
        dialog.ShowSave();
    } catch (const CommonDialogError& error) {
        // With CancelError set, pressing Cancel arrives as an exception with this number and ends
        // quietly; other numbers are reported to the user.
        if (error.number() == kPipeOptimizationFormRangesCancelError) return;
        platform::Beep();
        warn("The following error occurred while saving data:\r\n\r\n      " +
             WORKMOD::GetCommonDialogErrorText(error.number()));
        return;
    }
    // The item data gives the number of the set, which can differ from its place in the list. The
    // 0 can only arise when all sets are saved, and then it is not used.
    const int16_t one = static_cast<int16_t>(selected >= 0 ? LST_PipeSizeRangeDataSets.itemData(selected) : 0);
    std::string failure;
    const bool written = CommonFiles::RewriteFile(dialog.FileName, [&](std::ostream& file) {
        // The title stands ahead of the section; LoadRangeSetsFromFile looks for the section
        // heading and does not depend on this line.
        file << Version::Texts().AppTitleWithVersion << " Pipe Size Range Set\r\n";
        // Set numbers count from 1 and both ends are included, so passing the same number twice
        // writes a single set.
        if (allSets) Optimization::WritePipeSizeRangesSection(model_, file, 1, Optimization::NumPipeSizeRanges(model_), 0, 0);
        else Optimization::WritePipeSizeRangesSection(model_, file, one, one, 0, 0);
        // The state of the stream is the result, so a write that failed on the way is reported
        // below and not taken for success.
        return static_cast<bool>(file);
    }, &failure);
    if (!written) {
        platform::Beep();
        warn("The following error occurred while saving data:\r\n\r\n      " +
             (failure.empty() ? WORKMOD::GetCommonDialogErrorText(kInvalidFileName) : failure));
    }
}

void PipeOptimizationForm::LoadRangeSetsFromFile() {
    CommonDialog& dialog = FileDialog();
    dialog.CancelError = true;
    dialog.Flags = 2070;
    dialog.DialogTitle = "Load Pipe Size Range Set";
    dialog.Filter = "Data Files (*.dat)|*.dat|All Files (*.*)|*.*";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "dat";
    dialog.FileName = "*.dat";
    dialog.HelpContext = 2502;
    try {
        dialog.ShowOpen();
    } catch (const CommonDialogError& error) {
        if (error.number() == kPipeOptimizationFormRangesCancelError) return;
        platform::Beep();
        warn("The following error occurred while opening data file:\r\n\r\n      " +
             WORKMOD::GetCommonDialogErrorText(error.number()));
        return;
    }
    std::ifstream file = platform::openRegularFile(dialog.FileName);
    if (!file) {
        platform::Beep();
        warn("The following error occurred while opening data file:\r\n\r\n      " +
             WORKMOD::GetCommonDialogErrorText(kInvalidFileName));
        return;
    }
    int16_t status = 0;
    // The search leaves the stream inside the section, and the same stream then goes to the
    // reader. A file without this heading is refused before anything in the model changes.
    if (READMOD::FindFileSection(file, "[PIPE SIZE RANGES]", status) != READMOD::kSectionFound) {
        platform::Beep();
        warn("This is not a valid Size Range Set file");
        return;
    }
    // The sets go straight into the model, like the page's other edits, and Cancel takes them out
    // again by restoring the copied list.
    Optimization::ReadPipeSizeRangesSection(model_, file);
    // Filled again from the model, so that names and item data cover the sets just read.
    fillRangeSetList();
}
