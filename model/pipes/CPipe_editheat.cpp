#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeGlobalEditCall.h"
#include "units/UnitsConversion.h"

namespace {

constexpr int16_t kConvective = 2;
constexpr int16_t kHeatFlux = 3;
// A layer whose conductivity comes from the insulation data of the pipe's catalog material.
constexpr int16_t kFromCatalogMaterial = 1;

enum Action : int16_t {
    kReplaceAll = 1, kAdd = 2, kDataApplication = 5, kConvectionData = 9, kConductivityData = 10, kThickness = 11,
    kAreaRatio = 12,
};

bool hasLibraryMaterial(const CPipe& pipe) {
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType(pipe.Material, pipe.Size, pipe.MaterialType, m, s, t);
    return m > 0;
}

bool isSolidLayer(int16_t slot) { return slot >= HTLayerKind::PipeWall && slot <= HTLayerKind::Insulation3; }

}  // namespace

void CPipe::applyHeatTransferEditRow(GlobalEditCall& call, const CPipe& source, const PipeEditTickedRow& row) {
    namespace Id = PipeEditId;
    const std::string pipeText = "Pipe " + std::to_string(Number());
    const std::string insulationRefused =
        pipeText + ", Insulation data changes were not applied because the pipe has no material defined.";
    switch (row.Id) {
        case Id::HeatTransferModel:
            if (HeatTransferModel != source.HeatTransferModel && source.HeatTransferModel == kConvective) {
                for (int16_t slot = 1; slot <= 6; ++slot) HTResistance(slot).CopyMeFrom(source.HTResistance(slot));
                U_Units = source.U_Units;
                ConductivityUnits = source.ConductivityUnits;
                ThicknessUnits = source.ThicknessUnits;
            }
            SetHeatTransferModel(source.HeatTransferModel);
            SetU_Units(U_Units);
            break;
        case Id::AmbientTemperature:
            if (HeatTransferModel == kHeatFlux) {
                recordEditMessage(call, pipeText + ", Ambient Temperature changes were not applied because neither "
                                                   "the Isothermal nor Convective heat transfer models were set.");
                break;
            }
            SetAmbientTemperatureUnits(source.AmbientTemperatureUnits);
            SetAmbientTemperature(source.AmbientTemperature);
            break;
        case Id::HeatFlux:
            if (HeatTransferModel != kHeatFlux) {
                recordEditMessage(call, pipeText + ", Heat flux changes were not applied because the Constant Heat "
                                                   "Flux heat transfer model was not set.");
                break;
            }
            SetU_Units("None");
            SetU(source.U);
            SetU_Units(source.U_Units);
            break;
        case Id::InsulationType:
        case Id::InsulationSource:
        case Id::InsulationThickness: {
            const CHTResistance& from = source.HTResistance(HTLayerKind::Insulation1);
            if (from.ConductivitySourceType == kFromCatalogMaterial && !hasLibraryMaterial(*this)) {
                recordEditMessage(call, insulationRefused);
                break;
            }
            SetHeatTransferModel(source.HeatTransferModel);
            CHTResistance& to = HTResistance(HTLayerKind::Insulation1);
            to.Applied = from.Applied;
            for (int16_t slot : {HTLayerKind::InternalConvection, HTLayerKind::PipeWall, HTLayerKind::ExternalConvection})
                HTResistance(slot).CopyMeFrom(source.HTResistance(slot));
            const auto takeThickness = [&] {
                to.Thickness(from.Thickness());
                SetThicknessUnits(source.ThicknessUnits);
            };
            if (row.Id == Id::InsulationType) {
                to.InternalResistanceFlag = from.InternalResistanceFlag;
            } else if (row.Id == Id::InsulationSource) {
                to.ConductivitySourceType = from.ConductivitySourceType;
                to.ConductivitySourceName(from.ConductivitySourceName());
                if (from.ConductivitySourceType == kFromCatalogMaterial) takeThickness();
            } else {
                takeThickness();
            }
            UpdateConvectionCoefficients(0);
            break;
        }
        case Id::Layer: {
            if (HeatTransferModel != kConvective) {
                recordEditMessage(call, pipeText + ", Heat transfer resistance data changes were not applied because "
                                                   "the Convective heat transfer model was not set.");
                break;
            }
            const int16_t slot = PipeEditKind::LayerSlot(row.Kind);
            if (slot == 0) break;
            bool refused = false;
            if (slot >= HTLayerKind::Insulation1 && slot <= HTLayerKind::Insulation3) {
                for (int16_t layer = HTLayerKind::Insulation1; layer <= HTLayerKind::Insulation3; ++layer) {
                    if (source.HTResistance(layer).ConductivitySourceType != kFromCatalogMaterial) continue;
                    if (hasLibraryMaterial(*this)) continue;
                    recordEditMessage(call, insulationRefused);
                    refused = true;
                }
            }
            ResistanceGeometry = source.ResistanceGeometry;
            if (!refused) applyLayerAction(call, source, slot, PipeEditKind::RememberedAction(row.Kind));
            break;
        }
        default: break;
    }
}

