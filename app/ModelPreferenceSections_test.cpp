/*
 * Checks that preference sections survive being written and read again, and that they belong to
 * the right model. The tests set preferences, write them to text, change or reset what is in
 * memory, load each section from that text and compare. Toolbox, printer font and model data
 * preferences are shared state, and the open model's preferences outlive a test as well, so the
 * fixture resets them all. The last test goes through the whole model file with two models of
 * their own beside the open one.
 */
#include "app/ModelPreferenceSections.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "foundation/Version.h"
#include "platform/Link.h"
#include "platform/Locale.h"
#include "platform/Prompt.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "foundation/SectionReader.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/pipes/PipesState.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"

namespace {

class ModelPreferenceSectionsTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so values such as a hidden tool or a bold font do not
    // leak into the next test.
    void TearDown() override {
        IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{};
        model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
        model.PipeGroups().NewObjectPrefs = NewObjectPreferences{};
        model.PipeGroups().ParameterPrefs = ParameterPreferences{};
        COMPDATA::LoadMDDefaults();
        IOFILES::SettingsState().PrinterFontName.clear();
        IOFILES::SettingsState().PrinterFontSize = 10.0f;
        IOFILES::SettingsState().PrinterFontBold = 0;
        IOFILES::SettingsState().PrinterFontItalic = 0;
    }
    // Has no data of its own; whatever it reads or writes is in the model or the shared settings.
    StartUp::ModelPreferenceSections sections;
    // The model in use, whose preferences the fixture sets and resets.
    const Model model = OpenModel();
};

TEST_F(ModelPreferenceSectionsTest, OwnsEveryPreferenceSection) {
    EXPECT_TRUE(sections.OwnsSection("[FONT PREFERENCES]"));
    // The same section in another case, since headings are compared without regard to case.
    EXPECT_TRUE(sections.OwnsSection("[Font Preferences]"));
    EXPECT_TRUE(sections.OwnsSection("[UNIT PREFERENCES]"));
    EXPECT_TRUE(sections.OwnsSection("[WORKSPACE PREFERENCES]"));
    EXPECT_TRUE(sections.OwnsSection("[TOOLBOX PREFERENCES]"));
    EXPECT_TRUE(sections.OwnsSection("[PARAMETER PREFERENCES]"));
    EXPECT_TRUE(sections.OwnsSection("[MODEL DATA PREFERENCES]"));
    // A heading of the model file that is no preference section must be left to others.
    EXPECT_FALSE(sections.OwnsSection("[GROUPS]"));
}

// The five group sections as the model file holds them, each written by the owner.
std::string writtenGroupSections(StartUp::ModelPreferenceSections& sections, const Model& model) {
    std::ostringstream out;
    // The section writers give only the lines below a heading, so the headings and the lines
    // between the sections are added here.
    out << "[TOOLBOX PREFERENCES]\r\n";
    sections.WriteToolboxSettings(model, out);
    out << " \r\n[WORKSPACE PREFERENCES]\r\n";
    sections.WriteWorkspacePreferences(model, out);
    out << " \r\n[PARAMETER PREFERENCES]\r\n";
    sections.WriteParameterPreferences(model, out);
    out << " \r\n[UNIT PREFERENCES]\r\n";
    sections.WriteUnitSystemLines(model, out);
    out << " \r\n[MODEL DATA PREFERENCES]\r\n";
    sections.WriteModelDataPreferences(model, out);
    return out.str();
}

void readGroupSections(StartUp::ModelPreferenceSections& sections, const Model& model, const std::string& text) {
    // Pairs each heading with its reader, so a section is loaded and then read by the method that
    // understands it. The headings must be those written above.
    const std::pair<const char*, std::string (StartUp::ModelPreferenceSections::*)(const Model&)> readers[] = {
        {"[TOOLBOX PREFERENCES]", &StartUp::ModelPreferenceSections::ReadToolboxPreferences},
        {"[WORKSPACE PREFERENCES]", &StartUp::ModelPreferenceSections::ReadWorkspacePreferences},
        {"[PARAMETER PREFERENCES]", &StartUp::ModelPreferenceSections::ReadParameterPreferences},
        {"[UNIT PREFERENCES]", &StartUp::ModelPreferenceSections::ReadUnitSystemLines},
        {"[MODEL DATA PREFERENCES]", &StartUp::ModelPreferenceSections::ReadModelDataPreferences},
    };
    for (const auto& [heading, read] : readers) {
        // A fresh stream for each section makes every search start at the top of the text, so the
        // order of the sections does not matter.
        std::istringstream file(text);
        int32_t count = 0;
        READMOD::LoadFileSection(file, heading, count);
        // The toolbox reader also returns an empty text when its section holds no values, so the
        // count is what shows that something was there to read.
        EXPECT_GT(count, 0) << heading;
        EXPECT_EQ((sections.*read)(model), "") << heading;
    }
}

