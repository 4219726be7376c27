// The material entry dialog driven as the database editor and a user drive it.
#include "ui/databases/MatNameForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/NumberText.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/ThermalProperties.h"
#include "platform/ui/TestScript.h"
#include "units/UnitsTestFixture.h"
#include "model/pipes/PipesState.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

using namespace platform::ui;

namespace {

// Each test starts with a library that holds one material, Steel, and drives a real dialog through
// a scripted user. The tests pass their checks to `run` as callbacks, because showing the dialog
// modally does not return until the scripted user has closed it.
class MatNameDialog : public UnitsTest {
protected:
    MatNameDialog() {
        // Materials count from 1, so two elements are needed for one material: slot 0 is a
        // placeholder and slot 1 becomes Steel. The count set below is 1, not the vector's size.
        // The tests of names already in use depend on this entry.
        PipesState().PipeMaterials.assign(2, CPipeMaterial{});
        PipesState().PipeMaterials[1].Name("Steel");
        PipesState().NumPipeMaterials = 1;
    }
    // The material library is shared state that outlives the fixture, so the placeholder slot and
    // the zero count are put back. Otherwise Steel would still be there for a later test.
    ~MatNameDialog() override {
        PipesState().PipeMaterials.assign(1, CPipeMaterial{});
        PipesState().NumPipeMaterials = 0;
    }
    // Loads the dialog, lets `fill` prepare it, shows it in that mode with `play` as the user, returns the form's
    // record and outcome through `after`.
    // `messages` are the texts of the boxes the user is expected to meet, in order.
    void run(int16_t mode, int16_t geometry, const std::function<void(MatNameForm&)>& play,
             const std::function<void(MatNameForm&)>& after = {}, const std::vector<std::string>& messages = {}) {
        TestScript script;
        // Lets `lastMessage` look at the boxes met so far while `play` is still running. The
        // script is local to this call, so the pointer is cleared again at the end.
        script_ = &script;
        // The user has to be registered before the form is shown, since ShowMSTEdit blocks until
        // `play` closes the dialog. Each `play` must therefore end with a Cancel or an accepted
        // OK.
        script.onModal<MatNameForm>([&](MatNameForm& form) { play(form); });
        for (const auto& text : messages) script.expectMessage(text);
        MatNameForm form(testsupport::UnitFamiliesOfItsOwn());
        form.Load();
        // The geometry goes in after Load and before the dialog is shown, the same order the
        // database editor uses.
        form.Geometry = geometry;
        form.ShowMSTEdit(mode);
        // Runs while the form is still loaded, so the outcome and the boxes can still be read.
        if (after) after(form);
        form.Unload();
        // Fails when an expected message never came up, so a refusal that silently disappears is
        // noticed too.
        EXPECT_TRUE(script.done());
        script_ = nullptr;
    }
    // Gives an empty string when no box has been met yet or when no dialog is running, so a
    // comparison fails instead of reading a missing entry.
    std::string lastMessage() const {
        return script_ && !script_->messages().empty() ? script_->messages().back().text : std::string();
    }

private:
    TestScript* script_ = nullptr;
};

// Effective visibility also takes in the containers, so a box inside a hidden frame does not count
// as editable even if its own flag says visible.
bool editable(const TextBox& box) { return box.isEffectivelyVisible() && box.enabled() && !box.locked(); }

// The names come out in the fixed order of the table. One string comparison thus proves both that
// the expected boxes are open and that the others are closed.
std::string editableBoxes(MatNameForm& f) {
    std::string out;
    const std::pair<const char*, const TextBox*> boxes[] = {
        {"material ", &f.TXT_Material},       {"size ", &f.TXT_Size},
        {"type ", &f.TXT_Type},               {"diameter ", &f.TXT_InnerDiameter},
        {"dim1 ", &f.TXT_NonCylinder1},       {"dim2 ", &f.TXT_NonCylinder2},
        {"wall ", &f.TXT_WallThickness},      {"value ", &f.TXT_Roughness},
        {"description ", &f.TXT_FrictionDescription}, {"insulation ", &f.TXT_InsulationThickness}};
    for (const auto& [name, box] : boxes)
        if (editable(*box)) out += name;
    return out;
}

TEST_F(MatNameDialog, EachModeOpensExactlyItsBoxes) {
    // The modes are the values of the form's EditMode. The geometry decides which measures can be
    // typed: the duct (4) opens two dimensions and no diameter, the helical tube (3) opens the
    // diameter and one dimension.
    const struct {
        int16_t mode, geometry;
        const char* boxes;
        int geometries;
    } cases[] = {
        {7, 0, "material size type diameter wall value description ", 5},
        {8, 0, "size type diameter wall ", 1},
        {9, 4, "type dim1 dim2 wall ", 1},
        {2, 3, "type diameter dim1 wall ", 1},
        {4, 0, "value description ", 1},
        {5, 0, "insulation ", 1},
    };
    for (const auto& c : cases) {
        run(c.mode, c.geometry, [&](MatNameForm& form) {
            EXPECT_EQ(editableBoxes(form), c.boxes) << "mode " << c.mode;
            EXPECT_EQ(form.CMB_Geometry.listCount(), c.geometries) << "mode " << c.mode;
            // A size or type joins a material whose geometry is already settled, so the list then
            // holds that one geometry and offers no other choice.
            if (c.geometries == 1) {
                EXPECT_EQ(form.CMB_Geometry.itemData(0), c.geometry);
            }
            EXPECT_EQ(form.CMB_InsulationDatabase.isEffectivelyVisible(), c.mode == 5);
            form.BTN_Cancel.user().click();
        });
    }
}

TEST_F(MatNameDialog, DuctHydraulicDiameterAndItsUnitChange) {
    run(7, -1, [&](MatNameForm& form) {
        form.CMB_Geometry.user().choose("Rectangular Duct");
        EXPECT_EQ(form.LBL_InnerDiameter.caption(), "Hydraulic &Diameter:");
        EXPECT_FALSE(editable(form.TXT_InnerDiameter));
        form.CMB_InnerDiameterUnits.user().choose("inches");
        form.CMB_NonCylinder1Units.user().choose("feet");
        form.CMB_NonCylinder2Units.user().choose("feet");
        form.TXT_NonCylinder1.setText("0.5");
        form.TXT_NonCylinder2.setText("1");
        // A duct of 0.5 ft by 1 ft gives 2 * 0.5 * 1 / 1.5 = 0.66667 ft, which is 8 inches in the
        // unit chosen for the diameter.
        form.UpdateHydraulicDiameter();
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "8");

        form.CMB_InnerDiameterUnits.user().choose("feet");
        form.UpdateHydraulicDiameter();
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "0.66667");
        // The box is closed to the user here, so the text is set directly. For a duct the diameter
        // is a derived length, and a change of unit converts the number: 0.5 ft becomes 6 inches.
        form.TXT_InnerDiameter.setText("0.5");
        form.CMB_InnerDiameterUnits.user().choose("inches");
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "6");
        form.BTN_Cancel.user().click();
    });
    // Without a duct the diameter is typed by the user. Changing its unit then corrects the unit
    // and leaves the number alone, so 0.5 stays 0.5.
    run(7, -1, [&](MatNameForm& form) {
        form.CMB_InnerDiameterUnits.user().choose("feet");
        form.TXT_InnerDiameter.setText("0.5");
        form.CMB_InnerDiameterUnits.user().choose("inches");
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "0.5");
        form.BTN_Cancel.user().click();
    });
}

