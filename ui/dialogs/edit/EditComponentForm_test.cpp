// The Component Database window on a user database file with two valve components and one orifice component.
#include "ui/dialogs/edit/EditComponentForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/databases/DatabaseLinks.h"
#include "files/databases/Databases.h"
#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTestSupport.h"
#include "platform/ui/TestScript.h"
#include "files/databases/DatabaseEdits.h"
#include "fluids/dialogs/NameForm.h"
#include "model/compressors/CJctCompressor.h"
#include "ui/common/JunctionDialog.h"
#include "ui/compressor/CompressorForm.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JunctionsState.h"
#include "files/databases/DatabasesState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace edit_component_test {

using namespace platform::ui;

// Fixture with two connected databases: user.dat, which holds three components, and empty.dat,
// which holds none. The same components exist twice, as text in user.dat and as objects in the
// program-wide CustomJcts library, and the tests check that an edit reaches both. Tests queue
// expected messages and dialogs on script before the click that raises them, because a modal
// window runs inside that click.
class ComponentDatabase : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    ComponentDatabase() {
        Version::SetVersionInfo();
        // The names here must match the CustomName values pushed below, since the file and the
        // library describe the same components.
        folder.write("user.dat", "Component Test Database\n\n[Valve List]\nNumber= 2\nGate A,16040007, 3 ,0,Plant\n"
                                 "Globe B,16040007, 3 ,0,Plant\n\n[Orifice List]\nNumber= 1\nPlate C,16040007, 3 ,0,Plant\n");
        folder.write("empty.dat", "Empty Database\n");
        // The database list and the component library are program-wide state, so leftovers are
        // cleared before the fixture adds its own entries.
        DatabasesState().Databases.Clear();
        DatabasesState().Databases.Add(connection((folder.path() / "user.dat").string(), "Plant Components"));
        DatabasesState().Databases.Add(connection((folder.path() / "empty.dat").string(), "Empty Components"));
        // Slot 0 is a null filler, so Gate A, Globe B and Plate C land at positions 1, 2 and 3.
        // The window uses position 0 to mean that no component is selected.
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        for (auto [type, name] : {std::pair{8, "Gate A"}, {8, "Globe B"}, {12, "Plate C"}}) {
            auto component = std::make_shared<CCustomJct>();
            component->JctType = static_cast<int16_t>(type);
            component->CustomName = name;
            // 1 is the position of "Plant Components" in the database list, so all three
            // components belong to it and "Empty Components" stays without any.
            component->DBSourceNum = 1;
            JunctionsProgramState().CustomJcts.push_back(component);
        }
    }
    // Puts the shared state back to no databases and a library with only its filler slot, so
    // nothing carries over into the next test.
    ~ComponentDatabase() override {
        DatabasesState().Databases.Clear();
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
    }
    // Builds a database entry from a comma-separated info line. The description is its fourth
    // field and is the text the tests choose in CMB_DataBase.
    static CDatabaseObject connection(const std::string& path, const std::string& description) {
        CDatabaseObject db;
        db.ParseDBInfo("1,2,1," + description + ",1,2,None", path);
        return db;
    }
    // Kept apart from the constructor so that derived fixtures can add their components first; the
    // tree is then filled from the finished library.
    void open() {
        form = std::make_unique<EditComponentForm>(OpenModel());
        form->Load();
        form->Show();
    }
    std::vector<std::string> rootTexts() const {
        std::vector<std::string> texts;
        for (int node : form->TVW_JunctionTypes.roots()) texts.push_back(form->TVW_JunctionTypes.node(node).text);
        return texts;
    }
    // Finds a node by its exact text, so a type node, whose text ends in a count such as " (2)",
    // is not mistaken for a component. Nodes are numbered from 1, which leaves 0 free to mean not
    // found.
    int nodeNamed(const std::string& text) const {
        for (int n = 1; n <= form->TVW_JunctionTypes.nodeCount(); ++n)
            if (form->TVW_JunctionTypes.node(n).text == text) return n;
        return 0;
    }
    // Reads the file from disk on each call, so a text kept from before a click can be compared
    // with what the click left behind.
    std::string userFile() const { return testsupport::readWholeFile(folder.path() / "user.dat"); }

    testsupport::TempFolder folder{"stravo-component-editor"};
    ConnectedEngineeringDatabases connected;
    // Holds the address of connected, so it must be declared after it. Members are destroyed in
    // reverse order: the form goes first, then this link, then connected and the folder.
    EngineeringDatabasesLink::Scoped connectedLink{&connected};
    std::unique_ptr<EditComponentForm> form;
    TestScript script;
};

