// The Database Manager's connection tab driven as a user: the trees, connecting and disconnecting, the sections
// each database supplies, the user defaults and closing.
#include "ui/databases/DatabaseManagerForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/DatabaseObject.h"
#include "files/OutputControl.h"
#include "files/databases/PreferenceDatabases.h"
#include "foundation/CRawDataManager.h"
#include "files/databases/Databases.h"
#include "ui/databases/DatabaseManagerTestSupport.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "ui/databases/ShowDBForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace manager_test {

using Manager = ManagerFixture;

// Plays a user's clicks, choices and keys against the form and checks what it shows and which
// connections it leaves behind. The fixture supplies the form, the model, a script and a shell:
// the script holds the messages, menus and dialogs to come, which must be queued before the action
// that raises them, and the shell counts how often results are cleared and the model is changed.
// Connecting and disconnecting alter the connected databases at once, while section choices are
// checked there after Unload. Databases, tree nodes and tags count from 1, with the two default
// connections first.
TEST_F(Manager, EscapeClosesItAsCloseDoes) {
    open();
    ASSERT_TRUE(form.isLoaded());
    form.user().pressEscape();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(Manager, OpensWithBothTreesAndSameAsParentDisabledInTheBaseScenario) {
    open();
    EXPECT_EQ(form.caption(), "Database Manager");
    EXPECT_FALSE(form.BTN_SameAsParent.enabled());
    EXPECT_FALSE(form.TAB_Databases.tab(2).visible);
    EXPECT_FALSE(form.BTN_RemoveAllCostDBs.visible());
    const TreeView& tree = form.TVW_AvailableDB[0];
    // The four roots are the internal database, the local user database, Plant Data and Energy
    // Prices. Plant Costs is no root because it hangs below its parent.
    ASSERT_EQ(tree.roots().size(), 4u);
    EXPECT_EQ(tree.node(tree.roots()[0]).text, "Internal Data");
    EXPECT_EQ(tree.node(tree.roots()[0]).image, "1");
    EXPECT_EQ(tree.node(tree.roots()[1]).image, "3");
    EXPECT_EQ(tree.node(tree.roots()[2]).text, "Plant Data");
    ASSERT_EQ(tree.children(tree.roots()[2]).size(), 1u);
    EXPECT_EQ(tree.node(tree.children(tree.roots()[2])[0]).text, "Plant Costs");
    EXPECT_EQ(tree.node(tree.roots()[3]).text, "Energy Prices");
    EXPECT_EQ(tree.node(tree.roots()[3]).image, "9");
    // Only the two default connections are there. With nothing chosen in the available tree yet,
    // the buttons that act on a choice stay disabled until the click below.
    EXPECT_EQ(form.TVW_ConnectedDB.nodeCount(), 2);
    EXPECT_FALSE(form.BTN_AddConnection.enabled());
    EXPECT_FALSE(form.BTN_DisconnectDB.enabled());
    EXPECT_FALSE(form.BTN_Content[0].enabled());
    available().user().click(availableNode(plant));
    EXPECT_TRUE(form.BTN_AddConnection.enabled());
    EXPECT_EQ(form.LBL_FileName[0].caption(), plant);
    EXPECT_TRUE(form.BTN_ExpandNode[0].enabled());
    form.Unload();
    // Nothing scripted may be left over. The check follows Unload because closing can raise
    // messages of its own.
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, ExclusiveSectionMovesBetweenDatabasesWhileFluidsStayInBoth) {
    open();
    // In the lists below a star after the name marks a chosen section. Output Control is offered
    // by the plant file but is not chosen on connecting.
    connect(plant);
    // The new connection preselects the sections its file has of fluids, components, materials and so on.
    EXPECT_EQ(sectionList(), (std::vector<std::string>{"Fluids*", "Pipe Materials*", "Output Control"}));
    // The default connections hold the sections of their record whether or not the file has them.
    const std::vector<std::string> internalSections = {"Fluids*", "Components*", "Pipe Materials*", "Output Control",
                                                       "Insulation Materials*", "Fitting & Losses*"};
    form.TVW_ConnectedDB.user().click(connectedNode(CUSTOM::InternalDatabasePath()));
    EXPECT_EQ(sectionList(), internalSections);
    // Output Control can have one supplier at a time. The internal database takes it here, and the
    // plant's choice below takes it away again, which returns the internal list to its first state
    // while Fluids stays starred in both.
    form.LST_ConnectedDB.user().choose("Output Control");
    EXPECT_EQ(sectionList()[3], "Output Control*");
    toggleSection(plant, "Output Control");
    EXPECT_EQ(sectionList(), (std::vector<std::string>{"Fluids*", "Pipe Materials*", "Output Control*"}));
    form.TVW_ConnectedDB.user().click(connectedNode(CUSTOM::InternalDatabasePath()));
    EXPECT_EQ(sectionList(), internalSections);
    EXPECT_TRUE(form.SectionChanged[DatabaseSection::OutputPreferences]);
    StartUp::ConnectedPreferenceDatabases preferenceDatabases;
    // The link must be in place by the time of Unload, where the changed groups are read again,
    // and it ends with the test.
    Link<PreferenceGroupDatabases>::Scoped preferenceLink{&preferenceDatabases};
    // A title the plant file does not hold, so that finding Plant Study afterwards proves a fresh
    // read.
    model.Files().OutputControl.AnalysisTitle = "Before";
    form.Unload();
    // The group whose supplier changed is read again from the new one.
    EXPECT_EQ(model.Files().OutputControl.AnalysisTitle, "Plant Study");
    // Puts the record back to its defaults, so that the title just read goes no further than this
    // test.
    model.Files().OutputControl = OutputControlRecord{};
    const CDatabaseObject& internal = DatabasesState().Databases(1);
    const CDatabaseObject& connected = DatabasesState().Databases(position("Plant Data"));
    EXPECT_EQ(internal.DBField(DatabaseSection::OutputPreferences), 0);
    EXPECT_EQ(connected.DBField(DatabaseSection::OutputPreferences), 1);
    EXPECT_EQ(internal.DBField(DatabaseSection::Fluids), 1);
    EXPECT_EQ(connected.DBField(DatabaseSection::Fluids), 1);
    // Two section choices and a new connection still make one clearing and one change, both
    // counted on closing.
    EXPECT_EQ(shell.clears, 1);
    EXPECT_EQ(shell.changes, 1);
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, WorkspacePreferencesFromANewSupplierSnapTheModelToItsGrid) {
    // The plant file is rewritten before the form opens, because the sections offered on
    // connecting depend on what the file holds.
    write(plant, "Plant Data\n\n[Fluid List]\nNumber= 0\n\n[WORKSPACE PREFERENCES]\nGridSize= 2\nGridOn= -1\n");
    CUSTOM::ResetToDefaultDatabases();
    const WorkspacePreferences savedPreferences = model.PipeGroups().WorkspacePrefs;
    model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
    auto junction = std::make_shared<CJctCommon>();
    junction->SetLoadFlagForObj(true);
    junction->JctIndex(1);
    junction->Number(1);
    junction->ImageLeft(1000);
    junction->ImageTop(1100);
    junction->SetLoadFlagForObj(false);
    // Junctions are numbered from 1, so index 0 holds a placeholder: the vector has two elements
    // while NumJcts is 1.
    model.JunctionList().Junctions.assign({std::make_shared<CJctCommon>(), junction});
    model.JunctionList().NumJcts = 1;
    // ImageLeft and ImageTop give the icon's corner, whereas the grid applies to its centre, half
    // an icon further on.
    const float half = junction->JctIconSize() / 2;

    open();
    connect(plant);
    toggleSection(plant, "Workspace Preferences");
    StartUp::ConnectedPreferenceDatabases preferenceDatabases;
    Link<PreferenceGroupDatabases>::Scoped preferenceLink{&preferenceDatabases};
    // The question comes up during Unload, when the new preferences are read and the model is
    // snapped, so the answer has to be waiting.
    script.expectMessage("Snap all current pipes and junctions to the grid?").answer(platform::vbYes);
    form.Unload();
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.GridSize, 2);
    EXPECT_TRUE(model.PipeGroups().WorkspacePrefs.GridOn);
    // The icon's centre lies on the 480-unit grid.
    const float centreX = junction->ImageLeft() + half, centreY = junction->ImageTop() + half;
    // Taking away the nearest multiple of 480 leaves 0 only on a grid line. A centre at 960 gives
    // 960 - 480 * 2 = 0, while one at 1000 would give 40.
    EXPECT_FLOAT_EQ(centreX - 480.0f * std::round(centreX / 480.0f), 0.0f);
    EXPECT_FLOAT_EQ(centreY - 480.0f * std::round(centreY / 480.0f), 0.0f);
    // Shows that the junction was moved, not merely that it lies on the grid.
    EXPECT_NE(junction->ImageLeft(), 1000.0f);
    EXPECT_TRUE(script.done());
    // The list goes back to its lone placeholder and the saved preferences return, so the junction
    // and the grid do not outlast the test.
    model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
    model.JunctionList().NumJcts = 0;
    model.PipeGroups().WorkspacePrefs = savedPreferences;
}

