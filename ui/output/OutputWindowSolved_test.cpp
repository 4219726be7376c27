// The Output window over a network the solver really solved: arranged, its pipe table sorted and given new
// column units, its internal results read from the solver's point records, and exported.
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "model/junctions/JunctionList.h"
#include "platform/ui/TestScript.h"
#include "solver/results/ResultsState.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/network/NetworkTestSupport.h"
#include "solver/results/SolvedJunctionResults.h"
#include "solver/results/SolvedResults.h"
#include "testsupport/TempFolder.h"
#include "ui/dialogs/units/UnitChangeForm.h"
#include "ui/output/InternalPipeResults.h"
#include "ui/output/OutputArrangement.h"
#include "ui/output/OutputForm.h"
#include "ui/output/OutputPrintSections.h"
#include "ui/output/SolvedOutputTables.h"
#include "ui/output/SortOutputForm.h"
#include "ui/output/TextExport.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include <algorithm>
#include <cstdlib>

namespace {

using platform::ui::Grid;

class SolvedOutputWindow : public nettest::Network {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The shown run's model's scenario output lists, which its output builds fill: the fixture's own.
    ResultsModelModuleState outputs_;

    SolvedOutputWindow() {
        handRun(shownRun_.solveParts());
        net().ScenarioOutputs = &outputs_;
        // The window's unit lists fill from the families of the model it is handed.
        Units::BuildUnitFamilies(model.ModelUnits());
        Units::SetReferenceConditionsDefaults(conditions_);
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            preferences_.PreferredUnits[family] = Units::GetDefaultUnit(family, preferences_.UnitSystem);
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        model.Files().OutputControl.PipeTableParams.assign({kFlow, kLength});
        model.Files().PipeOutputParams.param(kFlow)->Units = "lbm/sec";
        model.Files().PipeOutputParams.param(kLength)->Units = "feet";
        settings_.PipeColumns = {model.Files().PipeOutputParams.param(kFlow), model.Files().PipeOutputParams.param(kLength)};
        model.Files().OutputControl.OutputExists = -1;
        form.Show();
    }
    // The run the Output window shows: the document's, and the one the fixture solves.
    SOLVMOD::RunState shownRun_;
    ShowDocumentRun show_{shownRun_};

    ~SolvedOutputWindow() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.Files().OutputControl = savedOutput_;
    }

    // Tank 1 at 100 psia feeds a branch, which feeds tanks 3 and 4 through pipes of 1000, 600 and 1500 feet.
    void solveBranch() {
        tank(1, 100.0);
        const int16_t b = branch(2);
        tank(3, 80.0);
        tank(4, 70.0);
        pipe(1, 1, b, 0.5, 1000.0, 0.015);
        pipe(2, b, 3, 0.5, 600.0, 0.015);
        pipe(3, b, 4, 0.5, 1500.0, 0.015);
        ASSERT_EQ(solve(3), 0) << solveData().FailureMessage;
        model.JunctionList().Junctions.assign(static_cast<size_t>(net().NumJcts()) + 1, nullptr);
        for (int32_t j = 1; j <= net().NumJcts(); ++j) model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
        SOLVMOD::ComputeSolvedResults(run());
        ASSERT_TRUE(SOLVMOD::GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings_));
        // The columns the table shows, as the output control knows them.
        for (int c = 1; c < form.GRD_PipeOutput.cols(); ++c)
            settings_.PipeColumns[static_cast<size_t>(c - 1)]->GridColumn = static_cast<int16_t>(c);
    }
    // A table number, with its grouping separators.
    static double number(std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::strtod(text.c_str(), nullptr);
    }
    std::vector<std::string> column(int col) const {
        std::vector<std::string> texts;
        for (int r = 1; r < form.GRD_PipeOutput.rows(); ++r) texts.push_back(form.GRD_PipeOutput.textMatrix(r, col));
        return texts;
    }

    static constexpr int16_t kFlow = 4, kLength = 102;
    ParameterUnitPreferences preferences_;
    ReferenceConditions conditions_;
    Link<ParameterUnitPreferences>::Scoped preferencesLink_{&preferences_};
    Link<ReferenceConditions>::Scoped conditionsLink_{&conditions_};
    OutputControlRecord savedOutput_ = model.Files().OutputControl;
    SOLVMOD::SolvedOutputSettings settings_;
    OutputForm form{OpenModel()};
};

