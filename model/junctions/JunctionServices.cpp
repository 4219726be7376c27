// Model-wide junction services.
#include "model/junctions/JunctionServices.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "foundation/FoundationState.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioModel.h"
#include "foundation/SquareGrid.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelLinks.h"
#include "foundation/TextBasics.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The comma belongs to the marker, so a first field that merely begins with the same letters does
// not count as deleted.
constexpr const char* kDeletedMarker = "DELETED,";

// The position of the first field: past "DELETED," when the line carries it.
int32_t firstFieldPosition(const std::string& line, bool& deleted) {
    // rfind from position 0 can match at the very start alone, which makes this a prefix test
    // without a scan of the line.
    deleted = line.rfind(kDeletedMarker, 0) == 0;
    // Positions count from 1. The marker has 8 characters, so in "DELETED,2,15" the first field
    // starts at 9; an unmarked line starts at 1.
    return deleted ? static_cast<int32_t>(std::char_traits<char>::length(kDeletedMarker)) + 1 : 1;
}

// Fields are numbered from 1 after any deleted marker, so callers use the same number for both
// kinds of line unless the layout itself differs. The line is parsed from its start on each call,
// and a line with too few fields gives an empty text: field 5 of "2,3" is "".
std::string fieldAt(const std::string& line, int16_t fieldNumber) {
    bool deleted = false;
    int32_t position = firstFieldPosition(line, deleted);
    std::string value;
    int16_t status = 0;
    for (int16_t i = 1; i <= fieldNumber; ++i) {
        value.clear();
        READMOD::ParseNextStringField(line, position, 0, value, status, true);
        if (status == READMOD::kPastEnd) return {};
    }
    return value;
}

// A missing field reaches the number parser as empty text and comes out as 0, so 0 can mean "no
// such field" as well as a stored zero.
int16_t integerAt(const std::string& line, int16_t fieldNumber) {
    return CommonNumbers::ParseInteger(fieldAt(line, fieldNumber));
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. `from` must not be empty, because an empty text matches at every position
// and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Lowering goes byte by byte and keeps the length, so an offset found in the result is valid in
// the original text too. The unsigned char parameter matters because tolower is undefined for
// negative char values.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The target keeps its key and its users; only its points and units change.
void parseInto(CRawDataSet& target, const CRawDataSet& copy, std::string key) {
    // The contents travel as text: the copy is written out as a data set record and the target
    // reads it back, after its old points are cleared.
    const std::string data = copy.BuildDataSetData(false);
    int32_t position = 1;
    target.ClearAllXYData();
    target.ParseDataSetData(data, position, false);
    // `key` was passed by value, so it still holds the intended name when the caller handed the
    // target's own RefKey and the parse has since written to that field.
    target.RefKey = key;
}

}  // namespace

namespace COMPDATA {

int32_t ApplyObjectChange(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, int16_t objectKind,
                          int16_t objectNumber, int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                          int16_t NewIntParam, const std::string& NewStringParam) {
    if (objectKind == kJunctionObjectKind) {
        // Callers name a junction by its number, while the list is ordered by index from 1; an
        // index of 0 or less means that no junction has the number.
        const int16_t index = WORKMOD::JctIndexByNumberIn(junctions, objectNumber);
        if (index <= 0 || static_cast<size_t>(index) >= junctions.Junctions.size() || !junctions.Junctions[static_cast<size_t>(index)])
            return kChangeObjectNotFound;
        CJctCommon& jct = *junctions.Junctions[static_cast<size_t>(index)];
        // The status is kept until the definedness check has run. A refused change therefore
        // refreshes the Defined flag as well, and the caller still learns of the refusal.
        const int32_t status = jct.ChangeJctParams(PrameterID, ChangeCode, NewSingleParam, NewIntParam, NewStringParam);
        // The change import hands the pipes and junctions only: the data sets are those of the pipes in force.
        jct.IsJctDefined(JctPipes().RawData(), false, true);
        return status;
    }
    if (objectKind == kPipeObjectKind) {
        const int16_t index = WORKMOD::PipeIndexByNumberIn(pipes, objectNumber);
        // Pipes are stored by value, so unlike the junction branch there is no empty slot to test
        // for, just the range.
        if (index <= 0 || static_cast<size_t>(index) >= pipes.Pipes.size()) return kChangeObjectNotFound;
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(index)];
        const int32_t status = pipe.ChangePipeParams(PrameterID, ChangeCode, NewSingleParam, NewIntParam, NewStringParam);
        pipe.IsPipeDefined(false);
        return status;
    }
    // An unknown kind names no object: answering "applied" would report a change that never happened.
    return kChangeObjectNotFound;
}