// Changes values in every group, writes them, resets most of them, reads the text back and writes
// again. Equal text the second time also covers what is not compared field by field, such as the
// model data colour 77.
TEST_F(ModelPreferenceSectionsTest, EveryPreferenceSectionChangedReadsBackAndSavesByteForByte) {
    // Comma and point are set as the number signs for this test, so fractions such as 3.25 and
    // 10.5 must be written and read in agreement.
    platform::ScopedLocale comma({',', '.'});
    // Ties the unit code to this model's parameter preferences while the test runs.
    Link<ParameterUnitPreferences>::Scoped unitPreferences{&model.PipeGroups().ParameterPrefs};
    sections.LoadToolboxDefaults(model);
    sections.LoadModelDataDefaults(model);
    model.PipeGroups().ParameterPrefs.UnitSystem = 2;
    sections.LoadUnitDefaults(model);
    sections.LoadParameterDefaults(model);
    // Takes the tool out of place 8, and the loop closes the gap: the tool at 9 moves to 8, the
    // one at 10 to 9, and so on.
    IOFILES::SettingsState().ToolboxTools.Tools[8].Position = -1;
    for (ToolboxTool& tool : IOFILES::SettingsState().ToolboxTools.Tools)
        if (tool.Position > 8) --tool.Position;
    IOFILES::SettingsState().ToolboxTools.Tools[3].IconRotation = 2;
    IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel = false;
    model.PipeGroups().WorkspacePrefs.ThicknessMinDiameter = 0.5f, model.PipeGroups().WorkspacePrefs.ThicknessMaxDiameter = 3.25f;
    model.PipeGroups().WorkspacePrefs.ThicknessMinWidth = 1, model.PipeGroups().WorkspacePrefs.ThicknessMaxWidth = 7, model.PipeGroups().WorkspacePrefs.VaryThickness = 2;
    model.PipeGroups().WorkspacePrefs.WorkspaceChildColor = 123, model.PipeGroups().WorkspacePrefs.LabelFontSize = 10.5f, model.PipeGroups().WorkspacePrefs.FlowMarkDown = "+";
    model.PipeGroups().ParameterPrefs.DefaultElevation = 3.75f, model.PipeGroups().ParameterPrefs.LossModel = 2;
    model.PipeGroups().NewObjectPrefs.DefaultMaterial = "Copper", model.PipeGroups().NewObjectPrefs.JctDesign = 1.5f;
    ModelDataState().ModelDataPrefs.MDChangeColor = 77, ModelDataState().ModelDataPrefs.MDDisplayType = 1;
    // Copies, not references, because the originals are reset before the comparison.
    const WorkspacePreferences workspace = model.PipeGroups().WorkspacePrefs;
    const ToolboxToolsRecord toolbox = IOFILES::SettingsState().ToolboxTools;
    const std::string first = writtenGroupSections(sections, model);

    // Puts other values in place before reading. Without this a reader that did nothing would
    // pass.
    model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
    sections.LoadToolboxDefaults(model);
    sections.LoadModelDataDefaults(model);
    sections.LoadParameterDefaults(model);
    // Reading must bring this back to 2, the value written.
    model.PipeGroups().ParameterPrefs.UnitSystem = 0;
    readGroupSections(sections, model, first);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs, workspace);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools, toolbox);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.UnitSystem, 2);
    // Compares the complete text, so a changed order, blank or number format fails as well as a
    // lost value.
    EXPECT_EQ(writtenGroupSections(sections, model), first);
}

TEST_F(ModelPreferenceSectionsTest, TheReliefValveToolOfAnOlderFileGoesRightAfterTheCheckValve) {
    sections.LoadToolboxDefaults(model);
    // The built-in toolbox is both the starting point and the expected result: the test undoes the
    // relief valve's place and the insertion must restore it.
    const ToolboxToolsRecord defaults = IOFILES::SettingsState().ToolboxTools;
    // Version-3 toolboxes had no relief valve: reading appended it after the last tool.
    for (ToolboxTool& tool : IOFILES::SettingsState().ToolboxTools.Tools)
        if (tool.Position > 11) --tool.Position;
    // Place 11 was the relief valve's. The loop has moved the tools behind it down by one, so 12
    // became 11, and place 20 is free at the end.
    IOFILES::SettingsState().ToolboxTools.Tools[21].Position = 20;
    sections.InsertReliefValveTool();
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[21].Position, IOFILES::SettingsState().ToolboxTools.Tools[10].Position + 1);
    // The whole record is compared, so every other tool must be back in its place too, the one at
    // 11 at 12 again.
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools, defaults);
}

