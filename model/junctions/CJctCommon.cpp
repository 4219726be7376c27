// CJctCommon: identity, icon, elevation, type object, definedness and parameter changes.
#include "model/junctions/CJctCommon.h"

#include "foundation/ChangeCodes.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumericUtilities.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionPreferences.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

constexpr int16_t kJctCommonCompressor = code(JctTypeCode::CompressorFan);

float lengthFactorToFeet(const std::string& units) { return Units::GetLengthFactorToFeet(units); }

// Reads the program's active preferences, not the settings of the model passed to the constructor.
// A family without a preferred unit holds an empty string and yields the fallback. The family
// number indexes the list unchecked, so it must be one of the Units constants.
std::string preferredUnit(int family, const char* fallback) {
    const std::string unit = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
    return unit.empty() ? fallback : unit;
}

}  // namespace

CJctCommon::CJctCommon() : CJctCommon(BuiltInPipesModelSettings()) {}

// Keeps a pointer to the model's workspace preferences, which JctIconSize reads later, so the
// settings object must outlive the junction. The label, elevation and design values are taken once
// here and do not follow later changes of the preferences.
CJctCommon::CJctCommon(const PipesModelSettings& model) : modelWorkspace_(&model.WorkspacePrefs) {
    const JunctionPreferences& prefs = JunctionsProgramState().JctPreferences;
    const WorkspacePreferences& workspacePrefs = model.WorkspacePrefs;
    ShowNameNum = workspacePrefs.ShowNameNumber;
    // Visual report show flags: bit 4 always, bit 5 with the full workspace display, bits 1 and 2 as the label.
    CommonNumbers::SetBitFlag(1, 4, ShowOnVR);
    if (ShowOnWorkspace == 5) CommonNumbers::SetBitFlag(1, 5, ShowOnVR);
    if (ShowNameNum == 1 || ShowNameNum == 3) CommonNumbers::SetBitFlag(1, 1, ShowOnVR);
    if (ShowNameNum == 2 || ShowNameNum == 3) CommonNumbers::SetBitFlag(1, 2, ShowOnVR);
    WSLabelFontName = workspacePrefs.LabelFontName;
    WSLabelFontSize = workspacePrefs.LabelFontSize;
    WSLabelFontBold = workspacePrefs.LabelFontBold ? -1 : 0;
    WSLabelFontItalic = workspacePrefs.LabelFontItalic ? -1 : 0;
    WSLabelColor = workspacePrefs.LabelColor;
    const ParameterPreferences& parameters = model.ParameterPrefs;
    // If the default equals the elevation already held, the second setter returns early; the value
    // in feet is right even so, because the unit setter has converted it.
    if (parameters.PresetsElevation() && CommonStrings::IsStringDefined(parameters.DefaultElevationUnits)) {
        ElevationUnits(parameters.DefaultElevationUnits);
        Elevation(parameters.DefaultElevation);
    }
    DesignFactor = prefs.JctDesignFactor;
    InitialPressureType = prefs.InitialPressureType;
    costDBs_.push_back(kAllCostDBs);
    costMultUnits_ = preferredUnit(Units::PercentFractionalUnits, "Percent");
    // A multiplier that changes nothing is 100 when expressed in percent and 1 when expressed as a
    // fraction, so the unit has to be known first.
    const float neutral = costMultUnits_ == "Percent" ? 100.0f : 1.0f;
    for (int32_t type = 1; type <= 3; ++type) costMults_.push_back({type, neutral});
    ServiceUnits = preferredUnit(Units::TimeLongUnits, "years");
    // Half of what the image leaves free of 480, which centres it: a ToolboxImageWidth of 32 gives
    // an offset of 224.
    imageOffset_ = (480.0f - prefs.ToolboxImageWidth) / 2.0f;
    ownItems_.push_back({"Elevation", 0});
}

