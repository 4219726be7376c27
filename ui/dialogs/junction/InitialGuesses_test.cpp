// The Optional page's initial guesses as a person reads them: each box with its caption beside it and a unit list
// that shows a unit; none at all for the junctions that fix their own pressure.
#include "ui/dialogs/junction/BranchForm.h"
#include "ui/dialogs/junction/FlowJctForm.h"
#include "ui/dialogs/junction/PressureJctForm.h"
#include "ui/dialogs/junction/TankForm.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"


#include <functional>
#include <memory>
#include <string>

using namespace platform::ui;

namespace {

class InitialGuessesTest : public JunctionFormTest {};

// The caption stands to the left of its box, on the box's line.
void expectCaptionBeside(const Label& caption, const Control& box) {
    SCOPED_TRACE(caption.name());
    EXPECT_TRUE(caption.visible());
    EXPECT_LE(caption.left() + caption.width(), box.left());
    EXPECT_LT(caption.top(), box.top() + box.height());
    EXPECT_GT(caption.top() + caption.height(), box.top());
}

TEST_F(InitialGuessesTest, EachGuessHasItsCaptionAndShowsAUnitWhereTheJunctionTakesGuesses) {
    struct Case {
        const char* dialog;
        int16_t jctType;
        bool guesses;
        const char* temperatureCaption;
        std::function<std::unique_ptr<JunctionForm>()> open;
    };
    const Case cases[] = {
        {"branch", 1, true, "Initial Temperatu&re:", [this] { return open<BranchForm>(1); }},
        {"assigned flow", 3, true, "Initial &Temperature:", [this] { return open<FlowJctForm>(1); }},
        {"tank", 2, false, "", [this] { return open<TankForm>(1); }},
        {"assigned pressure", 4, false, "", [this] { return open<PressureJctForm>(1); }},
    };
    int16_t pipe = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        auto jct = place(c.jctType, 5, 1);
        pipe += 2;
        attach(*jct, {static_cast<int16_t>(pipe - 1), static_cast<int16_t>(-pipe)});
        // No guess stored: the lists still show the preferred units rather than a blank.
        jct->InitialPressureUnits = "None";
        jct->InitialTemperatureUnits = "None";
        std::unique_ptr<JunctionForm> form = c.open();
        EXPECT_EQ(form->FRM_InitialHead.visible(), c.guesses);
        if (!c.guesses) continue;
        EXPECT_EQ(form->LBL_InitialPressure.caption(), "Initial Pressu&re:");
        EXPECT_EQ(form->LBL_InitialTemperature.caption(), c.temperatureCaption);
        expectCaptionBeside(form->LBL_InitialPressure, form->TXT_InitialPressure);
        expectCaptionBeside(form->LBL_InitialTemperature, form->TXT_InitialTemperature);
        EXPECT_EQ(form->TXT_InitialPressure.text(), "");
        EXPECT_NE(form->CMB_InitialPressureUnits.text(), "");
        EXPECT_NE(form->CMB_InitialTemperatureUnits.text(), "");
    }
}

TEST_F(InitialGuessesTest, AStoredGuessShowsWithItsOwnUnit) {
    auto jct = place(1, 5, 1);
    attach(*jct, {1, -2});
    jct->InitialPressureType = 1;
    jct->InitialPressure = 3.5;
    jct->InitialPressureUnits = "bar";
    jct->InitialTemperature = 20;
    jct->InitialTemperatureUnits = "deg. C";
    auto form = open<BranchForm>(1);
    EXPECT_EQ(form->TXT_InitialPressure.text(), "3.5");
    EXPECT_EQ(form->CMB_InitialPressureUnits.text(), "bar");
    EXPECT_EQ(form->TXT_InitialTemperature.text(), "20");
    EXPECT_EQ(form->CMB_InitialTemperatureUnits.text(), "deg. C");
}

// The page's index, found by its caption as a person finds it.
int optionalPage(const JunctionForm& form) {
    for (int t = 0; t < form.TAB_Specs.tabs(); ++t) {
        std::string caption = form.TAB_Specs.tab(t).caption;
        std::erase(caption, '&');
        if (caption.find("Optional") != std::string::npos) return t;
    }
    return -1;
}

// A guess is refused only below absolute zero in the unit it is typed in: 0 deg. R is -459.67 deg. F and
// -273.15 deg. C by the definitions of the scales, and a gauge pressure stands on the standard atmosphere
// (14.696 psia), an absolute one on nothing.
TEST_F(InitialGuessesTest, AGuessIsHeldAboveAbsoluteZeroInTheUnitItIsTypedIn) {
    auto jct = place(1, 5, 1);
    attach(*jct, {1, -2});
    jct->InitialPressureType = 1;
    const std::string pressureRefused =
        "Negative initial pressures are not physically possible. Please enter a new initial pressure.";
    const std::string temperatureRefused =
        "Negative absolute temperatures are not physically possible. Please enter a new temperature.";
    const struct {
        const char* pressure;
        const char* pressureUnit;
        const char* temperature;
        const char* temperatureUnit;
        std::string message;  // empty: accepted
    } cases[] = {
        {"-14", "psig", "-459", "deg. F", ""},
        {"-15", "psig", "60", "deg. F", pressureRefused},
        {"-1", "kPa", "60", "deg. F", pressureRefused},
        {"2", "bar", "-460", "deg. F", temperatureRefused},
        {"2", "bar", "-273.2", "deg. C", temperatureRefused},
        {"2", "bar", "-273.1", "deg. C", ""},
        // More digits than a single holds: kept as typed, not as a single's nearest.
        {"250.3", "kPa", "14.7", "deg. C", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pressure) + " " + c.pressureUnit + ", " + c.temperature + " " + c.temperatureUnit);
        auto form = open<BranchForm>(1);
        ASSERT_GE(optionalPage(*form), 0);
        form->TAB_Specs.user().choose(optionalPage(*form));
        form->CMB_InitialPressureUnits.user().choose(c.pressureUnit);
        form->TXT_InitialPressure.user().type(c.pressure);
        form->CMB_InitialTemperatureUnits.user().choose(c.temperatureUnit);
        form->TXT_InitialTemperature.user().type(c.temperature);
        if (!c.message.empty()) script.expectMessage(c.message).answer(platform::vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(form->visible(), !c.message.empty());
        if (!c.message.empty()) {
            form->BTN_Cancel.user().click();
            continue;
        }
        // The model keeps the numbers and units as typed.
        EXPECT_DOUBLE_EQ(jct->InitialPressure, std::stod(c.pressure));
        EXPECT_EQ(jct->InitialPressureUnits, c.pressureUnit);
        EXPECT_DOUBLE_EQ(jct->InitialTemperature, std::stod(c.temperature));
        EXPECT_EQ(jct->InitialTemperatureUnits, c.temperatureUnit);
    }
}

}  // namespace
