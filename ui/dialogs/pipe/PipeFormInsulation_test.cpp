/*
 * Plays a user at the pipe dialog and checks how pipe insulation travels between the stored pipe,
 * the simple insulation frame and the wall layer grid. A typical test puts a pipe in the model at
 * index 1, opens the form on its heat transfer tab, works the controls and reads the pipe back
 * after OK. Resistance row 3 is the meeting point: the simple insulation and the first insulation
 * layer of the grid are both stored there. The steel catalog and the insulation library live in
 * the global PipesState, so the fixture sets them up before the form is opened.
 */
#include "ui/dialogs/pipe/PipeForm.h"
#include "files/Model.h"

#include "files/settings/OptionSections.h"

#include "files/settings/SettingsState.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/ThermalProperties.h"
#include "foundation/NumberText.h"
#include "units/UnitsConversion.h"
#include "ui/common/Junction.h"

#include "platform/ui/TestScript.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace insulationtests {

// Steel with a one-constant conductivity of 26; its "1 inch" "STD" type has a 0.133 inch wall and two insulation
// data sets ("Foam" 1.5 inches, the default, and "Wrap" without a thickness) from the database "Lib". The
// insulation library holds "Rockwool" and "Calsil", in that order.
class PipeFormInsulationTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFormInsulationTest() {
        // Highlighting is a shared setting. It starts switched off, so in the highlight test the
        // first F2 turns it on and the second turns it off.
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
        model.PipeGroups().ParameterPrefs.PreferredUnits[Units::DiameterUnits] = "inches";
        // Catalog lists count from 1. Slot 0 is already taken, so this entry lands at index 1,
        // where stdType() looks, while NumPipeMaterials counts the real entries only.
        PipesState().PipeMaterials.emplace_back();
        PipesState().NumPipeMaterials = 1;
        CPipeMaterial& steel = PipesState().PipeMaterials.back();
        steel.Name("Steel");
        // The 26 in this text is the constant conductivity that the grid test later expects in
        // cell (2, 3).
        steel.PhysicalPropertiesText = "1,deg. F,500,0,5,0,lbm/ft3,1,1,490,1,Btu/hr-ft-F,1,1,26,2,None,1,0,"
                                       "3,None,1,0,4,None,1,0,0";
        CPipeSize& size = steel.PipeSize(steel.AddNewSize("1 inch"));
        CPipeType& type = size.PipeType(size.AddNewType("STD"));
        type.ID = 1.049f;
        type.IDUnits = "inches";
        type.WallThicknessUnits("inches");
        type.WallThickness(0.133f);
        // The form lists a data set as its name with the database in brackets, as in "Foam (Lib)".
        // The 0 given for Wrap counts as no thickness, which is what leaves its thickness cell
        // open for typing.
        type.AddInsulationModels("0,Steel,1 inch,STD,1.049,inches,0.133,inches,10,,0,1,Foam,2,Foam,Lib,1.5,inches,"
                                 "Wrap,Lib,0,inches",
                                 1);
        // The library order is not the alphabetical one. This lets a test tell the library's first
        // entry, Rockwool, from the first one in a sorted list, Calsil.
        libraryOf({"Rockwool", "Calsil"});
    }
    // The library is global and would outlive the fixture, so its names are removed for whichever
    // test runs next.
    ~PipeFormInsulationTest() override { libraryOf({}); }

    // Replaces the whole library. Slot 0 gets a blank entry and the names follow from index 1, so
    // two names make three elements but a NumInsulations of 2.
    static void libraryOf(const std::vector<std::string>& names) {
        PipesState().Insulations.assign(1, CInsulation{});
        for (const std::string& name : names) {
            PipesState().Insulations.emplace_back();
            PipesState().Insulations.back().Name = name;
        }
        PipesState().NumInsulations = static_cast<int16_t>(names.size());
    }
    // Each index is 1 because the fixture adds one material with one size and one type, and these
    // lists count from 1.
    static CPipeType& stdType() { return PipesState().PipeMaterials[1].PipeSize(1).PipeType(1); }

    // Adds a pipe with a 2 inch bore and no catalog material. A test that calls this again first
    // resets the pipe list to its slot 0 entry, so that the new pipe is once more at index 1, the
    // one open() edits.
    CPipe& pipe() {
        CPipe& p = addPipe(5);
        p.LengthUnits("feet");
        p.AddLengthSegment(100, 0);
        p.ID(2.0f);
        p.IDUnits("inches");
        return p;
    }
    // The three names must match the catalog entry made in the constructor. With them the form can
    // find the type's insulation data sets and offer "Material Database" as a source.
    CPipe& steelPipe() {
        CPipe& p = pipe();
        p.Material = "Steel";
        p.Size = "1 inch";
        p.MaterialType = "STD";
        p.ID(1.049f);
        return p;
    }
    // Builds a new form each time and drops the previous one, so a second call shows what the
    // model holds by then. The pipe index is set before Show, and tab 2 is the heat transfer tab.
    void open() {
        form = std::make_unique<PipeForm>(OpenModel());
        form->CurrentPipeIndex = 1;
        form->Show();
        form->TAB_Specs.user().choose(2);
    }
    // A form still visible after OK has refused the input, so the last message is printed as the
    // reason. The assertion ends only this helper: the calling test runs on after a failure.
    void ok() {
        form->BTN_OK.user().click();
        ASSERT_FALSE(form->visible()) << answers->lastMessage();
    }
    // Gives the list texts in the order shown, so that comparing them checks sorting as well as
    // content.
    static std::vector<std::string> entries(const ComboBox& combo) {
        std::vector<std::string> texts;
        for (int i = 0; i < combo.listCount(); ++i) texts.push_back(combo.list(i));
        return texts;
    }
    std::unique_ptr<PipeForm> form;
};

