// Tests of CViscosityModel: model table, solver values, model text and the scenario merge of its part.
#include "fluids/CViscosityModel.h"

#include "platform/Link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ScenarioMerge.h"
#include "units/UnitsTestFixture.h"

namespace {

using ViscosityModelTest = UnitsTest;

TEST_F(ViscosityModelTest, NewModelIsNewtonianWithoutConstants) {
    CViscosityModel model;
    EXPECT_EQ(model.ViscosityModel(), 0);
    EXPECT_EQ(model.NumViscosityConstants(), 0);
    EXPECT_EQ(model.BuildData(), "0");
    EXPECT_EQ(model.GetViscText(-1), "Newtonian");
    EXPECT_EQ(model.SyBinghamSolver, 0.0f);
}

TEST_F(ViscosityModelTest, ModelTableAndStockTexts) {
    const std::pair<int16_t, int16_t> counts[] = {{0, 0}, {1, 2}, {2, 1}, {3, 2}, {4, 2}};
    for (auto [model, n] : counts) {
        CViscosityModel m;
        m.PulpType = 5;
        m.SetViscosityModel(model);
        EXPECT_EQ(m.NumViscosityConstants(), n) << model;
        EXPECT_EQ(m.PulpType, 0) << model;
    }
    CViscosityModel m;
    m.SetViscosityModel(4);
    m.SetViscosityModel(9);  // outside the table: the count stays
    EXPECT_EQ(m.NumViscosityConstants(), 2);
    EXPECT_EQ(m.GetViscText(2), "Paper Stock - Brecht & Heller");
    EXPECT_EQ(m.GetViscText(5), "");
    EXPECT_EQ(CViscosityModel::StockTextDuffy(20), "Unbleached sulfite - copper pipe");
    EXPECT_EQ(CViscosityModel::StockTextDuffy(21), "");
    EXPECT_EQ(CViscosityModel::StockTextBH(7), "Unbleached, unrefined sulfite SW");
    EXPECT_EQ(CViscosityModel::StockTextBH(-1), "");
}

TEST_F(ViscosityModelTest, BinghamSolverValues) {
    CViscosityModel m;
    m.SetViscosityModel(4);
    m.SetViscosityConstant(1, 2);
    m.SetViscosityConstantUnits(1, "lbm/s-ft");
    m.SetViscosityConstant(2, 1);
    m.SetViscosityConstantUnits(2, "psia");
    EXPECT_FLOAT_EQ(m.RcBinghamSolver, 2.0f);
    EXPECT_NEAR(m.SyBinghamSolver, 4633.06, 0.01);
    EXPECT_EQ(m.GetViscText(-1), "Bingham Plastic");

    // Changing the model keeps the solver values until a constant or unit is set.
    m.SetViscosityModel(3);
    EXPECT_EQ(m.ViscosityConstant(1), 0.0f);
    EXPECT_EQ(m.ViscosityConstantUnits(1), "");
    EXPECT_NEAR(m.SyBinghamSolver, 4633.06, 0.01);
    m.SetViscosityConstant(2, -1);
    EXPECT_EQ(m.SyBinghamSolver, 0.0f);
    EXPECT_EQ(m.nPowerLawSolver, 0.0f);  // an exponent of 0 or less is not taken
    m.SetViscosityConstant(2, 0.6f);
    EXPECT_FLOAT_EQ(m.nPowerLawSolver, 0.6f);
    EXPECT_EQ(m.KPowerLawSolver, 0.0f);  // no unit yet
}

TEST_F(ViscosityModelTest, ModelTextRoundTrip) {
    CViscosityModel m;
    m.SetViscosityModel(3);
    m.PulpType = 2;
    m.SetViscosityConstant(1, 0.5f);
    m.SetViscosityConstantUnits(1, "lbm/s-ft");
    m.SetViscosityConstant(2, 0.75f);
    m.SetViscosityConstantUnits(2, "None");
    EXPECT_EQ(m.BuildData(), "3,2,2,0.5,lbm/s-ft,0.75,None");
    CViscosityModel copy;
    copy.CopyMeFrom(m);
    EXPECT_EQ(copy.BuildData(), m.BuildData());
    EXPECT_FLOAT_EQ(copy.KPowerLawSolver, 0.5f);
}

TEST_F(ViscosityModelTest, ReadingStopsAfterTheModelAndReadsTheModelsOwnCount) {
    CViscosityModel m;
    int32_t pos = 1;
    m.ParseData("0,7,7,7", pos);
    EXPECT_EQ(m.ViscosityModel(), 0);
    EXPECT_EQ(pos, 3);

    pos = 1;
    m.ParseData("2,4,3,1.5,cP,9,x,tail", pos);  // the count field says 3; the model has one constant
    EXPECT_EQ(m.NumViscosityConstants(), 1);
    EXPECT_EQ(m.PulpType, 4);
    EXPECT_EQ(m.ViscosityConstant(1), 1.5f);
    EXPECT_EQ(m.ViscosityConstantUnits(1), "cP");
    EXPECT_EQ(std::string("2,4,3,1.5,cP,9,x,tail").substr(pos - 1), "9,x,tail");

    pos = 1;
    m.ParseData("4,0", pos);  // truncated: constants stay 0
    EXPECT_EQ(m.NumViscosityConstants(), 2);
    EXPECT_EQ(m.ViscosityConstant(2), 0.0f);
}

// Difference of a child against its parent, then composition back to the child's full text.
std::string mergeText(int16_t action, const std::string& child, const std::string& parent, int16_t& source) {
    CViscosityModel model;
    int32_t childPos = 1;
    int32_t parentPos = 1;
    return model.BuildConfigScenarioData(action, childPos, child, parentPos, parent, 0, source, "Child");
}

TEST_F(ViscosityModelTest, ScenarioDifferenceAndCompositionRoundTrip) {
    struct Case {
        const char* child;
        const char* parent;
        const char* difference;
        int16_t source;
    };
    const Case cases[] = {
        {"0", "0", ",", 0},
        {"3,0,2,0.5,cP,0.7,None", "3,0,2,0.5,cP,0.7,None", ",,,,,,,", 0},
        {"3,0,2,0.5,cP,0.8,None", "3,0,2,0.5,cP,0.7,None", ",,,,,,0.8,", 1},
        {"4,0,2,1,cP,2,psia", "3,0,2,0.5,cP,0.7,None", ",4,0,2,1,cP,2,psia", 1},
        {"0", "4,0,2,1,cP,2,psia", ",0", 1},
        {"2,5,1,3,cP", "0", ",2,5,1,3,cP", 1},
    };
    for (const auto& c : cases) {
        int16_t source = 0;
        const std::string difference = mergeText(CommonStrings::kDifferenceAction, c.child, c.parent, source);
        EXPECT_EQ(difference, c.difference) << c.child;
        EXPECT_EQ(source, c.source) << c.child;
        int16_t composeSource = 0;
        const std::string composed =
            mergeText(CommonStrings::kComposeAction, difference.substr(1), c.parent, composeSource);
        EXPECT_EQ(composed, std::string(",") + c.child) << c.child;
    }
}

class RecordedOrigins : public CommonStrings::ScenarioDataOrigins {
public:
    void SetPipeDataOrigin(int16_t slot, const std::string& name) override { pipeSlots.emplace_back(slot, name); }
    void SetJctDataOrigin(int16_t, const std::string&) override {}
    std::vector<std::pair<int16_t, std::string>> pipeSlots;
};

TEST_F(ViscosityModelTest, CompositionWithOriginsRecordsSlot26) {
    RecordedOrigins origins;
    Link<CommonStrings::ScenarioDataOrigins>::Scoped link(&origins);
    int16_t source = 0;
    mergeText(CommonStrings::kComposeWithOriginAction, ",,,,,0.8,", "3,0,2,0.5,cP,0.7,None", source);
    ASSERT_FALSE(origins.pipeSlots.empty());
    EXPECT_EQ(origins.pipeSlots.front(), (std::pair<int16_t, std::string>{26, "Child"}));
    origins.pipeSlots.clear();
    mergeText(CommonStrings::kComposeAction, ",,,,,0.8,", "3,0,2,0.5,cP,0.7,None", source);
    EXPECT_TRUE(origins.pipeSlots.empty());
}

}  // namespace
