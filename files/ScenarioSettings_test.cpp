#include <gtest/gtest.h>

#include "foundation/AppGlobals.h"

#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/CScenario.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputParamCatalogue.h"
#include "files/OutputParameters.h"
#include "files/ScenarioLinks.h"
#include "platform/Link.h"
#include "files/ScenarioTestFixture.h"
#include "files/ScenarioTestNames.h"
#include "files/CScenarioManager.h"
#include "files/RunRecordDefaults.h"
#include "model/pipes/Preferences.h"
#include "testsupport/ModelOfItsOwn.h"
#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"

namespace {

using scenariotest::kBase;

ScenarioKeyLines lines(std::initializer_list<std::pair<std::string, std::string>> entries) {
    ScenarioKeyLines result;
    for (const auto& [key, value] : entries) result.add(key, value);
    return result;
}

std::vector<std::string> keysOf(const ScenarioKeyLines& block) {
    return std::vector<std::string>(block.Keys.begin() + 1, block.Keys.begin() + 1 + block.Count);
}

const std::vector<std::string> kOwnGeneralKeys{"ChecklistFlags", "AnalysisType", "VQK Access", "HPages", "VPages",
                                               "HSCValue",       "VSCValue",     "Zoom",       "OutputFile"};

class SettingsBlocks : public ScenarioTest {
protected:
    // The output lists are written against the catalogues of the model in use, as they stand when it is built.
    void SetUp() override {
        ScenarioTest::SetUp();
        OUTPUT::BuildOutputParameterCatalogue(model);
    }
    CScenario& base() { return scenario(kBase); }
    // A child whose records are rebuilt from its ancestors.
    CScenario& child(const std::string& name = "A", const std::string& parent = kBase) {
        const int16_t index = addChild(parent, name);
        manager().Scenario(index)->BuildScenarioUDTs(true);
        return *manager().Scenario(index);
    }
};

TEST_F(SettingsBlocks, TheBaseWritesEveryGeneralKey) {
    base().UpdateCurrentScenarioSettings(false);
    ASSERT_EQ(base().SettingsLines.Count, 55);
    const auto keys = keysOf(base().SettingsLines);
    EXPECT_EQ(keys[8], "BackgroundPicturePath");
    EXPECT_EQ(keys[10], "PresTolType");
    EXPECT_EQ(keys[54], "SolverNonProgress");
    EXPECT_EQ(*base().SettingsLines.find("ChecklistFlags"), "-1, -1, 0, 0, -1, 0, -1");
    EXPECT_EQ(*base().SettingsLines.find("OutputFile"), "None");
    EXPECT_EQ(*base().SettingsLines.find("PresAbsTol"), "0,None");
    EXPECT_EQ(*base().SettingsLines.find("Exhaustive"), "True");
    EXPECT_EQ(*base().SettingsLines.find("FlowBalance"), "-1");
}

TEST_F(SettingsBlocks, AChildEqualToItsParentWritesOnlyItsOwnItems) {
    base().UpdateCurrentScenarioSettings(false);
    CScenario& a = child();
    a.UpdateCurrentScenarioSettings(false);
    EXPECT_EQ(keysOf(a.SettingsLines), kOwnGeneralKeys);
    a.BackgroundPicturePath = "plant.png";
    a.ScenarioSolutionControl.PresTolType = 2;
    a.UpdateCurrentScenarioSettings(false);
    auto expected = kOwnGeneralKeys;
    expected.insert(expected.begin() + 8, "BackgroundPicturePath");
    expected.push_back("PresTolType");
    EXPECT_EQ(keysOf(a.SettingsLines), expected);
}

TEST_F(SettingsBlocks, AParentChangeReachesAChildThatDoesNotOverrideIt) {
    base().ScenarioSolutionControl.PresRelTol = 0.001f;
    base().UpdateCurrentScenarioSettings(false);
    CScenario& a = child();
    CScenario& b = child("B");
    EXPECT_EQ(a.ScenarioSolutionControl.PresRelTol, 0.001f);
    b.ScenarioSolutionControl.PresRelTol = 0.005f;
    b.UpdateCurrentScenarioSettings(false);
    a.UpdateCurrentScenarioSettings(false);
    ASSERT_NE(b.SettingsLines.find("PresRelTol"), nullptr);

    base().ScenarioSolutionControl.PresRelTol = 0.002f;
    base().UpdateCurrentScenarioSettings(false);
    a.BuildScenarioUDTs(true);
    b.BuildScenarioUDTs(true);
    EXPECT_EQ(a.ScenarioSolutionControl.PresRelTol, 0.002f);
    EXPECT_EQ(b.ScenarioSolutionControl.PresRelTol, 0.005f);

    // Back to the inherited value: the key drops out at the next build.
    b.ScenarioSolutionControl.PresRelTol = 0.002f;
    b.UpdateCurrentScenarioSettings(false);
    EXPECT_EQ(b.SettingsLines.find("PresRelTol"), nullptr);
}

TEST_F(SettingsBlocks, GeneralSettingsReadRules) {
    const struct {
        const char* name;
        ScenarioKeyLines own;
        std::function<void(const CScenario&, const std::string&)> check;
    } cases[] = {
        {"method outside 2 to 7", lines({{"METHOD", "9"}}),
         [](const CScenario& s, const std::string&) { EXPECT_EQ(s.ScenarioSolutionControl.Method, 5); }},
        {"lumped method drops the lumped start", lines({{"Method", "6"}, {"UseLumpedMethodToInitialize", "True"}}),
         [](const CScenario& s, const std::string&) {
             EXPECT_EQ(s.ScenarioSolutionControl.Method, 6);
             EXPECT_FALSE(s.ScenarioSolutionControl.UseLumpedMethodToInitialize);
         }},
        {"zero segments as a count", lines({{"Segment Units", "None"}, {"Segments", "0"}}),
         [](const CScenario& s, const std::string&) { EXPECT_EQ(s.ScenarioSolutionControl.Segments, 2.0f); }},
        {"zero segments as a length", lines({{"Segment Units", "feet"}, {"Segments", "0"}}),
         [](const CScenario& s, const std::string&) { EXPECT_EQ(s.ScenarioSolutionControl.Segments, 0.0f); }},
        {"PresAbsTol without a number stops the block", lines({{"PresAbsTol", "psia"}, {"PresRelTol", "0.5"}}),
         [](const CScenario& s, const std::string& error) {
             EXPECT_EQ(s.ScenarioSolutionControl.PresRelTol, 0.0001f);
             EXPECT_EQ(error, "Can't determine value and units for Absolute Pressure Tolerance");
         }},
        {"ConsAbsTol without a number only sets Percent", lines({{"ConsAbsTol", "abc"}, {"ConsRelTol", "0.5"}}),
         [](const CScenario& s, const std::string& error) {
             EXPECT_EQ(s.ScenarioSolutionControl.ConsAbsTolUnits, "Percent");
             EXPECT_EQ(s.ScenarioSolutionControl.ConsRelTol, 0.5f);
             EXPECT_EQ(error, "");
         }},
        {"older file without analysis type and goal seek use", lines({{"Zoom", "2"}}),
         [](const CScenario& s, const std::string&) {
             EXPECT_EQ(s.AnalysisType, 1);
             EXPECT_EQ(s.VqkAccess, 2);
             EXPECT_EQ(s.Zoom, 2.0f);
         }},
        {"two check-list fields", lines({{"ChecklistFlags", "0, 0"}}),
         [](const CScenario& s, const std::string&) {
             EXPECT_EQ(s.CheckListStatus, (std::array<int16_t, 7>{0, 0, 0, 0, -1, 0, -1}));
         }},
        {"a check-list field that is no number", lines({{"ChecklistFlags", "0,x,0"}, {"PresRelTol", "0.5"}}),
         [](const CScenario& s, const std::string& error) {
             EXPECT_EQ(error, "Parsing ChecklistFlags");
             EXPECT_EQ(s.ScenarioSolutionControl.PresRelTol, 0.0001f);
         }},
        {"text for numbers reads as 0", lines({{"Maximum Iterations", "lots"}, {"Exhaustive", "maybe"}}),
         [](const CScenario& s, const std::string&) {
             EXPECT_EQ(s.ScenarioSolutionControl.MaximumIterations, 0);
             EXPECT_TRUE(s.ScenarioSolutionControl.Exhaustive);
         }},
        {"limits share their unit", lines({{"TempLimitUpper", "200,deg. F"}, {"TempLimitLower", "10,deg. C"}}),
         [](const CScenario& s, const std::string&) {
             EXPECT_EQ(s.ScenarioSolutionControl.TempLimitUpper, 200.0f);
             EXPECT_EQ(s.ScenarioSolutionControl.TempLimitUnits, "deg. C");
         }},
    };
    for (const auto& c : cases) {
        CScenario& s = *manager().Scenario(addChild(kBase, c.name));
        s.SettingsLines = c.own;
        s.BuildScenarioUDTs(false);
        s.ScenarioSolutionControl = s.ParentSolutionControl;
        std::string error;
        s.ApplyScenarioSettings(0, s.ScenarioSolutionControl, error);
        SCOPED_TRACE(c.name);
        c.check(s, error);
    }
}

TEST_F(SettingsBlocks, TheOutputFileNameKnownFromTheManagerSectionWins) {
    CScenario& s = base();
    s.SettingsLines = lines({{"OutputFile", "run.out"}});
    std::string error;
    s.ApplyScenarioSettings(0, s.ScenarioSolutionControl, error);
    EXPECT_EQ(s.ScenarioOutputFileName(), "run.out");
    s.SettingsLines = lines({{"OutputFile", "other.out"}});
    s.ApplyScenarioSettings(0, s.ScenarioSolutionControl, error);
    EXPECT_EQ(s.ScenarioOutputFileName(), "run.out");
    s.ScenarioOutputFileName("None");
    s.SettingsLines = lines({{"OutputFile", "None"}});
    s.ApplyScenarioSettings(0, s.ScenarioSolutionControl, error);
    EXPECT_EQ(s.ScenarioOutputFileName(), "");
}

TEST_F(SettingsBlocks, ABackgroundPictureIsNotInherited) {
    base().BackgroundPicturePath = "base.png";
    base().UpdateCurrentScenarioSettings(false);
    EXPECT_EQ(child().BackgroundPicturePath, "");
}

// Records the pictures the workspace is asked to show for the model it shows and answers with the one it shows;
// a model it does not show it neither shows nor answers for.
class FakeBackgroundPicture : public ScenarioBackgroundPicture {
public:
    explicit FakeBackgroundPicture(const Model& shows) : shows_(shows) {}
    void ShowBackgroundPicture(const Model& model, const std::string& path) override {
        if (model == shows_) asked.push_back(path);
    }
    std::optional<std::string> ShownBackgroundPicture(const Model& model) const override {
        return model == shows_ ? std::optional<std::string>(shown) : std::nullopt;
    }
    std::vector<std::string> asked;
    std::string shown;

private:
    Model shows_;
};

TEST_F(SettingsBlocks, LoadingAScenarioShowsTheBackgroundPictureItNames) {
    FakeBackgroundPicture picture{model};
    Link<ScenarioBackgroundPicture>::Scoped link(&picture);
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\pictures\\plant.bmp", "C:\\pictures\\plant.bmp"}, {"None", ""}, {"(None)", ""}, {"NA", ""}, {"", ""}};
    for (const auto& [named, shown] : cases) {
        base().BackgroundPicturePath = named;
        base().UpdateCurrentScenarioSettings(false);  // the scenario's lines, which the load reads
        EXPECT_EQ(base().LoadScenario(model, false), "");
        ASSERT_FALSE(picture.asked.empty()) << named;
        EXPECT_EQ(picture.asked.back(), shown) << named;
    }
    EXPECT_EQ(picture.asked.size(), std::size(cases)) << "one request a load";
    // A batch run's loads leave the workspace alone.
    FoundationState().BatchMode = true;
    base().BackgroundPicturePath = "plant.bmp";
    base().UpdateCurrentScenarioSettings(false);
    base().LoadScenario(model, false);
    FoundationState().BatchMode = false;
    EXPECT_EQ(picture.asked.size(), std::size(cases));
}

// Saving records the picture the workspace shows: none when the one named could not be loaded or was unloaded.
TEST_F(SettingsBlocks, RecordingTheScenarioTakesTheWorkspacesBackgroundPicture) {
    FakeBackgroundPicture picture{model};
    Link<ScenarioBackgroundPicture>::Scoped link(&picture);
    base().BackgroundPicturePath = "old.bmp";
    picture.shown = "/pictures/plant.png";
    base().RecordSettingsFromWorkingModel(model);
    EXPECT_EQ(base().BackgroundPicturePath, "/pictures/plant.png");
    ASSERT_NE(base().SettingsLines.find("BackgroundPicturePath"), nullptr);
    EXPECT_EQ(*base().SettingsLines.find("BackgroundPicturePath"), "/pictures/plant.png");
    picture.shown.clear();
    base().RecordSettingsFromWorkingModel(model);
    EXPECT_EQ(base().BackgroundPicturePath, "");
    FoundationState().BatchMode = true;
    base().BackgroundPicturePath = "kept.bmp";
    base().RecordSettingsFromWorkingModel(model);
    FoundationState().BatchMode = false;
    EXPECT_EQ(base().BackgroundPicturePath, "kept.bmp");
}

// A scenario loaded or recorded for a model no workspace shows (one read beside the open model) leaves the
// workspace's picture alone and keeps the picture its file named.
TEST_F(SettingsBlocks, AModelNoWorkspaceShowsLeavesTheWorkspacesPictureAlone) {
    FakeBackgroundPicture picture{model};
    Link<ScenarioBackgroundPicture>::Scoped link(&picture);
    testsupport::ModelOfItsOwn beside;
    picture.shown = "/pictures/open.png";
    base().BackgroundPicturePath = "aside.png";
    base().UpdateCurrentScenarioSettings(false);
    EXPECT_EQ(base().LoadScenario(beside.model, false), "");
    EXPECT_TRUE(picture.asked.empty()) << "the open model's workspace was asked to show another model's picture";
    base().RecordSettingsFromWorkingModel(beside.model);
    EXPECT_EQ(base().BackgroundPicturePath, "aside.png") << "the open workspace's picture was recorded for another model";
}

TEST_F(SettingsBlocks, SectionsWriteNothingWhenEmptyAndReadBackInCapitals) {
    CScenario& a = child();
    std::ostringstream nothing;
    a.WriteScenarioCostSettings(nothing, 2);
    EXPECT_EQ(nothing.str(), "");

    a.UpdateCurrentScenarioSettings(false);
    std::stringstream file;
    a.WriteScenarioSettings(file, 2);
    EXPECT_EQ(file.str().substr(0, 34), "\r\n[SETTINGS -- SCENARIO #2 -- A]\r\n");
    CScenario& b = child("A2");
    b.Name = "A";
    std::string location = "x";
    b.ReadScenarioSettings(file, 2, location);
    EXPECT_EQ(location, "");
    ASSERT_EQ(b.SettingsLines.Count, a.SettingsLines.Count);
    EXPECT_EQ(b.SettingsLines.Keys[1], "CHECKLISTFLAGS");
    std::ostringstream again;
    b.WriteScenarioSettings(again, 2);
    EXPECT_NE(again.str().find("VQK ACCESS= 2"), std::string::npos);

    std::istringstream numbered("[SETTINGS -- SCENARIO #1 -- Base Scenario]\r\nZoom= 3\r\n");
    base().ReadScenarioSettings(numbered, 1, location);
    EXPECT_EQ(*base().SettingsLines.find("zoom"), "3");
    std::istringstream missing("[FLUID DATA]\r\nGravity= 2\r\n");
    base().ReadScenarioSettings(missing, 1, location);
    EXPECT_EQ(base().SettingsLines.Count, 0);
}

// Every block of a scenario with values unlike the defaults, built in full, written, read into a fresh
// tree and applied, gives the same records back.
TEST_F(SettingsBlocks, BuildWriteReadApplyGivesEqualRecordsForEveryBlock) {
    model.Files().PipeOutputParams.param(3)->Units = "psia";
    model.Files().PipeOutputParams.param(7)->Units = "feet/sec";
    CScenario& s = base();
    s.CheckListStatus = {0, -1, -1, 0, 0, -1, 0};
    s.AnalysisType = 0;
    s.VqkAccess = 1;
    s.Zoom = 1.5f;
    s.BackgroundPicturePath = "C:\\pictures\\plant.png";
    SolutionControlRecord& sc = s.ScenarioSolutionControl;
    sc.Method = 3, sc.Segments = 12.5f, sc.SegmentUnits = "feet", sc.PresTolType = 2, sc.PresAbsTol = 0.5f;
    sc.PresAbsTolUnits = "psid", sc.TempLimitUpper = 400.0f, sc.TempLimitUnits = "deg. F", sc.AutoRelax = true;
    sc.GSRelax = 1.25f, sc.MaximumIterations = 25000, sc.ConcentrationBalance = false, sc.KeepIterationHistory = 1;
    s.ScenarioSysProps.Gravity = 0.5f;
    s.ScenarioSysProps.STPTemperature = 15.0f;
    s.ScenarioSysProps.STPTemperatureUnits = "deg. C";
    s.ScenarioSysProps.GammaAccuracy = 2;
    s.ScenarioTransientControl.StopTime = 60.0f;
    s.ScenarioTransientControl.TimeUnits = "seconds";
    s.ScenarioTransientControl.TimeStepUnits = "seconds";
    s.ScenarioCostSettings.CostLevel = 2;
    s.ScenarioCostSettings.NumCostTypes = 2;
    s.ScenarioCostSettings.CostTypes[1] = 1, s.ScenarioCostSettings.CostTypes[2] = 9;
    s.ScenarioCostSettings.SystemLife = 20.0f, s.ScenarioCostSettings.SystemLifeUnits = "years";
    s.ScenarioCostSettings.EnergyCost = 0.12f, s.ScenarioCostSettings.EnergyCostUnits = "U.S. Dollars";
    s.ScenarioCostSettings.EnergyCostPerUnits = "kW-hr";
    s.ScenarioOptControl.Level = 4;
    s.ScenarioOptControl.Method = 2;
    s.ScenarioOptControl.GradientInfo[5].Value = 0.125;
    s.ScenarioOptControl.GeneticInfo[7].Value = 7.5;
    s.ScenarioVqkControl.Level = 1;
    s.ScenarioVqkControl.GradientInfo[5].Value = 3.5;
    s.VQKVaraiblesApplied().AddElement(4, -1);
    s.VQKGoalsApplied().AddElement(2, -1);
    s.VQKGoalsApplied().AddElement(11, -1);
    OutputControlRecord& oc = s.ScenarioOutputControl;
    oc.PipeTableParams.assign({3, 7});
    oc.GeneralSection[4] = -1;
    oc.AnalysisTitle = "Plant air, summer";
    oc.AnalysisReference = "line one\r\nline two";
    oc.Digits = 6;
    s.ScenarioJctDeltas.resize(1);
    s.ScenarioJctDeltas.Entries[1] = {1, "psid", 12, -15};
    VisualReportControlRecord& vr = s.ScenarioVRControl;
    vr.ShowOptions[0] = -1;
    vr.TitleFont.Name = "Courier";
    vr.ColorMaps[1].NumColorMaps = 2;
    vr.ColorMaps[1].Param = 4, vr.ColorMaps[1].Units = "psia";
    vr.ColorMaps[1].Values = {0, 10.5f, 20}, vr.ColorMaps[1].Operations = {0, 1, 2}, vr.ColorMaps[1].Colors = {0, 255, 65280};
    vr.PipeOutput.Count = 2, vr.PipeOutput.Ids = {0, 3, 9};
    vr.LegendLeft = 1200.0f;
    CDatabaseObject db;
    db.ParseDBInfo("2,1,1,2,1,Plant valves,1,4,None,VALVES.DAT,None");
    s.ScenarioDBConnects = {db};

    s.UpdateCurrentScenarioSettings(true);
    s.UpdateCurrentScenarioSysProps(true);
    s.UpdateCurrentScenarioTransientControl(true);
    s.UpdateCurrentScenarioCostSettings(true);
    s.UpdateCurrentScenarioOptCtrl(true);
    s.UpdateCurrentScenarioVQKCtrl(true);
    s.UpdateCurrentScenarioOutputData(true);
    s.UpdateCurrentScenarioVRControl(true);
    s.UpdateCurrentScenarioDBConnections(true);
    std::stringstream file;
    s.WriteScenarioDBConnects(file, 1);
    s.WriteScenarioSettings(file, 1);
    s.WriteScenarioFluids(file, 1);
    s.WriteScenarioOutput(file, 1);
    s.WriteScenarioVRControl(file, 1);
    s.WriteScenarioOptControl(file, 1);
    s.WriteScenarioCostSettings(file, 1);
    s.WriteScenarioVQKControl(file, 1);
    const CScenario original = s;

    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().PipeOutputParams.param(3)->Units = "None";
    model.Files().PipeOutputParams.param(7)->Units = "None";
    CScenario& r = base();
    std::string location;
    r.ReadScenarioDBConnections(file, 1, location);
    r.ReadScenarioSettings(file, 1, location);
    r.ReadScenarioFluids(file, 1, location, 4.0f);
    r.ReadScenarioOutput(file, 1, location, 4.0f);
    r.ReadScenarioVRControl(file, 1, location);
    r.ReadScenarioOptControl(file, 1, 16, 4.0f, location);
    r.ReadScenarioCostSettings(file, 1, location);
    r.ReadScenarioVQKControl(file, 1, location);
    r.TransientLines = original.TransientLines;  // never written to the model file
    r.BuildScenarioUDTs(true);

    EXPECT_EQ(r.CheckListStatus, original.CheckListStatus);
    EXPECT_EQ(r.AnalysisType, 0);
    EXPECT_EQ(r.VqkAccess, 1);
    EXPECT_EQ(r.Zoom, 1.5f);
    EXPECT_EQ(r.BackgroundPicturePath, original.BackgroundPicturePath);
    EXPECT_EQ(r.ScenarioSolutionControl, original.ScenarioSolutionControl);
    EXPECT_EQ(r.ScenarioSysProps.Gravity, 0.5f);
    EXPECT_EQ(r.ScenarioSysProps.STPTemperatureUnits, "deg. C");
    EXPECT_EQ(r.ScenarioSysProps.GammaAccuracy, 2);
    EXPECT_EQ(r.ScenarioTransientControl.StopTime, 60.0f);
    EXPECT_EQ(r.ScenarioTransientControl.StopTimeSeconds, 60.0f);
    EXPECT_EQ(r.ScenarioCostSettings, original.ScenarioCostSettings);
    EXPECT_EQ(r.ScenarioOptControl, original.ScenarioOptControl);
    EXPECT_EQ(r.ScenarioVqkControl, original.ScenarioVqkControl);
    EXPECT_EQ(r.VQKVaraiblesApplied().BuildDataString(2, true), "1,4");
    EXPECT_EQ(r.VQKGoalsApplied().BuildDataString(2, true), "2,2,11");
    EXPECT_EQ(r.ScenarioOutputControl, original.ScenarioOutputControl);
    EXPECT_EQ(r.ScenarioJctDeltas, original.ScenarioJctDeltas);
    EXPECT_EQ(model.Files().PipeOutputParams.param(3)->Units, "psia");
    EXPECT_EQ(model.Files().PipeOutputParams.param(7)->Units, "feet/sec");
    EXPECT_EQ(r.ScenarioVRControl, original.ScenarioVRControl);
    EXPECT_EQ(r.ScenarioDBConnects, original.ScenarioDBConnects);
}

TEST_F(SettingsBlocks, FluidBlockRules) {
    base().UpdateCurrentScenarioSysProps(false);
    EXPECT_EQ(*base().SysPropsLines.find("Number of Fluids"), "0");
    EXPECT_EQ(base().SysPropsLines.find("Fluid 1"), nullptr);
    CScenario& a = child();
    EXPECT_EQ(a.ScenarioSysProps.NumberOfFluids, 1);
    ASSERT_TRUE(a.ScenarioSysProps.Fluid(1));
    EXPECT_EQ(a.ScenarioSysProps.Fluid(1)->Fluidname, "None");
    a.ScenarioSysProps.Gravity = 0.9f;
    a.ScenarioSysProps.NumberOfFluids = base().ScenarioSysProps.NumberOfFluids;
    a.ParentSysProps.NumberOfFluids = a.ScenarioSysProps.NumberOfFluids;
    a.UpdateCurrentScenarioSysProps(false);
    EXPECT_EQ(keysOf(a.SysPropsLines), std::vector<std::string>{"Gravity"});

    const struct {
        const char* key;
        int16_t SystemPropertiesRecord::*field;
    } accuracies[] = {{"Interpolation Type", &SystemPropertiesRecord::InterpolationType},
                      {"Gamma Accuracy", &SystemPropertiesRecord::GammaAccuracy},
                      {"Sonic Accuracy", &SystemPropertiesRecord::SonicAccuracy}};
    for (const auto& c : accuracies) {
        a.SysPropsLines = lines({{c.key, "0"}});
        SystemPropertiesRecord record;
        std::string error;
        a.ApplyScenarioSysProps(0, record, error);
        EXPECT_EQ(record.*(c.field), 2) << c.key;
    }
    a.SysPropsLines = lines({{"Atmospheric Pressure", "psia"}, {"Gravity", "3"}});
    SystemPropertiesRecord record;
    std::string error;
    a.ApplyScenarioSysProps(0, record, error);
    EXPECT_EQ(error, "Can't determine value and units for Atmospheric Pressure");
    EXPECT_EQ(record.Gravity, 1.0f);
}

TEST_F(SettingsBlocks, VersionTwoFluidKeysAreConverted) {
    std::istringstream file("[FLUID DATA]\r\nFluid Database Source= 0\r\nFraction Units= 2\r\nGravity= 1\r\n");
    std::string location;
    base().ReadScenarioFluids(file, 1, location, 2.0f);
    EXPECT_EQ(*base().SysPropsLines.find("Fluid Database Source"), "2");
    ASSERT_NE(base().SysPropsLines.find("Fraction Units Type"), nullptr);
    EXPECT_EQ(*base().SysPropsLines.find("Fraction Units Type"), "2");
    EXPECT_EQ(*base().SysPropsLines.find("StateModel"), "0");
}

TEST_F(SettingsBlocks, OptimizationAndGoalSeekRules) {
    CScenario& s = base();
    s.OptControlLines = lines({{"OptimizationLevel", "4"}, {"Method", "7"}, {"Perturbation", "-1"}});
    OptimizationControlRecord record;
    ScenarioRecordDefaults::SetOptimizationDefaults(record, false);
    std::string error;
    s.ApplyScenarioOptControl(0, record, error);
    EXPECT_EQ(record.GeneralStrategy, 1);
    EXPECT_EQ(record.GradientInfo[20].Value, -1.0);
    EXPECT_EQ(record.Perturbation, -1);

    s.OptControlLines = lines({{"OptimizationLevel", "4"}, {"NumGeneticInfo", "3"}, {"GeneticInfo", "1,x,3"},
                               {"NumGradientInfo", "3"}, {"GradientInfo", "1.5,x,2.5"}});
    ScenarioRecordDefaults::SetOptimizationDefaults(record, false);
    s.ApplyScenarioOptControl(0, record, error);
    // Entries 1 to 3 hold whole numbers; an unreadable field keeps the default.
    EXPECT_EQ(record.GradientInfo[1].Value, 2.0);
    EXPECT_EQ(record.GradientInfo[2].Value, 3.0);
    EXPECT_EQ(record.GradientInfo[3].Value, 3.0);
    EXPECT_EQ(record.GeneticInfo[1].Value, 1.0);
    EXPECT_EQ(record.GeneticInfo[3].Value, 100.0);

    s.ScenarioOptControl.Level = 0;
    s.UpdateCurrentScenarioOptCtrl(true);
    EXPECT_EQ(keysOf(s.OptControlLines), std::vector<std::string>{"OptimizationLevel"});
    s.UpdateCurrentScenarioVQKCtrl(false);
    EXPECT_EQ(*s.VqkLines.find("VariablesApplied"), "0,");
    EXPECT_EQ(*s.VqkLines.find("GoalsApplied"), "0,");

    CScenario& a = child();
    a.ScenarioOptControl.GradientInfo[2].Value = 9;
    a.ScenarioOptControl.Level = 0;
    a.ParentOptControl.Level = 4;
    a.ScenarioOptControl.Level = 4;
    a.UpdateCurrentScenarioOptCtrl(false);
    EXPECT_EQ(keysOf(a.OptControlLines), std::vector<std::string>{"GradientInfo"});
}

TEST_F(SettingsBlocks, CostBlockRules) {
    CScenario& a = child();
    a.UpdateCurrentScenarioCostSettings(false);
    EXPECT_EQ(a.CostLines.Count, 0);
    a.ScenarioCostSettings.CostLevel = 2;
    a.UpdateCurrentScenarioCostSettings(false);
    EXPECT_EQ(keysOf(a.CostLines),
              (std::vector<std::string>{"CostLevel", "CostDataType", "NumberOfCostTypes", "CostTypes", "SystemLife",
                                        "WarnPipeSubCosts", "InterestRate", "InflationRate", "MaxInitialCost",
                                        "EnergyCostSource", "EnergyCost", "EnergyCostPerUnits"}));
    EXPECT_EQ(*a.CostLines.find("SystemLife"), "0, None");
    a.CostLines = lines({{"CostLevel", "2"}, {"NumberOfCostTypes", "2"}, {"CostTypes", "1, x"}, {"WarnPipeSubCosts", "0"}});
    CostSettingsRecord record;
    std::string error;
    a.ApplyScenarioCostSettings(0, record, error);
    EXPECT_EQ(record.CostTypes[1], 1);
    EXPECT_EQ(record.WarnPipeSubCosts, -1);  // the apply stopped at the bad code
}

// A Brisel version-3 file keeps its cost lines among its optimization lines; this program's own files
// (application 16) never do and keep their optimization lines untouched.
TEST_F(SettingsBlocks, BriselVersionThreeCostLinesComeFromTheOptimizationSection) {
    const std::string text =
        "[OPTIMIZATION CONTROL]\r\nOptimizationLevel= 2\r\nSystemLife= 20, years\r\nInterestRate= 5, years\r\n"
        "ObjectiveCategory= 10\r\nMethod= 1\r\n";
    const struct {
        int32_t app;
        int32_t costLines;
        int32_t optimizationLines;
    } cases[] = {{6, 4, 3}, {16, 0, 5}};
    for (const auto& c : cases) {
        std::istringstream file(text);
        CScenario& s = base();
        s.CostLines.clear();
        std::string location;
        s.ReadScenarioOptControl(file, 1, c.app, 3.0f, location);
        EXPECT_EQ(s.CostLines.Count, c.costLines) << c.app;
        EXPECT_EQ(s.OptControlLines.Count, c.optimizationLines) << c.app;
        if (c.app == 6) {
            EXPECT_EQ(keysOf(s.CostLines),
                      (std::vector<std::string>{"CostLevel", "SYSTEMLIFE", "INTERESTRATE", "CostDataType"}));
            EXPECT_EQ(*s.CostLines.find("CostLevel"), "2");
        }
    }
}

TEST_F(SettingsBlocks, OutputBlockRules) {
    CScenario& a = child();
    a.UpdateCurrentScenarioOutputData(false);
    a.UpdateCurrentScenarioVRControl(false);
    EXPECT_EQ(a.OutputLines.Count, 0);
    EXPECT_EQ(a.VRControlLines.Count, 0);

    a.ScenarioOutputControl.PipeTableParams.assign({1, 2});
    a.ParentOutputControl.PipeTableParams.assign({1, 2});
    model.Files().PipeOutputParams.param(2)->Units = "psia";
    model.Files().PipeOutputParams.param(2)->ParentUnits = "psig";
    a.ScenarioOutputControl.GeneralSection[6] = -1;
    a.UpdateCurrentScenarioOutputData(false);
    model.Files().PipeOutputParams.param(2)->Units = model.Files().PipeOutputParams.param(2)->ParentUnits = "None";
    EXPECT_EQ(keysOf(a.OutputLines),
              (std::vector<std::string>{"Pipe Data Order", "Pipe Data Units", "General Section Options"}));
    EXPECT_EQ(*a.OutputLines.find("Pipe Data Units"), "None,psia");
    EXPECT_EQ(*a.OutputLines.find("General Section Options"), ",,,,,-1,,,,,,,,,");

    a.ScenarioVRControl.ShowOptions[0] = 0;
    a.UpdateCurrentScenarioVRControl(false);
    EXPECT_EQ(*a.VRControlLines.find("VRShowOptions"), ",,,,0,,,,,,,,,");

    a.OutputLines = lines({{"Num Jct Deltas", "2"}, {"Jct Delta Type", "1"}});
    std::string error;
    JctDeltaList deltas;
    OutputControlRecord record;
    a.ApplyScenarioOutputData(0, record, deltas, error);
    EXPECT_EQ(error, "Not enough data for Jct Delta Type");
}

// A held model's scenario writes and reads its output lists against its own model's catalogues, whatever the
// model in use's say: the units it wrote are the held catalogue's, and the units it reads land there.
TEST_F(SettingsBlocks, AHeldModelsScenarioKeepsItsOutputListsInItsOwnCatalogues) {
    OtherModel held;
    held.files.PipeOutputParams = model.Files().PipeOutputParams;
    const COutputParam inUse = *model.Files().PipeOutputParams.param(2);
    model.Files().PipeOutputParams.param(2)->Units = model.Files().PipeOutputParams.param(2)->ParentUnits = "None";
    held.manager().AddScenario("A", kBase + "/A", kBase, "", false, false);
    CScenario& a = *held.manager().Scenario(2);
    a.BuildScenarioUDTs(true);
    a.ScenarioOutputControl.PipeTableParams.assign({1, 2});
    a.ParentOutputControl.PipeTableParams.assign({1, 2});
    held.files.PipeOutputParams.param(1)->Units = held.files.PipeOutputParams.param(1)->ParentUnits = "feet";
    held.files.PipeOutputParams.param(2)->Units = "psia";
    held.files.PipeOutputParams.param(2)->ParentUnits = "psig";
    a.UpdateCurrentScenarioOutputData(false);
    ASSERT_NE(a.OutputLines.find("Pipe Data Units"), nullptr);
    EXPECT_EQ(*a.OutputLines.find("Pipe Data Units"), "feet,psia");

    a.OutputLines = lines({{"Pipe Data Order", "2"}, {"Pipe Data Units", "kPa"}});
    std::string error;
    JctDeltaList deltas;
    OutputControlRecord record;
    a.ApplyScenarioOutputData(0, record, deltas, error);
    EXPECT_EQ(record.PipeTableParams.ids(), (std::vector<int16_t>{2}));
    EXPECT_EQ(held.files.PipeOutputParams.param(2)->Units, "kPa");
    EXPECT_EQ(held.files.PipeOutputParams.param(2)->DisplayOrder, 1);
    EXPECT_EQ(model.Files().PipeOutputParams.param(2)->Units, "None");
    *model.Files().PipeOutputParams.param(2) = inUse;
}

// A model's visual report fonts and closed symbols follow its own workspace, whatever the model open beside it
// uses: a new scenario's record, the records its build inherits, and the model's reset run records.
TEST_F(SettingsBlocks, AModelsVisualReportDefaultsFollowItsOwnWorkspace) {
    testsupport::ModelOfItsOwn own;
    WorkspacePreferences& workspace = own.model.WorkspacePrefs();
    workspace.LabelFontName = "Courier New", workspace.LabelFontSize = 12.0f, workspace.UseClosedSymbols = true;
    const WorkspacePreferences openBefore = model.WorkspacePrefs();
    model.WorkspacePrefs().LabelFontName = "Tahoma", model.WorkspacePrefs().LabelFontSize = 8.0f;
    model.WorkspacePrefs().UseClosedSymbols = false;

    ASSERT_EQ(own.model.Scenarios()->AddScenario("A", kBase + "/A", kBase, "", false, false), 0);
    CScenario& ownChild = *own.model.Scenarios()->Scenario(2);
    const VisualReportControlRecord made = ownChild.ScenarioVRControl;
    ownChild.BuildScenarioUDTs(true);
    ScenarioRecordDefaults::SetRunRecordDefaults(own.model);
    const struct {
        const char* what;
        const VisualReportControlRecord& record;
    } cases[] = {{"new scenario", made},
                 {"inherited by the build", ownChild.ParentVRControl},
                 {"run records reset", own.model.Files().VisualReportControl}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.record.DataFont.Name, "Courier New") << c.what;
        EXPECT_EQ(c.record.TitleFont.Name, "Courier New") << c.what;
        EXPECT_EQ(c.record.LegendFont.Name, "Courier New") << c.what;
        EXPECT_FLOAT_EQ(c.record.DataFont.Size, 12.0f) << c.what;
        EXPECT_FLOAT_EQ(c.record.TitleFont.Size, 1.4f * 12.0f) << c.what;
        EXPECT_FLOAT_EQ(c.record.LegendFont.Size, 1.2f * 12.0f) << c.what;
        EXPECT_EQ(c.record.ShowOptions[5], -1) << c.what;  // closed symbols shown
    }
    model.WorkspacePrefs() = openBefore;
}

