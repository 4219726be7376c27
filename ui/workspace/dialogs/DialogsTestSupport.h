// A fresh model for the workspace dialogs' tests, with a recording fake of the window that also records the
// dialogs' own requests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "workspace/WorkspaceTestSupport.h"
#include "platform/Prompt.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

namespace dialogstest {

class RecordingDialogActions : public workspacetest::RecordingActions {
public:
    float pagesAcross = 1, pagesDown = 1, pagesAcrossMax = 4, pagesDownMax = 3;
    // How many icon pictures may still be given before the limit turns junctions into outlines.
    int iconsLeft = 1000;
    // The answer of the copy-data window: the ticked group codes, or cancelled when empty.
    std::vector<int16_t> tickedGroups;
    std::function<void(SelectSpecialForm&, int16_t, bool)> criterion;

    void AssignJctIconImage(int16_t jctIndex, bool showMessage) override;
    void UpdateObjectLabelControl(int16_t object) override { calls.push_back("give label " + std::to_string(object)); }
    void StoreLastView() override { calls.push_back("store last view"); }
    void SetSaveLastViewFlag(bool on) override { calls.push_back(std::string("save last view ") + (on ? "on" : "off")); }
    void WorkspacePages(float& across, float& down, float& acrossMax, float& downMax) override {
        across = pagesAcross, down = pagesDown, acrossMax = pagesAcrossMax, downMax = pagesDownMax;
    }
    void SetWorkspacePages(float across, float down) override {
        pagesAcross = across, pagesDown = down;
        calls.push_back("pages " + std::to_string(static_cast<int>(across)) + " x " + std::to_string(static_cast<int>(down)));
    }
    void UnSelectAllVisualReportAnnotations() override { calls.push_back("report deselect"); }
    void DrawVisualReport() override { calls.push_back("report redraw"); }
    void SelectSpecialTypeChosen(SelectSpecialForm&) override { calls.push_back("type chosen"); }
    void ApplySelectSpecialCriterion(SelectSpecialForm& form, int16_t objType, bool select) override {
        calls.push_back(std::string(select ? "select " : "deselect ") + std::to_string(objType));
        if (criterion) criterion(form, objType, select);
    }
    bool ChooseAnnotationProperties(platform::ui::Form&, const CAnnotation&, std::vector<int16_t>& codes) override {
        calls.push_back("copy-data window");
        codes = tickedGroups;
        return !tickedGroups.empty();
    }
};

class DialogTest : public workspacetest::WorkspaceTest {
protected:
    DialogTest() : dialogActions_(&dialogActions) {}
    RecordingDialogActions dialogActions;

private:
    Link<WorkspaceActions>::Scoped dialogActions_;
};

// As the window does: at the limit the message (when asked) and the junction left an outline.
inline void RecordingDialogActions::AssignJctIconImage(int16_t jctIndex, bool showMessage) {
    calls.push_back("give icon " + std::to_string(jctIndex));
    // The workspace takes the open model per event.
    CJctCommon& j = *OpenModel().JunctionList().Junctions[static_cast<size_t>(jctIndex)];
    if (iconsLeft > 0) {
        --iconsLeft;
        return;
    }
    if (showMessage) platform::MsgBox("Cannot show junction as an icon because the maximum number of icons is 9999.");
    if (j.ShowOnWorkspace == 5) j.ShowOnWorkspace = 8;
}

}  // namespace dialogstest
