// The walk over the model that finds units the unit configuration hides: the system properties, every junction
// and every pipe, each item checked in the family its value is measured in.
#include "ui/output/ParameterUnitPreferencesForm.h"

#include "files/OutputControl.h"
#include "foundation/CRawDataSet.h"
#include "fluids/SystemProperties.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctSpray.h"
#include "model/components/CJctVenturi.h"
#include "model/compressors/CJctCompressor.h"
#include "model/compressors/ComponentLossData.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctRestrictedArea.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/CvLossValveType.h"
#include "model/valves/ValveLossInputs.h"
#include "units/Units.h"
#include "files/FilesState.h"
#include "fluids/FluidsState.h"
#include "model/junctions/JunctionsState.h"

namespace ParameterUnitChecks {

namespace {

// ReportLine puts a blank in front of the number, so neither prefix ends in one: junction 12 reads
// "Jct # 12". CheckPressureUnit, CheckFlowUnit and CheckLossModelUnits take a junction number and
// no prefix, so they serve junctions, while checkPipe goes through CheckObjectUnit with kPipe.
constexpr const char* kJct = "Jct #";
constexpr const char* kPipe = "Pipe #";

// The type codes whose restricted flow area (CdA) is checked.
bool hasCheckedRestrictedArea(int16_t jctType) {
    // The stored code is a plain number. One that matches none of the listed types falls to the
    // default and gets no CdA check.
    switch (static_cast<JctTypeCode>(jctType)) {
        case JctTypeCode::AssignedPressure:
        case JctTypeCode::AreaChange:
        case JctTypeCode::Bend:
        case JctTypeCode::GeneralComponent:
        case JctTypeCode::CheckValve:
        case JctTypeCode::Valve:
        case JctTypeCode::Orifice:
        case JctTypeCode::Venturi:
        case JctTypeCode::Screen:
        case JctTypeCode::ReliefValve: return true;
        default: return false;
    }
}

// The design point is one unit text, DesignFlowHeadUnits, and the compressor type decides which
// family it is looked up in: volumetric flow for 1, mass flow for 2, length for 3, pressure
// difference for 4. Type 0 has a curve instead and is checked through the loss model. The items
// after the switch are checked for all types.
void checkCompressor(ModelUnitScan& scan, int32_t n, const CJctCompressor& compressor) {
    // A curve's units are checked as a loss model of its own kind.
    constexpr int16_t kCurveLossType = 99;
    switch (compressor.CompressorType()) {
        case 0:
            // CheckLossModelUnits looks at the flow unit for loss types above 1 and at the
            // pressure unit for those above 2. Passing 99 clears both limits, so a curve has both
            // of its units checked.
            CheckLossModelUnits(scan, n, kCurveLossType, compressor.PressureType, compressor.PressureUnits,
                                compressor.FlowType, compressor.FlowUnits);
            break;
        case 1:
            CheckObjectUnit(scan, kJct, n, Units::VolumetricFlowRateUnits, compressor.DesignFlowHeadUnits(),
                            "Compressor Known Flowrate");
            break;
        case 2:
            CheckObjectUnit(scan, kJct, n, Units::MassFlowRateUnits, compressor.DesignFlowHeadUnits(),
                            "Compressor Known Flowrate");
            break;
        case 3:
            CheckObjectUnit(scan, kJct, n, Units::LengthUnits, compressor.DesignFlowHeadUnits(), "Compressor Known Head Rise");
            break;
        case 4:
            // A pressure rise is a difference, so it belongs to its own family. A unit shown among
            // the plain pressure units does not count as shown here, because shown units and
            // LastUnits are kept per family.
            CheckObjectUnit(scan, kJct, n, Units::PressureDifferentialUnits, compressor.DesignFlowHeadUnits(),
                            "Compressor Known Pressure Rise");
            break;
        default: break;
    }
    CheckObjectUnit(scan, kJct, n, Units::PowerUnits, compressor.PowerUnits, "Power");
    // Configurations are numbered from 1 to NumConfigs inclusive. A missing one is skipped and the
    // later ones are still checked.
    for (int16_t i = 1; i <= compressor.NumConfigs(); ++i) {
        const CCompressorConfiguration* config = compressor.CompConfig(i);
        if (!config) continue;
        CheckObjectUnit(scan, kJct, n, Units::LengthUnits, config->ImpellerDiaUnits, "Impeller Diameter");
        CheckFlowUnit(scan, n, config->RunoutFlowType, config->RunoutFlowUnits, "Runout Flow");
    }
    for (int16_t i = 1; i <= compressor.NumSealDrags(); ++i)
        CheckObjectUnit(scan, kJct, n, Units::PowerUnits, compressor.SealDragUnits(i), "Seal Drag");
    CheckObjectUnit(scan, kJct, n, Units::LengthUnits, compressor.MaxMinImpellerDiaUnits, "Max/Min Impeller Diameter");
    // This one text may be a volumetric or mass flow, a head or a pressure, so the control type
    // has to travel with it to select the family.
    CheckCompressorControlUnit(scan, n, compressor.ControlType(), compressor.ControlUnits);
    CheckFlowUnit(scan, n, compressor.MaxEfficiencyType, compressor.MaxEfficiencyFlowUnits, "Max Efficiency Flow");
    CheckObjectUnit(scan, kJct, n, Units::DensityUnits, compressor.BaseFanDensityUnits, "Base Fan Density");
}

// Each family of types keeps its restricted area in its own part.
std::string restrictedAreaUnits(const CJctType* type) {
    // The casts look for the part of the object that carries the area, and the first match wins.
    // When none matches, "None" is returned, which CheckUnitAvailable answers with 0, so the
    // caller needs no test of its own and nothing is reported.
    if (const auto* area = dynamic_cast<const JctRestrictedArea*>(type)) return area->RestrictedAreaUnits();
    if (const auto* loss = dynamic_cast<const ComponentLossData*>(type)) return loss->RestrictedAreaUnits();
    if (const auto* valve = dynamic_cast<const ValveLossInputs*>(type)) return valve->RestrictedAreaUnits();
    if (const auto* drop = dynamic_cast<const JctPressureDropData*>(type)) return drop->RestrictedAreaUnitsText();
    return "None";
}

// At most one of the three sources is used. The order matters for an object that is both a
// CvLossValveType and a CJctValve: its loss data are then read from the former. A type with none
// of them has no loss model to check and passes through silently.
void checkLossModel(ModelUnitScan& scan, int32_t n, const CJctType* type) {
    if (const auto* loss = dynamic_cast<const ComponentLossData*>(type))
        CheckLossModelUnits(scan, n, loss->LossType, loss->PressureType, loss->PressureUnits, loss->FlowType, loss->FlowUnits);
    else if (const auto* cv = dynamic_cast<const CvLossValveType*>(type))
        CheckLossModelUnits(scan, n, cv->LossType, cv->PressureType, cv->PressureUnits, cv->FlowType, cv->FlowUnits);
    else if (const auto* valve = dynamic_cast<const CJctValve*>(type))
        CheckLossModelUnits(scan, n, valve->LossType, valve->PressureType, valve->PressureUnits, valve->FlowType,
                            valve->FlowUnits);
}

// Three independent steps: the loss model, the values of the junction's own class, and the CdA.
// The middle step is an else-if chain in which the first matching cast wins, so a class derived
// from one tested earlier would never reach a branch placed after it. A type without a branch,
// such as a bend, still gets the first and last steps.
void checkJunctionType(ModelUnitScan& scan, const CJctCommon& jct) {
    const int32_t n = jct.Number();
    const CJctType* type = jct.SpecificJunctionType();
    if (!type) return;
    checkLossModel(scan, n, type);
    if (const auto* branch = dynamic_cast<const CJctBranch*>(type)) {
        CheckFlowUnit(scan, n, branch->BoundaryFlowType, branch->BoundaryFlowUnits, "Source/Sink Flow");
        // BoundaryTemperatureUnits holds a temperature unit or an enthalpy unit depending on this
        // flag. Looking it up in the wrong family would not find it, and the hidden unit would go
        // unnoticed.
        if (branch->BoundaryTempEnthFlag == 0)
            CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, branch->BoundaryTemperatureUnits, "Source/Sink Temperature");
        else
            CheckObjectUnit(scan, kJct, n, Units::EnthalpyUnits, branch->BoundaryTemperatureUnits, "Source/Sink Enthalpy");
    } else if (const auto* tank = dynamic_cast<const CJctTank*>(type)) {
        CheckObjectUnit(scan, kJct, n, Units::LengthUnits, tank->DepthUnits, "Depth");
        CheckObjectUnit(scan, kJct, n, Units::PressureUnits, tank->SurfacePressureUnits, "Surface Pressure");
        CheckObjectUnit(scan, kJct, n, Units::DensityUnits, tank->DensityUnits, "Density");
        CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, tank->TemperatureUnits, "Assigned Temperature");
    } else if (const auto* flow = dynamic_cast<const CJctFlowKnown*>(type)) {
        CheckFlowUnit(scan, n, flow->FlowType, flow->FlowUnits, "Assigned Flow");
        CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, flow->TemperatureUnits, "Assigned Temperature");
    } else if (const auto* pressure = dynamic_cast<const CJctPressureKnown*>(type)) {
        CheckObjectUnit(scan, kJct, n, Units::PressureUnits, pressure->PressureUnits, "Assigned Pressure");
        CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, pressure->TemperatureUnits, "Assigned Temperature");
    } else if (const auto* valve = dynamic_cast<const CJctValve*>(type)) {
        // An exit to a back pressure.
        if (valve->ExitType) {
            // The type decides the family: 0 reads the back pressure as a head in length units, 1
            // as a pressure. The temperature unit below does not depend on it.
            CheckPressureUnit(scan, n, valve->BackPressureType, valve->BackPressureUnits, "Back/Exit Pressure");
            CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, valve->BackTemperatureUnits, "Back/Exit Temperature");
        }
    } else if (const auto* orifice = dynamic_cast<const CJctOrifice*>(type)) {
        if (orifice->ExitType() == -1) {
            CheckPressureUnit(scan, n, orifice->BackPressureType, orifice->BackPressureUnits, "Back/Exit Pressure");
            CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, orifice->BackTemperatureUnits, "Back/Exit Temperature");
        }
        // The same text is an area unit for type 0 and the length unit of a diameter for other
        // types, so the family and the label must change together.
        if (orifice->FlowAreaType() == 0)
            CheckObjectUnit(scan, kJct, n, Units::AreaUnits, orifice->FlowAreaUnits(), "Flow Area");
        else
            CheckObjectUnit(scan, kJct, n, Units::LengthUnits, orifice->FlowAreaUnits(), "Flow Area Diameter");
    } else if (const auto* control = dynamic_cast<const CJctControlValve*>(type)) {
        constexpr int16_t kFlowControl = 2;
        // ControlType means different things on the two paths. A value of 1 is a mass flow when
        // the valve controls flow, but a pressure (not a head) otherwise, so ValveType must be
        // tested first.
        if (control->ValveType == kFlowControl)
            CheckFlowUnit(scan, n, control->ControlType, control->ControlUnits, "Control Flow");
        else
            CheckPressureUnit(scan, n, control->ControlType, control->ControlUnits, "Control Pressure");
        // The open-percentage table keeps the flow area in its second Y column.
        constexpr int32_t kAreaColumn = 2;
        // The table is optional; without one there is no open area unit to check.
        if (control->OpenPctInfo)
            CheckObjectUnit(scan, kJct, n, Units::AreaUnits, control->OpenPctInfo->YUnits(kAreaColumn), "Open Area");
    } else if (const auto* venturi = dynamic_cast<const CJctVenturi*>(type)) {
        CheckObjectUnit(scan, kJct, n, Units::AreaUnits, venturi->FlowAreaUnits, "Flow Area");
    } else if (const auto* screen = dynamic_cast<const CJctScreen*>(type)) {
        CheckObjectUnit(scan, kJct, n, Units::AreaUnits, screen->FlowAreaUnits(), "Flow Area");
    } else if (const auto* exchanger = dynamic_cast<const CJctHeatExch*>(type)) {
        // With HexType 0 none of the secondary-side units is looked at; the loss model was already
        // checked above.
        if (exchanger->HexType != 0) {
            CheckObjectUnit(scan, kJct, n, Units::HeatRateUnits, exchanger->HeatRateUnits, "Heat Rate");
            // The fixed 1 is the mass flow type: the secondary flow has no selectable type here,
            // so its unit is looked up among the mass flow units.
            CheckFlowUnit(scan, n, 1, exchanger->SecondFlowRateUnits, "Secondary Flow");
            CheckObjectUnit(scan, kJct, n, Units::SpecificHeatUnits, exchanger->SecondSpecificHeatUnits, "Secondary Specific Heat");
            CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, exchanger->SecondInletTempUnits, "Secondary Inlet Temperature");
            CheckObjectUnit(scan, kJct, n, Units::AreaUnits, exchanger->SecondAreaUnits, "Secondary Flow Area");
            CheckObjectUnit(scan, kJct, n, Units::ConvectionCoefficientUnits, exchanger->SecondConvCoefficientUnits,
                            "Secondary Convection Coefficient");
        }
    } else if (const auto* spray = dynamic_cast<const CJctSpray*>(type)) {
        CheckObjectUnit(scan, kJct, n, Units::AreaUnits, spray->FlowAreaUnits, "Flow Area");
        CheckPressureUnit(scan, n, spray->ExitPressureType, spray->ExitPressureUnits, "Exit Pressure");
        CheckObjectUnit(scan, kJct, n, Units::TemperatureUnits, spray->ExitTemperatureUnits, "Exit Temperature");
    } else if (const auto* compressor = dynamic_cast<const CJctCompressor*>(type)) {
        checkCompressor(scan, n, *compressor);
    } else if (const auto* relief = dynamic_cast<const CJctReliefValve*>(type)) {
        // Type 2 passes both this test and the next, so it has two pressures checked. Type 1 has
        // the cracking pressure alone, and other types have neither.
        if (relief->ValveType == 1 || relief->ValveType == 2)
            CheckPressureUnit(scan, n, relief->CrackPressureType, relief->CrackPressureUnits, "Cracking Pressure");
        if (relief->ValveType == 2)
            CheckPressureUnit(scan, n, relief->CrackPressureType, relief->BackPressureUnits, "Back Pressure");
    }
    // The type code decides whether the area is checked, and the object's class decides where its
    // unit is read. A junction whose code is not listed is skipped even if its class carries a
    // restricted area.
    if (hasCheckedRestrictedArea(jct.JctType))
        CheckObjectUnit(scan, kJct, n, Units::AreaUnits, restrictedAreaUnits(type), "CdA");
}

