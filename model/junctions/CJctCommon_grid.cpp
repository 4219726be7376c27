// CJctCommon: the rows of the junction global-edit grid (as data) and the copy of the ticked rows from a template.
#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CostTypes.h"
#include "units/UnitsConversion.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace {

std::string jctCommonGridNumber(double v) { return CommonNumbers::textOfSingle(static_cast<float>(v)); }

// The units decide whether there is a value at all. With undefined units the number is ignored and
// the text is "Unspecified", while 0 with units "feet" still reads "0 feet".
std::string valueOrUnspecified(double value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? jctCommonGridNumber(value) + " " + units : std::string("Unspecified");
}

// Cost types of multipliers 21..24 and of maximum-cost groups 25..27.
int32_t multiplierCostType(int16_t id) { return id == 24 ? 9 : id - 20; }

// Building a row with an action code also writes shared program state: the stored choice for that
// code goes back to the text of action 0. Rebuilding a grid between the user's choice and
// CopyDataFromGridRows would therefore lose the choice. Rows without a code leave the table alone.
JctEditGridRow param(int16_t id, std::string name, std::string value, int16_t actionCode = 0) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    row.ActionCode = actionCode;
    if (actionCode > 0) {
        // Each row of an action code starts its choice afresh.
        row.Action = CommonStrings::GetGlobalEditActionText(0);
        // A code beyond the end of the table still gets its text in the row, but nothing is stored
        // for it.
        if (static_cast<size_t>(actionCode) < JunctionsProgramState().JctGlobalEditActions.size())
            JunctionsProgramState().JctGlobalEditActions[static_cast<size_t>(actionCode)] = row.Action;
    }
    return row;
}

// A heading sets no Id, so a search for a row by id has to test Group as well.
JctEditGridRow group(std::string name) {
    JctEditGridRow row;
    row.Group = true;
    row.Name = std::move(name);
    return row;
}

// Reads back the choice that param() reset and the grid may since have changed. The code must lie
// inside the action table. In the copy below, 0 replaces, 2 adds and 4 removes; a code that a
// field does not handle leaves that field as it is.
int16_t chosenAction(int16_t actionCode) {
    return CommonStrings::GetGlobalEditActionCode(JunctionsProgramState().JctGlobalEditActions[static_cast<size_t>(actionCode)]);
}

// The test for all databases comes before the count, so that selection reads "All Connected" and
// not as a number. Two separately added databases read "2 Selected".
std::string costDatabaseText(const CJctCommon& jct, bool energy) {
    if (jct.IsAllCostDBsSelected(energy)) return "All Connected";
    const int16_t count = energy ? jct.NumEnergyCostDBsUsed() : jct.NumCostDBsUsed();
    if (count < 1) return "None";
    return std::to_string(count) + " Selected";
}

}  // namespace

// Sizes run from -1 to 5 and are shifted by one into the table: 2 picks entry 3, "50%". A fraction
// such as 2.5 truncates to 2, no longer equals the input and gives an empty text, on which
// EditGridJctCommonRows leaves the size row out.
std::string JctImageSizeText(float imageSize) {
    static const char* const kSizes[] = {"Default", "100%", "75%", "50%", "25%", "200%", "150%"};
    const int size = static_cast<int>(imageSize);
    if (static_cast<float>(size) != imageSize || size < -1 || size > 5) return {};
    return kSizes[size + 1];
}

std::string JctOptimizationLevelText(int16_t optimizeFlag) {
    switch (optimizeFlag) {
    case 2: return "Cost Report Only";
    case 3: return "Cost in Objective";
    case 5: return "Optimized";
    default: return "None";
    }
}

