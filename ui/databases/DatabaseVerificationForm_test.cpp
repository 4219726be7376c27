// The database verification window driven as a user: the grid of marked junctions, the actions carried out on
// the junctions and the database, the clear-results question asked before anything changes, and batch runs.
#include "ui/databases/DatabaseVerificationForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/databases/DatabaseEdits.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/EngineeringDatabases.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/databases/DataAddForm.h"
#include "ui/databases/DatabaseWindowLinks.h"
#include "files/databases/Databases.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionsState.h"
#include "files/databases/DatabasesState.h"
#include "foundation/FoundationState.h"
#include "testsupport/OnTheDocumentsModel.h"

using namespace platform::ui;

namespace verification_test {

// A test type whose type data is its cost description: copying a component's data shows as that text.
class DescribedType : public CJctGenericTestType {
public:
    using CJctGenericTestType::CJctGenericTestType;
    // Copies only the description, which makes it easy to tell whose data a junction holds. If the
    // other junction's type is not a test type, the cast gives null and nothing is copied.
    void CopyJctTypeFrom(CRawDataManager*, const CJctCommon& other, int16_t) override {
        if (const auto* type = dynamic_cast<const CJctGenericTestType*>(other.SpecificJunctionType()))
            JctCostDBDesc = type->JctCostDBDesc;
    }
};
// The type code is a template argument so that the factory is a plain function, whose address can
// be registered for that code.
template <int16_t Code>
std::unique_ptr<CJctType> makeDescribed() {
    return std::make_unique<DescribedType>(Code);
}

// Databases are numbered from 1, so number 1 is files[0]. Zero and numbers past the end give an
// empty file name. The list may grow: AddComponent appends a third file, which also counts as a
// local user database.
class TwoFiles : public EngineeringDatabases {
public:
    std::vector<std::string> files;
    int16_t NumDatabases() const override { return static_cast<int16_t>(files.size()); }
    std::string FileName(int16_t d) const override { return d >= 1 && d <= NumDatabases() ? files[d - 1] : ""; }
    DBSourceType SourceType(int16_t d) const override {
        return d == 1 ? DBSourceType::InternalDefault : DBSourceType::LocalUser;
    }
    bool IsDBFieldConnected(int16_t, int16_t) const override { return true; }
};

// Stands in for the surrounding program: it counts the calls the window makes and answers the
// clear-results question with confirm, so a test can refuse first and agree later.
class RecordingShell : public DatabaseWindowSurroundings {
public:
    bool HasOutputResults(const Model&) const override { return false; }
    bool ConfirmClearResults(const Model&) override {
        ++questions;
        return confirm;
    }
    void ClearResultsAfterChange(const Model&) override { ++clears; }
    void MarkModelChanged(const Model&) override { ++changes; }
    bool confirm = true;
    int questions = 0, clears = 0, changes = 0;
};

// Sets up a model without junctions, two database files and the links the window works through.
// Junctions and components are added per test, with a status chosen directly instead of being
// found by comparing with a database.
class Verification : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    Verification() {
        Version::SetVersionInfo();
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        // The user file starts with a fluid list but no valve list, so a [Valve List] found later
        // was written by the action under test.
        std::ofstream(folder / "user.dat") << "Local user test database\n\n[Fluid List]\nNumber= 0\n \n";
        databases.files = {(folder / "internal.dat").string(), (folder / "user.dat").string()};
        // Slot 0 stays null in both lists because their indexes start at 1. An index of 0 can then
        // mean that no component was found.
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    // The component list belongs to the program and not to the fixture, so it is emptied here to
    // keep one test's components out of the next.
    ~Verification() override {
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        model.FoundationPiece().RawDataManager.reset();
    }
    // Adds the component to the list in memory only; no file is written. The result is its index,
    // 1 for the first.
    int16_t addComponent(const std::string& name, const std::string& line) {
        auto component = std::make_shared<CCustomJct>();
        component->JctType = 8;
        component->CustomName = name;
        component->DBSourceNum = 0;
        component->DataLine = line;
        JunctionsProgramState().CustomJcts.push_back(component);
        return static_cast<int16_t>(JunctionsProgramState().CustomJcts.size() - 1);
    }
    int16_t addJunction(int16_t number, const std::string& component, int16_t status, const std::string& data) {
        // The size before the push is the new junction's index: with only slot 0 present, the
        // first junction gets 1. Setting NumJcts to that index keeps the last valid index and the
        // count equal.
        const auto index = static_cast<int16_t>(model.JunctionList().Junctions.size());
        std::shared_ptr<CJctCommon> jct = junction(8, number, index);
        jct->CustomName = component;
        jct->CustomJctStatusFlag = status;
        jct->Name("Valve " + std::to_string(number));
        typeOf(*jct).JctCostDBDesc = data;
        model.JunctionList().Junctions.push_back(jct);
        model.JunctionList().NumJcts = index;
        return index;
    }
    static CJctCommon& jct(int16_t index) { return *OpenModel().JunctionList().Junctions[static_cast<size_t>(index)]; }
    static std::string data(int16_t index) { return typeOf(jct(index)).JctCostDBDesc; }
    std::string userFile() const { return testsupport::readWholeFile(folder / "user.dat"); }