TEST_F(Manager, SectionAbsentFromTheFileIsNotListed) {
    open();
    connect(plant);
    // The internal database does list insulation materials, so a name found here would mean that
    // the list was not limited to the plant file's own sections.
    for (const std::string& name : sectionList()) EXPECT_EQ(name.find("Insulation"), std::string::npos);
    EXPECT_EQ(sectionList(), (std::vector<std::string>{"Fluids*", "Pipe Materials*", "Output Control"}));
    form.Unload();
}

TEST_F(Manager, CostDatabaseNeedsItsParentAndItsSectionsBringTheParentSections) {
    open();
    script.expectMessage("This cost data bases is linked to the following engineering database which is not yet "
                         "loaded:\n\nPlant Data\n\nPlease load the engineering database first.");
    connect(cost);
    // The refused connection leaves just the two defaults.
    EXPECT_EQ(DatabasesState().Databases.Count(), 2);
    connect(plant);
    toggleSection(plant, "Pipe Materials");  // off in the parent
    connect(cost);
    // Two defaults, the plant and its cost database.
    ASSERT_EQ(DatabasesState().Databases.Count(), 4);
    const int costNode = connectedNode(cost);
    ASSERT_GE(costNode, 1);
    EXPECT_EQ(form.TVW_ConnectedDB.node(form.TVW_ConnectedDB.parent(costNode)).text, "Plant Data");
    EXPECT_EQ(form.LST_CostDatabases.listCount(), 1);
    // Pipe Material Costs chosen again in the cost database brings Pipe Materials back in its parent.
    form.LST_ConnectedDB.user().choose("Pipe Material Costs");
    // The first choice takes the section off and this one puts it back. Putting it back is what
    // switches Pipe Materials on again in Plant Data, where it was turned off above.
    form.LST_ConnectedDB.user().choose("Pipe Material Costs");
    form.Unload();
    EXPECT_EQ(DatabasesState().Databases(position("Plant Data")).DBField(DatabaseSection::PipeMaterials), 1);
    EXPECT_EQ(DatabasesState().Databases(position("Plant Costs")).DBField(DatabaseSection::PipeCosts), 1);
    EXPECT_EQ(DatabasesState().Databases(position("Plant Costs")).FileName, cost);
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, DisconnectTakesTheCostDatabasesAlongAndRenumbersTheTags) {
    open();
    connect(plant);
    connect(cost);
    connect(energy);
    ASSERT_EQ(DatabasesState().Databases.Count(), 5);
    form.TVW_ConnectedDB.user().click(connectedNode(plant));
    form.BTN_DisconnectDB.user().click();
    // Plant Costs cannot stay without Plant Data, so disconnecting one database takes two away: 5
    // becomes 3.
    ASSERT_EQ(DatabasesState().Databases.Count(), 3);
    EXPECT_EQ(position("Plant Data"), 0);
    EXPECT_EQ(position("Plant Costs"), 0);
    EXPECT_EQ(form.LST_CostDatabases.listCount(), 0);
    const TreeView& tree = form.TVW_ConnectedDB;
    ASSERT_EQ(tree.nodeCount(), 3);
    // A node's tag is the position of its database in the connected list. Once entries before it
    // are gone the tags have to be written again, or an outdated one could point past the end;
    // Energy Prices is now third.
    for (int n = 1; n <= tree.nodeCount(); ++n)
        EXPECT_EQ(tree.node(n).tag, std::to_string(position(tree.node(n).text))) << tree.node(n).text;
    EXPECT_EQ(tree.node(connectedNode(energy)).tag, "3");

    // The internal database cannot be disconnected.
    script.expectMessage("You cannot disconnect from an internal database.");
    form.TVW_ConnectedDB.user().click(connectedNode(CUSTOM::InternalDatabasePath()));
    form.BTN_DisconnectDB.user().click();
    EXPECT_EQ(DatabasesState().Databases.Count(), 3);
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, RefusalsOfAddAndReviewContent) {
    open();
    connect(plant);
    script.expectMessage("That database is already connected.");
    connect(plant);
    // Two defaults and one plant: the refused second request adds no duplicate.
    EXPECT_EQ(DatabasesState().Databases.Count(), 3);
    // Disconnecting leaves no connected database chosen: Review Content has nothing to show.
    form.TVW_ConnectedDB.user().click(connectedNode(plant));
    form.BTN_DisconnectDB.user().click();
    script.expectMessage("No database selected.");
    form.BTN_Content[0].user().click();
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, ReviewContentShowsTheChosenFile) {
    open();
    available().user().click(availableNode(plant));
    // The handler is set before the click because the content form is modal: the click comes back
    // only after the handler has closed it.
    script.onModal<ShowDBForm>([this](ShowDBForm& content) {
        EXPECT_EQ(content.SelectedFile, plant);
        EXPECT_EQ(content.LBL_DBName.caption(), "Plant Data");
        EXPECT_FALSE(content.BTN_Select.visible());
        // The three sections of the plant file are Fluids, Pipe Materials and Output Control, the
        // same ones that connecting it offers.
        EXPECT_EQ(content.LST_DBSections.listCount(), 3);
        content.BTN_Close.user().click();
    });
    form.BTN_Content[0].user().click();
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, ClosingAfterOnlyLookingLeavesTheModelUnchanged) {
    // The warning on opening belongs to a model with results, so the flag is set before open.
    shell.results = true;
    script.expectMessage("If you make any changes to the Database Manager then the Output window results will be cleared.");
    open();
    form.TVW_ConnectedDB.user().click(connectedNode(CUSTOM::InternalDatabasePath()));
    form.LST_ConnectedDB.user().choose("Output Control");
    form.LST_ConnectedDB.user().choose("Output Control");  // chosen and given back
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
    // A choice that is given back counts as no change, so closing neither clears the results nor
    // marks the model.
    EXPECT_EQ(shell.clears, 0);
    EXPECT_EQ(shell.changes, 0);
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, OnlyAChangedCostMultiplierChangesTheModel) {
    struct Case { const char* typed; int changes; };
    // The cell starts at 1, so typing 1 leaves the multiplier as it was and must count no change,
    // while 2.5 counts one.
    for (const Case c : {Case{"1", 0}, Case{"2.5", 1}}) {
        SCOPED_TRACE(c.typed);
        open();
        connect(plant);
        connect(cost);
        // The connections are made in a session of their own, so that the multiplier is the only
        // thing the second session can change.
        form.Unload();
        // Connecting has already been counted by the shell, so both counters start again from 0.
        shell.clears = shell.changes = 0;
        open();
        form.TAB_Databases.user().choose(1);
        form.LST_CostDatabases.user().choose("Plant Costs");
        ASSERT_EQ(form.GRD_GlobalMultipliers.textMatrix(1, 1), "1");
        form.GRD_GlobalMultipliers.setTextMatrix(1, 1, c.typed);
        form.BTN_Close.user().click();
        EXPECT_FLOAT_EQ(DatabasesState().Databases(position("Plant Costs")).UserCostMultiplier(1), std::stof(c.typed));
        EXPECT_EQ(shell.changes, c.changes);
        EXPECT_EQ(shell.clears, c.changes);
        // Without this the next case would begin with Plant Data already connected, and connecting
        // it again is refused with a message.
        CUSTOM::ResetToDefaultDatabases();
    }
}

