// A fresh model for each workspace test: no pipes or junctions, default preferences, empty managers and
// registers, a scenario manager with the base scenario, and a recording fake of the workspace window.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "foundation/CRawDataManager.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionPreferences.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "testsupport/ModelOfItsOwn.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"
#include "units/UnitsState.h"
#include "fluids/SystemProperties.h"

namespace workspacetest {

inline const std::string kBase = "Base Scenario";

// Records every call the model makes on the window, one line each.
class RecordingActions : public WorkspaceActions {
public:
    std::vector<std::string> calls;
    bool editAnswer = true;

    void UpdateWorkspaceGraphics(int16_t only, int16_t type, int16_t index, bool status, bool deselected) override {
        calls.push_back("redraw " + std::to_string(only) + " " + std::to_string(type) + " " + std::to_string(index) +
                        (status ? " status" : "") + (deselected ? " deselected" : ""));
    }
    void UpdateObjectLabels(int16_t object, int16_t mode) override {
        calls.push_back("labels " + std::to_string(object) + " " + std::to_string(mode));
    }
    void UpdatePipeLabelPosition(int16_t p) override { calls.push_back("pipe label " + std::to_string(p)); }
    void UpdateJctLabelPosition(int16_t j) override { calls.push_back("jct label " + std::to_string(j)); }
    void SizeWorkspace() override { calls.push_back("size"); }
    void DrawAnnotations() override { calls.push_back("draw annotations"); }
    void SetToolChecked(int32_t id, bool on) override {
        calls.push_back("tool " + std::to_string(id) + (on ? " on" : " off"));
    }
    void SetToolCaption(int32_t id, const std::string& caption) override {
        calls.push_back("caption " + std::to_string(id) + " " + caption);
    }
    void UpdateStatusBarObjectInfo() override { calls.push_back("status bar"); }
    void UpdateEditMenus() override { calls.push_back("edit menus"); }
    void ShowPipeHandles(int16_t p) override { calls.push_back("handles " + std::to_string(p)); }
    void HidePipeHandles() override { calls.push_back("hide handles"); }
    void ScrollBarsChanged() override { calls.push_back("scrolled"); }
    void UpdateModelStatus() override { calls.push_back("model status"); }
    void MoveJctPicture(int16_t j) override { calls.push_back("picture " + std::to_string(j)); }
    void SetWorkspacePipeIndex(int16_t p) override { calls.push_back("workspace pipe " + std::to_string(p)); }
    void ReleaseObjectLabel(int16_t p) override { calls.push_back("release label " + std::to_string(p)); }
    bool EditAnnotation(int16_t n) override {
        calls.push_back("edit annotation " + std::to_string(n));
        return editAnswer;
    }
    void AddObjectsFromText(std::string&, int16_t& status) override { status = 0; }
    void PasteFromClipboard() override {}
    void CutSelection() override {}
    void DuplicateSelection(bool, int16_t, int16_t& status) override { status = 0; }
    void UndoMoveOrRotation(int16_t) override {}
    void ShowJunctionForm(bool, int16_t) override {}
    void PositionPopupDisplay(int16_t, float, float) override {}

