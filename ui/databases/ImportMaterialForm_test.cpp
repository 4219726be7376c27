// The pipe material import dialog reading files into the library, driven as a user.
#include "ui/databases/ImportMaterialForm.h"

#include <gtest/gtest.h>

#include "foundation/Version.h"
#include "platform/ui/TestScript.h"
#include "ui/databases/MaterialEditForm.h"
#include "ui/databases/MaterialEditorTestSupport.h"
#include "model/pipes/PipesState.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

using namespace platform::ui;

namespace {

// Each test drives the dialog through scripted user actions, with the expected file choices and
// messages queued in script before the click that causes them.
class MaterialImport : public materialtest::MaterialLibraryTest {
protected:
    // The file the user will choose in the next file dialog.
    void expectFile(const std::string& contents) {
        // The counter gives each file its own name, sizes1.csv, then sizes2.csv, so one test can
        // queue several imports without overwriting a file.
        const std::string name = "sizes" + std::to_string(++files_) + ".csv";
        folder.write(name, contents);
        script.expectFileDialog("Import File").choose((folder / name).string());
    }
    // Opens the dialog, enters a friction value and imports the file the script chooses.
    void runImport(const std::string& roughness = "0.0018") {
        ImportMaterialForm form(testsupport::UnitFamiliesOfItsOwn());
        form.Load();
        form.Show();
        form.TXT_Roughness.user().type(roughness);
        form.BTN_Import.user().click();
        // Holds for imports that reach the completion message, since these unload the dialog
        // themselves; a test whose import is refused has to drive the form itself.
        EXPECT_FALSE(form.isLoaded());
    }
    static std::string question(int line) {
        // The text has to match the dialog's message exactly, including the two spaces after
        // "continue", which come from joining two literals there.
        return "A negative or zero diameter was detected in your input file on line " + std::to_string(line) +
               ". This entry will be discarded. Do you want " + Version::Texts().AppTitle + " to continue  reading the file?";
    }
    // Looked up afresh on each call, because the position exists only after an import; the tests
    // assert that it is above 0 before using it as an index.
    static int16_t brass() { return CUSTOM::FindPipeMaterialByName("Brass"); }

    TestScript script;
    int files_ = 0;
};

TEST_F(MaterialImport, HeaderLineIsReportedAndTheRestImportedWithoutAMaterialRecord) {
    expectFile("Material,Size,Type,ID\nBrass,1 inch,K,0.995\r\nBrass,2 inch,K,1.985,0.083\n");
    script.expectMessage(question(1)).answer(platform::vbYes);
    script.expectMessage("Pipe material data file import complete.");
    runImport();
    ASSERT_GT(brass(), 0);
    const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(brass())];
    EXPECT_EQ(m.MSTSourceDBIndex, 2);
    EXPECT_EQ(m.NumFrictionDataSets(), 0);
    ASSERT_EQ(m.NumSizes(), 2);
    // Size 2 comes from the third line, whose optional fifth column gives the wall thickness
    // 0.083.
    EXPECT_FLOAT_EQ(m.PipeSize(2).PipeType(1).ID, 1.985f);
    EXPECT_FLOAT_EQ(m.PipeSize(2).PipeType(1).WallThickness(), 0.083f);
    EXPECT_EQ(m.PipeSize(2).PipeType(1).MSTSourceDBIndex, 2);
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialImport, FirstLineGivesTheFrictionSetAndASecondImportAddsNoDuplicates) {
    const std::string file = "Brass,1 inch,K,0.995\nBrass,1 inch,L,1.025\nBrass,2 inch,K,1.985\n";
    // Both imports are queued before either runs; each uses its own copy of the same contents.
    for (int i = 0; i < 2; ++i) {
        expectFile(file);
        script.expectMessage("Pipe material data file import complete.");
    }
    runImport();
    runImport();
    ASSERT_GT(brass(), 0);
    // The library starts with two materials, so Brass makes three, and the second import must not
    // make four.
    EXPECT_EQ(PipesState().NumPipeMaterials, 3);
    const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(brass())];
    EXPECT_EQ(m.NumFrictionDataSets(), 1);
    EXPECT_EQ(m.FrictionDescription(1), "Standard");
    EXPECT_FLOAT_EQ(m.FrictionValue(1), 0.0018f);
    // Three lines give two sizes, because K and L share the 1 inch size, which therefore holds two
    // types.
    ASSERT_EQ(m.NumSizes(), 2);
    EXPECT_EQ(m.PipeSize(1).NumTypes(), 2);
    EXPECT_TRUE(script.done());
}

