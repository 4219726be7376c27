/*
 * Drives the cost database dialog as a user would and checks what it shows, asks and writes. The
 * fixture puts an engineering database in a temporary folder and shows a form with nothing loaded;
 * its helpers then create, open or save a cost database through the form's own buttons. Message
 * boxes, file dialogs and modal windows come up inside a click, so their answers are queued on the
 * script before that click, in the order in which they will appear. Results are checked on the
 * form and, after a save, by reading the file again with the cost database reader. The list of
 * databases, the pipe materials, the fittings catalog and the program folder are program-wide, so
 * a test that replaces one puts it back.
 */
#include "ui/dialogs/cost/CostDatabaseForm.h"

#include <gtest/gtest.h>

#include "files/Model.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "design/cost/CostDatabaseFile.h"
#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Folders.h"
#include "platform/system/HtmlHelp.h"
#include "ui/common/DialogLinks.h"
#include "fluids/dialogs/NameForm.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "ui/common/ScaleTableForm.h"
#include "ui/common/DiameterForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/AddLossDatabase.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "testsupport/TempFolder.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"

using namespace platform::ui;

namespace costdatabaseform {

// New, both Open buttons, Close and the close box ask this same question, so the tests tell them
// apart by the order in which they queue it.
constexpr const char* kAskSave = "The Cost database has been modified. Do you want to save it?";
constexpr const char* kNotValid = "This is not a valid cost database.";

// Members are built in the order of their declaration and destroyed in reverse. The form comes
// last, so the script and the folder exist before it and outlive it.
class CostDatabaseFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests add connected databases to this program-wide list. The copy is taken before
        // the form is shown, and TearDown puts it back.
        savedDatabases_ = DatabasesState().Databases;
        // One material, Steel, with one size and one type. The pipe cost tests name their items
        // "Steel, 1 inch, STD" and need this entry for the names to be found.
        engineering_ = write("plant.dat", "Plant Engineering\n\n[Pipe Material List]\nNumber= 1\n"
                                          "0,Steel,1 inch,STD,1.049,inches\n");
        form.Show();
    }
    // Runs after a failed assertion as well, so databases added by one test do not change how the
    // next one finds an engineering database or whether it is offered a connection.
    void TearDown() override { DatabasesState().Databases = savedDatabases_; }

    // Binary mode keeps the line ends as given on every platform. The stream is a temporary that
    // closes at the end of its statement, so the file is complete before its path is returned.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // New, with the engineering database browsed for in the selection window.
    void newDatabase(CostDatabaseForm& dialog, const std::string& description) {
        // Queued first because New opens the selection window from within its click and does not
        // return until that window is answered.
        chooseEngineeringDatabase(engineering_);
        dialog.BTN_New.user().click();
        dialog.TXT_Description.user().type(description);
    }
    // Two answers in a row: the selection window is answered with Browse, and that click raises
    // the file dialog, which gets the path.
    void chooseEngineeringDatabase(const std::string& path) {
        script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& s) { s.BTN_Browse.user().click(); });
        script.expectFileDialog("Select Engineering Database").choose(path);
    }
    // Open Any; `then` queues what the dialog asks after the file is chosen.
    void openAny(CostDatabaseForm& dialog, const std::string& path, const std::function<void()>& then = {}) {
        // The file dialog is queued before `then` runs, so whatever `then` queues is expected
        // after the choice of the file. A question that comes before the file dialog, such as the
        // one about unsaved changes, has to be queued by the caller before openAny().
        script.expectFileDialog("Select Cost Database").choose(path);
        if (then) then();
        dialog.BTN_Open1.user().click();
    }
    // Queues the file dialog and nothing after it, so it suits a database whose engineering
    // database is not connected. With a connected one the dialog goes on to offer a connection,
    // and the test has to queue that answer itself.
    std::string saveAs(CostDatabaseForm& dialog, const std::string& name) {
        const std::string path = (folder_ / name).string();
        script.expectFileDialog("Save Cost Database As").choose(path);
        dialog.BTN_Save1.user().click();
        return path;
    }
    // A title line, an empty line and the [GENERAL] section. The keys go in as they are, so each
    // one must bring its own line end.
    std::string general(const std::string& keys) { return "Pipe costs\n\n[GENERAL]\n" + keys; }

    TestScript script;
    testsupport::TempFolder folder_{"stravo-cost-database-form"};
    DatabaseList savedDatabases_;
    std::string engineering_;
    CostDatabaseForm form{OpenModel()};
};

// The window opens at the size of its message that no database is open; a database's pages then get the room they
// need, every page laid out and every button captioned.
TEST_F(CostDatabaseFormTest, ADatabaseGivesItsPagesRoom) {
    // Taken before a database exists, while the window has just the room for its message.
    const int emptyHeight = form.height();
    newDatabase(form, "Plant costs");
    ASSERT_TRUE(form.TAB_Specs.visible());
    EXPECT_GT(form.height(), emptyHeight);
    for (int t = 0; t < form.TAB_Specs.tabs(); ++t) {
        // Hidden pages are passed over; the others are chosen one after another so that the layout
        // is checked with each in front. SCOPED_TRACE adds the page's index to a failure.
        if (!form.TAB_Specs.tab(t).visible) continue;
        SCOPED_TRACE(t);
        form.TAB_Specs.setTab(t);
        EXPECT_EQ(layoutProblems(form), std::vector<std::string>{});
    }
    // Every button shown says what it does.
    for (const Control* c : form.controls()) {
        if (const auto* button = dynamic_cast<const CommandButton*>(c); button && button->visible()) {
            EXPECT_NE(button->caption(), "") << c->name();
        }
    }
}

