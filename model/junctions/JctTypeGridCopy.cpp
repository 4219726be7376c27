// The global edit of the junction types' own data: each ticked row of the grid, by its row code and in grid order,
// takes its fields from the source junction's object of the same type.
#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JctTypeHelpers.h"

#include <algorithm>

namespace {

// Finds the source's type object for a grid copy, or null when there is nothing to copy. The type
// codes are compared before the cast, because two junction types could share a class that the cast
// alone would accept. Every CopyJctTypeDataFromGrid here tests the result first and returns false
// on null, so a source of another type leaves the target as it was.
template <class T>
const T* sourceOf(const CJctCommon& SourceJct, const CJctType& self) {
    const auto* source = SourceJct.JctType == self.TypeCode() ? dynamic_cast<const T*>(SourceJct.SpecificJunctionType())
                                                              : nullptr;
    // The source junction may itself be among the edited ones. Treating it as no source matters
    // for the rows that clear the target's list before refilling it: with both ends the same
    // object, the clear would also empty the list being read.
    return source == &self ? nullptr : source;
}

// The position a per-pipe value is taken from: the same position when both junctions have as many pipes, else
// the source's first.
int16_t sourcePosition(int16_t position, int16_t ownPipes, const CJctCommon& SourceJct) {
    // Positions count from 1. With two pipes on both junctions, position 2 reads the source's 2;
    // with two own pipes against one or three on the source, positions 1 and 2 both read its 1.
    return ownPipes == SourceJct.NumberOfPipes() ? position : int16_t{1};
}

// A source without pipe positions has no per-pipe values to give: its first position would be read past its list.
int16_t copiedPositions(int16_t ownPipes, const CJctCommon& SourceJct, const CJctType& source) {
    // The result is the upper bound of the callers' loops, so 0 means the row copies nothing and
    // the target keeps its values. Both counts are tested because the junction's pipe count and
    // the type object's own count are separate numbers. Otherwise the target's own count is
    // returned, since it is the target's positions that get filled.
    return SourceJct.NumberOfPipes() < 1 || source.NumJctTypePipes < 1 ? int16_t{0} : ownPipes;
}

}  // namespace

// Copies one field per ticked row. A code without a case, such as 104, is passed over without
// stopping the loop. The result is false on every path, as no row of this type can be refused; the
// types with transient data return true for a refusal.
bool CJctTeeWye::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                         const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctTeeWye>(SourceJct, *this);
    if (!source) return false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 102: TYType = source->TYType; break;
        case 103: Angle = source->Angle; break;
        case 105: LossType = source->LossType; break;
        case 106: OptimizeFlag = source->OptimizeFlag; break;
        default: break;
        }
    }
    return false;
}

bool CJctSeparator::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                            const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctSeparator>(SourceJct, *this);
    if (!source) return false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 102: SeparatorType = source->SeparatorType; break;
        case 103: FlowrateUnits = source->FlowrateUnits; break;
        case 104:
            // The row replaces the species list and does not merge it: a target holding Old and a
            // source holding Water and Oil end with Water and Oil, and an empty source list
            // empties the target's. The units of these flow rates belong to row 103, so ticking
            // this row alone moves the numbers without them.
            ClearAllSpecies();
            for (int16_t i = 1; i <= source->NumSpecies(); ++i) AddSpecies(source->SpeciesName(i), source->SpeciesFlowrate(i));
            break;
        case 105: OptimizeFlag = source->OptimizeFlag; break;
        default: break;
        }
    }
    return false;
}

bool CJctDeadEnd::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                          const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctDeadEnd>(SourceJct, *this);
    if (!source) return false;
    for (const int16_t id : TickedIds)
        if (id == 102) OptimizeFlag = source->OptimizeFlag;
    return false;
}