TEST_F(ComponentDatabase, TypesWithComponentsShowTheirCounts) {
    open();
    ASSERT_EQ(form->CMB_DataBase.listCount(), 2);
    EXPECT_EQ(form->ChosenDatabase(), 1);
    EXPECT_EQ(rootTexts(), (std::vector<std::string>{COMPDATA::GetJunctionTypeName(8) + " (2)",
                                                     COMPDATA::GetJunctionTypeName(12) + " (1)"}));
    // Two type nodes plus three component nodes.
    EXPECT_EQ(form->TVW_JunctionTypes.nodeCount(), 5);
    EXPECT_TRUE(form->BTN_EditData.enabled());
    EXPECT_EQ(form->LBL_JunctionTypes.caption(), "Components in &Local Database");
    // Choosing through user() acts as the user would, so the form's own handling of the change has
    // to rebuild the tree.
    form->CMB_DataBase.user().choose("Empty Components");
    EXPECT_EQ(form->TVW_JunctionTypes.nodeCount(), 0);
    EXPECT_EQ(form->LBL_JunctionTypes.caption(), "No components in this database yet: Database > Add Component to "
                                                 "Database... adds the selected junction.")
        << "the window says why it is empty";
    EXPECT_FALSE(form->TVW_JunctionTypes.visible()) << "no blank room where the tree would be";
    EXPECT_FALSE(form->BTN_EditData.enabled());
    EXPECT_FALSE(form->BTN_ChangeName.enabled());
    EXPECT_FALSE(form->BTN_DeleteSelected.enabled());
}

TEST_F(ComponentDatabase, TheTypesPictureStandsOnlyOnceAnEntryIsChosen) {
    open();
    EXPECT_FALSE(form->IMG_Junction.visible()) << "an empty square before any choice";
    form->TVW_JunctionTypes.user().click(nodeNamed("Globe B"));
    // Compares the two states instead of demanding a picture, so the test holds whether or not one
    // is available for the type.
    EXPECT_EQ(form->IMG_Junction.visible(), !form->IMG_Junction.picture().empty());
}

TEST_F(ComponentDatabase, DeleteAsksWithNoAsTheDefault) {
    open();
    // Nothing is selected yet, so the first click must end in this message and not in the question
    // about deleting.
    script.expectMessage("First select a component to delete.");
    form->BTN_DeleteSelected.user().click();
    form->TVW_JunctionTypes.user().click(nodeNamed("Globe B"));
    const std::string before = userFile();
    script.expectMessage("Do you want to permanently delete the following component from the database?\n\nGlobe B")
        .answer(platform::vbNo);
    form->BTN_DeleteSelected.user().click();
    ASSERT_FALSE(script.messages().empty());
    // The style is a set of flags, so the bit is masked out. The second button of a Yes/No box is
    // No, which makes Enter the harmless answer.
    EXPECT_NE(script.messages().back().style & platform::vbDefaultButton2, 0);
    EXPECT_EQ(userFile(), before);
    EXPECT_NE(nodeNamed("Globe B"), 0);

    script.expectMessage("Do you want to permanently delete").answer(platform::vbYes);
    form->BTN_DeleteSelected.user().click();
    EXPECT_EQ(nodeNamed("Globe B"), 0);
    // One of the two components of type 8 is gone, so the first type node must count down from 2
    // to 1.
    EXPECT_EQ(rootTexts().front(), COMPDATA::GetJunctionTypeName(8) + " (1)");
    EXPECT_EQ(userFile().find("Globe B"), std::string::npos);
    // The filler slot plus the two components left: the deleted entry is removed from the library
    // and does not stay behind as a null.
    EXPECT_EQ(JunctionsProgramState().CustomJcts.size(), 3u);
}