// Status 0 has no text of its own and yields "Other error #0", so a caller has to test for
// kChangeApplied before asking for a message.
std::string GetChangeStatusMessage(int32_t status) {
    switch (status) {
    case 1: return "Object not found";
    case 2: return "Invalid parameter ID";
    case 3: return "Parameter conflict";
    case 4: return "Invalid parameter value";
    case 5: return "Invalid change type";
    case 6: return "Problem with data formating in Excel";
    case 7: return "Parameter is not currently set in the model and/or has no units";
    default: return "Other error #" + std::to_string(status);
    }
}

// Each prepared text brings its own leading space, so an empty value leaves no gap: code 2 gives
// "added 5 to original value" for "5" and "added to original value" for "". Codes 21 to 23 put the
// value in quotes, and an unknown code gives an empty text.
std::string DescribeParamChange(int32_t ChangeCode, const std::string& text) {
    const std::string blankText = text.empty() ? std::string{} : " " + text;
    const std::string quoted = text.empty() ? std::string{} : " '" + text + "'";
    switch (ChangeCode) {
    case 1:
    case 11: return "set equal to" + blankText;
    case 2:
    case 12: return "added" + blankText + " to original value";
    case 3: return "changed by" + blankText + " percent";
    case 21: return "set equal to" + quoted;
    case 22: return "added" + quoted;
    case 23: return "deleted" + quoted;
    default: return {};
    }
}

// Reads the stored Defined flags without running a check, so the answer is as fresh as the last
// check of each object. Element 0 of both lists is unused, and an empty junction slot counts as
// undefined.
bool AreAllObjectsDefined(const PipeListModuleState& pipes, const JunctionsModelModuleState& junctions) {
    if (pipes.NumPipes < 1 || junctions.NumJcts <= 1) return false;
    for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i)
        if (!pipes.Pipes[static_cast<size_t>(i)].Defined) return false;
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i)
        if (!junctions.Junctions[static_cast<size_t>(i)] || !junctions.Junctions[static_cast<size_t>(i)]->Defined) return false;
    return true;
}

bool CheckAllObjectsDefined(PipeListModuleState& pipes, JunctionsModelModuleState& junctions,
                            const CRawDataManager* rawData) {
    // The loops go on after a failure because each check also refreshes its object's Defined flag;
    // stopping early would leave later flags stale. With no pipes and no junctions this stays
    // true, whereas AreAllObjectsDefined answers false for such a model.
    bool all = true;
    for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i)
        if (!pipes.Pipes[static_cast<size_t>(i)].IsPipeDefined(false)) all = false;
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get();
        if (!jct || jct->IsJctDefined(rawData, false, false) == 0) all = false;
    }
    return all;
}