bool CJctAreaChange::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                             const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctAreaChange>(SourceJct, *this);
    if (!source) return false;
    // The previous value is kept so that it can be put back at the end, whatever state the caller
    // had set. The early return above comes before the flag is touched, so it has nothing to
    // restore.
    const bool saved = parsing_;
    parsing_ = true;
    for (const int16_t id : TickedIds) {
        switch (id) {
        // The model and its angle are copied as a pair, whichever of the two rows is ticked.
        // Ticking 103 alone therefore also changes ACType, and ticking both just repeats the same
        // assignments.
        case 102:
        case 103:
            ACType = source->ACType;
            Angle = source->Angle;
            break;
        case 104: LossValueUser(source->LossValueUser()); break;
        case 107:
            BaseAreaType(source->BaseAreaType());
            BaseAreaValue(source->BaseAreaValue());
            BaseAreaUnits(source->BaseAreaUnits());
            break;
        case 106:
            RestrictedArea(source->RestrictedArea());
            RestrictedAreaUnits(source->RestrictedAreaUnits());
            break;
        case 108: OptimizeFlag = source->OptimizeFlag; break;
        default: break;
        }
    }
    // The flag is lowered before the two updates and not merely restored, since the caller may
    // have had it raised. Running them once after the last row lets them work from the final
    // fields, whatever the order of the ticked rows. The base area comes first, then the loss
    // factor.
    parsing_ = false;
    UpdateBaseArea();
    UpdateLossFactor(0);
    parsing_ = saved;
    return false;
}

bool CJctElbow::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                        const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctElbow>(SourceJct, *this);
    if (!source) return false;
    const bool saved = parsing_;
    parsing_ = true;
    for (const int16_t id : TickedIds) {
        switch (id) {
        // Type and rD_ go together here, as the model and angle do for the area change, but the
        // bend's angle has its own row, 104. Ticking 104 alone leaves the target's elbow type in
        // place.
        case 102:
        case 103:
            elbowType_ = source->elbowType_;
            rD_ = source->rD_;
            break;
        case 104: angle_ = source->angle_; break;
        case 105: LossValueUser(source->LossValue(0)); break;
        case 106:
            RestrictedArea(source->RestrictedArea());
            RestrictedAreaUnits(source->RestrictedAreaUnits());
            break;
        case 107:
            BaseAreaType(source->BaseAreaType());
            BaseAreaValue(source->BaseAreaValue());
            BaseAreaUnits(source->BaseAreaUnits());
            break;
        case 108: OptimizeFlag = source->OptimizeFlag; break;
        // The constraint list is combined according to the global edit action chosen by the user,
        // not simply overwritten. With A and B on the target and B and C on the source, Add gives
        // A, B, C, while Replace With gives B, C.
        case 109: CopyConstraintsByGlobalEditAction(*this, source->constraints_); break;
        case 110:
            // The target's multipliers are dropped even when the source has none, so an empty
            // source list empties the target's. The diameter unit factor is set again after the
            // copy because the data it belongs to has just changed.
            ClearAllLossMultipliers(false);
            if (source->lossMultipliers_) lossMultipliers_->CopyMeFrom(*source->lossMultipliers_);
            SetLossMultDiamUnitFactor();
            break;
        default: break;
        }
    }
    // Same closing order as for the area change: flag down, base area, loss factor, flag back. A
    // row added to the switch needs no recalculation of its own as long as it stays ahead of this
    // point.
    parsing_ = false;
    UpdateBaseArea();
    UpdateLossFactor(0);
    parsing_ = saved;
    return false;
}