// The cost items go while the type object still exists. That object is held by both specific_ and
// typed_, so resetting the first does not yet end it; clearing the second gives up the junction's
// last hold on it.
CJctCommon::~CJctCommon() {
    WORKMOD::JunctionDestroyed();
    RemoveAllCostItems();
    specific_.reset();
    typed_.clear();
}

// ---------------------------------------------------------------- identity

void CJctCommon::Name(const std::string& value) {
    const std::string cleaned = CommonStrings::ReplaceLineBreaksWithSpaces(value);
    // The cleaned text is compared, so a name that differs from the current one only by line
    // breaks turned into spaces causes no redraw and no relabelling.
    if (cleaned == name_) return;
    PipesState().WorkspaceRedrawNeeded = true;
    name_ = cleaned;
    if (!loadFlag_) relabelKeepingMarks(*this, number_);
}

void CJctCommon::JctIndex(int16_t value) {
    if (value == jctIndex_) return;
    jctIndex_ = value;
    // The type object carries its own copy of the index, which must follow this one. A type object
    // made later gets it in InitializeJctType.
    if (specific_) specific_->ParentJctIndex = value;
}

void CJctCommon::Number(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int16_t newNumber) {
    renumber(&junctions, rawData, newNumber);
}

// Without the list the goal seek references and raw data links could not follow the number, so a
// real change outside loading throws std::logic_error. Setting the same number again is harmless
// and passes.
void CJctCommon::Number(int16_t newNumber) {
    if (!loadFlag_ && newNumber != number_)
        throw std::logic_error("Junction " + std::to_string(number_) + " renumbered without its list");
    renumber(nullptr, nullptr, newNumber);
}

// Carries a new number to everything that refers to the junction by its old one. Null junctions or
// rawData skip the steps that need them. number_ changes late, after the registers and pipes have
// been told, and the old number is kept aside for them and for the label.
void CJctCommon::renumber(JunctionsModelModuleState* junctions, CRawDataManager* rawData, int16_t newNumber) {
    if (newNumber == number_) return;
    const int16_t oldNumber = number_;
    // While loading, the registers keyed by number are left alone; the label tag, icon, pipes and
    // number_ below are still brought up to date.
    if (!loadFlag_) {
        JctScenarios* scenarios = Link<JctScenarios>::get();
        const std::string path = scenarios ? scenarios->CurrentPathName() : std::string();
        if (auto* tags = Link<JctTagRegister>::get()) tags->ChangeJctTag(oldNumber, newNumber, path, JctType);
        if (scenarios) {
            scenarios->RenameInCurrent(kJunctionObjectKind, oldNumber, newNumber, name_, JctType);
            scenarios->RenameInChildren(path, kJunctionObjectKind, oldNumber, newNumber, name_, JctType);
        }
        if (auto* bookmarks = ModelBookmarksLink::get())
            bookmarks->ChangeBookmarkTag(oldNumber, newNumber, ModelObjectType::Junction);
        if (auto* groups = ModelGroupsLink::get()) groups->ChangeObjTag(ModelObjectType::Junction, oldNumber, newNumber);
        // If a parent scenario still uses the old number, the goal seek references keep it, since
        // it remains a valid junction there.
        const bool usedInParents = scenarios && scenarios->IsTagUsedInParents(kJunctionObjectKind, oldNumber);
        if (!usedInParents && junctions && junctions->GoalSeekReferences)
            junctions->GoalSeekReferences->ChangeObjTag(ModelObjectType::Junction, oldNumber, newNumber);
        if (CommonStrings::IsStringDefined(RawDataFileName) && rawData) {
            const int16_t scenario = scenarios ? scenarios->CurrentScenarioIndex() : 0;
            // The file reference is keyed by junction number and scenario, so it is taken out
            // under the old number and entered under the new one. Without scenarios the index is
            // 0.
            rawData->RemoveRawDataReference(RawDataFileName, oldNumber, scenario);
            rawData->AddRawDataReference(RawDataFileName, newNumber, scenario, kJunctionObjectKind);
        }
        if (specific_ && junctions) specific_->UpdateRawDataLink(*junctions, rawData, oldNumber, newNumber);
    }
    JctWorkspace* workspace = Link<JctWorkspace>::get();
    if (workspace && WSLabelIndex > 0) workspace->SetLabelTag(WSLabelIndex, newNumber);
    if (JunctionsProgramState().JctPreferences.IconMode == 2)
        if (auto* icons = Link<JctIconManager>::get()) icons->RenameTag(oldNumber, newNumber);
    PipesState().WorkspaceRedrawNeeded = true;
    JctPipeAccess& pipes = JctPipes();
    // Positions start at 1 and a tag of 0 marks an empty place. The sign of the tag is passed on
    // as 1 or -1, so a pipe stored as -7 has its -1 side updated with the new number.
    for (int16_t position = 1; position <= lastPipePosition(); ++position) {
        const int16_t tag = pipeTags_[static_cast<size_t>(position)];
        if (tag == 0) continue;
        const int16_t pipeIndex = PipeIndex(position);
        if (pipeIndex >= 1 && pipeIndex <= pipes.NumPipes())
            pipes.UpdateJctTag(pipeIndex, static_cast<int16_t>(tag > 0 ? 1 : -1), newNumber, jctIndex_, true);
    }
    number_ = newNumber;
    WORKMOD::JunctionRenumbered(*this);
    // The label still reads with the old number at this point, so that number is needed to find
    // the flow marks behind it.
    if (!loadFlag_) relabelKeepingMarks(*this, oldNumber);
}