TEST_F(ModelPreferenceSectionsTest, ThePrintFontGoesRoundThroughTheModelFileSection) {
    IOFILES::SettingsState().PrinterFontName = "Courier New";
    IOFILES::SettingsState().PrinterFontSize = 24.0f;
    IOFILES::SettingsState().PrinterFontBold = -1;
    std::ostringstream out;
    sections.WriteFontPreferences(model, out);
    // Blanks count: the 0 of the last line has two before it, the -1 above only one.
    EXPECT_EQ(out.str(), "Font Name= Courier New\r\nFont Size= 24\r\nFont Bold= -1\r\nFont Italic=  0\r\n");

    // The writer leaves the heading out, and the section cannot be found without it.
    std::istringstream file("[FONT PREFERENCES]\r\n" + out.str());
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[FONT PREFERENCES]", count);
    // Size and weight are changed so that reading has to set them; the name stays as it was.
    IOFILES::SettingsState().PrinterFontSize = 10.0f;
    IOFILES::SettingsState().PrinterFontBold = 0;
    EXPECT_EQ(sections.ReadFontPreferences(model), "");
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontName, "Courier New");
    // The size does not come back as written: 24 goes out and 14 is expected, which is also not
    // the 10 set just before.
    EXPECT_FLOAT_EQ(IOFILES::SettingsState().PrinterFontSize, 14.0f);
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontBold, -1);
}

// The workspace, parameter and unit-system sections of a model file are the handed model's: a model beside the
// open one writes its own preferences, and a file read into another model fills that model's, the open model's
// neither giving nor getting any.
TEST_F(ModelPreferenceSectionsTest, ThePreferenceSectionsAreTheHandedModelsWhenWrittenAndRead) {
    // Makes this object the owner of the preference sections while the test lasts, so that writing
    // and reading a whole model file goes through it.
    Link<DIALOG::ModelFileSections>::Scoped owner(&sections);
    // Collects messages shown during the writing and reading; the last one is added to the failure
    // text if the read fails.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerer{answers};
    Version::SetVersionInfo();
    testsupport::ModelOfItsOwn written;
    // The model is given a scenario, and that scenario is made current, before it is written.
    written.model.Scenarios()->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    written.model.Scenarios()->CurrentPathName("Base Scenario");
    Units::BuildUnitFamilies(written.pieces.Units);
    // References into the written model: values set through them are what the file gets, and they
    // serve as the expected values later.
    WorkspacePreferences& workspace = written.model.WorkspacePrefs();
    workspace.WorkspaceChildColor = 123, workspace.GridSize = 7, workspace.FlowMarkDown = "+";
    ParameterPreferences& parameters = written.model.ParameterPrefs();
    parameters.UnitSystem = 2, parameters.LossModel = 2, parameters.DefaultElevation = 3.75f;
    // Every unit family gets a unit of system 2 first. The length unit is set after the loop,
    // which would otherwise overwrite it.
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
        parameters.PreferredUnits[static_cast<size_t>(family)] = Units::GetDefaultUnit(family, 2);
    parameters.PreferredUnits[Units::LengthUnits] = "meters";
    parameters.DefaultElevationUnits = "meters";
    written.model.NewObjectPrefs().DefaultMaterial = "Copper";
    // The open model's preferences differ in every value above.
    model.PipeGroups().ParameterPrefs.UnitSystem = 1;
    model.PipeGroups().ParameterPrefs.PreferredUnits[Units::LengthUnits] = "feet";
    // Copies of the open model's state before the file is written and read, to prove afterwards
    // that neither step touched it.
    const WorkspacePreferences openWorkspace = model.PipeGroups().WorkspacePrefs;
    const ParameterPreferences openParameters = model.PipeGroups().ParameterPrefs;
    const NewObjectPreferences openNewObjects = model.PipeGroups().NewObjectPrefs;

    std::ostringstream out;
    ASSERT_TRUE(DIALOG::WriteModelFile(written.model, &out, 0, true));
    // Looks at the text itself, so a writer that took the open model's values is caught here and
    // not only after reading.
    EXPECT_NE(out.str().find("WorkspaceChildColor=123\r\n"), std::string::npos);
    EXPECT_NE(out.str().find("Unit System= 2\r\n"), std::string::npos);
    EXPECT_NE(out.str().find("DefaultMaterial= Copper\r\n"), std::string::npos);

    // A third model, given nothing but its unit families, so the values compared below have to
    // come from the text.
    testsupport::ModelOfItsOwn read;
    Units::BuildUnitFamilies(read.pieces.Units);
    std::istringstream in(out.str());
    std::string step;
    // A result of 0 means the file was read. On failure the message shows the step reached and the
    // last message.
    ASSERT_EQ(DIALOG::ReadModelStream(read.model, nullptr, in, step), 0) << step << answers->lastMessage();
    EXPECT_EQ(read.model.WorkspacePrefs(), workspace);
    EXPECT_EQ(read.model.ParameterPrefs().UnitSystem, 2);
    EXPECT_EQ(read.model.ParameterPrefs().LossModel, 2);
    EXPECT_FLOAT_EQ(read.model.ParameterPrefs().DefaultElevation, 3.75f);
    EXPECT_EQ(read.model.ParameterPrefs().PreferredUnits, parameters.PreferredUnits);
    EXPECT_EQ(read.model.NewObjectPrefs(), written.model.NewObjectPrefs());

    // Workspace and new-object preferences are compared whole, the parameter preferences by the
    // three members that a mix-up of the models would change.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs, openWorkspace);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.UnitSystem, openParameters.UnitSystem);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.LossModel, openParameters.LossModel);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.PreferredUnits, openParameters.PreferredUnits);
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs, openNewObjects);
}

}  // namespace
