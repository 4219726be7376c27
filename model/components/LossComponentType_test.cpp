/*
 * Checks the behaviour the orifice, venturi, screen and general component get from their shared
 * loss-component base, on objects built through the type factory or the fixture's helpers. Loose
 * objects serve where no pipes matter; placed junctions serve the copy test, where connected pipes
 * feed the recomputed base area. The Model Data test also goes through the program-wide template
 * junction, which has to be set before settings are transferred from it. Curve-table tests watch
 * both the key handed back and the reference the raw-data manager holds, since the two must change
 * together.
 */
#include "model/components/LossComponentType.h"

#include <gtest/gtest.h>

#include "model/components/LossComponentTestSupport.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

class LossComponentTypeTest : public LossComponentTest {};

TEST_F(LossComponentTypeTest, EachClassStartsWithItsFlagsAndNames) {
    struct Case {
        int16_t type;
        const char* name;
        const char* header;
        int16_t condition;
        bool supportsCondition;
    };
    // Only the general component supports a special condition, so it alone starts at condition 0;
    // the other three report -1.
    const Case cases[] = {
        {CJctOrifice::kTypeCode, "Orifice", "[Orifice List]", -1, false},
        {CJctVenturi::kTypeCode, "Venturi", "[Venturi List]", -1, false},
        {CJctScreen::kTypeCode, "Screen", "[Screen List]", -1, false},
        {CJctGenComp::kTypeCode, "General Component", "[General Component List]", 0, true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CJctType> t = JctTypeFactory::Create(c.type);
        ASSERT_NE(t, nullptr) << c.type;
        std::string name;
        // The starting values 0 and 5 match no expected result, so the checks fail if
        // InitializeJctType leaves either argument unwritten.
        int16_t maxPipes = 0, condition = 5;
        t->InitializeJctType(name, maxPipes, condition);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(t->JctTypeVerNum, 2);
        EXPECT_EQ(maxPipes, 2);
        EXPECT_EQ(condition, c.condition);
        EXPECT_EQ(t->JctSupportsSpecialCondition, c.supportsCondition);
        EXPECT_TRUE(t->JctHasRestrictedArea && t->JctHasCostData && t->JctHasConstraints) << c.type;
        EXPECT_FALSE(t->JctHasPipeValues || t->JctHasEvents || t->JctSupportsTransientData ||
                     t->JctSupportsReferencePressure)
            << c.type;
        EXPECT_EQ(t->JctDirectionalType, -1);
        EXPECT_EQ(t->TransientSpecialCondition, -1);
        EXPECT_EQ(t->OptimizeFlag, 0);
        EXPECT_EQ(t->JctCostDBDesc, "NA");
        EXPECT_EQ(t->GetCustomHeader(), c.header);
    }
}

TEST_F(LossComponentTypeTest, ModelDataDefaultsSitBetweenTheCommonGroups) {
    auto v = loose<CJctVenturi>();
    v->SetMDDefaults({1, 2, 3}, 2, 1);
    // The type's own ids go in after the first two common ones, which pushes common id 3 to the
    // end.
    EXPECT_EQ(v->MDParams(), (std::vector<int16_t>{1, 2, 106, 102, 103, 104, 105, 3}));
    // The model's settings are the template junction's.
    JunctionsProgramState().TemplateJct = junction(CJctVenturi::kTypeCode, 0, 0);
    // The template's list differs from the defaults set above, so the result shows that the
    // transfer replaces the list instead of merging into it.
    JunctionsProgramState().TemplateJct->SpecificJunctionType()->MDParams({107, 102});
    v->TransferMDSettings();
    EXPECT_EQ(v->MDParams(), (std::vector<int16_t>{107, 102}));
}

TEST_F(LossComponentTypeTest, CurveTableReferencesFollowTheLossModel) {
    makeDataSet("RDS1", {{1.0f, 2.0f, 0.0f}, {2.0f, 3.0f, 0.0f}});
    auto g = loose<CJctGenComp>();
    g->LossType = ComponentLossModel::ResistanceCurve;
    std::string key = "RDS1";
    g->UpdateRawDataRefs(rawData(), key, 7);
    EXPECT_EQ(key, "RDS1");
    EXPECT_TRUE(rawData()->IsObjectReferenced("RDS1", 7));
    // A constant model gives the table up.
    g->LossType = ComponentLossModel::KConstant;
    // The key still names RDS1 from the accepted call, so this drops a reference that junction 7
    // really holds.
    g->UpdateRawDataRefs(rawData(), key, 7);
    EXPECT_EQ(key, "None");
    EXPECT_FALSE(rawData()->IsObjectReferenced("RDS1", 7));
    // A table the manager does not hold is refused.
    g->LossType = ComponentLossModel::KVariable;
    // The key is filled again because the previous call left "None", which would make the check
    // below prove nothing.
    key = "RDS9";
    g->UpdateRawDataRefs(rawData(), key, 7);
    EXPECT_EQ(key, "None");
}

TEST_F(LossComponentTypeTest, CurveTitles) {
    struct Case {
        int16_t model, pressure, flow;
        const char* title;
        const char* variable;
    };
    // Flow kinds 0 to 2 carry the flow units, while Reynolds number (3) has none. Model 5 plots
    // against the pressure variable and ignores the flow kind. Model 1 has no curve, so both
    // functions return the bare variable name without "Variable: ".
    const Case cases[] = {
        {2, 1, 0, "K vs. Volumetric Flow Rate (gpm)", "Variable: K vs. Volumetric Flow Rate (gpm)"},
        {3, 1, 1, "Delta Pressure (psid) vs. Mass Flow Rate (gpm)", "Variable: Delta Pressure (psid) vs. Mass Flow Rate (gpm)"},
        {3, 0, 2, "Delta Head (psid) vs. Velocity (gpm)", "Variable: Delta Head (psid) vs. Velocity (gpm)"},
        {2, 1, 3, "K vs. Reynolds Number", "Variable: K vs. Reynolds Number"},
        {5, 1, 0, "Cv vs. Delta Pressure (psid)", "Variable: Cv vs. Delta Pressure (psid)"},
        {1, 1, 3, "Reynolds Number", "Reynolds Number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Junction::GetCurveTitle(c.model, c.pressure, c.flow, "psid", "gpm"), c.title);
        EXPECT_EQ(Junction::GetVariableCurveTitle(c.model, c.pressure, c.flow, "psid", "gpm"), c.variable);
    }
}

TEST_F(LossComponentTypeTest, ACopyOfAnotherTypeCopiesNothingButRecomputes) {
    auto target = placedWith(CJctVenturi::kTypeCode, {{1, 2.0}, {-2, 2.0}});
    auto other = placedWith(CJctScreen::kTypeCode, {}, 2, 2);
    CJctVenturi& v = typed<CJctVenturi>(*target);
    v.LossValueUser(0.4f);
    // Differs from the pipes' area of 2.0, so a flow area overwritten by the base-area update
    // would show.
    v.FlowArea = 3.0f;
    v.RestrictedAreaUnits("feet2");
    v.RestrictedArea(0.5f);
    v.CopyJctTypeFrom(nullptr, *other, 0);
    EXPECT_FLOAT_EQ(v.LossValueUser(), 0.4f);
    EXPECT_FLOAT_EQ(v.FlowArea, 3.0f);
    // The base area was recomputed from the upstream pipe and the CdA handed to the junction.
    EXPECT_FLOAT_EQ(v.BaseAreaSqFt(), 2.0f);
    EXPECT_NEAR(target->CdASolverStored(), 0.5, 1e-7);
}