    bool has(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }
};

// A junction appended to a list at position NumJcts + 1 with its icon corner.
inline int16_t appendJct(JunctionsModelModuleState& junctions, int16_t number, float left, float top, int16_t jctType = 0) {
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    if (jctType != 0) jct->InitializeJctType(jctType);
    jct->JctType = jctType;
    const auto index = static_cast<int16_t>(junctions.NumJcts + 1);
    jct->JctIndex(index);
    jct->Number(number);
    jct->ImageLeft(left);
    jct->ImageTop(top);
    jct->SetLoadFlagForObj(false);
    junctions.Junctions.push_back(jct);
    junctions.NumJcts = index;
    return index;
}

// A pipe appended to a list at position NumPipes + 1 through the points.
inline int16_t appendPipe(PipeListModuleState& pipes, int16_t number, const std::vector<std::pair<float, float>>& points) {
    CPipe pipe;
    while (pipe.NumVerticies() > 0 && pipe.NumVerticies() > static_cast<int16_t>(points.size()))
        pipe.RemoveVertex(pipe.NumVerticies());
    while (pipe.NumVerticies() < static_cast<int16_t>(points.size())) pipe.AddVertex(0, 0, 0, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        pipe.Xwksp(static_cast<int16_t>(i + 1), points[i].first);
        pipe.Ywksp(static_cast<int16_t>(i + 1), points[i].second);
    }
    const auto index = static_cast<int16_t>(pipes.NumPipes + 1);
    pipe.PipeIndex = index;
    pipes.Pipes.push_back(std::move(pipe));
    pipes.NumPipes = index;
    pipes.Pipes[static_cast<size_t>(index)].Number(number);
    return index;
}

// A model beside the one in use, with pieces of its own, as a held model's steps have it: code handed `held` reads
// and changes these pieces (its pipe groups and preferences, raw data and units among them) and leaves the model in
// use alone.
struct SecondModel {
    SecondModel() {
        pipes.Pipes.assign(1, CPipe());
        junctions.Junctions.assign(1, std::make_shared<CJctCommon>());
    }

    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    FilesModelModuleState& files = beside.pieces.Files;
    SystemPropertiesRecord& properties = beside.pieces.Fluids.SystemProperties;
    // Its own file, so that an edit marks this model unsaved and leaves the open one as it was.
    ModelDocument& document = beside.pieces.Document;
    const Model held = beside.model;
};

class WorkspaceTest : public ::testing::Test {
protected:
    // The model the fixture fills: the model in use, which the procedures under test are handed.
    const Model model = OpenModel();

    WorkspaceTest() : actionsLink_(&actions) { reset(); }
    ~WorkspaceTest() override {
        reset();
        model.Files().ScenarioManager.reset();
        model.FoundationPiece().RawDataManager.reset();
    }

    void reset() {
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = 0;
        model.WorkspacePrefs() = WorkspacePreferences{};
        JunctionsProgramState().JctPreferences = JunctionPreferences{};
        WORKMOD::WorkspaceState().WorkspaceView = WORKMOD::WindowView{};
        WORKMOD::WorkspaceState().VisualReportView = WORKMOD::WindowView{};
        WORKMOD::SetWorkspaceScaleFactor(1);
        WORKMOD::ClearSelectionState();
        WORKMOD::WorkspaceState().JctTagRegister.Clear();
        WORKMOD::WorkspaceState().PipeTagRegister.Clear();
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ClearAllAnnotations();
        WORKMOD::WorkspaceContentOf(model).GroupManager.ClearAllGroups();
        WORKMOD::WorkspaceContentOf(model).Bookmarks.ClearAllBookmarks();
        WORKMOD::WorkspaceContentOf(model).Bookmarks.CurrentBookmark = 0;
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        WORKMOD::KeepTagRegistersWithScenarioManager(model);
    }

    // A junction at array index NumJcts + 1 with its icon corner.
    int16_t addJct(int16_t number, float left, float top, int16_t jctType = 0) {
        return appendJct(model.JunctionList(), number, left, top, jctType);
    }

    // A pipe at array index NumPipes + 1 through the points.
    int16_t addPipe(int16_t number, const std::vector<std::pair<float, float>>& points) {
        return appendPipe(model.PipeList(), number, points);
    }

    CJctCommon& jct(int16_t index) const { return *model.JunctionList().Junctions[static_cast<size_t>(index)]; }
    CPipe& pipe(int16_t index) const { return model.PipeList().Pipes[static_cast<size_t>(index)]; }

    int16_t addScenario(const std::string& parentPath, const std::string& name) {
        model.Files().ScenarioManager->AddScenario(name, parentPath + "/" + name, parentPath, "", false, false);
        return model.Files().ScenarioManager->GetScenarioIndex(parentPath + "/" + name);
    }

    RecordingActions actions;
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererGuard{answers};

private:
    Link<WorkspaceActions>::Scoped actionsLink_;
    // The junctions reach the pipes of the model in use as the program's link has them: code working on a model
    // beside it stands that model's in.
    class InUsePipes final : public OpenModelPipeAccess {
    public:
        PipeListModuleState& pipes() const override { return OpenModel().PipeList(); }
        CRawDataManager* RawData() const override { return OpenModel().RawData(); }
    };
    InUsePipes junctionPipes_;
    Link<JctPipeAccess>::Scoped junctionPipesLink_{&junctionPipes_};
};

}  // namespace workspacetest
