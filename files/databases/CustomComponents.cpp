// Junction components applied to the model's junctions.
#include "files/databases/CustomComponents.h"

#include "files/CScenarioManager.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionServices.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace {

constexpr int16_t kCompressorFan = 17;
constexpr int16_t kJunctionObject = 1;
constexpr int32_t kPipeAreaOwnDiameter = 0;

bool isDefined(const std::string& key) { return CommonStrings::IsStringDefined(key); }

// With no scenario list linked, references are looked up under scenario 1.
int16_t currentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : int16_t{1};
}

// The references are those of the junction's model's raw data sets (none before its objects are made).
void removeReference(CRawDataManager* rawData, const std::string& key, int16_t jctNumber) {
    if (rawData && isDefined(key)) rawData->RemoveRawDataReference(key, jctNumber, currentScenario());
}

// Unlike removeReference this has no test for an undefined key, so callers pass the text "None"
// for a junction that had no set.
void repointReferences(CRawDataManager* rawData, int16_t jctNumber, const std::string& from, const std::string& to) {
    if (rawData) rawData->ChangeRawDataRefsOnDataSetChange(jctNumber, kJunctionObject, from, to);
}

// The junction takes the scratch junction's type data, keeping its own optimization data.
void copyTypeData(CRawDataManager* rawData, CJctCommon& jct, CJctCommon& scratch) {
    // The junction's optimization data goes into the scratch type first, so that the full copy on
    // the next statement brings it back instead of overwriting it. Both junctions need a type
    // object for this.
    if (jct.JctOptimizationLevel() >= 0 && jct.SpecificJunctionType() && scratch.SpecificJunctionType())
        scratch.SpecificJunctionType()->CopyOptimizationData(*jct.SpecificJunctionType());
    jct.CopyMeFrom(scratch, 8, rawData);
}

// Configurations are numbered from 1, and each can name its own raw data set. The old keys are
// remembered and released before the copy, the component's keys are set after it, and the last
// loop moves references from the remembered keys to the final ones.
void applyToCompressor(CRawDataManager* rawData, CJctCommon& jct, CJctCommon& scratch, const CCustomJct* component) {
    const int16_t number = jct.Number();
    const int16_t configs = jct.SpecificJunctionType() ? jct.SpecificJunctionType()->NumJctConfigs() : int16_t{0};
    // One slot more than the configurations, so that k indexes directly and slot 0 stays unused.
    std::vector<std::string> remembered(static_cast<size_t>(configs) + 1);
    for (int32_t k = 1; k <= configs; ++k) {
        remembered[static_cast<size_t>(k)] = jct.ConfigRawDataFileName(k);
        if (isDefined(remembered[static_cast<size_t>(k)])) {
            removeReference(rawData, remembered[static_cast<size_t>(k)], number);
            repointReferences(rawData, number, remembered[static_cast<size_t>(k)], "None");
        }
    }
    copyTypeData(rawData, jct, scratch);
    // Type and count are read after the copy, because the loops below run over the configurations
    // the junction has now, which need not be as many as before.
    CJctType* type = jct.SpecificJunctionType();
    const int16_t copiedConfigs = type ? type->NumJctConfigs() : int16_t{0};
    for (int16_t k = 1; component && k <= copiedConfigs; ++k) {
        const auto set = component->RawDataSet(k);
        // A configuration for which the component has no set keeps the key that the copy left in
        // it.
        if (!set) continue;
        removeReference(rawData, jct.ConfigRawDataFileName(k), number);
        std::string key = set->RefKey;
        jct.SetConfigRawDataFileName(k, key);
        type->JctUpdateRawDataRefs(rawData, key, number);
    }
    for (int16_t k = 1; k <= copiedConfigs; ++k) {
        // The bounds test matters when the copy brought more configurations: with 1 before and 2
        // after, k = 2 has no remembered key, so its references move from "None".
        const std::string from = k <= configs && isDefined(remembered[static_cast<size_t>(k)])
                                     ? remembered[static_cast<size_t>(k)]
                                     : std::string("None");
        repointReferences(rawData, number, from, jct.ConfigRawDataFileName(k));
    }
}

