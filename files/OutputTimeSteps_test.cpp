/*
 * Checks how extended-time output turns times into saved steps, clock texts, display masks and
 * label widths. The fixture blanks the time and output records of the open model around each test,
 * and run() fills the four time fields that step lookup and label sizing work from. The table
 * tests set one case at a time in the model, call the function and compare with a result worked
 * out by hand. The label tests put a fake window behind a scoped Link, which the sizing code can
 * reach just as long as that link lives.
 */
#include "files/OutputTimeSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "testsupport/ModelOfItsOwn.h"

namespace {

// Model acts as a handle: the const member still lets tests write the records, and a fresh
// OpenModel() sees what was written through it. That shared state is why both records are reset
// before and after each test.
class OutputTimes : public UnitsTest {
protected:
    OutputTimes() {
        model.Files().TransientControl = TransientControlRecord{};
        model.Files().OutputControl = OutputControlRecord{};
    }
    ~OutputTimes() override {
        model.Files().TransientControl = TransientControlRecord{};
        model.Files().OutputControl = OutputControlRecord{};
    }
    // Sets the seconds fields directly, so no unit conversion takes part. The last argument is the
    // index of the last step, not a count: 23 means steps 0..23.
    void run(float start, float step, int32_t frequency, int32_t steps) {
        model.Files().TransientControl.StartTimeSeconds = start;
        model.Files().TransientControl.TimeStepSeconds = step;
        model.Files().TransientControl.Frequency = frequency;
        model.Files().TransientControl.TotalSteps = steps;
    }