// Before any database is loaded the multiplier grid already has its headings in row 0, its row
// names in column 0 and 1 as the multiplier, and the first cost type is chosen.
TEST_F(CostDatabaseFormTest, NothingIsShownUntilADatabaseIsCreatedOrOpened) {
    EXPECT_EQ(form.caption(), "Cost Database");
    EXPECT_FALSE(form.TAB_Specs.visible());
    EXPECT_TRUE(form.LBL_NoDBMessage.visible());
    EXPECT_EQ(form.LBL_CostFilename.caption(), "None");
    EXPECT_EQ(form.LBL_EngineeringDescription.caption(), "None");
    const Grid& g = form.GRD_GlobalMultipliers;
    EXPECT_EQ(g.textMatrix(0, 1), "Material\r\nMultiplier");
    EXPECT_EQ(g.textMatrix(3, 0), "Fittings/Losses");
    EXPECT_EQ(g.textMatrix(2, 3), "1");
    EXPECT_TRUE(form.OPT_CostType0.value());
    // The legends of the tree pictures' sources stand outside the pages.
    EXPECT_EQ(form.LBL_SourceLegend[0].caption(), "Corvane Internal Database (Read-Only)");
    EXPECT_EQ(form.LBL_SourceLegend[2].caption(), "Local User Database");
    EXPECT_TRUE(form.LBL_SourceLegend[1].isEffectivelyVisible());
    // Saving with nothing loaded stops at the description.
    script.expectMessage("Please enter a description for the database");
    form.BTN_Save0.user().click();
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, NewTakesTheEngineeringDatabaseAndItsMaterials) {
    newDatabase(form, "Plant costs");
    EXPECT_TRUE(form.IsLoaded());
    // The description was typed after New and the database still counts as saved, so typing a
    // description alone does not raise the save question.
    EXPECT_TRUE(form.IsSaved());
    EXPECT_TRUE(form.TAB_Specs.visible());
    EXPECT_EQ(form.LBL_EngineeringFilename.caption(), engineering_);
    EXPECT_EQ(form.LBL_EngineeringDescription.caption(), "Plant Engineering");
    // Two elements for one material: the list is used from index 1 and element 0 is a placeholder,
    // so Steel is at 1.
    ASSERT_EQ(form.EngineeringMaterials().size(), 2u);
    EXPECT_EQ(form.EngineeringMaterials()[1].Name(), "Steel");
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, MultiplierEntriesAreCheckedAndSavedAndReadBack) {
    newDatabase(form, "Plant costs");
    Grid& g = form.GRD_GlobalMultipliers;
    // Zero and negative numbers share one message, and text that is not a number has its own.
    const struct {
        const char* text;
        const char* message;
    } refused[] = {{"0", "Value must be greater than zero."}, {"-1", "Value must be greater than zero."},
                   {"abc", "Only real numbers allowed in this field."}};
    for (const auto& c : refused) {
        script.expectMessage(c.message);
        // A refused entry leaves the cell's editor open. Escape closes it and drops the text, so
        // that the next entry starts from the unchanged cell.
        EXPECT_FALSE(g.user().edit(1, 1, c.text)) << c.text;
        g.user().editorKey(vbKeyEscape);
    }
    EXPECT_TRUE(g.user().edit(1, 1, "1.5"));
    // An empty cell is accepted although 0 is refused; it stands for a multiplier of 1, which is
    // what the file gets below.
    EXPECT_TRUE(g.user().edit(3, 3, ""));
    EXPECT_FALSE(form.IsSaved());
    // The second option is written as CostType=12, the value that the reader takes for the cost
    // type that is not monetary.
    form.OPT_CostType1.user().click();
    const std::string path = saveAs(form, "plant.kzq");
    EXPECT_TRUE(form.IsSaved());
    EXPECT_EQ(form.LBL_CostFilename.caption(), path);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("CostType=12\n"), std::string::npos);
    // The key is taken from the cost manager rather than spelled out, so the test follows the
    // file's own naming. Multiplier 1 is the cell in row 1, column 1, which was given 1.5.
    EXPECT_NE(text.str().find(Optimization::CCostManager::GetGlobalMultiplierHeader(1, false) + "=1.5\n"),
              std::string::npos);
    // The empty cell is written as 1.
    EXPECT_NE(text.str().find(Optimization::CCostManager::GetGlobalMultiplierHeader(10, false) + "=1\n"),
              std::string::npos);
    EXPECT_NE(text.str().find("EngDataDescription=Plant Engineering\n"), std::string::npos);

    // A second form starts without the first one's values, so what it shows after opening has come
    // from the file.
    CostDatabaseForm reopened(OpenModel());
    reopened.Show();
    openAny(reopened, path);
    EXPECT_EQ(reopened.GRD_GlobalMultipliers.textMatrix(1, 1), "1.5");
    EXPECT_TRUE(reopened.OPT_CostType1.value());
    EXPECT_EQ(reopened.TXT_Description.text(), "Plant costs");
    // Typing a description is possible after New, but a database opened from its file has the box
    // switched off.
    EXPECT_FALSE(reopened.TXT_Description.enabled());
    // Opening fills the same controls that a user edits, and that filling must not count as a
    // change.
    EXPECT_TRUE(reopened.IsSaved());
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, HelpAndTheCalculatorAnswerTheirKeys) {
    struct Calculator : DialogLinks::Shell {
        int shown = 0;
        void ShowWindowsCalculator() override { ++shown; }
    } calculator;
    // Declared after the calculator, so the link is undone before the object it points to goes
    // away.
    Link<DialogLinks::Shell>::Scoped shell(&calculator);
    // The list of help requests is shared by the whole program. Emptying it makes the count below
    // the requests of this test alone.
    platform::system::clearHelpRequests();
    form.BTN_Help.user().click();
    form.user().key(vbKeyF1);
    form.user().key(vbKeyK, vbCtrlMask);
    ASSERT_EQ(platform::system::helpRequests().size(), 2u);
    // The Help button and F1 each add one request with the same number. Ctrl+K adds none and goes
    // to the calculator, which is why two requests stand against one call.
    for (const auto& request : platform::system::helpRequests()) EXPECT_EQ(request.data, 2507);
    EXPECT_EQ(calculator.shown, 1);
}