// Runs through the four combinations of a catalog pipe and a filled library. "User Specified" is
// offered in each of them, and a database only if it has something to choose from.
TEST_F(PipeFormInsulationTest, TheSourceListOffersOnlyTheSourcesThatHaveData) {
    const struct {
        bool steel, library;
        std::vector<std::string> sources;
    } cases[] = {
        {false, false, {"User Specified"}},
        {false, true, {"Insulation Database", "User Specified"}},
        {true, false, {"Material Database", "User Specified"}},
        {true, true, {"Material Database", "Insulation Database", "User Specified"}},
    };
    for (const auto& c : cases) {
        // Leaves only the slot 0 entry, so that the pipe added next takes index 1 again.
        model.PipeList().Pipes.assign(1, CPipe{});
        c.steel ? steelPipe() : pipe();
        libraryOf(c.library ? std::vector<std::string>{"Rockwool"} : std::vector<std::string>{});
        open();
        // With no insulation type chosen yet, there is nothing to give a source for.
        EXPECT_FALSE(form->CMB_InsulationDataSource.enabled());
        form->CMB_InsulationType.user().choose("External");
        EXPECT_EQ(entries(form->CMB_InsulationDataSource), c.sources);
        // The form starts on "User Specified" even where a database is on offer. That is why the
        // name list stays disabled and the thickness can be typed.
        EXPECT_EQ(form->CMB_InsulationDataSource.text(), "User Specified");
        EXPECT_FALSE(form->CMB_InsulationDataName.enabled());
        EXPECT_TRUE(form->TXT_InsulationThickness.enabled());
        form->BTN_Cancel.user().click();
    }
}

