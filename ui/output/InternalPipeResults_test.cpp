#include "ui/output/InternalPipeResults.h"

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "document/DocumentRun.h"
#include "files/OutputParamCatalogue.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

#include "platform/ui/Layout.h"

#include <cstdlib>
#include <map>

namespace {

using SOLVMOD::PipeSectionRecord;

class FakeRunValues : public OUTPUT::InternalPipeRunValues {
public:
    std::map<int16_t, int16_t> status;
    double MassFlow(const SOLVMOD::NetworkRun& from, int16_t pipe, const std::string& units) const override {
        lastUnits = units;
        lastRun = &from.flow;
        return pipe == 1 ? 12.5 : -0.8e30;
    }
    int16_t SolutionStatus(const SOLVMOD::NetworkRun&, int16_t pipe) const override {
        auto it = status.find(pipe);
        return it == status.end() ? 0 : it->second;
    }
    mutable std::string lastUnits;
    mutable const SOLVMOD::FlowSolverData* lastRun = nullptr;
};

class CharacterWidths : public SOLVMOD::OutputTextMeasure {
public:
    int TextWidth(const std::string& text) const override { return 100 * static_cast<int>(text.size()); }
};

class InternalPipeResultsTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    InternalPipeResultsTest() {
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        model.Files().OutputControl.Digits = 4;
        model.Files().OutputControl.WrapHeaders = 0;
        // Pipe 1: three sections, 300 feet, static pressure falling by friction.
        auto& flow = solved.flow();
        flow.PipeSectionResults.resize(3);
        flow.PipeSectionCount.assign(3, 0);
        for (int p = 0; p <= 3; ++p) {
            PipeSectionRecord r;
            r.Length = 100.0f * static_cast<float>(p);
            r.MachNumber = 0.1f + 0.05f * static_cast<float>(p);
            r.PressureStatic = 100.0f - 5.0f * static_cast<float>(p);
            r.TemperatureStatic = 519.67f;  // 60 deg. F
            r.ReynoldsNumber = 123456.0f * static_cast<float>(p + 1);
            r.PressureLossStaticFriction = p == 0 ? 0.0f : -2.5f;
            r.PressureLossGravity = p == 0 ? 0.0f : 0.75f;
            flow.PipeSectionResults[1].push_back(r);
        }
        flow.PipeSectionCount[1] = 3;
        // Pipe 2 did not solve: its two points hold markers.
        PipeSectionRecord unset;
        unset.PressureStatic = -0.9e30f;
        unset.MachNumber = -0.9e30f;
        flow.PipeSectionResults[2] = {unset, unset};
        flow.PipeSectionCount[2] = 1;
        run.status[2] = 8;
    }
    ~InternalPipeResultsTest() override { model.Files().OutputControl = savedOutput; }

    void chooseColumns(const std::vector<std::pair<int16_t, std::string>>& params) {
        std::vector<int16_t> ids;
        for (const auto& [id, units] : params) {
            ids.push_back(id);
            model.Files().PipeOutputParams.param(id)->Units = units;
            model.Files().PipeOutputParams.param(id)->DisplayOrder = static_cast<int16_t>(ids.size());
        }
        model.Files().OutputControl.PipeTableParams.assign(ids);
        OUTPUT::SetupInternalResultColumns(OpenModel());
    }
    std::vector<int16_t> columnOrder() const {
        return {model.Files().InternalColumnOrder.begin() + 1,
                model.Files().InternalColumnOrder.begin() + 1 + model.Files().NumInternalColumns};
    }
    static double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

    OutputControlRecord savedOutput = model.Files().OutputControl;
    // The test's solved run, which the Output window shows as the document's.
    SOLVMOD::OpenModelRun solved;
    ShowDocumentRun shown{solved};
    SOLVMOD::NetworkRun parts() { return solved.solveParts(); }
    FakeRunValues run;
    Link<OUTPUT::InternalPipeRunValues>::Scoped runLink{&run};
};