// Items and tables the dialog has no page for yet are read with the file and written back unchanged.
TEST_F(CostDatabaseFormTest, ASaveKeepsEveryCostItemAndTableOfTheFile) {
    // The file is built with the cost manager and writer directly, so it can hold items and tables
    // that were not entered through the dialog.
    Optimization::CCostManager original;
    Optimization::NewCostItem fan;
    fan.RefersToType = Optimization::RefersTo::Junction;
    fan.RefersToName = "Compressor/Fan, ALL";
    fan.Name = "Fan install";
    fan.CostID = 10020611;
    fan.CostValue = 250.0f;
    original.AddJctCost(fan);
    auto data = std::make_shared<CRawDataSet>();
    data->ResetNumYGroups(1);
    data->AddXYData(1.0f, 2.0f, 1, 0);
    int32_t format = 1;
    // The table is filed under a database name, and the writer is given the same "old.kzq" below.
    // The file then gets another name, so the tables must be found under the path they are read
    // from and not under the old one.
    original.AddUpdateScaleTable("old.kzq", "Sizes", 1, format, data);
    Optimization::CostDatabaseHeader header;
    header.Description = "Fan costs";
    header.EngDataFileName = engineering_;
    header.EngDataDescription = "Plant Engineering";
    std::ostringstream out;
    Optimization::WriteCostDatabase(out, header, original, "old.kzq");
    const std::string path = write("fans.kzq", out.str());

    openAny(form, path);
    // Changes one multiplier and nothing else. The save must then write this edit together with
    // the item and the table that were not touched.
    form.GRD_GlobalMultipliers.user().edit(2, 2, "2");
    // Saves to the file that was opened, so no file dialog is expected.
    form.BTN_Save0.user().click();
    EXPECT_TRUE(form.IsSaved());
    std::ifstream file(path, std::ios::binary);
    // Read with a new manager, which shows what is in the file and not what the dialog still holds
    // in memory.
    Optimization::CCostManager read;
    Optimization::CostDatabaseHeader readHeader;
    std::string error;
    ASSERT_TRUE(Optimization::ReadCostDatabase(file, path, read, readHeader, error)) << error;
    ASSERT_EQ(read.NumberOfCostItems(), 1);
    EXPECT_EQ(read.CostItem(1)->Name, "Fan install");
    EXPECT_FLOAT_EQ(read.CostItem(1)->CostValue, 250.0f);
    ASSERT_EQ(read.NumberOfScaleTables(), 1);
    EXPECT_EQ(read.GetScaleTableName(1), "Sizes");
    // Multiplier 5 is the cell in row 2, column 2, edited above. Its set is looked up by the path
    // of the file it was read from.
    EXPECT_FLOAT_EQ(read.GetGlobalMultiplierValue(5, read.GetGlobalMultiplierIndex(path)), 2.0f);
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, TheGeneralSectionDecidesWhatIsACostDatabase) {
    const struct {
        const char* keys;
        bool accepted;
        bool monetary;
    } cases[] = {
        {"", true, true},                                        // no type: taken for a cost database
        {"DatabaseType=2\nCostType=11\n", true, true},           // any cost type but 12 is monetary
        {"DatabaseType=2\nCostType=12\n", true, false},
        {"DatabaseType=5\n", false, true},                       // an energy cost database
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new dialog for each case: a refused file leaves the dialog as it was, so a database
        // loaded by an earlier case would make IsLoaded() true.
        CostDatabaseForm dialog(OpenModel());
        dialog.Show();
        // The parentheses join the key and the path into a string first. Without them two
        // character pointers would be added, which does not compile.
        const std::string path = write("case" + std::to_string(++n) + ".kzq",
                                       general(c.keys + ("EngDataFileName=" + engineering_ + "\n")));
        openAny(dialog, path, [&] {
            // The message is queued for refused files alone; for an accepted file the dialog is
            // expected to ask nothing.
            if (!c.accepted) script.expectMessage(kNotValid);
        });
        EXPECT_EQ(dialog.IsLoaded(), c.accepted) << c.keys;
        if (c.accepted) {
            EXPECT_EQ(dialog.OPT_CostType0.value(), c.monetary) << c.keys;
        }
        EXPECT_TRUE(script.done()) << c.keys;
    }
    // A file without a [GENERAL] section is refused, unlike the first case above, where the
    // section is there and just names no database type.
    const std::string noGeneral = write("none.kzq", "Just text\n");
    openAny(form, noGeneral, [&] { script.expectMessage(kNotValid); });
    EXPECT_FALSE(form.IsLoaded());
}

// A refused file leaves the database shown so far, with its unsaved edits, in place.
TEST_F(CostDatabaseFormTest, ARefusedFileKeepsThePreviousDatabase) {
    newDatabase(form, "Plant costs");
    // Makes the database unsaved, so that the refusal below can be checked for both the value and
    // the unsaved state.
    form.GRD_GlobalMultipliers.user().edit(1, 2, "3");
    const std::string energy = write("energy.kzq", general("DatabaseType=5\n"));
    // The question about the edits comes before the file dialog, so it is queued ahead of
    // openAny(), while the refusal of the file goes into `then`.
    script.expectMessage(kAskSave).answer(platform::vbNo);
    openAny(form, energy, [&] { script.expectMessage(kNotValid); });
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_EQ(form.TXT_Description.text(), "Plant costs");
    EXPECT_EQ(form.GRD_GlobalMultipliers.textMatrix(1, 2), "3");
    // Answering No gave leave to drop the edits, but no other database took their place, so they
    // are still there and still unsaved.
    EXPECT_FALSE(form.IsSaved());
    EXPECT_TRUE(script.done());
}

// New asks about unsaved work, and a cancelled choice of engineering database leaves everything as it was.
TEST_F(CostDatabaseFormTest, NewAsksBeforeReplacingAndACancelledChoiceChangesNothing) {
    newDatabase(form, "Plant costs");
    form.GRD_GlobalMultipliers.user().edit(1, 1, "4");
    // Cancel ends New at once: no answer for the selection window is queued for this click.
    script.expectMessage(kAskSave).answer(platform::vbCancel);
    form.BTN_New.user().click();
    // With No the dialog goes on to the selection window, and the cancel there must also leave the
    // description, the multiplier and the unsaved state alone.
    script.expectMessage(kAskSave).answer(platform::vbNo);
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& s) { s.BTN_Cancel.user().click(); });
    form.BTN_New.user().click();
    EXPECT_EQ(form.TXT_Description.text(), "Plant costs");
    EXPECT_EQ(form.GRD_GlobalMultipliers.textMatrix(1, 1), "4");
    EXPECT_FALSE(form.IsSaved());
    // Still unsaved, so Close asks; Cancel from the close box keeps the dialog.
    script.expectMessage(kAskSave).answer(platform::vbCancel);
    EXPECT_FALSE(form.user().close());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(script.done());
}

