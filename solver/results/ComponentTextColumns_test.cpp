/*
 * Checks the text columns of compressor, heat exchanger and tank rows against an open model whose
 * junction list is filled by hand. Each fixture registers the type makers, takes its network from
 * the open model and puts typed junctions in the list from slot 1 on. Small helpers ask for a
 * single row and return its text. The tests then change the model objects through pointers kept by
 * the fixture and ask again, so an expectation depends on the changes made before it. TearDown
 * empties the junction slots and takes the network from the open model anew.
 */
#include "solver/results/ResultsState.h"
#include "solver/results/ComponentTextColumns.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "platform/Link.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace {

using SOLVMOD::SetupJctType;

// Two output rows for the same junction index that differ only in their scenario, for the
// multi-scenario row mode.
class OtherScenarioRows : public SOLVMOD::OutputRowContext {
public:
    int16_t AnalysisType() const override { return 1; }
    int32_t OutputCurrentStep() const override { return 0; }
    int32_t VisualReportCurrentStep() const override { return 0; }
    int16_t NumItems(SOLVMOD::OutputRowTable) const override { return 2; }
    int16_t ObjIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    int16_t MSOutScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    // Row 1 lies in scenario 1 and row 2 in scenario 2; with equal object indexes, nothing else
    // here can make their texts differ.
    int16_t ScenIndex(SOLVMOD::OutputRowTable, int16_t row) const override { return row == 1 ? 1 : 2; }
    bool TextOnlyOutput(SOLVMOD::OutputRowTable, int16_t) const override { return true; }
};

class CompressorTextTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    // The test's own run, handed to the routines.
    SOLVMOD::RunState state_;
    // SetUp writes net through one returned value and the tests read it through another, so both
    // have to reach the same network in state_.
    SOLVMOD::NetworkRun run() { return state_.solveParts(); }
    // The test's own scenario output lists, handed to the code under test through the run's network.
    ResultsModelModuleState outputs_;

    void SetUp() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.ScenarioOutputs = &outputs_;
        run().net.AddJct(4, SetupJctType::CompressorFan);
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(CJctCompressor::kTypeCode);
        jct->SetLoadFlagForObj(false);
        jct->Name("Booster");
        // The pointer is borrowed from the junction, which the model's list keeps alive once SetUp
        // has returned. The cast gives null if the junction did not get a compressor type, and the
        // assertion then stops the test before it is used.
        machine_ = dynamic_cast<CJctCompressor*>(jct->SpecificJunctionType());
        ASSERT_NE(machine_, nullptr);
        // Slot 0 stays null because junction indexes start at 1, so one junction needs a list of
        // two.
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().Junctions[1] = jct;
    }
    void TearDown() override {
        // This drops the list's hold on the junction, so machine_ must not be used from here on.
        model.JunctionList().Junctions.assign(2, nullptr);
        run().net = SOLVMOD::NetworkOfOpenModel();
    }
    // Row mode 0 with a count of 1 fills row 1 from junction slot 1. Texts are indexed by row
    // number, hence two entries with the first unused.
    std::string text(int16_t id) {
        std::vector<std::string> texts(2);
        SOLVMOD::GetCompressorTextValues(run(), nullptr, 1, {1}, texts, id, 0);
        return texts[1];
    }

    // As a member, the registration is in place before SetUp creates the junction and lasts until
    // after TearDown.
    JctTypeFactory::Scoped maker_{CJctCompressor::kTypeCode, &MakeJctCompressor};
    CJctCompressor* machine_ = nullptr;
};

TEST_F(CompressorTextTest, NameMachinesImpellerAndModel) {
    EXPECT_EQ(text(15), "Booster");
    // The sign picks the arrangement and the size gives the number: 3 is parallel, -3 is series.
    // Both 1 and 0 show a plain "1".
    const std::pair<int16_t, const char*> machines[] = {{3, "3 parallel"}, {-3, "3 series"}, {-2, "2 series"}, {1, "1"}, {0, "1"}};
    for (const auto& [pumps, shown] : machines) {
        machine_->NumPumps = pumps;
        EXPECT_EQ(text(29), shown) << pumps;
    }
    // No configuration has been added yet, so there is no impeller to show. Below, CurrentConfig =
    // 1 selects the added one, and its diameter and unit are joined by a space.
    EXPECT_EQ(text(30), "N/A");
    machine_->AddPumpConfig();
    machine_->CurrentConfig = 1;
    machine_->CompConfig(1)->ImpellerDia = 12.5f;
    machine_->CompConfig(1)->ImpellerDiaUnits = "inches";
    EXPECT_EQ(text(30), "12.5 inches");
    const std::pair<int16_t, const char*> models[] = {
        {0, "Compressor/Fan Curve"}, {1, "Fixed Vol. Flow"}, {2, "Fixed Mass Flow"}, {3, "Fixed Head Rise"},
        {4, "Fixed Pressure Rise"},
    };
    for (const auto& [type, shown] : models) {
        machine_->CompressorType(type);
        EXPECT_EQ(text(31), shown) << type;
    }
    // An id without a compressor text gives "N/A" even though the junction itself exists.
    EXPECT_EQ(text(28), "N/A");
}

TEST_F(CompressorTextTest, RowsOfAnotherScenarioShowNotApplicable) {
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    OtherScenarioRows rows;
    // Starts empty on purpose: in mode -1 the routine sizes the list itself from the two rows of
    // the row context, while count 0 and the empty junction list play no part.
    std::vector<std::string> texts;
    SOLVMOD::GetCompressorTextValues(run(), &rows, 0, {}, texts, 15, -1);
    // Two rows plus the unused entry 0. The assertion comes first so that the indexing below stays
    // in range.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "Booster");
    EXPECT_EQ(texts[2], "N/A");
    model.Files().ScenarioManager.reset();
}

