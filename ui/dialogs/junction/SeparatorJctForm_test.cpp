/*
 * Drives the separator dialog the way a user would and compares what its grid shows with what the
 * junction holds after OK. The fixture gives the model one pure library fluid and one mixture of
 * two, and makes junction 1 a separator with two pipes. Tests work the controls through their
 * user() calls, click OK, then read the junction back or open a second dialog on it. Expected
 * message boxes are scripted before the step that raises them, and script.done() tells that they
 * were shown.
 */
#include "ui/dialogs/junction/SeparatorJctForm.h"
#include "files/Model.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "fluids/CCPMixture.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "fluids/FluidsState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform;
using namespace platform::ui;

namespace separatortests {

// Keeps a copy of the system properties for the length of a test, because the tests replace the
// fluids and the database source of the open model and would otherwise pass them on to the next
// test.
class SeparatorJctFormTest : public JunctionFormTest {
public:
    // The copy is taken in the initializer list, before chemicalLibraryFluids() overwrites the
    // fluids. Taken any later, it would save the test's own fluids and the destructor would put
    // those back.
    SeparatorJctFormTest() : savedProperties_(model.SystemProperties()) {
        chemicalLibraryFluids();
        jct = place(26, 4, 1);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
    }
    ~SeparatorJctFormTest() override { model.SystemProperties() = savedProperties_; }
    // Methane alone and a mixture of ethane and propane, from the chemical library.
    static void chemicalLibraryFluids() {
        OpenModel().SystemProperties().FluidDatabaseSource = FluidSource::ChemicalLibrary;
        auto pure = std::make_shared<CFluid>();
        pure->Fluidname = "methane";
        pure->CPFluid_IR = 1;
        pure->CPMixtureNumber = 0;
        auto mixture = std::make_shared<CFluid>();
        mixture->Fluidname = "Fuel";
        mixture->CPMixtureNumber = 1;
        for (auto [name, ir] : {std::pair{"ethane", 2}, std::pair{"propane", 3}}) {
            mixture->AddMixtureItem();
            // AddMixtureItem() has already raised the count, so indexing with the count reaches
            // the component just added: 1 for ethane, then 2 for propane.
            auto component = mixture->CPMixture(mixture->CPNumFluidsInMixture());
            component->Fluidname = name;
            component->Fluid_IR = static_cast<int16_t>(ir);
            component->MixtureFraction = 0.5f;
        }
        // Slot 0 stays null because the fluids are numbered from 1. The list therefore has three
        // entries while NumberOfFluids is 2.
        OpenModel().SystemProperties().Fluids = {nullptr, pure, mixture};
        OpenModel().SystemProperties().NumberOfFluids = 2;
    }
    // Looks the separator up through jct on each call, so it follows when a test assigns a new
    // junction to jct.
    CJctSeparator& s() { return as<CJctSeparator>(*jct); }
    // Finds a species' row by exact name, starting at row 1 because row 0 is the heading. Gives -1
    // when the species is not listed.
    static int rowOf(const SeparatorJctForm& form, const std::string& species) {
        for (int r = 1; r < form.GRD_Species.rows(); ++r)
            if (form.GRD_Species.textMatrix(r, 1) == species) return r;
        return -1;
    }
    std::shared_ptr<CJctCommon> jct;

private:
    SystemPropertiesRecord savedProperties_;
};

// The mixture contributes its components and not its own name "Fuel", so the two fluids give three
// species and the heading makes four rows.
TEST_F(SeparatorJctFormTest, TheGridListsEverySpeciesOnceWithItsLibraryId) {
    auto form = open<SeparatorJctForm>(1);
    ASSERT_EQ(form->GRD_Species.rows(), 4);
    const char* names[] = {"methane", "ethane", "propane"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(form->GRD_Species.textMatrix(r, 1), names[r - 1]);
        // The row data carries the library id. The fixture's ids 1, 2 and 3 follow the order of
        // the rows, so id and row number agree here.
        EXPECT_EQ(form->GRD_Species.rowData(r), r);
        EXPECT_EQ(form->GRD_Species.textMatrix(r, 2), "All Available");
        EXPECT_EQ(form->GRD_Species.cellCheck(r, 0), flexUnchecked);
    }
}

// Methane is left at its default type and ethane gets an amount, so one pass covers both ways a
// checked row is stored. Propane stays unchecked and must not be stored.
TEST_F(SeparatorJctFormTest, CheckedRowsAreStoredAsAllAvailableOrTheirAmount) {
    auto form = open<SeparatorJctForm>(1);
    Grid& g = form->GRD_Species;
    form->CMB_FlowrateUnits.user().choose("lbm/sec");
    EXPECT_TRUE(g.user().toggleCheck(rowOf(*form, "methane"), 0));
    const int ethane = rowOf(*form, "ethane");
    EXPECT_TRUE(g.user().toggleCheck(ethane, 0));
    // An amount of an "All Available" row cannot be typed.
    EXPECT_FALSE(g.user().edit(ethane, 3, "1"));
    EXPECT_TRUE(g.user().edit(ethane, 2, "Specified"));
    // Once the type is "Specified" the amount cell has the same background as the type cell beside
    // it, which shows that it can be edited.
    EXPECT_EQ(g.cellBackColor(ethane, 3), g.cellBackColor(ethane, 2));
    EXPECT_TRUE(g.user().edit(ethane, 3, "2.5"));
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    ASSERT_EQ(s().NumSpecies(), 2);
    EXPECT_EQ(s().SpeciesName(1), "methane");
    // A flow rate of -1 is how the junction stores "All Available"; real amounts are above zero,
    // so the two cannot be confused.
    EXPECT_EQ(s().SpeciesFlowrate(1), -1.0f);
    EXPECT_EQ(s().SpeciesName(2), "ethane");
    EXPECT_EQ(s().SpeciesFlowrate(2), 2.5f);
    EXPECT_EQ(s().FlowrateUnits, "lbm/sec");
    // Shown again as stored.
    auto again = open<SeparatorJctForm>(1);
    EXPECT_EQ(again->GRD_Species.cellCheck(ethane, 0), flexChecked);
    EXPECT_EQ(again->GRD_Species.textMatrix(ethane, 2), "Specified");
    EXPECT_EQ(again->GRD_Species.textMatrix(ethane, 3), "2.5");
    EXPECT_EQ(again->GRD_Species.cellCheck(rowOf(*again, "propane"), 0), flexUnchecked);
}

// An amount is checked twice: when its cell editor closes and again on OK. A negative entry fails
// the first check, while an empty one passes it as "0" and is stopped by the second.
TEST_F(SeparatorJctFormTest, AnEmptiedAmountBecomesZeroAndFailsOk) {
    auto form = open<SeparatorJctForm>(1);
    Grid& g = form->GRD_Species;
    const int propane = rowOf(*form, "propane");
    EXPECT_TRUE(g.user().toggleCheck(propane, 0));
    EXPECT_TRUE(g.user().edit(propane, 2, "Specified"));
    script.expectMessage("Flowrates cannot be zero or negative. Please enter a new flowrate.").answer(vbOK);
    EXPECT_FALSE(g.user().edit(propane, 3, "-2"));
    EXPECT_TRUE(script.done());
    // The refused "-2" is still in the open editor, so Escape has to close it before the next
    // entry can begin.
    g.user().editorKey(vbKeyEscape);
    EXPECT_TRUE(g.user().edit(propane, 3, ""));
    EXPECT_EQ(g.textMatrix(propane, 3), "0");
    script
        .expectMessage("A Specied Flow Rate for the Species less than or equal to 0 is not allowed. Please enter a new "
                       "Specied Flow Rate for the Species.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    // The failed OK has written nothing to the junction, although the propane row is checked.
    EXPECT_EQ(s().NumSpecies(), 0);
}

TEST_F(SeparatorJctFormTest, NoSeparationIsConditionTwoAndMarksTheOptionalTab) {
    auto form = open<SeparatorJctForm>(1);
    form->TAB_Specs.user().choose(1);
    form->OPT_SpecialCondition[1].user().click();
    EXPECT_EQ(form->TAB_Specs.tab(1).caption, "O&ptional  ");
    form->BTN_OK.user().click();
    // The stored condition is the option's index plus one: the second button, index 1, gives 2.
    EXPECT_EQ(jct->SpecialCondition(), 2);
    auto again = open<SeparatorJctForm>(1);
    EXPECT_TRUE(again->OPT_SpecialCondition[1].value());
}

TEST_F(SeparatorJctFormTest, WithoutTheChemicalLibraryTheGridIsHiddenAndTheSpeciesKept) {
    s().AddSpecies("ethane", 3);
    // Recorded after the species was added, so the comparison at the end would reveal the loss of
    // ethane.
    const std::string before = record(*jct);
    model.SystemProperties().FluidDatabaseSource = FluidSource::FluidDatabase;
    script.expectMessage("This junction requires ChemLib fluids to be used in the model.").answer(vbOK);
    auto form = open<SeparatorJctForm>(1);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(form->GRD_Species.visible());
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    // With the grid hidden, OK must not read its rows back. Doing so would replace the stored
    // species with an empty list.
    EXPECT_EQ(record(*jct), before);
}

// Butane is in neither test fluid and methane is. The message comes while the dialog opens, and
// the junction is read after OK, when methane has moved up to position 1.
TEST_F(SeparatorJctFormTest, ASpeciesNoLongerInTheFluidsIsToldAndDropped) {
    s().AddSpecies("butane", -1);
    s().AddSpecies("methane", -1);
    script.expectMessage("There were some species that are no longer listed in System Properties and will be removed.")
        .answer(vbOK);
    auto form = open<SeparatorJctForm>(1);
    EXPECT_TRUE(script.done());
    form->BTN_OK.user().click();
    ASSERT_EQ(s().NumSpecies(), 1);
    EXPECT_EQ(s().SpeciesName(1), "methane");
}

TEST_F(SeparatorJctFormTest, TheDatabaseNameStaysUntilTheSpeciesDiffer) {
    for (bool edit : {false, true}) {
        // Each pass needs a new junction, since the OK of the first pass has already written to
        // the old one. It is assigned before s() is used, because s() works on whatever jct points
        // to.
        jct = place(26, 4, 1);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
        s().AddSpecies("methane", -1);
        jct->CustomName = "Dryer";
        auto form = open<SeparatorJctForm>(1);
        if (edit) {
            EXPECT_TRUE(form->GRD_Species.user().toggleCheck(rowOf(*form, "propane"), 0));
        }
        form->BTN_OK.user().click();
        // An OK without a change keeps "Dryer"; adding propane makes the species differ from the
        // named entry, and the name falls back to "None". The streamed flag tells which pass
        // failed.
        EXPECT_EQ(jct->CustomName, edit ? "None" : "Dryer") << edit;
    }
}

}  // namespace separatortests

namespace separatortests {

// Counts StartEdit events to prove that the grid's BeforeEdit, which opens the editor itself, does
// not open a cell a second time. The running total goes 0, 1, 2, 4, 5 at the checks.
TEST_F(SeparatorJctFormTest, TypeAndAmountCellsOpenOnceAndARefusedAmountLeavesNoEditor) {
    auto form = open<SeparatorJctForm>(1);
    Grid& g = form->GRD_Species;
    int starts = 0;
    g.on(Event::StartEdit, [&](EventArgs&) { ++starts; });
    const int ethane = rowOf(*form, "ethane");
    EXPECT_FALSE(g.user().edit(ethane, 3, "1"));
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(g.user().chooseListItem(ethane, 2, "Specified"));
    EXPECT_EQ(starts, 1);
    // The refusal above forgot its cell: the same amount cell now opens, once.
    EXPECT_TRUE(g.user().edit(ethane, 3, "4"));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(g.textMatrix(ethane, 3), "4");
    // A refused entry stays in its editor; leaving it with Escape and typing again opens the cell anew.
    script.expectMessage("Only real numbers are allowed for flowrate. Please enter a new flowrate.").answer(vbOK);
    EXPECT_FALSE(g.user().edit(ethane, 3, "x"));
    EXPECT_TRUE(g.isEditing());
    g.user().editorKey(vbKeyEscape);
    EXPECT_TRUE(g.user().edit(ethane, 3, "6"));
    // Two openings since the last count: one for the refused "x", one for the "6" typed after
    // Escape.
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(g.textMatrix(ethane, 3), "6");
    // A click on a type cell opens it with its list; a click on an amount of "All Available" opens nothing.
    const int propane = rowOf(*form, "propane");
    g.user().click(propane, 2);
    EXPECT_TRUE(g.isEditing());
    EXPECT_EQ(g.comboList(), "All Available|Specified");
    g.user().editorKey(vbKeyEscape);
    g.user().click(propane, 3);
    EXPECT_FALSE(g.isEditing());
    // Only the click on the type cell added an opening; the click on propane's amount left the
    // total at 5.
    EXPECT_EQ(starts, 5);
}

// Junction 0 is the scratch entry that the template dialog works on. It has no real pipes, so the
// dialog gives it one whose pipe number is 0, both in the model's entry and in the form's working
// copy.
TEST_F(SeparatorJctFormTest, TheGlobalEditTemplateGetsOnePlaceholderPipe) {
    model.JunctionList().Junctions[0] = std::make_shared<CJctCommon>();
    model.JunctionList().Junctions[0]->InitializeJctType(26);
    auto form = open<SeparatorJctForm>(0, Junction::kUsageGlobalTemplate);
    EXPECT_EQ(model.JunctionList().Junctions[0]->SpecificJunctionType()->NumJctTypePipes, 1);
    EXPECT_EQ(form->FormJctObj->SpecificJunctionType()->NumJctTypePipes, 1);
    EXPECT_EQ(form->FormJctObj->PipeNumber(1), 0);
    EXPECT_TRUE(form->GRD_Species.user().toggleCheck(rowOf(*form, "propane"), 0));
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    // Fetched only after OK, so it refers to the entry as the dialog left it.
    const auto& scratch = as<CJctSeparator>(*model.JunctionList().Junctions[0]);
    ASSERT_EQ(scratch.NumSpecies(), 1);
    EXPECT_EQ(scratch.SpeciesName(1), "propane");
    EXPECT_EQ(scratch.SpeciesFlowrate(1), -1.0f);
    // A model junction keeps its own two pipes.
    auto edited = open<SeparatorJctForm>(1);
    // Guards against the placeholder being added on ordinary use: junction 1 still has the two
    // pipes attached by the fixture.
    EXPECT_EQ(edited->FormJctObj->SpecificJunctionType()->NumJctTypePipes, 2);
}

}  // namespace separatortests