bool CJctTank::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                       const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctTank>(SourceJct, *this);
    if (!source) return false;
    // Turns true when a transient row is turned down, and is handed back to the caller. It does
    // not end the loop: the remaining ticked rows are still applied, so a true result means a
    // partly applied edit and not an untouched junction.
    bool refused = false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 103:
            SurfacePressure = source->SurfacePressure;
            SurfacePressureUnits = source->SurfacePressureUnits;
            break;
        case 105:
            Temperature = source->Temperature;
            TemperatureUnits = TextBasics::trimmed(source->TemperatureUnits);
            break;
        case 106: BalanceEnergy = source->BalanceEnergy; break;
        case 107: BalanceConcentration = source->BalanceConcentration; break;
        case 108:
            // The bound is the target's own pipe count, or 0 for a source without positions. The
            // four values of a position come from the same source position, so a target pipe never
            // mixes values of two source pipes.
            for (int16_t i = 1; i <= copiedPositions(NumJctTypePipes, SourceJct, *source); ++i) {
                const int16_t from = sourcePosition(i, NumJctTypePipes, SourceJct);
                K_In(i, source->K_In(from));
                K_Out(i, source->K_Out(from));
                LossType(i, source->LossType(from));
                R_D(i, source->R_D(from));
            }
            break;
        case 110: Fluidname = source->Fluidname; break;
        case 112: OptimizeFlag = source->OptimizeFlag; break;
        // The default branch does real work here: any code without a case above goes to the shared
        // transient copy, with 122 as the base code of those rows. A new plain row therefore needs
        // its own case, and its code must not collide with that range.
        default: {
            // The reference units follow the target's transient model, not the source's: 1
            // compares with the liquid elevation units, 2 with the surface pressure units, 3 with
            // the maximum pressure units, and any other value with None. They are read anew for
            // each row, so a row 103 ticked earlier has already changed the units used for model
            // 2.
            std::string modelUnits = "None";
            if (TransientModel == 1) modelUnits = LiquidElevationUnits;
            else if (TransientModel == 2) modelUnits = SurfacePressureUnits;
            else if (TransientModel == 3) modelUnits = PressureMaxUnits;
            CopyExtendedTimeGridRow(*this, *source, *source, id, 122, modelUnits, true,
                                    {"Tank Model/Transient Type", "on the Model/Transient tabs",
                                     "Reservoir Model and Transient Type."},
                                    refused);
            break;
        }
        }
    }
    return refused;
}

bool CJctPressureKnown::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                                const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctPressureKnown>(SourceJct, *this);
    if (!source) return false;
    bool refused = false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 107: Fluidname = source->Fluidname; break;
        // Value, units and the stagnation choice travel as one row, since the number means nothing
        // without the other two.
        case 102:
            Stagnation = source->Stagnation;
            Pressure = source->Pressure;
            PressureUnits = source->PressureUnits;
            break;
        case 103:
            Temperature = source->Temperature;
            TemperatureUnits = source->TemperatureUnits;
            break;
        case 104: BalanceEnergy = source->BalanceEnergy; break;
        case 106:
            for (int16_t i = 1; i <= copiedPositions(NumJctTypePipes, SourceJct, *source); ++i) {
                const int16_t from = sourcePosition(i, NumJctTypePipes, SourceJct);
                K_In(i, source->K_In(from));
                K_Out(i, source->K_Out(from));
            }
            break;
        case 110:
            // Leaves before the units text is copied as well. Taking the source's units while
            // keeping the target's own elevation changes would give the old numbers a new meaning.
            if (copiedPositions(NumJctTypePipes, SourceJct, *source) < 1) break;
            for (int16_t i = 1; i <= NumJctTypePipes; ++i)
                ElevationDelta(i, source->ElevationDelta(sourcePosition(i, NumJctTypePipes, SourceJct)));
            ElevationDeltaUnitsText = source->ElevationDeltaUnitsText;
            break;
        case 108:
            RestrictedArea(source->RestrictedArea());
            RestrictedAreaUnits(source->RestrictedAreaUnits());
            break;
        case 111: OptimizeFlag = source->OptimizeFlag; break;
        default:
            // Row 113 is transient data set 0 and 114 is set 1. PressureUnits is the target's
            // value at the moment the row is reached, so a row 102 ticked ahead of it has already
            // brought in the source's units.
            CopyExtendedTimeGridRow(*this, *source, *source, id, 113, PressureUnits, false,
                                    {"Pressure", "on the Pressure Model tab", "Pressure."}, refused);
            break;
        }
    }
    return refused;
}