// A rectangular duct "w x h" of type Std, both sides in one unit, its hydraulic diameter worked out in inches.
void enterDuct(MatNameForm& form, const std::string& width, const std::string& height, const std::string& unit) {
    // The geometry comes first because it decides what the two dimension boxes stand for. The
    // diameter unit is chosen before the calculation, so the result comes out in inches.
    form.CMB_Geometry.user().choose("Rectangular Duct");
    form.TXT_Size.setText(width + " x " + height);
    form.TXT_Type.setText("Std");
    form.CMB_NonCylinder1Units.user().choose(unit);
    form.CMB_NonCylinder2Units.user().choose(unit);
    form.TXT_NonCylinder1.setText(width);
    form.TXT_NonCylinder2.setText(height);
    form.CMB_InnerDiameterUnits.user().choose("inches");
    form.UpdateHydraulicDiameter();
}

// A duct measured in millimetres keeps its numbers and unit in the record, and its hydraulic diameter 2wh/(w+h)
// reaches the record in inches by an independent factor (1 in = 25.4 mm): 100 mm by 50 mm is 66.667 mm.
TEST_F(MatNameDialog, ADuctInMillimetresGivesItsHydraulicDiameterInInches) {
    run(7, -1, [&](MatNameForm& form) {
        form.TXT_Material.setText("Name");
        enterDuct(form, "100", "50", "mm");
        // 2 * 100 * 50 / 150 = 66.667 mm, or about 2.62467 inches. The tolerance leaves room for
        // the rounding of the displayed text.
        EXPECT_NEAR(CommonNumbers::ParseDouble(form.TXT_InnerDiameter.text()), 200.0 / 3 / 25.4, 1e-5);
        // The sides stay in the record as 100 mm and 50 mm, as typed, while the derived diameter
        // carries its own unit. The friction and insulation blocks were not asked for and stay
        // empty.
        EXPECT_EQ(form.BuildMSTDataString(2, -1, 0, 0),
                  "4,Name,100 x 50,Std," + form.TXT_InnerDiameter.text() + ",inches,,,14,100,mm,50,mm,,0,1,,0");
        // A negative wetted perimeter is refused even where the area alone would give a diameter.
        form.CMB_Geometry.user().choose("Noncylindrical Pipe");
        form.TXT_NonCylinder1.setText("2");
        form.TXT_NonCylinder2.setText("-3");
        form.UpdateHydraulicDiameter();
        EXPECT_EQ(lastMessage(),
                  "A Wetted Perimeter less than or equal to 0 is not allowed. Please enter a new Wetted Perimeter.");
        // A refused dimension leaves the diameter empty, so no result of an earlier section can be
        // taken for the new one.
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "");
        form.BTN_Cancel.user().click();
    }, {}, {"A Wetted Perimeter less than or equal to 0"});
}