TEST_F(Manager, UserDefaultIsStoredAndRecalled) {
    open();
    connect(plant);
    script.expectMessage("Setting current connected database selections as the default will erase all previous user "
                         "default settings. Are you sure you want to change the user defaults?")
        .answer(platform::vbYes);
    form.BTN_SetDefaults.user().click();
    // The defaults are in the settings text right after the click, without waiting for the form to
    // close.
    EXPECT_NE(settingsText().find("Plant Data"), std::string::npos) << settingsText();
    form.TVW_ConnectedDB.user().click(connectedNode(plant));
    form.BTN_DisconnectDB.user().click();
    EXPECT_EQ(DatabasesState().Databases.Count(), 2);
    // Recalling the defaults brings the disconnected plant back, from 2 connections to 3.
    form.BTN_UserDefaults.user().click();
    EXPECT_EQ(DatabasesState().Databases.Count(), 3);
    EXPECT_GE(connectedNode(plant), 1);
    form.Unload();
    EXPECT_TRUE(script.done());
}

}  // namespace manager_test

namespace manager_test {

// Opens the form inside scenario A, a child of the base scenario. Same As Parent needs such a
// child: in the base scenario the button is disabled.
class ManagerInScenario : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        // The path that CurrentPathName makes current names the scenario created here, so this
        // call has to come first.
        model.Files().ScenarioManager->AddScenario("A", "Base Scenario/A", "Base Scenario", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario/A");
    }
    void TearDown() override {
        // The pieces go in the reverse order of their creation, and before the base fixture is
        // torn down.
        model.Files().ScenarioManager.reset();
        model.FoundationPiece().RawDataManager.reset();
        ManagerFixture::TearDown();
    }
    ConnectedModelDatabases modelDatabases;
    // The link refers to the member above it. Members are destroyed in reverse order, so the link
    // is gone before its target; swapping the two lines would break that.
    Link<ModelDatabaseConnections>::Scoped modelLink{&modelDatabases};
};