// Checks two things in turn: an OK without changes must give back exactly the same pipe data, and
// a change of source must replace both the name and the thickness of the layer.
TEST_F(PipeFormInsulationTest, ALibraryInsulationLoadsUnchangedAndACatalogDataSetGivesItsThickness) {
    CPipe& p = steelPipe();
    p.SetThicknessUnits("inches");
    CHTResistance& layer = p.HTResistance(3);
    layer.Applied = true;
    // Type 2 is shown as "Insulation Database"; the second half of the test ends with type 1,
    // "Material Database".
    layer.ConductivitySourceType = 2;
    layer.Conductivity = -1;
    // Stored in lower case while the library has "Calsil". The form finds the entry regardless of
    // case, and the unchanged data after OK shows that the stored spelling is kept.
    layer.ConductivitySourceName("calsil");
    layer.Thickness(2.0f);
    layer.ThicknessUnits("inches");
    // Taken before the form opens, so that any value the form rewrites on OK shows up as a
    // difference.
    const std::string before = p.BuildData();
    open();
    EXPECT_EQ(form->CMB_InsulationType.text(), "External");
    EXPECT_EQ(form->CMB_InsulationDataSource.text(), "Insulation Database");
    // The library holds Rockwool first; the list shows the names sorted.
    EXPECT_EQ(entries(form->CMB_InsulationDataName), (std::vector<std::string>{"Calsil", "Rockwool"}));
    EXPECT_EQ(form->CMB_InsulationDataName.text(), "Calsil");
    EXPECT_EQ(form->TXT_InsulationThickness.text(), "2");
    EXPECT_EQ(form->CMB_InsulationThicknessUnits.text(), "inches");
    ok();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);

    // Starts from the pipe just stored, with Calsil at 2 inches. Choosing the catalog drops both
    // and brings in the default data set, Foam at 1.5 inches.
    open();
    form->CMB_InsulationDataSource.user().choose("Material Database");
    EXPECT_EQ(entries(form->CMB_InsulationDataName), (std::vector<std::string>{"Foam (Lib)", "Wrap (Lib)"}));
    EXPECT_EQ(form->CMB_InsulationDataName.text(), "Foam (Lib)");  // the type's default
    EXPECT_EQ(form->TXT_InsulationThickness.text(), "1.5");
    // The thickness belongs to the chosen data set, so the box is locked while Foam is selected.
    EXPECT_FALSE(form->TXT_InsulationThickness.enabled());
    ok();
    const CHTResistance& stored = model.PipeList().Pipes[1].HTResistance(3);
    EXPECT_TRUE(stored.Applied);
    // The layer was loaded as "External", and a change of source must not move it to the inside.
    EXPECT_FALSE(stored.InternalResistanceFlag);
    EXPECT_EQ(stored.ConductivitySourceType, 1);
    EXPECT_EQ(stored.ConductivitySourceName(), "Foam (Lib)");
    EXPECT_FLOAT_EQ(stored.Thickness(), 1.5f);
    EXPECT_EQ(model.PipeList().Pipes[1].ThicknessUnits, "inches");
}

// Emptying the controls is not the same as storing zeros: OK switches the layer off in row 3, and
// the conductivity held there survives.
TEST_F(PipeFormInsulationTest, NoneTakesTheLayerOffAndEmptiesTheForm) {
    CPipe& p = pipe();
    CHTResistance& layer = p.HTResistance(3);
    layer.Applied = true;
    layer.Conductivity = 0.03f;
    layer.Thickness(1.0f);
    open();
    EXPECT_EQ(form->TXT_InsulationThickness.text(), "1");
    form->CMB_InsulationType.user().choose("(None)");
    EXPECT_EQ(form->TXT_InsulationThickness.text(), "");
    EXPECT_FALSE(form->TXT_InsulationThickness.enabled());
    // The list of sources is filled only while a type is chosen, so it is empty again here.
    EXPECT_EQ(form->CMB_InsulationDataSource.listCount(), 0);
    ok();
    EXPECT_FALSE(model.PipeList().Pipes[1].HTResistance(3).Applied);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].HTResistance(3).Conductivity, 0.03f);  // nothing else changes
}