// Reports the number to the tag register and scenarios as a change from 0, even while loading.
// Unlike renumber it leaves pipes, bookmarks, groups, goal seek references and raw data untouched,
// so it does not suit a junction that others already refer to by number.
void CJctCommon::UpdateTagOnly(int16_t newTag) {
    JctScenarios* scenarios = Link<JctScenarios>::get();
    const std::string path = scenarios ? scenarios->CurrentPathName() : std::string();
    if (auto* tags = Link<JctTagRegister>::get()) tags->ChangeJctTag(0, newTag, path, JctType);
    if (scenarios) {
        scenarios->RenameInCurrent(kJunctionObjectKind, 0, newTag, name_, JctType);
        scenarios->RenameInChildren(path, kJunctionObjectKind, 0, newTag, name_, JctType);
    }
    PipesState().WorkspaceRedrawNeeded = true;
    relabelKeepingMarks(*this, number_);
    number_ = newTag;
    WORKMOD::JunctionRenumbered(*this);
}

// Number 12 named Feed with two spaces gives "J12  (Feed)". An empty name, or the type's default
// name when that is to be hidden, leaves just "J12". A negative space count is treated as 0.
std::string CJctCommon::NumberAndName(bool ShowJ, int16_t NumSpaces, bool HideNameIfDefaultName) const {
    const std::string prefix = ShowJ ? "J" : "";
    const bool hide = name_.empty() ||
                      (HideNameIfDefaultName && name_ == COMPDATA::GetJunctionTypeName(JctType));
    if (hide) return prefix + std::to_string(number_);
    return prefix + std::to_string(number_) + std::string(static_cast<size_t>(std::max<int16_t>(NumSpaces, 0)), ' ') +
           "(" + name_ + ")";
}

std::string CJctCommon::JctLabelText(const WorkspacePreferences& prefs) const {
    const std::string plain = "J" + std::to_string(number_);
    // A branch with flow into the junction gets the down mark and one with flow out of it the up
    // mark; an assigned flow goes by its position instead of its sign. Zero flow has no mark, so
    // number 4 then reads "J4".
    if (prefs.ShowFlowMarks && specific_) {
        if (JctType == code(JctTypeCode::Branch) && specific_->BoundaryFlow() != 0.0f)
            return plain + " " + (specific_->BoundaryFlow() > 0.0f ? prefs.FlowMarkDown : prefs.FlowMarkUp);
        if (JctType == code(JctTypeCode::AssignedFlow) && specific_->Flow() != 0.0f)
            return plain + " " + (specific_->Position() == 0 ? prefs.FlowMarkDown : prefs.FlowMarkUp);
    }
    return plain;
}