// Answering No and then cancelling the list of available databases does not count the edits as saved.
TEST_F(CostDatabaseFormTest, ACancelledOpenAvailableKeepsTheEditsUnsaved) {
    newDatabase(form, "Plant costs");
    // The click counts as a change by itself; no multiplier was edited before it.
    form.BTN_SetMultipliersToOne.user().click();
    EXPECT_FALSE(form.IsSaved());
    script.expectMessage(kAskSave).answer(platform::vbNo);
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& s) { s.BTN_Cancel.user().click(); });
    form.BTN_Open0.user().click();
    EXPECT_FALSE(form.IsSaved());
    // The first No belonged to the Open that was cancelled, so Close has to ask again. This No
    // lets the dialog go without saving.
    script.expectMessage(kAskSave).answer(platform::vbNo);
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, AMovedEngineeringDatabaseIsFoundByItsDescription) {
    CDatabaseObject connected;
    connected.FileName = engineering_;
    connected.Description = "Plant Engineering";
    connected.DBCategory = DatabaseCategory::Engineering;
    // A connected engineering database with the same description as the one named in the file
    // below, but at another path.
    DatabasesState().Databases.Add(connected);
    // No file exists at the path given here, so the dialog has to fall back on the description.
    const std::string path = write("moved.kzq", general("EngDataFileName=" + (folder_ / "gone.dat").string() +
                                                        "\nEngDataDescription=Plant Engineering\n"));
    openAny(form, path);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_EQ(form.EngineeringFileName(), engineering_);
    EXPECT_EQ(form.LBL_EngineeringDescription.caption(), "Plant Engineering");
    // The engineering path in the dialog now differs from the one in the file. The database
    // therefore opens as unsaved, and closing offers to write the new path.
    EXPECT_FALSE(form.IsSaved());
    script.expectMessage(kAskSave).answer(platform::vbCancel);
    form.BTN_Close.user().click();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, AnUnknownEngineeringDatabaseIsAskedForAndCancellingKeepsTheDialogAsItWas) {
    // Neither the path nor the description leads to a database: gone.dat does not exist and none
    // called "Nowhere" is connected.
    const std::string path = write("lost.kzq", general("EngDataFileName=" + (folder_ / "gone.dat").string() +
                                                       "\nEngDataDescription=Nowhere\n"));
    openAny(form, path, [&] {
        script.expectMessage("The parent engineering database cannot be found.\r\nFilename: " +
                             (folder_ / "gone.dat").string() + "\r\nDescription: Nowhere\r\nPlease select");
        script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& s) { s.BTN_Cancel.user().click(); });
    });
    // Cancelling the selection gives up the whole opening, although the cost database file itself
    // could be read.
    EXPECT_FALSE(form.IsLoaded());
    openAny(form, path, [&] {
        // The same message as before, given here by its beginning alone, which is enough for a
        // match.
        script.expectMessage("The parent engineering database cannot be found.");
        chooseEngineeringDatabase(engineering_);
    });
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_EQ(form.EngineeringFileName(), engineering_);
    // The engineering database chosen by hand replaces the path in the file, so there is something
    // to save.
    EXPECT_FALSE(form.IsSaved());
    EXPECT_TRUE(script.done());
}

// The offer to connect comes only while the engineering database is connected and no database has the description.
TEST_F(CostDatabaseFormTest, ASavedDatabaseCanBeConnectedBelowItsEngineeringDatabase) {
    CDatabaseObject engineering;
    engineering.FileName = engineering_;
    engineering.Description = "Plant Engineering";
    engineering.DBCategory = DatabaseCategory::Engineering;
    // Makes the engineering database a connected one, which is the condition for the offer that
    // follows the save.
    DatabasesState().Databases.Add(engineering);
    const int16_t before = DatabasesState().Databases.Count();
    newDatabase(form, "Plant costs");
    const std::string path = (folder_ / "plant.kzq").string();
    // Queued here and not through saveAs() because the offer to connect comes after the file
    // dialog, within the same click.
    script.expectFileDialog("Save Cost Database As").choose(path);
    script.expectMessage("Do you want to make this cost database available and connected? (This can also be done "
                         "using the Database Manager)")
        .answer(platform::vbYes);
    form.BTN_Save1.user().click();
    // Stops the test if nothing was added, as the entry read next would otherwise be the
    // engineering database.
    ASSERT_EQ(DatabasesState().Databases.Count(), before + 1);
    // The list counts from 1, so the entry at Count() is the last one, the cost database just
    // added.
    const CDatabaseObject& added = DatabasesState().Databases(DatabasesState().Databases.Count());
    EXPECT_EQ(added.FileName, path);
    EXPECT_EQ(added.Description, "Plant costs");
    EXPECT_EQ(added.DBCategory, DatabaseCategory::Cost);
    // The cost database is tied to its engineering database by both description and file name.
    EXPECT_EQ(added.DBParentDesc, "Plant Engineering");
    EXPECT_EQ(added.DBParentFileName, engineering_);
    EXPECT_TRUE(added.IsDBFieldConnected(DatabaseSection::PipeCosts));
    // Connected now: saving again asks nothing.
    form.GRD_GlobalMultipliers.user().edit(1, 1, "2");
    form.BTN_Save0.user().click();
    EXPECT_TRUE(form.IsSaved());
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, AKnowledgeBaseFileIsReadOnlyUntilNew) {
    // The file names no engineering database, and none is asked for, unlike a cost database whose
    // engineering file cannot be found.
    const std::string path = write("costs.kbc", general("DatabaseType=4\n"));
    openAny(form, path);
    ASSERT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.IsReadOnly());
    EXPECT_FALSE(form.BTN_Save0.enabled());
    EXPECT_FALSE(form.BTN_Save1.enabled());
    EXPECT_TRUE(form.LBL_ReadOnly.visible());
    // Leaving the read-only file for a new database asks no question, and the new one gets its
    // Save buttons back.
    newDatabase(form, "Own costs");
    EXPECT_FALSE(form.IsReadOnly());
    EXPECT_TRUE(form.BTN_Save0.enabled());
    EXPECT_FALSE(form.LBL_ReadOnly.visible());
    openAny(form, path);
    // Close gives this notice for a read-only file even when nothing in it was changed, as here.
    script.expectMessage("Any changes made to the read-only file will be discarded.");
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(script.done());
}