// The simple insulation has room for one layer. Of the two internal layers, 0.5 and 0.25 inches,
// the first is carried over and the second is switched off with its thickness set to 0; the two
// are not added up.
TEST_F(PipeFormInsulationTest, LeavingTheConvectiveModelKeepsOnlyTheFirstLayerAsTheSimpleInsulation) {
    CPipe& p = pipe();
    // Heat transfer model 2 is the convective one, which uses the grid. Isothermal is stored as 1,
    // as checked below.
    p.SetHeatTransferModel(2);
    p.SetThicknessUnits("inches");
    for (int16_t r : {3, 4}) {
        CHTResistance& layer = p.HTResistance(r);
        layer.Applied = true;
        layer.InternalResistanceFlag = true;
        layer.Conductivity = r == 3 ? 0.03f : 0.05f;
        layer.Thickness(r == 3 ? 0.5f : 0.25f);
    }
    open();
    // The text is worked out from the rows: two applied layers, both flagged as internal.
    ASSERT_EQ(form->CMB_NumInsulations.text(), "2 Internal");
    form->CMB_HeatTransferModel.user().choose("Isothermal");
    EXPECT_TRUE(form->FRM_Insulation.visible());
    EXPECT_EQ(form->CMB_InsulationType.text(), "Internal");
    EXPECT_EQ(form->CMB_InsulationDataSource.text(), "User Specified");
    EXPECT_EQ(form->TXT_InsulationThickness.text(), "0.5");
    // The pipe was set up without an ambient temperature, so one is entered before OK.
    form->TXT_TAmb.user().type("70");
    ok();
    const CPipe& stored = model.PipeList().Pipes[1];
    EXPECT_EQ(stored.HeatTransferModel, 1);
    EXPECT_TRUE(stored.HTResistance(3).Applied);
    EXPECT_TRUE(stored.HTResistance(3).InternalResistanceFlag);
    EXPECT_FLOAT_EQ(stored.HTResistance(3).Thickness(), 0.5f);
    EXPECT_FLOAT_EQ(stored.HTResistance(3).Conductivity, 0.03f);
    EXPECT_FALSE(stored.HTResistance(4).Applied);
    EXPECT_FLOAT_EQ(stored.HTResistance(4).Thickness(), 0.0f);
}

// The opposite direction: what was entered in the simple frame must appear in grid row 3 and from
// there reach the same resistance row of the stored pipe.
TEST_F(PipeFormInsulationTest, EnteringTheConvectiveModelHandsTheSimpleInsulationToRowThree) {
    pipe();
    open();
    form->CMB_InsulationType.user().choose("External");
    form->CMB_InsulationDataSource.user().choose("Insulation Database");
    form->CMB_InsulationDataName.user().choose("Rockwool");
    form->TXT_InsulationThickness.user().type("3");
    form->CMB_HeatTransferModel.user().choose("Convective Heat Transfer");
    EXPECT_FALSE(form->FRM_Insulation.visible());
    // In a layer row, column 1 is the check box, 2 the source, 3 the name and 4 the thickness. Row
    // 0 holds the headings, and the thickness unit is shown there rather than in the cells.
    const Grid& g = form->GRD_HeatTransfer;
    EXPECT_EQ(g.cellCheck(3, 1), flexChecked);
    EXPECT_EQ(g.textMatrix(3, 2), "Insulation Database");
    EXPECT_EQ(g.textMatrix(3, 3), "Rockwool");
    EXPECT_EQ(g.textMatrix(3, 4), "3");
    EXPECT_EQ(g.textMatrix(0, 4), "Thickness\n(inches)");
    // The number and side of the layers follow from the insulation handed over; the test does not
    // choose them.
    EXPECT_EQ(form->CMB_NumInsulations.text(), "1 External");
    form->TXT_TAmb.user().type("70");
    ok();
    const CHTResistance& stored = model.PipeList().Pipes[1].HTResistance(3);
    EXPECT_EQ(stored.ConductivitySourceType, 2);
    EXPECT_EQ(stored.ConductivitySourceName(), "Rockwool");
    EXPECT_FLOAT_EQ(stored.Thickness(), 3.0f);
}