void applyToOtherType(CRawDataManager* rawData, CJctCommon& jct, CJctCommon& scratch, const CCustomJct* component) {
    const int16_t number = jct.Number();
    // Taken as a copy of the text before copyTypeData, which may replace the key; the old
    // reference could not be released afterwards without it.
    const std::string remembered = jct.RawDataFileName;
    copyTypeData(rawData, jct, scratch);
    jct.UpdatePipeAreaForLoss(kPipeAreaOwnDiameter);
    removeReference(rawData, remembered, number);
    const auto set = component ? component->RawDataSet(1) : nullptr;
    // A component without a set, or no component at all, ends here: the old reference is already
    // gone and there is no new one to register.
    if (!set) return;
    jct.RawDataFileName = set->RefKey;
    if (!isDefined(jct.RawDataFileName) && !isDefined(remembered)) return;
    if (CJctType* type = jct.SpecificJunctionType()) type->JctUpdateRawDataRefs(rawData, jct.RawDataFileName, number);
    repointReferences(rawData, number, isDefined(remembered) ? remembered : std::string("None"), jct.RawDataFileName);
}

}  // namespace

namespace CUSTOM {

std::vector<std::pair<std::string, int32_t>> FillCustomJunctionList(int16_t database, int16_t jctType, bool addNone) {
    std::vector<std::pair<std::string, int32_t>> entries;
    // Position 0 is passed over, so a valid item data value is at least 1 and 0 can stand for
    // "None". The value is the library position and not the row: with a valve at 1, a tank at 2
    // and a valve at 3, the valve list carries 1 and 3.
    for (size_t i = 1; i < JunctionsProgramState().CustomJcts.size(); ++i) {
        const auto& component = JunctionsProgramState().CustomJcts[i];
        if (!component || component->JctType != jctType) continue;
        if (database != 0 && component->DBSourceNum != database) continue;
        entries.emplace_back(component->CustomName, static_cast<int32_t>(i));
    }
    if (entries.empty() && addNone) entries.emplace_back("None", 0);
    return entries;
}

int16_t CheckCustomComponentName(std::string& customName) {
    // The lookup gets the name as given; trimming serves just the test for an undefined name
    // below.
    if (const int16_t position = FindCustomJunctionByName(customName); position > 0) return position;
    const std::string name = TextBasics::trimmed(customName);
    if (!isDefined(name) || TextBasics::equalsIgnoringCase(name, "(None)")) return 0;
    platform::Beep();
    COMMON::ShowMessage("Error reading in custom junction component '" + customName + "'." +
                            " This component is no longer in your user data file.",
                        platform::vbExclamation);
    // This change to the caller's text is what keeps the message from coming again: on the next
    // check "None" counts as undefined and returns 0 silently.
    customName = "None";
    return 0;
}

void ApplyCustomComponentToJunction(const Model& model, int16_t component, const std::vector<int16_t>& jctIndexes,
                                    int16_t dataReady, bool prepare, int16_t& ErrFlag) {
    ErrFlag = 0;
    JunctionsModelModuleState& junctions = model.JunctionList();
    if (jctIndexes.empty()) return;
    CCustomJct* entry = nullptr;
    // Positions of 0 and below skip this check and leave entry null; the data then comes from the
    // scratch junction already in slot 0.
    if (component >= 1) {
        if (static_cast<size_t>(component) >= JunctionsProgramState().CustomJcts.size() || !JunctionsProgramState().CustomJcts[static_cast<size_t>(component)]) {
            ErrFlag = 1;
            return;
        }
        entry = JunctionsProgramState().CustomJcts[static_cast<size_t>(component)].get();
    }
    if (junctions.Junctions.empty()) junctions.Junctions.resize(1);
    // Without a component the scratch junction decides the type. If slot 0 is empty as well, the
    // type is 0 and the call ends with ErrFlag 1 at the scratch test.
    int16_t jctType = entry ? entry->JctType : (junctions.Junctions[0] ? junctions.Junctions[0]->JctType : int16_t{0});
    // A missing scratch junction is built even when prepare is false, since the component's data
    // needs an object to land in.
    if (entry && (prepare || !junctions.Junctions[0])) {
        COMPDATA::RemoveJunctionFromTypeArray(junctions, 0, true);
        int16_t status = 0;
        COMPDATA::AddJunctionFromDataLine(junctions, model.PipeGroups(), "", 0, jctType, false, status);
    }
    CJctCommon* scratch = junctions.Junctions[0].get();
    if (!scratch) {
        ErrFlag = 1;
        return;
    }

    std::string componentName = "None";
    if (entry) {
        // With dataReady -1 nothing is loaded here, and for that reason neither the failure path
        // nor the end of the function unloads.
        if (dataReady != -1) entry->SetUpCustomData(ErrFlag, {});
        // A component that cannot be read must not hand the scratch junction's earlier data to the junctions.
        if (ErrFlag != 0 || !entry->InternalJctObj()) {
            if (ErrFlag == 0) ErrFlag = 1;
            if (dataReady != -1) entry->UnloadCustomData();
            if (prepare) COMPDATA::RemoveJunctionFromTypeArray(junctions, 0, true);
            return;
        }
        scratch->SetInternalToCustomJct(*entry);
        scratch->CustomName = entry->CustomName;
        // Compressors take all the component's sets, other types at most the first: a component
        // with 3 sets gives 3 for type 17 and 1 for type 8. The sets enter the model once, before
        // the junction loop, so the junctions share them.
        const int16_t sets = jctType == kCompressorFan ? entry->NumRawDataSets() : std::min<int16_t>(1, entry->NumRawDataSets());
        for (int32_t k = 1; k <= sets; ++k)
            if (auto set = entry->RawDataSet(k)) COMPDATA::ApplyRawDataSetChange(model.RawData(), *set, 1);
        componentName = entry->CustomName;
    }

    bool changed = false;
    for (const int16_t index : jctIndexes) {
        // Index 0 is the scratch junction itself and is skipped, as are empty slots and indexes
        // past the end.
        if (index < 1 || static_cast<size_t>(index) >= junctions.Junctions.size() || !junctions.Junctions[static_cast<size_t>(index)]) continue;
        CJctCommon& jct = *junctions.Junctions[static_cast<size_t>(index)];
        if (jct.JctType != jctType) continue;
        // Position 0 still compares names, against "None", so it reaches the junctions that name
        // no component; a negative position skips the comparison.
        if (component >= 0 && !TextBasics::equalsIgnoringCase(jct.CustomName, componentName)) continue;
        if (jctType == kCompressorFan)
            applyToCompressor(model.RawData(), jct, *scratch, entry);
        else
            applyToOtherType(model.RawData(), jct, *scratch, entry);
        changed = true;
    }
    // The current scenario records the junctions' new data; its children keep only their own differences.
    if (changed && model.Files().ScenarioManager) model.Files().ScenarioManager->UpdateCurrentScenario(model, true);

    if (entry) {
        if (dataReady != -1) entry->UnloadCustomData();
        if (prepare) COMPDATA::RemoveJunctionFromTypeArray(junctions, 0, true);
    }
}

}  // namespace CUSTOM

// The CUSTOM qualifier selects the free function; without it the call would look up this member.
// The interface has no way to hand back errFlag, so a caller sees a failed load only as unchanged
// junctions.
void CustomComponentLibrary::ApplyCustomComponentToJunction(int16_t component, const std::vector<int16_t>& jctIndexes) {
    int16_t errFlag = 0;
    CUSTOM::ApplyCustomComponentToJunction(model_, component, jctIndexes, 0, true, errFlag);
}