namespace {

std::vector<SquareGrid::Square> junctionIconSquares(const JunctionsModelModuleState& junctions, int16_t lastJct) {
    // Element 0 is a filler so that a square's position equals its junction's index. lastJct is -1
    // when the junction list is empty, and the max keeps the size at 1 then.
    std::vector<SquareGrid::Square> squares(static_cast<size_t>(std::max<int16_t>(lastJct, 0)) + 1);
    // An empty slot still gets an entry, with NaN coordinates; leaving it out would shift the
    // positions of all later junctions.
    for (int16_t i = 1; i <= lastJct; ++i)
        if (CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get())
            squares[static_cast<size_t>(i)] = {jct->ImageLeft(), jct->ImageTop(), jct->JctIconSize()};
        else squares[static_cast<size_t>(i)] = {NAN, NAN, NAN};
    return squares;
}

// The smaller of the stated count and the last real index: NumJcts 5 with 4 elements gives 3. The
// size is converted to int before 1 is taken off, so an empty list gives -1 and not a huge
// unsigned value.
int16_t lastWorkingJct(const JunctionsModelModuleState& junctions) {
    return static_cast<int16_t>(std::min<int>(junctions.NumJcts, static_cast<int>(junctions.Junctions.size()) - 1));
}

}  // namespace

SquareGrid JunctionIconGrid(const JunctionsModelModuleState& junctions) {
    // The lambda holds a reference to the junctions, so that model must outlive the grid.
    return SquareGrid([&junctions] { return junctionIconSquares(junctions, lastWorkingJct(junctions)); });
}

std::vector<std::vector<int16_t>> PipesNearJctIcons(const JunctionsModelModuleState& junctions, const std::vector<int16_t>& jctIndexes) {
    // One list per requested index, in the same order; an index that gives no junction keeps an
    // empty list.
    std::vector<std::vector<int16_t>> candidates(jctIndexes.size());
    // The grid holds only the listed icons; owner maps a grid position back to the list.
    std::vector<SquareGrid::Square> squares(1);
    // Both vectors start with a filler, as grid positions count from 1. If the second of three
    // listed indexes gives no junction, the third sits at grid position 2 and owner[2] is 2, its
    // place in the request.
    std::vector<size_t> owner(1);
    for (size_t k = 0; k < jctIndexes.size(); ++k)
        if (CJctCommon* jct = JunctionAt(junctions, jctIndexes[k])) {
            squares.push_back({jct->ImageLeft(), jct->ImageTop(), jct->JctIconSize()});
            owner.push_back(k);
        }
    // With just the filler there is nothing to match, so the pass over the pipes is skipped.
    if (squares.size() == 1) return candidates;
    const SquareGrid grid(squares);
    JctPipeAccess& pipes = JctPipes();
    for (int16_t p = 1; p <= pipes.NumPipes(); ++p)
        for (const auto& [x, y] : {std::pair{pipes.XStart(p), pipes.YStart(p)}, std::pair{pipes.XEnd(p), pipes.YEnd(p)}})
            grid.FirstNear(x, y, [&](int position) {
                // Pipes are visited in ascending order, so a pipe already in this list can only be
                // its last element. Comparing with back() is enough to keep a pipe with both ends
                // in one icon from being entered twice.
                std::vector<int16_t>& list = candidates[owner[static_cast<size_t>(position)]];
                if (list.empty() || list.back() != p) list.push_back(p);
                // Answering false lets the search go on, so where icons overlap each of them
                // receives the pipe.
                return false;
            });
    return candidates;
}