// Row 2 is the pipe wall and row 3 the first insulation. On entering the convective model both are
// filled from the catalog, without any insulation having been chosen.
TEST_F(PipeFormInsulationTest, GridDefaultsTakeTheCatalogWallAndItsDefaultInsulation) {
    pipe();
    open();
    form->TAB_Specs.user().choose(0);
    // Only the material is chosen. The wall thickness of 0.133 found further down shows that the
    // form has settled on the catalog's one size and one type by itself.
    form->CMB_Material.user().choose("Steel");
    form->TAB_Specs.user().choose(2);
    form->CMB_HeatTransferModel.user().choose("Convective Heat Transfer");
    Grid& g = form->GRD_HeatTransfer;
    EXPECT_EQ(g.textMatrix(2, 2), "Material Database");
    EXPECT_EQ(g.textMatrix(2, 3), "From Database");
    EXPECT_EQ(g.textMatrix(3, 2), "Material Database");
    EXPECT_EQ(g.textMatrix(3, 3), "Foam (Lib)");
    EXPECT_EQ(g.cellCheck(3, 1), flexChecked);
    EXPECT_EQ(form->CMB_NumInsulations.text(), "1 External");
    // The unit is read from the form instead of being assumed, and the expected value is worked
    // out from it.
    const std::string unit = form->CMB_ThicknessUnits.text();
    const float factor = Units::GetLengthFactorFromFeet(unit);
    // Foam's 1.5 inches are 0.125 feet. If the unit is inches the factor is 12, which gives 1.5
    // again. The tolerance grows with the same factor because the cell holds the number as text.
    EXPECT_NEAR(CommonNumbers::ParseSingle(g.textMatrix(3, 4)), 0.125f * factor, 1e-4f * factor) << unit;
    // Catalog thicknesses are not typed over, and follow the unit.
    EXPECT_FALSE(form->IsWallLayerCellEditable(2, 4));
    EXPECT_FALSE(form->IsWallLayerCellEditable(3, 4));
    // The grey background marks a cell that cannot be typed into.
    EXPECT_EQ(g.cellBackColor(2, 4), 0xE0E0E0);
    // Both catalog thicknesses are shown again in the new unit, so the cells now hold the very
    // numbers of the catalog entry.
    form->CMB_ThicknessUnits.user().choose("inches");
    EXPECT_EQ(g.textMatrix(2, 4), "0.133");
    EXPECT_EQ(g.textMatrix(3, 4), "1.5");
    // "Wrap" has no thickness of its own: the cell opens for typing.
    g.user().chooseListItem(3, 3, "Wrap (Lib)");
    EXPECT_TRUE(form->IsWallLayerCellEditable(3, 4));
    // The single constant replaces "From Database" once the wall's source is chosen again.
    g.user().chooseListItem(2, 2, "User Specified");
    EXPECT_EQ(g.textMatrix(2, 3), "");
    g.user().chooseListItem(2, 2, "Material Database");
    EXPECT_EQ(g.textMatrix(2, 3), "26");
}

