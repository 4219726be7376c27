#include "model/valves/CJctValve.h"

#include <gtest/gtest.h>

#include "model/pipes/FittingsTestCatalog.h"
#include "foundation/CRawDataManager.h"
#include "model/valves/ValveTestSupport.h"

namespace {

// Reads a type part (its leading comma ends the common part) into a valve; returns the position reached.
int32_t parseInto(CJctValve& valve, const std::string& record, bool custom, int16_t version, float convertFrom = 0) {
    int32_t position = 2;
    int16_t error = 0;
    valve.ParseJctTypeData(nullptr, record, position, 0, custom, version, error, convertFrom);
    return position;
}

const std::string kNoCurve = ",0,1,1,None,1,None,-1,1,5,0,0,0,0,0";

class FakeCurveSwitch : public SpecialValveCurve {
public:
    bool on = false;
    bool SpecialValveCurveSwitch() const override { return on; }
    void SetSpecialValveCurveSwitch(bool value) override { on = value; }
};

}  // namespace

class ValveRecordTest : public ValveTest {};

TEST_F(ValveRecordTest, NewValveTypePartStartsWithItsDefaultsAndRoundTrips) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    const std::string record = valve.BuildJctTypeData(false);
    EXPECT_EQ(record.rfind(kNoCurve + ",1,0,None,0,None,0,None,0,0,0,None,0,1,0" + dataSetText(8) + ",0,0,NA", 0), 0u)
        << record;

    valve.LossType = ValveLossModel::Cv;
    valve.LossValueUser(42.5f);
    valve.XTUser(0.65f);
    valve.IDUnits("inches");
    valve.ID(3.0f);
    valve.FD = 0.46f;
    valve.FL = 0.9f;
    valve.PctOpen = 75.0f;
    valve.AddOpenPct(100, 50, 2.5f, 0.7f);
    valve.AddOpenPct(50, 20, 1.0f, 0.6f);
    valve.AddLossMultiplier(0.5f, 1.2f, 0, 1, 0, 1, 0, 1, 0);
    valve.OptimizeFlag = 3;
    valve.AddConstraint("Set, one");
    valve.AddConstraint("Two");
    valve.JctCostDBDesc = "Costs, 2024";
    valve.AbsoluteTime = TransientStart::SingleEvent;
    valve.Event[0].EventParameter = 1;
    valve.Event[0].EventValueUnits = "psia";
    valve.AddTransientData(0, 0, 42.5f);
    valve.AddTransientData(0, 10, 20);
    valve.RepeatTransient(1, true);
    const std::string full = valve.BuildJctTypeData(false);

    auto other = placed(8, 2, 2);
    CJctValve& copy = valveOf(*other);
    const int32_t end = parseInto(copy, full, false, 3);
    EXPECT_GT(end, static_cast<int32_t>(full.size()));
    EXPECT_EQ(copy.BuildJctTypeData(false), full);
    EXPECT_EQ(copy.LossValueUser(), 42.5f);
    EXPECT_FLOAT_EQ(copy.IDSolver, 0.25f);
    EXPECT_EQ(copy.ConstraintName(1), "Set, one");
    EXPECT_EQ(copy.JctCostDBDesc, "Costs, 2024");
    EXPECT_EQ(copy.OpenPctInfo->XValue(1), 50.0f);
    EXPECT_EQ(copy.RepeatTransient(1), -1);
    EXPECT_EQ(copy.TransientData(0)->NumDataPoints(), 2);
}

TEST_F(ValveRecordTest, CustomOnlyPartKeepsTheTableAndValveFieldsAndReadsExactlyWhatItWrote) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.OptimizeFlag = 5;
    valve.AddConstraint("C1");
    valve.PctOpen = 40;
    valve.AddOpenPct(40, 12, 0, 0.5f);
    valve.FD = 0.3f;
    valve.XTUser(0.55f);
    const std::string custom = valve.BuildJctTypeData(true);
    EXPECT_EQ(custom.find("C1"), std::string::npos);
    EXPECT_EQ(custom.find(",NA"), std::string::npos);
    const std::string tail = ",,40," + valve.OpenPctInfo->BuildDataSetData(true) + ",0.3,0,0,None,0.55";
    EXPECT_EQ(custom.substr(custom.size() - tail.size()), tail);

    auto other = placed(8, 2, 2);
    const std::string withNext = custom + ",NEXT";
    const int32_t position = parseInto(valveOf(*other), withNext, true, 3);
    EXPECT_EQ(withNext.substr(static_cast<size_t>(position - 1)), "NEXT");
    EXPECT_EQ(valveOf(*other).BuildJctTypeData(true), custom);
}