namespace {

// Each pipe end is tested only against the icons whose grid cells hold it, not against every junction.
void connectAllAndCheck(PipeListModuleState& modelPipes, JunctionsModelModuleState& junctions,
                        const CRawDataManager* rawData, bool FastCheck) {
    const int16_t lastJct = lastWorkingJct(junctions);
    // The icons are read once here and serve both directions, junctions to pipes and pipes to
    // junctions, so no icon may move until the function is done.
    const std::vector<SquareGrid::Square> squares = junctionIconSquares(junctions, lastJct);
    const SquareGrid iconSquares(squares);
    JctPipeAccess& pipes = JctPipes();
    std::vector<std::vector<int16_t>> candidatePipes(squares.size());
    for (int16_t p = 1; p <= pipes.NumPipes(); ++p)
        for (const auto& [x, y] : {std::pair{pipes.XStart(p), pipes.YStart(p)}, std::pair{pipes.XEnd(p), pipes.YEnd(p)}})
            iconSquares.FirstNear(x, y, [&](int j) {
                std::vector<int16_t>& list = candidatePipes[static_cast<size_t>(j)];
                // The ascending pipe loop makes the check of the last element sufficient against
                // double entries, as in PipesNearJctIcons.
                if (list.empty() || list.back() != p) list.push_back(p);
                return false;
            });
    // Junctions go first, each testing its candidate pipes alone; the pipes then look up their end
    // junctions in the same grid.
    for (int16_t i = 1; i <= lastJct; ++i)
        if (CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get())
            jct->SetConnectedPipes(FastCheck, candidatePipes[static_cast<size_t>(i)]);
    for (int16_t i = 1; i <= modelPipes.NumPipes && static_cast<size_t>(i) < modelPipes.Pipes.size(); ++i)
        modelPipes.Pipes[static_cast<size_t>(i)].SetConnectedJcts(FastCheck, iconSquares);
    // Definedness comes last, once the connections are rebuilt. The answer is dropped because what
    // matters here are the refreshed Defined flags, which AreAllObjectsDefined reads later.
    CheckAllObjectsDefined(modelPipes, junctions, rawData);
}

}  // namespace

void UpdateAllConnections(PipeListModuleState& modelPipes, JunctionsModelModuleState& junctions,
                          FoundationModelModuleState& foundation, bool FastCheck) {
    {
        // Redirects the links to the model handed, which is what lets JctPipes() in the call below
        // reach its pipes. The enclosing block ends this before the check list is asked.
        const ModelJunctionLinks links(modelPipes, junctions, foundation);
        connectAllAndCheck(modelPipes, junctions, foundation.RawDataManager.get(), FastCheck);
    }
    // Mode 0: the check list takes its objects item from AreAllObjectsDefined; the flag asks for a redraw. The
    // check list is the open model's and reads it with the links as they were.
    if (auto* checklist = ModelChecklistLink::get()) checklist->UpdateChecklistStatus(0, true);
    PipesState().WorkspaceRedrawNeeded = true;
}

void RemovePipeFromItsJunctions(JunctionsModelModuleState& junctions, int16_t pipeIndex) {
    JctPipeAccess& pipes = JctPipes();
    if (pipeIndex < 1 || pipeIndex > pipes.NumPipes()) return;
    // Junctions keep their pipes by number, not by index: the pipe at index 1 may be number 4, and
    // 4 is what has to be removed.
    const int16_t tag = pipes.PipeNumber(pipeIndex);
    // Both labels are read before the first removal, so a removal that changes the pipe's labels
    // cannot hide the second junction.
    for (int16_t label : {pipes.UpstreamJctLabel(pipeIndex), pipes.DownstreamJctLabel(pipeIndex)}) {
        const int16_t index = WORKMOD::JctIndexByNumberIn(junctions, label);
        if (index > 0 && static_cast<size_t>(index) < junctions.Junctions.size() && junctions.Junctions[static_cast<size_t>(index)])
            junctions.Junctions[static_cast<size_t>(index)]->RemovePipe(tag);
    }
}

int16_t GetRecordNumber(const std::string& line) { return integerAt(line, 1); }

// A junction line starts with its type code and has the number second, while a pipe line starts
// with the number: "2,14,..." gives 14 and "7,..." gives 7.
int16_t GetDataLineNumber(int16_t objectKind, const std::string& line) {
    return integerAt(line, objectKind == kJunctionObjectKind ? 2 : 1);
}

std::string GetRecordName(int16_t objectKind, const std::string& line) {
    if (objectKind != kJunctionObjectKind) return fieldAt(line, 2);
    bool deleted = false;
    // Called for the flag alone; fieldAt skips the marker itself. A deleted junction line has the
    // name third, right after type and number, a live one fifth.
    firstFieldPosition(line, deleted);
    return fieldAt(line, deleted ? 3 : 5);
}

