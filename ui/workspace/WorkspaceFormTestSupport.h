// The Workspace window under test: a fresh model (the workspace model's fixture), the junction types the tests
// drop, the numbering links, our icon pictures, a fake of the shell, and a fake of the workspace at work whose
// surface press and release start and finish pipes the way the real handlers do.
#pragma once

#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "files/Model.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/valves/CJctValve.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "model/pipes/CPipe.h"

#include <memory>
#include <string>
#include <vector>

namespace workspaceformtest {

// Stands in for the workspace at work: a call is recorded first and then, for the left button,
// passed on to the form's pipe drawing, so a test can check both the recorded calls and the pipe
// that results. Without a form it only records.
class SurfaceActions : public workspacetest::RecordingActions {
public:
    WorkspaceForm* form = nullptr;
    // The call is recorded before the guard, so a press with another button still shows up in
    // calls. Outside mode 1 a left press only sets the anchor, which is where a later outline or
    // rubber band is measured from.
    void WorkspaceMouseDown(int16_t button, int16_t shift, float x, float y) override {
        calls.push_back("surface down " + std::to_string(button) + " " + std::to_string(shift));
        if (!form || button != 1) return;
        if (form->WorkspaceMode() == 1) form->StartPipeDrawing(x, y);
        form->AnchorX = x;
        form->AnchorY = y;
    }
    // Mode 1 finishes the pipe at the end of the list, the one being drawn. Mode 2 finishes the
    // selected pipe, and only when exactly one is selected. SelectedPipes counts from 1, so
    // element 1 is the first entry.
    void WorkspaceMouseUp(int16_t button, int16_t shift, float x, float y) override {
        calls.push_back("surface up " + std::to_string(button));
        if (!form || button != 1) return;
        const int16_t mode = form->WorkspaceMode();
        // The workspace takes the open model per event.
        if (mode == 1) form->FinishPipePoint(shift, x, y, OpenModel().PipeList().NumPipes);
        else if (mode == 2 && WORKMOD::WorkspaceState().NumSelectedPipes == 1) form->FinishPipePoint(shift, x, y, WORKMOD::WorkspaceState().SelectedPipes[1]);
    }
    void DropMovedSelection(int16_t, float x, float y) override {
        // The casts cut off the fraction, so a drop at 100.7, 250.2 is recorded as "drop 100 250".
        calls.push_back("drop " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    void PositionPopupDisplay(int16_t jct, float, float) override { calls.push_back("place popup " + std::to_string(jct)); }
};

// Answers the form from plain public fields that a test sets beforehand, and keeps what the form
// asked for in counters and lists that the test reads afterwards.
class FakeShell : public WorkspaceWindowShell {
public:
    int changes = 0;
    bool output = false;
    int16_t optimizationMode = 0;
    std::vector<std::string> pipeRows = {"Mass Flow Rate = 3.5 lbm/sec"};
    std::vector<std::string> optimizationRows = {"Inner Diameter = 2.067 inches"};
    bool optimizationRowFound = true;
    // Count and list grow together, so a test can check how often the form reported a change and
    // also which model it named.
    void MarkModelChanged(const Model& model) override {
        ++changes;
        changedModels.push_back(model);
    }
    std::vector<Model> changedModels;
    std::vector<std::pair<float, float>> helpShown;
    void ShowKeyboardHelp(float left, float top) override { helpShown.emplace_back(left, top); }
    bool OutputExists(const Model&) override { return output; }
    std::vector<std::string> PipeOutputLines(const Model&, int16_t, int16_t part, bool& found) override {
        // Part 0 is found whatever the test sets. Any other part is found only while
        // optimizationRowFound is true, and gives no rows otherwise.
        found = part == 0 || optimizationRowFound;
        return part == 0 ? pipeRows : (optimizationRowFound ? optimizationRows : std::vector<std::string>{});
    }
    std::vector<std::string> JctOutputLines(const Model&, int16_t) override { return {"Pressure Static = 100 psia"}; }
    int16_t OptimizationModeCode(const Model&) override { return optimizationMode; }
    // +1 for each zoom step in, -1 for each step out
    std::vector<int> zoomSteps;
    // Each step multiplies the view's zoom by this factor (its inverse for a step out); 1 leaves the zoom alone.
    float zoomFactor = 1.0f;
    void ZoomStep(bool in) override {
        zoomSteps.push_back(in ? 1 : -1);
        // With zoomFactor 2 a step in takes a zoom of 1 to 2 and a step out takes it back to 1.
        // The view's left and top are not touched, so any scrolling a test sees afterwards comes
        // from the form.
        WORKMOD::WorkspaceState().WorkspaceView.Zoom *= in ? zoomFactor : 1.0f / zoomFactor;
    }
    bool active = true;
    int activations = 0;
    int menuUpdates = 0;
    bool WorkspaceIsActive() override { return active; }
    void UpdateMenusForWorkspace() override { ++menuUpdates; }
    void WorkspaceActivated() override {
        ++activations;
        active = true;
    }
};

// Puts the fakes in place of the real services for the length of one test and opens a form on the
// open model. The helpers below raise events directly on the form's controls, so the form's own
// handlers run.
class WorkspaceFormTest : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Members are built in the order they are declared, not in the order of this list: the fakes
    // exist before the links that point at them, and workspaceLinks_ before the links made from
    // its address. The form is created in the body, when the links are in place.
    WorkspaceFormTest()
        : tankMaker_(code(JctTypeCode::Tank), &MakeJctTank),
          valveMaker_(code(JctTypeCode::Valve), &MakeJctValve),
          branchMaker_(code(JctTypeCode::Branch), &MakeJctBranch),
          surfaceLink_(&surface),
          shellLink_(&shell),
          resourcesLink_(&resources),
          jctTags_(&workspaceLinks_),
          pipeTags_(&workspaceLinks_),
          jctScenarios_(&workspaceLinks_),
          scenarioTags_(&workspaceLinks_),
          model_(&workspaceLinks_) {
        // The image count and the icon manager are reached through global state and would carry
        // over from one test to the next, so they are emptied before the form can add icons and
        // again in the destructor.
        WORKMOD::WindowState().NumJctImages = 0;
        WorkspaceWindowState().IconManager.ClearAllImages();
        form = std::make_unique<WorkspaceForm>(OpenModel());
        form->Show();
        // Set after Show, so calls that reach the surface while the form is being built and shown
        // are recorded but do not act on the form.
        surface.form = form.get();
    }
    ~WorkspaceFormTest() override {
        // The form goes first, while the links and the fakes are still there. Left to the member
        // order it would be destroyed after the links, because it is declared before them.
        form.reset();
        WORKMOD::WindowState().NumJctImages = 0;
        WorkspaceWindowState().IconManager.ClearAllImages();
    }

    // A junction of a type with its icon at (left, top), given a picture element.
    int16_t icon(int16_t jctType, int16_t number, float left, float top) {
        // addJct gives the junction's index in the model, which is what the form and the caller
        // use, while the tag register is filled by number. The two need not be equal.
        const int16_t j = addJct(number, left, top, jctType);
        WORKMOD::WorkspaceState().JctTagRegister.AddTag(number, workspacetest::kBase, jctType);
        form->AssignJctIconImage(j, false, 0);
        return j;
    }
    int16_t line(int16_t number, const std::vector<std::pair<float, float>>& points) {
        // As for icon: the result is the pipe's index, and the register is given its number.
        const int16_t p = addPipe(number, points);
        WORKMOD::WorkspaceState().PipeTagRegister.AddTag(number, workspacetest::kBase, 0);
        return p;
    }

    static void raise(platform::ui::Control& control, platform::ui::Event event, int button, int shift, float x, float y) {
        // Fields not set here, such as index and item, keep their defaults. A test that needs
        // them, for a wheel turn for instance, has to build its own EventArgs.
        platform::ui::EventArgs e;
        e.button = button;
        e.shift = shift;
        e.x = x;
        e.y = y;
        control.raise(event, e);
    }
    static void press(platform::ui::Control& c, float x, float y, int shift = 0, int button = 1) {
        raise(c, platform::ui::Event::MouseDown, button, shift, x, y);
    }
    // The button defaults to 1 because the move handlers ignore moves without the left button
    // held. Pass 0 to test plain hovering.
    static void moveTo(platform::ui::Control& c, float x, float y, int shift = 0, int button = 1) {
        raise(c, platform::ui::Event::MouseMove, button, shift, x, y);
    }
    static void release(platform::ui::Control& c, float x, float y, int shift = 0, int button = 1) {
        raise(c, platform::ui::Event::MouseUp, button, shift, x, y);
    }
    // A whole drag on the drawing surface.
    void drag(float x1, float y1, float x2, float y2, int shift = 0) {
        // Only one move is raised, so the erasing of a previous outline, which starts with the
        // second move, is not reached. A test of that calls moveTo itself.
        press(form->PIC_Workspace, x1, y1, shift);
        moveTo(form->PIC_Workspace, x2, y2, shift);
        release(form->PIC_Workspace, x2, y2, shift);
    }
    // Drops a toolbox junction image, pressed with the shift state, at a point of a target.
    void dropTool(int16_t jctType, platform::ui::Control& target, float x, float y, int shift = 0) {
        // The press comes first so that the form's own handler sees the shift state, as the drop
        // event carries none. The drop handlers then tell the tool by the source's name and its
        // index, which is the junction type.
        press(form->IMG_Toolbox[jctType], 10, 10, shift);
        platform::ui::EventArgs e;
        e.source = &form->IMG_Toolbox[jctType];
        e.x = x;
        e.y = y;
        target.raise(platform::ui::Event::DragDrop, e);
    }

    std::unique_ptr<WorkspaceForm> form;
    SurfaceActions surface;
    FakeShell shell;
    IconPictures::Resources resources;

private:
    // These come after the form and the fakes so that they are destroyed before the fakes they
    // point at.
    JctTypeFactory::Scoped tankMaker_, valveMaker_, branchMaker_;
    WorkspaceModelLinks workspaceLinks_{model};
    Link<WorkspaceActions>::Scoped surfaceLink_;
    Link<WorkspaceWindowShell>::Scoped shellLink_;
    Link<Junction::IconResources>::Scoped resourcesLink_;
    Link<::JctTagRegister>::Scoped jctTags_;
    Link<::PipeTagRegister>::Scoped pipeTags_;
    Link<JctScenarios>::Scoped jctScenarios_;
    Link<ModelScenarioTags>::Scoped scenarioTags_;
    Link<WorkspaceModel>::Scoped model_;
};

}  // namespace workspaceformtest
