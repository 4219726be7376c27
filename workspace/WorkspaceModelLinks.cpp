#include "workspace/WorkspaceModelLinks.h"

#include <algorithm>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "foundation/CommonStrings.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace {

CTagRegister& registerOf(const Model& model, int16_t objectKind) {
    WORKMOD::KeepTagRegistersWithScenarioManager(model);
    return objectKind == 2 ? WORKMOD::WorkspaceState().PipeTagRegister : WORKMOD::WorkspaceState().JctTagRegister;
}

std::string currentPath(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string();
}

WorkspaceActions* actions() { return WorkspaceActionsLink::get(); }

std::vector<int16_t> tagsOf(const CTagRegister& tags) {
    std::vector<int16_t> result;
    for (int16_t i = 1; i <= tags.NumTagsUsed(); ++i) result.push_back(tags.TagNode(i)->TagNumber);
    return result;
}

std::vector<int16_t> listOf(const std::vector<int16_t>& list, int16_t count) {
    std::vector<int16_t> result;
    for (int16_t i = 1; i <= count && static_cast<size_t>(i) < list.size(); ++i) result.push_back(list[static_cast<size_t>(i)]);
    return result;
}

}  // namespace

Model WorkspaceModelLinks::LinkedModel() const { return *model_; }

// --- WorkspaceModel ---

int16_t WorkspaceModelLinks::PipeShowOnWorkspace(int16_t pipeIndex) const {
    const CPipe* p = LinkedModel().PipeAt(pipeIndex);
    return p ? p->ShowOnWorkspace : int16_t{0};
}

int16_t WorkspaceModelLinks::PipeNumVerticies(int16_t pipeIndex) const {
    const CPipe* p = LinkedModel().PipeAt(pipeIndex);
    return p ? p->NumVerticies() : int16_t{0};
}

float WorkspaceModelLinks::PipeXwksp(int16_t pipeIndex, int16_t vertex) const {
    const CPipe* p = LinkedModel().PipeAt(pipeIndex);
    return p && vertex >= 1 && vertex <= p->NumVerticies() ? p->Xwksp(vertex) : 0.0f;
}

float WorkspaceModelLinks::PipeYwksp(int16_t pipeIndex, int16_t vertex) const {
    const CPipe* p = LinkedModel().PipeAt(pipeIndex);
    return p && vertex >= 1 && vertex <= p->NumVerticies() ? p->Ywksp(vertex) : 0.0f;
}

int16_t WorkspaceModelLinks::NumJcts() const { return LinkedModel().JunctionList().NumJcts; }
int16_t WorkspaceModelLinks::GetPipeIndexByNumber(int16_t number) const { return WORKMOD::PipeIndexByNumberIn(LinkedModel().PipeList(), number); }
int16_t WorkspaceModelLinks::GetJctIndexByNumber(int16_t number) const { return WORKMOD::JctIndexByNumberIn(LinkedModel().JunctionList(), number); }

int16_t WorkspaceModelLinks::JctType(int16_t jctIndex) const {
    const CJctCommon* j = LinkedModel().JunctionAt(jctIndex);
    return j ? j->JctType : int16_t{0};
}

int16_t WorkspaceModelLinks::GroupNumSubGroups(int16_t group) const {
    const CGroup* g = WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.Group(group);
    return g ? g->NumSubGroups() : int16_t{0};
}

int16_t WorkspaceModelLinks::GroupNumPipes(int16_t group) const {
    const CGroup* g = WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.Group(group);
    return g ? g->NumPipes() : int16_t{0};
}

int16_t WorkspaceModelLinks::GroupNumJcts(int16_t group) const {
    const CGroup* g = WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.Group(group);
    return g ? g->NumJcts() : int16_t{0};
}

int16_t WorkspaceModelLinks::GroupPipeTag(int16_t group, int16_t j) const {
    const CGroup* g = WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.Group(group);
    return g ? g->PipeTag(j) : int16_t{0};
}

int16_t WorkspaceModelLinks::GroupJctTag(int16_t group, int16_t j) const {
    const CGroup* g = WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.Group(group);
    return g ? g->JctTag(j) : int16_t{0};
}

// --- the pipe tag register ---

bool WorkspaceModelLinks::IsTagOKToUse(int16_t tag) const {
    const Model model = LinkedModel();
    return registerOf(model, 2).IsTagOKToUse(model, tag);
}

void WorkspaceModelLinks::ChangeTag(int16_t oldTag, int16_t newTag, const std::string& scenarioPathName,
                                    int16_t jctType) {
    const Model model = LinkedModel();
    registerOf(model, 2).ChangeTag(model, oldTag, newTag, scenarioPathName, jctType);
}

