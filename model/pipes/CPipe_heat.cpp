// The pipe's heat-transfer settings with their solver-unit values, its wall-layer slots and order, the layers'
// updates from the catalog, and its fittings list with the total loss factor kept in step.
#include <algorithm>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/SolutionControlLink.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace {

// Used here as the test for a unit or name that has been set. The setters leave their derived
// value at -1 when it fails.
bool pipeHeatDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }
constexpr int16_t kIsothermal = 1;
constexpr int16_t kGeneralHeatTransfer = 2;
constexpr int16_t kPipeHeatHeatFlux = 3;
// Static losses only: no flow is known.
constexpr double kNoFlowKnown = -0.9e30;

// Rankine is the absolute scale the solver values are kept in, so 32 deg. F becomes 491.67.
float toDegR(float value, const std::string& units) { return Units::ConvertTemperature(value, units, "deg. R"); }

// Looks a pipe type up by its three names and returns null when one of the indices comes back as
// zero or less, or when the material index lies past the loaded list. Indices count from 1. The
// pointer leads into the catalog held by PipesState, so the caller does not own it and should not
// keep it across a catalog reload.
const CPipeType* catalogType(const std::string& material, const std::string& size, const std::string& type) {
    int16_t mi = 0, si = 0, ti = 0;
    PIPEMod::FindPipeMaterialSizeType(material, size, type, mi, si, ti);
    if (mi <= 0 || si <= 0 || ti <= 0 || mi >= static_cast<int16_t>(PipesState().PipeMaterials.size())) return nullptr;
    return &PipesState().PipeMaterials[static_cast<size_t>(mi)].PipeSize(si).PipeType(ti);
}

}  // namespace

// Only the isothermal temperature is derived again here, from the stored ambient value and units;
// under another model, or without units, it becomes -1. The heat flux and film coefficients are
// left alone until SetU, SetU_Units or a layer update runs, so set the model before those.
void CPipe::SetHeatTransferModel(int16_t model) {
    HeatTransferModel = model;
    IsothermalTemperatureDegR = model == kIsothermal && pipeHeatDefined(AmbientTemperatureUnits)
                                    ? toDegR(AmbientTemperature, AmbientTemperatureUnits)
                                    : -1.0f;
}

// PipeHeatFlux is reset first, so -1 remains whenever the units are missing or the model is not
// the heat-flux one. With U at 10 and Btu/hr-ft2, the stored flux is 10 * 0.00027777778, about
// 0.0027778 Btu/s-ft2.
void CPipe::SetU(float value) {
    U = value;
    PipeHeatFlux = -1;
    if (pipeHeatDefined(U_Units) && HeatTransferModel == kPipeHeatHeatFlux)
        PipeHeatFlux = U * Units::GetHeatFluxFactorToBtuPerSecSqFt(U_Units);
}

// One units string serves two models: convection coefficients under general heat transfer, heat
// flux under the heat-flux model. All three derived values go back to -1 before the branch, so
// none survives from the previous units.
void CPipe::SetU_Units(const std::string& units) {
    U_Units = units;
    AmbientConvectionCoef = -1;
    InternalConvectionCoefUser = -1;
    PipeHeatFlux = -1;
    if (!pipeHeatDefined(units)) return;
    if (HeatTransferModel == kGeneralHeatTransfer) {
        const float c = Units::GetConvectionCoefficientFactorToBase(units);
        const CHTResistance& internal = htLayers_.view()[HTLayerKind::InternalConvection - 1];
        const CHTResistance& external = htLayers_.view()[HTLayerKind::ExternalConvection - 1];
        // The internal film counts as user-given only when its layer is applied and its
        // coefficient is positive; otherwise -1 stays. The external film below needs only to be
        // applied.
        if (internal.Applied && internal.ConvectionCoeff > 0) InternalConvectionCoefUser = c * internal.ConvectionCoeff;
        if (external.Applied) AmbientConvectionCoef = c * external.ConvectionCoeff;
    } else if (HeatTransferModel == kPipeHeatHeatFlux) {
        PipeHeatFlux = U * Units::GetHeatFluxFactorToBtuPerSecSqFt(units);
    }
}

// The setters for value and units each redo the conversion, so they can be called in either order.
// Until units are known, the isothermal temperature stays at -1.
void CPipe::SetAmbientTemperature(float value) {
    AmbientTemperature = value;
    IsothermalTemperatureDegR = -1;
    if (!pipeHeatDefined(AmbientTemperatureUnits)) return;
    ambientTemperatureDegR_ = toDegR(value, AmbientTemperatureUnits);
    if (HeatTransferModel == kIsothermal) IsothermalTemperatureDegR = ambientTemperatureDegR_;
}