bool CJctBranch::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                         const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctBranch>(SourceJct, *this);
    if (!source) return false;
    // The units the branch's flow will have after the edit.
    std::string units = BoundaryFlowUnits;
    // A branch without a flow of its own has no units to compare with, so the units of the
    // source's first data set stand in and that set matches by definition. The pointer is tested
    // because a source may hold no such set.
    if (CommonStrings::IsStringUndefined(units) && source->TransientData(0)) units = source->TransientData(0)->YUnits(1);
    // The whole list is searched before any row is applied, so the place of row 102 does not
    // matter: rows 110 then 102 are checked against the source's units just like 102 then 110. If
    // the source's units are undefined, the reference found above stays.
    if (std::find(TickedIds.begin(), TickedIds.end(), int16_t{102}) != TickedIds.end() &&
        CommonStrings::IsStringDefined(source->BoundaryFlowUnits))
        units = source->BoundaryFlowUnits;
    bool refused = false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 102:
            BoundaryFlowType = source->BoundaryFlowType;
            BoundaryFlowValue = source->BoundaryFlowValue;
            BoundaryFlowUnits = source->BoundaryFlowUnits;
            break;
        case 103:
            BoundaryTempEnthFlag = source->BoundaryTempEnthFlag;
            BoundaryTemperature = source->BoundaryTemperature;
            BoundaryTemperatureUnits = source->BoundaryTemperatureUnits;
            break;
        case 104:
            for (int16_t i = 1; i <= copiedPositions(NumJctTypePipes, SourceJct, *source); ++i) {
                const int16_t from = sourcePosition(i, NumJctTypePipes, SourceJct);
                K_In(i, source->K_In(from));
                K_Out(i, source->K_Out(from));
            }
            break;
        case 105: Fluidname = source->Fluidname; break;
        case 106:
            // As for the assigned pressure, a source without positions leaves both the elevation
            // changes and their units text alone.
            if (copiedPositions(NumJctTypePipes, SourceJct, *source) < 1) break;
            for (int16_t i = 1; i <= NumJctTypePipes; ++i)
                ElevationDelta(i, source->ElevationDelta(sourcePosition(i, NumJctTypePipes, SourceJct)));
            ElevationDeltaUnitsText = source->ElevationDeltaUnitsText;
            break;
        case 107: OptimizeFlag = source->OptimizeFlag; break;
        default:
            CopyExtendedTimeGridRow(*this, *source, *source, id, 109, units, false,
                                    {"Source/Sink Flow", "on the Optional tab", "Source/Sink Flow"}, refused);
            break;
        }
    }
    return refused;
}

// Unlike the branch, this type does not look ahead for the flow row, so its result depends on the
// order of TickedIds. With lbm/sec on the target and kg/sec on the source, 103 then 109 is
// accepted, while 109 then 103 refuses the data set and still copies the flow afterwards.
bool CJctFlowKnown::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                            const std::vector<int16_t>& TickedIds) {
    const auto* source = sourceOf<CJctFlowKnown>(SourceJct, *this);
    if (!source) return false;
    bool refused = false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 102: PositionCode = source->PositionCode; break;
        case 103:
            FlowType = source->FlowType;
            FlowValue = source->FlowValue;
            FlowUnits = source->FlowUnits;
            break;
        case 104:
            Temperature = source->Temperature;
            TemperatureUnits = source->TemperatureUnits;
            break;
        case 105: LossValue = source->LossValue; break;
        case 106: Fluidname = source->Fluidname; break;
        case 107: OptimizeFlag = source->OptimizeFlag; break;
        default:
            // A ticked flow row earlier in the grid has already set the units the data must match.
            CopyExtendedTimeGridRow(*this, *source, *source, id, 109, FlowUnits, false,
                                    {"Flow Specification", "on the Flow Model tab", "Flow Specification."}, refused);
            break;
        }
    }
    return refused;
}

// Writes this branch's per-pipe values into the branch object held by a library entry, the reverse
// direction of a grid copy. Nothing happens when the entry holds no branch object.
void CJctBranch::TransferNonCustomJctType(CCustomJct& CustJct) {
    auto* target = dynamic_cast<CJctBranch*>(CustJct.InternalJctObj());
    // The second test covers an entry whose inner object is this very branch, where copying would
    // be pointless.
    if (!target || target == this) return;
    // The library object holds no pipes of its own: it takes this branch's positions so the values have a place.
    target->NumJctTypePipes = std::max(target->NumJctTypePipes, NumJctTypePipes);
    // The count was raised first, so each index has a place in the target. It is raised but not
    // lowered: with two pipes here and three positions there, the third keeps its values.
    for (int16_t i = 1; i <= NumJctTypePipes; ++i) {
        target->K_In(i, K_In(i));
        target->K_Out(i, K_Out(i));
        target->ElevationDelta(i, ElevationDelta(i));
    }
}