// Fixes the row order that a type's own grid part shares with other types: model rows, optional
// rows, optimization. The row vectors are taken by value because their rows are moved out. The
// optimization row takes its id from the caller, since ids of type rows are not fixed here.
std::vector<JctEditGridRow> JctTypeGridPattern(const CJctCommon& Parent, const std::string& modelGroup,
                                               std::vector<JctEditGridRow> ownRows,
                                               std::vector<JctEditGridRow> extraOptionalRows, int16_t optimizationId,
                                               int16_t optimizeFlag) {
    std::vector<JctEditGridRow> rows;
    // A type without model data of its own (the dead end) starts with its optional rows.
    if (!modelGroup.empty()) rows.push_back(group(modelGroup));
    for (JctEditGridRow& row : ownRows) rows.push_back(std::move(row));
    rows.push_back(group("Optional"));
    AppendJctOptionalCommonRows(rows, Parent);
    for (JctEditGridRow& row : extraOptionalRows) rows.push_back(std::move(row));
    rows.push_back(group("Optimization"));
    rows.push_back(param(optimizationId, "Optimization Level", JctOptimizationLevelText(optimizeFlag)));
    return rows;
}

void AppendJctOptionalCommonRows(std::vector<JctEditGridRow>& rows, const CJctCommon& Parent) {
    // Parent serves both as the junction read and as the argument, and false selects the optional
    // rows without elevation.
    for (JctEditGridRow& row : Parent.EditGridJctCommonRows(Parent, false)) rows.push_back(std::move(row));
}

// A type that does not override this adds nothing, so EditGridRows goes straight from the
// elevations to the cost rows.
std::vector<JctEditGridRow> CJctType::JctTypeGridRows(const CJctCommon&) const { return {}; }

// Serves two grids. With CommonData the list gets its own heading and the elevation; without it
// the elevation is left out, because EditGridRows lists it itself, and the icon row is added. The
// label flags are read from Parent, the other values from this junction.
std::vector<JctEditGridRow> CJctCommon::EditGridJctCommonRows(const CJctCommon& Parent, bool CommonData) const {
    std::vector<JctEditGridRow> rows;
    if (CommonData) {
        rows.push_back(group("Common Data"));
        rows.push_back(param(5, "Elevation", valueOrUnspecified(Elevation(), ElevationUnits())));
    }
    std::string shown;
    // Bit 1 stands for the number and bit 2 for the name, so 3 gives "Number, Name" and 0 gives
    // "No Label Text".
    if (Parent.ShowNameNum & 1) shown = "Number";
    if (Parent.ShowNameNum & 2) shown += shown.empty() ? "Name" : ", Name";
    rows.push_back(param(4, "Show on Workspace", shown.empty() ? "No Label Text" : shown, 1));
    rows.push_back(param(14, "Design Factor", jctCommonGridNumber(DesignFactor)));
    // Types 2 and 4, the tank among them, get no initial guesses in their optional rows. The
    // common data grid keeps both rows for every type, and the copy then skips them when the
    // template is one of these types.
    const bool boundary = JctType == 2 || JctType == 4;
    if (CommonData || !boundary) {
        rows.push_back(param(6, "Initial Pressure/HGL", valueOrUnspecified(InitialPressure, InitialPressureUnits), 4));
        rows.push_back(
            param(7, "Initial Temperature", valueOrUnspecified(InitialTemperature, InitialTemperatureUnits), 7));
    }
    if (!CommonData) rows.push_back(param(15, "Junction Icon", "Apply Selected Junction Icon"));
    const std::string size = JctImageSizeText(ImageSize());
    if (!size.empty()) rows.push_back(param(18, "Junction Size", size));
    return rows;
}