TEST_F(ValveRecordTest, ReadingTheRecordAgainReplacesTheConstraintNames) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.AddConstraint("A");
    valve.AddConstraint("B");
    const std::string record = valve.BuildJctTypeData(false);
    parseInto(valve, record, false, 3);
    parseInto(valve, record, false, 3);
    ASSERT_EQ(valve.NumConstraints(), 2);
    EXPECT_EQ(valve.ConstraintName(1), "A");
    EXPECT_EQ(valve.ConstraintName(2), "B");
}

TEST_F(ValveRecordTest, VersionOneHandbookCodeIsTranslatedAndUserSourceKeepsNoIdentifier) {
    ScopedFittingsCatalog catalog({"1,200003,1,2,Gate,Full Bore,2,50,Gate valve,Crane TP-410,-3,8"});
    const std::string fields = ",1,0,None,0,None,0,None,2.5,0,0,None,0,";
    auto jct = placed(8);
    jct->CustomName = "Gate A";
    CJctValve& valve = valveOf(*jct);
    // Code 144 of the old valve data is the gate valve of the present catalog.
    const std::string handbook = kNoCurve + fields + "0,144" + dataSetText(8) + ",0.5,0.9,0,None,,0" + dataSetText(3) + ",0.7";
    parseInto(valve, handbook, true, 1);
    EXPECT_EQ(valve.ValveSource, ValveLossSource::Handbook);
    EXPECT_EQ(valve.AddLossID, 200003);
    EXPECT_EQ(valve.AddLossIndex, 1);
    EXPECT_EQ(jct->CustomName, "None");
    EXPECT_EQ(valve.FD, 0.5f);
    EXPECT_EQ(valve.FL, 0.9f);
    EXPECT_EQ(valve.XTUser(), 0.7f);

    const std::string user = kNoCurve + fields + "1,144" + dataSetText(8) + ",0.5,0.9,0,None,,0" + dataSetText(3) + ",0.7";
    parseInto(valve, user, true, 1);
    EXPECT_EQ(valve.ValveSource, ValveLossSource::UserSpecified);
    EXPECT_EQ(valve.AddLossID, 0);
    EXPECT_EQ(valve.AddLossIndex, 0);

    // An identifier the catalog does not hold turns the valve into a user-specified one.
    const std::string unknown = kNoCurve + fields + "0,999999" + dataSetText(8) + ",,0" + dataSetText(3) + ",0,0,0,None,0";
    parseInto(valve, unknown, true, 3);
    EXPECT_EQ(valve.ValveSource, ValveLossSource::UserSpecified);
    EXPECT_EQ(valve.AddLossID, 0);
}

TEST_F(ValveRecordTest, VersionTwoCvValveTakesXtFromTheRestrictedAreaField) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    // Loss model 0 with 0.72 in the restricted-area field and no Xt field at the end.
    const std::string cv = ",0,0,1,None,1,None,-1,1,5,0,0,0,0,0,1,0,None,0,None,0.72,None,30,0,0,None,0,1,0" +
                           dataSetText(8) + ",,0" + dataSetText(3) + ",0,0,0,None";
    parseInto(valve, cv, true, 2);
    EXPECT_EQ(valve.XTUser(), 0.72f);
    EXPECT_EQ(valve.RestrictedArea(), 0.0f);
    EXPECT_EQ(valve.LossValueUser(), 30.0f);

    // The same record with loss model 1 reads Xt from its last field.
    const std::string k = ",0,1,1,None,1,None,-1,1,5,0,0,0,0,0,1,0,None,0,None,0.72,None,30,0,0,None,0,1,0" +
                          dataSetText(8) + ",,0" + dataSetText(3) + ",0,0,0,None,0.4";
    parseInto(valve, k, true, 2);
    EXPECT_EQ(valve.XTUser(), 0.4f);
    EXPECT_EQ(valve.RestrictedArea(), 0.72f);
}