// Type and number are set while the load flag is on, the name after it is off again. The type
// needs its maker registered beforehand, which the fixture's members see to.
std::shared_ptr<CJctCommon> typedJunction(int16_t type, int16_t number, const std::string& name) {
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(type);
    jct->Number(number);
    jct->SetLoadFlagForObj(false);
    jct->Name(name);
    return jct;
}

// Two heat exchangers, J3 "Cooler" thermally linked to J7 "Heater", and a tank J9.
class HeatExchangerAndTankTextTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    // The test's own run, handed to the routines.
    SOLVMOD::RunState state_;
    SOLVMOD::NetworkRun run() { return state_.solveParts(); }

    void SetUp() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.AddJct(3, SetupJctType::HeatExchanger);
        run().net.AddJct(7, SetupJctType::HeatExchanger);
        run().net.AddJct(9, SetupJctType::Tank);
        // Slots and junction numbers differ here: slot 1 holds J3, slot 2 holds J7 and slot 3
        // holds J9.
        model.JunctionList().Junctions.assign(4, nullptr);
        model.JunctionList().Junctions[1] = typedJunction(CJctHeatExch::kTypeCode, 3, "Cooler");
        model.JunctionList().Junctions[2] = typedJunction(CJctHeatExch::kTypeCode, 7, "Heater");
        model.JunctionList().Junctions[3] = typedJunction(2, 9, "Reservoir");
        cooler_ = dynamic_cast<CJctHeatExch*>(model.JunctionList().Junctions[1]->SpecificJunctionType());
        tank_ = dynamic_cast<CJctTank*>(model.JunctionList().Junctions[3]->SpecificJunctionType());
        ASSERT_NE(cooler_, nullptr);
        ASSERT_NE(tank_, nullptr);
        // The link is stored as number and slot, which must name the same junction: J7 sits in
        // slot 2. Only the cooler gets a link; the heater's side stays unset for the last check of
        // the link test.
        cooler_->LinkThermalToHexNumber = 7;
        cooler_->LinkThermalToHexIndex = 2;
    }
    void TearDown() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        run().net = SOLVMOD::NetworkOfOpenModel();
    }
    // The argument is a slot in the junction list, not a junction number: 1 is the cooler, 2 the
    // heater.
    std::string heatExchangerText(int16_t id, int16_t jct = 1) {
        std::vector<std::string> texts(2);
        SOLVMOD::GetHeatExchangerTextValues(run(), nullptr, 1, {jct}, texts, id, 0);
        return texts[1];
    }
    std::string tankText(int16_t id) {
        std::vector<std::string> texts(2);
        SOLVMOD::GetTankTextValues(run(), nullptr, 1, {3}, texts, id, 0);
        return texts[1];
    }

    JctTypeFactory::Scoped hexMaker_{CJctHeatExch::kTypeCode, &MakeJctHeatExch};
    JctTypeFactory::Scoped tankMaker_{2, &MakeJctTank};
    CJctHeatExch* cooler_ = nullptr;
    CJctTank* tank_ = nullptr;
};

TEST_F(HeatExchangerAndTankTextTest, ThermalLinkNamesThePartnerUnlessEitherSideIsOut) {
    EXPECT_EQ(heatExchangerText(8), "Cooler");
    EXPECT_EQ(heatExchangerText(16), "J7 (Heater)");
    // A partner that keeps its type's default name shows only its number.
    model.JunctionList().Junctions[2]->Name(COMPDATA::GetJunctionTypeName(CJctHeatExch::kTypeCode));
    EXPECT_EQ(heatExchangerText(16), "J7");
    model.JunctionList().Junctions[1]->SpecialCondition(1);
    EXPECT_EQ(heatExchangerText(16), "N/A");
    // Put back to normal first, so that the next "N/A" can come only from the cleared link number.
    model.JunctionList().Junctions[1]->SpecialCondition(0);
    // The link's slot still says 2, so a number of 0 alone is enough to mean no link.
    cooler_->LinkThermalToHexNumber = 0;
    EXPECT_EQ(heatExchangerText(16), "N/A");
    // The partner itself holds no link.
    EXPECT_EQ(heatExchangerText(16, 2), "N/A");
}

TEST_F(HeatExchangerAndTankTextTest, ConfigurationAndTankModelNames) {
    const std::pair<int16_t, const char*> configurations[] = {
        {HexModel::SpecifiedHeatRate, "Specified Heat Rate In Constant"},
        {HexModel::CounterFlow, "Counter-Flow"},
        {HexModel::ShellTubeTwoPass, "Shell & Tube, 2 Shell Passes, Mult. of 4 Tube Passes"},
        {HexModel::HeatRateCurve, "Specified Heat Rate In vs. Flow"},
    };
    for (const auto& [type, shown] : configurations) {
        cooler_->HexType = type;
        EXPECT_EQ(heatExchangerText(18), shown) << type;
    }
    // The last entry, 5, matches no tank model and gives an empty text rather than "N/A".
    const std::pair<int16_t, const char*> tanks[] = {
        {TankModel::Infinite, "Infinite"}, {TankModel::FiniteOpen, "Finite Open"}, {TankModel::Finite, "Finite"}, {5, ""},
    };
    for (const auto& [type, shown] : tanks) {
        tank_->TankType = type;
        EXPECT_EQ(tankText(2), shown) << type;
    }
    EXPECT_EQ(tankText(1), "Reservoir");
    for (int16_t id : {0, 3, 19}) {
        EXPECT_EQ(tankText(id), "N/A") << id;
        EXPECT_EQ(heatExchangerText(id), "N/A") << id;
    }
}

}  // namespace