    // The order of these members matters. They are built before the constructor body, which uses
    // folder and databases, and destroyed in reverse, so each scoped link goes before the object
    // it points to.
    testsupport::TempFolder folder{"stravo-verify"};
    TwoFiles databases;
    EngineeringDatabasesLink::Scoped databasesLink{&databases};
    JctTypeFactory::Scoped valves{8, &makeDescribed<8>};
    RecordingShell shell;
    Link<DatabaseWindowSurroundings>::Scoped shellLink{&shell};
    TestScript script;
};

// The junctions are added in the order J9, J4, J2. J4 has status 0 and must be missing, and the
// other two must appear sorted by number.
TEST_F(Verification, GridListsTheMarkedJunctionsByNumberWithTheirDefaultActions) {
    addJunction(9, "Gate A", 1, "old");
    addJunction(4, "Gate B", 0, "old");
    addJunction(2, "Lost", 2, "old");
    DatabaseVerificationForm form(OpenModel());
    form.Load();
    EXPECT_EQ(form.caption(), "Database Verification");
    const Grid& grid = form.GRD_Objects;
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.clip(0, 0, 2, 5), "Action\tStatus\tCustom\nName\tJct #\tJct\nType\tJct\nName\r\n"
                                     "Keep Name\tNot In Database\tLost\tJ2\t" + COMPDATA::GetJunctionTypeName(8) + "\tValve 2\r\n"
                                     "Update Junction\tData Changed\tGate A\tJ9\t" + COMPDATA::GetJunctionTypeName(8) + "\tValve 9");
    // J2 was added third, so its row carries index 3, not its number and not its row.
    EXPECT_EQ(grid.rowData(1), 3);
    EXPECT_EQ(form.CMB_SetAllNotFound.text(), "Keep Name");
    EXPECT_EQ(form.CMB_SetAllChanged.text(), "Update Junction");
    form.Show();
    // Each row offers the actions of its status; other columns cannot be edited.
    EXPECT_THROW(form.GRD_Objects.user().chooseListItem(1, 0, "Update Junction"), UserActionError);
    // Row 2 is a changed junction, whose list offers only updating and disconnecting.
    EXPECT_THROW(form.GRD_Objects.user().chooseListItem(2, 0, "Keep Name"), UserActionError);
    // The window refuses the edit before it starts, so the component's name stays as it was.
    EXPECT_FALSE(form.GRD_Objects.user().edit(1, 2, "Other"));
    EXPECT_EQ(form.GRD_Objects.textMatrix(1, 2), "Lost");
    form.Unload();
}