TEST_F(InternalPipeResultsTest, ColumnsFollowTheFirstMemberOfEachFamily) {
    struct Case {
        std::vector<std::pair<int16_t, std::string>> params;
        std::vector<int16_t> order;
        int16_t pressureDisplayOrder;
    };
    const Case cases[] = {
        // Outlet before inlet: the outlet decides the unit, and the family gives one column.
        {{{9, "bar"}, {8, "psia"}}, {1, 5}, 2},
        {{{83, ""}, {8, "psia"}, {85, ""}}, {1, 2, 5}, 3},
        // Parameters without an internal column are skipped; length in the pipe table is not repeated.
        {{{102, "meters"}, {14, ""}, {4, "kg/sec"}, {18, "psid"}}, {1, 18, 28}, 0},
    };
    for (const Case& c : cases) {
        model.Files().PipeSectionOutputParams.param(5)->DisplayOrder = 0;
        chooseColumns(c.params);
        EXPECT_EQ(columnOrder(), c.order);
        if (c.pressureDisplayOrder > 0) {
            EXPECT_EQ(model.Files().PipeSectionOutputParams.param(5)->DisplayOrder, c.pressureDisplayOrder);
        }
    }
    chooseColumns({{9, "bar"}, {8, "psia"}});
    EXPECT_EQ(model.Files().PipeSectionOutputParams.param(5)->Units, "bar");
}

// A model that never chose its pipe table's columns shows the program's default parameters, and the internal
// table their families: a hidden default adds nothing.
TEST_F(InternalPipeResultsTest, WithoutAChosenListTheColumnsFollowTheDefaultParameters) {
    OutputParamCatalogue& pipes = model.Files().PipeOutputParams;
    std::vector<std::pair<int16_t, int16_t>> saved;  // id, AppDefault
    for (int16_t id = 1; id <= pipes.size(); ++id) saved.emplace_back(id, pipes.param(id)->AppDefault);
    for (int16_t id = 1; id <= pipes.size(); ++id) pipes.param(id)->AppDefault = 0;
    // Outlet static pressure second, inlet velocity first, mass flow hidden.
    pipes.param(9)->AppDefault = 2;
    pipes.param(5)->AppDefault = 1;
    pipes.param(4)->AppDefault = 3;
    const int16_t hiddenOrder = pipes.param(4)->DisplayOrder;
    pipes.param(4)->DisplayOrder = -1;
    chooseColumns({});
    EXPECT_EQ(columnOrder(), (std::vector<int16_t>{1, 14, 5}));
    pipes.param(4)->DisplayOrder = hiddenOrder;
    for (const auto& [id, appDefault] : saved) pipes.param(id)->AppDefault = appDefault;
}

TEST_F(InternalPipeResultsTest, LengthTakesThePipeTableUnitOrThePreferredOne) {
    preferences.PreferredUnits[Units::LengthUnits] = "feet";
    chooseColumns({});
    EXPECT_EQ(model.Files().PipeSectionOutputParams.param(1)->Units, "feet");
    chooseColumns({{102, "meters"}});
    EXPECT_EQ(model.Files().PipeSectionOutputParams.param(1)->Units, "meters");
    EXPECT_EQ(model.Files().PipeSectionOutputParams.param(1)->DisplayOrder, 1);
}