void checkPipe(const Model& model, ModelUnitScan& scan, const CPipe& pipe) {
    const int32_t n = pipe.Number();
    auto check = [&](int family, const std::string& unit, const char* label) {
        CheckObjectUnit(scan, kPipe, n, family, unit, label);
    };
    // The checks of a pipe go through the lambda, which fixes the "Pipe #" prefix and the pipe
    // number, so a new item needs just its family, unit and label.
    check(Units::LengthUnits, pipe.LengthUnits(), "Length");
    // InitialFlowType selects the family for one shared unit text. Types other than 0 and 1 match
    // neither test, and the initial flow unit is then not checked.
    if (pipe.InitialFlowType == 0) check(Units::VolumetricFlowRateUnits, pipe.InitialFlowUnits, "Initial Flow");
    if (pipe.InitialFlowType == 1) check(Units::MassFlowRateUnits, pipe.InitialFlowUnits, "Initial Flow");
    // Roughness is looked up as a length for type 0 alone; under other types its unit is ignored.
    if (pipe.RoughnessType() == 0) check(Units::LengthUnits, pipe.RoughnessUnits(), "Abs Roughness");
    const auto geometry = static_cast<PipeGeometry>(pipe.Geometry());
    // The two noncylinder dimensions change meaning with the geometry, and the family with it.
    // Dimension 1 is a length for an annulus or a helical tube but an area for a noncylindrical
    // pipe, so a new geometry needs its own case rather than a shared one.
    switch (geometry) {
        case PipeGeometry::CylindricalAnnulus:
            check(Units::LengthUnits, pipe.NonCylinderDimension1Units(), "Outer Pipe ID");
            check(Units::LengthUnits, pipe.NonCylinderDimension2Units(), "Inner Pipe OD");
            check(Units::LengthUnits, pipe.IDUnits(), "Hydraulic Dameter");
            break;
        case PipeGeometry::NoncylindricalPipe:
            check(Units::AreaUnits, pipe.NonCylinderDimension1Units(), "Flow Area");
            check(Units::LengthUnits, pipe.NonCylinderDimension2Units(), "Wetted Perim");
            check(Units::LengthUnits, pipe.IDUnits(), "Hydraulic Dameter");
            break;
        case PipeGeometry::HelicalTube:
            check(Units::LengthUnits, pipe.NonCylinderDimension1Units(), "Coil Diameter");
            check(Units::LengthUnits, pipe.IDUnits(), "Inner Diameter");
            break;
        case PipeGeometry::CylindricalPipe:
            // The diameter unit of a cylindrical pipe counts when its material is "None". With a
            // material named, the unit is left unchecked.
            if (pipe.Material == "None") check(Units::LengthUnits, pipe.IDUnits(), "Inner Diameter");
            break;
        default: break;
    }
    check(Units::PressureUnits, pipe.FluidPressureUnits, "Fluid Pressure");
    check(Units::TemperatureUnits, pipe.FluidTemperatureUnits, "Fluid Temperature");
    check(Units::DensityUnits, pipe.FluidDensityUnits, "Fluid Density");
    check(Units::ViscosityUnits, pipe.FluidViscosityUnits, "Fluid Viscosity");
    check(Units::PressureUnits, pipe.FluidVaporPressureUnits, "Fluid Vapor Pressure");
    check(Units::TemperatureUnits, pipe.AmbientTemperatureUnits, "Ambient Temperature");
    for (int16_t i = 1; i <= pipe.NumDesignLimits(); ++i) {
        const CDesignLimit* limit = pipe.DesignLimit(i);
        // The limit names an output parameter, and that parameter's UnitType serves directly as
        // the family. A missing limit gives a null parameter, which the next line skips.
        const COutputParam* parameter = limit ? model.Files().PipeOutputParams.param(limit->Parameter) : nullptr;
        // A negative UnitType is not a family index, since LastUnits is indexed from 0, so such a
        // limit is passed over.
        if (parameter && parameter->UnitType >= 0) check(parameter->UnitType, limit->Units, "Design Alert");
    }
}

}  // namespace