// Breaks a name longer than ten characters at the space nearest its middle, searching outwards and
// trying the left side first. "Main Feed Branch" has 16 characters, so the search starts at
// position 8 and finds the space at 10, giving "Main Feed" and "Branch". If no space is found, the
// whole name stays on the first line.
void CJctCommon::SplitNameLines() {
    const std::string name = TextBasics::trimmed(name_);
    const int32_t n = static_cast<int32_t>(name.size());
    FirstNameLine = name;
    SecondNameLine.clear();
    if (n <= 10) return;
    const int32_t middle = n / 2;
    for (int32_t i = 0; i <= middle - 2; ++i) {
        for (int32_t position : {middle - i, middle + i}) {
            if (position < 1 || position > n || name[static_cast<size_t>(position - 1)] != ' ') continue;
            FirstNameLine = name.substr(0, static_cast<size_t>(position - 1));
            SecondNameLine = name.substr(static_cast<size_t>(position));
            return;
        }
    }
}

// Works the marks out afresh from the preferences given, whereas relabelKeepingMarks has no
// preferences at hand and carries over the marks of the present text.
void CJctCommon::UpdateJctLabel(const WorkspacePreferences& prefs, bool UpdateLocation) {
    SplitNameLines();
    LabelText = JctLabelText(prefs);
    if (auto* workspace = Link<JctWorkspace>::get()) workspace->UpdateJctLabel(*this, UpdateLocation);
}

// Replaces the number in the label and keeps what follows it: "J12 v" renumbered to 15 becomes
// "J15 v". labelledNumber must be the number the text was built with, or the marks are lost.
void CJctCommon::relabelKeepingMarks(const CJctCommon& labelled, int16_t labelledNumber) {
    SplitNameLines();
    // The marks follow the number after a space; a text of another number, or none, carries none.
    const std::string plain = "J" + std::to_string(labelledNumber);
    const std::string& text = labelled.LabelText;
    // The space is tested as well because "J1" is also the start of "J12", whose last digit would
    // otherwise pass for a mark.
    const bool marked = text.size() > plain.size() && text.compare(0, plain.size(), plain) == 0 && text[plain.size()] == ' ';
    // text may refer to the very LabelText assigned here; the new string is complete before the
    // assignment, so the marks are read in time.
    LabelText = "J" + std::to_string(number_) + (marked ? text.substr(plain.size()) : std::string());
    if (auto* workspace = Link<JctWorkspace>::get()) workspace->UpdateJctLabel(*this, true);
}

// ---------------------------------------------------------------- icon

void CJctCommon::ImageSize(float value) {
    if (value == imageSize_) return;
    // Sizes are compared before and after because two codes can give the same size. Moving the
    // corner by half the difference keeps the icon centred: going from 32 to 16 shifts left and
    // top by 8.
    const float before = JctIconSize();
    imageSize_ = value;
    const float after = JctIconSize();
    if (before != after && !ThisIsATempObj) {
        imageLeftBase_ += (before - after) / 2.0f;
        imageTopBase_ += (before - after) / 2.0f;
    }
}

// Not const, because a code that names no size is replaced by -1 for good. With -1 the size
// follows the model's percentage, so a width of 32 at 150 percent gives 48.
float CJctCommon::JctIconSize() {
    const float width = JunctionsProgramState().JctPreferences.ToolboxImageWidth;
    // The code comes from a file and may be any number (1E+31, NaN): only the small whole codes name a size,
    // and only those are turned into an integer.
    if (imageSize_ >= -1.0f && imageSize_ <= 5.0f && std::trunc(imageSize_) == imageSize_) {
        switch (static_cast<int>(imageSize_)) {
        case 0: return width;
        case 1: return 0.75f * width;
        case 2: return 0.5f * width;
        case 3: return 0.25f * width;
        case 4: return 2.0f * width;
        case 5: return 1.5f * width;
        case -1: break;
        default: imageSize_ = -1.0f; break;
        }
    } else {
        imageSize_ = -1.0f;
    }
    return width * 0.01f * static_cast<float>(modelWorkspace_->IconSizePercent);
}