TEST_F(ManagerInScenario, SameAsParentTakesTheParentScenariosConnections) {
    CDatabaseObject parentPlant;
    // The record reads as two pairs of section and value, 1 with 1 and 4 with 1, then description,
    // category, kind and parent. The OutputPreferences value expected below comes from it.
    parentPlant.ParseDBInfo("2,1,1,4,1,Plant Data,1,4,None", plant);
    model.Files().ScenarioManager->ActiveScenario()->ParentDBConnects = {parentPlant};
    open();
    EXPECT_TRUE(form.BTN_SameAsParent.enabled());
    connect(energy);
    EXPECT_EQ(DatabasesState().Databases.Count(), 3);
    script.expectPopup("Local").pick(1);
    form.BTN_SameAsParent.user().click();
    EXPECT_EQ(position("Energy Prices"), 0);
    // Energy Prices was connected only in this scenario and is dropped. The two defaults stay,
    // which makes the parent's plant the third.
    ASSERT_EQ(position("Plant Data"), 3);
    EXPECT_EQ(DatabasesState().Databases(3).DBField(DatabaseSection::OutputPreferences), 1);
    EXPECT_EQ(form.TVW_ConnectedDB.node(connectedNode(plant)).tag, "3");
    EXPECT_EQ(connectedNode(energy), -1);
    // A menu closed without a choice changes nothing.
    script.expectPopup("Local").cancel();
    form.BTN_SameAsParent.user().click();
    EXPECT_EQ(DatabasesState().Databases.Count(), 3);
    form.Unload();
    EXPECT_EQ(shell.clears, 1);
    EXPECT_TRUE(script.done());
}

}  // namespace manager_test