// A child that removed its pipe columns differs from a parent that never chose any: its block says so with the
// order "0", which reads back as a table without columns, not as one showing the default columns.
TEST_F(SettingsBlocks, RemovedColumnsAreAChildsOwnAndReadBackRemoved) {
    CScenario& a = child();
    a.ScenarioOutputControl.PipeTableParams.Count = OUTPUT::kColumnsRemovedCount;
    a.UpdateCurrentScenarioOutputData(false);
    ASSERT_NE(a.OutputLines.find("Pipe Data Order"), nullptr);
    EXPECT_EQ(*a.OutputLines.find("Pipe Data Order"), "0");
    EXPECT_EQ(*a.OutputLines.find("Pipe Data Units"), "");
    std::string error;
    JctDeltaList deltas;
    OutputControlRecord record;
    record.PipeTableParams.assign({1, 2});
    a.ApplyScenarioOutputData(0, record, deltas, error);
    EXPECT_TRUE(OUTPUT::AreColumnsRemoved(record.PipeTableParams));
    EXPECT_TRUE(OUTPUT::ShownTableIds(record.PipeTableParams, OpenModel().Files().PipeOutputParams).empty());

    a.ParentOutputControl.PipeTableParams.Count = OUTPUT::kColumnsRemovedCount;
    a.UpdateCurrentScenarioOutputData(false);
    EXPECT_EQ(a.OutputLines.find("Pipe Data Order"), nullptr);
}