// Covers the drop-down lists of an insulation row, and the difference between the order in which a
// list is shown and the entry chosen by default.
TEST_F(PipeFormInsulationTest, InsulationRowsOfferTheSourcesWithDataAndTheLibrarysFirstEntry) {
    steelPipe();
    open();
    form->CMB_HeatTransferModel.user().choose("Convective Heat Transfer");
    // Two layers use rows 3 and 4. The test works on row 4, the added one.
    form->CMB_NumInsulations.user().choose("2 External");
    Grid& g = form->GRD_HeatTransfer;
    g.user().click(4, 2);
    ASSERT_TRUE(g.EditCell());
    // The grid gives its choices as one text divided by bars, in alphabetical order. The simple
    // frame puts "Material Database" before "Insulation Database" instead.
    EXPECT_EQ(g.comboList(), "Insulation Database|Material Database|User Specified");
    EXPECT_TRUE(g.droppedDown());
    g.finishEditing(true);
    g.user().chooseListItem(4, 2, "Insulation Database");
    EXPECT_EQ(g.textMatrix(4, 3), "Rockwool");  // the library's first entry, not the first in order
    g.user().click(4, 3);
    ASSERT_TRUE(g.EditCell());
    EXPECT_EQ(g.comboList(), "Calsil|Rockwool");
    g.finishEditing(true);
    g.user().chooseListItem(4, 3, "Calsil");
    g.user().chooseListItem(4, 2, "Insulation Database");  // the same source again changes nothing
    EXPECT_EQ(g.textMatrix(4, 3), "Calsil");
    // The library entry leaves the thickness to the user, so this cell accepts typing.
    EXPECT_TRUE(g.user().edit(4, 4, "2"));
    form->TXT_TAmb.user().type("70");
    ok();
    const CHTResistance& stored = model.PipeList().Pipes[1].HTResistance(4);
    EXPECT_EQ(stored.ConductivitySourceType, 2);
    EXPECT_EQ(stored.ConductivitySourceName(), "Calsil");
    EXPECT_FLOAT_EQ(stored.Thickness(), 2.0f);
}

// What is shown for a missing name depends on the source. A lost library entry appears as "User
// Specified" without a name, while a lost catalog set stays under "Material Database" and shows
// the type's default.
TEST_F(PipeFormInsulationTest, StoredNamesTheCatalogOrLibraryNoLongerHoldShowAsUserSpecified) {
    CPipe& p = steelPipe();
    p.SetHeatTransferModel(2);
    // The temperature is set in the model rather than typed, so that OK can be clicked on a form
    // nobody has changed.
    p.SetAmbientTemperature(70);
    p.SetAmbientTemperatureUnits("deg. F");
    const struct {
        int16_t row, source;
        const char* name;
        const char* shownSource;
        const char* shownName;
    } cases[] = {
        {3, 2, "Gone", "User Specified", ""},
        {4, 1, "Old Set (Lib)", "Material Database", "Foam"},  // the type's default set instead
        {5, 1, "Wrap (Lib)", "Material Database", "Wrap (Lib)"},
    };
    for (const auto& c : cases) {
        CHTResistance& layer = p.HTResistance(c.row);
        layer.Applied = true;
        layer.ConductivitySourceType = c.source;
        layer.ConductivitySourceName(c.name);
    }
    // Includes the stored names "Gone" and "Old Set (Lib)", which must come through OK although
    // the grid shows something else in their place.
    const std::string before = p.BuildData();
    open();
    const Grid& g = form->GRD_HeatTransfer;
    for (const auto& c : cases) {
        EXPECT_EQ(g.textMatrix(c.row, 2), c.shownSource) << c.row;
        EXPECT_EQ(g.textMatrix(c.row, 3), c.shownName) << c.row;
    }
    // Only what the engineer changes is written: an untouched grid keeps the stored names.
    ok();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
}

// Two conditions must hold for the highlight color: highlighting is on and an insulation type is
// chosen. The first F2 meets only one of them, so the disabled box keeps the button color.
TEST_F(PipeFormInsulationTest, TheThicknessIsHighlightedOnlyWhileAnInsulationTypeIsChosen) {
    pipe();
    open();
    const int32_t lit = Junction::GetHighlightBackColor();
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_InsulationThickness.backColor(), vbButtonFace);
    form->CMB_InsulationType.user().choose("External");
    EXPECT_EQ(form->TXT_InsulationThickness.backColor(), lit);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_InsulationThickness.backColor(), vbWindowBackground);
}