void CPipe::SetAmbientTemperatureUnits(const std::string& units) {
    AmbientTemperatureUnits = units;
    IsothermalTemperatureDegR = -1;
    if (!pipeHeatDefined(units)) return;
    ambientTemperatureDegR_ = toDegR(AmbientTemperature, units);
    if (HeatTransferModel == kIsothermal) IsothermalTemperatureDegR = ambientTemperatureDegR_;
}

// The units are kept on the pipe and also passed to the layer set, which hands them to its wall
// and insulation layers.
void CPipe::SetThicknessUnits(const std::string& units) {
    ThicknessUnits = units;
    htLayers_.thicknessUnits(units);
}

// Under the lumped isothermal method the system-wide temperature wins, unless the pipe has its own
// positive value and the control gives pipes precedence. With 600 for the system and 491.67 for
// the pipe, the result is 600 without precedence and 491.67 with it. Under other methods, or with
// no control linked, the pipe's value is returned, and -1 then means none.
float CPipe::GetIsothermalTemperatureDegR() const {
    const SolutionControl* control = SolutionControlLink::get();
    if (control && control->SolutionMethod() == SolutionControl::kLumpedIsothermalMethod) {
        if (IsothermalTemperatureDegR > 0 && control->PipeIsothermalTakesPrecedence()) return IsothermalTemperatureDegR;
        return control->LumpedIsothermalTemperatureDegR();
    }
    return IsothermalTemperatureDegR;
}

// Slots run from 1 to 6 while the array starts at 0, hence the slot - 1 throughout; other slots
// are ignored. Replacing either film also refreshes its solver coefficient, which would otherwise
// still belong to the old layer.
void CPipe::SetHTResistance(int16_t slot, const CHTResistance& layer) {
    if (slot < 1 || slot > 6) return;
    htLayers_.edit()[slot - 1] = layer;
    if (slot == HTLayerKind::InternalConvection || slot == HTLayerKind::ExternalConvection)
        UpdateConvectionCoefficients(slot);
}

// Slot 0 resets the whole set, 1 to 6 a single layer, and other numbers do nothing.
void CPipe::ClearHTResistance(int16_t slot) {
    if (slot == 0) {
        for (auto& layer : htLayers_.edit()) layer = CHTResistance{};
    } else if (slot >= 1 && slot <= 6) {
        htLayers_.edit()[slot - 1] = CHTResistance{};
    }
}

// Returns 0 for a slot outside 1 to 6, which cannot be mistaken for a position because those start
// at 1.
int16_t CPipe::HTResistanceOrder(int16_t slot) const {
    return slot >= 1 && slot <= 6 ? htOrder_[slot - 1] : static_cast<int16_t>(0);
}

void CPipe::HTResistanceOrder(int16_t slot, int16_t position) {
    if (slot >= 1 && slot <= 6) htOrder_[slot - 1] = position;
}

// Inside insulation lies between the internal film and the wall, in slot order; the wall moves out past it.
void CPipe::UpdateHTResistanceOrder() {
    // The two films keep the ends, 1 and 6. Each inside layer takes the wall's current position
    // and the wall takes that slot's number, so the result stays a permutation. With slots 3 and 4
    // inside: slot 3 gets 2 and the wall 3, then slot 4 gets 3 and the wall 4, giving 1, 4, 2, 3,
    // 5, 6.
    htOrder_[0] = 1;
    htOrder_[1] = 2;
    for (int16_t slot = 3; slot <= 5; ++slot) {
        if (htLayers_.view()[slot - 1].InternalResistanceFlag) {
            htOrder_[slot - 1] = htOrder_[1];
            htOrder_[1] = slot;
        } else {
            htOrder_[slot - 1] = slot;
        }
    }
    htOrder_[5] = 6;
}

// Slot 0 refreshes both films, a film's own slot just that one. Unlike SetU_Units, this does not
// look at the layer's Applied flag, and on an early return the old coefficients stay.
void CPipe::UpdateConvectionCoefficients(int16_t slot) {
    if (!pipeHeatDefined(U_Units) || HeatTransferModel != kGeneralHeatTransfer) return;
    const float c = Units::GetConvectionCoefficientFactorToBase(U_Units);
    if (slot == 0 || slot == HTLayerKind::InternalConvection)
        InternalConvectionCoefUser = c * htLayers_.view()[HTLayerKind::InternalConvection - 1].ConvectionCoeff;
    if (slot == 0 || slot == HTLayerKind::ExternalConvection)
        AmbientConvectionCoef = c * htLayers_.view()[HTLayerKind::ExternalConvection - 1].ConvectionCoeff;
}

