/*
 * Exercises the heat transfer side of the pipe dialog: the choice of model, the ambient or flux
 * entry, the grid of wall layers and the pipe scaling. Tests prepare a pipe in the model, open the
 * form on it, act as a user would and then compare either the grid or the stored pipe. In the
 * grid, row 0 is the heading and rows 1 to 6 match the pipe's HTResistance entries 1 to 6: inside
 * film, pipe wall, three insulation rows and outside film. Several tests confirm the form and
 * compare whole records, so that a layer lost or altered on the way through the grid shows up.
 */
#include "ui/dialogs/pipe/PipeForm.h"
#include "files/Model.h"

#include "files/settings/OptionSections.h"

#include "files/settings/SettingsState.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/PipeTestSupport.h"
#include "ui/common/Junction.h"

#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::ui;

namespace heattests {

class PipeFormHeatTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Highlighting starts switched off, which the last test relies on: its first F2 must turn it
    // on, not off.
    PipeFormHeatTest() { IOFILES::SettingsState().HighlightPrefs.Highlight = false; }

    // The 2 inch bore matters to the tests with internal insulation, which has to fit inside it.
    CPipe& pipe() {
        CPipe& p = addPipe(5);
        p.LengthUnits("feet");
        p.AddLengthSegment(100, 0);
        p.ID(2.0f);
        p.IDUnits("inches");
        return p;
    }
    // Can be called again in the same test: the new form replaces the earlier one and reads the
    // pipe as it is stored by then.
    void open() {
        form = std::make_unique<PipeForm>(OpenModel());
        form->CurrentPipeIndex = 1;
        form->Show();
    }
    std::unique_ptr<PipeForm> form;
};

TEST_F(PipeFormHeatTest, ConstantHeatFluxIsStoredWithoutATemperatureCheckAndAZeroAreaRatioBecomesOne) {
    pipe();
    open();
    form->TAB_Specs.user().choose(2);
    form->CMB_HeatTransferModel.user().choose("Constant Heat Flux");
    // The ambient temperature box doubles as the flux entry under this model. The label tells
    // which meaning applies, and the value goes to U instead of AmbientTemperature.
    EXPECT_EQ(form->LBL_AmbientTemperature.caption(), "Hea&t Flux:");
    ASSERT_GT(form->CMB_TAmbUnits.listCount(), 0);
    form->CMB_TAmbUnits.user().choose(0);
    // Read from the list rather than written out, so the test holds whichever flux unit comes
    // first.
    const std::string unit = form->CMB_TAmbUnits.text();
    form->TXT_TAmb.user().type("-500");  // a heat flux may be negative: no temperature check
    form->TXT_HTAreaRatio.user().type("0");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    const CPipe& p = model.PipeList().Pipes[1];
    EXPECT_EQ(p.HeatTransferModel, 3);
    EXPECT_FLOAT_EQ(p.U, -500.0f);
    EXPECT_EQ(p.U_Units, unit);
    EXPECT_FLOAT_EQ(p.HTAreaRatio, 1.0f);
}

TEST_F(PipeFormHeatTest, IsothermalFluidTemperatureRoundTripsAndAnImpossibleOneIsRefused) {
    CPipe& p = pipe();
    p.SetHeatTransferModel(1);
    p.SetAmbientTemperature(80);
    p.SetAmbientTemperatureUnits("deg. F");
    const std::string before = p.BuildData();
    open();
    EXPECT_EQ(form->CMB_HeatTransferModel.text(), "Isothermal");
    EXPECT_EQ(form->TXT_TAmb.text(), "80");
    form->BTN_OK.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);

    // The second round starts from the stored 80 degrees, so the last check can tell a refused
    // entry from a stored one. Absolute zero is about -459.67 deg. F, which puts -500 out of
    // range.
    open();
    form->TAB_Specs.user().choose(2);
    form->TXT_TAmb.user().type("-500");  // below absolute zero in deg. F
    form->BTN_OK.user().click();
    EXPECT_EQ(answers->lastMessage(),
              "Negative absolute temperatures are not physically possible. Please enter a new temperature.");
    // The refused value is cleared from the box, while the stored pipe keeps its 80.
    EXPECT_EQ(form->TXT_TAmb.text(), "");
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].AmbientTemperature, 80.0f);
}

