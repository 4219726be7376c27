// Checks the pipe's heat-transfer settings and their solver values, the layer order, the convection
// coefficients after a layer is replaced, and the fittings kept in step with the total loss factor.
#include <gtest/gtest.h>

#include <utility>

#include "model/pipes/CPipe.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipeWallLayers.h"
#include "model/pipes/SolutionControlLink.h"

namespace {

using PipeHeat = pipetest::PipeModelTest;

// The flux cannot be worked out until units arrive, so SetU alone leaves -1. SetU_Units then has
// to pick up the U already stored: 10 per hour becomes about 0.0027778 per second.
TEST_F(PipeHeat, HeatFluxInSolverUnits) {
    CPipe pipe;
    pipe.SetHeatTransferModel(3);
    pipe.SetU(10);
    EXPECT_EQ(pipe.PipeHeatFlux, -1);  // no units yet
    pipe.SetU_Units("Btu/hr-ft2");
    EXPECT_NEAR(pipe.PipeHeatFlux, 10 * 0.00027777778, 1e-9);
}

// 32 deg. F is 32 + 459.67 = 491.67 deg. R. Leaving model 1 must drop the isothermal value to -1,
// and coming back must derive it again from the stored temperature and units.
TEST_F(PipeHeat, IsothermalTemperatureFollowsTheModel) {
    CPipe pipe;
    pipe.SetAmbientTemperature(32);
    pipe.SetAmbientTemperatureUnits("deg. F");
    EXPECT_NEAR(pipe.AmbientTemperatureDegR(), 491.67, 1e-3);
    pipe.SetHeatTransferModel(1);
    EXPECT_NEAR(pipe.IsothermalTemperatureDegR, 491.67, 1e-3);
    pipe.SetHeatTransferModel(2);
    EXPECT_EQ(pipe.IsothermalTemperatureDegR, -1);
    pipe.SetHeatTransferModel(1);
    EXPECT_NEAR(pipe.GetIsothermalTemperatureDegR(), 491.67, 1e-3);

    // A minimal control that always reports the lumped method at 600 deg. R. Precedence is a plain
    // field, so the test can flip it while the same object stays linked.
    struct Lumped : SolutionControl {
        bool precedence = false;
        int16_t SolutionMethod() const override { return kLumpedIsothermalMethod; }
        float LumpedIsothermalTemperatureDegR() const override { return 600; }
        bool PipeIsothermalTakesPrecedence() const override { return precedence; }
    } control;
    SolutionControlLink::Scoped scope(&control);
    EXPECT_EQ(pipe.GetIsothermalTemperatureDegR(), 600);
    control.precedence = true;
    EXPECT_NEAR(pipe.GetIsothermalTemperatureDegR(), 491.67, 1e-3);
    // This pipe has no isothermal temperature of its own, so even with precedence on it must fall
    // back to the system's 600.
    CPipe adiabatic;
    EXPECT_EQ(adiabatic.GetIsothermalTemperatureDegR(), 600);
}

// The two routes to the coefficient differ. SetU_Units skips a film that is not applied and leaves
// -1, while replacing the layer converts it regardless: 5 per second becomes 5 * 3600 = 18000 per
// hour. The first SetHTResistance has no effect on the coefficient because no units are set yet.
TEST_F(PipeHeat, ConvectionCoefficientsFromTheLayers) {
    CPipe pipe;
    pipe.SetHeatTransferModel(2);
    CHTResistance internal = pipe.HTResistance(1);
    internal.ConvectionCoeff = 5;  // not applied
    pipe.SetHTResistance(1, internal);
    pipe.SetU_Units("Btu/s-ft2-R");
    EXPECT_EQ(pipe.InternalConvectionCoefUser, -1);
    pipe.SetHTResistance(1, internal);
    EXPECT_FLOAT_EQ(pipe.InternalConvectionCoefUser, 5 * 3600);
}

// Each case lists the slots flagged as inside, then the position expected for slots 1 to 6. With
// slot 3 inside, it takes the wall's position 2 and the wall moves to 3, giving 1, 3, 2, 4, 5, 6.
TEST_F(PipeHeat, LayerOrders) {
    struct Case {
        std::vector<int16_t> inside;
        std::array<int16_t, 6> order;
    } cases[] = {
        {{}, {1, 2, 3, 4, 5, 6}},
        {{3}, {1, 3, 2, 4, 5, 6}},
        {{3, 4}, {1, 4, 2, 3, 5, 6}},
        {{4}, {1, 4, 3, 2, 5, 6}},
        {{5}, {1, 5, 3, 4, 2, 6}},
    };
    for (const Case& c : cases) {
        CPipe pipe;
        for (int16_t slot : c.inside) pipe.HTResistance(slot).InternalResistanceFlag = true;
        pipe.UpdateHTResistanceOrder();
        for (int16_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(pipe.HTResistanceOrder(slot), c.order[slot - 1]) << slot;
        // One past the last slot must give 0 rather than read beyond the array.
        EXPECT_EQ(pipe.HTResistanceOrder(7), 0);
    }
}

TEST_F(PipeHeat, InternalLayersThroughTheGeometryLink) {
    PipeWallLayers layers;
    CPipe pipe;
    // Given before the thicknesses, so that 0.5 and 0.25 are read as inches and add up to 0.0625
    // ft.
    pipe.SetThicknessUnits("inches");
    // This reference is used again after the one for slot 4 is taken, so asking for another layer
    // must not move those already handed out.
    CHTResistance& first = pipe.HTResistance(3);
    first.Applied = true;
    first.InternalResistanceFlag = true;
    first.Thickness(0.5f);
    CHTResistance& second = pipe.HTResistance(4);
    second.Applied = true;
    second.InternalResistanceFlag = true;
    second.Thickness(0.25f);
    EXPECT_TRUE(layers.InternalLayersApplied(pipe));
    EXPECT_NEAR(layers.InternalLayerThicknessFeet(pipe), 0.75 / 12, 1e-7);
    // Slot 4 is still applied and inside, yet the answer turns false, because only the first
    // insulation slot is asked.
    first.Applied = false;
    EXPECT_FALSE(layers.InternalLayersApplied(pipe));
}

TEST_F(PipeHeat, FittingsKeepTheirTotal) {
    pipetest::CallLog log;
    ScopedFittingsCatalog catalog;
    CPipe pipe;
    pipe.ID(2);
    pipe.IDUnits("inches");
    // A RefID of 0 must be ignored entirely, leaving no entry in the loss text.
    pipe.AddNewLossToPipe(0, 1, -1, 0, 0);
    EXPECT_EQ(pipe.PipeLossString, "");
    pipe.AddNewLossToPipe(800, 1, -1, 2.5f, -1);
    // The fields are RefID, quantity, angle and area ratio. For this catalog item the 2.5 given as
    // the angle comes back as the total.
    EXPECT_EQ(pipe.PipeLossString, "800:1:2.5:-1");
    EXPECT_FLOAT_EQ(pipe.Losses, 2.5f);
    CPipe other;
    other.ID(2);
    other.IDUnits("inches");
    // Round trip: parsing the text built by one pipe must give another pipe of the same diameter
    // the same total.
    other.SetPipeLossString(pipe.PipeLossString);
    EXPECT_FLOAT_EQ(other.Losses, pipe.Losses);
}

// The fittings come from the pipe at that position of the list handed, another model's here; the model in use's
// pipe at the same position has none of them.
TEST_F(PipeHeat, CombinedFittingsComeFromThePipeOfTheListHanded) {
    ScopedFittingsCatalog catalog;
    addPipe(1);
    // Same fitting as in the held list but with 1.0 instead of 2.5, so reading from the wrong list
    // would show in both the text and the total.
    addPipe(2).AddNewLossToPipe(800, 1, -1, 1.0f, -1);
    PipeListModuleState held = heldPipes({1, 2});
    held.Pipes[2].AddNewLossToPipe(800, 1, -1, 2.5f, -1);
    CPipe& pipe = held.Pipes[1];
    pipe.CombineLossesFromPipe(held, 2);
    EXPECT_EQ(pipe.PipeLossString, "800:1:2.5:-1");
    EXPECT_FLOAT_EQ(pipe.Losses, 2.5f);
    EXPECT_EQ(pipeList.Pipes[1].PipeLossString, "");
}

}  // namespace

namespace wallLayerCases {

// A pipe's layers are built only when one changes: until then each slot must read as a fresh layer of its kind
// in the thickness units last given, and a copy must carry its own layers, whichever state it was made in.
TEST_F(PipeHeat, FreshAndChangedLayersReadAndCopyAlike) {
    // std::as_const selects the const accessor throughout, so these reads do not count as a change
    // that builds the layers.
    CPipe fresh;
    for (int16_t slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(std::as_const(fresh).HTResistance(slot).ResistanceType, slot);
        EXPECT_EQ(std::as_const(fresh).HTResistance(slot).Conductivity, -1.0f);
        EXPECT_EQ(std::as_const(fresh).HTResistance(slot).ThicknessUnits(), "None");
    }
    fresh.SetThicknessUnits("inches");
    for (int16_t slot = 1; slot <= 6; ++slot) {
        // Only slots 2 to 5 have a thickness; the two films, 1 and 6, must keep None whatever
        // units the pipe is given.
        const bool wallOrInsulation = slot >= HTLayerKind::PipeWall && slot <= HTLayerKind::Insulation3;
        EXPECT_EQ(std::as_const(fresh).HTResistance(slot).ThicknessUnits(), wallOrInsulation ? "inches" : "None")
            << "slot " << slot;
        EXPECT_EQ(std::as_const(fresh).HTResistance(slot).SolverThicknessUnits(), wallOrInsulation ? "inches" : "None")
            << "slot " << slot;
    }

    // Copied before any layer was built. The first write must build the copy's layers with the
    // inches given earlier and leave the source untouched.
    CPipe changed = fresh;
    changed.HTResistance(HTLayerKind::Insulation1).Thickness(2.0f);
    EXPECT_EQ(changed.HTResistance(HTLayerKind::Insulation1).ThicknessUnits(), "inches");
    EXPECT_NEAR(changed.HTResistance(HTLayerKind::Insulation1).ThicknessFeet(0), 2.0 / 12.0, 1e-6);
    EXPECT_EQ(std::as_const(fresh).HTResistance(HTLayerKind::Insulation1).Thickness(), 0.0f) << "the copy shares";
    CPipe copy = changed;
    changed.HTResistance(HTLayerKind::Insulation1).Thickness(3.0f);
    EXPECT_EQ(std::as_const(copy).HTResistance(HTLayerKind::Insulation1).Thickness(), 2.0f);
    // Assigning a pipe with unbuilt layers over one with built layers must discard the built ones,
    // so the thickness of 2 goes back to 0 while the inches come along.
    copy = fresh;
    EXPECT_EQ(std::as_const(copy).HTResistance(HTLayerKind::Insulation1).Thickness(), 0.0f);
    EXPECT_EQ(std::as_const(copy).HTResistance(HTLayerKind::PipeWall).ThicknessUnits(), "inches");

    // Units given after a layer was built reach the built layers; clearing returns every slot to fresh.
    changed.SetThicknessUnits("feet");
    EXPECT_EQ(changed.HTResistance(HTLayerKind::Insulation1).ThicknessUnits(), "feet");
    // New units relabel the number without converting it: the 3 entered as inches now reads as 3
    // feet.
    EXPECT_NEAR(changed.HTResistance(HTLayerKind::Insulation1).ThicknessFeet(0), 3.0, 1e-6);
    changed.ClearAllHTResistances();
    EXPECT_EQ(std::as_const(changed).HTResistance(HTLayerKind::Insulation1).Thickness(), 0.0f);
    // Clearing also forgets the units given to the pipe's layers, so a slot reads None and not
    // feet.
    EXPECT_EQ(std::as_const(changed).HTResistance(HTLayerKind::Insulation1).ThicknessUnits(), "None");
    EXPECT_EQ(std::as_const(changed).HTResistance(HTLayerKind::Insulation1).ResistanceType, HTLayerKind::Insulation1);
}

}  // namespace wallLayerCases