// Either a heat transfer model or an insulation is enough for the picture. The caption loses its
// leading spaces while the picture is there.
TEST_F(PipeFormInsulationTest, TheTabShowsItsPictureForAHeatModelOrAnInsulation) {
    pipe();
    open();
    // Returns a copy of the tab as it is at the time of the call, so it is called again after each
    // action.
    auto tab = [&] { return form->TAB_Specs.tab(2); };
    EXPECT_EQ(tab().caption, "  Heat Trans&fer  ");
    EXPECT_EQ(tab().picture, "");
    form->CMB_InsulationType.user().choose("External");
    EXPECT_EQ(tab().caption, "Heat Trans&fer  ");
    EXPECT_EQ(tab().picture, "IMG_Heat");
    form->CMB_InsulationType.user().choose("(None)");
    EXPECT_EQ(tab().caption, "  Heat Trans&fer  ");
    // The insulation has just been taken off, so here the picture comes from the heat transfer
    // model alone.
    form->CMB_HeatTransferModel.user().choose("Isothermal");
    EXPECT_EQ(tab().picture, "IMG_Heat");
}

// Internal insulation takes up the bore from both sides, so twice its thickness is compared with
// the inside diameter. In the 2 inch bore 0.9 leaves 0.2 inches open and passes, while 1 leaves
// nothing and is refused. External insulation does not narrow the bore.
TEST_F(PipeFormInsulationTest, InternalInsulationThatFillsTheBoreIsRefused) {
    const char* const message =
        "The internal insulation thickness entered is greater than the inside pipe dimensions. Please change the "
        "internal insulation thickness.";
    const struct {
        const char* type;
        const char* thickness;
        bool refused;
    } cases[] = {{"Internal", "0.9", false}, {"Internal", "1", true}, {"External", "5", false}};
    for (const auto& c : cases) {
        model.PipeList().Pipes.assign(1, CPipe{});
        pipe();  // 2 inch bore
        open();
        // Cleared in each round, so that a message found later comes from this round's OK.
        answers->messages.clear();
        form->CMB_InsulationType.user().choose(c.type);
        form->CMB_InsulationThicknessUnits.user().choose("inches");
        form->TXT_InsulationThickness.user().type(c.thickness);
        form->BTN_OK.user().click();
        EXPECT_EQ(form->visible(), c.refused) << c.type << " " << c.thickness;
        if (c.refused) {
            EXPECT_EQ(answers->lastMessage(), message);
            // A refusal leaves the dialog open, so it is closed here before the next round opens
            // another.
            form->BTN_Cancel.user().click();
        }
    }
    // In the grid only the rows inside the wall count, summed.
    model.PipeList().Pipes.assign(1, CPipe{});
    pipe();
    open();
    form->CMB_HeatTransferModel.user().choose("Convective Heat Transfer");
    form->CMB_ThicknessUnits.user().choose("inches");
    // Makes rows 3 and 4 internal and row 5 external.
    form->CMB_NumInsulations.user().choose("2 Internal / 1 External");
    Grid& g = form->GRD_HeatTransfer;
    // Two layers of 0.5 add up to 1 inch on each side, which fills the 2 inch bore. The 9 inches
    // in row 5 are outside the wall and must not count.
    for (int r : {3, 4}) ASSERT_TRUE(g.user().edit(r, 4, "0.5"));
    ASSERT_TRUE(g.user().edit(5, 4, "9"));
    form->TXT_TAmb.user().type("70");
    // Calls the check directly. This leaves the form open, so that one cell can be changed and the
    // same form checked again.
    EXPECT_TRUE(form->ValidatePipeDialog() == false);
    EXPECT_EQ(answers->lastMessage(), message);
    // Now 0.5 and 0.4 make 0.9 inches on each side, or 1.8 of the 2 inches, and the check passes.
    ASSERT_TRUE(g.user().edit(4, 4, "0.4"));
    EXPECT_TRUE(form->ValidatePipeDialog()) << answers->lastMessage();
}

