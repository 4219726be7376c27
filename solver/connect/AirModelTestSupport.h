// What the connection tests' real models share: air from the fluid database as the one fluid, the solution
// control's defaults and a steady analysis (all restored afterwards), tanks of air at 70 deg. F, pipes of a
// given Darcy friction factor, and the links a run needs to solve.
#pragma once

#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/pipes/CPipe.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/RunReport.h"
#include "fluids/FluidsState.h"
#include "files/Model.h"
#include "files/FilesState.h"

#include <memory>
#include <string>

namespace SOLVMOD {

// Air as the one fluid, with the reference state its enthalpy is measured from.
inline std::shared_ptr<CFluid> AirFluid() {
    auto fluid = std::make_shared<CFluid>();
    fluid->ParseData(handcalc::kAirRecord);
    fluid->RefTemp = 77.0f;
    fluid->RefEnthalpy = 0.0f;
    fluid->RefEnthalpyUnits = "Btu/lbm";
    return fluid;
}

class AirModelTest : public RealModelTest {
protected:
    AirModelTest() {
        model.SystemProperties().FluidDatabaseSource = ::FluidSource::FluidDatabase;
        model.SystemProperties().NumberOfFluids = 1;
        model.SystemProperties().Fluids = {nullptr, AirFluid()};
        model.SystemProperties().StateModel = 3;
        model.SystemProperties().EnthalpyModel = 1;
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        model.Files().AnalysisType = 1;
        OpenModel().Document().ModelFilePath = "tiny.svx";
    }
    ~AirModelTest() override {
        model.SystemProperties() = savedProperties_;
        model.Files().SolutionControl = savedControl_;
        model.Files().TransientControl = savedTransient_;
        model.Files().AnalysisType = 1;
        OpenModel().Document().ModelFilePath.clear();
    }

    CJctTank& airTank(int16_t number, float psia) {
        CJctTank& tank = as<CJctTank>(add(2, number));
        tank.SurfacePressure = psia;
        tank.SurfacePressureUnits = "psia";
        tank.Temperature = 70.0f;
        tank.TemperatureUnits = "deg. F";
        tank.Fluidname = "Air Test";
        return tank;
    }
    // An assigned mass outflow as junction `number`.
    CJctFlowKnown& assignedOutflow(int16_t number, float value, const std::string& units) {
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, number));
        flow.FlowType = 1;
        flow.FlowValue = value;
        flow.FlowUnits = units;
        flow.PositionCode = FlowKnownPosition::Outflow;
        return flow;
    }
    // A curve compressor as junction `number`: its one curve, current, rises a + b Q psid with Q in lbm/min.
    CJctCompressor& curveCompressor(int16_t number, float a, float b) {
        CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, number));
        machine.CompressorType(CompressorModel::Curve);
        machine.PressureType = 1;
        machine.PressureUnits = "psid";
        machine.FlowType = 1;
        machine.FlowUnits = "lbm/min";
        machine.AddPumpConfig();
        machine.CurrentConfig = 1;
        CCompressorConfiguration& cfg = *machine.CompConfig(1);
        cfg.CurveFitConstant(0, a);
        cfg.CurveFitConstant(1, b);
        return machine;
    }
    // Empties the working model's junctions and pipes, so that a test can build another model in its place.
    void clearModel() {
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        pipes = FakePipes{};
    }
    // A pipe of diameter D and length L (ft) with the Darcy friction factor f.
    CPipe& frictionPipe(int16_t number, int16_t from, int16_t to, double D, double L, float f) {
        CPipe& pipe = connect(number, from, to);
        pipe.ID(static_cast<float>(D));  // the value first: a unit without a value is dropped
        pipe.IDUnits("feet");
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(static_cast<float>(L), 0.0f);
        pipe.RoughnessType(static_cast<int16_t>(FrictionModel::ExplicitFrictionFactor));
        pipe.Roughness(f);
        return pipe;
    }

    Link<FlowPhysics>::Scoped flowPhysics{&FlowPhysicsAdapter::Instance()};
    Link<JunctionPhysics>::Scoped junctionPhysics{&NetworkJunctionPhysics::Instance()};
    Link<NetworkSolver>::Scoped solver{&ModelNetworkSolver::Instance()};

private:
    SystemPropertiesRecord savedProperties_ = model.SystemProperties();
    SolutionControlRecord savedControl_ = model.Files().SolutionControl;
    TransientControlRecord savedTransient_ = model.Files().TransientControl;
};

}  // namespace SOLVMOD