// Pipe costs are read against the materials of the associated engineering database and survive a save.
// A database shipped with the program names its engineering file alone: found beside the database or in the
// program's folder, it opens saved, and closing after clicks about its cells asks nothing.
TEST_F(CostDatabaseFormTest, AnEngineeringFileNamedAloneIsFoundAndClosingAfterClicksAsksNothing) {
    const std::string programBefore = platform::system::programFolder();
    // The second case needs a folder below the engineering database's own, so that plant.dat does
    // not lie beside the cost database.
    std::filesystem::create_directories(std::filesystem::path(engineering_).parent_path() / "Cost Databases");
    Optimization::CCostManager costs;
    Optimization::CostDatabaseHeader header;
    header.Description = "Shipped costs";
    // A file name without a folder, which leaves it to the dialog to find out where the file is.
    header.EngDataFileName = "plant.dat";
    header.EngDataDescription = "Plant Engineering";
    std::ostringstream out;
    Optimization::WriteCostDatabase(out, header, costs, "shipped.kzq");
    const struct {
        const char* where;
        const char* file;
        bool fromProgramFolder;
    } cases[] = {{"beside the cost database", "beside.kzq", false},
                 {"in the program's folder", "Cost Databases/shipped.kzq", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Set for the second case alone. "Cost Databases/shipped.kzq" has no plant.dat next to it,
        // so the program's folder is the place where it can be found.
        if (c.fromProgramFolder)
            platform::system::setProgramFolder(std::filesystem::path(engineering_).parent_path().string());
        CostDatabaseForm dialog(OpenModel());
        dialog.Show();
        openAny(dialog, write(c.file, out.str()));
        // Finding the file by its name alone completes the path on the screen but is no change to
        // the database, unlike an engineering database replaced through its description.
        EXPECT_TRUE(dialog.IsSaved());
        EXPECT_EQ(dialog.LBL_EngineeringFilename.caption(), engineering_);
        // Into a multiplier's editor and out of it by a click on another cell, then Enter on an unchanged cell.
        Grid& g = dialog.GRD_GlobalMultipliers;
        g.user().click(1, 1);
        g.user().key(vbKeyF2);
        ASSERT_TRUE(g.isEditing());
        g.user().click(2, 2);
        g.user().key(vbKeyF2);
        g.user().editorKey(vbKeyReturn);
        EXPECT_FALSE(g.isEditing());
        EXPECT_TRUE(dialog.IsSaved());
        dialog.BTN_Close.user().click();
        EXPECT_FALSE(dialog.isLoaded());
        // The program folder is a global setting; it goes back before the next case and before the
        // form used after the loop.
        platform::system::setProgramFolder(programBefore);
    }
    // A new text in a cell is an edit.
    openAny(form, write("edited.kzq", out.str()));
    form.GRD_GlobalMultipliers.user().edit(1, 1, "2");
    EXPECT_FALSE(form.IsSaved());
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseFormTest, PipeCostsAreReadThroughTheEngineeringMaterialsAndKept) {
    // The same material, size and type as in the fixture's engineering file, so a cost written
    // against this catalog finds its pipe again in the dialog. Element 0 is the unused
    // placeholder, so the count passed below is 1.
    std::vector<CPipeMaterial> catalog(2);
    catalog[1].Name("Steel");
    catalog[1].PipeSize(catalog[1].AddNewSize("1 inch")).AddNewType("STD");
    Optimization::CCostManager original;
    Optimization::NewCostItem pipe;
    pipe.RefersToType = Optimization::RefersTo::Pipe;
    pipe.RefersToName = "Steel, 1 inch, STD";
    pipe.Name = "Pipe material";
    pipe.CostID = 10010301;
    pipe.CostValue = 10.0f;
    pipe.DependentUnits = "feet";
    // The name "Steel, 1 inch, STD" is looked up in the catalog as the item is added; 0 reports
    // success.
    ASSERT_EQ(original.AddPipeMaterialCost(catalog, 1, pipe), 0);
    Optimization::CostDatabaseHeader header;
    header.Description = "Pipe costs";
    header.EngDataFileName = engineering_;
    header.EngDataDescription = "Plant Engineering";
    std::ostringstream out;
    Optimization::WriteCostDatabase(out, header, original, "old.kzq");
    const std::string path = write("pipes.kzq", out.str());
    openAny(form, path);
    ASSERT_EQ(form.Manager().NumberOfCostItems(), 1);
    // Choosing page 8 shows the summary tree. The three parts of the pipe's name become three
    // levels, with the cost item below them.
    form.TAB_Specs.user().choose(8);
    EXPECT_EQ(form.SummaryLines(), (std::vector<std::string>{"Pipe Costs", "    Steel", "        1 inch", "            STD",
                                                             "                Pipe material (Material)= 10 per feet"}));
    // Back to page 0, which holds the multipliers, to make a change that has nothing to do with
    // the pipe costs before saving.
    form.TAB_Specs.user().choose(0);
    form.BTN_SetMultipliersToOne.user().click();
    form.BTN_Save0.user().click();
    EXPECT_TRUE(form.IsSaved());
    std::ifstream file(path, std::ios::binary);
    Optimization::CCostManager read;
    // Pipe costs need the catalog here too, since they are read against its materials. The one
    // item must come back with its name and value as they were.
    read.ReadAllPipeMaterialCosts(catalog, 1, path, file, nullptr, DatabaseCategory::Cost);
    ASSERT_EQ(read.NumberOfCostItems(), 1);
    EXPECT_EQ(read.CostItem(1)->RefersToName, "Steel, 1 inch, STD");
    EXPECT_FLOAT_EQ(read.CostItem(1)->CostValue, 10.0f);
    EXPECT_TRUE(script.done());
}

// A database with a fan cost that scales by the "Sizes" table, and a second table "Heights".
class CostDatabaseTablesTest : public CostDatabaseFormTest {
protected:
    void SetUp() override {
        // The base fixture goes first: it writes the engineering file named in the header below
        // and shows the form that opens the database.
        CostDatabaseFormTest::SetUp();
        Optimization::CCostManager original;
        Optimization::NewCostItem fan;
        fan.RefersToType = Optimization::RefersTo::Junction;
        fan.RefersToName = "Compressor/Fan, ALL";
        fan.Name = "Fan install";
        fan.CostID = 10020611;
        fan.CostValue = 250.0f;
        fan.TableUsage = 1;
        // Ties the item to the first table by name, which is what the tests for renaming and
        // deleting a table follow.
        fan.SizeTable = "Sizes";
        fan.DependentUnits = "hp";
        original.AddJctCost(fan);
        for (const char* name : {"Sizes", "Heights"}) {
            auto data = std::make_shared<CRawDataSet>();
            data->ResetNumYGroups(1);
            data->AddXYData(1.0f, 2.0f, 1, 0);
            // The second point has its X value and the sentinel for Y, which marks the value as
            // not set. The grid must show such a Y as an empty cell.
            data->AddXYData(2.0f, static_cast<float>(COMMON::GetSentinelValue(3, false)), 1, 0);
            int32_t format = 1;
            original.AddUpdateScaleTable("old.kzq", name, 1, format, data);
        }
        Optimization::CostDatabaseHeader header;
        header.Description = "Fan costs";
        header.EngDataFileName = engineering_;
        header.EngDataDescription = "Plant Engineering";
        std::ostringstream out;
        Optimization::WriteCostDatabase(out, header, original, "old.kzq");
        path_ = write("fans.kzq", out.str());
        openAny(form, path_);
        // Page 7 holds the scale tables, and choosing it shows the first of them without a click
        // in the list.
        form.TAB_Specs.user().choose(7);
    }
    // Saves over the opened file and reads it into a new manager, so the checks cover what was
    // written. Callers keep the returned manager in a variable, because the data pointers they
    // take belong to its tables.
    Optimization::CCostManager saveAndRead() {
        form.BTN_Save0.user().click();
        EXPECT_TRUE(form.IsSaved());
        std::ifstream file(path_, std::ios::binary);
        Optimization::CCostManager read;
        Optimization::CostDatabaseHeader header;
        std::string error;
        EXPECT_TRUE(Optimization::ReadCostDatabase(file, path_, read, header, error)) << error;
        return read;
    }
    std::string path_;
};

TEST_F(CostDatabaseTablesTest, TheFirstTableShowsWithUnsetValuesAsEmptyCells) {
    ASSERT_EQ(form.LVW_ScaleTables.count(), 2);
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Sizes");
    // Row 0 has the headings and column 0 the row numbers. Data start at row 1, with X in column 1
    // and Y in column 2.
    const Grid& g = form.GRD_ScaleTable;
    ASSERT_TRUE(g.visible());
    EXPECT_EQ(g.textMatrix(0, 1), "Diameter");
    EXPECT_EQ(g.textMatrix(1, 1), "1");
    EXPECT_EQ(g.textMatrix(1, 2), "2");
    EXPECT_EQ(g.textMatrix(2, 2), "");
}

TEST_F(CostDatabaseTablesTest, EditsAreStoredOnSaveAndEmptyValuesStayUnset) {
    // Clears the Y of the first point and adds a third one. The file should then hold (1, not
    // set), (2, not set) and (4, 1.25).
    form.GRD_ScaleTable.user().edit(1, 2, "");
    form.GRD_ScaleTable.user().edit(3, 1, "4");
    form.GRD_ScaleTable.user().edit(3, 2, "1.25");
    EXPECT_FALSE(form.IsSaved());
    const Optimization::CCostManager read = saveAndRead();
    const CRawDataSet* data = read.ScaleTableData(read.GetScaleTableIndex(path_, "Sizes"));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->NumDataPoints(), 3);
    // An unset value is read back as a number below kConvertAbove. The first was emptied in the
    // grid, the second was never set.
    EXPECT_LT(data->YValue(1, 1), CRawDataSet::kConvertAbove);
    EXPECT_LT(data->YValue(2, 1), CRawDataSet::kConvertAbove);
    EXPECT_FLOAT_EQ(data->XValue(3), 4.0f);
    EXPECT_FLOAT_EQ(data->YValue(3, 1), 1.25f);
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseTablesTest, NewTableNamesAreCheckedUntilOneIsFree) {
    // "None" is refused because a cost item with no table carries that word as its table name, and
    // "sizes" because names are compared without regard to case.
    const struct {
        const char* name;
        const char* message;
    } entries[] = {{"", "You did not enter a name for the table. Please enter a name."},
                   {"None", "Invalid name. Please enter a different name."},
                   {"sizes", "That name already exists. Please enter a different name."},
                   {"Lengths", nullptr}};
    for (const auto& e : entries) {
        // The handler runs after the loop has ended, so it holds its own copy of the entry instead
        // of a reference.
        script.onModal<ScaleTableForm>([e](ScaleTableForm& entry) {
            entry.TXT_Name.setText(e.name);
            entry.OPT_TableType[2].user().click();
            // The third table type does not offer the third format, so the choice of type has to
            // switch that option off at once.
            EXPECT_FALSE(entry.OPT_TableFormat[2].enabled());
            entry.BTN_OK.user().click();
        });
        if (e.message) script.expectMessage(e.message);
    }
    // One click works through all four entries: after each refused name the window comes up again,
    // until "Lengths" is accepted.
    form.BTN_NewTable.user().click();
    EXPECT_EQ(form.LVW_ScaleTables.count(), 3);
    EXPECT_EQ(form.LVW_ScaleTables.item(3).text, "Lengths");
    // The third type, chosen in the entry window, is listed as "Time".
    EXPECT_EQ(form.LVW_ScaleTables.item(3).subItems.at(0), "Time");
    EXPECT_TRUE(form.IsTableChanged());
}