TEST_F(ValveRecordTest, OldCurveKindsAndFileVersionTwoLossValueConvert) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    const std::string tail = ",1,0,None,0,None,0,None,7,0,0,None,0,1,0" + dataSetText(8) + ",,0" + dataSetText(3) +
                             ",0,0,0,None,0.5";
    // PressureType 0 (head) is an old curve: pressure and mass flow, no units, no constants.
    parseInto(valve, ",0,3,0,feet,0,gpm,-1,1,3,1.5,2,3" + tail, true, 3);
    EXPECT_EQ(valve.PressureType, 1);
    EXPECT_EQ(valve.PressureUnits, "None");
    EXPECT_EQ(valve.FlowType, 1);
    EXPECT_EQ(valve.FlowUnits, "None");
    for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(valve.CurveFitConstant(i), 0.0f) << i;

    // A model converted from file version 2 kept a K or Cv loss value in the first constant.
    for (int lossType : {0, 1}) {
        parseInto(valve, ",0," + std::to_string(lossType) + ",1,None,1,None,-1,1,3,12.5,0,0" + tail, true, 3, 2.0f);
        EXPECT_EQ(valve.LossValueUser(), 12.5f) << lossType;
        EXPECT_EQ(valve.CurveFitConstant(0), 0.0f) << lossType;
    }
}

TEST_F(ValveRecordTest, BackPressureOfAnotherFamilyIsDroppedAndSpecialLossTypeRaisesTheSwitch) {
    FakeCurveSwitch curve;
    Link<SpecialValveCurve>::Scoped scope(&curve);
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    parseInto(valve, kNoCurve + ",0,45,feet,60,deg. F,0,None,0,0,0,None,1,1,0" + dataSetText(8) + ",,0" + dataSetText(3) +
                         ",0,0,0,None,0",
              true, 3);
    EXPECT_EQ(valve.BackPressureType, 1);
    EXPECT_EQ(valve.BackPressure, 0.0f);
    EXPECT_EQ(valve.BackPressureUnits, "None");
    EXPECT_EQ(valve.BackTemperatureUnits, "deg. F");
    EXPECT_TRUE(curve.on);
}

TEST_F(ValveRecordTest, RemoveNonCustomDataEmptiesTheSourceAndIdentifierFields) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    // Five constants: fields 28 and 29 (the first field is the empty one before the leading comma).
    std::string text = ",a,b,c,d,e,f,g,h,5";
    for (int i = 0; i < 5; ++i) text += ",k" + std::to_string(i);
    for (int field = 16; field <= 31; ++field) text += ",f" + std::to_string(field);
    const std::string result = valve.RemoveNonCustomData(text);
    EXPECT_EQ(CommonStrings::GetListPart(28, result, 0), "");
    EXPECT_EQ(CommonStrings::GetListPart(29, result, 0), "");
    EXPECT_EQ(CommonStrings::GetListPart(27, result, 0), "f27");
    EXPECT_EQ(CommonStrings::GetListPart(30, result, 0), "f30");
}