TEST_F(SettingsBlocks, OlderOutputSectionsAreConverted) {
    const struct {
        float version;
        std::string line;
        std::string key;
        std::string value;
    } cases[] = {
        {3.0f, "Valve Summary Order= 1,13,17", "Valve Summary Order", "1,17,21"},
        {3.0f, "Hex Summary Order= 9,10,13", "Hex Summary Order", "19,20,22"},
        {2.0f, "Pipe Data Units= Fraction,feet", "Pipe Data Units", "Decimal,feet"},
        {4.0f, "Valve Summary Order= 1,13,17", "Valve Summary Order", "1,13,17"},
    };
    for (const auto& c : cases) {
        std::istringstream file("[OUTPUT PREFERENCES]\r\n" + c.line + "\r\n");
        std::string location;
        base().ReadScenarioOutput(file, 1, location, c.version);
        ASSERT_NE(base().OutputLines.find(c.key), nullptr) << c.line;
        EXPECT_EQ(*base().OutputLines.find(c.key), c.value) << c.line;
    }
}

TEST_F(SettingsBlocks, DatabaseConnectionDifferences) {
    CDatabaseObject valves, costs;
    valves.Description = "Valves", valves.DBCategory = 1, valves.DBField(1, 1);
    costs.Description = "Costs", costs.DBCategory = 2, costs.DBField(1, 1), costs.DBField(2, 0);
    base().ScenarioDBConnects = {valves, costs};
    base().UpdateCurrentScenarioDBConnections(false);
    EXPECT_EQ(base().DBConnectLines.Count, 3);
    CScenario& a = child();
    ASSERT_EQ(a.ScenarioDBConnects.size(), 2u);
    a.UpdateCurrentScenarioDBConnections(false);
    EXPECT_EQ(a.DBConnectLines.Count, 0);
    // A child lists only the connection that differs from its parent's, never the equal one beside it.
    CDatabaseObject moreValves = valves, dearerCosts = costs;
    moreValves.DBField(3, 2);
    dearerCosts.UserCostMultiplier(3, 1.5f);
    for (const auto& changed : {std::vector<CDatabaseObject>{moreValves, costs},
                                std::vector<CDatabaseObject>{valves, dearerCosts}}) {
        a.ScenarioDBConnects = changed;
        a.UpdateCurrentScenarioDBConnections(false);
        const std::string& expected = changed[0] == valves ? changed[1].BuildDBString() : changed[0].BuildDBString();
        EXPECT_EQ(keysOf(a.DBConnectLines), (std::vector<std::string>{"Number of Databases", "Database1"}));
        EXPECT_EQ(*a.DBConnectLines.find("Database1"), expected);
        a.BuildScenarioUDTs(true);
        ASSERT_EQ(a.ScenarioDBConnects.size(), 2u);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(a.ScenarioDBConnects[i].BuildDBString(), changed[i].BuildDBString());
    }
    a.ScenarioDBConnects = {valves};
    a.UpdateCurrentScenarioDBConnections(false);
    EXPECT_EQ(keysOf(a.DBConnectLines), (std::vector<std::string>{"Number of Databases", "Database1"}));
    EXPECT_EQ(*a.DBConnectLines.find("Number of Databases"), "1");
    EXPECT_EQ(*a.DBConnectLines.find("Database1"), "-1,Costs,2,4,None,None,None,10,1,1,1,1,1,1,1,1,1,1,2,0,0");
    a.BuildScenarioUDTs(true);
    ASSERT_EQ(a.ScenarioDBConnects.size(), 1u);
    EXPECT_EQ(a.ScenarioDBConnects[0].Description, "Valves");
}