TEST_F(MatNameDialog, AnnulusWithoutGapIsRefused) {
    run(7, -1, [&](MatNameForm& form) {
        form.CMB_Geometry.user().choose("Cylindrical Annulus");
        // Equal diameters leave a gap of 2 - 2 = 0, which is refused: the outer one has to be
        // strictly greater.
        form.TXT_NonCylinder1.setText("2");
        form.TXT_NonCylinder2.setText("2");
        form.UpdateHydraulicDiameter();
        EXPECT_EQ(lastMessage(), "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "");
        form.TXT_NonCylinder2.setText("0");
        form.UpdateHydraulicDiameter();
        EXPECT_EQ(lastMessage(), "A Inner Pipe OD less than or equal to 0 is not allowed. Please enter a new Inner Pipe OD.");
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "");
        // Same units on both dimensions and the diameter: the gap itself.
        form.TXT_NonCylinder2.setText("0.5");
        form.UpdateHydraulicDiameter();
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "1.5");
        form.BTN_Cancel.user().click();
    }, {}, {"Outer Pipe inner diameter", "A Inner Pipe OD less than or equal to 0"});
}

// Fills a valid new material: name, 1 inch pipe, commercial roughness.
void fillValid(MatNameForm& form) {
    // The wall thickness is left out on purpose of the baseline: OK accepts the dialog without it.
    // "1 inch" is just the name of the size; the measure is the diameter box.
    form.TXT_Material.setText("Glass");
    form.TXT_Size.setText("1 inch");
    form.TXT_Type.setText("Std");
    form.TXT_InnerDiameter.setText("1");
    form.TXT_FrictionDescription.setText("Standard");
    form.TXT_Roughness.setText("0.0018");
}

TEST_F(MatNameDialog, OkRefusalsInOrder) {
    // Each case spoils one field of an otherwise valid entry, so the message can be traced to that
    // field. A size of one blank counts as no name, a negative roughness is told apart from a
    // missing one, and STEEL collides with Steel because case is ignored.
    const struct {
        std::function<void(MatNameForm&)> spoil;
        const char* message;
    } cases[] = {
        {[](MatNameForm& f) { f.TXT_Material.setText(""); }, "No Material name was entered."},
        {[](MatNameForm& f) { f.TXT_Size.setText(" "); }, "No Size name was entered."},
        {[](MatNameForm& f) { f.TXT_Type.setText(""); }, "No Type name was entered."},
        {[](MatNameForm& f) { f.TXT_InnerDiameter.setText("abc"); }, "Valid Diameter was not entered."},
        {[](MatNameForm& f) { f.TXT_WallThickness.setText("-1"); }, "Valid Wall Thickness was not entered."},
        {[](MatNameForm& f) { f.TXT_Roughness.setText("-0.1"); }, "Valid Roughness was not entered."},
        {[](MatNameForm& f) { f.TXT_FrictionDescription.setText(""); },
         "No Friction Data Set Description was entered."},
        {[](MatNameForm& f) { f.TXT_Roughness.setText(""); }, "No Friction Value data was entered."},
        {[](MatNameForm& f) { f.TXT_Material.setText("STEEL"); },
         "'STEEL' is already in use as a Pipe Material Name. Please specify a different Name."},
    };
    for (const auto& c : cases) {
        run(7, -1, [&](MatNameForm& form) {
            fillValid(form);
            c.spoil(form);
            form.BTN_OK.user().click();
            EXPECT_EQ(lastMessage(), c.message);
            // A refusal keeps the dialog open with the entry in it, which is why the user still
            // has to cancel.
            EXPECT_TRUE(form.visible()) << c.message;
            form.BTN_Cancel.user().click();
        }, {}, {c.message});
    }
}