// Lists the whole grid of one junction from top to bottom. Because param() resets choices, a call
// also puts the stored actions of the rows it adds back to action 0, so it belongs before the user
// picks actions.
std::vector<JctEditGridRow> CJctCommon::EditGridRows() const {
    std::vector<JctEditGridRow> rows;
    rows.push_back(group("General Data"));
    rows.push_back(param(1, "Junction Type", COMPDATA::GetJunctionTypeName(JctType)));
    rows.push_back(param(2, "Name", Name()));
    // A junction with type data can veto this row; one without type data shows it whenever the
    // name is defined.
    if (CommonStrings::IsStringDefined(CustomName) && (!specific_ || specific_->JctShowsDatabaseSource()))
        rows.push_back(param(3, "Database Source", CustomName));
    // Without type data this is false, and the junction is listed with an inlet and an outlet
    // elevation.
    const bool single = specific_ && specific_->JctSingleElevation();
    if (CommonStrings::IsStringDefined(ElevationUnits())) {
        rows.push_back(param(5, single ? "Elevation" : "Inlet Elevation", jctCommonGridNumber(Elevation()) + " " + ElevationUnits()));
        if (!single) {
            // Ids 16 and 17 exclude each other: an outlet elevation of its own, or one that
            // follows the inlet. CopyDataFromGridRows has no case for either id.
            if (SecondElevationUsed)
                rows.push_back(param(16, "Outlet Elevation", jctCommonGridNumber(ElevationOut()) + " " + ElevationUnits()));
            else rows.push_back(param(17, "Outlet Elevation", "Set Outlet Elev. Equal To Inlet"));
        }
    }
    if (specific_)
        for (JctEditGridRow& row : specific_->JctTypeGridRows(*this)) rows.push_back(std::move(row));

    rows.push_back(param(19, "Cost Database", costDatabaseText(*this, false), 5));
    if (JctType == 17) rows.push_back(param(20, "Energy Cost Database", costDatabaseText(*this, true), 6));
    for (int16_t i = 1; i <= NumCostMults(); ++i) {
        const int32_t type = CostMultTypeAt(i);
        const int16_t id = type == 9 ? 24 : static_cast<int16_t>(20 + type);
        // Cost types 1 to 3 become ids 21 to 23 and type 9 becomes 24. Other types have no row in
        // this grid and are skipped.
        if (type != 9 && (type < 1 || type > 3)) continue;
        std::string value = jctCommonGridNumber(GetCostMult(type));
        if (CostMultUnits() == "Percent") value += "%";
        rows.push_back(param(id, Optimization::GetCostTypeName(type, 0) + " Cost Multiplier", value));
    }
    if (JctType == 17 || JctType == 9) {
        // Stored groups are listed first, in their stored order, and the types without one follow
        // as "None". With a single entry of type 3 the ids come out as 27, 25, 26.
        bool stored[4] = {false, false, false, false};
        for (const MaxCostGroup& entry : maxCostGroups_) {
            if (entry.type < 1 || entry.type > 3) continue;
            stored[entry.type] = true;
            rows.push_back(param(static_cast<int16_t>(24 + entry.type),
                                 "Max " + Optimization::GetCostTypeName(entry.type, 0) + " Cost From Group",
                                 CommonStrings::IsStringDefined(entry.name) ? entry.name : std::string("None")));
        }
        for (int32_t type = 1; type <= 3; ++type)
            if (!stored[type])
                rows.push_back(param(static_cast<int16_t>(24 + type),
                                     "Max " + Optimization::GetCostTypeName(type, 0) + " Cost From Group", "None"));
    }
    // -9999 marks a service time that is not set, so it is tested before the units are added.
    auto service = [&](float value) {
        return value == -9999.0f ? std::string("None") : jctCommonGridNumber(value) + " " + ServiceUnits;
    };
    rows.push_back(param(28, "Service Duration Start", service(ServiceStart)));
    rows.push_back(param(29, "Service Duration End", service(ServiceEnd)));
    rows.push_back(group("Notes"));
    // The notes themselves are not put in the row, just whether there are any.
    rows.push_back(param(8, "Notes", Notes.empty() ? "No Notes" : "New Notes", 2));
    return rows;
}