TEST_F(CostDatabaseTablesTest, RenameReachesTheCostItemsAndRefusesATakenName) {
    // A taken name ends the rename with the old name kept. Unlike New Table, the window does not
    // come back, so the second attempt needs its own click.
    script.onModal<NameForm>([](NameForm& entry) {
        entry.TXT_Name.setText("Heights");
        entry.BTN_OK.user().click();
    });
    script.expectMessage("That name already exists. Please enter a different name.");
    form.BTN_RenameTable.user().click();
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Sizes");
    script.onModal<NameForm>([](NameForm& entry) {
        entry.TXT_Name.setText("Diameters");
        entry.BTN_OK.user().click();
    });
    form.BTN_RenameTable.user().click();
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Diameters");
    const Optimization::CCostManager read = saveAndRead();
    ASSERT_EQ(read.NumberOfCostItems(), 1);
    // The fan item refers to its table by name, so the rename has to be carried into the item or
    // the item would lose its table.
    EXPECT_EQ(read.CostItem(1)->SizeScaleTable, "Diameters");
    EXPECT_GT(read.GetScaleTableIndex(path_, "Diameters"), 0);
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseTablesTest, DeletingTablesClearsTheItemsAndHidesTheGridAtTheEnd) {
    // "Sizes" is used by the fan item, so its question says so. "Heights" is not used by any item
    // and gets the plain question below.
    script.expectMessage("Table 'Sizes' is currently used as a scale table for some junctions or materials. Delete "
                         "table?")
        .answer(platform::vbOK);
    form.BTN_DeleteTable.user().click();
    EXPECT_EQ(form.LVW_ScaleTables.count(), 1);
    // The remaining table is still there to show; the grid goes away with the last one.
    EXPECT_TRUE(form.GRD_ScaleTable.visible());
    script.expectMessage("Delete 'Heights' table?").answer(platform::vbOK);
    form.BTN_DeleteTable.user().click();
    EXPECT_EQ(form.LVW_ScaleTables.count(), 0);
    EXPECT_FALSE(form.GRD_ScaleTable.visible());
    const Optimization::CCostManager read = saveAndRead();
    EXPECT_EQ(read.NumberOfScaleTables(), 0);
    ASSERT_EQ(read.NumberOfCostItems(), 1);
    // The item itself survives the deletion, and its table name is set to "None" so that it does
    // not point to a table that is gone.
    EXPECT_EQ(read.CostItem(1)->SizeScaleTable, "None");
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseTablesTest, AClickOnAColumnHeadingSortsAndASecondTurnsTheOrderRound) {
    // The first click sorts upwards, Heights before Sizes, and the second turns this round.
    form.LVW_ScaleTables.user().clickColumn(1);
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Heights");
    form.LVW_ScaleTables.user().clickColumn(1);
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Sizes");
    // A table is found by its name wherever the sort put it.
    form.LVW_ScaleTables.user().click(2);
    // The list now reads Sizes, Heights, so the second row is Heights. Its first Y is changed from
    // 2 to 7, which must not end up in the other table.
    form.GRD_ScaleTable.user().edit(1, 2, "7");
    const Optimization::CCostManager read = saveAndRead();
    const CRawDataSet* heights = read.ScaleTableData(read.GetScaleTableIndex(path_, "Heights"));
    ASSERT_NE(heights, nullptr);
    EXPECT_FLOAT_EQ(heights->YValue(1, 1), 7.0f);
}