// The walk both reports and changes the families: a hidden unit is shown as soon as it is met. The
// report therefore names the first user, not all of them. If junctions 3 and 5 and a pipe share a
// hidden length unit, junction 3 gets the line, and the others find the unit shown. Changing the
// order of the walk changes which object is named.
void ScanModelUnits(const Model& model, ModelUnitScan& scan) {
    // The atmospheric pressure belongs to no numbered object, so the line is built here instead of
    // in CheckObjectUnit. Only the result 1, a unit just made shown, adds a line; 0 and -1 leave
    // the report alone.
    if (CheckUnitAvailable(scan.Families, model.SystemProperties().AtmosphericPressureUnits, Units::PressureAbsoluteUnits,
                           scan.LastUnits[Units::PressureAbsoluteUnits]) == 1)
        scan.Report += "\r\nAtmospheric Pressure " + model.SystemProperties().AtmosphericPressureUnits;
    const JunctionsModelModuleState& junctions = model.JunctionList();
    // Items start at index 1, so slot 0 is never read. The size test stops the loop when the array
    // is shorter than the count: with NumJcts 10 and a size of 8, the last index visited is 7.
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        const auto& jct = junctions.Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        CheckObjectUnit(scan, kJct, jct->Number(), Units::LengthUnits, jct->ElevationUnits(), "Elevation");
        // Type 0 is a head measured in length units. All other types are looked up as pressures,
        // whereas CheckPressureUnit would skip types other than 0 and 1.
        if (jct->InitialPressureType == 0)
            CheckObjectUnit(scan, kJct, jct->Number(), Units::LengthUnits, jct->InitialPressureUnits, "Initial HGL");
        else
            CheckObjectUnit(scan, kJct, jct->Number(), Units::PressureUnits, jct->InitialPressureUnits, "Initial Pressure");
        checkJunctionType(scan, *jct);
    }
    const PipeListModuleState& pipes = model.PipeList();
    // The same bounds apply as for junctions, but the pipes are held as objects rather than
    // pointers, so there is no empty slot to test for.
    for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i)
        checkPipe(model, scan, pipes.Pipes[static_cast<size_t>(i)]);
}

}  // namespace ParameterUnitChecks