// ShowNameNum is read as two flags: 3 shows both texts, and 0, which textType 0 asks about, shows
// neither. An unknown textType counts as not shown.
bool CJctCommon::IsTextShownOnWksp(int16_t textType) const {
    switch (textType) {
    case 0: return ShowNameNum == 0;
    case 1: return CommonNumbers::GetBitFlag(1, ShowNameNum) != 0;
    case 2: return CommonNumbers::GetBitFlag(2, ShowNameNum) != 0;
    default: return false;
    }
}

// ---------------------------------------------------------------- elevation

void CJctCommon::Elevation(float value) {
    if (value == elevation_) return;
    elevation_ = value;
    // Without a unit the number is kept but not converted; ElevationUnits converts it once a unit
    // is set. The outlet follows the inlet unless a second elevation is in use.
    if (CommonStrings::IsStringDefined(elevationUnits_)) {
        elevationFeet_ = elevation_ * lengthFactorToFeet(elevationUnits_);
        if (!SecondElevationUsed) elevationOutFeet_ = elevationFeet_;
    }
}

void CJctCommon::ElevationOut(float value) {
    if (value == elevationOut_) return;
    elevationOut_ = value;
    // With no second elevation in use the value is merely remembered, and the outlet in feet stays
    // equal to the inlet.
    if (SecondElevationUsed && CommonStrings::IsStringDefined(elevationUnits_))
        elevationOutFeet_ = elevationOut_ * lengthFactorToFeet(elevationUnits_);
}

void CJctCommon::ElevationUnits(const std::string& value) {
    if (CommonStrings::IsStringUndefined(TextBasics::trimmed(value))) {
        // An undefined unit in whatever form is stored as "None", the exact text IsJctDefined
        // compares with. The entered elevations are kept, so a unit set later converts them again.
        elevationUnits_ = "None";
        elevationFeet_ = 0.0f;
        elevationOutFeet_ = 0.0f;
        return;
    }
    elevationUnits_ = TextBasics::trimmed(value);
    const float factor = lengthFactorToFeet(elevationUnits_);
    elevationFeet_ = elevation_ * factor;
    elevationOutFeet_ = SecondElevationUsed ? elevationOut_ * factor : elevationFeet_;
}

float CJctCommon::JctElevation(int16_t Location) const {
    // Location 2 gives the outlet when a second elevation is in use; other locations get the inlet
    // value.
    return Location == 2 && SecondElevationUsed ? elevationOutFeet_ : elevationFeet_;
}

// ---------------------------------------------------------------- type object

CJctType* CJctCommon::TypedObject(int16_t jctType) const {
    // Null results both for a code that names no type and for a type whose object has not been
    // made, so callers must test the result.
    if (!COMPDATA::NamesJctType(jctType)) return nullptr;
    return typed_.get(jctType).get();
}

void CJctCommon::releaseJctType() {
    specific_.reset();
    // JctType is the key of the slot to empty, so it may be set to 0 only afterwards. Objects held
    // for other types stay in place.
    typed_.set(JctType, nullptr);
    JctType = 0;
}

void CJctCommon::resetPipeLists() {
    // One entry more than the pipe limit, because positions start at 1: a limit of 25 gives 26
    // entries. maxNumPipes_ must be current before the call, and existing pipe connections are
    // forgotten.
    pipeTags_.assign(static_cast<size_t>(std::max<int16_t>(maxNumPipes_, 0)) + 1, 0);
    pipeIndexes_.assign(pipeTags_.size(), 0);
    setNumJctTypePipes(0);
}

void CJctCommon::setCompressorCostDefaults() {
    energyCostDBs_.assign(1, kAllCostDBs);
    // Cutting back to the three entries made by the constructor first means that a repeated call
    // does not add type 9 twice.
    costMults_.resize(3, {0, 0.0f});
    costMults_.push_back({9, costMultUnits_ == "Percent" ? 100.0f : 1.0f});
}

