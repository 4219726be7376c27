// Changed workspace preferences reach the drawn model; a cancelled window restores them.
#include "ui/workspace/WorkspacePreferencesApply.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "model/junctions/JunctionPreferences.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

namespace preferences_apply_test {

using workspacetest::EditTest;

// The preferences window changes what the test says in the model it is handed, then is confirmed or cancelled.
class FakeWindow : public WorkspacePreferenceSurroundings {
public:
    bool confirm = true;
    // Runs while the window is "open", before confirm is returned, so even a cancelled window has
    // already changed the model.
    std::function<void(const Model&)> edit;
    // Records the calls in order, so a test can check both which steps ran and which did not.
    std::vector<std::string> calls;
    bool ShowPreferencesWindow(const Model& model) override {
        if (edit) edit(model);
        return confirm;
    }
    void ApplyWorkspaceFont() override { calls.push_back("font"); }
    void ResizeJunctionPictures() override { calls.push_back("pictures"); }
    void RecolourLabels() override { calls.push_back("colours"); }
};

class PreferencesApply : public EditTest {
protected:
    // The window is declared before the link, so it is destroyed after it and the link never
    // points at a dead object.
    FakeWindow window;
    Link<WorkspacePreferenceSurroundings>::Scoped link{&window};
};

TEST_F(PreferencesApply, ACancelledWindowRestoresEveryPreferenceItChanged) {
    buildChain({1, 2}, {7});
    // A copy, not a reference: the edit below writes to the very preferences it was taken from.
    const WorkspacePreferences before = model.PipeGroups().WorkspacePrefs;
    window.confirm = false;
    window.edit = [](const Model& model) {
        model.PipeGroups().WorkspacePrefs.IconSizePercent = 150;
        model.PipeGroups().WorkspacePrefs.LabelFontName = "Courier";
        model.PipeGroups().WorkspacePrefs.GridOn = true;
    };
    const float left = jct(1).ImageLeft();
    WORKMOD::ApplyWorkspacePreferences(OpenModel(), true, before);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs, before);
    EXPECT_FLOAT_EQ(jct(1).ImageLeft(), left);
    // Cancelling returns before any comparison, so no window step runs and the question about
    // snapping is not asked.
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(PreferencesApply, ConfirmedChangesResizeAroundTheCentreRecolourAndOfferToSnap) {
    buildChain({1, 2}, {7});
    const WorkspacePreferences before = model.PipeGroups().WorkspacePrefs;
    jct(2).ImageSize(0);  // a fixed size: not resized
    // Measured before the change, with the old size; the resized junction is later compared with
    // this centre.
    const float centre = jct(1).ImageLeft() + WORKMOD::GetJctIconSize(model, 1, WORKMOD::kWorkspaceWindow, false) / 2;
    const float left2 = jct(2).ImageLeft();
    window.edit = [](const Model& model) {
        model.PipeGroups().WorkspacePrefs.IconSizePercent = 150;
        model.PipeGroups().WorkspacePrefs.LabelFontName = "ARIAL";  // the same name in other letters: no font change
        model.PipeGroups().WorkspacePrefs.PipeLabelColor = 255;
        model.PipeGroups().WorkspacePrefs.GridSize = 1;
        model.PipeGroups().WorkspacePrefs.GridOn = true;
    };
    // The answer is set beforehand because the question comes up inside the call below.
    answers->answerMessage(platform::vbYes);
    WORKMOD::ApplyWorkspacePreferences(OpenModel(), true, before);
    EXPECT_EQ(answers->lastMessage(), "Snap all current pipes and junctions to the grid?");
    // No "font" entry, as the name differs only in case; pictures come before colours.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"pictures", "colours"}));
    const float size = WORKMOD::GetJctIconSize(model, 1, WORKMOD::kWorkspaceWindow, false);
    // 150 percent of the toolbox width, which shows that the new preference is in force.
    EXPECT_FLOAT_EQ(size, 1.5f * JunctionsProgramState().JctPreferences.ToolboxImageWidth);
    // The centre stays (then goes onto the grid).
    EXPECT_FLOAT_EQ(jct(1).ImageLeft() + size / 2, WORKMOD::SnapToGridX(model, centre, 0));
    // Junction 2 keeps its size, so it is not shifted first. Snapping still works on its centre:
    // half the size is added, the sum is snapped, and the half is taken off again to give the left
    // side.
    EXPECT_FLOAT_EQ(jct(2).ImageLeft(), WORKMOD::SnapToGridX(model, left2 + WORKMOD::GetJctIconSize(model, 2, 1, false) / 2, 0) -
                                            WORKMOD::GetJctIconSize(model, 2, 1, false) / 2);
    // The resize refreshes the junction labels, and the snapping at the end asks for the redraw.
    EXPECT_TRUE(fake.has("labels 1 0"));
    EXPECT_TRUE(fake.has("redraw 0 0 0"));
}

}  // namespace preferences_apply_test
