// CJctAreaChange: defaults, record and scenario parts, copy, checks and the loss factor from the pipes' areas.
#include "model/junctions/CJctAreaChange.h"

#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/Junction_correlations.h"

namespace {

constexpr int16_t kAreaChangeType = code(JctTypeCode::AreaChange);

}  // namespace

std::unique_ptr<CJctType> MakeJctAreaChange() { return std::make_unique<CJctAreaChange>(); }

CJctAreaChange::CJctAreaChange() : JctFittingBase(kAreaChangeType) {
    JctTypeName = "Area Change";
    JctTypeVerNum = 2;
}

// The LossValueUser setter writes both values alike; they part once UpdateLossFactor stores a
// computed factor in just one of them.
float CJctAreaChange::LossValue(int32_t diaChangeType) const {
    switch (diaChangeType) {
    case 0: case 2: return lossValueUser_;
    case 1: case 3: return LossValueChanged;
    default: return 0.0f;
    }
}

void CJctAreaChange::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = 2;
    SpcCond = -1;
    ACType = AreaChangeModel::Conical;
    Transition = AreaChangeTransition::Expansion;
    // A negative angle means "not given". JctPropertiesOK then rejects a conical change, while the
    // loss factor of 0 set below already counts as defined.
    Angle = -1.0f;
    LossValueUser(0.0f);
    RestrictedArea(0.0f);
    RestrictedAreaUnits("None");
    // The base area fields are assigned directly, without the setters, because BaseAreaValue would
    // work out the base area and the loss factor from half-reset data.
    baseAreaType_ = FittingBaseArea::UpstreamPipe;
    baseAreaValue_ = 0.0f;
    baseAreaUnits_ = "None";
    baseAreaSqFt_ = 0.0f;
    OptimizeFlag = 0;
    JctCostDBDesc = "NA";
    TransientSpecialCondition = -1;
    JctHasRestrictedArea = JctHasCostData = true;
    JctHasPipeValues = JctHasConstraints = JctSupportsSpecialCondition = JctHasEvents = JctSupportsTransientData =
        false;
    JctDirectionalType = 1;
    JctSupportsReferencePressure = false;
}

std::string CJctAreaChange::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    // The order here is the file format and must match ParseJctTypeData. A user-specified change
    // with loss 1.25, a restricted area of 3 inches2 and a base diameter of 2 inches gives
    // ",2,1,-1,1.25,3,inches2,3,2,inches"; the optimization level and cost name follow only
    // outside a library entry.
    std::string r = field(int32_t{ACType}) + field(int32_t{Transition}) + field(Angle) + field(lossValueUser_) +
                    buildAreaFields();
    if (!CustomJctDataOnly) r += field(int32_t{OptimizeFlag}) + listField(TextBasics::trimmed(JctCostDBDesc));
    return r;
}

void CJctAreaChange::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                      bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float) {
    // The flag stays up while fields arrive and is lowered just for UpdateBaseArea, so the base
    // area is worked out once from the complete record. The caller's own value is put back at the
    // end, which keeps nested use intact.
    const bool saved = parsing_;
    parsing_ = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(ACType);
    read.integer(Transition);
    read.single(Angle);
    // Read into a local so that the setter can bring LossValueChanged along with the user's value.
    float loss = lossValueUser_;
    read.single(loss);
    LossValueUser(loss);
    parseAreaFields(read);
    if (!CustomJctDataOnly) {
        read.integer(OptimizeFlag);
        read.listText(JctCostDBDesc);
    }
    parsing_ = false;
    UpdateBaseArea();
    parsing_ = saved;
}

// Blanks the values that are worked out from the pipes, keeping the commas so that later positions
// don't move. The text starts with a comma, so field 1 is empty, 3 is the transition and 5 the
// loss factor: an abrupt ",1,2,-1,1.25,3" becomes ",1,,-1,,3". The model is taken from this
// object, not from the text, so both must belong together.
std::string CJctAreaChange::RemoveNonCustomData(const std::string& InString) {
    std::string text = CommonStrings::ClearDelimitedField(InString, 3, 0);
    if (ACType == AreaChangeModel::Conical || ACType == AreaChangeModel::Abrupt)
        text = CommonStrings::ClearDelimitedField(text, 5, 0);
    return text;
}

std::string CJctAreaChange::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    JctScenarioWalk walk(*this, merge);
    for (int16_t slot = 1; slot <= 9; ++slot) walk.field(slot);
    // Slots 10 and 11 are the optimization level and cost name, which a library entry doesn't
    // carry, so a library comparison leaves them out.
    if (merge.ActionType != CommonStrings::kEditCompareAction) {
        walk.field(10);
        walk.field(11);
    }
    return walk.result();
}

void CJctAreaChange::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const bool saved = parsing_;
    parsing_ = true;
    const CJctAreaChange* other = OtherJct.JctType == kAreaChangeType
                                      ? dynamic_cast<const CJctAreaChange*>(OtherJct.SpecificJunctionType())
                                      : nullptr;
    // Nothing is taken from another junction type or from the object itself, but the update below
    // runs in each case. A copied abrupt or conical factor belongs to the source's pipes and has
    // to be replaced by one for this junction's own.
    if (other && other != this) {
        ACType = other->ACType;
        Transition = other->Transition;
        Angle = other->Angle;
        LossValueUser(other->lossValueUser_);
        copyAreaFrom(*other);
        CopyOptimizationData(*other);
    }
    parsing_ = false;
    UpdateBaseArea();
    parsing_ = saved;
}