void CJctCommon::InitializeJctType(int16_t JctTypeValue) {
    InitializeJctType(JctTypeValue, BuiltInPipesModelSettings().ParameterPrefs);
}

// Replaces the type object with a new one of the given type. If the factory makes none, JctType
// keeps the code but specific_ stays null, and the name, condition and pipe lists are left as they
// were.
void CJctCommon::InitializeJctType(int16_t JctTypeValue, const ParameterPreferences& parameters) {
    releaseJctType();
    JctType = JctTypeValue;
    std::shared_ptr<CJctType> object = JctTypeFactory::Create(JctTypeValue);
    if (!object) return;
    typed_.set(JctTypeValue, object);
    specific_ = object;
    if (JctTypeValue == kJctCommonCompressor) setCompressorCostDefaults();
    std::string name;
    int16_t condition = -1;
    // Fills in the name, pipe limit and condition by reference, which the steps below use. The
    // preferences come after it so that they win over the defaults the type sets for itself.
    specific_->InitializeJctType(name, maxNumPipes_, condition);
    specific_->TakeParameterDefaults(parameters);
    specific_->ParentJctIndex = jctIndex_;
    JctDataVersion = specific_->JctTypeVerNum;
    Name(name);
    SpecialCondition(condition);
    specific_->NumJctTypePipes = 0;
    numJctTypePipes_ = 0;
    resetPipeLists();
    if (JctTypeValue == kJctCommonCompressor) DesignFactor = JunctionsProgramState().JctPreferences.CompressorDesignFactor;
}

// Selects an object already present in typed_ and makes none itself, so specific_ may be null
// although the result is true. An unknown code returns false and leaves no type selected.
bool CJctCommon::SetInteralToJctType(int16_t LocalJctType, bool InitJctType) {
    specific_.reset();
    if (!COMPDATA::NamesJctType(LocalJctType)) return false;
    specific_ = typed_.get(LocalJctType);
    if (InitJctType) {
        JctType = LocalJctType;
        if (specific_) {
            std::string discardedName;
            int16_t discardedCondition = -1;
            // The name and condition land in throwaway variables so that the junction keeps its
            // own; the pipe limit is taken over and sizes the lists reset below.
            specific_->InitializeJctType(discardedName, maxNumPipes_, discardedCondition);
            JctDataVersion = specific_->JctTypeVerNum;
        }
        resetPipeLists();
        if (LocalJctType == kJctCommonCompressor) DesignFactor = JunctionsProgramState().JctPreferences.CompressorDesignFactor;
    }
    return true;
}

// Makes one object for each listed type but selects none: specific_ is null and JctType is 0 until
// SetInteralToJctType picks one.
void CJctCommon::SetObjWithAllJctTypes() {
    releaseJctType();
    // The field order of the typed references.
    static constexpr int16_t kFieldOrder[] = {5, 1, 10, 17, 9, 11, 6, 3, 20, 15, 12, 4, 21, 14, 26, 16, 2, 7, 27, 8, 13};
    for (int16_t jctType : kFieldOrder) typed_.set(jctType, JctTypeFactory::Create(jctType));
}

int16_t CJctCommon::GetJctTypeVerNum(int16_t LocalJctType) const {
    const CJctType* object = LocalJctType == 0 ? specific_.get() : TypedObject(LocalJctType);
    return object ? object->JctTypeVerNum : 0;
}

void CJctCommon::SetDataOrigin(int16_t SlotNumber, const std::string& ScenarioName) {
    // The type code sits in the hundreds of the slot number, so slot 1203 goes to type 12. A slot
    // whose type has no object is ignored.
    const int16_t jctType = static_cast<int16_t>(SlotNumber / 100);
    if (CJctType* object = TypedObject(jctType)) object->SetDataOrigin(SlotNumber, ScenarioName);
}