TEST_F(MatNameDialog, SmoothModelTakesNoValueButStillChecksTheName) {
    run(7, -1, [&](MatNameForm& form) {
        fillValid(form);
        form.CMB_RoughnessType.user().choose("Hydraulically Smooth");
        // Choosing the smooth model empties the value as well as hiding it, so the 0.0018 typed
        // before cannot reach the record.
        EXPECT_EQ(form.TXT_Roughness.text(), "");
        EXPECT_FALSE(form.TXT_Roughness.isEffectivelyVisible());
        // An existing name in another case would silently merge the "new" material into it.
        form.TXT_Material.setText("steel");
        form.BTN_OK.user().click();
        EXPECT_EQ(lastMessage(), "'steel' is already in use as a Pipe Material Name. Please specify a different Name.");
        EXPECT_TRUE(form.visible());
        form.TXT_Material.setText("Glass");
        // The same dialog accepts the entry once the name is free; no roughness value is demanded
        // for this model.
        form.BTN_OK.user().click();
    }, [](MatNameForm& form) { EXPECT_FALSE(form.Cancelled); }, {"'steel' is already in use"});
}

TEST_F(MatNameDialog, RecordOfANewMaterial) {
    run(7, -1, [&](MatNameForm& form) {
        form.TXT_Material.setText("Name");
        form.TXT_FrictionDescription.setText("Standard");
        form.CMB_RoughnessUnits.user().choose("inches");
        form.TXT_Roughness.setText("0.0018");
        // A material-level record has its size, type and diameter fields blank and its friction
        // block filled.
        EXPECT_EQ(form.BuildMSTDataString(0, 0, -1, 0), "0,Name,,,,,,,10,,1,Standard,0,0.0018,inches,1,,0");
        enterDuct(form, "12", "8", "inches");
        // 2 * 12 * 8 / 20 = 9.6 inches. The friction data typed above stays out, because its flag
        // is 0.
        EXPECT_EQ(form.BuildMSTDataString(2, -1, 0, 0), "4,Name,12 x 8,Std,9.6,inches,,,14,12,inches,8,inches,,0,1,,0");
        form.BTN_Cancel.user().click();
    }, [](MatNameForm& form) {
        EXPECT_TRUE(form.Cancelled);
        // Cancelling also empties the entry, so a caller that reads the boxes afterwards finds no
        // half-made material.
        EXPECT_EQ(form.TXT_Material.text(), "");
    });
}

}  // namespace

namespace {

TEST_F(MatNameDialog, FocusStartsOnTheModesFirstBox) {
    const struct {
        int16_t mode;
        const char* box;
    } cases[] = {{7, "TXT_Material"}, {8, "TXT_Size"}, {9, "TXT_Type"}, {2, "TXT_Type"}, {4, "TXT_Roughness"}};
    for (const auto& c : cases)
        run(c.mode, 0, [&](MatNameForm& form) {
            const TextBox* boxes[] = {&form.TXT_Material, &form.TXT_Size, &form.TXT_Type, &form.TXT_Roughness};
            // Compares every box with the expected name, so the test fails both when the right box
            // lacks the focus and when another one has it.
            for (const TextBox* box : boxes) EXPECT_EQ(box->hasFocus(), box->name() == c.box) << c.mode << box->name();
            form.BTN_Cancel.user().click();
        });
}

TEST_F(MatNameDialog, HelicalTubeWiderThanItsCoilIsRefused) {
    run(7, -1, [&](MatNameForm& form) {
        form.CMB_Geometry.user().choose("Helical Tube");
        EXPECT_EQ(form.LBL_NonCylinder1.caption(), "Coil Diameter:");
        form.CMB_NonCylinder1Units.user().choose("inches");
        form.CMB_InnerDiameterUnits.user().choose("feet");
        form.TXT_NonCylinder1.setText("2");
        form.TXT_InnerDiameter.setText("3");
        // The change of unit alone sets off the check. Taken as 3 inches, the tube is wider than
        // the 2-inch coil, so it is refused and the box is emptied.
        form.CMB_InnerDiameterUnits.user().choose("inches");
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "");
        // 0.1 ft is 1.2 inches, inside the 2-inch coil.
        form.TXT_InnerDiameter.setText("0.1");
        form.CMB_InnerDiameterUnits.user().choose("feet");
        // The number is kept and not converted, unlike the derived diameter of a duct: converting
        // 0.1 inches would have shown about 0.0083.
        EXPECT_EQ(form.TXT_InnerDiameter.text(), "0.1");
        form.BTN_Cancel.user().click();
    }, {}, {"A tube diameter greater than a coil diameter is not physically meaningful. Please select a tube diameter"});
}

}  // namespace