// The names differ only in case and must count as one component. J7 is added first, which shows
// that the source is chosen by junction number and not by index.
TEST_F(Verification, TwoJunctionsAddedToTheDatabaseGiveOneComponentFromTheLowerNumber) {
    const int16_t high = addJunction(7, "pump x", 2, "from seven");
    const int16_t low = addJunction(3, "Pump X", 2, "from three");
    DatabaseVerificationForm form(OpenModel());
    form.Load();
    form.Show();
    form.CMB_SetAllNotFound.user().choose("Add To Database");
    form.BTN_SetAllNotFound.user().click();
    EXPECT_EQ(form.GRD_Objects.textMatrix(1, 0), "Add To Database");
    EXPECT_EQ(form.GRD_Objects.textMatrix(2, 0), "Add To Database");
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.Cancelled);
    const std::string file = userFile();
    // A count of 1 and the spelling "Pump X" show that one component was written, under the name
    // J3 uses.
    EXPECT_NE(file.find("[Valve List]\nNumber= 1\nPump X,"), std::string::npos) << file;
    EXPECT_NE(file.find("from three"), std::string::npos) << file;
    EXPECT_EQ(file.find("from seven"), std::string::npos) << file;
    EXPECT_EQ(jct(high).CustomJctStatusFlag, 0);
    EXPECT_EQ(jct(low).CustomJctStatusFlag, 0);
    EXPECT_EQ(shell.questions, 0);
    // Adding to the database leaves the junctions' own data alone, so there is no question and the
    // model is not marked as changed.
    EXPECT_EQ(shell.changes, 0);
    form.Unload();
}

TEST_F(Verification, DisconnectKeepsTheDataAndMarksTheModelChanged) {
    const int16_t changed = addJunction(5, "Gate A", 1, "own data");
    // The component exists and has other data, "Plant Cost". If disconnecting wrongly applied it,
    // the check of the junction's data below would show it.
    addComponent("Gate A", "Gate A,16040007, 3 ,0,Plant Cost");
    DatabaseVerificationForm form(OpenModel());
    form.Load();
    form.Show();
    ASSERT_TRUE(form.GRD_Objects.user().chooseListItem(1, 0, "Disconnect"));
    form.BTN_OK.user().click();
    EXPECT_EQ(jct(changed).CustomName, "None");
    EXPECT_EQ(jct(changed).CustomJctStatusFlag, 0);
    EXPECT_EQ(data(changed), "own data");
    // Disconnecting changes the model but asks nothing about results.
    EXPECT_EQ(shell.changes, 1);
    EXPECT_EQ(shell.questions, 0);
    EXPECT_EQ(shell.clears, 0);
    form.Unload();
}

TEST_F(Verification, CancelledClearQuestionChangesNoJunctionAndKeepsTheWindowOpen) {
    const int16_t updated = addJunction(1, "Gate A", 1, "own data");
    const int16_t dropped = addJunction(2, "Gone", 2, "kept");
    addComponent("Gate A", "Gate A,16040007, 3 ,0,Plant Cost");
    DatabaseVerificationForm form(OpenModel());
    form.Load();
    form.Show();
    // Row 1 keeps its default, "Update Junction", which is what raises the question. Row 2 is to
    // be disconnected, a change that could wrongly slip through before the answer.
    ASSERT_TRUE(form.GRD_Objects.user().chooseListItem(2, 0, "Disconnect"));
    shell.confirm = false;
    form.BTN_OK.user().click();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(shell.questions, 1);
    EXPECT_EQ(shell.clears, 0);
    EXPECT_EQ(shell.changes, 0);
    // The disconnect needs no consent by itself, yet it must wait for the answer too.
    EXPECT_EQ(jct(dropped).CustomName, "Gone");
    EXPECT_EQ(jct(dropped).CustomJctStatusFlag, 2);
    EXPECT_EQ(data(updated), "own data");
    EXPECT_EQ(jct(updated).CustomJctStatusFlag, 1);

    // The same window is used again: the chosen actions are still in the grid, so agreeing now
    // carries out both.
    shell.confirm = true;
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(shell.clears, 1);
    // The update and the disconnect together give one mark, not two.
    EXPECT_EQ(shell.changes, 1);
    // "Plant Cost" is the last field of the component's data line. It reaches the junction through
    // DescribedType's copy, which shows that the update really took the component's data.
    EXPECT_EQ(data(updated), "Plant Cost");
    EXPECT_EQ(jct(updated).CustomJctStatusFlag, 0);
    EXPECT_EQ(jct(dropped).CustomName, "None");
    form.Unload();
}