TEST_F(SettingsBlocks, DamagedValuesInEveryBlockNeverCrash) {
    const char* values[] = {"", ",", "-", "abc", "1e99", "-32769", ",,,,", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
                            "\x15\x15", "999999999999", "32767"};
    const char* keys[] = {"ChecklistFlags", "Method", "Segments", "PresAbsTol", "Number of Fluids", "Fluid 1",
                          "Atmospheric Pressure", "CostLevel", "CostTypes", "NumberOfCostTypes", "OptimizationLevel",
                          "NumGradientInfo", "GradientInfo", "GeneticInfo", "VariablesApplied", "Pipe Data Order",
                          "Pipe Data Units", "General Section Options", "Num Jct Deltas", "Jct Delta Type",
                          "VRShowOptions", "VRNumColorMaps1", "VRColorMapValue1", "VRPipeOutput", "Number of Databases",
                          "Database1", "StartTime", "TimeUnits"};
    CScenario& a = child();
    for (const char* value : values) {
        ScenarioKeyLines damaged;
        for (const char* key : keys) damaged.add(key, value);
        damaged.add("CostLevel", "2");
        damaged.add("OptimizationLevel", "4");
        a.SettingsLines = a.SysPropsLines = a.CostLines = a.OptControlLines = a.VqkLines = a.OutputLines =
            a.VRControlLines = a.DBConnectLines = a.TransientLines = damaged;
        a.BuildScenarioUDTs(true);
        a.UpdateCurrentScenarioSettings(false);
        a.UpdateCurrentScenarioOutputData(false);
        a.UpdateCurrentScenarioVRControl(false);
        SCOPED_TRACE(value);
        // Whatever the values, the records stay usable: counts match what the lists hold.
        EXPECT_GE(a.ScenarioSolutionControl.Method, 2);
        EXPECT_LE(a.ScenarioSolutionControl.Method, 7);
        EXPECT_GE(a.ScenarioSysProps.NumberOfFluids, 1);
        EXPECT_EQ(a.ScenarioSysProps.FluidCount(), a.ScenarioSysProps.NumberOfFluids);
        EXPECT_GE(a.ScenarioJctDeltas.NumJctDeltas, 0);
        EXPECT_GT(static_cast<int32_t>(a.ScenarioJctDeltas.Entries.size()), a.ScenarioJctDeltas.NumJctDeltas);
        EXPECT_LE(a.ScenarioCostSettings.NumCostTypes, 10);
        EXPECT_LE(a.ScenarioOutputControl.PipeTableParams.Count, 152);
        EXPECT_EQ(a.ScenarioVRControl.ColorMaps[1].Values.size(),
                  static_cast<size_t>(a.ScenarioVRControl.ColorMaps[1].NumColorMaps) + 1);
    }
}

