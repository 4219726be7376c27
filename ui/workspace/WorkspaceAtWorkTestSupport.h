// The Workspace window with the workspace at work installed as the model's window actions, a shell that records
// the main window's tools, and a few ways to read the drawn picture.
#pragma once

#include "ui/workspace/WorkspaceAtWork.h"
#include "ui/workspace/WorkspaceFormTestSupport.h"
#include "ui/workspace/WorkspaceLabels.h"

#include "model/junctions/JunctionAdapters.h"
#include "platform/canvas/DisplayList.h"
#include "platform/ui/Screen.h"
#include "ui/workspace/WorkspaceWindowState.h"

#include <map>
#include <string>
#include <vector>

namespace workspaceworktest {

class ToolShell : public workspaceformtest::FakeShell {
public:
    std::map<int32_t, bool> checked;
    std::map<int32_t, std::string> captions;
    bool goalSeek = false;
    bool IsToolChecked(int32_t id) override { return checked.count(id) != 0 && checked[id]; }
    void SetToolChecked(int32_t id, bool on) override { checked[id] = on; }
    void SetToolCaption(int32_t id, const std::string& caption) override { captions[id] = caption; }
    bool GoalSeekInUse() override { return goalSeek; }
    std::vector<std::pair<float, float>> popupBands;
    void ShowPopupBand(float x, float y) override { popupBands.emplace_back(x, y); }
};

class AtWorkTest : public workspaceformtest::WorkspaceFormTest {
protected:
    AtWorkTest() : work(*form, nullptr), workLink_(&work), toolShellLink_(&tools), ends_(model.JunctionList()), endsLink_(&ends_) {
        WorkspaceWindowState().NumObjectLabels = 0;
        platform::ui::screen().setMetrics(platform::ui::ScreenMetrics{});
    }
    ~AtWorkTest() override { WorkspaceWindowState().NumObjectLabels = 0; }

    // The primitives drawn on the surface since the last clear.
    const std::vector<platform::canvas::Primitive>& drawn() const { return form->Surface.items(); }
    std::vector<platform::canvas::Primitive> drawnOf(platform::canvas::PrimitiveKind kind) const {
        std::vector<platform::canvas::Primitive> out;
        for (const auto& p : drawn())
            if (p.kind == kind) out.push_back(p);
        return out;
    }
    static float side() { return WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false); }
    // A junction shown as an outline box (ShowOnWorkspace 8): the surface's own hit test finds it.
    int16_t box(int16_t number, float left, float top) {
        const int16_t j = icon(code(JctTypeCode::Branch), number, left, top);
        jct(j).ShowOnWorkspace = 8;
        return j;
    }

    WorkspaceAtWork work;
    ToolShell tools;

private:
    Link<WorkspaceActions>::Scoped workLink_;
    Link<WorkspaceWindowShell>::Scoped toolShellLink_;
    JunctionEnds ends_;
    Link<PipeEndJunctions>::Scoped endsLink_;
};

}  // namespace workspaceworktest