TEST_F(Verification, CancelLoadStopsTheLoadAndChangesNothing) {
    const int16_t changed = addJunction(5, "Gate A", 1, "own data");
    addComponent("Gate A", "Gate A,16040007, 3 ,0,Plant Cost");
    // The handler is queued first and runs while VerifyCustomJunctions waits in its modal Show. It
    // chooses an action before cancelling, so the test shows that a choice in the grid alone
    // changes nothing.
    script.onModal<DatabaseVerificationForm>([](DatabaseVerificationForm& f) {
        f.GRD_Objects.user().chooseListItem(1, 0, "Disconnect");
        f.BTN_Cancel.user().click();
    });
    DatabaseLoadCheckWindows windows;
    EXPECT_TRUE(windows.VerifyCustomJunctions(OpenModel(), {changed}));
    EXPECT_EQ(jct(changed).CustomName, "Gate A");
    EXPECT_EQ(data(changed), "own data");
    EXPECT_EQ(shell.changes + shell.clears, 0);

    // Performing the actions lets the load go on.
    script.onModal<DatabaseVerificationForm>([](DatabaseVerificationForm& f) { f.BTN_OK.user().click(); });
    // No action is chosen this time, so the default for a changed junction applies and the
    // component's data are copied.
    EXPECT_FALSE(windows.VerifyCustomJunctions(OpenModel(), {changed}));
    EXPECT_EQ(data(changed), "Plant Cost");
    EXPECT_TRUE(script.done());
}

TEST_F(Verification, BatchRunLogsEachMarkedJunctionAndChangesNothing) {
    const int16_t changed = addJunction(5, "Gate A", 1, "own data");
    const int16_t missing = addJunction(6, "Gone", 2, "kept");
    const std::filesystem::path before = std::filesystem::current_path();
    // The log is written to the current directory, so the test moves into its temporary folder
    // first. The directory and the batch flag hold for the whole process, and both are put back
    // before the results are checked.
    std::filesystem::current_path(folder.path());
    FoundationState().BatchMode = true;
    DatabaseLoadCheckWindows windows;
    const bool cancelled = windows.VerifyCustomJunctions(OpenModel(), {changed, missing});
    FoundationState().BatchMode = false;
    std::filesystem::current_path(before);
    EXPECT_FALSE(cancelled);
    const std::string log = testsupport::readWholeFile(folder / "BATCH.LOG");
    EXPECT_NE(log.find("J5"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Gate A\" differs from the connected databases"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Gone\" is not in the connected databases"), std::string::npos) << log;
    // Two line ends mean one log line for each of the two junctions.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
    EXPECT_EQ(jct(changed).CustomName, "Gate A");
    EXPECT_EQ(jct(missing).CustomJctStatusFlag, 2);
}

// Adds a third database with one valve component and opens the window that saves a junction as a
// component. The database objects, the file list and the components in memory must describe the
// same three files, in the same order.
class AddComponent : public Verification {
protected:
    AddComponent() {
        std::ofstream(folder / "plant.dat") << "Plant Data\n\n[Valve List]\nNumber= 1\nGate A,16040007, 3 ,0,Plant\n \n";
        // Third in the list, so this file is database number 3, the source number given to "Gate
        // A" below.
        databases.files.push_back((folder / "plant.dat").string());
        DatabasesState().Databases.Clear();
        add("0,Internal test database,1,1,None", databases.files[0]);
        add("0,Local user test database,1,2,None", databases.files[1]);
        add("1,2,1,Plant Data,1,4,None", databases.files[2]);
        auto gate = std::make_shared<CCustomJct>();
        gate->JctType = 8;
        gate->CustomName = "Gate A";
        gate->DBSourceNum = 3;
        JunctionsProgramState().CustomJcts.push_back(gate);
        // The name "None" and status 0 describe a junction tied to no component.
        reference = addJunction(12, "None", 0, "valve data");
    }
    ~AddComponent() override { DatabasesState().Databases.Clear(); }
    static void add(const std::string& record, const std::string& path) {
        CDatabaseObject db;
        db.ParseDBInfo(record, path);
        DatabasesState().Databases.Add(db);
    }
    void open() {
        // The reference junction is set before Load, so that the form can show its number, name
        // and type as soon as it opens.
        form.ReferenceJct = reference;
        form.Load();
        form.Show();
    }
    std::string plantFile() const { return testsupport::readWholeFile(folder / "plant.dat"); }
    int16_t reference = 0;
    // Built before the constructor body has set up the databases and the junction; the form is
    // loaded later, in open().
    DataAddForm form{OpenModel()};
};