void CPipe::UpdateWallThicknessFromCatalog(int32_t basis) {
    if (updatesSuspended_ || HeatTransferModel != kGeneralHeatTransfer) return;
    // The two solver bases look up the solver's size and type; other bases use the pipe's own. The
    // material is shared by both.
    const bool solver = basis == DiameterBasis::Solver || basis == DiameterBasis::SolverReduced;
    const CPipeType* type = catalogType(Material, solver ? SolverSize : Size, solver ? SolverMaterialType : MaterialType);
    if (!type) return;
    // The checks read through view(), so edit() is reached only once the wall is certain to
    // change.
    const CHTResistance& current = htLayers_.view()[HTLayerKind::PipeWall - 1];
    if (!current.Applied || !pipeHeatDefined(current.ThicknessUnits())) return;
    CHTResistance& wall = htLayers_.edit()[HTLayerKind::PipeWall - 1];
    // The catalog gives feet and the layer keeps its own units: 0.02 ft is stored as 0.24 when the
    // layer is in inches.
    wall.Thickness(type->WallThicknessFeet() * Units::GetLengthFactorFromFeet(wall.ThicknessUnits()));
}

void CPipe::UpdateInsulationFromCatalog(int32_t basis) {
    if (HeatTransferModel != kGeneralHeatTransfer || !pipeHeatDefined(Material)) return;
    const bool solver = basis == DiameterBasis::Solver || basis == DiameterBasis::SolverReduced;
    if (solver) {
        // Missing solver names are filled from the pipe's own and stay stored afterwards; the
        // lookup below would otherwise search for an undefined size or type.
        if (!pipeHeatDefined(SolverSize)) SolverSize = Size;
        if (!pipeHeatDefined(SolverMaterialType)) SolverMaterialType = MaterialType;
    }
    const CPipeType* type = catalogType(Material, solver ? SolverSize : Size, solver ? SolverMaterialType : MaterialType);
    if (!type) return;
    // A layer may name its insulation by description or by database name, so both are compared.
    // Sets count from 1, which leaves 0 free for not found.
    auto find = [&](const std::string& name) -> int16_t {
        for (int16_t i = 1; i <= type->NumInsulationDataSets(); ++i)
            if (type->InsulationDescription(i) == name || type->InsulationDatabaseNameAppend(i) == name) return i;
        return 0;
    };
    for (int16_t slot = HTLayerKind::Insulation1; slot <= HTLayerKind::Insulation3; ++slot) {
        if (htLayers_.view()[slot - 1].ConductivitySourceType != 1) continue;
        CHTResistance& layer = htLayers_.edit()[slot - 1];
        std::string name = solver ? layer.SolverConductivitySourceName : layer.ConductivitySourceName();
        int16_t set = find(name);
        // A name this pipe type does not offer is replaced by the type's default set, stored under
        // its database name. If the default is not found either, its name is still stored but the
        // thickness is left alone.
        if (set == 0) {
            name = type->InsulationDataSetDefault();
            set = find(name);
            if (set > 0) name = type->InsulationDatabaseNameAppend(set);
        }
        const bool withThickness = set > 0 && pipeHeatDefined(type->InsulationThicknessUnits(set));
        // The pipe's own basis overwrites the layer's regular source and thickness; a solver basis
        // writes only the Solver fields, so what the user entered survives.
        if (!solver) {
            layer.ConductivitySourceName(name);
            if (withThickness) {
                layer.Thickness(type->InsulationThickness(set));
                layer.ThicknessUnits(type->InsulationThicknessUnits(set));
            }
        } else {
            layer.SolverConductivitySourceName = name;
            if (withThickness) {
                layer.SolverThickness(type->InsulationThickness(set));
                layer.SolverThicknessUnits(type->InsulationThicknessUnits(set));
            }
        }
    }
}

int16_t CPipe::WallConductivityIndex(int16_t slot) const {
    return slot >= 1 && slot <= 6 ? wallConductivityIndex_[slot - 1] : static_cast<int16_t>(0);
}
void CPipe::WallConductivityIndex(int16_t slot, int16_t index) {
    if (slot >= 1 && slot <= 6) wallConductivityIndex_[slot - 1] = index;
}
void CPipe::WallConductivityConstantData(int16_t slot, float value) {
    if (slot >= 1 && slot <= 6) wallConductivityConstant_[slot - 1] = value;
}

// --- fittings ---