int32_t CJctAreaChange::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                int16_t NewIntParam, const std::string&) {
    switch (PrameterID) {
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 500: {
        // An abrupt or conical factor would be overwritten by the next UpdateLossFactor, so
        // changing it is refused with 3.
        if (ACType != AreaChangeModel::UserSpecified) return 3;
        float loss = lossValueUser_;
        const int32_t status = JctTypeRules::ChangeNonNegative(loss, ChangeCode, NewSingleParam);
        // The change is tried on a local, so a refused one, such as -2 with status 4, leaves both
        // loss values as they were.
        if (status == 0) LossValueUser(loss);
        return status;
    }
    default: return 2;
    }
}

bool CJctAreaChange::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool AllowExtendedResults) {
    bool ok = true;
    if (ACType == AreaChangeModel::Conical) {
        AddDefinedItem("Angle", Angle >= 0.0f);
        ok = ok && Angle >= 0.0f;
    }
    const bool lossSet = lossValueUser_ >= 0.0f;
    AddDefinedItem("Loss Value", lossSet);
    // With extended results allowed, a missing loss factor is tolerated for the abrupt and conical
    // models, which compute it; a user-specified one must be given.
    if (!lossSet && !(AllowExtendedResults && ACType != AreaChangeModel::UserSpecified)) ok = false;
    // checkBaseArea stands first so that it still runs when an earlier check has failed.
    return checkBaseArea() && ok;
}

void CJctAreaChange::UpdateLossFactor(int32_t diaChangeType) {
    CJctCommon* jct = owner();
    if (ACType == AreaChangeModel::Conical || ACType == AreaChangeModel::Abrupt) {
        // The diameter basis follows diaChangeType, so the same method serves the user's and the
        // changed pipe sizes.
        const int32_t basis = lossBasis(diaChangeType);
        const float ratio = jct ? jct->BaseAreaRatio() : 1.0f;
        JctPipeAccess& pipes = JctPipes();
        const auto areaAt = [&](int16_t position) -> double {
            if (!jct || jct->NumberOfPipes() < position) return 0.0;
            // The sign of a pipe number tells its direction at the junction, so the lookup uses
            // the absolute number. A missing or unknown pipe counts as area 0.
            const int16_t index = pipes.GetPipeIndexByNumber(static_cast<int16_t>(std::abs(jct->PipeNumber(position))));
            return index >= 1 ? pipes.Area(index, basis) : 0.0;
        };
        const double a1 = areaAt(1);
        const double a2 = areaAt(2);
        // Without a second area there is no ratio. Returning here leaves the loss factor, the
        // transition and the solver's CdA at their last values.
        if (!(a2 != 0.0)) return;
        // The correlations take smaller over larger, at most 1, whatever the flow direction: 1.0
        // to 0.25 and 0.25 to 1.0 both give 0.25, and only the transition tells them apart. Equal
        // areas give exactly 1 and count as an expansion.
        const float a = a1 == a2 ? 1.0f : static_cast<float>(std::min(a1, a2) / std::max(a1, a2));
        const int16_t transition = a2 < a1 ? AreaChangeTransition::Contraction : AreaChangeTransition::Expansion;
        if (transition != Transition) ModelDataNeedsRefresh = true;
        Transition = transition;
        float k = 0.0f;
        // Without a base area the factor stays 0.
        if (baseAreaSqFt_ > 0.0f) {
            const bool contraction = Transition == AreaChangeTransition::Contraction;
            if (ACType == AreaChangeModel::Conical)
                k = contraction ? Junction::GradualContractionK(a, Angle) : Junction::GradualExpansionK(a, Angle);
            else
                k = contraction ? Junction::SuddenContractionK(a) : Junction::SuddenExpansionK(a);
            // Moves the factor to the base area. For an abrupt change from 0.25 to 1.0 it is
            // 0.5625 on the upstream pipe; on the downstream pipe the ratio is 4, giving 0.5625 *
            // 16 = 9.
            k *= ratio * ratio;
        }
        // The field is written directly because the LossValueUser setter would overwrite the other
        // value too.
        if (diaChangeType == 0 || diaChangeType == 2)
            lossValueUser_ = k;
        else
            LossValueChanged = k;
    }
    // A user-specified change comes straight here: its factor is kept, but the solver still needs
    // the restricted area.
    if (jct) jct->CdASolverSet(RestrictedAreaSqFt);
}

std::vector<JctMDGroup> CJctAreaChange::MDGroups() const {
    return {{102, "Area Change Type"}, {105, "Geometry"}, {103, "Angle"}, {104, "Loss Factor"}, {107, "Base Area"},
            {106, "CdA"}, {108, "Optimization Level"}, {109, "Cost Database"}};
}

int16_t CJctAreaChange::DataOriginRow(int16_t Slot) const {
    // Indexed by slot, with entry 0 as filler. Fields shown in one row share its number: slots 5
    // and 6, the restricted area and its unit, both give 6, and slots 7 to 9, the base area, give
    // 7.
    constexpr int16_t kRows[] = {0, 2, 2, 3, 4, 6, 6, 7, 7, 7, 8, 9};
    return Slot >= 1 && Slot <= 11 ? kRows[Slot] : int16_t{0};
}