TEST_F(PipeFormHeatTest, InternalInsulationAndScalingAreRefusedTogether) {
    CPipe& p = pipe();
    // Row 3 is the first insulation row; the flag makes it lie inside the pipe, where scaling
    // would be too.
    CHTResistance& layer = p.HTResistance(3);
    layer.Applied = true;
    layer.InternalResistanceFlag = true;
    layer.Thickness(0.1f);
    open();
    form->CHK_Scaling.user().click();
    form->TXT_ScalingFactor.user().type("10");
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(answers->lastMessage(), "Cannot model internal insulation and pipe scaling at the same time.");
    // The refusal comes before anything is stored: the scaling factor typed as 10 has not reached
    // the pipe.
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ScalingFactor, 0.0f);
}

// A convective pipe: Dittus-Boelter inside, a steel wall, insulation in rows 3 and 5 (row 4 unticked) and an
// external coefficient.
CPipe& convective(CPipe& p) {
    p.SetHeatTransferModel(2);
    p.SetAmbientTemperature(70);
    p.SetAmbientTemperatureUnits("deg. F");
    p.SetU_Units("Btu/hr-ft2-R");
    p.ConductivityUnits = "Btu/hr-ft-R";
    p.SetThicknessUnits("inches");
    CHTResistance& inner = p.HTResistance(1);
    inner.Applied = true;
    inner.ConductivitySourceType = 1;
    // A marker, not a coefficient: together with the source type above, the grid shows it as
    // "Correlation" and "Dittus-Boelter".
    inner.ConvectionCoeff = -1;
    CHTResistance& wall = p.HTResistance(2);
    wall.Applied = true;
    wall.Conductivity = 26;
    wall.Thickness(0.154f);
    wall.ThicknessUnits("inches");
    // Leaving row 4 out makes a gap between applied layers, so that counting ticked rows and
    // finding the last used row give different answers.
    for (int16_t r : {3, 5}) {
        CHTResistance& insulation = p.HTResistance(r);
        insulation.Applied = true;
        insulation.Conductivity = 0.03f;
        insulation.Thickness(1.5f);
        insulation.ThicknessUnits("inches");
    }
    CHTResistance& outer = p.HTResistance(6);
    outer.Applied = true;
    outer.ConvectionCoeff = 2;
    return p;
}

TEST_F(PipeFormHeatTest, TheWallLayerGridShowsThePipesLayersAndRowsThreeAndFiveCountAsThree) {
    CPipe& p = convective(pipe());
    const std::string before = p.BuildData();
    open();
    const Grid& g = form->GRD_HeatTransfer;
    ASSERT_TRUE(g.visible());
    // The heading and the six layers.
    ASSERT_EQ(g.rows(), 7);
    EXPECT_EQ(g.textMatrix(1, 2), "Correlation");
    EXPECT_EQ(g.textMatrix(1, 6), "Dittus-Boelter");
    EXPECT_EQ(g.textMatrix(2, 3), "26");
    EXPECT_EQ(g.textMatrix(2, 4), "0.154");
    EXPECT_EQ(g.textMatrix(6, 6), "2");
    EXPECT_EQ(form->CMB_NumInsulations.text(), "3 External");
    EXPECT_EQ(g.cellCheck(4, 1), flexUnchecked);
    // The last applied row decides, not the number of ticks: row 5 is the third insulation row, so
    // the count is 3 although only rows 3 and 5 are ticked.
    EXPECT_EQ(form->CountInsulationLayers(), 3);
    EXPECT_EQ(g.textMatrix(0, 4), "Thickness\n(inches)");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    // OK without an edit must keep the gap too, with row 4 still not applied.
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
    // Written back from the grid (a unit chosen again), the layers read the same.
    open();
    form->TAB_Specs.user().choose(2);
    form->CMB_ThicknessUnits.user().choose("inches");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
}