// A friction value typed in millimetres is kept in millimetres; in feet it is the typed number over 304.8.
TEST_F(MaterialImport, TheFrictionValueKeepsTheUnitTyped) {
    expectFile("Brass,1 inch,K,0.995\n");
    script.expectMessage("Pipe material data file import complete.");
    ImportMaterialForm form(testsupport::UnitFamiliesOfItsOwn());
    form.Load();
    form.Show();
    form.TXT_Roughness.user().type("0.05");
    form.CMB_RoughnessUnits.user().choose("mm");
    // The control converts for the solver: 0.05 / 304.8 is about 0.000164 feet. The import must
    // ignore this converted value and keep what was typed.
    EXPECT_NEAR(form.roughness.inSolverUnit().value_or(0), 0.05 / 304.8, 1e-9);
    form.BTN_Import.user().click();
    ASSERT_GT(brass(), 0);
    const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(brass())];
    ASSERT_EQ(m.NumFrictionDataSets(), 1);
    EXPECT_FLOAT_EQ(m.FrictionValue(1), 0.05f);
    EXPECT_EQ(m.FrictionValueUnits(1), "mm");
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialImport, NoStopsTheReadingAndKeepsTheLinesAlreadyRead) {
    expectFile("Brass,1 inch,K,0.995\nBrass,2 inch,K,0\nBrass,3 inch,K,2.9\n");
    script.expectMessage(question(2)).answer(platform::vbNo);
    script.expectMessage("Pipe material data file import complete.");
    runImport();
    ASSERT_GT(brass(), 0);
    EXPECT_EQ(PipesState().PipeMaterials[static_cast<size_t>(brass())].NumSizes(), 1);
    // The one beep belongs to the refused line; the completion message adds none.
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialImport, ZeroFrictionValueIsRefusedBeforeAFileIsChosen) {
    TestScript local;
    local.expectMessage("A negative or zero roughness height is not accepted.");
    // The friction box is left as it loads, and that must be refused without a file dialog
    // opening, since none is scripted.
    ImportMaterialForm form(testsupport::UnitFamiliesOfItsOwn());
    form.Load();
    form.Show();
    form.BTN_Import.user().click();
    EXPECT_TRUE(form.isLoaded());
    // Two is the count the fixture starts with, so nothing was imported.
    EXPECT_EQ(PipesState().NumPipeMaterials, 2);
    EXPECT_TRUE(local.done());
    form.Unload();
}

// Closing and importing have different limits: -1 blocks both, while 0 lets the dialog close but
// would not let it import.
TEST_F(MaterialImport, CloseRefusesANegativeFrictionValue) {
    ImportMaterialForm form(testsupport::UnitFamiliesOfItsOwn());
    form.Load();
    form.Show();
    form.TXT_Roughness.user().type("-1");
    script.expectMessage("A Roughness less than 0 is not allowed. Please enter a new Roughness.");
    form.BTN_Close.user().click();
    EXPECT_TRUE(form.isLoaded());
    form.TXT_Roughness.setText("0");
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialImport, GeometryChangesTheInstructionsAndTheUnitBoxes) {
    ImportMaterialForm form(testsupport::UnitFamiliesOfItsOwn());
    // The defaults are checked before Show, because Load alone has to set them.
    form.Load();
    EXPECT_EQ(form.caption(), "Import Material Data File");
    EXPECT_EQ(form.CMB_SeparationType.text(), "Comma");
    EXPECT_EQ(form.TXT_Description.text(), "Standard");
    EXPECT_FALSE(form.CMB_NonCylinder1Units.enabled());
    EXPECT_EQ(form.LBL_Instructions.caption(),
              "Pipe material must be in the following order, with all elements in the same row:\n\n1) Material Name\n"
              "2) Nominal Size\n3) Type, Class or Schedule\n4) Inner Diameter\n5) Wall Thickness (optional)");
    form.Show();
    // Choosing as a user raises the Click event, which is what updates the labels and the area
    // unit box.
    form.CMB_Geometry.user().choose("Noncylindrical Pipe");
    EXPECT_TRUE(form.CMB_NonCylinder1Units.enabled());
    EXPECT_EQ(form.LBL_DiameterUnits.caption(), "Wetted Perimeter Units:");
    EXPECT_NE(form.LBL_Instructions.caption().find("\n4) Flow Area\n5) Wetted Perimeter\n6) Wall Thickness (optional)"),
              std::string::npos);
    form.CMB_Geometry.user().choose("Rectangular Duct");
    EXPECT_EQ(form.LBL_DiameterUnits.caption(), "Duct Width Units:");
    EXPECT_FALSE(form.CMB_NonCylinder1Units.enabled());
    form.Unload();
}

TEST_F(MaterialImport, TheEditorRebuildsItsTreeAfterAnImport) {
    // Registered before the button is clicked, because that click does not return until the modal
    // import dialog has ended; the handler plays the user inside it.
    script.onModal<ImportMaterialForm>([this](ImportMaterialForm& f) {
        folder.write("one.csv", "Brass,1 inch,K,0.995\n");
        f.TXT_Roughness.user().type("0.0018");
        script.expectFileDialog("Import File").choose((folder / "one.csv").string());
        script.expectMessage("Pipe material data file import complete.");
        f.BTN_Import.user().click();
    });
    MaterialEditForm editor{testsupport::UnitFamiliesOfItsOwn()};
    editor.Load();
    editor.Show();
    editor.BTN_ImportFile.user().click();
    EXPECT_TRUE(editor.DatabaseChanged);
    // Brass follows the two materials already in the library, so its first type of its first size
    // is looked for under m3.
    EXPECT_GT(editor.TVW_Materials.find("t1 s1 m3"), 0);
    EXPECT_TRUE(script.done());
    editor.Unload(vbFormCode);
}

}  // namespace
