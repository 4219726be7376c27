// Test support of the junction dialog tests: the boundary junction types registered, junctions placed in the
// junction list with pipes, and recording fakes of the main window and the workspace.
#pragma once

#include "files/Model.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/FoundationState.h"
#include "files/settings/SettingsState.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "ui/common/DialogLinks.h"

#include "files/settings/OptionSections.h"
#include "foundation/AppGlobals.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TestScript.h"
#include "testsupport/ChildScenario.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class FakeDialogShell : public DialogLinks::Shell {
public:
    int16_t clearAnswer = 0;
    int questions = 0;
    int costApplications = 0;
    std::vector<int16_t> scenarioJcts;
    int16_t ConfirmClearResults(const Model&) override {
        ++questions;
        return clearAnswer;
    }
    void UpdateScenarioJct(int16_t jctIndex) override { scenarioJcts.push_back(jctIndex); }
    void ShowCostApplication(const Model&, platform::ui::Form&, int16_t objectType, CJctCommon& scratch) override {
        ++costApplications;
        EXPECT_EQ(objectType, 1);
        scratch.ServiceStart = 5;
    }
};

class FakeDialogWorkspace : public DialogLinks::Workspace {
public:
    // What the Find window answers: false cancels it.
    bool jumpChosen = false;
    int16_t jumpJct = 0, jumpPipe = 0;
    int finds = 0;
    std::vector<std::string> calls;
    bool ShowJump(platform::ui::Form&, int16_t& jctIndex, int16_t& pipeIndex) override {
        ++finds;
        jctIndex = jumpJct;
        pipeIndex = jumpPipe;
        return jumpChosen;
    }
    void SelectSingleObject(int16_t jctIndex) override { calls.push_back("select " + std::to_string(jctIndex)); }
    void SetModelDataJumpTarget(int16_t jctIndex, int16_t pipeIndex) override {
        calls.push_back("model data " + std::to_string(jctIndex) + " " + std::to_string(pipeIndex));
    }
    void ShowPipePopupData(int16_t pipeIndex, platform::ui::Control&) override {
        calls.push_back("popup " + std::to_string(pipeIndex));
    }
    // The flag the opener holds while it loads and places a dialog.
    bool opening = false;
    bool IsOpeningSpecWindow() override { return opening; }
};

// For the life of this object the model's raw data sets are a manager of their own holding one set, "RDS1", of
// the point (10, 1), which the junctions numbered `referencing` refer to; the sets before come back at its end.
class OneCurveSet {
public:
    OneCurveSet(const Model& model, std::initializer_list<int16_t> referencing)
        : model_(model), saved_(std::move(model.FoundationPiece().RawDataManager)) {
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        index = sets().CreateRawDataSet("RDS1");
        sets().RawDataSet(index)->AddXYData(10, 1, 1, 0);
        for (int16_t number : referencing) sets().AddRawDataReference("RDS1", number, 0, 1);
    }
    ~OneCurveSet() { model_.FoundationPiece().RawDataManager = std::move(saved_); }
    OneCurveSet(const OneCurveSet&) = delete;
    OneCurveSet& operator=(const OneCurveSet&) = delete;

    CRawDataManager& sets() const { return *model_.FoundationPiece().RawDataManager; }
    // The set's place among the sets.
    int32_t index = 0;

private:
    Model model_;
    std::unique_ptr<CRawDataManager> saved_;
};

class JunctionFormTest : public testsupport::OnTheDocumentsModel<BoundaryTest> {
protected:
    JunctionFormTest() : shellLink_(&shell), workspaceLink_(&workspace) {
        IOFILES::SettingsState().HighlightPrefs = HighlightRecord{};
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
    }
    ~JunctionFormTest() override { IOFILES::SettingsState().HighlightPrefs = HighlightRecord{}; }

    // A junction placed at `index`, the list counting `count` junctions.
    std::shared_ptr<CJctCommon> place(int16_t jctType, int16_t number, int16_t index) {
        auto jct = placed(jctType, number, index);
        // Apart on the workspace, so that each finds only its own pipes.
        jct->ImageLeft(2000.0f * index);
        jct->ImageTop(0.0f);
        model.JunctionList().NumJcts = std::max<int16_t>(model.JunctionList().NumJcts, index);
        return jct;
    }
    // Connects pipes by signed number (negative: the pipe leaves the junction), their ends on the junction.
    void attach(CJctCommon& jct, const std::vector<int16_t>& numbers) {
        connect(jct, numbers);
        for (int16_t n : numbers) {
            FakePipes::Pipe& pipe = pipes.at(pipes.GetPipeIndexByNumber(static_cast<int16_t>(n < 0 ? -n : n)));
            (n > 0 ? pipe.x2 : pipe.x1) = jct.ImageLeft();
            (n > 0 ? pipe.y2 : pipe.y1) = jct.ImageTop();
            (n > 0 ? pipe.downLabel : pipe.upLabel) = jct.Number();
            (n > 0 ? pipe.downIndex : pipe.upIndex) = jct.JctIndex();
        }
        // The model as the workspace keeps it: connections checked.
        jct.SetConnectedPipes(true);
    }
    // Opens the form as the opener does: usage, junction, load, then show.
    template <class FormT>
    std::unique_ptr<FormT> open(int16_t jctIndex, int32_t usage = 0) {
        auto form = std::make_unique<FormT>(model);
        form->FormUsage(usage);
        form->CurrentJctIndex = jctIndex;
        form->Load();
        form->Show();
        return form;
    }
    static std::string record(const CJctCommon& jct) { return const_cast<CJctCommon&>(jct).BuildData(false); }

    // The model the tests edit and hand to the dialogs: the one in use.
    const Model model = OpenModel();
    platform::ui::TestScript script;
    FakeDialogShell shell;
    FakeDialogWorkspace workspace;

private:
    Link<DialogLinks::Shell>::Scoped shellLink_;
    Link<DialogLinks::Workspace>::Scoped workspaceLink_;
};

// A cell of one of a dialog's tables filled as a person fills it: a click on the cell, a digit typed (which opens its
// editor), Enter; Enter on the table with no cell edited stays in the table and leaves the dialog open.
inline void expectTypedIntoCell(platform::ui::Form& form, platform::ui::Grid& grid, int row, int col, const std::string& what) {
    grid.user().click(row, col);
    grid.user().key(platform::ui::vbKeyReturn);
    ASSERT_TRUE(form.visible()) << what << ": Enter on the table presses no OK";
    grid.userCharacter('7');
    ASSERT_TRUE(grid.isEditing()) << what << ": a digit typed on the cell opens its editor";
    EXPECT_EQ(grid.editText(), "7") << what;
    grid.user().editorKey(platform::ui::vbKeyReturn);
    EXPECT_EQ(grid.textMatrix(row, col), "7") << what;
    grid.user().key(platform::ui::vbKeyReturn);
    EXPECT_TRUE(form.visible()) << what << ": Enter on the table presses no OK";
    EXPECT_FALSE(grid.isEditing()) << what;
}