// Each code is mapped once from its old value, so 1 becomes 2 and is not carried on to 3. A second
// conversion would do exactly that, so converted records must not pass through again.
int16_t ConvertOldJunctionType(int16_t oldType) {
    switch (oldType) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    case 16: return 17;
    case 17: return 20;
    default: return oldType;
    }
}

std::string ConvertOldJunctionRecord(const std::string& line) {
    std::string text = replaceAll(replaceAll(line, "True", "-1"), "False", "0");
    int32_t position = 1;
    int16_t status = 0;
    int16_t oldType = 0;
    int16_t number = 0;
    READMOD::ParseNextIntegerField(text, position, 0, oldType, status);
    READMOD::ParseNextIntegerField(text, position, 0, number, status);
    const int16_t newType = ConvertOldJunctionType(oldType);
    // The rest begins with the comma that followed the number (none when the number was the last field).
    const size_t restAt = static_cast<size_t>(std::max(position - 2, 0));
    // For "1,12,Tank" the position after the number is 6, counted from 1, so the comma lies at
    // index 4. Keeping that comma lets the rest be appended as it is; "3,9" has no rest and
    // becomes "1,9,6,0".
    const bool hasRest = status != READMOD::kPastEnd && restAt < text.size() && text[restAt] == ',';
    // Two fields, 6 and 0, are inserted behind the number, which moves the name to field 5, where
    // GetRecordName looks for it.
    std::string converted = std::to_string(newType) + "," + std::to_string(number) + ",6,0" +
                            (hasRest ? text.substr(restAt) : std::string{});
    // A side effect beyond the text: the program-wide template junction, when there is one, takes
    // the new type.
    if (JunctionsProgramState().TemplateJct) JunctionsProgramState().TemplateJct->SetInteralToJctType(newType, true);
    if (lowerCase(converted).find("steam (simplified)") != std::string::npos) {
        const std::string marker = " (simplified)";
        // Removes the marker in any letter case throughout the record, though only when the steam
        // entry was found; "Air (Simplified)" alone stays. The lowered text is made again after
        // each erase, since the offsets have moved, and the search resumes at the gap, where the
        // following text now begins.
        for (size_t at = lowerCase(converted).find(marker); at != std::string::npos;
             at = lowerCase(converted).find(marker, at))
            converted.erase(at, marker.size());
    }
    return converted;
}

std::string ConvertOldPipeRecord(PipesModelModuleState& pipeGroups, const std::string& line) {
    CPipe pipe;
    // Set before parsing, so the pipe is already marked as temporary while the record is read.
    pipe.ThisIsATempObj = true;
    pipe.ParseData(pipeGroups, replaceAll(replaceAll(line, "True", "-1"), "False", "0"), 2);
    return pipe.BuildData();
}

void ApplyRawDataSetChange(CRawDataManager* rawData, CRawDataSet& TempRawDataObj, int16_t TempRawDataOverwrite) {
    if (!rawData || TempRawDataOverwrite < 1 || TempRawDataOverwrite > 3) return;
    // Without a source index there is no shared set to overwrite, and every option then ends in a
    // new set.
    const int32_t sourceIndex = rawData->WorkingCopySourceIndex(TempRawDataObj);
    std::shared_ptr<CRawDataSet> shared = sourceIndex > 0 ? rawData->RawDataSet(sourceIndex) : nullptr;

    bool overwrite = TempRawDataOverwrite == 2;
    if (TempRawDataOverwrite == 3) {
        // Option 3 starts from overwriting and is turned back by the first reference outside the
        // current scenario's branch. With "Base/A" current, a user in "Base/A/A1" is accepted and
        // one in "Base/B" is not. In scenario 1, or without a scenario model, no reference is
        // examined.
        overwrite = true;
        const ScenarioModel* scenarios = rawData->Scenarios();
        if (scenarios && scenarios->CurrentNumber() != 1 && shared) {
            const std::string current = scenarios->CurrentPathName();
            for (int32_t i = 1; i <= shared->NumRefObjects(); ++i) {
                const std::string path = scenarios->ScenarioFullPath(shared->RefObjectScenarioNum(i));
                if (path != current && !scenarios->IsScenarioADescendantOf(path, current)) {
                    overwrite = false;
                    break;
                }
            }
        }
    }
    if (overwrite && shared) {
        parseInto(*shared, TempRawDataObj, shared->RefKey);
        return;
    }
    // A shared set that is gone cannot be overwritten: the edit becomes a set of its own rather than being lost.
    const std::string key = rawData->GetNextRawDataRef();
    const int32_t index = rawData->CreateRawDataSet(key);
    // The working copy takes the new key too, which is how the caller finds the set that was
    // created.
    TempRawDataObj.RefKey = key;
    if (auto created = rawData->RawDataSet(index)) parseInto(*created, TempRawDataObj, key);
}