TEST_F(AddComponent, OpensOnTheReferenceJunctionWithTheDatabasesTheUserMayChange) {
    open();
    EXPECT_EQ(form.caption(), "Add Component to Database");
    // Three databases exist, but the internal one is not offered.
    ASSERT_EQ(form.CMB_DataBase.listCount(), 2);
    EXPECT_EQ(form.CMB_DataBase.list(0), "Local user test database");
    // List row 1 carries database number 3, so row and number must not be mixed up.
    EXPECT_EQ(form.CMB_DataBase.itemData(1), 3);
    EXPECT_EQ(form.LBL_JctNumber.caption(), "12");
    EXPECT_EQ(form.LBL_JctName.caption(), "Valve 12");
    EXPECT_EQ(form.LBL_JctType.caption(), COMPDATA::GetJunctionTypeName(8));
    EXPECT_EQ(form.TXT_Name.text(), "Valve 12");
    // The local user file holds no component, and the list shows "None" instead of staying empty.
    EXPECT_EQ(form.LST_ExistingComponents.list(0), "None");
    form.CMB_DataBase.user().choose(1);
    ASSERT_EQ(form.LST_ExistingComponents.listCount(), 1);
    form.LST_ExistingComponents.user().choose("Gate A");
    // Choosing an existing component copies its name into the name box.
    EXPECT_EQ(form.TXT_Name.text(), "Gate A");
    form.Unload();
}

TEST_F(AddComponent, BlankAndUsedNamesAreRefused) {
    open();
    form.TXT_Name.setText("   ");
    script.expectMessage("Name not entered.");
    form.BTN_OK.user().click();
    // A name held by another connected database than the chosen one is refused too.
    form.TXT_Name.setText("gate a");
    // "gate a" is refused although the component is spelled "Gate A" and belongs to the third
    // database while another is chosen. The check ignores case and covers all connected databases.
    script.expectMessage("That custom name is already in use. Please choose another name.");
    form.BTN_OK.user().click();
    EXPECT_TRUE(form.isLoaded());
    // Neither refusal may tie the junction to a component.
    EXPECT_EQ(jct(reference).CustomName, "None");
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_TRUE(script.done());
    form.Unload();
}

TEST_F(AddComponent, SavedComponentIsTheJunctionsOwnSoVerificationFindsItMatching) {
    open();
    form.CMB_DataBase.user().choose(1);
    // The line break in the name must become a space, because in the file a component takes one
    // line.
    form.TXT_Name.setText("Line\nValve");
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(jct(reference).CustomName, "Line Valve");
    // The count rises from 1 to 2 and the new line follows "Gate A", which stays unchanged.
    EXPECT_NE(plantFile().find("[Valve List]\nNumber= 2\nGate A,16040007, 3 ,0,Plant\nLine Valve,"), std::string::npos)
        << plantFile();
    // The component must also be in the list in memory, with the chosen database as its source, so
    // that a lookup by name finds it without reading the files again.
    const int16_t component = CUSTOM::FindCustomJunctionByName("Line Valve");
    ASSERT_GT(component, 0);
    EXPECT_EQ(JunctionsProgramState().CustomJcts[static_cast<size_t>(component)]->DBSourceNum, 3);
    EXPECT_TRUE(script.done());
}

}  // namespace verification_test