TEST_F(SettingsBlocks, SameAsParentCopiesTheChosenPartsOfTheFluidSettings) {
    base().ScenarioSysProps.Gravity = 0.25f;
    base().ScenarioSysProps.StateModel = 2;
    base().UpdateCurrentScenarioSysProps(false);
    CScenario& a = child();
    model.SystemProperties().Gravity = 3.0f;
    model.SystemProperties().StateModel = 7;
    a.SetSysPropsSameAsParent(model.SystemProperties(), 1);
    EXPECT_EQ(model.SystemProperties().StateModel, 2);
    EXPECT_EQ(model.SystemProperties().Gravity, 3.0f);
    a.SetSysPropsSameAsParent(model.SystemProperties(), 3);
    EXPECT_EQ(model.SystemProperties().Gravity, 0.25f);
    model.SystemProperties().Gravity = 3.0f;
    a.SetSysPropsSameAsParent(model.SystemProperties(), 2);
    EXPECT_EQ(model.SystemProperties().Gravity, 3.0f);
    COMPDATA::SetSystemPropertiesDefaults(model.SystemProperties());
}

// Damaged model text of every kind: headings, key lines and record lines mixed at random.
TEST_F(SettingsBlocks, RandomSectionTextIsReadWithoutHarm) {
    const std::vector<std::string> pieces{
        "[SETTINGS]", "[FLUID DATA]", "[OUTPUT PREFERENCES]", "[VISUAL PREFERENCES]", "[OPTIMIZATION CONTROL]",
        "[COST SETTINGS]", "[VQK CONTROL]", "[DATABASE CONNECTIONS]", "[SETTINGS -- SCENARIO #2 -- A]",
        "Method= 9", "Segments= -", "PresAbsTol= ,", "Number of Fluids= 3", "Fluid 2= Air,1,2", "CostLevel= 2",
        "CostTypes= 1,,x", "NumGradientInfo= 40", "GradientInfo= 1,2,x", "Num Jct Deltas= 4",
        "Jct Delta Units= a,b", "VRNumColorMaps1= 30000", "VRColorMapValue1= 1,2", "Number of Databases= 2",
        "Database2= -1,x", "Valve Summary Order= 13,17,9", "NumberOfJunctions= 2", "3,12,16,2,J,2,1",
        "DELETED,3,12", "NumberOfPipes= 1", "5,P,feet", "=", "", "Zoom= 1e40", "ChecklistFlags= 1,2,3,4,5,6,7,8"};
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        std::string text;
        for (int line = 0; line < 40; ++line) text += pieces[rng() % pieces.size()] + "\r\n";
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        CScenario& a = child();
        std::string location;
        for (CScenario* s : {&base(), &a}) {
            const int16_t number = s == &a ? 2 : 1;
            std::istringstream file(text);
            s->ReadScenarioSettings(file, number, location);
            s->ReadScenarioFluids(file, number, location, 2.0f);
            s->ReadScenarioOutput(file, number, location, 3.0f);
            s->ReadScenarioVRControl(file, number, location);
            s->ReadScenarioOptControl(file, number, 6, 3.0f, location);
            s->ReadScenarioCostSettings(file, number, location);
            s->ReadScenarioVQKControl(file, number, location);
            s->ReadScenarioDBConnections(file, number, location);
            std::istringstream records(text);
            s->ReadScenarioJctData(records, 16, 4.0f);
            s->ReadScenarioPipeData(model.PipeGroups(), records, 4.0f);
        }
        a.BuildScenarioUDTs(true);
        int16_t junctions = 0, pipes = 0;
        a.SetFullDataStrings(junctions, pipes, false, 0, 0);
        EXPECT_EQ(location, "");
        EXPECT_LE(junctions, base().NumScenarioJcts + a.NumScenarioJcts);
        EXPECT_GE(a.ScenarioSysProps.FluidCount(), 1);
    }
}

