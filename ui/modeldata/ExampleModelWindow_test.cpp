// The Model Data window rebuilt from the bundled example models.
#include <gtest/gtest.h>

#include <set>

#include "platform/Link.h"
#include "files/Model.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelDataTable.h"
#include "platform/Prompt.h"
#include "tools/examples/ExampleModels.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/junctions/JunctionsState.h"

namespace {

class FourDigits : public PipeModelDataDigits {
public:
    int16_t OutputDigits() const override { return 4; }
};

// Builds each example in one session and opens a new window for it in both display types, then
// compares the row counts with the model's own counts.
TEST(ExampleModelWindow, EveryPipeAndJunctionOfTheExamplesHasItsRow) {
    // Prompts raised during the test go to this answerer, so none waits for a user.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererGuard{answers};
    FourDigits digits;
    Link<PipeModelDataDigits>::Scoped digitsScope{&digits};
    ExampleModels::BuildSession session(std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat");
    const Model model = session.model();
    const ModelDataPreferences saved = ModelDataState().ModelDataPrefs;
    for (const auto build : {&ExampleModels::BuildGasNetwork, &ExampleModels::BuildSteamLine}) {
        build(session.model());
        COMPDATA::LoadMDDefaults();
        // Type 1 is the ancestor display. The same row counts are expected in both, so each object
        // of the examples must have just one generation row.
        for (const int16_t display : {0, 1}) {
            ModelDataState().ModelDataPrefs.MDDisplayType = display;
            InputForm window{OpenModel()};
            window.Load();
            window.Show();
            INPUTMOD::RefreshModelDataWindow(OpenModel(), window);
            INPUTMOD::ArrangeModelDataWindow(OpenModel(), window);
            // An empty model would let the row checks below pass without showing anything.
            ASSERT_GT(model.PipeList().NumPipes, 0);
            // The extra row is the heading.
            EXPECT_EQ(window.GRD_PipeInput.rows(), model.PipeList().NumPipes + 1) << display;
            // A set drops repeats, so its size matches the pipe count only if each row points at a
            // different pipe.
            std::set<int32_t> pipeRows;
            for (int r = 1; r < window.GRD_PipeInput.rows(); ++r) pipeRows.insert(window.GRD_PipeInput.rowData(r));
            EXPECT_EQ(static_cast<int>(pipeRows.size()), model.PipeList().NumPipes);
            int junctionRows = 0;
            // A type may have no grid, and grids of types without junctions are left out. The rows
            // of the rest, less one heading each, must add up to all junctions.
            for (int16_t k = 1; k <= kMaxJctTypeCode; ++k)
                if (platform::ui::Grid* grid = window.GRD_JctInputGrid(k); grid && model.JunctionList().NumJctsOfType[static_cast<size_t>(k)] > 0) {
                    EXPECT_GT(grid->cols(), 1) << k;
                    junctionRows += grid->rows() - 1;
                }
            EXPECT_EQ(junctionRows, model.JunctionList().NumJcts) << display;
            EXPECT_GT(window.LST_GeneralInput.listCount(), 7);
            EXPECT_GT(window.LST_JunctionTransientInput.listCount(), 0);
        }
    }
    ModelDataState().ModelDataPrefs = saved;
}

}  // namespace