// The shape of the flow section decides which resistance geometries are offered: the round pipe
// gets "Radial", the duct "Linear" and the noncylindrical pipe both.
TEST_F(PipeFormInsulationTest, TheResistanceGeometryFollowsTheFlowSection) {
    CPipe& p = pipe();
    p.SetHeatTransferModel(2);
    p.SetAmbientTemperature(70);
    p.SetAmbientTemperatureUnits("deg. F");
    open();
    EXPECT_TRUE(form->CMB_ResistanceGeometry.visible());
    EXPECT_EQ(entries(form->CMB_ResistanceGeometry), (std::vector<std::string>{"Radial"}));
    const struct {
        const char* geometry;
        std::vector<std::string> entries;
    } cases[] = {{"Rectangular Duct", {"Linear"}}, {"Noncylindrical Pipe", {"Radial", "Linear"}}};
    form->TAB_Specs.user().choose(0);
    for (const auto& c : cases) {
        // The entry is looked up by its text first, so that a missing geometry stops the test with
        // its name in the output.
        const int at = form->CMB_Geometry.indexOf(c.geometry);
        ASSERT_GE(at, 0) << c.geometry;
        form->CMB_Geometry.user().choose(at);
        EXPECT_EQ(entries(form->CMB_ResistanceGeometry), c.entries) << c.geometry;
    }
    // The loop ended on "Noncylindrical Pipe", the one case in which "Linear" is a real choice.
    form->TAB_Specs.user().choose(2);
    form->CMB_ResistanceGeometry.user().choose("Linear");
    form->TAB_Specs.user().choose(0);
    // The newly chosen section has no dimensions yet, so they are entered before OK.
    form->TXT_NonCylinder1.user().type("0.1");
    form->TXT_NonCylinder2.user().type("1");
    ok();
    // The value 1 is "Linear".
    EXPECT_EQ(model.PipeList().Pipes[1].ResistanceGeometry, 1);
}

// A cell with a drop-down list carries two marks, a cell data value of 1 and a picture. Both are
// checked together so that they cannot drift apart.
TEST_F(PipeFormInsulationTest, ListCellsCarryTheirDropDownMarkAndTheGridIsAlignedAndFitsItsShownRows) {
    steelPipe();
    open();
    form->CMB_HeatTransferModel.user().choose("Convective Heat Transfer");
    Grid& g = form->GRD_HeatTransfer;
    const struct {
        int row, col;
        bool list;
    } cells[] = {{1, 2, true}, {1, 6, true}, {1, 1, false}, {2, 2, true}, {2, 3, false},
                 {3, 3, true}, {3, 4, false}, {6, 6, false}, {5, 5, false}};
    for (const auto& c : cells) {
        EXPECT_EQ(g.cellData(c.row, c.col), c.list ? 1 : 0) << c.row << "," << c.col;
        EXPECT_EQ(g.cell(c.row, c.col).picture.empty(), !c.list) << c.row << "," << c.col;
    }
    const int aligned[] = {flexAlignLeftCenter,  flexAlignCenterCenter, flexAlignLeftCenter, flexAlignRightCenter,
                           flexAlignRightCenter, flexAlignRightCenter,  flexAlignRightCenter};
    // Row 2 stands for the body of the grid, where the alignment depends on the column. The
    // headings in row 0 are all centered at the bottom.
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.cellAlignment(2, c), aligned[c]) << c;
        EXPECT_EQ(g.cellAlignment(0, c), flexAlignCenterBottom) << c;
    }
    // Choosing "User Specified" for the internal convection takes the list off its coefficient.
    g.user().chooseListItem(1, 2, "User Specified");
    EXPECT_EQ(g.cellData(1, 6), 0);
    EXPECT_TRUE(g.cell(1, 6).picture.empty());
    form->CMB_NumInsulations.user().choose("3 External");
    // The height with three insulation rows is compared with the height without any, so the test
    // does not depend on an exact row height.
    const int tall = g.height();
    form->CMB_NumInsulations.user().choose("None");
    EXPECT_LT(g.height(), tall);
}

}  // namespace insulationtests