TEST_F(SettingsBlocks, PromotingAScenarioKeepsItsCompleteSettings) {
    base().UpdateCurrentScenarioSettings(false);
    base().UpdateCurrentScenarioVQKCtrl(false);
    CScenario& a = child();
    a.ScenarioSolutionControl.PresRelTol = 0.003f;
    a.UpdateCurrentScenarioSettings(false);
    CScenario& b = child("B", kBase + "/A");
    b.ScenarioSolutionControl.Method = 3;
    b.VQKGoalsApplied().AddElement(8, -1);
    b.UpdateCurrentScenarioSettings(false);
    b.UpdateCurrentScenarioVQKCtrl(false);
    b.BuildScenarioUDTs(true);
    const SolutionControlRecord before = b.ScenarioSolutionControl;
    ASSERT_EQ(before.PresRelTol, 0.003f);
    manager().PromoteChild(manager().GetScenarioIndex(kBase + "/A/B"), false);
    CScenario& promoted = scenario(kBase + "/B");
    EXPECT_EQ(promoted.Parent, kBase);
    promoted.BuildScenarioUDTs(true);
    EXPECT_EQ(promoted.ScenarioSolutionControl, before);
    EXPECT_EQ(promoted.VQKGoalsApplied().BuildDataString(2, true), "1,8");
    EXPECT_NE(promoted.SettingsLines.find("PresRelTol"), nullptr);
}

