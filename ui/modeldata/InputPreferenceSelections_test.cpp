// The Model Data Control dialog's lists of shown pipes and junctions and the buttons that select in them.
#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "files/Model.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Script.h"
#include "ui/modeldata/InputPreferenceForm.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

class FakeSurroundings : public ModelDataControlSurroundings {
public:
    bool CheckUserDefaultsFile() override { return false; }
    void ReadUserDefaultModelDataPreferences() override {}
    void WriteUserDefaultModelDataPreferences() override {}
    int16_t PreferenceDatabase(int16_t&, std::string&) override { return 0; }
    std::string DatabaseFileName(int16_t) override { return {}; }
    void SetPreferenceDatabaseFlag(int16_t, int16_t) override {}
    bool SelectSpecial(const Model&, SelectSpecialResults*, int16_t objType, std::vector<int32_t>& indexes) override {
        asked = {objType, indexes};
        if (cancel) return false;
        indexes = chosen;
        return true;
    }
    void MarkModelChanged(const Model&) override { ++changes; }
    void ShowHelpTopic(int32_t) override {}
    void ShowCalculator() override {}
    std::string ProgramCaption() override { return "Stravo"; }

    std::pair<int16_t, std::vector<int32_t>> asked;
    std::vector<int32_t> chosen;
    bool cancel = false;
    int changes = 0;
};

class InputPreferenceSelectionsTest : public testsupport::OnTheDocumentsModel<BoundaryTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    InputPreferenceSelectionsTest() {
        CreateTemplateJct();
        JunctionsProgramState().TemplateJct->SetMDDefaults();
        placed(code(JctTypeCode::Branch), 9, 1)->Selected = true;
        placed(code(JctTypeCode::Tank), 2, 2);
        placed(code(JctTypeCode::Branch), 5, 3)->ShowInModelData = false;
        model.JunctionList().NumJcts = 3;
        model.PipeList().Pipes.assign(1, CPipe{});
        for (const int16_t number : {8, 2, 6}) {
            model.PipeList().Pipes.emplace_back();
            model.PipeList().Pipes.back().PipeIndex = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
            model.PipeList().Pipes.back().Number(number);
        }
        model.PipeList().NumPipes = 3;
        model.PipeList().Pipes[3].Selected = true;
        form.Load();
        form.setVisible(true);
        form.LoadScenarioFormat();
        form.TAB_Input.user().choose(1);  // the selection buttons stand on their own page
    }
    ~InputPreferenceSelectionsTest() override {
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().NumJcts = 0;
    }
    static std::vector<bool> selection(const platform::ui::ListBox& list) {
        std::vector<bool> on;
        for (int i = 0; i < list.listCount(); ++i) on.push_back(list.selected(i));
        return on;
    }

    FakeSurroundings around;
    Link<ModelDataControlSurroundings>::Scoped aroundScope{&around};
    platform::ui::Script script;
    InputPreferenceForm form{OpenModel()};
};

TEST_F(InputPreferenceSelectionsTest, JunctionsAreListedInNumberOrderAndOkSetsTheirListing) {
    platform::ui::ListBox& list = form.LST_ShowJcts;
    ASSERT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.itemData(0), 2);
    EXPECT_EQ(list.itemData(1), 3);
    EXPECT_EQ(list.itemData(2), 1);
    EXPECT_EQ(selection(list), (std::vector<bool>{true, false, true}));
    list.setSelected(1, true);
    list.setSelected(2, false);
    form.BTN_OK.user().click();
    EXPECT_TRUE(model.JunctionList().Junctions[3]->ShowInModelData);
    EXPECT_FALSE(model.JunctionList().Junctions[1]->ShowInModelData);
    EXPECT_EQ(around.changes, 1);
}

TEST_F(InputPreferenceSelectionsTest, AllNoneInvertAndWorkspaceButtons) {
    // Pipes in number order 2, 6, 8 (indexes 2, 3, 1); only the pipe numbered 6 is selected on the workspace.
    struct Case { int button; std::vector<bool> pipes; std::vector<bool> junctions; };
    const Case cases[] = {
        {1, {false, false, false}, {false, false, false}},
        {2, {true, true, true}, {true, true, true}},
        {0, {true, true, true}, {true, true, true}},
        {3, {false, true, false}, {false, false, true}},
        {2, {true, false, true}, {true, true, false}},
    };
    for (const Case& c : cases) {
        form.BTN_SelectPipes[c.button].user().click();
        form.BTN_SelectJcts[c.button].user().click();
        EXPECT_EQ(selection(form.LST_ShowPipes), c.pipes) << c.button;
        EXPECT_EQ(selection(form.LST_ShowJcts), c.junctions) << c.button;
    }
}

TEST_F(InputPreferenceSelectionsTest, SelectSpecialStartsFromTheListAndCopiesItsChoiceBack) {
    form.BTN_SelectPipes[1].user().click();
    form.LST_ShowPipes.setSelected(0, true);
    around.chosen = {1, 3};
    form.BTN_SelectSpecialPipes.user().click();
    EXPECT_EQ(around.asked.first, 2);
    EXPECT_EQ(around.asked.second, (std::vector<int32_t>{2}));
    EXPECT_EQ(selection(form.LST_ShowPipes), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(form.LST_ShowPipes.listIndex(), -1);

    around.cancel = true;
    form.BTN_SelectSpecialJcts.user().click();
    EXPECT_EQ(around.asked.first, 1);
    EXPECT_EQ(selection(form.LST_ShowJcts), (std::vector<bool>{true, false, true}));
}

}  // namespace