TEST_F(InternalPipeResultsTest, PointValuesInTheColumnUnits) {
    std::vector<double> values;
    OUTPUT::GetInternalResultValues(parts(), values, 1, "meters", 1, 3);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_NEAR(values[4], 91.44, 1e-3);
    OUTPUT::GetInternalResultValues(parts(), values, 5, "psia", 1, 3);
    EXPECT_NEAR(values[2], 95.0, 1e-4);
    OUTPUT::GetInternalResultValues(parts(), values, 3, "deg. F", 1, 3);
    EXPECT_NEAR(values[1], 60.0, 1e-3);
    // A stored pressure change of -2.5 psid is a loss of 2.5; a gain shows negative.
    OUTPUT::GetInternalResultValues(parts(), values, 28, "psid", 1, 3);
    EXPECT_NEAR(values[1], 0.0, 1e-9);
    EXPECT_NEAR(values[3], 2.5, 1e-6);
    OUTPUT::GetInternalResultValues(parts(), values, 25, "", 1, 3);
    EXPECT_NEAR(values[3], -0.75, 1e-6);
    // The mass flow is the pipe's, the same at every point.
    OUTPUT::GetInternalResultValues(parts(), values, 18, "lbm/sec", 1, 3);
    EXPECT_EQ(values[1], 12.5);
    EXPECT_EQ(values[4], 12.5);
    EXPECT_EQ(run.lastUnits, "lbm/sec");
    EXPECT_EQ(run.lastRun, &solved.flow());
    // An id outside the catalogue leaves the array alone.
    std::vector<double> untouched{7.0, 7.0};
    OUTPUT::GetInternalResultValues(parts(), untouched, 29, "", 1, 3);
    OUTPUT::GetInternalResultValues(parts(), untouched, 0, "", 1, 3);
    EXPECT_EQ(untouched, (std::vector<double>{7.0, 7.0}));
}

// The values come from the run handed, not from the run the document shows: another run's pipe 1 has one point.
TEST_F(InternalPipeResultsTest, ValuesAreThoseOfTheRunHanded) {
    SOLVMOD::OpenModelRun other;
    PipeSectionRecord point;
    point.PressureStatic = 42.0f;
    other.flow().PipeSectionResults.resize(2);
    other.flow().PipeSectionResults[1] = {point, point};
    other.flow().PipeSectionCount.assign(2, 1);
    EXPECT_EQ(OUTPUT::PipeLastPointIndex(other.solveParts(), 1), 1);
    EXPECT_EQ(OUTPUT::PipeLastPointIndex(parts(), 1), 3);
    std::vector<double> values;
    OUTPUT::GetInternalResultValues(other.solveParts(), values, 5, "psia", 1, 1);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[2], 42.0, 1e-6);
    OUTPUT::GetInternalResultValues(other.solveParts(), values, 18, "lbm/sec", 1, 1);
    EXPECT_EQ(run.lastRun, &other.flow());
    EXPECT_EQ(OUTPUT::BuildInternalPipeText(other.solveParts(), 1, 4, false, CharacterWidths{}).Text.Rows(), 3);
}

// The window shows the document's run: another run shown in its place fills the table from its own points.
TEST_F(InternalPipeResultsTest, TheWindowShowsTheDocumentsRun) {
    chooseColumns({{8, "psia"}});
    SOLVMOD::OpenModelRun other;
    other.flow().PipeSectionResults.resize(2);
    other.flow().PipeSectionResults[1].resize(2);
    other.flow().PipeSectionCount.assign(2, 1);
    OutputForm form{OpenModel()};
    form.Show();
    form.CMB_PipeInternal.AddItem("1");
    form.CMB_PipeInternal.setItemData(0, 1);
    form.CMB_PipeInternal.setListIndex(0);
    {
        ShowDocumentRun showOther{other};
        OUTPUT::FillPipeInternalGrid(OpenModel(), form);
        EXPECT_EQ(form.GRD_PipeInternal.rows(), 3);
    }
    OUTPUT::FillPipeInternalGrid(OpenModel(), form);
    EXPECT_EQ(form.GRD_PipeInternal.rows(), 5);
}