bool WorkspaceModelLinks::IsTagUsedInAParentScenario(int16_t tag) const {
    const Model model = LinkedModel();
    return registerOf(model, 2).IsTagUsedInAParentScenario(model, tag);
}

// --- ModelScenarioTags ---

std::string WorkspaceModelLinks::CurrentScenarioPathName() const { return currentPath(LinkedModel()); }

void WorkspaceModelLinks::ChangeTagInCurrentScenario(ModelObjectType type, int16_t oldTag, int16_t newTag) {
    const Model model = LinkedModel();
    if (!model.Files().ScenarioManager || oldTag == 0) return;
    CScenario* current = model.Files().ScenarioManager->ActiveScenario();
    if (!current) return;
    // The object still carries its old number while the holders are told.
    const CPipe* pipe = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), oldTag));
    const std::string name = pipe ? pipe->Name() : std::string();
    current->ChangeScenarioJctPipe(static_cast<int16_t>(type), oldTag, newTag, name, 0);
}

void WorkspaceModelLinks::ChangeTagInChildScenarios(ModelObjectType type, int16_t oldTag, int16_t newTag) {
    const Model model = LinkedModel();
    if (!model.Files().ScenarioManager || oldTag == 0) return;
    const CPipe* pipe = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), oldTag));
    const std::string name = pipe ? pipe->Name() : std::string();
    model.Files().ScenarioManager->ChangeChildrenTags(static_cast<int16_t>(type), currentPath(model), oldTag, newTag,
                                                      name, 0);
}

void WorkspaceModelLinks::RegisterObjectInScenarios(ModelObjectType type, int16_t tag, const std::string& name) {
    RenameInCurrent(static_cast<int16_t>(type), 0, tag, name, 0);
    RenameInChildren(currentPath(LinkedModel()), static_cast<int16_t>(type), 0, tag, name, 0);
}

// --- bookmarks and groups ---

void WorkspaceModelLinks::ChangeBookmarkTag(int16_t oldTag, int16_t newTag, ModelObjectType type) {
    WORKMOD::WorkspaceContentOf(LinkedModel()).Bookmarks.ChangeBookmarkTag(oldTag, newTag, static_cast<int16_t>(type));
}

void WorkspaceModelLinks::ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) {
    WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.ChangeObjTag(static_cast<int16_t>(type), oldTag, newTag);
}

// --- PipeWorkspace ---

float WorkspaceModelLinks::SnapToGridX(float x) const { return WORKMOD::SnapToGridX(LinkedModel(), x, 0); }
float WorkspaceModelLinks::SnapToGridY(float y) const { return WORKMOD::SnapToGridY(LinkedModel(), y, 0); }

void WorkspaceModelLinks::SnapPipeVerticesToGrid(int16_t pipeIndex) {
    const Model model = LinkedModel();
    CPipe* pipe = model.PipeAt(pipeIndex);
    if (!pipe) return;
    CPipe& p = *pipe;
    for (int16_t v = 1; v <= p.NumVerticies(); ++v) {
        p.Xwksp(v, WORKMOD::SnapToGridX(model, p.Xwksp(v), 0));
        p.Ywksp(v, WORKMOD::SnapToGridY(model, p.Ywksp(v), 0));
    }
}

float WorkspaceModelLinks::DefaultJctIconSize() const {
    return WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
}

// Label controls belong to the window; the model has none to tag.
void WorkspaceModelLinks::SetLabelTag(int16_t labelIndex, int16_t signedNumber) {
    (void)labelIndex;
    (void)signedNumber;
}

void WorkspaceModelLinks::UpdateObjectLabels(int16_t signedIndex) {
    if (WorkspaceActions* a = actions()) a->UpdateObjectLabels(signedIndex, 1);
}

// --- the object-status tool (a window tool: off without the window) ---

bool WorkspaceModelLinks::IsShowObjectStatusChecked() const { return WORKMOD::edit::showObjectStatus(); }
void WorkspaceModelLinks::SetLabelStatusColour(const CPipe& pipe) { (void)pipe; }
void WorkspaceModelLinks::SetLabelStatusColour(const CJctCommon& jct) { (void)jct; }

// --- PipeSelectionWorkspace ---

std::vector<int16_t> WorkspaceModelLinks::SelectedPipeIndexes() const {
    return listOf(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes);
}

void WorkspaceModelLinks::SelectOnlyPipes(const std::vector<int16_t>& pipeIndexes) {
    const Model model = LinkedModel();
    WORKMOD::DeselectAllObjects(model, 0);
    for (int16_t index : pipeIndexes) WORKMOD::AddPipeToSelection(model, index);
    WORKMOD::BuildSelectionLists(model);
}