namespace manager_test {

TEST_F(Manager, DisconnectingTheInternalDatabaseAsksAboutItsCostDatabasesOnly) {
    const std::string internalCosts = folder("internal.kzq");
    write(internalCosts, "Internal Costs\n\n[GENERAL]\nDatabaseType= 2\n\n[PIPE COST DATA]\nNumber= 0\n");
    // The directory is written before opening so that the form lists the file. A cost line gives
    // the file, its parent's path and the parent's description; here the parent is the internal
    // database.
    write(CUSTOM::UserDatabaseDirectoryPath(),
          std::string(CUSTOM::kUserDirectoryTitle) + "\n\n[ENGINEERING DATABASES]\nNumber= 0\n\n[COST DATABASES]\n"
          "Number= 1\n" + internalCosts + ", " + CUSTOM::InternalDatabasePath() + ", Internal Data\n");
    open();
    connect(internalCosts);
    ASSERT_EQ(DatabasesState().Databases.Count(), 3);
    const std::string question = "You cannot disconnect from an internal database. However, there are cost databases "
                                 "associated with the database. Do you want to disconnect from all the cost databases?";
    form.TVW_ConnectedDB.user().click(connectedNode(CUSTOM::InternalDatabasePath()));
    // No leaves all three connections. The same question answered with Yes below removes the cost
    // database alone, and the internal database keeps position 1.
    script.expectMessage(question).answer(platform::vbNo);
    form.BTN_DisconnectDB.user().click();
    EXPECT_EQ(DatabasesState().Databases.Count(), 3);
    script.expectMessage(question).answer(platform::vbYes);
    form.BTN_DisconnectDB.user().click();
    EXPECT_EQ(DatabasesState().Databases.Count(), 2);
    EXPECT_EQ(position("Internal Data"), 1);
    EXPECT_EQ(connectedNode(internalCosts), -1);
    EXPECT_EQ(form.TVW_ConnectedDB.node(connectedNode(CUSTOM::InternalDatabasePath())).tag, "1");
    form.Unload();
    EXPECT_TRUE(script.done());
}

}  // namespace manager_test