TEST_F(ComponentDatabase, RenameWritesTheNewNameToTheFileAndTheTree) {
    open();
    const int node = nodeNamed("Plate C");
    form->TVW_JunctionTypes.user().click(node);
    script.onModal<NameForm>([](NameForm& names) {
        EXPECT_EQ(names.caption(), "Custom " + COMPDATA::GetJunctionTypeName(12) + " Name");
        EXPECT_EQ(names.TXT_Name.text(), "Plate C");
        names.TXT_Name.user().type("Plate D");
        names.BTN_OK.user().click();
    });
    form->BTN_ChangeName.user().click();
    // Looked up by the old node number, which shows that the node was renamed in place and the
    // tree kept its numbering.
    EXPECT_EQ(form->TVW_JunctionTypes.node(node).text, "Plate D");
    // Searching for the name together with the field after it shows that the component's own line
    // was changed.
    EXPECT_NE(userFile().find("Plate D,16040007"), std::string::npos);
    EXPECT_EQ(JunctionsProgramState().CustomJcts[3]->CustomName, "Plate D");
    // A type node selected: nothing to rename.
    form->TVW_JunctionTypes.user().click(form->TVW_JunctionTypes.roots().front());
    form->BTN_ChangeName.user().click();
}

class CompressorComponent : public ComponentDatabase {
protected:
    // The factory for type 17 is registered in the initializer list because the body already
    // creates such a junction. It stays registered until the fixture is destroyed, so the dialog
    // can create compressors too.
    CompressorComponent() : compressorMaker_(17, &MakeJctCompressor) {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().Junctions[1] = junction(17, 5, 1);
        model.JunctionList().NumJcts = 1;
        // Starts at a nonzero value so that the check for 0 proves the save set it.
        int16_t err = 5;
        CUSTOM::SaveJunctionAsCustomComponent(OpenModel(), 1, 1, "Blower", false, err);
        EXPECT_EQ(err, 0);
        // The junction was needed only as the source of the component. The model is left with no
        // junctions and a plain object in slot 0, whose type the test reads after the edit.
        model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = 0;
    }
    ~CompressorComponent() override { model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>()); }

private:
    JctTypeFactory::Scoped compressorMaker_;
};

// A compressor without curves lacks required data: it opens in its dialog and is never written back.
TEST_F(CompressorComponent, AComponentLackingRequiredDataIsNotWrittenBack) {
    // Taken after the constructor saved "Blower", so the text already contains the incomplete
    // component.
    const std::string before = userFile();
    open();
    const int node = nodeNamed("Blower");
    ASSERT_GT(node, 0);
    form->TVW_JunctionTypes.user().click(node);
    // Set inside the dialog handler; without it the test could not tell that the dialog really
    // opened.
    bool shown = false;
    script.onModal<CompressorForm>([&](CompressorForm& dialog) {
        shown = true;
        EXPECT_EQ(dialog.FormUsage(), Junction::kUsageComponentEntry);
        dialog.BTN_OK.user().click();
    });
    script.expectMessage("The junction cannot be updated because it is lacking required data.");
    form->BTN_EditData.user().click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(userFile(), before);
    EXPECT_EQ(model.JunctionList().Junctions[0]->JctType, 0);  // the scratch junction released
}

// A complete compressor component, "Blower", used by three junctions of the model and by one whose component
// name differs only in case.
class UsedCompressorComponent : public ComponentDatabase {
protected:
    // Fills in one compressor completely, saves it as the component, then replaces it with four
    // junctions built from its record. The record has to be taken before the list is reassigned,
    // because that drops the source junction.
    UsedCompressorComponent() : compressorMaker_(17, &MakeJctCompressor) {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().Junctions[1] = junction(17, 5, 1);
        CJctCompressor& c = compressorOf(*model.JunctionList().Junctions[1]);
        c.FlowUnits = "ft3/sec";
        c.PressureUnits = "psid";
        c.PowerUnits = "Percent";
        c.AddPumpConfig();
        // Configurations are numbered from 1, while the curve constants below are numbered from 0.
        c.CompConfig(1)->RPM = 1750.0f;
        c.CompConfig(1)->NumCurveFitConsts = 2;
        c.CompConfig(1)->CurveFitConstant(0, 40.0f);
        c.CurrentConfig = 1;
        model.JunctionList().NumJcts = 1;
        int16_t err = 5;
        CUSTOM::SaveJunctionAsCustomComponent(OpenModel(), 1, 1, "Blower", false, err);
        EXPECT_EQ(err, 0);
        const std::string record = model.JunctionList().Junctions[1]->BuildData(false);
        model.JunctionList().Junctions.assign(5, nullptr);
        for (int16_t j = 1; j <= 4; ++j) {
            model.JunctionList().Junctions[static_cast<size_t>(j)] = junction(17, static_cast<int16_t>(10 * j), j);
            model.JunctionList().Junctions[static_cast<size_t>(j)]->ParseData(model.PipeGroups(), model.RawData(), record, false, 0);
            // The record comes from junction number 5, so number and index are set again after it
            // is parsed. For j = 3 the junction ends up as number 30 at index 3.
            model.JunctionList().Junctions[static_cast<size_t>(j)]->Number(model.JunctionList(), model.RawData(), static_cast<int16_t>(10 * j));
            model.JunctionList().Junctions[static_cast<size_t>(j)]->JctIndex(j);
            model.JunctionList().Junctions[static_cast<size_t>(j)]->CustomName = j == 4 ? "BLOWER" : "Blower";
        }
        model.JunctionList().Junctions[0] = std::make_shared<CJctCommon>();
        model.JunctionList().NumJcts = 4;
    }
    ~UsedCompressorComponent() override {
        model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = 0;
    }
    // The cast result is dereferenced at once, so callers must pass a junction whose specific type
    // is a compressor.
    static CJctCompressor& compressorOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctCompressor*>(jct.SpecificJunctionType());
    }
    // Opens "Blower" in its dialog, makes it polytropic with n = 1.25 and presses OK; the questions come after.
    void editBlower(const std::function<void()>& questions) {
        open();
        const int node = nodeNamed("Blower");
        // A failed assertion leaves only this helper, not the calling test; the questions are then
        // never queued.
        ASSERT_GT(node, 0);
        form->TVW_JunctionTypes.user().click(node);
        script.onModal<CompressorForm>([](CompressorForm& dialog) {
            dialog.OPT_Thermal[1].user().click();
            dialog.TXT_PolytropicConstant.user().type("1.25");
            dialog.BTN_OK.user().click();
        });
        // Runs after the dialog is scripted and before the click, so the expected questions stand
        // in the order in which the window raises them.
        questions();
        form->BTN_EditData.user().click();
    }