void WorkspaceModelLinks::DeleteSelection(bool withUndo) {
    // Deleting with undo is the window's; without it the selected pipes go from the highest index down.
    (void)withUndo;
    const Model model = LinkedModel();
    std::vector<int16_t> selected = SelectedPipeIndexes();
    std::sort(selected.rbegin(), selected.rend());
    for (int16_t index : selected) WORKMOD::RemovePipe(model, index);
    WORKMOD::DeselectAllObjects(model, -1);
}

void WorkspaceModelLinks::SetSelectionCount(int16_t count) { (void)count; }

// --- the junction tag register ---

void WorkspaceModelLinks::ChangeJctTag(int16_t oldTag, int16_t newTag, const std::string& pathName, int16_t jctType) {
    const Model model = LinkedModel();
    registerOf(model, 1).ChangeTag(model, oldTag, newTag, pathName, jctType);
}

std::vector<int16_t> WorkspaceModelLinks::JctTags() const { return tagsOf(registerOf(LinkedModel(), 1)); }
std::vector<int16_t> WorkspaceModelLinks::PipeTags() const { return tagsOf(registerOf(LinkedModel(), 2)); }

bool WorkspaceModelLinks::IsTagInCurrentScenario(int16_t objectKind, int16_t tag) const {
    const Model model = LinkedModel();
    return registerOf(model, objectKind).IsTagInCurrentScenario(model, tag);
}

// --- JctScenarios ---

std::string WorkspaceModelLinks::CurrentPathName() const { return currentPath(LinkedModel()); }

int16_t WorkspaceModelLinks::CurrentScenarioIndex() const {
    const CScenarioManager* manager = LinkedModel().Files().ScenarioManager.get();
    return manager ? manager->CurrentNumber() : int16_t{0};
}

int16_t WorkspaceModelLinks::NumScenarios() const {
    const CScenarioManager* manager = LinkedModel().Files().ScenarioManager.get();
    return manager ? manager->NumScenarios() : int16_t{0};
}

void WorkspaceModelLinks::RenameInCurrent(int16_t objectKind, int16_t oldTag, int16_t newTag, const std::string& name,
                                          int16_t jctType) {
    CScenarioManager* manager = LinkedModel().Files().ScenarioManager.get();
    if (!manager) return;
    CScenario* current = manager->ActiveScenario();
    if (!current) return;
    if (oldTag == 0) {
        if (current->FindScenarioArrayIndex(objectKind, newTag, 1) == 0) current->AddTagNameToList(objectKind, newTag, name, jctType);
    } else {
        current->ChangeScenarioJctPipe(objectKind, oldTag, newTag, name, jctType);
    }
}

void WorkspaceModelLinks::RenameInChildren(const std::string& pathName, int16_t objectKind, int16_t oldTag,
                                           int16_t newTag, const std::string& name, int16_t jctType) {
    CScenarioManager* manager = LinkedModel().Files().ScenarioManager.get();
    if (!manager) return;
    if (oldTag != 0) {
        manager->ChangeChildrenTags(objectKind, pathName, oldTag, newTag, name, jctType);
        return;
    }
    for (int16_t i = 1; i <= manager->NumScenarios(); ++i) {
        CScenario* scenario = manager->Scenario(i);
        if (scenario && manager->IsScenarioADescendantOf(scenario->FullPath, pathName) == -1 &&
            scenario->FindScenarioArrayIndex(objectKind, newTag, 1) == 0)
            scenario->AddTagNameToList(objectKind, newTag, name, jctType);
    }
}

bool WorkspaceModelLinks::IsTagUsedInParents(int16_t objectKind, int16_t tag) const {
    const Model model = LinkedModel();
    return registerOf(model, objectKind).IsTagUsedInAParentScenario(model, tag);
}

// --- JctWorkspace ---

void WorkspaceModelLinks::UpdateJctLabel(const CJctCommon& jct, bool updateLocation) {
    WorkspaceActions* a = actions();
    if (!a || jct.JctIndex() < 1) return;
    if (updateLocation) a->UpdateJctLabelPosition(jct.JctIndex());
    a->UpdateObjectLabels(jct.JctIndex(), 1);
}

std::vector<int16_t> WorkspaceModelLinks::SelectedIndexes(int16_t objectKind) const {
    return objectKind == kJunctionObjectKind ? listOf(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts)
                                             : listOf(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes);
}

// --- JctGroupManager ---

int16_t WorkspaceModelLinks::GetGroupNameIndex(const std::string& groupName) const {
    return WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.GetGroupNameIndex(groupName);
}

int16_t WorkspaceModelLinks::GetObjIndexInGroup(int16_t groupIndex, int16_t jctNumber, bool searchSubgroups) const {
    return WORKMOD::WorkspaceContentOf(LinkedModel()).GroupManager.GetObjIndexInGroup(groupIndex, 1, jctNumber, searchSubgroups, true);
}

