// The check list window as Run Model and the Checklist command show it.
#include "ui/shell/CheckListForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "platform/ui/TestScript.h"
#include "ui/run/SolutionControlForm.h"
#include "ui/shell/ShellTestFixture.h"
#include "files/FilesState.h"
#include "ui/shell/WORKMOD.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceState.h"

namespace shell_test {
namespace {


class CheckListWindow : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ShellFixture::SetUp();
        main = &SHELL::CreateMainWindow();
        main->ABR_Main.addTool(1211, "&Show Object Status");
        main->Show();
    }
    MDI_Form* main = nullptr;
    platform::ui::TestScript script;
};

TEST_F(CheckListWindow, ItemsFiveAndSixStayHiddenInASteadyModelAndItemThreeTakesTheirPlace) {
    model.Files().AnalysisType = 1;
    for (int16_t item = 0; item < 7; ++item) main->CheckList_Status(item, item == 3 || item == 5 ? 0 : -1);
    CheckListForm form(OpenModel());
    const int item6Top = form.IMG_Check[6].top();
    form.Load();
    for (int16_t hidden : {5, 6}) {
        EXPECT_FALSE(form.LBL_Check[hidden].visible());
        EXPECT_FALSE(form.BTN_Open[hidden].visible());
        EXPECT_FALSE(form.IMG_Check[hidden].visible());
    }
    EXPECT_EQ(form.IMG_Check[3].top(), item6Top);
    EXPECT_EQ(form.LBL_NotDefined.top(), item6Top + 465);
    EXPECT_EQ(form.height(), 2400);
    // The explanation stands below the items, out of the normal height: shown only with the taller window.
    EXPECT_FALSE(form.LBL_NotDefined.visible());
    EXPECT_EQ(form.IMG_Check[0].picture(), "CheckOn");
    EXPECT_EQ(form.IMG_Check[3].picture(), "CheckOff");
    form.ModelNotReadyHeight();
    EXPECT_EQ(form.height(), 3400);
    EXPECT_TRUE(form.LBL_NotDefined.visible());
    EXPECT_LE(form.LBL_NotDefined.top() + form.LBL_NotDefined.height(), form.scaleHeight());
    EXPECT_EQ(form.LBL_NotDefined.caption(),
              "This model cannot be run until the open checklist items shown above are completed. See Help for more "
              "information.");
    form.Unload();
}