void CPipe::applyLayerAction(GlobalEditCall& call, const CPipe& source, int16_t slot, int16_t action) {
    CHTResistance& to = HTResistance(slot);
    const CHTResistance& from = source.HTResistance(slot);
    const bool convection = slot == HTLayerKind::InternalConvection || slot == HTLayerKind::ExternalConvection;

    // The layer just took values in the source's unit: the other layers sharing the unit follow into it.
    const auto reconcileConvection = [&] {
        if (U_Units == source.U_Units) return;
        const float factor = Units::GetConvectionCoefficientFactorToBase(U_Units) *
                             Units::GetConvectionCoefficientFactorFromBase(source.U_Units);
        if (slot == HTLayerKind::InternalConvection) {
            if (from.ConvectionCoeff == -1.0f) return;
            HTResistance(HTLayerKind::ExternalConvection).ConvectionCoeff *= factor;
        } else {
            CHTResistance& internal = HTResistance(HTLayerKind::InternalConvection);
            if (internal.ConvectionCoeff != -1.0f) internal.ConvectionCoeff *= factor;
        }
        SetU_Units(source.U_Units);
    };
    const auto reconcileThickness = [&] {
        if (ThicknessUnits == source.ThicknessUnits) return;
        const float factor =
            Units::GetLengthFactorToFeet(ThicknessUnits) * Units::GetLengthFactorFromFeet(source.ThicknessUnits);
        for (int16_t other = HTLayerKind::PipeWall; other <= HTLayerKind::Insulation3; ++other)
            if (other != slot) HTResistance(other).Thickness(HTResistance(other).Thickness() * factor);
        SetThicknessUnits(source.ThicknessUnits);
    };
    const auto reconcileConductivity = [&] {
        if (ConductivityUnits == source.ConductivityUnits) return;
        const float factor = Units::GetConductivityFactorToBtuPerHrFtR(ConductivityUnits) *
                             Units::GetConductivityFactorFromBtuPerHrFtR(source.ConductivityUnits);
        for (int16_t other = HTLayerKind::PipeWall; other <= HTLayerKind::Insulation3; ++other) {
            CHTResistance& layer = HTResistance(other);
            if (other != slot && layer.ConductivitySourceType == 0) layer.Conductivity *= factor;
        }
        ConductivityUnits = source.ConductivityUnits;
    };

    switch (action) {
        case kReplaceAll:
            to.CopyMeFrom(from);
            if (convection) reconcileConvection();
            else {
                // The copied layer keeps the source's thickness unit until the pipe's unit follows.
                reconcileThickness();
                reconcileConductivity();
            }
            break;
        case kAdd:
            if (slot == HTLayerKind::Insulation1) {
                if (to.Applied) call.insulationAddBlocked = true;
                else to.CopyMeFrom(from);
            } else if ((slot == HTLayerKind::Insulation2 || slot == HTLayerKind::Insulation3) &&
                       !call.insulationAddBlocked) {
                to.CopyMeFrom(from);
            }
            break;
        case kDataApplication: to.Applied = true; break;
        case kConvectionData:
            if (!convection) break;
            to.ConvectionCoeff = from.ConvectionCoeff;
            if (slot == HTLayerKind::InternalConvection) to.ConductivitySourceType = from.ConductivitySourceType;
            reconcileConvection();
            break;
        case kConductivityData:
            if (!isSolidLayer(slot)) break;
            to.ConductivitySourceType = from.ConductivitySourceType;
            if (from.ConductivitySourceType != 0) to.ConductivitySourceName(from.ConductivitySourceName());
            else to.Conductivity = from.Conductivity;
            reconcileConductivity();
            break;
        case kThickness:
            if (!isSolidLayer(slot)) break;
            to.Thickness(from.Thickness());
            reconcileThickness();
            break;
        case kAreaRatio: to.HTAreaRatio = from.HTAreaRatio; break;
        default: break;
    }
    UpdateConvectionCoefficients(0);
}