namespace {

// Decides which types have a state of their own. For other codes GetJctState gives 0 and
// PutJctState does nothing.
bool hasJctState(int16_t jctType) {
    return jctType == 8 || jctType == 9 || jctType == 10 || jctType == 21 || jctType == kJctCommonCompressor;
}

}  // namespace

int16_t CJctCommon::GetJctState() const {
    return specific_ && hasJctState(JctType) ? specific_->GetJctState() : static_cast<int16_t>(0);
}

void CJctCommon::PutJctState(int16_t state) {
    if (specific_ && hasJctState(JctType)) specific_->PutJctState(state);
}

// ---------------------------------------------------------------- checks

int16_t CJctCommon::IsJctDefined(const CRawDataManager* rawData, bool AllowExtendedResults, bool UpdateTheCheckList) {
    ownItems_.assign(1, {"Elevation", 0});
    int16_t reset = -2;
    std::string ignored;
    // A line number of -2 makes the type object reset its own list, so no state of an earlier
    // check remains when the checks below fill it.
    if (specific_) specific_->GetPropertyDefinedString(reset, 0, true, ignored);
    const bool elevationDefined = elevationUnits_ != "None";
    ownItems_[0].State = elevationDefined ? 1 : 0;
    bool connections = false;
    bool properties = false;
    if (specific_) {
        // A check that fails with an error has not shown the junction complete: it counts as not defined, so
        // that an incomplete junction never reaches the solver.
        try {
            connections = specific_->JctConnectionsOK(*this);
        } catch (const std::exception&) {
            connections = false;
        }
        try {
            properties = specific_->JctPropertiesOK(*this, rawData, AllowExtendedResults);
        } catch (const std::exception&) {
            properties = false;
        }
    }
    // Complete leaves the connections out, which sets the results apart: -1 means nothing is
    // lacking, 1 that only the connections are, and 2 that the elevation is undefined while the
    // properties are in order. Without AllowExtendedResults the last two become 0.
    const bool complete = elevationDefined && properties;
    int16_t result = 0;
    if (complete && connections) result = -1;
    else if (complete && AllowExtendedResults) result = 1;
    else if (properties && AllowExtendedResults) result = 2;
    const bool defined = result != 0;
    // Compared with the previous state before Defined is overwritten below, so the checklist hears
    // of changes alone. The results 1 and 2 count as defined here but are not reported to it.
    if (UpdateTheCheckList && defined != Defined) {
        if (result == -1 || result == 0)
            if (auto* checklist = ModelChecklistLink::get()) checklist->UpdateChecklistStatus(1, result == -1);
        PipesState().WorkspaceRedrawNeeded = true;
    }
    Defined = defined;
    if (auto* workspace = Link<JctWorkspace>::get())
        if (WSLabelIndex > 0 && workspace->IsShowObjectStatusChecked()) workspace->SetLabelStatusColour(*this);
    return result;
}

// Walks the junction's own items and then those of the type object as one list. PrevLineNumber
// says what is wanted: -2 resets, another negative value asks for the number of lines, 0 starts,
// and a positive value goes on after that line. It comes back as 0 when nothing is left.
void CJctCommon::GetPropertyDefinedString(int16_t& PrevLineNumber, int16_t ReturnStatus, bool DefinitionOnly,
                                          std::string& DefinedString) {
    const int16_t ownLines = static_cast<int16_t>(ownItems_.size());
    if (PrevLineNumber == -2) {
        ownItems_.assign(1, {"Elevation", 0});
        if (specific_) specific_->GetPropertyDefinedString(PrevLineNumber, ReturnStatus, DefinitionOnly, DefinedString);
        return;
    }
    if (PrevLineNumber < 0) {
        WalkDefinedItems(ownItems_, PrevLineNumber, ReturnStatus, DefinitionOnly, DefinedString);
        int16_t typeCount = -1;
        if (specific_) specific_->GetPropertyDefinedString(typeCount, ReturnStatus, DefinitionOnly, DefinedString);
        PrevLineNumber = static_cast<int16_t>(PrevLineNumber + std::max<int16_t>(typeCount, 0));
        return;
    }
    if (PrevLineNumber < ownLines) {
        WalkDefinedItems(ownItems_, PrevLineNumber, ReturnStatus, DefinitionOnly, DefinedString);
        // A 0 means the junction's own items hold nothing further to report, and the walk goes on
        // into the type's items within the same call.
        if (PrevLineNumber != 0) return;
    }
    if (!specific_) {
        PrevLineNumber = 0;
        DefinedString.clear();
        return;
    }
    int16_t typeLine = static_cast<int16_t>(std::max<int>(PrevLineNumber - ownLines, 0));
    specific_->GetPropertyDefinedString(typeLine, ReturnStatus, DefinitionOnly, DefinedString);
    PrevLineNumber = typeLine > 0 ? static_cast<int16_t>(typeLine + ownLines) : 0;
}

