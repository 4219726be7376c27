// The pipe dialog's Copy Data From: the chosen pipe's ticked rows reach the working copy; Cancel changes nothing.
#include "ui/dialogs/pipe/PipeForm.h"
#include "files/Model.h"

#include "files/settings/OptionSections.h"

#include <gtest/gtest.h>

#include "files/settings/SettingsState.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/ui/TestScript.h"
#include "ui/common/JunctionDialog.h"
#include "ui/common/PipeSameAsForm.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace pipe_form_copy_test {

using namespace platform::ui;

class PipeFormCopy : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFormCopy() {
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
        for (int16_t n : {1, 2}) {
            CPipe& p = addPipe(n);
            p.LengthUnits("feet");
            p.AddLengthSegment(n == 1 ? 100.0f : 250.0f, 0);
            p.Name(n == 1 ? "Feed" : "Return");
        }
        form = std::make_unique<PipeForm>(OpenModel());
        form->CurrentPipeIndex = 1;
        form->FormUsage(Junction::kUsageEdit);
        form->Show();
    }
    std::unique_ptr<PipeForm> form;
    TestScript script;
};

TEST_F(PipeFormCopy, TheChosenPipesTickedRowsAreShownAndKeptByOk) {
    script.onModal<PipeSameAsForm>([](PipeSameAsForm& f) {
        const Grid& grid = f.GRD_SpecificPipeChanges;
        for (int r = 0; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 3) == "Length") f.GRD_SpecificPipeChanges.user().toggleCheck(r, 1);
        f.BTN_OK.user().click();
    });
    ASSERT_EQ(form->CMB_SameAs.listCount(), 1);
    EXPECT_EQ(form->CMB_SameAs.itemData(0), 2);
    form->CMB_SameAs.user().choose(0);  // pipe 2, the only other pipe
    EXPECT_EQ(form->TXT_Length.text(), "250");
    EXPECT_EQ(model.PipeList().Pipes[0].BuildData(), CPipe().BuildData());  // the scratch pipe released
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].LengthTotal(), 250.0f);
}

TEST_F(PipeFormCopy, TheListShowsNoPipeUntilOneIsChosenAndLeavingItLetsTheSameBeChosenAgain) {
    // The edited pipe is not on the list, so its entry must not stand in the closed box either.
    EXPECT_EQ(form->CMB_SameAs.text(), "");
    int copies = 0;
    for (int i = 0; i < 2; ++i)
        script.onModal<PipeSameAsForm>([&copies](PipeSameAsForm& f) {
            ++copies;
            f.BTN_Cancel.user().click();
        });
    form->CMB_SameAs.user().choose(0);
    form->TXT_Length.user().focus();
    EXPECT_EQ(form->CMB_SameAs.listIndex(), -1);
    form->CMB_SameAs.user().choose(0);
    EXPECT_EQ(copies, 2);
}

TEST_F(PipeFormCopy, CancelLeavesTheWorkingCopyAsItWas) {
    form->TXT_Length.user().type("175");
    script.onModal<PipeSameAsForm>([](PipeSameAsForm& f) {
        f.BTN_Select[0].user().click();
        f.BTN_Cancel.user().click();
    });
    form->CMB_SameAs.user().choose(0);
    EXPECT_EQ(form->TXT_Length.text(), "175");
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].LengthTotal(), 175.0f);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[2].LengthTotal(), 250.0f);
}

}  // namespace pipe_form_copy_test