TEST_F(CostDatabaseTablesTest, TheSummaryListsTheItemsAndIsCopiedAndSaved) {
    form.TAB_Specs.user().choose(8);
    // The fan's name "Compressor/Fan, ALL" gives two levels of the tree. Its line below ends with
    // the table that scales it.
    EXPECT_EQ(form.SummaryLines(), (std::vector<std::string>{"Junction Costs", "    Compressor/Fan", "        ALL",
                                                             "            Fan install (Installation)= 250 per hp "
                                                             "(Multiplier table: Sizes)"}));
    // Something else on the clipboard first, to show that the copy replaces it.
    platform::system::clipboard().SetText("old");
    form.BTN_CopySummary.user().click();
    EXPECT_EQ(platform::system::clipboard().GetText(),
              "Junction Costs\r\n    Compressor/Fan\r\n        ALL\r\n            Fan install (Installation)= 250 per "
              "hp (Multiplier table: Sizes)");
    const std::string summary = (folder_ / "summary.txt").string();
    script.expectFileDialog("Save Cost Database Summary As").choose(summary);
    form.BTN_SaveSummary.user().click();
    // Binary mode, so that the carriage returns reach the comparison below unchanged.
    std::ifstream file(summary, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // "Junction Costs" has 14 characters, so the first 16 take in the line end as well.
    EXPECT_EQ(text.str().substr(0, 16), "Junction Costs\r\n");
    EXPECT_TRUE(script.done());
}

// Pasted data is the table's: choosing another table keeps it.
TEST_F(CostDatabaseTablesTest, PastedDataIsKeptWhenAnotherTableIsChosen) {
    // Two rows of two columns. Pasted at the first cell they cover both points that the table had,
    // so the row count stays at 2.
    platform::system::clipboard().SetText("5\t0.5\r\n10\t0.75");
    form.GRD_ScaleTable.select(1, 1);
    script.expectPopup("Table").pick(CostDatabaseForm::kPaste);
    form.BTN_EditTableGrid.user().click();
    EXPECT_FALSE(form.IsSaved());
    form.LVW_ScaleTables.user().click(2);
    // Read from the dialog's own manager without a save: the click on the other table alone must
    // have stored the pasted data.
    const CRawDataSet* data = form.Manager().ScaleTableData(form.Manager().GetScaleTableIndex(path_, "Sizes"));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->NumDataPoints(), 2);
    EXPECT_FLOAT_EQ(data->XValue(2), 10.0f);
    EXPECT_FLOAT_EQ(data->YValue(2, 1), 0.75f);
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseTablesTest, TheTableGridHasThePreferredRowsAndThePictureOpensTheMenu) {
    const int16_t savedRows = FoundationState().MaxDataPointsInTables;
    // Changed before the click because the grid takes its number of rows when a table is shown,
    // and put back right after it.
    FoundationState().MaxDataPointsInTables = 20;
    form.LVW_ScaleTables.user().click(2);
    FoundationState().MaxDataPointsInTables = savedRows;
    // The 20 rows of the setting and one row of headings.
    EXPECT_EQ(form.GRD_ScaleTable.rows(), 21);
    EXPECT_EQ(form.GRD_ScaleTable.textMatrix(20, 0), "20");
    EXPECT_TRUE(form.PIC_ButtonImage.visible());
    platform::system::clipboard().SetText("");
    script.expectPopup("Table").pick(CostDatabaseForm::kCopy);
    form.GRD_ScaleTable.select(1, 1);
    form.PIC_ButtonImage.user().click();
    // The copy starts at the selected cell with the first point, 1 and 2 with a tab between them,
    // followed by a carriage return.
    EXPECT_EQ(platform::system::clipboard().GetText().substr(0, 4), "1\t2\r");
    EXPECT_TRUE(script.done());
}

TEST_F(CostDatabaseTablesTest, ANominalDiameterIsInsertedInTheTablesUnitsAndKept) {
    ASSERT_TRUE(form.BTN_NominalDiameter.visible());
    Grid& g = form.GRD_ScaleTable;
    // Column 2 holds the Y values, so the insertion is refused before the materials are looked at.
    g.select(3, 2);
    script.expectMessage("The cursor must be in the diameter column in order to insert a diameter.");
    form.BTN_NominalDiameter.user().click();
    // The selection offers the program's pipe materials and not those of the cost database, so
    // this global catalog is replaced for the test and put back afterwards.
    const std::vector<CPipeMaterial> savedCatalog = PipesState().PipeMaterials;
    const int16_t savedCount = PipesState().NumPipeMaterials;
    // An empty catalog still has its placeholder at index 0; the count of 0 is what says that
    // there are no materials.
    PipesState().PipeMaterials.assign(1, CPipeMaterial{});
    PipesState().NumPipeMaterials = 0;
    g.select(3, 1);
    script.expectMessage(
        "There are no materials in the pipe material database from which to choose. Cannot select a nominal "
        "diameter.");
    form.BTN_NominalDiameter.user().click();
    for (const char* name : {"Copper", "Steel"}) {
        CPipeMaterial m;
        m.Name(name);
        CPipeSize& size = m.PipeSize(m.AddNewSize("2 in"));
        CPipeType& type = size.PipeType(size.AddNewType("STD"));
        // The two materials differ in inside diameter, so the number inserted shows which of them
        // was taken.
        type.ID = std::string(name) == "Steel" ? 2.067f : 1.985f;
        type.IDUnits = "inches";
        PipesState().PipeMaterials.push_back(m);
    }
    PipesState().NumPipeMaterials = 2;
    ASSERT_GE(CommonControls::FindComboIndexByText(form.CMB_ScaleTableUnits, "feet", false, false), 0);
    form.CMB_ScaleTableUnits.user().choose("feet");
    script.onModal<DiameterForm>([](DiameterForm& f) {
        // Steel is preselected although Copper comes first in the catalog, so OK inserts 2.067
        // inches.
        EXPECT_EQ(f.CMB_Material.text(), "Steel");
        f.BTN_OK.user().click();
    });
    form.BTN_NominalDiameter.user().click();
    PipesState().PipeMaterials = savedCatalog;
    PipesState().NumPipeMaterials = savedCount;
    // 2.067 inches in feet.
    EXPECT_NEAR(std::stod(g.textMatrix(3, 1)), 2.067 / 12.0, 1e-5);
    EXPECT_FALSE(form.IsSaved());
    // Kept without a further edit when another table is shown.
    form.LVW_ScaleTables.user().click(2);
    const CRawDataSet* data = form.Manager().ScaleTableData(form.Manager().GetScaleTableIndex(path_, "Sizes"));
    ASSERT_NE(data, nullptr);
    // The two points of the table and the new one, which is kept although it has a diameter and no
    // value yet.
    ASSERT_EQ(data->NumDataPoints(), 3);
    EXPECT_NEAR(data->XValue(3), 2.067 / 12.0, 1e-5);
    EXPECT_TRUE(script.done());
}