TEST_F(ValveRecordTest, ConstraintListOperations) {
    CJctValve valve;
    valve.AddConstraint("");
    EXPECT_EQ(valve.NumConstraints(), 0);
    valve.AddConstraint("  A  ");
    valve.AddConstraint("B");
    valve.AddConstraint("C");
    EXPECT_EQ(valve.ConstraintName(1), "A");
    EXPECT_EQ(valve.ConstraintName(0), "");
    EXPECT_EQ(valve.ConstraintName(4), "");
    EXPECT_FALSE(valve.RemoveConstraint("ignored", 3));
    EXPECT_EQ(valve.ConstraintNames(), (std::vector<std::string>{"A", "B"}));
    valve.AddConstraint("C");
    valve.RemoveConstraint("", 1);
    EXPECT_EQ(valve.ConstraintNames(), (std::vector<std::string>{"B", "C"}));
    int16_t index = 0;
    EXPECT_TRUE(valve.FindConstraint("C", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(valve.FindConstraint("c", index));
    EXPECT_EQ(valve.GetConstraintIndexForJunction("X"), 0);
}

TEST_F(ValveRecordTest, ConnectionChecks) {
    struct Case {
        bool exit;
        std::vector<int16_t> tags;
        bool ok;
    };
    const Case cases[] = {{false, {1, -2}, true}, {false, {1}, false},       {true, {1}, true},
                          {true, {-1}, false},    {true, {1, -2}, false},    {false, {}, false}};
    int16_t number = 1;
    for (const Case& c : cases) {
        auto jct = placed(8, number, number);
        for (int16_t tag : c.tags) {
            if (pipes.GetPipeIndexByNumber(static_cast<int16_t>(std::abs(tag))) == 0) pipes.add(static_cast<int16_t>(std::abs(tag)));
            jct->AddPipe(tag, false, false);
        }
        CJctValve& valve = valveOf(*jct);
        valve.ExitType = c.exit;
        EXPECT_EQ(valve.JctConnectionsOK(*jct), c.ok) << number;
        EXPECT_EQ(items(valve).back(), std::string("Pipe Connections = ") + (c.ok ? "Defined" : "Undefined")) << number;
        ++number;
    }
}

TEST_F(ValveRecordTest, PropertyChecksByLossModel) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    auto check = [&](bool allowExtended) {
        int16_t reset = -2;
        std::string ignored;
        valve.GetPropertyDefinedString(reset, 0, false, ignored);
        return valve.JctPropertiesOK(*jct, nullptr, allowExtended);
    };
    valve.LossValueUser(-1);
    EXPECT_FALSE(check(true));
    valve.ValveSource = ValveLossSource::Handbook;
    EXPECT_TRUE(check(true));  // a handbook loss is worked out later
    EXPECT_EQ(items(valve), std::vector<std::string>{"Loss Value = Undefined"});

    valve.LossType = ValveLossModel::Cv;
    valve.LossValueUser(20);
    EXPECT_FALSE(check(false));
    EXPECT_EQ(items(valve), (std::vector<std::string>{"Cv = Defined", "Xt = Undefined"}));
    valve.XTUser(0.7f);
    EXPECT_TRUE(check(false));

    valve.LossType = ValveLossModel::CvFromOpenPctTable;
    EXPECT_FALSE(check(false));  // no opening yet
    valve.PctOpen = 50;
    EXPECT_TRUE(check(false));

    valve.ExitType = true;
    valve.BaseAreaType(ValveBaseArea::UserDiameter);
    EXPECT_FALSE(check(false));
    EXPECT_EQ(items(valve), (std::vector<std::string>{"Back Pressure = Undefined", "Back Temperature = Undefined",
                                                      "Cv = Defined", "Xt = Defined", "Base Area = Undefined"}));
    valve.BackPressureUnits = "psia";
    valve.BackTemperatureUnits = "deg. F";
    valve.BaseAreaUnits("inches");
    valve.BaseAreaValue(2);
    valve.AbsoluteTime = TransientStart::CyclicDualEvents;
    valve.Event[0].EventParameter = 1;
    valve.Event[0].EventValueUnits = "psia";
    valve.Event[1].EventParameter = 10;  // a state: no value needed
    EXPECT_TRUE(check(false));
    EXPECT_EQ(items(valve).back(), "First Event Value = Defined");
}

TEST_F(ValveRecordTest, DefinitionListCountsWithMinusOneThenWalks) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.LossType = ValveLossModel::Cv;
    valve.ExitType = true;
    valve.JctPropertiesOK(*jct, nullptr, false);
    int16_t line = -1;
    std::string text = "x";
    valve.GetPropertyDefinedString(line, 0, false, text);
    EXPECT_EQ(line, 4);
    EXPECT_EQ(text, "");
    std::vector<std::string> undefined;
    line = 0;
    for (int guard = 0; guard < 10; ++guard) {
        valve.GetPropertyDefinedString(line, 0, true, text);
        if (line == 0) break;
        undefined.push_back(text);
    }
    EXPECT_EQ(undefined, (std::vector<std::string>{"Back Pressure", "Back Temperature", "Cv", "Xt"}));
    EXPECT_EQ(text, "");
}

