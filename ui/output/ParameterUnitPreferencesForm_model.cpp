// The walk over the model that finds units the unit configuration hides: the system properties, every junction
// and every pipe, each item checked in the family its value is measured in.
#include "ui/output/ParameterUnitPreferencesForm.h"

#include "files/OutputControl.h"
#include "fluids/SystemProperties.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctRestrictedArea.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "units/Units.h"

namespace ParameterUnitChecks {

namespace {

constexpr const char* kJct = "Jct #";
constexpr const char* kPipe = "Pipe #";

void checkJunctionType(ModelUnitScan& scan, const CJctCommon& jct) {
    const int32_t n = jct.Number();
    const CJctType* type = jct.SpecificJunctionType();
    if (!type) return;
    if (const auto* branch = dynamic_cast<const CJctBranch*>(type)) {
        CheckFlowUnit(scan, n, branch->BoundaryFlowType, branch->BoundaryFlowUnits, "Source/Sink Flow");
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
    }
    // Every type with a restricted flow area has its CdA last.
    if (const auto* restricted = dynamic_cast<const JctRestrictedArea*>(type))
        CheckObjectUnit(scan, kJct, n, Units::AreaUnits, restricted->RestrictedAreaUnits(), "CdA");
}

void checkPipe(ModelUnitScan& scan, const CPipe& pipe) {
    const int32_t n = pipe.Number();
    auto check = [&](int family, const std::string& unit, const char* label) {
        CheckObjectUnit(scan, kPipe, n, family, unit, label);
    };
    check(Units::LengthUnits, pipe.LengthUnits(), "Length");
    if (pipe.InitialFlowType == 0) check(Units::VolumetricFlowRateUnits, pipe.InitialFlowUnits, "Initial Flow");
    if (pipe.InitialFlowType == 1) check(Units::MassFlowRateUnits, pipe.InitialFlowUnits, "Initial Flow");
    if (pipe.RoughnessType() == 0) check(Units::LengthUnits, pipe.RoughnessUnits(), "Abs Roughness");
    const auto geometry = static_cast<PipeGeometry>(pipe.Geometry());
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
        const COutputParam* parameter = limit ? PipeOutputParams.param(limit->Parameter) : nullptr;
        if (parameter && parameter->UnitType >= 0) check(parameter->UnitType, limit->Units, "Design Alert");
    }
}

}  // namespace

void ScanModelUnits(ModelUnitScan& scan) {
    if (CheckUnitAvailable(SystemProperties.AtmosphericPressureUnits, Units::PressureAbsoluteUnits,
                           scan.LastUnits[Units::PressureAbsoluteUnits]) == 1)
        scan.Report += "\r\nAtmospheric Pressure " + SystemProperties.AtmosphericPressureUnits;
    for (int16_t i = 1; i <= NumJcts && static_cast<size_t>(i) < Junctions.size(); ++i) {
        const auto& jct = Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        CheckObjectUnit(scan, kJct, jct->Number(), Units::LengthUnits, jct->ElevationUnits(), "Elevation");
        if (jct->InitialPressureType == 0)
            CheckObjectUnit(scan, kJct, jct->Number(), Units::LengthUnits, jct->InitialPressureUnits, "Initial HGL");
        else
            CheckObjectUnit(scan, kJct, jct->Number(), Units::PressureUnits, jct->InitialPressureUnits, "Initial Pressure");
        checkJunctionType(scan, *jct);
    }
    for (int16_t i = 1; i <= NumPipes && static_cast<size_t>(i) < Pipes.size(); ++i) checkPipe(scan, Pipes[static_cast<size_t>(i)]);
}

}  // namespace ParameterUnitChecks