// Fittings are named in the summary through the program's fittings catalog; one it does not hold is left out.
TEST_F(CostDatabaseFormTest, TheSummaryNamesFittingsByTheProgramsCatalog) {
    // The summary takes fitting names from the program's catalog, so the test moves the real one
    // aside and sets up its own with a single fitting, 200010.
    std::unique_ptr<CAddLossMgr> savedCatalog = std::move(PipesState().AddLossMgr);
    PipesState().AddLossMgr = std::make_unique<CAddLossMgr>();
    PipesState().AddLossMgr->SetCategoryParentMgr(PipesState().AddLossMgr.get());
    std::istringstream section("[ADDITIONAL LOSSES]\nNumber= 1\n2,200010,0,2,Globe,None,0,0,Globe,Mine,1,9\n");
    ReadAddLossSection(*PipesState().AddLossMgr, section, 0, true);
    const CAddLoss* globe = PipesState().AddLossMgr->AddLossItem(PipesState().AddLossMgr->GetAddLossIndex(200010));
    ASSERT_NE(globe, nullptr);
    // Both texts are copied here because the catalog that `globe` points into is gone before they
    // are compared.
    const std::string category = CAddLossMgr::GetAddLossCatText(globe->Category, 0);
    const std::string name = globe->GetDisplayName(2, true);

    Optimization::CCostManager original;
    // The first number is not in the catalog. Its item is still loaded, as the two cost groups
    // below show, but the summary leaves it out.
    for (const char* id : {"999999", "200010"}) {
        Optimization::NewCostItem fitting;
        fitting.RefersToType = Optimization::RefersTo::Fitting;
        fitting.RefersToName = id;
        fitting.Name = "Valve body";
        fitting.CostID = 10010101;
        fitting.CostValue = 12.0f;
        fitting.DependentUnits = "NA";
        fitting.Material = "Steel";
        fitting.MaterialSize = "All Sizes";
        fitting.MaterialType = "All Types";
        original.AddAddLossCost(fitting);
    }
    Optimization::CostDatabaseHeader header;
    header.Description = "Fitting costs";
    header.EngDataFileName = engineering_;
    header.EngDataDescription = "Plant Engineering";
    std::ostringstream out;
    Optimization::WriteCostDatabase(out, header, original, "old.kzq");
    openAny(form, write("fittings.kzq", out.str()));
    ASSERT_EQ(form.Manager().NumberOfCostGroups(), 2);
    form.TAB_Specs.user().choose(8);
    // The tree has been filled by now, so the catalog is no longer needed. This assignment
    // destroys the test's own, and `globe` must not be used after it.
    PipesState().AddLossMgr = std::move(savedCatalog);
    // A fitting's item names its cost type and its material, not its own name.
    EXPECT_EQ(form.SummaryLines(),
              (std::vector<std::string>{"Fittings/Losses Costs", "    " + category, "        " + name,
                                        "            Material (Steel, All Sizes, All Types) =12 per item"}));
    // The tree buttons: nothing selected yet, then the fitting's node with its item below.
    const TreeView& t = form.TVW_Summary;
    EXPECT_FALSE(form.BTN_ExpandTree[8].enabled());
    // A fitting's node is found by a key made of its category and its display name.
    const int fittingNode = t.find("alt" + category + "-n" + name);
    ASSERT_GE(fittingNode, 0);
    form.TVW_Summary.user().click(fittingNode);
    EXPECT_TRUE(form.BTN_ExpandTree[8].enabled());
    EXPECT_TRUE(form.BTN_CollapseTree[8].enabled());
    EXPECT_TRUE(form.BTN_ExpandNode[8].enabled());
    form.BTN_CollapseTree[8].user().click();
    EXPECT_FALSE(t.expanded(t.find("AddLossCosts")));
    form.BTN_ExpandTree[8].user().click();
    EXPECT_TRUE(t.expanded(t.find("AddLossCosts")));
    EXPECT_TRUE(script.done());
}

// A knowledge-base file's items are listed one by one under the object they price.
TEST_F(CostDatabaseFormTest, AKnowledgeBaseSummaryListsEachItemUnderItsObject) {
    // Two items for Steel. The first has table data and is listed as a cost table, the second has
    // the single value 55 and shows it in its line.
    const std::string path =
        write("costs.kbc", "kb\n\n[GENERAL]\nDatabaseType=4\n\n[PIPE COST DATA]\nNumber= 2\n"
                           "0,2,1,12,10010301,Steel,1 inch,STD,1,0,100,feet,None,1,2,inches,None,1,100,3,300\n"
                           "0,2,1,13,10010301,Steel,SingleItem,STD,0,55\n");
    openAny(form, path);
    ASSERT_EQ(form.Manager().NumberOfCostItems(), 2);
    ASSERT_TRUE(form.Manager().CostItem(1)->IsKBaseCost);
    // The second record has no units in the file, so the expected text uses those that the manager
    // gave the item on reading.
    const std::string units = form.Manager().CostItem(2)->DependentUnits;
    form.TAB_Specs.user().choose(8);
    EXPECT_EQ(form.SummaryLines(),
              (std::vector<std::string>{"Pipe Costs", "    Steel", "        Material=  Cost Table: Material - Steel",
                                        "        Material= 55 per " + units}));
    const TreeView& t = form.TVW_Summary;
    // The two items have the same caption start and the same parent. The item's number in the key
    // keeps their nodes apart.
    EXPECT_GE(t.find("Steel-c2"), 0);
    EXPECT_TRUE(script.done());
}

}  // namespace costdatabaseform
