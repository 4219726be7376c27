// CJctCommon: copying another junction at a copy level, carrying loss data across types, the set-up before a
// run, the choked-flow area of Cv valves and the per-scenario archive of the solved values.
#include "model/junctions/CJctCommon.h"

#include "foundation/CRawDataManager.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

#include <cmath>

namespace {

constexpr int16_t kValve = 8;
// This code and kJctCommonCopyCompressor also serve as tail tags in the archive text.
// ArchiveOutput writes them as the literals 9 and 17 while UnarchiveOutput tests these constants,
// so a changed value has to change in both places, and archives already written would then be
// misread.
constexpr int16_t kControlValve = 9;
constexpr int16_t kCheckValve = 10;
constexpr int16_t kOrifice = 12;
constexpr int16_t kVenturi = 13;
constexpr int16_t kScreen = 14;
constexpr int16_t kHeatExchanger = 15;
constexpr int16_t kSpray = 16;
constexpr int16_t kJctCommonCopyCompressor = 17;
constexpr int16_t kGeneralComponent = 20;
constexpr int16_t kReliefValve = 21;

// Membership here has two effects: CdASolver computes the area from Cv data instead of returning
// the stored one, and CdASolverExists reports it as present. Control valves are not in the set.
bool isCvValveType(int16_t jctType) {
    return jctType == kValve || jctType == kCheckValve || jctType == kReliefValve;
}

std::string currentPathName() {
    if (auto* scenarios = Link<JctScenarios>::get()) return scenarios->CurrentPathName();
    return {};
}

// Without a scenario link the answer is 1, so a raw data reference can still be registered under a
// usable scenario index.
int16_t currentScenario() {
    if (auto* scenarios = Link<JctScenarios>::get()) return scenarios->CurrentScenarioIndex();
    return 1;
}

// Gives null for a missing manager, an undefined key or an index of 0 or less, so callers need
// just one null test before they touch the data set.
std::shared_ptr<CRawDataSet> rawDataSetNamed(const CRawDataManager* rawData, const std::string& key) {
    if (!rawData || !CommonStrings::IsStringDefined(key)) return nullptr;
    const int32_t index = rawData->GetDataSetIndex(key);
    return index > 0 ? rawData->RawDataSet(index) : nullptr;
}

std::string jctCommonCopyNumber(double value) { return CommonNumbers::fileTextOfNumber(value); }

// Field readers over the archive text: a field that cannot be read leaves its target as it was.
class ArchiveReader {
public:
    explicit ArchiveReader(const std::string& text) : text_(text) {}
    // The four typed readers and text() share pos_, so fields have to be requested in exactly the
    // order in which ArchiveOutput wrote them. The returned flag tells a caller whether the value
    // was really read.
    bool integer(int16_t& value) { return read(value, [&](int16_t& v, int16_t& s) { READMOD::ParseNextIntegerField(text_, pos_, 0, v, s); }); }
    bool doubleValue(double& value) { return read(value, [&](double& v, int16_t& s) { READMOD::ParseNextDoubleField(text_, pos_, 0, v, s); }); }
    bool single(float& value) { return read(value, [&](float& v, int16_t& s) { READMOD::ParseNextSingleField(text_, pos_, 0, v, s); }); }
    bool boolean(bool& value) { return read(value, [&](bool& v, int16_t& s) { READMOD::ParseNextBooleanField(text_, pos_, 0, v, s); }); }
    bool text(std::string& value) { return read(value, [&](std::string& v, int16_t& s) { READMOD::ParseNextStringField(text_, pos_, 0, v, s, true); }); }
    // A damaged count cannot ask for more fields than the text still holds.
    int64_t fieldsLeft() const { return READMOD::CountFieldsFrom(text_, pos_); }

private:
    // The target changes only when its field was read.
    template <class T, class Read>
    bool read(T& target, Read readField) {
        T value = target;
        int16_t status = 0;
        readField(value, status);
        if (status != READMOD::kFieldRead) return false;
        target = value;
        return true;
    }
    // Held by reference and not copied: the string given to the constructor must outlive the
    // reader, so do not pass a temporary.
    const std::string& text_;
    int32_t pos_ = 1;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Copies

void CJctCommon::CopyMeFrom(const CJctCommon& OtherJct, int16_t CopyLevel, CRawDataManager* rawData) {
    // Passes no constraint manager. A level 4 copy made through this overload therefore adds no
    // constraint names from the other junction.
    CopyMeFrom(OtherJct, CopyLevel, rawData, nullptr);
}

void CJctCommon::CopyMeFrom(const CJctCommon& OtherJct, int16_t CopyLevel, CRawDataManager* rawData,
                            const JctConstraintManager* constraintSets) {
    // Copying onto itself has to stop here: at levels 0 and 1 the common copy first removes this
    // junction's pipes, and these would be the very pipes it is about to read.
    if (&OtherJct == this) return;
    loadFlag_ = true;
    // Levels 6 and 8 touch nothing but the type-specific object. They differ in the level handed
    // on to it: 6 is passed as 6, while 8 is passed as 0.
    if (CopyLevel == 6 || CopyLevel == 8) {
        if (specific_) specific_->CopyJctTypeFrom(rawData, OtherJct, CopyLevel == 6 ? 6 : 0);
        loadFlag_ = false;
        return;
    }
    // Level 9 carries over type, number, name and cost settings and then stops. Pipes, position,
    // elevations and the type-specific data stay as they are.
    if (CopyLevel == 9) {
        JctType = OtherJct.JctType;
        renumber(nullptr, nullptr, OtherJct.Number());
        Name(OtherJct.Name());
        CopyCostSettings(OtherJct);
        loadFlag_ = false;
        return;
    }
    copyCommonData(OtherJct, CopyLevel, rawData, constraintSets);
    // On this path the flag is dropped before the type-specific copy runs, whereas levels 6 and 8
    // keep it raised during that copy.
    loadFlag_ = false;
    if (specific_) specific_->CopyJctTypeFrom(rawData, OtherJct, 0);
    Selected = OtherJct.Selected;
}

void CJctCommon::copyCommonData(const CJctCommon& other, int16_t level, CRawDataManager* rawData,
                                const JctConstraintManager* constraintSets) {
    // Level 4 carries data across to a junction that keeps its own type, so JctType, Defined and
    // the special condition are all held back for it. The level 4 block further down depends on
    // JctType still being this junction's own.
    if (level != 4) JctType = other.JctType;
    JctDataAppNum = other.JctDataAppNum;
    JctDataVersion = other.JctDataVersion;
    // Only levels 0 to 2 take over the number. At level 3, for example, the name and the layout
    // are copied while this junction keeps the number it had.
    if (level >= 0 && level <= 2) renumber(nullptr, nullptr, other.Number());
    Name(other.Name());

    if (level == 0 || level == 1) {
        RemoveAllPipes();
        // Types with fixed pipe positions can have empty slots, so all three are visited instead
        // of relying on the pipe count. With slots 4, 0 and 7, the loop adds pipes 4 and 7 and
        // passes over the zero.
        const int16_t last = HasFixedPipePositions(other.JctType) ? 3 : other.NumberOfPipes();
        for (int16_t i = 1; i <= last; ++i) {
            const int16_t tag = other.PipeNumber(i);
            if (tag != 0) AddPipe(tag, level == 0, false);
        }
    }

    // From level 5 upwards, everything tied to the place and look on the workspace stays
    // untouched: position, labels, visibility flags, label font and image index. Image size and
    // icon choice are copied at every level that reaches this method.
    const bool below5 = level < 5;
    if (below5) {
        ImageLeft(other.ImageLeft());
        ImageTop(other.ImageTop());
    }
    ImageSize(other.ImageSize());
    IconRotation = other.IconRotation;
    IconIndex = other.IconIndex;
    if (level != 4) Defined = other.Defined;
    Locked = other.Locked;
    SecondElevationUsed = other.SecondElevationUsed;
    ElevationUnits(other.ElevationUnits());
    Elevation(other.Elevation());
    ElevationOut(other.ElevationOut());
    // Has to come after the elevation assignments above, because it overrides the outlet elevation
    // and the flag that were just copied.
    if (level == 4 && hasPipeValues()) {
        SecondElevationUsed = false;
        ElevationOut(1e31f);
    }

    XActual = other.XActual;
    YActual = other.YActual;
    ZActual = other.ZActual;
    ActualXYZUnits = other.ActualXYZUnits;
    DesignFactor = other.DesignFactor;
    InitialPressureType = other.InitialPressureType;
    InitialPressure = other.InitialPressure;
    InitialPressureUnits = other.InitialPressureUnits;
    InitialTemperature = other.InitialTemperature;
    InitialTemperatureUnits = other.InitialTemperatureUnits;
    NumInitialConcentrations = other.NumInitialConcentrations;
    CustomName = other.CustomName;
    RawDataFileName = other.RawDataFileName;
    if (level != 4) SpecialCondition(other.SpecialCondition());
    ShowNameNum = other.ShowNameNum;
    if (level < 4) {
        ModelStatus = other.ModelStatus;
        JctClosedBy = other.JctClosedBy;
    }

    if (below5) {
        WorkspaceID = other.WorkspaceID;
        LabelX = other.LabelX;
        LabelY = other.LabelY;
        VRLabelX = other.VRLabelX;
        VRLabelY = other.VRLabelY;
        ShowOnWorkspace = other.ShowOnWorkspace;
        ShowInModelData = other.ShowInModelData;
        ShowInOutput = other.ShowInOutput;
        ShowOnVR = other.ShowOnVR;
    }
    Notes = other.Notes;
    if (below5) {
        WSLabelDefaultLocation = other.WSLabelDefaultLocation;
        WSLabelFontName = other.WSLabelFontName;
        WSLabelFontSize = other.WSLabelFontSize;
        WSLabelFontBold = other.WSLabelFontBold;
        WSLabelFontItalic = other.WSLabelFontItalic;
        WSLabelColor = other.WSLabelColor;
    }

    CopyCostSettings(other);
    if (below5) ImageIndex = other.ImageIndex;

    // Runs after RawDataFileName has been copied, which CopyPressureDropData needs: it looks up
    // the relief curve and registers its data reference under this junction's own name for the
    // file.
    if (level == 4) {
        CopyPressureDropData(rawData, other);
        auto* mine = dynamic_cast<JctPressureDropData*>(specific_.get());
        auto* theirs = dynamic_cast<const JctPressureDropData*>(other.specific_.get());
        // The restricted area is moved separately from the loss values, and only when both types
        // declare that they have one.
        if (mine && theirs && specific_->JctHasRestrictedArea && other.specific_->JctHasRestrictedArea)
            mine->SetRestrictedArea(theirs->RestrictedAreaValue(), theirs->RestrictedAreaUnitsText());
        // A negative flag on either side blocks the transfer, so a junction whose flag is negative
        // is never switched to another setting by this copy.
        if (specific_ && other.specific_ && specific_->OptimizeFlag >= 0 && other.specific_->OptimizeFlag >= 0)
            specific_->OptimizeFlag = other.specific_->OptimizeFlag;
        auto* names = dynamic_cast<JctConstraintNames*>(specific_.get());
        auto* otherNames = dynamic_cast<const JctConstraintNames*>(other.specific_.get());
        const JctConstraintManager* manager = constraintSets;
        // Names are added one at a time and only if the manager knows the set and considers it
        // relevant to this junction's type. If the other junction has three names and one does not
        // apply to this type, two are added. With no manager none are.
        if (names && otherNames && manager && specific_->JctHasConstraints && other.specific_->JctHasConstraints) {
            for (int16_t i = 1; i <= other.specific_->NumConstraints(); ++i) {
                const std::string name = otherNames->ConstraintNameAt(i);
                const int16_t set = manager->GetConstraintSetIndex(name);
                if (set > 0 && manager->IsRelevantConstraintSet(set, JctType)) names->AddConstraintName(name);
            }
        }
    }

    ScenarioName = currentPathName();
    if (level == 0) relabelKeepingMarks(other, other.Number());
}

// Works in three steps: decide by the source type whether there is anything to carry over, adapt a
// copy of the values, then hand them to the target in the form its type accepts. If either side
// has no pressure drop data, or nothing is to be collected, the target stays unchanged.
void CJctCommon::CopyPressureDropData(CRawDataManager* rawData, const CJctCommon& OtherJct) {
    auto* source = dynamic_cast<const JctPressureDropData*>(OtherJct.specific_.get());
    auto* target = dynamic_cast<JctPressureDropData*>(specific_.get());
    if (!source || !target) return;
    const int16_t from = OtherJct.JctType;
    const int16_t lossType = source->PressureDropLossType();
    bool collect = false;
    bool sprayOnly = false;
    bool reliefCurve = false;
    // The source type decides, with the target type as a tie-breaker for loss type 0. A valve with
    // loss type 0 gives its values to a check valve or relief valve but nothing to a screen, while
    // a valve with loss type 2 gives them to either. Source types without a case, control valves
    // among them, transfer nothing.
    switch (from) {
    case kValve: collect = lossType > 0 || JctType == kReliefValve || JctType == kCheckValve; break;
    case kCheckValve: collect = lossType > 0 || JctType == kValve; break;
    case kOrifice: collect = lossType > 0 || source->PressureDropSubType() == 2; break;
    case kVenturi: collect = lossType >= 1; break;
    case kScreen: collect = lossType > 0 || source->PressureDropSubType() == 4; break;
    case kHeatExchanger:
    case kGeneralComponent: collect = true; break;
    // A spray source gives its values away only for loss type 3; the flag then makes the step
    // below strip the base area and user loss, so that these do not reach the new type.
    case kSpray: collect = sprayOnly = lossType == 3; break;
    case kReliefValve:
        reliefCurve = lossType == 5;
        collect = reliefCurve || lossType > 0 || JctType == kValve;
        break;
    default: break;
    }
    if (!collect) return;

    JctPressureDropValues values = source->GetPressureDropValues();
    // Polynomial or other constants are kept only for fit type 1. Count and list are cleared
    // together so that they cannot disagree.
    if (values.CurveFitType != 1) {
        values.NumCurveFitConsts = 0;
        values.CurveFitConsts.clear();
    }
    if (sprayOnly) {
        values.BaseAreaType = 0;
        values.BaseAreaValue = 0.0f;
        values.BaseAreaUnits = "None";
        values.LossValueUser = 0.0f;
        values.LossMultipliers.reset();
    }
    if (reliefCurve) {
        // The relief valve's opening curve ends at its full-open Cv: the new valve takes that as its Cv.
        values.LossType = 0;
        values.PressureType = 0;
        values.PressureUnits = "None";
        values.FlowType = 0;
        values.FlowUnits = "None";
        values.CurveFitType = 0;
        values.NumCurveFitConsts = 0;
        values.CurveFitConsts.clear();
        values.MaxGraphX = 0.0f;
        // Stays at -1 when the data set is absent or empty, or when its last value is negative.
        // With curve values 0, 40 and 120 the result is 120, because the last point is read by the
        // one-based index NumDataPoints().
        values.LossValueUser = -1.0f;
        if (auto set = rawDataSetNamed(rawData, RawDataFileName); set && set->NumDataPoints() > 0) {
            const float last = set->YValue(set->NumDataPoints(), 1);
            if (last >= 0.0f) values.LossValueUser = last;
        }
    }

    if (JctType == kSpray) {
        // A spray accepts nothing but loss type 3. A relief valve's opening curve is turned away
        // here too, since the block above has already set its loss type to 0.
        if (values.LossType != 3) return;
        // Starts from the spray's own values and overlays only the loss curve fields, so its base
        // area, user loss and multipliers survive. Assigning the whole set, as is done for the
        // other types, would overwrite them.
        JctPressureDropValues spray = target->GetPressureDropValues();
        spray.LossType = values.LossType;
        spray.PressureType = values.PressureType;
        spray.PressureUnits = values.PressureUnits;
        spray.FlowType = values.FlowType;
        spray.FlowUnits = values.FlowUnits;
        spray.MaxGraphX = values.MaxGraphX;
        spray.CurveFitType = values.CurveFitType;
        spray.NumCurveFitConsts = values.NumCurveFitConsts;
        spray.CurveFitConsts = values.CurveFitConsts;
        target->SetPressureDropValues(spray);
        return;
    }
    // An orifice or screen receiving carried-over data is put on the subtype for which its own
    // data is collected in the switch above, so a later copy away from it passes that test even
    // with loss type 0.
    if (JctType == kOrifice) target->PressureDropSubType(2);
    if (JctType == kScreen) target->PressureDropSubType(4);
    target->SetPressureDropValues(values);
    // Fit type 2 keeps using the raw data set, so this junction is registered as a user of it
    // under its number and scenario. A converted relief curve had its fit type set to 0 and
    // registers nothing.
    if (values.CurveFitType == 2 && CommonStrings::IsStringDefined(RawDataFileName) && rawData)
        rawData->AddRawDataReference(RawDataFileName, Number(), currentScenario(), 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Solver set-up

void CJctCommon::SetupInitialSolverData(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int32_t SolverType,
                                        bool ClearMessagesFlag, RunHandle run) {
    // Both run copies start from the user's setting for every solver type. The large block that
    // follows, with events and tables, applies to solver type 0 alone.
    SpecialConditionSolver = SpecialCondition();
    SpecialConditionForTimeStep = SpecialCondition();
    auto* extended = dynamic_cast<JctExtendedTimeData*>(specific_.get());
    if (SolverType == 0) {
        // Takes the pressure from the solved output, so those results have to be in place before
        // this call.
        TransientJctPressure = OutputPressureStag;
        if (ClearMessagesFlag) {
            ClearTransientMessages();
            TransientDataExtrapolated = false;
        }
        if (auto set = rawDataSetNamed(rawData, RawDataFileName)) set->SetupArraysInSolverUnits(-1.0f, -1.0f);
        EventStartTime = 0.0f;
        JctHasEvents = specific_ && specific_->JctHasEvents;
        JctSupportsTransientData = specific_ && specific_->JctSupportsTransientData;
        if (auto* run = Link<JctRunSettings>::get()) TimeLastEvent = static_cast<float>(run->TransientStartSeconds());
        if (JctHasEvents && extended) {
            PctDependentValues = extended->PctDependentValuesSetting();
            TransientSpecialCondition = extended->TransientSpecialConditionSetting();
            AbsoluteTime = extended->AbsoluteTimeSetting();
            StartIndex = 1;
            // Copies both events as entered, including the object indexes. The convertEvent calls
            // below then replace those indexes and fill in the solver value, so they have to come
            // after this loop.
            for (int16_t i = 0; i <= 1; ++i) {
                const JctEventSettings settings = extended->Event(i);
                EventRunCopy& copy = events_[static_cast<size_t>(i)];
                copy.RepeatTransient = settings.RepeatTransient;
                copy.EventParameter = settings.EventParameter;
                copy.EventOperator = settings.EventOperator;
                copy.EventFirstLocation = settings.EventFirstLocation;
                copy.EventFirstObject = settings.EventFirstObject;
                copy.EventSecondLocation = settings.EventSecondLocation;
                copy.EventSecondObject = settings.EventSecondObject;
                copy.EventFirstObjectIndex = settings.EventFirstObjectIndex;
                copy.EventSecondObjectIndex = settings.EventSecondObjectIndex;
            }
            TransientData0 = extended->TransientTable(0);
            TransientData1 = extended->TransientTable(1);
            // AbsoluteTime also tells how many events are in use. At 0 the flag starts true and no
            // event is converted; at 1 the flag starts false and the first is converted; from 2
            // upwards both are.
            TransEventFlag = AbsoluteTime < 1;
            for (const auto& table : {TransientData0, TransientData1}) {
                // A table that is missing or has no points is passed over, so either of the two
                // may be absent.
                if (!table || table->NumDataPoints() < 1) continue;
                table->SetupArraysInSolverUnits();
                auto* valve = dynamic_cast<JctPressureDropData*>(specific_.get());
                if (JctType == kValve && valve && valve->PressureDropLossType() == 1) {
                    if (PctDependentValues == 1)
                        table->SetupArraysInSolverUnits(BaseAreaRatio(), valve->GetPressureDropValues().LossValueUser);
                    else if (PctDependentValues == 0)
                        table->SetupArraysInSolverUnits(BaseAreaRatio());
                    table->SetupArraysInCvUnits(PipeIndex(1));
                }
            }
            if (AbsoluteTime > 0) {
                convertEvent(junctions, 0, extended->Event(0));
                if (AbsoluteTime >= 2) convertEvent(junctions, 1, extended->Event(1));
            }
        }
    }
    if (specific_) {
        specific_->SetupInitialSolverData(SolverType, run);
        specific_->SetupRunLinks(junctions);
    }
    // Asked last, after the type-specific set-up has run, so the answer reflects the state that
    // set-up leaves behind. Any solver type other than 0 means no transient.
    if (SolverType != 0)
        TransientExists = false;
    else if (specific_ && specific_->JctHasEvents && extended)
        TransientExists = extended->TransientExistsNow();
}

// Turns the entered threshold into solver units and looks up the watched object by its number, as
// a pipe or a junction depending on the parameter. A time value of 2 in minutes becomes 120. A
// parameter without a case leaves the solver value and the copied indexes untouched.
void CJctCommon::convertEvent(const JunctionsModelModuleState& junctions, int16_t i, const JctEventSettings& settings) {
    EventRunCopy& copy = events_[static_cast<size_t>(i)];
    const float value = settings.EventValue;
    std::string units = settings.EventValueUnits;
    auto factorTo = [&](int family, const char* base) { return value * Units::GetUnitConversionFactor(family, units, base); };
    auto pipeIndex = [](int16_t jctCommonCopyNumber) { return JctPipes().GetPipeIndexByNumber(jctCommonCopyNumber); };
    auto jctIndex = [&junctions](int16_t jctCommonCopyNumber) { return WORKMOD::JctIndexByNumberIn(junctions, jctCommonCopyNumber); };
    switch (settings.EventParameter) {
    case 0:
    // Time events watch no pipe or junction, so no index is looked up.
    case 23: copy.EventValueSolver = factorTo(Units::TimeUnits, "seconds"); break;
    case 1:
    case 2:
        // Absolute pressures go through ConvertPressure because a gauge unit needs an offset as
        // well as a factor, which the plain multiplication in factorTo cannot give.
        copy.EventValueSolver = Units::ConvertPressure(value, units, "psia");
        copy.EventFirstObjectIndex = pipeIndex(settings.EventFirstObject);
        break;
    case 3:
        copy.EventValueSolver = factorTo(Units::MassFlowRateUnits, "lbm/sec");
        copy.EventFirstObjectIndex = pipeIndex(settings.EventFirstObject);
        break;
    case 4:
        copy.EventValueSolver = factorTo(Units::VolumetricFlowRateUnits, "ft3/sec");
        copy.EventFirstObjectIndex = pipeIndex(settings.EventFirstObject);
        break;
    case 22:
        copy.EventValueSolver = factorTo(Units::VelocityUnits, "feet/sec");
        copy.EventFirstObjectIndex = pipeIndex(settings.EventFirstObject);
        break;
    case 5:
    case 6:
        copy.EventValueSolver = factorTo(Units::LengthUnits, "feet");
        copy.EventFirstObjectIndex = pipeIndex(settings.EventFirstObject);
        break;
    case 7:
        // Must precede the conversion: factorTo captures units by reference, so it sees the
        // default filled in here. A value entered without a unit is thus taken as a decimal
        // fraction.
        if (!CommonStrings::IsStringDefined(units)) units = "Decimal";
        copy.EventValueSolver = factorTo(Units::PercentFractionalUnits, "Decimal");
        copy.EventFirstObjectIndex = jctIndex(settings.EventFirstObject);
        break;
    case 8:
    case 9:
    case 10:
        // For these parameters the operator code itself is what is compared, not the entered
        // value: operator 2 gives a solver value of 2.0.
        copy.EventValueSolver = static_cast<float>(settings.EventOperator);
        copy.EventFirstObjectIndex = jctIndex(settings.EventFirstObject);
        break;
    case 11:
    case 12:
    case 24:
        copy.EventValueSolver = Units::ConvertPressure(value, units, "psia");
        copy.EventFirstObjectIndex = jctIndex(settings.EventFirstObject);
        break;
    case 13:
    case 14:
        copy.EventValueSolver = factorTo(Units::LengthUnits, "feet");
        copy.EventFirstObjectIndex = jctIndex(settings.EventFirstObject);
        break;
    case 15:
    case 16:
        // A difference between two pipes: a gauge offset would cancel, so the value converts as a difference.
        copy.EventValueSolver = factorTo(Units::PressureDifferentialUnits, "psid");
        copy.EventFirstObjectIndex = pipeIndex(settings.EventFirstObject);
        copy.EventSecondObjectIndex = pipeIndex(settings.EventSecondObject);
        break;
    case 17:
    case 18:
        copy.EventValueSolver = factorTo(Units::LengthUnits, "feet");
        copy.EventFirstObjectIndex = pipeIndex(settings.EventFirstObject);
        copy.EventSecondObjectIndex = pipeIndex(settings.EventSecondObject);
        break;
    case 19:
        copy.EventValueSolver = factorTo(Units::VolumetricFlowRateUnits, "ft3/sec");
        copy.EventFirstObjectIndex = jctIndex(settings.EventFirstObject);
        break;
    case 25:
        copy.EventValueSolver = factorTo(Units::PercentFractionalUnits, "Decimal");
        copy.EventFirstObjectIndex = jctIndex(settings.EventFirstObject);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Choked-flow area

double CJctCommon::CdASolver(RunHandle run) const {
    auto* valve = dynamic_cast<const JctCvValveData*>(specific_.get());
    // Only Cv valves with loss type 0 get a computed area. All others, and calls made while no
    // solver flow is linked, return the stored value.
    if (!isCvValveType(JctType) || !valve || valve->CvLossType() != 0) return cdASolverStored_;
    const JctSolverFlow* flow = Link<JctSolverFlow>::get();
    if (!flow) return cdASolverStored_;

    PipeEndState state;
    const int16_t first = PipeIndex(1);
    // The sign of the flow in the first pipe picks the side that supplies the gas state: its end 2
    // for forward or zero flow, otherwise end 1 of the second pipe when there are exactly two.
    if (first > 0 && flow->OutputFlowPipe(run, first) >= 0.0) {
        state = flow->PipeEnd(run, first, 2);
    } else if (NumberOfPipes() == 2 && PipeIndex(2) > 0) {
        state = flow->PipeEnd(run, PipeIndex(2), 1);
    } else {
        // With no usable pipe end, the junction's own stagnation values stand in. Static pressure
        // is set equal to stagnation pressure, k and Z come from the first pipe if there is one,
        // and density is computed last because it needs p, T0 and Z.
        const PipeEndState outlet = first > 0 ? flow->PipeEnd(run, first, 2) : PipeEndState{};
        state.P0 = OutputPressureStag;
        state.T0 = OutputTemperatureStag;
        state.p = state.P0;
        state.k = outlet.k;
        state.Z = outlet.Z;
        state.rho = flow->ComputeDensity(state.p, state.T0, OutputRg, state.Z);
    }
    const double phi = flow->GetIsentropicFlowParameter(state.k, state.Z, OutputRg);
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    // This also protects the division by P0 and phi at the end.
    if (!(state.P0 > 0.0) || !(phi > 0.0) || !(state.p > 0.0) || !(state.rho > 0.0)) return 0.0;
    // The solver's own choked-flow factor, so that the junction and the solver's choke handling agree.
    const double N = 63.3 * valve->FpForChoking();
    // Choked mass flow through the valve for the chosen state. At k = 1.4 the ratio under the root
    // is 1, so only xT, pressure and density remain there.
    const double W = valve->CvForChoking() * 0.667 * N *
                     std::sqrt((state.k / 1.4) * valve->XtForChoking() * state.p * state.rho) / 3600.0;
    // Solves the choked nozzle relation W = CdA * P0 * phi / sqrt(T0) for CdA, giving the area
    // that would pass the same choked flow.
    return W * std::sqrt(std::fabs(state.T0)) / (state.P0 * phi);
}

// The type test repeats the one in CdASolver, so the two must change together. True does not
// promise a positive area, as CdASolver can still return 0.0 for an unusable gas state.
bool CJctCommon::CdASolverExists() const {
    auto* valve = dynamic_cast<const JctCvValveData*>(specific_.get());
    if (isCvValveType(JctType) && valve && valve->CvLossType() == 0) return true;
    return cdASolverStored_ > 0.0;
}

// ---------------------------------------------------------------------------------------------------------------
// Result archive

std::string CJctCommon::ArchiveOutput() const {
    // Field order is the format, and UnarchiveOutput reads it back by position. Without
    // concentrations, costs, constraints or a tail, the text is the number, four output values, 0,
    // the model status, 0, then 0,0 for constraints and 0 for the tail.
    std::string text = std::to_string(Number());
    for (double value : {OutputPressureStag, OutputTemperatureStag, OutputEnthalpyStag, OutputRg})
        text += "," + jctCommonCopyNumber(value);
    const int16_t concentrations = NumOutputConcs();
    text += "," + std::to_string(concentrations);
    for (int16_t i = 1; i <= concentrations; ++i) text += "," + jctCommonCopyNumber(OutputConc(i));
    text += "," + std::to_string(ModelStatus);
    text += "," + std::to_string(NumCostTypeAmounts());
    // Three fields per amount, a figure UnarchiveOutput relies on when it limits the count. Commas
    // inside the description are replaced because a comma separates the fields.
    for (int16_t i = 1; i <= NumCostTypeAmounts(); ++i)
        text += "," + std::to_string(CostType(i)) + "," + jctCommonCopyNumber(CostTypeAmount(i)) + "," +
                CommonStrings::ConvertCommasToDelimiter(CostTypeDBDesc(i), {}, true);
    const int16_t n = specific_ ? specific_->NumConstraints() : 0;
    if (specific_ && specific_->JctHasConstraints && NumConstraintStatusParams > 0) {
        text += "," + std::to_string(n) + "," + std::to_string(NumConstraintStatusParams);
        for (int16_t c = 1; c <= n; ++c)
            for (int16_t p = 1; p <= NumConstraintStatusParams; ++p)
                text += "," + std::to_string(ContinousConstraintStatus(c, p));
    } else {
        // Both counts are written even when there are no statuses, so the reader can fetch two
        // integers without knowing the junction's type.
        text += ",0,0";
    }
    // The tail begins with a tag that says what follows: 9 with two fields, 17 with one, or 0 with
    // none.
    if (auto* failure = dynamic_cast<const JctValveFailureData*>(specific_.get()); failure && JctType == kControlValve)
        text += ",9," + CommonNumbers::BoolToFileText(failure->ValveFailedFlag() ? -1 : 0) + "," +
                CommonNumbers::fileTextOfSingle(failure->ValveFailedAt());
    else if (auto* compressor = dynamic_cast<const JctCompressorRunData*>(specific_.get());
             compressor && JctType == kJctCommonCopyCompressor)
        text += ",17," + CommonNumbers::BoolToFileText(compressor->CompressorControlling() ? -1 : 0);
    else
        text += ",0";
    return text;
}

void CJctCommon::UnarchiveOutput(const std::string& ArchiveString) {
    ArchiveReader reader(ArchiveString);
    // Read only to move past the field. The junction keeps its own number whatever the archive
    // holds.
    int16_t ignoredNumber = 0;
    reader.integer(ignoredNumber);
    reader.doubleValue(OutputPressureStag);
    reader.doubleValue(OutputTemperatureStag);
    reader.doubleValue(OutputEnthalpyStag);
    reader.doubleValue(OutputRg);

    int16_t concentrations = 0;
    reader.integer(concentrations);
    // Limits the count to what the text can supply before anything is sized from it: a count of
    // 500 with 12 fields left becomes 12, and a negative one becomes 0.
    concentrations = static_cast<int16_t>(std::clamp<int64_t>(concentrations, 0, reader.fieldsLeft()));
    InitializeConcentrations(concentrations);
    for (int16_t i = 1; i <= concentrations; ++i) {
        double value = 0.0;
        if (reader.doubleValue(value)) OutputConc(i, value);
    }
    reader.integer(ModelStatus);

    int16_t amounts = 0;
    reader.integer(amounts);
    // Each amount takes three fields, so 10 remaining fields allow at most 3 amounts.
    amounts = static_cast<int16_t>(std::clamp<int64_t>(amounts, 0, reader.fieldsLeft() / 3));
    ResetCostTypeAmounts(amounts);
    for (int16_t i = 1; i <= amounts; ++i) {
        int16_t type = 0;
        float amount = 0.0f;
        std::string description;
        if (reader.integer(type)) CostType(i, type);
        if (reader.single(amount)) CostTypeAmount(i, amount);
        if (reader.text(description)) CostTypeDBDesc(i, CommonStrings::ConvertDelimiterToCommas(description, true));
    }

    int16_t n = 0, m = 0;
    reader.integer(n);
    reader.integer(m);
    NumConstraintStatusParams = std::max<int16_t>(m, 0);
    // The number of status fields to consume. For 3 constraints with 4 parameters it is 12; if
    // only 10 fields remain it is 10, which then fails the equality test below and sends the read
    // to the skipping branch.
    const int64_t stored = n > 0 && m > 0 ? std::min<int64_t>(int64_t{n} * m, reader.fieldsLeft()) : 0;
    if (specific_ && specific_->JctHasConstraints && specific_->NumConstraints() == n && m > 0 &&
        stored == int64_t{n} * m) {
        ResetContinousConstraintStatus(m);
        for (int16_t c = 1; c <= n; ++c)
            for (int16_t p = 1; p <= m; ++p) {
                int16_t value = 0;
                if (reader.integer(value)) ContinousConstraintStatus(c, p, value);
            }
    } else {
        // The constraint list changed since the archive was written: its statuses no longer belong to it.
        ResetContinousConstraintStatus(0);
        // The unused statuses still have to be read past, or the tail tag would be taken from the
        // middle of them.
        for (int64_t k = 0; k < stored; ++k) {
            int16_t skipped = 0;
            reader.integer(skipped);
        }
    }

    // Starts at 0 so that a text ending before the tail restores nothing more.
    int16_t tail = 0;
    reader.integer(tail);
    if (tail == kControlValve) {
        if (auto* failure = dynamic_cast<JctValveFailureData*>(specific_.get())) {
            // Begins with the present values, so a field that cannot be read keeps its current
            // setting when both are written back together.
            bool failed = failure->ValveFailedFlag();
            float time = failure->ValveFailedAt();
            reader.boolean(failed);
            reader.single(time);
            failure->SetValveFailure(failed, time);
        }
    } else if (tail == kJctCommonCopyCompressor) {
        if (auto* compressor = dynamic_cast<JctCompressorRunData*>(specific_.get())) {
            bool controlling = compressor->CompressorControlling();
            reader.boolean(controlling);
            compressor->CompressorControlling(controlling);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Library entries

std::string CJctCommon::GetCustomHeader(int16_t LocalJctType) const {
    // The type object's own header comes first. A known type without an object falls back on the
    // library heading, and an unknown type gives an empty string.
    if (CJctType* object = TypedObject(LocalJctType)) return object->GetCustomHeader();
    return COMPDATA::NamesJctType(LocalJctType) ? COMPDATA::GetJctLibraryHeading(LocalJctType) : std::string{};
}

bool CJctCommon::SetInternalToCustomJct(CCustomJct& CustomJct) {
    std::shared_ptr<CJctType> entryObject = CustomJct.InternalJctObjShared();
    // Has to run before the release and the type assignment below, since it compares the old
    // JctType and reads the old type object. The optimization data moves into the entry's object
    // only when the types match and the flag is not negative.
    if (specific_ && entryObject && specific_->OptimizeFlag >= 0 && CustomJct.JctType == JctType)
        entryObject->CopyOptimizationData(*specific_);
    releaseJctType();
    JctType = CustomJct.JctType;
    // Codes outside the range have no slot in typed_, so the entry's object is then held by
    // specific_ alone. Otherwise both refer to the same object.
    if (JctType >= 0 && JctType <= kMaxJctTypeCode) typed_.set(JctType, entryObject);
    specific_ = entryObject;
    return false;
}

void CJctCommon::TransferNonCustomInfo(CCustomJct& CustJct) {
    if (specific_) specific_->TransferNonCustomJctType(CustJct);
}

// ---------------------------------------------------------------------------------------------------------------
// Model Data settings

void CJctCommon::MakeTempMDSettings(int16_t LocalJctType) {
    // Type 0 means every type, and types without an object are skipped. ResetMDToTempSettings
    // selects in the same way, so settings saved with 0 can be reset with 0.
    for (int16_t type = 1; type <= kMaxJctTypeCode; ++type)
        if (LocalJctType == 0 || LocalJctType == type)
            if (CJctType* object = TypedObject(type)) object->MakeTempJctTypeMDSettings();
}

void CJctCommon::SetMDDefaults() {
    static const std::vector<int16_t> kCommonDefaults = {2, 9, 5, 6, 3};
    for (int16_t type = 1; type <= kMaxJctTypeCode; ++type)
        if (CJctType* object = TypedObject(type))
            object->SetMDDefaults(kCommonDefaults, static_cast<int16_t>(kCommonDefaults.size()), 0);
}

void CJctCommon::ResetMDToTempSettings(int16_t LocalJctType, bool ClearTempOnly) {
    for (int16_t type = 1; type <= kMaxJctTypeCode; ++type)
        if (LocalJctType == 0 || LocalJctType == type)
            if (CJctType* object = TypedObject(type)) object->ResetJctTypeMDToTempSettings(ClearTempOnly);
}

void CJctCommon::ClearAllMDParams(int16_t LocalJctType) {
    if (CJctType* object = TypedObject(LocalJctType)) object->ClearAllJctTypeMDParams();
}

void CJctCommon::SetMDParam(int16_t LocalJctType, int16_t Param, bool Selected) {
    if (CJctType* object = TypedObject(LocalJctType)) object->SetJctTypeMDParam(Param, Selected);
}

std::string CJctCommon::BuildMDParams(int16_t LocalJctType) {
    // The text is a count followed by that many parameters, such as 3,2,9,5 for three of them. A
    // lone 0 is therefore a valid empty list, returned for an unknown type or one without an
    // object.
    if (!COMPDATA::NamesJctType(LocalJctType)) return "0";
    // Besides building the text, this call makes the requested type's object the current one,
    // while JctType is left alone.
    specific_ = typed_.get(LocalJctType);
    if (!specific_) return "0";
    std::string text = std::to_string(specific_->NumMDParams());
    for (int16_t i = 1; i <= specific_->NumMDParams(); ++i) text += "," + std::to_string(specific_->MDParam(i));
    return text;
}

void CJctCommon::TransferMDSettings() {
    // The template is the source of these settings, so it is not copied onto itself.
    if (!specific_ || !JunctionsProgramState().TemplateJct || JunctionsProgramState().TemplateJct.get() == this) return;
    if (CJctType* prototype = JunctionsProgramState().TemplateJct->TypedObject(JctType)) specific_->MDParams(prototype->MDParams());
}