namespace manager_test {

TEST_F(Manager, DoubleClickConnectsAndTheEditMenuOffersTheAddCommands) {
    open();
    available().user().doubleClick(availableNode(energy));
    // The double click alone connects, with no press of the add button; the new database follows
    // the two defaults.
    ASSERT_EQ(position("Energy Prices"), 3);
    EXPECT_EQ(form.TVW_ConnectedDB.node(connectedNode(energy)).image, "9");
    // Energy cost databases start with their energy costs chosen.
    form.Unload();
    EXPECT_EQ(DatabasesState().Databases(3).DBField(DatabaseSection::EnergyCosts), 1);
    EXPECT_TRUE(script.done());
}

TEST_F(Manager, EditMenuAddsAnEnergyCostDatabase) {
    const std::string prices = folder("prices.ecd");
    write(prices, "More Prices\n\n[ENERGY COST DATA]\nNumber= 0\n");
    open();
    // The third menu command leads to the file dialog, so the two expectations are queued in that
    // order before the button is pressed.
    script.expectPopup("AddDB").pick(3);
    script.expectFileDialog("Select Energy Cost Database").choose(prices);
    form.BTN_AddRemove.user().click();
    ASSERT_EQ(form.AvailEnergyDBs.size(), 2u);
    EXPECT_EQ(available().node(availableNode(prices)).image, "9");
    // The same file again is refused because its path is already in the list.
    script.expectPopup("AddDB").pick(3);
    script.expectFileDialog("Select Energy Cost Database").choose(prices);
    script.expectMessage("This energy cost database is already listed as available.");
    form.BTN_AddRemove.user().click();
    form.Unload();
    EXPECT_TRUE(script.done());
}

}  // namespace manager_test