// Applies the ticked ids to this junction in the order given, reading values from the template T
// and actions from the shared table. It is not all or nothing: a return of -1 means that something
// was refused, while the other ticked fields have still been changed.
int16_t CJctCommon::CopyDataFromGridRows(CRawDataManager* rawData, const CJctCommon& T,
                                         const std::vector<int16_t>& TickedIds, bool CommonDataGrid) {
    const auto ticked = [&](int16_t id) { return std::find(TickedIds.begin(), TickedIds.end(), id) != TickedIds.end(); };
    // The component goes first so that ticked rows copied in the loop win over whatever the
    // library writes. When no component has the template's name, the name alone is copied.
    if (ticked(3)) {
        const int16_t component = CUSTOM::FindCustomJunctionByName(T.CustomName);
        CustomName = T.CustomName;
        if (auto* library = Link<JctCustomLibrary>::get(); library && component > 0)
            library->ApplyCustomComponentToJunction(component, {JctIndex()});
    }
    // The return value is worked out from this list, so messages of an earlier edit must be gone
    // before the loop starts.
    ClearErrorArray();
    const bool boundaryTemplate = T.JctType == 2 || T.JctType == 4;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 2: Name(T.Name()); break;
        case 3: CustomName = T.CustomName; break;
        case 4: {
            const int16_t action = chosenAction(1);
            const int16_t bits = static_cast<int16_t>(T.ShowNameNum & 3);
            // Replacing takes over the whole value, whereas adding and removing touch just the two
            // label bits. With a template of 2, adding turns 1 into 3 and removing turns 3 into 1.
            if (action == 0) ShowNameNum = T.ShowNameNum;
            else if (action == 2) ShowNameNum = static_cast<int16_t>(ShowNameNum | bits);
            else if (action == 4) ShowNameNum = static_cast<int16_t>(ShowNameNum & ~bits);
            break;
        }
        case 5:
            Elevation(T.Elevation());
            ElevationUnits(TextBasics::trimmed(T.ElevationUnits()));
            break;
        case 6: {
            if (boundaryTemplate) break;
            const int16_t action = chosenAction(4);
            if (action == 0) {
                InitialPressureType = T.InitialPressureType;
                InitialPressure = T.InitialPressure;
                InitialPressureUnits = TextBasics::trimmed(T.InitialPressureUnits);
            } else if (action == 2 && CommonStrings::IsStringUndefined(InitialPressureUnits)) {
                InitialPressure = T.InitialPressure;
                InitialPressureUnits = TextBasics::trimmed(T.InitialPressureUnits);
            }
            break;
        }
        case 7: {
            if (boundaryTemplate) break;
            const int16_t action = chosenAction(7);
            if (action == 0 || (action == 2 && CommonStrings::IsStringUndefined(InitialTemperatureUnits))) {
                InitialTemperature = T.InitialTemperature;
                InitialTemperatureUnits = TextBasics::trimmed(T.InitialTemperatureUnits);
            }
            break;
        }
        case 8: {
            const int16_t action = chosenAction(2);
            if (action == 0) Notes = T.Notes;
            else if (action == 2) {
                if (Notes.empty()) Notes = T.Notes;
                else {
                    std::string placeholder;
                    // The two texts are joined with an empty line between them before encoding, so
                    // the new breaks are stored in the same form as the others.
                    Notes = CommonStrings::EncodeLineBreaks(Notes + "\r\n\r\n" + T.Notes, placeholder);
                }
            }
            break;
        }
        case 14: DesignFactor = T.DesignFactor; break;
        case 15: {
            // The old index is kept because the icon manager needs it to drop the old picture
            // after IconIndex has been overwritten.
            const int16_t previous = IconIndex;
            IconIndex = T.IconIndex;
            if (ImageIndex > 0) {
                if (auto* icons = Link<JctIconPictures>::get()) {
                    if (icons->IconsInManager() && previous != IconIndex)
                        icons->RemoveJctIcon(Number(), JctType, previous, IconRotation, false);
                    icons->LoadJctIconPicture(*this);
                }
            }
            break;
        }
        case 18:
            ImageSize(T.ImageSize());
            if (auto* icons = Link<JctIconPictures>::get()) icons->RefreshJctIcon(*this);
            break;
        case 19:
        case 20: {
            const bool energy = id == 20;
            const int16_t action = chosenAction(energy ? 6 : 5);
            const std::vector<std::string>& source = T.costDbList(energy);
            // Replacing empties the list first. Adding checks for each name first, so a database
            // the junction already has is not entered twice.
            if (action == 0) {
                ClearAllCostDBs(energy);
                for (const std::string& db : source) AddCostDB(db, energy);
            } else if (action == 2) {
                for (const std::string& db : source)
                    if (std::find(costDbList(energy).begin(), costDbList(energy).end(), db) == costDbList(energy).end())
                        AddCostDB(db, energy);
            } else if (action == 4) {
                for (const std::string& db : source) RemoveCostDB(db, energy);
            }
            break;
        }
        case 21:
        case 22:
        case 23:
        case 24: {
            // One unit applies to all multipliers of a junction. Taking over the template's unit
            // therefore rescales every multiplier, ticked or not: 150 in percent becomes 1.5 in
            // decimal. The ticked type is overwritten after that.
            if (CostMultUnits() != T.CostMultUnits()) {
                const float factor =
                    Units::GetPercentFactorToDecimal(CostMultUnits()) * Units::GetPercentFactorFromDecimal(T.CostMultUnits());
                for (CostMult& mult : costMults_) mult.value *= factor;
                costMultUnits_ = T.CostMultUnits();
            }
            const int32_t type = multiplierCostType(id);
            // Just the entries that exist are set; a cost type this junction holds no multiplier
            // for is not added.
            for (CostMult& mult : costMults_)
                if (mult.type == type) mult.value = T.GetCostMult(type);
            break;
        }
        case 25:
        case 26:
        case 27: {
            const int32_t type = id - 24;
            const std::string groupName = T.GetMaxCostGroup(type);
            const JctGroupManager* groups = Link<JctGroupManager>::get();
            const int16_t groupIndex = groups ? groups->GetGroupNameIndex(groupName) : 0;
            const bool member = groups && groupIndex > 0 && groups->GetObjIndexInGroup(groupIndex, Number(), false) > 0;
            // A group is accepted when the junction, looked up by number, belongs to it. Only type
            // 1 records a message, so ticking 25, 26 and 27 for an outsider yields one error, and
            // ticking 26 alone yields none and returns 0.
            if (member) SetMaxCostGroup(type, groupName);
            else if (type == 1)
                AddStringToErrorArray("Junction " + std::to_string(Number()) + ", error setting Max Cost Group to '" +
                                      groupName + "'. Junction not in specified group.");
            break;
        }
        case 28:
        case 29: {
            // Start and end share one unit, so the end that is not being copied is converted
            // before the unit changes: an end of 365 days becomes about 1 when the template uses
            // years. The -9999 marker is not a time and must not be scaled.
            float& other = id == 28 ? ServiceEnd : ServiceStart;
            if (ServiceUnits != T.ServiceUnits && other != -9999.0f)
                other *= Units::GetTimeFactorToSeconds(ServiceUnits) * Units::GetTimeFactorFromSeconds(T.ServiceUnits);
            ServiceUnits = T.ServiceUnits;
            if (id == 28) ServiceStart = T.ServiceStart;
            else ServiceEnd = T.ServiceEnd;
            break;
        }
        case 101: SpecialCondition(T.SpecialCondition()); break;
        default: break;
        }
    }
    const bool refused = GetNumErrorArray() > 0;
    // The common data grid stops here because its rows hold nothing specific to a type.
    if (CommonDataGrid) return refused ? -1 : 0;
    // Type data is copied even after a refusal above. The error list is read again afterwards, as
    // this call may have added to it.
    const bool typeRefused = CopyJctTypeDataFromGrid(rawData, T, TickedIds);
    return typeRefused || GetNumErrorArray() > 0 ? -1 : 0;
}