    // The model in use, which the code under test reads.
    const Model model = OpenModel();
};

// The second division rounds to the nearest saved step, not down, which is why a time near the end
// can land past the run and has to come back by one frequency. An exact lookup leaves the
// frequency out and is just held within 0..23: 90 s would be step 45 and gives 23.
TEST_F(OutputTimes, TimesFindTheirSavedStep) {
    const struct {
        float start, step;
        int32_t frequency, steps;
        float time;
        int16_t exact;
        int32_t expected;
    } cases[] = {
        {0, 2, 5, 23, 17, 0, 10},   // 8.5 -> 8, 8 / 5 -> 2, 10
        {0, 2, 5, 23, 44, 0, 20},   // 22, 4.4 -> 4
        {0, 2, 5, 23, 46, 0, 20},   // 23, 4.6 -> 5, 25 beyond 23: one frequency off
        {0, 2, 5, 23, 17, -1, 8},
        {0, 2, 5, 23, 44, -1, 22},
        {0, 2, 5, 23, 46, -1, 23},
        {0, 2, 5, 23, 90, -1, 23},  // after the end: the last step
        {10, 2, 5, 23, 4, 0, 0},    // before the start
        {10, 2, 5, 23, 4, -1, 0},
        {0, 2, 1, 23, 17, 0, 8},    // every step saved
        {0, 2, 5, 23, 1000, 0, 20}, // far past the end: still a saved step of the run
        {0, 2, 0, 23, 17, 0, 8},    // a frequency below 1 counts as 1
        {0, 2, -4, 23, 46, 0, 23},
        {0, 0.5f, 3, 10, 2.5f, 0, 6},  // 5, 5 / 3 -> 2, 6
    };
    for (const auto& c : cases) {
        run(c.start, c.step, c.frequency, c.steps);
        EXPECT_EQ(OUTPUT::TimeToStepIndex(OpenModel(), c.time, c.exact), c.expected)
            << c.time << " s, frequency " << c.frequency << ", exact " << c.exact;
    }
}

// Text that is a number but not 1..3, such as "4", counts as a unit text and comes back unchanged,
// as does an empty one.
TEST_F(OutputTimes, TimeFormatIndexAndItsText) {
    const struct {
        const char* format;
        int16_t index;
        const char* text;
    } cases[] = {
        {"1", 1, "hh:mm:ss"}, {"2", 2, "d hh:mm:ss"}, {"3", 3, "y d hh:mm:ss"},
        {"minutes", 0, "minutes"}, {"4", 0, "4"}, {"", 0, ""},
    };
    for (const auto& c : cases) {
        // Starts from an index that no case expects, so a call that leaves the field untouched
        // fails the case.
        model.Files().OutputControl.TimeFormatIndex = 7;
        model.Files().OutputControl.TimeFormat = c.format;
        OUTPUT::SetOutputTimeUnitsIndex(model);
        EXPECT_EQ(model.Files().OutputControl.TimeFormatIndex, c.index) << c.format;
        EXPECT_EQ(OUTPUT::GetOutputTimeUnitsText(model, 3), c.text) << c.format;
    }
}

// Both formats are set before either text is read. If the functions went to the open model instead
// of the one handed to them, the two answers would be the same.
TEST_F(OutputTimes, TheTimeTextIsThatOfTheModelHanded) {
    model.Files().OutputControl.TimeFormat = "minutes";
    OUTPUT::SetOutputTimeUnitsIndex(model);
    testsupport::ModelOfItsOwn beside;
    FilesModelModuleState& files = beside.pieces.Files;
    files.OutputControl.TimeFormat = "2";
    const Model held = beside.model;
    OUTPUT::SetOutputTimeUnitsIndex(held);
    EXPECT_EQ(OUTPUT::GetOutputTimeUnitsText(held, 3), "d hh:mm:ss");
    EXPECT_EQ(OUTPUT::GetOutputTimeUnitsText(model, 3), "minutes");
}

// The factor between the two units shifts the decimals: a 30 s step shown in hours needs four, an
// hour step shown in seconds none. "minutes" against "Minutes" expects the units to match whatever
// their case.
TEST_F(OutputTimes, MaskDecimalsFollowTheTimeStep) {
    const struct {
        float step;
        const char* stepUnits;
        const char* format;
        const char* mask;
    } cases[] = {
        {0.25f, "seconds", "seconds", "###########0.###"},
        {2.0f, "seconds", "seconds", "###########0"},
        {2.0f, "minutes", "Minutes", "###########0"},
        {0.5f, "seconds", "minutes", "###########0.####"},  // 2 + log10(60) = 3.78
        {30.0f, "seconds", "hours", "###########0.####"},   // 0 + log10(3600) = 3.56
        {1.0f, "hours", "seconds", "###########0"},         // 0 - log10(3600) < 0
    };
    for (const auto& c : cases) {
        model.Files().TransientControl.TimeStep = c.step;
        model.Files().TransientControl.TimeStepUnits = c.stepUnits;
        model.Files().OutputControl.TimeFormat = c.format;
        OUTPUT::SetOutputTimeUnitsIndex(model);
        OUTPUT::BuildTimeFormatString(model);
        EXPECT_EQ(model.Files().TransientControl.TimeDisplayMask, c.mask) << c.step << " " << c.stepUnits << " in " << c.format;
    }
    // A clock form leaves the mask as it was.
    model.Files().TransientControl.TimeDisplayMask = "kept";
    // The index is renewed before the mask is built, as in the loop above, so that it agrees with
    // the new format text.
    model.Files().OutputControl.TimeFormat = "2";
    OUTPUT::SetOutputTimeUnitsIndex(model);
    OUTPUT::BuildTimeFormatString(model);
    EXPECT_EQ(model.Files().TransientControl.TimeDisplayMask, "kept");
}

// Fields count from the right: "90" is seconds and "2:30" minutes and seconds. A year is 365 days,
// 365 * 86400 = 31536000 s.
TEST_F(OutputTimes, ClockTextsReadBackIntoTheirUnit) {
    const struct {
        int16_t form;
        const char* text;
        const char* units;
        double expected;
    } cases[] = {
        {2, "3d 12:30:15", "hours", (15 + 1800 + 43200 + 259200) / 3600.0},
        {3, "1y 2d 00:00:10", "seconds", 31536000.0 + 172800 + 10},
        {1, "90", "seconds", 90},
        {1, "2:30", "seconds", 150},
        {1, "1:02:03.5", "seconds", 3723.5},
        {1, "7:1:02:03", "seconds", 3723},  // text before the hours is not read
        {1, "1:00:00", "minutes", 60},
        {2, "1D 0:0:0", "hours", 24},
        {2, "x:y:z", "seconds", 0},
    };
    // The result is a float, so the tolerance is a millionth of the expected value; the fixed part
    // keeps it above zero where 0 is expected.
    for (const auto& c : cases)
        EXPECT_NEAR(OUTPUT::ParseClockTimeText(c.form, c.text, c.units), c.expected, std::abs(c.expected) * 1e-6 + 1e-6)
            << c.text;
}

}  // namespace