TEST_F(PipeFormHeatTest, OneInternalOneExternalHidesRowFiveAndIsStoredAsTwoLayers) {
    convective(pipe());
    open();
    form->TAB_Specs.user().choose(2);
    form->CMB_NumInsulations.user().choose("1 Internal / 1 External");
    const Grid& g = form->GRD_HeatTransfer;
    // Two layers need only rows 3 and 4. Row 5 was applied during the setup and must be stored as
    // not applied, which is checked below.
    EXPECT_TRUE(g.rowHidden(5));
    EXPECT_EQ(g.textMatrix(3, 0), "Insulation #1 (internal)");
    EXPECT_EQ(g.textMatrix(4, 0), "Insulation #2 (external)");
    EXPECT_TRUE(form->LBL_InternalInsulation.visible());
    // The setup left 1.5 inches in this row as external insulation. Inside the pipe that would
    // take 3 inches across a 2 inch bore; 0.5 takes 1 inch and leaves 1 inch open.
    form->GRD_HeatTransfer.user().edit(3, 4, "0.5");  // inside a 2 inch bore
    form->GRD_HeatTransfer.user().edit(4, 4, "2");
    form->GRD_HeatTransfer.user().edit(4, 3, "0.04");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    const CPipe& p = model.PipeList().Pipes[1];
    EXPECT_TRUE(p.HTResistance(3).Applied);
    EXPECT_TRUE(p.HTResistance(3).InternalResistanceFlag);
    EXPECT_TRUE(p.HTResistance(4).Applied);
    // Only the first of the two layers carries the internal flag; both are applied.
    EXPECT_FALSE(p.HTResistance(4).InternalResistanceFlag);
    EXPECT_FLOAT_EQ(p.HTResistance(4).Thickness(), 2.0f);
    EXPECT_FLOAT_EQ(p.HTResistance(4).Conductivity, 0.04f);
    EXPECT_FALSE(p.HTResistance(5).Applied);
    // The wall and the inside film were not edited, so their values, including the -1 marker, must
    // come back unchanged.
    EXPECT_FLOAT_EQ(p.HTResistance(2).Conductivity, 26.0f);
    EXPECT_FLOAT_EQ(p.HTResistance(1).ConvectionCoeff, -1.0f);
}

TEST_F(PipeFormHeatTest, WallLayerNumbersAreCheckedAndAnEmptyThicknessIsStoredAsZero) {
    convective(pipe());
    open();
    form->TAB_Specs.user().choose(2);
    Grid& g = form->GRD_HeatTransfer;
    const struct {
        const char* text;
        const char* message;
    } refused[] = {{"abc", "Only real numbers allowed in this field."}, {"0", "Value must be greater than zero."},
                   {"-1", "Value must be greater than zero."}};
    for (const auto& c : refused) {
        EXPECT_FALSE(g.user().edit(2, 4, c.text)) << c.text;
        EXPECT_EQ(answers->lastMessage(), c.message);
        // Ends the edit that the refused text left open, so that the next case starts afresh.
        g.finishEditing(true);
    }
    // Cells that never apply do not open.
    EXPECT_FALSE(g.user().edit(1, 4, "1"));
    EXPECT_FALSE(g.user().edit(2, 6, "1"));
    // An empty cell is accepted although a typed 0 is refused. It is the one way here to a stored
    // thickness of zero.
    EXPECT_TRUE(g.user().edit(2, 4, ""));
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].HTResistance(2).Thickness(), 0.0f);
}