TEST_F(ValveRecordTest, CopyAtLevelSixTakesOnlyTheCurve) {
    auto source = placed(8, 1, 1);
    auto target = placed(8, 2, 2);
    CJctValve& from = valveOf(*source);
    from.PressureType = 0;
    from.FlowType = 2;
    from.NumCurveFitConsts(3);
    from.CurveFitConstant(2, 4.5f);
    from.LossValueUser(9);
    from.FD = 0.4f;
    valveOf(*target).CopyJctTypeFrom(nullptr, *source, 6);
    EXPECT_EQ(valveOf(*target).FlowType, 2);
    EXPECT_EQ(valveOf(*target).CurveFitConstant(2), 4.5f);
    EXPECT_EQ(valveOf(*target).LossValueUser(), 0.0f);
    EXPECT_EQ(valveOf(*target).FD, 0.0f);

    valveOf(*target).CopyJctTypeFrom(nullptr, *source, 0);
    EXPECT_EQ(valveOf(*target).LossValueUser(), 9.0f);
    EXPECT_EQ(valveOf(*target).FD, 0.4f);
    EXPECT_FALSE(valveOf(*target).SuppressBaseAreaUpdate);
}

TEST_F(ValveRecordTest, MalformedPartsReadWithDefaultsAndNeverCrash) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.AddConstraint("A");
    valve.AddTransientData(0, 1, 2);
    valve.AddOpenPct(50, 10, 1, 0.5f);
    const std::string full = valve.BuildJctTypeData(false);
    // Every cut of a good part, read as a record of each version.
    for (size_t cut = 0; cut <= full.size(); cut += 3)
        for (int16_t version = 0; version <= 3; ++version) {
            auto other = placed(8, 2, 2);
            parseInto(valveOf(*other), full.substr(0, cut), false, version);
            EXPECT_LE(valveOf(*other).NumConstraints(), 1) << cut;
        }
    const std::string garbage[] = {"", ",", ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,", ",x,y,z,1e40,-1e40,NaN,inf",
                                   ",0,1,1,None,1,None,-1,1,32767,1,2,3,4,5,6,7,8,9",
                                   ",0,1,1,None,1,None,-1,1,-5"};
    for (const std::string& text : garbage) {
        auto other = placed(8, 2, 2);
        parseInto(valveOf(*other), text, false, 3);
        EXPECT_LE(valveOf(*other).NumCurveFitConsts(), CJctValve::kMaxCurveFitConsts);
        EXPECT_GE(valveOf(*other).NumCurveFitConsts(), 0);
    }
    // A damaged constraint count cannot make the reader hold more names than the record has fields.
    auto other = placed(8, 2, 2);
    parseInto(valveOf(*other), full.substr(0, full.find(",0,1,A")) + ",0,30000,A,B", false, 3);
    EXPECT_LE(valveOf(*other).NumConstraints(), 3);
}

TEST_F(ValveRecordTest, AnOlderRecordsCatalogItemMakesAHandbookValve) {
    ScopedFittingsCatalog catalog({"1,200003,1,2,Gate,Full Bore,2,50,Gate valve,Crane TP-410,-3,8"});
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.SetHandbookLossItem(200003);
    EXPECT_EQ(valve.ValveSource, ValveLossSource::Handbook);
    EXPECT_EQ(valve.AddLossID, 200003);
    EXPECT_EQ(valve.AddLossIndex, 1);
    valve.SetHandbookLossItem(0);
    EXPECT_EQ(valve.ValveSource, ValveLossSource::UserSpecified);
}

TEST_F(ValveTest, RawDataReferenceIsKeptOnlyForLossModelsThatReadIt) {
    CRawDataManager rawData;  // the valve's model's sets, handed to it
    const int32_t index = rawData.CreateRawDataSet("RDS4");
    auto jct = placed(8);
    auto& valve = *dynamic_cast<CJctValve*>(jct->SpecificJunctionType());
    valve.LossType = ValveLossModel::VariableK;
    jct->RawDataFileName = "RDS4";
    jct->UpdateRawDataRefs(&rawData);
    EXPECT_EQ(jct->RawDataFileName, "RDS4");
    EXPECT_EQ(rawData.RawDataSet(index)->NumRefObjects(), 1);
    // A constant loss reads no set: the reference goes.
    valve.LossType = ValveLossModel::ConstantK;
    jct->UpdateRawDataRefs(&rawData);
    EXPECT_EQ(jct->RawDataFileName, "None");
}
