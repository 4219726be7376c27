// Every pipe of the bundled example models, opened and confirmed without an edit, keeps its record.
#include "ui/dialogs/pipe/PipeForm.h"
#include "files/Model.h"

#include "files/settings/OptionSections.h"

#include "files/settings/SettingsState.h"
#include "foundation/NumberText.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeTestSupport.h"

#include "platform/ui/TestScript.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace exampletests {

// Returns the record lines of the [PIPES section in file order. The file is opened relative to the
// test data folder. A file that cannot be opened gives an empty list rather than an error, so the
// caller has to check for that.
std::vector<std::string> pipeRecords(const std::string& file) {
    std::ifstream in(std::string(STRAVO_TESTDATA_DIR) + "/../examples/" + file);
    std::vector<std::string> records;
    std::string line;
    bool inPipes = false;
    while (std::getline(in, line)) {
        // Drops the carriage return of a CRLF file. Otherwise a blank line would read as "\r", not
        // count as empty and not end the section.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("[PIPES", 0) == 0) {
            inPipes = true;
            continue;
        }
        if (!inPipes) continue;
        // A blank line ends the section just as the next header does, so a blank line directly
        // under the header would yield no records.
        if (line.empty() || line[0] == '[') break;
        if (line.rfind("NumberOfPipes", 0) == 0) continue;
        records.push_back(line);
    }
    return records;
}

class PipeFormExamplesTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest>, public ::testing::WithParamInterface<const char*> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFormExamplesTest() { IOFILES::SettingsState().HighlightPrefs.Highlight = false; }

    // The catalog entries the pipes name, with the pipes' own inner diameters, as a connected database gives them.
    void catalogFromPipes() {
        for (int16_t i = 1; i <= model.PipeList().NumPipes; ++i) {
            const CPipe& p = model.PipeList().Pipes[static_cast<size_t>(i)];
            if (!CommonStrings::IsStringDefined(p.Material)) continue;
            // Entry 0 is never searched, so m == 0 can stand for "not found".
            int16_t m = 0;
            for (int16_t k = 1; k <= PipesState().NumPipeMaterials; ++k)
                if (PipesState().PipeMaterials[static_cast<size_t>(k)].Name() == p.Material) m = k;
            if (m == 0) {
                PipesState().PipeMaterials.emplace_back();
                // The count leaves out entry 0: with entry 0 and one added material the size is 2
                // and the count 1, which is also the new entry's index.
                PipesState().NumPipeMaterials = static_cast<int16_t>(PipesState().PipeMaterials.size() - 1);
                PipesState().PipeMaterials.back().Name(p.Material);
                PipesState().PipeMaterials.back().Geometry = p.Geometry();
                m = PipesState().NumPipeMaterials;
            }
            CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
            int16_t s = material.GetSizeIndex(p.Size);
            if (s <= 0) s = material.AddNewSize(p.Size);
            CPipeSize& size = material.PipeSize(s);
            // The first pipe with a given material, size and type fixes the diameter; later pipes
            // with the same three add nothing.
            if (size.GetTypeIndex(p.MaterialType) > 0) continue;
            const int16_t t = size.AddNewType(p.MaterialType);
            size.PipeType(t).ID = p.ID();
            size.PipeType(t).IDUnits = p.IDUnits();
        }
    }
};

TEST_P(PipeFormExamplesTest, OkWithoutAnEditAndCancelKeepEveryPipeRecord) {
    const std::vector<std::string> records = pipeRecords(GetParam());
    // With no records the loops below would run zero times and the test would pass without
    // checking a pipe.
    ASSERT_FALSE(records.empty());
    for (const std::string& record : records) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        model.PipeList().Pipes.back().ParseData(model.PipeGroups(), record, 0);
        model.PipeList().Pipes.back().PipeIndex = model.PipeList().NumPipes;
    }
    // Has to follow the loading loop, since it walks the finished pipe list.
    catalogFromPipes();
    for (int16_t i = 1; i <= model.PipeList().NumPipes; ++i) {
        // Taken once, ahead of both passes, so the Cancel pass is also measured against the record
        // as it was before OK.
        const std::string before = model.PipeList().Pipes[static_cast<size_t>(i)].BuildData();
        for (bool confirm : {true, false}) {
            PipeForm form(OpenModel());
            form.CurrentPipeIndex = i;
            form.Show();
            // Only the Cancel pass makes an edit, which must then be thrown away; the OK pass
            // touches nothing.
            if (!confirm) form.TXT_Length.user().type("1");
            (confirm ? form.BTN_OK : form.BTN_Cancel).user().click();
            EXPECT_FALSE(form.visible()) << GetParam() << " pipe " << i << ": " << answers->lastMessage();
            EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(i)].BuildData(), before) << GetParam() << " pipe " << i;
        }
    }
    // Messages gather over all pipes and both passes, so this one check covers every form opened
    // above.
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

INSTANTIATE_TEST_SUITE_P(Examples, PipeFormExamplesTest, ::testing::Values("gas_network.svx", "steam_line.svx"));

}  // namespace exampletests