TEST_F(PipeFormHeatTest, ChoosingTheConvectiveModelAndLoadDefaultGiveTheDefaultLayers) {
    pipe();
    open();
    form->TAB_Specs.user().choose(2);
    EXPECT_FALSE(form->GRD_HeatTransfer.visible());
    form->CMB_HeatTransferModel.user().choose("Convective Heat Transfer");
    Grid& g = form->GRD_HeatTransfer;
    ASSERT_TRUE(g.visible());
    // Run twice, once after the model is chosen and once after the defaults are reloaded, so both
    // ways must lead to the same grid.
    auto expectDefaults = [&] {
        for (int r = 1; r <= 6; ++r) {
            // The condition groups as (r <= 2 or r == 6): the two films and the wall are ticked,
            // the three insulation rows are not.
            EXPECT_EQ(g.cellCheck(r, 1), r <= 2 || r == 6 ? flexChecked : flexUnchecked) << r;
            EXPECT_EQ(g.textMatrix(r, 5), "1") << r;
        }
        EXPECT_EQ(g.textMatrix(1, 2), "Correlation");
        EXPECT_EQ(g.textMatrix(1, 6), "Dittus-Boelter");
        EXPECT_EQ(g.textMatrix(2, 2), "User Specified");
        EXPECT_EQ(form->CMB_NumInsulations.text(), "None");
        EXPECT_TRUE(g.rowHidden(3) && g.rowHidden(4) && g.rowHidden(5));
    };
    expectDefaults();
    // These two edits give the reload something to undo. Without them the second check would pass
    // even if the button did nothing.
    g.user().edit(6, 6, "3");
    g.user().chooseListItem(1, 2, "User Specified");
    // A coefficient given by the user has no correlation name, so the cell is emptied and waits
    // for a number.
    EXPECT_EQ(g.textMatrix(1, 6), "");
    form->BTN_LoadDefaultheatTransferData.user().click();
    expectDefaults();
}

TEST_F(PipeFormHeatTest, TheWallLayerUnitListsOfAPipeOpenedAdiabaticAreNamedAndWideEnoughForTheirUnits) {
    // No model is set, so the form opens with the layer controls not yet in use and they are
    // filled only when the model is chosen.
    pipe();
    open();
    form->TAB_Specs.user().choose(2);
    form->CMB_HeatTransferModel.user().choose("Convective Heat Transfer");
    // Each list under its own name.
    EXPECT_EQ(form->LBL_Thickness.caption(), "Thic&kness Units:");
    EXPECT_EQ(form->LBL_Conductivity.caption(), "Conductivity &Units:");
    EXPECT_EQ(form->LBL_ConvectionCoefficient.caption(), "&Convection Coefficent Units:");
    for (ComboBox* units : {&form->CMB_ThicknessUnits, &form->CMB_ConductivityUnits, &form->CMB_ConvectionCoefficientUnits}) {
        // An empty list would skip the width loop and pass without comparing anything.
        ASSERT_GT(units->listCount(), 0) << units->name();
        // Beside the text stands the drop-down arrow, some 40 pixels.
        const int arrow = 40 * screen().twipsPerPixelX();
        // Every unit is measured, not just the selected one, in the list's own font. The 40 pixels
        // are converted to twips to match the widths; at 15 twips to the pixel they come to 600.
        for (int i = 0; i < units->listCount(); ++i)
            EXPECT_GE(units->width(), screen().textWidth(units->list(i), units->font()) + arrow) << units->list(i);
    }
}

TEST_F(PipeFormHeatTest, HighlightingMarksTheAmbientEntryOfTheModelsThatNeedOne) {
    pipe();
    open();
    form->TAB_Specs.user().choose(2);
    const int32_t lit = Junction::GetHighlightBackColor();
    // F2 switches the marking on for the open form, and the same key at the end switches it off
    // again.
    form->user().key(vbKeyF2);
    EXPECT_NE(form->TXT_TAmb.backColor(), lit);  // no heat transfer: nothing to enter
    for (int model : {1, 2, 3}) {
        // Going back to entry 0 and resetting the color by hand each round makes sure that the
        // color seen afterwards comes from the model just chosen, not from the round before.
        form->CMB_HeatTransferModel.user().choose(0);
        form->TXT_TAmb.setBackColor(vbWindowBackground);
        form->CMB_HeatTransferModel.user().choose(model);
        EXPECT_EQ(form->TXT_TAmb.backColor(), lit) << model;
    }
    form->user().key(vbKeyF2);
    // Switching off must also restore the normal background of a box that is lit at that moment.
    EXPECT_EQ(form->TXT_TAmb.backColor(), vbWindowBackground);
}

}  // namespace heattests
