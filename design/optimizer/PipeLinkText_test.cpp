/*
 * Checks the link texts through the OptimizerPipeLinkTexts wrapper, for eight combinations of
 * level, flag and link, with the level set in an opened model.
 */
#include "design/optimizer/PipeLinkText.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "files/FilesState.h"

namespace pipe_link_text_test {

TEST(PipeLinkText, FollowsTheSizingModeTheLinkAndTheModelsLevel) {
    const Model model = OpenModel();
    const int16_t saved = model.Files().OptimizationControl.Level;
    const struct {
        int16_t level, flag, link;
        const char* text;
    } cases[] = {
        {5, 5, -1, "Basis pipe"}, {5, 5, 0, "Not linked"},  {4, 5, 12, "Linked to P12"},
        {4, 1, 7, "Dependent Linked to P7"}, {5, 1, 0, "Not linked"}, {3, 5, -1, "N/A"},
        {3, 1, 7, "N/A"},         {5, 3, 7, "N/A"},
    };
    const Optimization::OptimizerPipeLinkTexts texts{model};
    for (const auto& c : cases) {
        // The wrapper keeps its own Model, so a case holds only if both objects reach the same
        // OptimizationControl.
        model.Files().OptimizationControl.Level = c.level;
        // EXPECT_EQ lets the loop go on after a mismatch, so the saved level is still put back.
        EXPECT_EQ(texts.GetPipeLinkText(c.flag, c.link), c.text) << c.level << " " << c.flag << " " << c.link;
    }
    model.Files().OptimizationControl.Level = saved;
}

}  // namespace pipe_link_text_test
