// A real model built with the model's own calls, saved by the model-file writer and solved by the command-line
// batch, checked against a hand calculation.
#include "app/BatchCommandLine.h"
#include "app/Startup.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

namespace StartUp {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr float kTankPsia = 100.0f, kFlowLbmPerSec = 1.0f, kFrictionFactor = 0.02f;
constexpr double kDiameterFeet = 2.0 / 12.0, kLengthFeet = 200.0;

class BatchSolve : public ::testing::Test {
protected:
    void SetUp() override {
        ConnectLayers();
        Version::SetVersionInfo();
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        savedProperties_ = SystemProperties;
        savedControl_ = SolutionControl;
        ScenarioManager = std::make_unique<CScenarioManager>();
        ScenarioManager->ClearAllScenarios();
        ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        ScenarioManager->CurrentPathName("Base Scenario");
        SOLVMOD::RunReport::ClearRecorded();
    }
    void TearDown() override {
        COMPDATA::ClearJunctionTypeArrays();
        Pipes.assign(1, CPipe{});
        NumPipes = 0;
        SystemProperties = savedProperties_;
        SolutionControl = savedControl_;
        ScenarioManager = std::make_unique<CScenarioManager>();
        DIALOG::ModelFilePath.clear();
        ModelPathName.clear();
        fs::current_path(previousFolder_);
    }

    static CJctCommon& addJunction(JctTypeCode type, int16_t number) {
        const auto index = static_cast<int16_t>(Junctions.size());
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(code(type));
        jct->Number(number);
        jct->JctIndex(index);
        jct->Elevation(0.0f);
        jct->ElevationUnits("feet");
        jct->SetLoadFlagForObj(false);
        Junctions.push_back(jct);
        NumJcts = index;
        return *jct;
    }
    template <class Type>
    static Type& as(CJctCommon& jct) {
        return *dynamic_cast<Type*>(jct.SpecificJunctionType());
    }

    // Tank J1 of air at 100 psia and 70 deg. F -P1-> assigned outflow J2 of 1 lbm/sec, written to tiny.svx.
    fs::path writeTinyModel() {
        auto air = std::make_shared<CFluid>();
        air->ParseData(SOLVMOD::handcalc::kAirRecord);
        air->RefTemp = 77.0f;
        air->RefEnthalpyUnits = "Btu/lbm";
        SystemProperties.FluidDatabaseSource = FluidSource::FluidDatabase;
        SystemProperties.NumberOfFluids = 1;
        SystemProperties.Fluids = {nullptr, air};
        COMPDATA::SetSolutionControlDefaults(SolutionControl);
        AnalysisType = 1;

        COMPDATA::ClearJunctionTypeArrays();
        Junctions.assign(1, nullptr);
        NumJcts = 0;
        CJctTank& tank = as<CJctTank>(addJunction(JctTypeCode::Tank, 1));
        tank.SurfacePressure = kTankPsia;
        tank.SurfacePressureUnits = "psia";
        tank.Temperature = 70.0f;
        tank.TemperatureUnits = "deg. F";
        tank.Fluidname = "Air Test";
        CJctFlowKnown& outflow = as<CJctFlowKnown>(addJunction(JctTypeCode::AssignedFlow, 2));
        outflow.FlowType = 1;
        outflow.FlowValue = kFlowLbmPerSec;
        outflow.FlowUnits = "lbm/sec";
        outflow.PositionCode = FlowKnownPosition::Outflow;
        outflow.Fluidname = "Air Test";

        Pipes.assign(1, CPipe{});
        Pipes.emplace_back();
        NumPipes = 1;
        CPipe& pipe = Pipes[1];
        pipe.PipeIndex = 1;
        pipe.Number(1);
        pipe.UpstreamJctLabel = 1;
        pipe.DownstreamJctLabel = 2;
        pipe.ID(static_cast<float>(kDiameterFeet));
        pipe.IDUnits("feet");
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(static_cast<float>(kLengthFeet), 0.0f);
        pipe.RoughnessType(static_cast<int16_t>(FrictionModel::ExplicitFrictionFactor));
        pipe.Roughness(kFrictionFactor);
        Junctions[1]->AddPipe(-1, false, false);
        Junctions[2]->AddPipe(1, false, false);

        DIALOG::ModelFilePath = (folder_ / "tiny.svx").string();
        EXPECT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
        // The batch must solve what the file holds, not what is left in memory.
        COMPDATA::ClearJunctionTypeArrays();
        Pipes.assign(1, CPipe{});
        NumPipes = 0;
        return DIALOG::ModelFilePath;
    }

    std::ostringstream out, err;
    testsupport::TempFolder folder_{"stravo-batch-solve"};
    fs::path previousFolder_;
    SystemPropertiesRecord savedProperties_;
    SolutionControlRecord savedControl_;
};

TEST_F(BatchSolve, TankPipeOutflowModelSolvesToTheHandCalculation) {
    const fs::path model = writeTinyModel();
    ASSERT_TRUE(fs::exists(model));
    const int status = RunBatchCommandLine({model.string()}, out, err);
    EXPECT_EQ(status, kBatchSucceeded) << out.str() << err.str();
    EXPECT_THAT(out.str(), HasSubstr("Run Completed Successfully")) << err.str();
    const auto& messages = SOLVMOD::RunReport::RecordedMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Calculations converged."), messages.end());
    const double expected =
        kTankPsia - SOLVMOD::handcalc::IsothermalOutletStagnation(kTankPsia, 529.67, kFlowLbmPerSec, kDiameterFeet,
                                                                  kLengthFeet, kFrictionFactor);
    ASSERT_EQ(SOLVMOD::Network().NumJcts(), 2);
    const double solved = kTankPsia - SOLVMOD::Network().Jct(2).OutputPressureStag;
    EXPECT_NEAR(solved, expected, 0.03 * expected);
}

}  // namespace
}  // namespace StartUp