TEST_F(SettingsBlocks, AScenarioOutsideAnyTreeTakesNothingFromTheModelInUsesTree) {
    base().ScenarioSolutionControl.MaximumIterations = 4321;
    base().UpdateCurrentScenarioSettings(true);
    EXPECT_EQ(child().ParentSolutionControl.MaximumIterations, 4321);
    // A copy belongs to no tree until a manager adds it: its parent's name finds nothing.
    CScenario loose;
    loose.Parent = kBase;
    loose.BuildScenarioUDTs(true);
    EXPECT_NE(loose.ParentSolutionControl.MaximumIterations, 4321);
}

TEST_F(SettingsBlocks, SameAsParentForSolutionControlAndOutput) {
    CScenario& a = child();
    a.ParentSolutionControl.PresRelTol = 0.01f;
    a.ParentSolutionControl.Method = 6;
    a.ParentSolutionControl.UseLumpedMethodToInitialize = true;
    model.Files().SolutionControl.PresRelTol = 0.5f;
    model.Files().SolutionControl.Method = 3;
    a.SetSettingsSameAsParent(model, 1);
    EXPECT_EQ(model.Files().SolutionControl.PresRelTol, 0.01f);
    EXPECT_EQ(model.Files().SolutionControl.Method, 3);
    a.SetSettingsSameAsParent(model, 5);
    EXPECT_EQ(model.Files().SolutionControl.Method, 6);
    EXPECT_FALSE(model.Files().SolutionControl.UseLumpedMethodToInitialize);

    a.ParentOutputControl.PipeHeatTransferParams.assign({2});
    a.ParentOutputControl.GeneralSection.fill(-1);
    model.Files().OutputControl = OutputControlRecord{};
    a.SetOutputDataSameAsParent(model, 1);
    EXPECT_EQ(model.Files().OutputControl.PipeHeatTransferParams.ids(), std::vector<int16_t>{2});
    a.SetOutputDataSameAsParent(model, 11);
    EXPECT_EQ(model.Files().OutputControl.GeneralSection[13], -1);
    EXPECT_EQ(model.Files().OutputControl.GeneralSection[14], 0);
    EXPECT_EQ(model.Files().OutputControl.GeneralSection[15], 0);
    model.Files().OutputControl = OutputControlRecord{};
}

TEST_F(SettingsBlocks, WorkingRecordsAreRecordedAsDifferencesAndLoadedBack) {
    base().UpdateCurrentScenarioSettings(false);
    CScenario& a = child();
    a.LoadSettingsIntoWorkingModel(model);
    model.Files().SolutionControl.PresTolType = 3;
    model.Files().CostSettings.CostLevel = 2;
    model.Files().JctDeltas.resize(1);
    model.Files().JctDeltas.Entries[1] = {14, "deg. F", 3, -4};
    a.RecordSettingsFromWorkingModel(model);
    EXPECT_NE(a.SettingsLines.find("PresTolType"), nullptr);
    EXPECT_NE(a.CostLines.find("CostLevel"), nullptr);
    EXPECT_EQ(*a.OutputLines.find("Jct Delta Downstream"), "-4");
    COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
    model.Files().CostSettings = CostSettingsRecord{};
    model.Files().JctDeltas.clear();
    a.BuildScenarioUDTs(true);
    a.LoadSettingsIntoWorkingModel(model);
    EXPECT_EQ(model.Files().SolutionControl.PresTolType, 3);
    EXPECT_EQ(model.Files().CostSettings.CostLevel, 2);
    ASSERT_EQ(model.Files().JctDeltas.NumJctDeltas, 1);
    EXPECT_EQ(model.Files().JctDeltas.Entries[1], (JctDeltaEntry{14, "deg. F", 3, -4}));
    model.Files().CostSettings = CostSettingsRecord{};
    model.Files().JctDeltas.clear();
}

// The program runs what the loaded scenario says: extended time (0) or steady state (1, also when the key is
// missing); recording the scenario takes the program's analysis type back.
TEST_F(SettingsBlocks, TheAnalysisTypeGoesFromTheScenarioToTheRunAndBack) {
    const int16_t saved = model.Files().AnalysisType;
    CScenario& a = child();
    for (const auto& [value, expected] :
         {std::pair<const char*, int16_t>{"0", 0}, {"1", 1}, {nullptr, 1}}) {
        SCOPED_TRACE(value ? value : "no key");
        a.SettingsLines.clear();
        if (value) a.SettingsLines.add("AnalysisType", value);
        model.Files().AnalysisType = static_cast<int16_t>(1 - expected);
        a.BuildScenarioUDTs(true);
        a.LoadSettingsIntoWorkingModel(model);
        EXPECT_EQ(model.Files().AnalysisType, expected);
    }
    model.Files().AnalysisType = 0;
    a.RecordSettingsFromWorkingModel(model);
    EXPECT_EQ(a.AnalysisType, 0);
    ASSERT_NE(a.SettingsLines.find("AnalysisType"), nullptr);
    EXPECT_EQ(*a.SettingsLines.find("AnalysisType"), "0");
    model.Files().AnalysisType = saved;
}

TEST_F(SettingsBlocks, AClonePlacedElsewhereKeepsTheCompleteSettingsOfItsSource) {
    base().UpdateCurrentScenarioSettings(false);
    CScenario& a = child();
    a.ScenarioSolutionControl.PresRelTol = 0.003f;
    a.UpdateCurrentScenarioSettings(false);
    CScenario& b = child("B", kBase + "/A");
    b.ScenarioSolutionControl.Method = 3;
    b.UpdateCurrentScenarioSettings(false);
    const int16_t copy = manager().CloneScenario(manager().GetScenarioIndex(kBase + "/A/B"), kBase, false, "");
    ASSERT_GT(copy, 0);
    CScenario& clone = *manager().Scenario(copy);
    EXPECT_EQ(clone.FullPath, kBase + "/B");
    clone.BuildScenarioUDTs(true);
    EXPECT_EQ(clone.ScenarioSolutionControl.PresRelTol, 0.003f);
    EXPECT_EQ(clone.ScenarioSolutionControl.Method, 3);
}

class ProgramDatabases : public ModelDatabaseConnections {
public:
    std::vector<std::string> ModelConnectionTexts() const override { return texts; }
    std::string ConnectDatabases(const CScenarioManager*, const ScenarioKeyLines& section) override {
        connected = section;
        texts.clear();
        for (int32_t i = 2; i <= section.Count; ++i) texts.push_back(section.Values[i]);
        return message;
    }
    void RebuildIndexes() override { ++rebuilds; }
    void ReadDefaultConnections(const CScenarioManager*) override { texts = {"1,1,1,Defaults,1,1,None,Stravo4.dat,None"}; }

    std::vector<std::string> texts;
    ScenarioKeyLines connected;
    std::string message;
    int rebuilds = 0;
};

TEST_F(SettingsBlocks, ScenarioDatabasesBecomeTheProgramsModelConnections) {
    ProgramDatabases program;
    Link<ModelDatabaseConnections>::Scoped link(&program);
    program.texts = {"1,15,1,Energy,5,4,None,ENERGY.ECD,None", "1,2,1,Valves,1,4,None,VALVES.DAT,None", "1,12,1,Costs,2,4,Plant Data,COSTS.KZQ,None,10,1,1,1,1,1,1,1,1,1,1,2,0,0"};
    base().UpdateCurrentScenarioDBConnections(false);
    EXPECT_EQ(base().DBConnectLines.Count, 4);
    CScenario& a = child();
    ASSERT_EQ(a.ScenarioDBConnects.size(), 3u);
    a.ConnectScenarioDatabases(0);
    EXPECT_EQ(program.rebuilds, 0);  // the program already holds these connections
    EXPECT_EQ(program.connected.Count, 0);

    program.texts = {"1,2,1,Valves,1,4,None,VALVES.DAT,None"};
    a.ConnectScenarioDatabases(0);
    EXPECT_EQ(program.rebuilds, 1);
    EXPECT_EQ(keysOf(program.connected),
              (std::vector<std::string>{"Number of Databases", "Database1", "Database2", "Database3"}));
    EXPECT_EQ(program.connected.Values[2], "1,2,1,Valves,1,4,None,VALVES.DAT,None");
    EXPECT_EQ(program.connected.Values[3], "1,12,1,Costs,2,4,Plant Data,COSTS.KZQ,None,10,1,1,1,1,1,1,1,1,1,1,2,0,0");
    EXPECT_EQ(program.connected.Values[4], "1,15,1,Energy,5,4,None,ENERGY.ECD,None");

    program.texts = {"1,2,1,Valves,1,4,None,VALVES.DAT,None"};
    program.message = "The database Costs could not be found";
    a.SetDBConnectsSameAsParent(1);
    EXPECT_EQ(program.rebuilds, 1);
    EXPECT_NE(answers->lastMessage().find("The database Costs could not be found."), std::string::npos);
    EXPECT_EQ(program.texts.size(), 3u);

    program.texts.clear();
    base().InitializeParentDBConnects();
    ASSERT_EQ(base().ParentDBConnects.size(), 1u);
    EXPECT_EQ(base().ParentDBConnects[0].Description, "Defaults");
}