TEST_F(InternalPipeResultsTest, TableOfASolvedPipe) {
    chooseColumns({{102, "meters"}, {87, ""}, {9, "psia"}, {18, "psid"}});
    OutputForm form{OpenModel()};
    form.Show();
    form.CMB_PipeInternal.AddItem("1");
    form.CMB_PipeInternal.setItemData(0, 1);
    form.CMB_PipeInternal.setListIndex(0);
    OUTPUT::FillPipeInternalGrid(OpenModel(), form);
    const platform::ui::Grid& grid = form.GRD_PipeInternal;
    EXPECT_EQ(grid.tag(), "Internal Pipe Results");
    ASSERT_EQ(grid.rows(), 5);
    ASSERT_EQ(grid.cols(), 5);
    EXPECT_EQ(grid.textMatrix(0, 0), "Point");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid.textMatrix(r, 0), std::to_string(r));
    EXPECT_EQ(grid.colData(1), 1);
    EXPECT_EQ(grid.colData(2), 16);
    EXPECT_EQ(grid.colData(3), 5);
    EXPECT_EQ(grid.colData(4), 28);
    EXPECT_NE(grid.textMatrix(0, 1).find("(meters)"), std::string::npos);
    EXPECT_NEAR(number(grid.textMatrix(4, 1)), 91.44, 0.01);
    // Reynolds numbers always exponential with Digits significant digits.
    EXPECT_EQ(grid.textMatrix(1, 2), "1.235E+05");
    EXPECT_EQ(grid.textMatrix(4, 2), "4.938E+05");
    EXPECT_NEAR(number(grid.textMatrix(2, 3)), 95.0, 1e-6);
    EXPECT_NEAR(number(grid.textMatrix(3, 4)), 2.5, 1e-6);
    EXPECT_EQ(grid.rowHeight(1), 225);
    EXPECT_GE(grid.rowHeight(0), 425);
}

// The pipe choice in the table's top-left cell shows the pipe chosen: the point column is at least its usual width
// and as wide as the choice needs for its widest pipe number and its button. At the usual width alone the toolkit's
// list box showed only its button, blank while pipe 1 was chosen.
TEST_F(InternalPipeResultsTest, ThePointColumnIsWideEnoughForThePipeChoice) {
    chooseColumns({{8, "psia"}});
    struct Case {
        std::vector<OutputPipeEntry> pipes;
    };
    const Case cases[] = {{{{1, 1, "First", true}}}, {{{1, 1, "First", true}, {2, 32000, "Long", true}}}};
    for (const Case& c : cases) {
        OutputForm form{OpenModel()};
        form.Show();
        form.FillPipeNumbers(form.CMB_PipeInternal, c.pipes);
        EXPECT_EQ(form.CMB_PipeInternal.text(), "1");
        OUTPUT::FillPipeInternalGrid(OpenModel(), form);
        // The window puts the choice in the cell at the column's width.
        EXPECT_GE(form.GRD_PipeInternal.colWidth(0), platform::ui::preferredSize(form.CMB_PipeInternal).width)
            << c.pipes.size();
        EXPECT_GE(form.GRD_PipeInternal.colWidth(0), 800) << c.pipes.size();
    }
}

TEST_F(InternalPipeResultsTest, UnsolvedPipeShowsNoSolutionAndNegativeItemDataPicksThePipe) {
    chooseColumns({{83, ""}, {8, "psia"}});
    OutputForm form{OpenModel()};
    form.Show();
    form.CMB_PipeInternal.AddItem("2");
    form.CMB_PipeInternal.setItemData(0, -2);
    form.CMB_PipeInternal.setListIndex(0);
    OUTPUT::FillPipeInternalGrid(OpenModel(), form);
    const platform::ui::Grid& grid = form.GRD_PipeInternal;
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 2), "No Solution");
    EXPECT_EQ(grid.textMatrix(2, 3), "No Solution");
    // The same markers of a solved pipe show as what they are.
    run.status[2] = 0;
    OUTPUT::FillPipeInternalGrid(OpenModel(), form);
    EXPECT_EQ(grid.textMatrix(1, 2), "N/A");
}

TEST_F(InternalPipeResultsTest, ChoosingAPipeInTheComboFillsTheTable) {
    chooseColumns({{8, "psia"}});
    OutputForm form{OpenModel()};
    form.Show();
    form.FillPipeNumbers(form.CMB_PipeInternal, {{2, 20, "Second", true}, {1, 10, "First", true}});
    form.CMB_PipeInternal.setVisible(true);
    form.CMB_PipeInternal.user().choose("20");
    EXPECT_EQ(form.GRD_PipeInternal.rows(), 3);
    EXPECT_EQ(form.CMB_PipeInternal.toolTipText(), "Pipe: 20 (Second)");
    form.CMB_PipeInternal.user().choose("10");
    EXPECT_EQ(form.GRD_PipeInternal.rows(), 5);
}

}  // namespace
