// Checks the defined-items list of a pipe, its reading line by line, the error messages and the data origins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pipes/CPipe.h"
#include "model/pipes/PipeDefinedness.h"
#include "model/pipes/PipeTestSupport.h"

namespace {

using PipeDefinednessTest = pipetest::PipeModelTest;

// Collects a whole list by passing the same line variable back in: each call moves it on to the
// next item that matches the status, and 0 means no item is left. Status 0 asks for undefined
// items, 1 for defined ones and 2 for both; definitionOnly leaves off the " = Defined" or " =
// Undefined" ending.
std::vector<std::string> entries(const CPipe& pipe, int16_t status, bool definitionOnly = false) {
    std::vector<std::string> lines;
    int16_t line = 0;
    for (;;) {
        std::string text;
        pipe.GetPropertyDefinedString(line, status, definitionOnly, text);
        // The test for 0 has to come before the push, since the last call brings back no item.
        if (line == 0) break;
        lines.push_back(text);
    }
    return lines;
}

// Keeps every status call in order, so a test can check both how often the pipe reported and which
// flag it sent.
class RecordingChecklist : public ModelChecklist {
public:
    std::vector<std::pair<int16_t, bool>> calls;
    void UpdateChecklistStatus(int16_t mode, bool flag) override { calls.emplace_back(mode, flag); }
};

// Nothing is set, so the same five items answer status 0 and status 2, while status 1 finds none.
// The order of the texts is part of what is checked.
TEST_F(PipeDefinednessTest, NewPipeListsItsMissingData) {
    CPipe pipe;
    EXPECT_FALSE(pipe.IsPipeDefined(false));
    const std::vector<std::string> expected = {
        "Pipe Length = Undefined", "Pipe Inner Diameter = Undefined", "Upstream Junction = Undefined",
        "Downstream Junction = Undefined", "Roughness/Friction = Undefined"};
    EXPECT_EQ(entries(pipe, 0), expected);
    EXPECT_TRUE(entries(pipe, 1).empty());
    EXPECT_EQ(entries(pipe, 2, true).size(), 5u);
}

TEST_F(PipeDefinednessTest, CompletePipeAndItsHeatTransferItems) {
    RecordingChecklist checklist;
    // The checklist is declared before the scope, so it is destroyed after it and the link never
    // points at a dead object.
    ModelChecklistLink::Scoped scope(&checklist);
    CPipe pipe;
    // Only the units are given here, not a length, and that is enough for a new pipe's length item
    // to count as defined.
    pipe.LengthUnits("feet");
    pipe.ID(2);
    pipe.IDUnits("inches");
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
    pipe.RoughnessUnits("inches");
    EXPECT_TRUE(pipe.IsPipeDefined(true));
    EXPECT_TRUE(pipe.Defined);
    // One call comes from the check made with true. The checks further down pass false and must
    // leave this count at 1.
    ASSERT_EQ(checklist.calls.size(), 1u);
    EXPECT_TRUE(checklist.calls[0].second);

    pipe.HeatTransferModel = 2;
    pipe.U_Units = "Btu/hr-ft2-F";
    pipe.AmbientTemperatureUnits = "deg. F";
    // The units set just above satisfy model 2 itself, so the applied layer without a coefficient
    // is the one gap left to report.
    pipe.HTResistance(6).Applied = true;  // no coefficient
    EXPECT_FALSE(pipe.IsPipeDefined(false));
    EXPECT_EQ(entries(pipe, 0), std::vector<std::string>{"Heat Transfer Resistance Information = Undefined"});
    EXPECT_EQ(checklist.calls.size(), 1u);  // not asked to update

    pipe.HeatTransferModel = 3;
    // Slot 6 is still applied without a coefficient, yet under model 3 the zero U is the only item
    // listed, now under the name Heat Flux.
    pipe.U = 0;
    EXPECT_FALSE(pipe.IsPipeDefined(false));
    EXPECT_EQ(entries(pipe, 0), std::vector<std::string>{"Heat Flux = Undefined"});

    pipe.HeatTransferModel = 0;
    // Going back to model 0 drops the heat items, and flag 5 asks for a size range that this pipe
    // does not have.
    pipe.OptimizeFlag = 5;
    EXPECT_FALSE(pipe.IsPipeDefined(false));
    EXPECT_EQ(entries(pipe, 0, true), std::vector<std::string>{"Pipe Size Range"});
}

// Checking again after the pipe changed gives the list a pipe checked once would give: longer, shorter, other texts.
TEST_F(PipeDefinednessTest, ListAfterAChangeEqualsAFreshPipesList) {
    struct Setting {
        int16_t heatModel;
        int16_t optimize;
    };
    // The settings give lists of different lengths: {0, 0} leaves the five basic items, while {3,
    // 5} adds Heat Flux and Pipe Size Range for seven. Running every ordered pair, equal ones
    // included, makes the list grow, shrink and stay the same, so an entry left over from the
    // first check would show up.
    const Setting settings[] = {{2, 1}, {1, 0}, {0, 0}, {3, 5}, {2, 0}};
    for (const Setting& before : settings)
        for (const Setting& after : settings) {
            CPipe reused;
            reused.HeatTransferModel = before.heatModel;
            reused.OptimizeFlag = before.optimize;
            reused.IsPipeDefined(false);
            reused.HeatTransferModel = after.heatModel;
            reused.OptimizeFlag = after.optimize;
            reused.IsPipeDefined(false);
            CPipe fresh;
            fresh.HeatTransferModel = after.heatModel;
            fresh.OptimizeFlag = after.optimize;
            fresh.IsPipeDefined(false);
            EXPECT_EQ(entries(reused, 2), entries(fresh, 2))
                << before.heatModel << "/" << before.optimize << " then " << after.heatModel << "/" << after.optimize;
        }
    CPipe pipe;
    pipe.HeatTransferModel = 2;
    pipe.IsPipeDefined(false);
    // Model 1 still needs the ambient temperature but not the coefficient, so one heat item must
    // go and the other must stay.
    pipe.HeatTransferModel = 1;
    pipe.IsPipeDefined(false);
    EXPECT_EQ(entries(pipe, 2, true),
              (std::vector<std::string>{"Pipe Length", "Pipe Inner Diameter", "Upstream Junction", "Downstream Junction",
                                        "Roughness/Friction", "Ambient Temperature"}));
}

// The longest lists a pipe's models give, read whole and by state: every item in the check's order, and a line
// number that counts every listed item, whichever state is asked for.
TEST_F(PipeDefinednessTest, LongestListsComeInTheCheckOrderWithTheirLineNumbers) {
    const std::vector<std::string> head = {"Pipe Length", "Pipe Inner Diameter", "Upstream Junction",
                                           "Downstream Junction", "Roughness/Friction"};
    // Each setting adds one item: the helical geometry a coil diameter, model 2 a coefficient and
    // an ambient temperature, the applied layer its resistance data and the optimize flag a size
    // range. With the five basic items that makes ten.
    CPipe coiled;
    coiled.Geometry(static_cast<int16_t>(PipeGeometry::HelicalTube));
    coiled.HeatTransferModel = 2;
    coiled.OptimizeFlag = 1;
    coiled.HTResistance(HTLayerKind::ExternalConvection).Applied = true;  // no coefficient
    CPipe insulated;
    insulated.HeatTransferModel = 3;
    insulated.HTResistance(HTLayerKind::Insulation1).Applied = true;  // no thickness
    const struct {
        CPipe* pipe;
        std::vector<std::string> tail;
    } cases[] = {
        {&coiled, {"Coil Diameter", "Convection Coefficient", "Ambient Temperature",
                   "Heat Transfer Resistance Information", "Pipe Size Range"}},
        {&insulated, {"Heat Flux", "Insulation Thickness"}},
    };
    for (const auto& c : cases) {
        CPipe& pipe = *c.pipe;
        // These two values define items 1 and 3 on both pipes. The coiled pipe is left with eight
        // of ten items undefined and the insulated one with five of seven.
        pipe.LengthUnits("feet");
        pipe.UpstreamJctLabel = 3;
        EXPECT_FALSE(pipe.IsPipeDefined(false));
        std::vector<std::string> all = head;
        all.insert(all.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(entries(pipe, 2, true), all);
        // Defined: lines 1 and 3; undefined: every other line, in order.
        std::vector<int16_t> definedLines;
        std::vector<std::string> defined;
        // The loop has no step of its own because the call advances the line. It goes from 1
        // straight to 3, as a line number is a place in the full list and not a count of matches.
        for (int16_t line = 0;;) {
            std::string text;
            pipe.GetPropertyDefinedString(line, 1, false, text);
            if (line == 0) break;
            definedLines.push_back(line);
            defined.push_back(text);
        }
        EXPECT_EQ(definedLines, (std::vector<int16_t>{1, 3}));
        EXPECT_EQ(defined, (std::vector<std::string>{"Pipe Length = Defined", "Upstream Junction = Defined"}));
        std::vector<std::string> undefined;
        for (size_t i = 0; i < all.size(); ++i)
            if (i != 0 && i != 2) undefined.push_back(all[i] + " = Undefined");
        EXPECT_EQ(entries(pipe, 0), undefined);
        // Read on from line 3 when asking for either state: line 4 next.
        int16_t line = 3;
        std::string text;
        pipe.GetPropertyDefinedString(line, 2, true, text);
        EXPECT_EQ(line, 4);
        EXPECT_EQ(text, "Downstream Junction");
    }
}

// A friction model that works from a number treats 0 as not given, so Hazen-Williams fails with 0
// and passes with 140. The smooth model takes no number and passes with 0.
TEST_F(PipeDefinednessTest, FrictionModelsThatNeedAValue) {
    struct Case {
        FrictionModel model;
        float value;
        bool defined;
    } cases[] = {{FrictionModel::HazenWilliams, 0, false},
                 {FrictionModel::HazenWilliams, 140, true},
                 {FrictionModel::ExplicitFrictionFactor, 0, false},
                 {FrictionModel::HydraulicallySmooth, 0, true}};
    for (const Case& c : cases) {
        CPipe pipe;
        pipe.RoughnessType(static_cast<int16_t>(c.model));
        pipe.Roughness(c.value);
        pipe.IsPipeDefined(false);
        const std::vector<std::string> missing = entries(pipe, 0, true);
        // The bare pipe also lacks its length, diameter and junctions, so the test looks for this
        // one name and does not compare the whole list.
        const bool listed = std::find(missing.begin(), missing.end(), "Roughness/Friction") != missing.end();
        EXPECT_EQ(!listed, c.defined) << static_cast<int>(c.model) << " " << c.value;
    }
}

TEST_F(PipeDefinednessTest, ErrorStringIsReadOnceAndOriginsAreKeptBySlot) {
    CPipe pipe;
    pipe.SetErrorString("Pipe 3: no size");
    EXPECT_EQ(pipe.GetErrorString(), "Pipe 3: no size");
    // The first read empties the string, so a message cannot be picked up twice.
    EXPECT_EQ(pipe.GetErrorString(), "");
    pipe.ErrorList = {"one", "two"};
    // Error entries count from 1: index 2 is the last of the two, and 3 lies past the end and
    // gives an empty text.
    EXPECT_EQ(pipe.GetErrorArray(2), "two");
    EXPECT_EQ(pipe.GetErrorArray(3), "");
    pipe.ClearErrorArray();
    EXPECT_EQ(pipe.GetNumErrorArray(), 0);

    pipe.SetDataOrigin(94, "Base/Winter");
    pipe.SetDataOrigin(0, "Base");
    // A second write to slot 94 replaces the first and leaves slot 0 alone. A slot that was never
    // written reads as empty.
    pipe.SetDataOrigin(94, "Base/Summer");
    EXPECT_EQ(pipe.GetDataOrigin(94), "Base/Summer");
    EXPECT_EQ(pipe.GetDataOrigin(0), "Base");
    EXPECT_EQ(pipe.GetDataOrigin(5), "");
}

TEST_F(PipeDefinednessTest, CheckThroughTheLink) {
    PipeDefinedness check;
    CPipe pipe;
    // Set to true beforehand, so the false expected below can only come from the check writing the
    // field.
    pipe.Defined = true;
    check.CheckPipeDefined(pipe, false);
    EXPECT_FALSE(pipe.Defined);
}

}  // namespace

namespace {

// Plays the part of the object status display: the test switches it on through checked, and each
// recolouring leaves the pipe's number behind.
class RecordingStatus : public PipeObjectStatus {
public:
    bool checked = false;
    std::vector<int16_t> recoloured;
    bool IsShowObjectStatusChecked() const override { return checked; }
    void SetLabelStatusColour(const CPipe& pipe) override { recoloured.push_back(pipe.Number()); }
};

}  // namespace

TEST_F(PipeDefinednessTest, LabelIsRecolouredWhileObjectStatusIsShown) {
    RecordingStatus status;
    PipeObjectStatusLink::Scoped scope(&status);
    CPipe pipe;
    pipe.SuspendUpdates(true);
    pipe.Number(5);
    pipe.SuspendUpdates(false);
    pipe.WSLabelIndex = 2;
    // The pipe already has a label here, so the empty result shows that a label alone is not
    // enough while the status display is off.
    pipe.IsPipeDefined(false);
    EXPECT_TRUE(status.recoloured.empty());

    status.checked = true;
    pipe.IsPipeDefined(false);
    EXPECT_EQ(status.recoloured, std::vector<int16_t>{5});

    // A pipe without a workspace label has nothing to recolour.
    pipe.WSLabelIndex = 0;
    pipe.IsPipeDefined(true);
    EXPECT_EQ(status.recoloured.size(), 1u);
}
