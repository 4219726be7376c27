// The Workspace window follows changed workspace preferences: font, icon size and label colours.
#include "ui/workspace/WorkspaceWindowPreferences.h"

#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include "model/junctions/JunctionPreferences.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace window_preferences_test {

using workspaceworktest::AtWorkTest;

// The class under test takes a plain function pointer, which cannot carry a fixture object, so the
// window reaches it through this variable. Null stands for no window.
WorkspaceForm* shownWindow = nullptr;
WorkspaceForm* currentWindow() { return shownWindow; }

// Runs the preference steps against a live form and keeps the changes out of other tests.
// Preferences and zoom are saved before a test can alter them and put back afterwards, because the
// zoom belongs to program-wide state.
class WindowPreferences : public AtWorkTest {
protected:
    WindowPreferences() : savedPrefs_(model.PipeGroups().WorkspacePrefs), savedZoom_(WORKMOD::WorkspaceState().WorkspaceView.Zoom) {
        shownWindow = form.get();
    }
    ~WindowPreferences() override {
        // Cleared before the base class goes, so currentWindow cannot hand out a form that is
        // being destroyed.
        shownWindow = nullptr;
        model.PipeGroups().WorkspacePrefs = savedPrefs_;
        WORKMOD::WorkspaceState().WorkspaceView.Zoom = savedZoom_;
    }
    // A tank shown as an icon, with its number as its label.
    int16_t labelledTank(int16_t number, float left) {
        const int16_t j = icon(code(JctTypeCode::Tank), number, left, 2000);
        jct(j).ShowNameNum = 1;
        // Setting ShowNameNum changes just the junction; this call brings its label control into
        // line with it.
        work.UpdateObjectLabelControl(j);
        return j;
    }

    // The window is asked for anew in each call, so a test can take it away halfway by setting
    // shownWindow to null.
    WorkspaceWindowPreferences preferences{&currentWindow};

private:
    WorkspacePreferences savedPrefs_;
    float savedZoom_;
};

TEST_F(WindowPreferences, TheFontGoesToTheSurfaceAtTheZoomAndToEveryLabel) {
    labelledTank(1, 1000);
    labelledTank(2, 3000);
    ASSERT_EQ(WorkspaceWindowState().NumObjectLabels, 2);
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 0.5f;
    model.PipeGroups().WorkspacePrefs.LabelFontName = "Courier New";
    model.PipeGroups().WorkspacePrefs.LabelFontSize = 10;
    model.PipeGroups().WorkspacePrefs.LabelFontBold = true;
    preferences.ApplyWorkspaceFont();
    const platform::ui::Font& font = form->PIC_Workspace.font();
    EXPECT_EQ(font.name, "Courier New");
    // 10 * 0.5 = 5: the surface gets the zoomed size, not the preferred one.
    EXPECT_FLOAT_EQ(font.size, 5);
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    // Starts at 0, so the control array's first element is checked along with the two labels in
    // use.
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(form->LBL_Objects[i].font(), font) << i;
}

TEST_F(WindowPreferences, PicturesTakeTheIconSizeOfTheNewPreferenceAndStayShown) {
    // Zoom 1 leaves the preferred percentage as the one factor on the picture size.
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 1;
    const int16_t j = labelledTank(1, 1000);
    model.PipeGroups().WorkspacePrefs.IconSizePercent = 150;
    preferences.ResizeJunctionPictures();
    const auto& image = form->IMG_Junction[jct(j).ImageIndex];
    // At zoom 1 the picture is the toolbox image times the preferred percentage.
    const int expected = static_cast<int>(std::lround(1.5f * JunctionsProgramState().JctPreferences.ToolboxImageWidth));
    EXPECT_EQ(image.width(), expected);
    // The height is compared with the same number as the width, since the picture is square.
    EXPECT_EQ(image.height(), expected);
    EXPECT_TRUE(image.visible());
}

TEST_F(WindowPreferences, AnUndefinedJunctionsLabelTakesTheUndefinedColourOnlyWhileStatusIsShown) {
    const int16_t j = labelledTank(1, 1000);
    jct(j).Defined = false;
    model.PipeGroups().WorkspacePrefs.UndefinedColor = 255;
    model.PipeGroups().WorkspacePrefs.LabelColor = 0x00FF00;
    // The check mark is what changes between the two halves of the test; the junction stays
    // undefined in both.
    tools.checked[WORKMOD::kToolShowObjectStatus] = true;
    preferences.RecolourLabels();
    EXPECT_EQ(form->LBL_Objects[1].foreColor(), 255);
    tools.checked[WORKMOD::kToolShowObjectStatus] = false;
    preferences.RecolourLabels();
    // With the status off, the same label must return to the ordinary label colour instead of
    // keeping 255.
    EXPECT_EQ(form->LBL_Objects[1].foreColor(), 0x00FF00);
}

TEST_F(WindowPreferences, WithoutTheWindowNothingChangesAndAnAskedForWindowCountsAsCancelled) {
    labelledTank(1, 1000);
    shownWindow = nullptr;
    // A copy, not a reference, so a later change to the surface's font would show up in the
    // comparison.
    const platform::ui::Font before = form->PIC_Workspace.font();
    model.PipeGroups().WorkspacePrefs.LabelFontName = "Courier New";
    preferences.ApplyWorkspaceFont();
    preferences.ResizeJunctionPictures();
    preferences.RecolourLabels();
    EXPECT_EQ(form->PIC_Workspace.font(), before);
    const WorkspacePreferences old = model.PipeGroups().WorkspacePrefs;
    // For this scope the program finds these preferences through the link, so the call below asks
    // them for the window.
    Link<WorkspacePreferenceSurroundings>::Scoped link(&preferences);
    model.PipeGroups().WorkspacePrefs.IconSizePercent = 50;
    // ShowPreferencesWindow answers false, which counts as cancelled, so the 50 percent set above
    // is replaced by the old preferences.
    WORKMOD::ApplyWorkspacePreferences(OpenModel(), true, old);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs, old);
}

}  // namespace window_preferences_test