TEST_F(SolvedOutputWindow, ArrangedSortedConvertedAndExported) {
    solveBranch();
    OUTPUT::ArrangeOutputWindow(form);
    ASSERT_EQ(form.GRD_PipeOutput.rows(), 4);
    EXPECT_TRUE(form.TBS_OutputPipes.visible());
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3"}));

    // Longest pipe first.
    platform::ui::TestScript script;
    script.onModal<SortOutputForm>([this](SortOutputForm& dialog) {
        dialog.LST_PipeSort.user().choose(model.Files().PipeOutputParams.param(kLength)->OutputCtrlName);
        dialog.OPT_PipeSort[0].user().click();
        dialog.BTN_Sort.user().click();
    });
    model.Files().PipeOutputParams.param(kLength)->CanBeSorted = -1;
    ShowSortTablesBy(OpenModel(), form);
    EXPECT_EQ(column(0), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(form.GRD_PipeOutput.rowData(1), 3);

    // The flows in kg/sec: each row keeps its pipe's flow.
    const double flow3 = std::strtod(form.GRD_PipeOutput.textMatrix(1, 1).c_str(), nullptr);
    script.onModal<UnitChangeForm>([](UnitChangeForm& dialog) {
        dialog.LST_Units.user().choose("kg/sec");
        dialog.BTN_OK.user().click();
    });
    form.GRD_PipeOutput.user().doubleClick(0, 1);
    EXPECT_NEAR(std::strtod(form.GRD_PipeOutput.textMatrix(1, 1).c_str(), nullptr), flow3 * 0.45359237, 1e-3 * flow3);

    testsupport::TempFolder folder;
    OutputPrintFormat format;
    OutputWindowSections sections(form, format, "Branch");
    ExportWindows windows;
    windows.output = &sections;
    const std::string path = (folder / "out.txt").string();
    ASSERT_TRUE(OUTPUT::ExportOutputToFile(path, "\t", "\"", false, windows));
    const std::string text = testsupport::readWholeFile(path);
    // The export carries the table as the window shows it: sorted, in the new unit.
    const size_t table = text.find("Pipe Output Table");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(text.find("kg/sec", table), std::string::npos);
    const size_t row3 = text.find("\n3\t", table), row1 = text.find("\n1\t", table), row2 = text.find("\n2\t", table);
    ASSERT_NE(row3, std::string::npos);
    EXPECT_LT(row3, row1);
    EXPECT_LT(row1, row2);
}

TEST_F(SolvedOutputWindow, InternalResultsComeFromTheSolversPointRecords) {
    solveBranch();
    OUTPUT::SetupInternalResultColumns(OpenModel());
    std::vector<OutputPipeEntry> pipes;
    for (int16_t p = 1; p <= net().NumPipes(); ++p) pipes.push_back({p, net().Pipe(p).Number, "", true});
    form.FillPipeNumbers(form.CMB_PipeInternal, pipes);
    form.CMB_PipeInternal.setVisible(true);
    form.CMB_PipeInternal.user().choose("3");
    const Grid& internal = form.GRD_PipeInternal;
    const int32_t last = OUTPUT::PipeLastPointIndex(run(), 3);
    ASSERT_GE(last, 1);
    ASSERT_EQ(internal.rows(), last + 2);
    // Length from 0 at the inlet to the whole pipe at the last point; the flow repeats the pipe's.
    EXPECT_EQ(internal.colData(1), 1);
    EXPECT_NEAR(number(internal.textMatrix(1, 1)), 0.0, 1e-9);
    EXPECT_NEAR(number(internal.textMatrix(last + 1, 1)), 1500.0, 1.0);
    EXPECT_EQ(internal.colData(2), OUTPUT::kInternalMassFlow);
    EXPECT_EQ(internal.textMatrix(1, 2), internal.textMatrix(last + 1, 2));
    EXPECT_NEAR(number(internal.textMatrix(1, 2)), std::abs(sp(3).OutputFlowPipe),
                1e-3 * std::abs(sp(3).OutputFlowPipe));
}

}  // namespace