// A model read with an extended-time analysis and no stop time is refused by an item the window showed nothing of:
// the open item stands below the others with what completes it, and the refusal's explanation below that.
// Costs asked for and their settings open stop the run: the window shows that item open with its button, below the
// five it always shows (and below an open transient item), never five ticks over "the open checklist items".
TEST_F(CheckListWindow, AnOpenCostSettingsItemShowsWithItsButtonBelowTheOthers) {
    struct Case {
        int16_t analysisType, transientStatus, costStatus;
    };
    const Case cases[] = {{1, -1, 0}, {0, 0, 0}, {1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("analysis type " + std::to_string(c.analysisType) + ", cost item status " +
                     std::to_string(c.costStatus));
        for (int16_t item = 0; item < 7; ++item)
            main->CheckList_Status(item, item == 5 ? c.transientStatus : item == 6 ? c.costStatus : -1);
        model.Files().AnalysisType = c.analysisType;
        main->UpdateModelReady();
        const bool open = c.costStatus == 0;
        EXPECT_EQ(main->ModelReady(), open ? 0 : -1) << "the item counts exactly when it is shown";
        CheckListForm form(OpenModel());
        form.Load();
        form.ModelNotReadyHeight();
        EXPECT_EQ(form.LBL_Check[6].visible(), open);
        EXPECT_EQ(form.IMG_Check[6].visible(), open);
        EXPECT_EQ(form.BTN_Open[6].visible(), open);
        if (open) {
            EXPECT_EQ(form.LBL_Check[6].caption(), "S&pecify Cost Settings");
            EXPECT_EQ(form.IMG_Check[6].picture(), "CheckOff");
            const int above = form.LBL_Check[5].visible() ? form.LBL_TransientSource.top() + form.LBL_TransientSource.height()
                                                          : form.IMG_Check[3].top() + form.IMG_Check[3].height();
            EXPECT_GT(form.IMG_Check[6].top(), above);
            EXPECT_GE(form.LBL_NotDefined.top(), form.BTN_Open[6].top() + form.BTN_Open[6].height());
            EXPECT_LE(form.LBL_NotDefined.top() + form.LBL_NotDefined.height(), form.scaleHeight());
        }
        form.Unload();
    }
    model.Files().AnalysisType = 1;
}

TEST_F(CheckListWindow, AnOpenTransientControlItemOfAnExtendedTimeModelShowsWithWhereItsSettingsComeFrom) {
    struct Case {
        int16_t analysisType, transientStatus;
        bool shown;
    };
    const Case cases[] = {{0, 0, true}, {0, -1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("analysis type " + std::to_string(c.analysisType) + ", item status " +
                     std::to_string(c.transientStatus));
        for (int16_t item = 0; item < 7; ++item) main->CheckList_Status(item, item == 5 ? c.transientStatus : -1);
        model.Files().AnalysisType = c.analysisType;
        main->UpdateModelReady();
        EXPECT_EQ(main->ModelReady(), c.shown ? 0 : -1) << "the item counts exactly when it is shown";
        CheckListForm form(OpenModel());
        form.Load();
        form.ModelNotReadyHeight();
        EXPECT_EQ(form.LBL_Check[5].visible(), c.shown);
        EXPECT_EQ(form.IMG_Check[5].visible(), c.shown);
        EXPECT_EQ(form.LBL_TransientSource.visible(), c.shown);
        EXPECT_FALSE(form.BTN_Open[5].visible()) << "no window opens for it";
        EXPECT_FALSE(form.LBL_Check[6].visible());
        if (c.shown) {
            EXPECT_EQ(form.IMG_Check[5].picture(), "CheckOff");
            EXPECT_NE(form.LBL_TransientSource.caption().find("Transient Control preferences of the settings file"),
                      std::string::npos);
            EXPECT_NE(form.LBL_TransientSource.caption().find("no stop time"), std::string::npos);
            // Each below the one before, all within the window.
            EXPECT_GT(form.IMG_Check[5].top(), form.IMG_Check[3].top() + form.IMG_Check[3].height());
            EXPECT_GE(form.LBL_TransientSource.top(), form.LBL_Check[5].top() + form.LBL_Check[5].height());
            EXPECT_GE(form.LBL_NotDefined.top(), form.LBL_TransientSource.top() + form.LBL_TransientSource.height());
            EXPECT_LE(form.LBL_NotDefined.top() + form.LBL_NotDefined.height(), form.scaleHeight());
        } else {
            EXPECT_EQ(form.height(), 3400);
        }
        form.Unload();
    }
    model.Files().AnalysisType = 1;
}

TEST_F(CheckListWindow, OpeningItemThreeShowsTheObjectStatusFirstAndThePicturesFollowTheItems) {
    CheckListForm form(OpenModel());
    form.Show();
    EXPECT_FALSE(main->ABR_Main.tool(1211).checked);
    // The model is empty: the undefined objects command says so each time.
    script.expectMessage("There are no pipe or junction objects on the Workspace.");
    script.expectMessage("There are no pipe or junction objects on the Workspace.");
    form.BTN_Open[3].user().click();
    EXPECT_TRUE(main->ABR_Main.tool(1211).checked);
    EXPECT_EQ(main->LastProcedure, "MNU_ViewUndefined(0)");
    // While it is shown it stays on.
    form.BTN_Open[3].user().click();
    EXPECT_TRUE(main->ABR_Main.tool(1211).checked);
    // Completing an item elsewhere shows on the next refresh without reopening the window.
    EXPECT_EQ(form.IMG_Check[0].picture(), "CheckOff");
    main->CheckList_Status(0, -1);
    script.onModal<SolutionControlForm>([](SolutionControlForm& control) { control.Hide(); });
    form.BTN_Open[0].user().click();
    EXPECT_EQ(main->LastProcedure, "MNU_AnalysisSolution(0)");
    EXPECT_EQ(form.IMG_Check[0].picture(), "CheckOn");
    form.Unload();
}

TEST_F(CheckListWindow, TheChecklistCommandShowsTheWindowModally) {
    // The cost settings are complete, as a model that asks for no costs has them.
    main->CheckList_Status(6, -1);
    int shown = 0;
    script.onModal<CheckListForm>([&](CheckListForm& form) {
        ++shown;
        EXPECT_EQ(form.height(), 2400);
        form.BTN_Close.user().click();
    });
    main->ABR_Main.addTool(1213, "C&hecklist...");
    main->ABR_Main.user().click(1213);
    EXPECT_EQ(shown, 1);
}

TEST_F(CheckListWindow, TheWorkspacesChecklistLeavesNothingToUndo) {
    WORKMOD::WorkspaceState().UndoFlag = 5;
    WORKMOD::WorkspaceState().RedoFlag = -1;
    int shown = 0;
    script.onModal<CheckListForm>([&](CheckListForm& form) {
        ++shown;
        form.BTN_Close.user().click();
    });
    WORKMOD::ShowChecklist();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
}

}  // namespace
}  // namespace shell_test