private:
    JctTypeFactory::Scoped compressorMaker_;
};

TEST_F(UsedCompressorComponent, AnEditReachesTheFileAndTheThreeJunctionsNamingItExactly) {
    const std::string before = userFile();
    editBlower([this] {
        script.expectMessage("The junction data has been changed. Would you like to update the database file?")
            .answer(platform::vbYes);
        script.expectMessage("Do you want to update the junctions in the current scenario with the new data?")
            .answer(platform::vbYes);
    });
    // Shows that both questions were really asked; an expectation left over would mean a step was
    // skipped.
    EXPECT_TRUE(script.done());
    EXPECT_NE(userFile(), before);
    for (int16_t j = 1; j <= 3; ++j) {
        EXPECT_EQ(compressorOf(*model.JunctionList().Junctions[static_cast<size_t>(j)]).ThermalEffType, 1) << j;
        EXPECT_FLOAT_EQ(compressorOf(*model.JunctionList().Junctions[static_cast<size_t>(j)]).PolytropicConstant(), 1.25f) << j;
        EXPECT_EQ(model.JunctionList().Junctions[static_cast<size_t>(j)]->CustomName, "Blower") << j;
    }
    // "BLOWER" differs only in case and keeps thermal type 0, so the name comparison must be
    // case-sensitive.
    EXPECT_EQ(compressorOf(*model.JunctionList().Junctions[4]).ThermalEffType, 0);
    EXPECT_EQ(model.JunctionList().Junctions[4]->CustomName, "BLOWER");
}

TEST_F(UsedCompressorComponent, NoToTheModelQuestionUpdatesTheFileOnly) {
    const std::string record = model.JunctionList().Junctions[1]->BuildData(false);
    editBlower([this] {
        script.expectMessage("Would you like to update the database file?").answer(platform::vbYes);
        script.expectMessage("Do you want to update the junctions").answer(platform::vbNo);
    });
    EXPECT_TRUE(script.done());
    // Comparing whole records catches a change to any field the record holds, not just the two
    // that were edited.
    EXPECT_EQ(model.JunctionList().Junctions[1]->BuildData(false), record);
}

TEST_F(UsedCompressorComponent, NoToTheFileQuestionWritesNothing) {
    const std::string before = userFile();
    const std::string record = model.JunctionList().Junctions[1]->BuildData(false);
    // Only the file question is scripted: after No there, the question about the model's junctions
    // is not expected.
    editBlower([this] { script.expectMessage("Would you like to update the database file?").answer(platform::vbNo); });
    EXPECT_TRUE(script.done());
    EXPECT_EQ(userFile(), before);
    EXPECT_EQ(model.JunctionList().Junctions[1]->BuildData(false), record);
}

}  // namespace edit_component_test
