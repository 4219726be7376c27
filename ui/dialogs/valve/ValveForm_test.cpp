#include "ui/dialogs/valve/ValveForm.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"

#include "foundation/ButtonFlashPreferences.h"
#include "foundation/CRawDataSet.h"

#include "platform/ui/Timer.h"

using namespace platform;
using namespace platform::ui;

namespace {

class ValveFormTest : public JunctionFormTest {
public:
    ValveFormTest() : valveMaker_(code(JctTypeCode::Valve), &MakeJctValve) {
        ValvePreferences = ValveParameterPreferences{};
        flashes_ = ButtonFlashPrefs;
        jct = place(8, 4, 1);
        attach(*jct, {6, -7});
        // As the frame stores it.
        jct->InitialPressureType = 1;
    }
    ~ValveFormTest() override { ButtonFlashPrefs = flashes_; }
    CJctValve& v() { return as<CJctValve>(*jct); }
    void cvValve() {
        v().LossType = ValveLossModel::Cv;
        v().LossValueUser(150);
        v().XTUser(0.7f);
        v().FL = 0.9f;
        v().FD = 0.5f;
        v().ID(4);
        v().IDUnits("inches");
    }
    void openPctValve(std::initializer_list<std::array<float, 4>> rows) {
        v().LossType = ValveLossModel::CvFromOpenPctTable;
        v().ClearAllOpenPctData(false);
        v().OpenPctInfo->SetYUnits(2, "inches2");
        for (const auto& r : rows) v().AddOpenPct(r[0], r[1], r[2], r[3]);
    }
    std::shared_ptr<CJctCommon> jct;

private:
    JctTypeFactory::Scoped valveMaker_;
    ButtonFlashPreferences flashes_;
};

TEST_F(ValveFormTest, OkWithoutAnEditKeepsEveryModelByteForByte) {
    struct Case {
        const char* name;
        std::function<void(ValveFormTest&)> setup;
    };
    const Case cases[] = {
        {"constant K", [](ValveFormTest& t) { t.v().LossValueUser(2.5f); }},
        {"Cv", [](ValveFormTest& t) { t.cvValve(); }},
        {"open pct",
         [](ValveFormTest& t) {
             t.openPctValve({{0, 0, 0, 0.5f}, {50, 80, 2, 0.6f}, {100, 200, 4, 0.7f}});
             t.v().PctOpen = 50;
             // What the dialog shows and stores: the table's Xt at the opening.
             t.v().XTUser(0.6f);
             t.v().LossValueUser(80);
         }},
        {"curve",
         [](ValveFormTest& t) {
             t.v().LossType = ValveLossModel::VariableK;
             t.v().CurveFitType = -2;
             t.v().NumCurveFitConsts(2);
             t.v().CurveFitConstant(0, 1.5f);
             t.v().CurveFitConstant(1, 0.25f);
         }},
        {"exit valve, CdA, multipliers, constraints",
         [](ValveFormTest& t) {
             t.v().ExitType = true;
             t.v().BackPressureType = 1;
             t.v().BackPressure = 14.7f;
             t.v().BackPressureUnits = "psia";
             t.v().BackTemperature = 70;
             t.v().BackTemperatureUnits = "deg. F";
             t.v().RestrictedArea(3);
             t.v().RestrictedAreaUnits("inches2");
             t.v().LossValueUser(1.2f);
             t.v().ClearAllLossMultipliers(false);
             t.v().LossMultipliers->XUnits = "inches";
             t.v().AddLossMultiplier(2, 1, 1.2f, CRawDataSet::kNoResult, CRawDataSet::kNoResult,
                                     CRawDataSet::kNoResult, CRawDataSet::kNoResult, CRawDataSet::kNoResult,
                                     CRawDataSet::kNoResult);
             t.v().AddLossMultiplier(4, 0.5f, 0.6f, CRawDataSet::kNoResult, CRawDataSet::kNoResult,
                                     CRawDataSet::kNoResult, CRawDataSet::kNoResult, CRawDataSet::kNoResult,
                                     CRawDataSet::kNoResult);
             t.v().AddConstraint("Max dP");
             t.v().OptimizeFlag = 3;
         }},
    };
    for (const auto& c : cases) {
        jct = place(8, 4, 1);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
        c.setup(*this);
        const std::string before = record(*jct);
        auto form = open<ValveForm>(1);
        form->BTN_OK.user().click();
        EXPECT_FALSE(form->visible()) << c.name;
        EXPECT_EQ(record(*jct), before) << c.name;
    }
}

}  // namespace