void CPipe::SetPipeLossString(const std::string& text) {
    // The text is kept exactly as given and the list is parsed from it. The methods that add
    // losses go the other way and rebuild the text from the list.
    PipeLossString = text;
    addLossObj_.ParseLossString(text, false);
    // Without a catalog no item can be priced: the stored total stays as it was read or typed.
    if (PipesState().AddLossMgr) UpdateLossesK(DiameterBasis::Own);
}

// A RefID of zero or less adds nothing, and a category of -1 asks for the lookup from the RefID.
// The list changes first, then the text, then the total, since the last two are derived from it.
// Without a catalog the position passed is 0.
void CPipe::AddNewLossToPipe(int32_t RefID, int16_t LocalQuantity, int32_t LossCategory, float LocalAngle,
                             float LocalAreaRatio) {
    if (RefID <= 0) return;
    if (LossCategory == -1) LossCategory = CAddLossMgr::GetAddLossCatFromRef(RefID);
    const int32_t position = PipesState().AddLossMgr ? PipesState().AddLossMgr->GetAddLossIndex(RefID) : 0;
    addLossObj_.AddNewLoss(LossCategory, RefID, LocalQuantity, LocalAngle, LocalAreaRatio, position);
    PipeLossString = addLossObj_.BuildLossString();
    UpdateLossesK(DiameterBasis::Own);
}

void CPipe::CombineLossesFromPipe(const PipeListModuleState& pipes, int16_t OtherPipeIndex) {
    if (OtherPipeIndex < 0 || OtherPipeIndex >= static_cast<int16_t>(pipes.Pipes.size())) return;
    // A copy, not a reference: if the index names this same pipe, adding to the list while walking
    // it would move the loop's own end.
    const CPipeAddLoss other = pipes.Pipes[static_cast<size_t>(OtherPipeIndex)].addLossObj_;
    for (int16_t i = 1; i <= other.NumAddLosses(); ++i) {
        const int32_t position = PipesState().AddLossMgr ? PipesState().AddLossMgr->GetAddLossIndex(other.LossID(i)) : 0;
        addLossObj_.AddNewLoss(other.LossCategory(i), other.LossID(i), other.Quantity(i), other.Angle(i),
                               other.AreaRatio(i), position);
    }
    PipeLossString = addLossObj_.BuildLossString();
    UpdateLossesK(DiameterBasis::Own);
}

// Returns a total without storing it in Losses. The static case passes the no-flow marker; the
// dynamic case passes -1 and a flow of 0 instead. The diameter is given as 0 here, and the pipe's
// index and list go along.
float CPipe::AddLossK(const PipeListModuleState& pipes, bool dynamicFlag) {
    return addLossObj_.CalcTotalK(dynamicFlag ? -1 : 0, PipeIndex, 0.0f, dynamicFlag ? 0.0 : kNoFlowKnown, &pipes);
}

// Prices the list at the inside diameter of the given basis and passes -1 for the pipe, so no pipe
// list is needed. Call it after a change to the fittings or to that diameter, because Losses is a
// stored result.
void CPipe::UpdateLossesK(int32_t basis) {
    Losses = addLossObj_.CalcTotalK(0, -1, static_cast<float>(IDFeet(basis)), kNoFlowKnown);
}

// --- the layers as the geometry code asks for them ---

#include "model/pipes/PipeWallLayers.h"

// Only the first insulation slot decides: inside layers in the second or third slot do not make
// this true by themselves.
bool PipeWallLayers::InternalLayersApplied(const CPipe& pipe) const {
    const CHTResistance& first = pipe.HTResistance(HTLayerKind::Insulation1);
    return first.InternalResistanceFlag && first.Applied;
}

// Sums all three insulation slots, counting a layer only when it is both inside and applied.
// Layers of 0.5 and 0.25 inches give 0.75 / 12 = 0.0625 ft.
double PipeWallLayers::InternalLayerThicknessFeet(const CPipe& pipe) const {
    double feet = 0;
    for (int16_t slot = HTLayerKind::Insulation1; slot <= HTLayerKind::Insulation3; ++slot) {
        const CHTResistance& layer = pipe.HTResistance(slot);
        if (layer.InternalResistanceFlag && layer.Applied) feet += layer.ThicknessFeet(0);
    }
    return feet;
}

void PipeWallLayers::ApplyCatalogInsulation(CPipe& pipe, int32_t diaChangeType) {
    pipe.UpdateInsulationFromCatalog(diaChangeType);
}
void PipeWallLayers::UpdateWallThicknessFromCatalog(CPipe& pipe) {
    pipe.UpdateWallThicknessFromCatalog(DiameterBasis::Own);
}
// Slot 0 asks for both films at once.
void PipeWallLayers::RecomputeConvectionCoefficients(CPipe& pipe) { pipe.UpdateConvectionCoefficients(0); }