// The program connects only the databases whose files it finds.
class FindingProgramDatabases : public ProgramDatabases {
public:
    std::string ConnectDatabases(const CScenarioManager*, const ScenarioKeyLines& section) override {
        connected = section;
        texts.clear();
        for (int32_t i = 2; i <= section.Count; ++i)
            if (section.Values[i].find(missing) == std::string::npos) texts.push_back(section.Values[i]);
        return message;
    }
    std::string missing = "Absent";
};

TEST_F(SettingsBlocks, ConnectionsTheProgramCouldNotConnectStayInTheScenario) {
    FindingProgramDatabases program;
    Link<ModelDatabaseConnections>::Scoped link(&program);
    // As read from a model file: an energy database before an engineering one, a database this computer lacks,
    // and a knowledge-base cost file.
    const std::vector<std::string> stored = {"1,15,1,Energy,5,4,None,ENERGY.ECD,None",
                                             "1,2,1,Absent Vendor,1,4,None,ABSENT.DAT,None",
                                             "1,2,1,Valves,1,4,None,VALVES.DAT,None",
                                             "0,Kbase Cost Information,4,4,None,kb.out,None"};
    base().DBConnectLines = lines({{"Number of Databases", "4"},
                                   {"Database1", stored[0]},
                                   {"Database2", stored[1]},
                                   {"Database3", stored[2]},
                                   {"Database4", stored[3]}});
    const ScenarioKeyLines asRead = base().DBConnectLines;
    base().BuildScenarioUDTs(true);
    base().ConnectScenarioDatabases(0);
    EXPECT_EQ(program.rebuilds, 1);
    // Every connection reaches the program, engineering first and the knowledge-base file among the cost ones.
    ASSERT_EQ(program.connected.Count, 5);
    EXPECT_EQ(program.connected.Values[2], stored[1]);
    EXPECT_EQ(program.connected.Values[3], stored[2]);
    EXPECT_EQ(program.connected.Values[4], stored[3]);
    EXPECT_EQ(program.connected.Values[5], stored[0]);
    ASSERT_EQ(base().UnconnectedDBConnects.size(), 1u);
    EXPECT_EQ(base().UnconnectedDBConnects[0].Description, "Absent Vendor");
    // Loaded again, the program holds what the last connection could connect: nothing is tried again.
    program.connected.clear();
    base().ConnectScenarioDatabases(0);
    EXPECT_EQ(program.connected.Count, 0);
    EXPECT_EQ(program.rebuilds, 1);
    EXPECT_EQ(base().UnconnectedDBConnects.size(), 1u);

    // Recording the working model leaves the block as it was read.
    base().RecordSettingsFromWorkingModel(model);
    EXPECT_EQ(base().DBConnectLines.Values, asRead.Values);
    EXPECT_EQ(base().DBConnectLines.Keys, asRead.Keys);
    // Even a full rebuild keeps the unconnected database, in its place.
    base().UpdateCurrentScenarioDBConnections(true);
    EXPECT_EQ(base().DBConnectLines.Values, asRead.Values);

    // A database the user connects now is added after the others; one the user removes is gone.
    program.texts.push_back("1,2,1,Fittings,1,4,None,FITTINGS.DAT,None");
    program.texts.erase(program.texts.begin());  // Valves
    base().RecordSettingsFromWorkingModel(model);
    ASSERT_EQ(base().DBConnectLines.Count, 5);
    EXPECT_EQ(base().DBConnectLines.Values[2], stored[0]);
    EXPECT_EQ(base().DBConnectLines.Values[3], stored[1]);
    EXPECT_EQ(base().DBConnectLines.Values[4], stored[3]);
    EXPECT_EQ(base().DBConnectLines.Values[5], "1,2,1,Fittings,1,4,None,FITTINGS.DAT,None");
}

// Connecting shows the list of what was added or is missing; closing it brings the window behind to the front,
// and that window's refresh records the scenario from the working model while the connection is still going on.
class RefreshingProgramDatabases : public FindingProgramDatabases {
public:
    std::string ConnectDatabases(const CScenarioManager* scenarios, const ScenarioKeyLines& section) override {
        const std::string answer = FindingProgramDatabases::ConnectDatabases(scenarios, section);
        if (recording && model) recording->RecordSettingsFromWorkingModel(*model);
        return answer;
    }
    CScenario* recording = nullptr;
    const Model* model = nullptr;
};

TEST_F(SettingsBlocks, AWindowRefreshedWhileTheDatabasesConnectKeepsTheMissingOne) {
    RefreshingProgramDatabases program;
    Link<ModelDatabaseConnections>::Scoped link(&program);
    program.recording = &base();
    program.model = &model;
    base().DBConnectLines = lines({{"Number of Databases", "2"},
                                   {"Database1", "1,2,1,Absent Vendor,1,4,None,ABSENT.DAT,None"},
                                   {"Database2", "1,2,1,Valves,1,4,None,VALVES.DAT,None"}});
    const ScenarioKeyLines asRead = base().DBConnectLines;
    base().BuildScenarioUDTs(true);
    base().ConnectScenarioDatabases(0);
    ASSERT_EQ(program.connected.Count, 3);
    ASSERT_EQ(base().UnconnectedDBConnects.size(), 1u);
    EXPECT_EQ(base().UnconnectedDBConnects[0].Description, "Absent Vendor");
    EXPECT_EQ(base().ScenarioDBConnects.size(), 2u);
    // What a save records afterwards keeps the missing connection in its place.
    program.recording = nullptr;
    base().RecordSettingsFromWorkingModel(model);
    EXPECT_EQ(base().DBConnectLines.Values, asRead.Values);
    EXPECT_EQ(base().DBConnectLines.Keys, asRead.Keys);
}

// The goal seek records a scenario switches on travel by ID: recorded from the working model, given back when
// the scenario loads (an ID no record has any more is passed over by the records themselves).
class RecordedGoalSeek : public ScenarioGoalSeekRecords {
public:
    std::vector<int32_t> variables, goals;
    std::vector<int32_t> appliedVariables, appliedGoals;
    int indexCalls = 0;
    std::vector<int32_t> AppliedVariableIDs(const Model&) const override { return variables; }
    std::vector<int32_t> AppliedGoalIDs(const Model&) const override { return goals; }
    void ApplyRecords(const Model&, const std::vector<int32_t>& v, const std::vector<int32_t>& g) override {
        appliedVariables = v;
        appliedGoals = g;
    }
    void SetObjectIndices(const Model&) override { ++indexCalls; }
};

TEST_F(SettingsBlocks, AppliedGoalSeekRecordsAreRecordedAndGivenBackByID) {
    base().UpdateCurrentScenarioSettings(false);
    CScenario& a = child();
    RecordedGoalSeek records;
    Link<ScenarioGoalSeekRecords>::Scoped link{&records};
    records.variables = {3, 1};
    records.goals = {7};
    a.RecordSettingsFromWorkingModel(model);
    EXPECT_EQ(a.VQKVaraiblesApplied().BuildDataString(2, true), "2,3,1");
    EXPECT_EQ(a.VQKGoalsApplied().BuildDataString(2, true), "1,7");
    records.variables.clear();
    a.BuildScenarioUDTs(true);
    a.LoadSettingsIntoWorkingModel(model);
    EXPECT_EQ(records.appliedVariables, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(records.appliedGoals, (std::vector<int32_t>{7}));
}

}  // namespace