// --- ScenarioWorkspaceLink ---

void WorkspaceModelLinks::RemoveAllTagsForScenario(const std::string& path) {
    WORKMOD::KeepTagRegistersWithScenarioManager(LinkedModel());
    WORKMOD::WorkspaceState().JctTagRegister.RemoveAllTagsForScenario(path);
    WORKMOD::WorkspaceState().PipeTagRegister.RemoveAllTagsForScenario(path);
    WORKMOD::WorkspaceContentOf(LinkedModel()).AnnotateMgr.RemoveAllReferenceToScenario(path);
}

void WorkspaceModelLinks::ChangeScenarioName(const std::string& oldPath, const std::string& newPath) {
    WORKMOD::KeepTagRegistersWithScenarioManager(LinkedModel());
    WORKMOD::WorkspaceState().JctTagRegister.ChangeScenarioName(oldPath, newPath);
    WORKMOD::WorkspaceState().PipeTagRegister.ChangeScenarioName(oldPath, newPath);
    WORKMOD::WorkspaceContentOf(LinkedModel()).AnnotateMgr.ChangeScenarioName(oldPath, newPath);
}

void WorkspaceModelLinks::DuplicateScenarioTags(const std::string& fromPath, const std::string& toPath) {
    WORKMOD::KeepTagRegistersWithScenarioManager(LinkedModel());
    WORKMOD::WorkspaceState().JctTagRegister.DuplicateScenarioTags(fromPath, toPath);
    WORKMOD::WorkspaceState().PipeTagRegister.DuplicateScenarioTags(fromPath, toPath);
    WORKMOD::WorkspaceContentOf(LinkedModel()).AnnotateMgr.SetShownAnnotSameAsScenario(fromPath, toPath);
}

void WorkspaceModelLinks::RenameScenarioInWorkingModel(const std::string& oldPath, const std::string& newPath) {
    const Model model = LinkedModel();
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        if (pipe.ScenarioName == oldPath) pipe.ScenarioName = newPath;
    }
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* jct = model.JunctionList().Junctions[static_cast<size_t>(j)].get();
        if (jct && jct->ScenarioName == oldPath) jct->ScenarioName = newPath;
    }
}

// The status bar is the shell's, which reads the current scenario's path itself; the Scenario Manager's window
// names the scenario from its own list.
void WorkspaceModelLinks::ShowCurrentScenario(const std::string& path, bool inScenarioManagerWindow) {
    (void)path;
    (void)inScenarioManagerWindow;
    if (auto* shell = Link<DIALOG::ModelFileShell>::get()) shell->ShowCurrentScenario();
}

void WorkspaceModelLinks::ResetWorkspaceState() { WORKMOD::ClearSelectionState(); }

// --- the model file's sections ---

void WorkspaceModelLinks::WriteAnnotations(const Model& model, std::ostream& file) {
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SaveAllAnnotations(file);
}
void WorkspaceModelLinks::WriteBookmarks(const Model& model, std::ostream& file) {
    WORKMOD::WorkspaceContentOf(model).Bookmarks.SaveAllBookmarks(file);
}
void WorkspaceModelLinks::WriteGroups(const Model& model, std::ostream& file) {
    WORKMOD::WorkspaceContentOf(model).GroupManager.SaveAllGroups(file);
}

std::string WorkspaceModelLinks::ReadAnnotations(const Model& model) {
    std::string error;
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ReadAllAnnotations(model, error);
    return error;
}

std::string WorkspaceModelLinks::ReadBookmarks(const Model& model) {
    std::string error;
    WORKMOD::WorkspaceContentOf(model).Bookmarks.ReadAllBookmarks(error);
    return error;
}

std::string WorkspaceModelLinks::ReadGroups(const Model& model) {
    std::string error;
    WORKMOD::WorkspaceContentOf(model).GroupManager.ReadAllGroups(error);
    return error;
}

// The selection and the tag registers are the shown model's: a model read beside it leaves them alone.
void WorkspaceModelLinks::ClearWorkspaceSections(const Model& model) {
    WORKMOD::WorkspaceModelModuleState& content = WORKMOD::WorkspaceContentOf(model);
    content.AnnotateMgr.ClearAllAnnotations();
    content.Bookmarks.ClearAllBookmarks();
    content.Bookmarks.CurrentBookmark = 0;
    content.GroupManager.ClearAllGroups();
    if (!(model == LinkedModel())) return;
    WORKMOD::ClearSelectionState();
    WORKMOD::WorkspaceState().JctTagRegister.Clear();
    WORKMOD::WorkspaceState().PipeTagRegister.Clear();
}

void WorkspaceModelLinks::ScenariosRead(const Model& model) {
    if (model == LinkedModel()) WORKMOD::RebuildTagRegisters(model);
}