std::vector<std::string> CJctCommon::ShowSpecWindowStatus(const CRawDataManager* rawData) {
    // The walk below reads item states that this check sets, so it has to come first. It also
    // updates the checklist and the label colour.
    IsJctDefined(rawData, false, true);
    std::vector<std::string> items;
    int16_t line = 0;
    do {
        std::string text;
        GetPropertyDefinedString(line, 0, true, text);
        if (line > 0) items.push_back(text);
    } while (line > 0 && items.size() < 100);
    // The loop above ends when the line comes back as 0, and the limit of 100 stops a walk that
    // does not get there. An empty result is replaced below by a line saying that nothing is
    // missing.
    std::vector<std::string> lines;
    for (size_t i = 0; i < items.size(); ++i)
        lines.push_back(" " + std::to_string(i + 1) + ")   " + TextBasics::trimmed(items[i]));
    if (lines.empty()) lines.push_back("   All Items Defined");
    return lines;
}

// Works out the new value in a local copy and stores it only if the status is 0, so a refused
// change leaves the junction as it was. Parameters not handled here go to the type object, and 2
// is returned when there is none.
int32_t CJctCommon::ChangeJctParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) {
    int32_t status = CommonNumbers::kChangeApplied;
    switch (PrameterID) {
    case 1: {
        float value = elevation_;
        CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, value, status);
        if (status == 0) Elevation(value);
        return status;
    }
    case 2: {
        // An outlet elevation can be changed only while a second elevation is in use; otherwise
        // the change is refused with 3.
        if (!SecondElevationUsed) return 3;
        float value = elevationOut_;
        CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, value, status);
        if (status == 0) ElevationOut(value);
        return status;
    }
    case 3: {
        float value = DesignFactor;
        CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, value, status);
        if (status != 0) return status;
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // factors.
        if (!(value > 0.0f)) return 4;
        DesignFactor = value;
        return 0;
    }
    case 4: {
        // A condition of -1 cannot be changed, and a dead end refuses the change whatever its
        // condition.
        if (specialCondition_ == -1 || JctType == code(JctTypeCode::DeadEnd)) return 4;
        int16_t value = specialCondition_;
        CommonNumbers::ApplyIntegerParamChange(ChangeCode, NewIntParam, value, status);
        if (status != 0) return status;
        if (!specific_) return 2;
        // The type object is given the resulting value, not the raw argument, and may still refuse
        // it; the condition is stored after it agrees.
        status = specific_->ChangeJctSpecificParams(PrameterID, ChangeCode, NewSingleParam, value, NewStringParam);
        if (status == 0) SpecialCondition(value);
        return status;
    }
    default:
        if (!specific_) return 2;
        return specific_->ChangeJctSpecificParams(PrameterID, ChangeCode, NewSingleParam, NewIntParam, NewStringParam);
    }
}

std::string CJctCommon::GetErrorArray(int16_t index) const {
    // The index counts from 1, so index 1 reads errors_[0]; an index outside the list gives an
    // empty text.
    if (index < 1 || index > GetNumErrorArray()) return {};
    return errors_[static_cast<size_t>(index - 1)];
}