namespace {

// A label whose font is 7 pixels a character; step times written as the step's seconds at 0.5 s a step.
class FixedWidthLabel : public OUTPUT::TimeStepLabelWindow, public OUTPUT::TimeStepLabelWindows {
public:
    int32_t MeasureLabelText(const std::string& text) override {
        measured.push_back(text);
        return static_cast<int32_t>(7 * text.size());
    }
    // Odd steps end in ".5", so step 9 gives "4.5 s" and step 6 gives "3 s"; the widest text is
    // therefore not simply that of the last step.
    std::string StepTimeText(int32_t step) override {
        steps.push_back(step);
        return std::to_string(step / 2) + (step % 2 ? ".5" : "") + " s";
    }
    void SetLabelWidth(int32_t pixels) override { width = pixels; }
    // The fake is both the provider and the window, and answers for one code at a time; the rest
    // count as not open.
    OUTPUT::TimeStepLabelWindow* TimeLabelWindow(int16_t window) override { return window == code ? this : nullptr; }

    int16_t code = 3;
    std::vector<std::string> measured;
    std::vector<int32_t> steps;
    // Stays -1 until a width is set; a real sizing adds 10 pixels and cannot give it.
    int32_t width = -1;
};

TEST_F(OutputTimes, TimeLabelTakesTheWidestSavedStepTime) {
    FixedWidthLabel label;
    Link<OUTPUT::TimeStepLabelWindows>::Scoped link(&label);
    run(0, 0.5f, 3, 10);
    OUTPUT::SizeTimeStepLabel(OpenModel(), 3);
    // With 10 steps and a frequency of 3 the walk ends at 9, since 12 is past the run.
    EXPECT_EQ(label.steps, (std::vector<int32_t>{0, 3, 6, 9}));
    EXPECT_EQ(label.measured.front(), "Time: 0 s");
    // "Time: 4.5 s" is the widest: 11 characters.
    EXPECT_EQ(label.width, 7 * 11 + 10);

    // The Visual Report window sizes its own label; a frequency below 1 walks every step.
    label = FixedWidthLabel{};
    // The assignment refilled the same object, so the link still points at it while its recorded
    // steps and texts are gone.
    label.code = 5;
    run(0, 0.5f, 0, 2);
    OUTPUT::SizeTimeStepLabel(OpenModel(), 5);
    EXPECT_EQ(label.steps, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(label.width, 7 * static_cast<int32_t>(std::string("Time: 0.5 s").size()) + 10);
}

TEST_F(OutputTimes, OnlyTheWindowsWithATimeLabelAreSized) {
    FixedWidthLabel label;
    run(0, 0.5f, 1, 4);
    OUTPUT::SizeTimeStepLabel(OpenModel(), 3);  // no window registered
    EXPECT_EQ(label.width, -1);
    Link<OUTPUT::TimeStepLabelWindows>::Scoped link(&label);
    for (int16_t window : {1, 4, 6}) {
        OUTPUT::SizeTimeStepLabel(OpenModel(), window);
        EXPECT_EQ(label.width, -1) << window;
    }
    OUTPUT::SizeTimeStepLabel(OpenModel(), 5);  // the Visual Report window is not open
    EXPECT_EQ(label.width, -1);
    // Nothing was measured either, so the calls stopped before walking the steps.
    EXPECT_TRUE(label.measured.empty());
}

}  // namespace