void UpdateJunctionRawDataReferences(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int16_t jctIndex) {
    if (!rawData) return;
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    const int16_t scenario = scenarios ? scenarios->CurrentScenarioIndex() : 1;
    // Only the pass over the whole list clears first; clearing for a single junction would drop
    // the references of all the others.
    if (jctIndex == 0) rawData->ClearAllReferences(scenario);
    const int16_t first = jctIndex > 0 ? jctIndex : 1;
    const int16_t last = jctIndex > 0 ? jctIndex : junctions.NumJcts;
    for (int16_t i = first; i <= last && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get();
        if (!jct) continue;
        // Registers one name; a name the manager knows no set of is dropped.
        auto reference = [&](const std::string& key) {
            // An undefined name is handed back unchanged and registers nothing.
            if (!CommonStrings::IsStringDefined(key)) return key;
            rawData->AddRawDataReference(key, jct->Number(), scenario, kJunctionObjectKind);
            return rawData->GetDataSetIndex(key) > 0 ? key : std::string{"None"};
        };
        jct->RawDataFileName = reference(jct->RawDataFileName);
        if (jct->JctType == code(JctTypeCode::CompressorFan))
            for (int16_t config = 1; config <= jct->NumConfigs(); ++config) {
                const std::string key = jct->ConfigRawDataFileName(config);
                const std::string kept = reference(key);
                // The name is written back only when it was replaced, so a known set leaves the
                // configuration untouched.
                if (kept != key) jct->SetConfigRawDataFileName(config, kept);
            }
        if (jct->JctType == code(JctTypeCode::HeatExchanger)) {
            CJctType* type = jct->SpecificJunctionType();
            // Without a type object the key is empty, and the test of `type` below keeps the
            // result from being written anywhere.
            const std::string key = type ? type->JctHeatRateRawDataFileName() : std::string{};
            const std::string kept = reference(key);
            if (type && kept != key) type->SetJctHeatRateRawDataFileName(kept);
        }
    }
}

// Names are trimmed because stored ones may carry blanks. An unknown flow type gives an empty
// text, distinct from the "None" of type 3.
std::string GetPreferredFlowUnit(int16_t flowType) {
    const auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    switch (flowType) {
    case 0: return TextBasics::trimmed(units[Units::VolumetricFlowRateUnits]);
    case 1: return TextBasics::trimmed(units[Units::MassFlowRateUnits]);
    case 2: return TextBasics::trimmed(units[Units::VelocityUnits]);
    case 3: return "None";
    default: return {};
    }
}

// `differential` matters for pressure type 1 alone; head is a length either way.
std::string GetPreferredPressureUnit(int16_t PressureType, bool differential) {
    const auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    switch (PressureType) {
    case 0: return TextBasics::trimmed(units[Units::LengthUnits]);
    case 1: return TextBasics::trimmed(units[differential ? Units::PressureDifferentialUnits : Units::PressureUnits]);
    default: return {};
    }
}

}  // namespace COMPDATA
