// The scenario tree: adding, cloning, renaming, deleting, promoting and reordering scenarios.
#include "files/CScenarioManager.h"

#include "files/ScenarioLinks.h"
#include "foundation/CRawDataManager.h"
#include "platform/Link.h"
#include "platform/Prompt.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

#include <algorithm>

namespace {

// The leading space belongs to the tag, so a name must end in all four characters to count as
// disconnected.
const std::string kDisconnectTag = " (*)";

// The result can be null when no workspace is linked, so callers test the pointer before each use.
ScenarioWorkspaceLink* workspace() { return Link<ScenarioWorkspaceLink>::get(); }

// Strips spaces only, so tabs and line breaks stay; text made of nothing but spaces comes back
// empty.
std::string scenarioManagerTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void showNameInUse(const std::string& name) {
    platform::MessageRequest request;
    request.text = "The scenario name: " + name + " is already in use.\r\nPlease choose another name";
    request.style = platform::vbExclamation | platform::vbOKOnly;
    platform::answerer().message(request);
}

}  // namespace

// Adds the root first, so index 1 exists from the start; its empty parent path is what ends every
// walk up the tree.
CScenarioManager::CScenarioManager(const Model& model) : model_(model) {
    AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    generation_ = 0;
}

// Pops from the back so that the scenarios are destroyed in a fixed order, index 1 last; a
// vector's own destructor promises no order.
CScenarioManager::~CScenarioManager() {
    while (!scenarios_.empty()) scenarios_.pop_back();
}

// The old path becomes the previous one only on a real change, so setting the same path twice does
// not lose it. A path that names no scenario is still stored, but the current number then keeps
// its last value.
void CScenarioManager::CurrentPathName(const std::string& path) {
    if (path != currentPathName_) previousPathName_ = currentPathName_;
    currentPathName_ = path;
    const int16_t index = GetScenarioIndex(path);
    if (index > 0) currentNumber_ = index;
}

// Indexes count from 1, so index 1 is slot 0 of the vector. Zero, negative or too large indexes
// give null, which lets callers pass a failed lookup straight in.
CScenario* CScenarioManager::Scenario(int16_t index) {
    return index >= 1 && index <= NumScenarios() ? scenarios_[static_cast<size_t>(index) - 1].get() : nullptr;
}

const CScenario* CScenarioManager::Scenario(int16_t index) const {
    return index >= 1 && index <= NumScenarios() ? scenarios_[static_cast<size_t>(index) - 1].get() : nullptr;
}

// Compares full paths exactly, case included, and returns the first match. Zero means not found,
// which is why 0 is never a valid index.
int16_t CScenarioManager::GetScenarioIndex(const std::string& scenarioPathName) const {
    for (int16_t i = 1; i <= NumScenarios(); ++i)
        if (Scenario(i)->FullPath == scenarioPathName) return i;
    return 0;
}

// Climbs one Parent path per step: position 1 is the parent, 2 the grandparent. A position below 1
// returns the starting index with an empty path; climbing past the root returns index 0 with an
// empty path.
void CScenarioManager::GetScenarioAncestor(int16_t refScenarioIndex, int16_t ancestorPosition,
                                           std::string& ancestorPath, int16_t& ancestorIndex) const {
    ancestorPath.clear();
    ancestorIndex = refScenarioIndex;
    if (ancestorPosition < 1) return;
    int16_t index = refScenarioIndex;
    std::string path;
    for (int16_t step = 0; step < ancestorPosition; ++step) {
        const CScenario* scenario = Scenario(index);
        // The trimmed text serves only to spot a blank parent; the lookup uses Parent as stored. A
        // missing scenario also gives an empty path here, so the next line does not reach through
        // a null pointer.
        path = scenario ? scenarioManagerTrimmed(scenario->Parent) : std::string();
        index = path.empty() ? 0 : GetScenarioIndex(scenario->Parent);
        if (index == 0) {
            ancestorPath.clear();
            ancestorIndex = 0;
            return;
        }
        path = scenario->Parent;
    }
    ancestorPath = path;
    ancestorIndex = index;
}

// Returns -1 for yes and 0 for no, so callers must compare with -1. A scenario is not its own
// descendant. The parent's path is compared before it is looked up, so a match counts even if no
// scenario has that path.
int16_t CScenarioManager::IsScenarioADescendantOf(const std::string& scenarioPathName,
                                                  const std::string& checkPathName) const {
    if (scenarioPathName == checkPathName) return 0;
    int16_t index = GetScenarioIndex(scenarioPathName);
    // A tree whose parent links run in a circle still ends: no walk is longer than the tree.
    for (int16_t steps = 0; index >= 1 && steps <= NumScenarios(); ++steps) {
        const CScenario* scenario = Scenario(index);
        if (scenario->Parent == checkPathName) return -1;
        if (index <= 1) break;
        index = GetScenarioIndex(scenario->Parent);
    }
    return 0;
}

// Returns the 1-based position where the tag starts, or 0 without one. "Pump (*)" has 8
// characters, so 8 - 4 + 1 = 5, the place of the space.
int16_t CScenarioManager::FindDisconnectTagInName(const std::string& checkName) {
    if (checkName.size() < kDisconnectTag.size()) return 0;
    if (checkName.compare(checkName.size() - kDisconnectTag.size(), kDisconnectTag.size(), kDisconnectTag) != 0)
        return 0;
    return static_cast<int16_t>(checkName.size() - kDisconnectTag.size() + 1);
}

// "None" counts as no previous scenario because clearing the tree makes it the current path, and
// the next change moves it into the previous one. A remembered path that no longer exists is
// forgotten here, so this test can change state.
bool CScenarioManager::LastScenarioExists() {
    if (NumScenarios() <= 1) return false;
    if (previousPathName_.empty() || previousPathName_ == "None") return false;
    if (GetScenarioIndex(previousPathName_) > 0) return true;
    previousPathName_.clear();
    return false;
}

int16_t CScenarioManager::SelectedScenarios(int16_t position) const {
    return position >= 1 && position <= NumberOfSelectedScenarios() ? selected_[static_cast<size_t>(position) - 1]
                                                                     : int16_t{0};
}

// Uniqueness is judged on the full path, so the same name may appear under different parents. A
// path in use shows the message, returns -1 and leaves the tree unchanged.
int16_t CScenarioManager::AddScenario(const std::string& newName, const std::string& newPath,
                                      const std::string& parentPath, const std::string& newNotes,
                                      bool disconnectedScenarioFlag, bool newBatch) {
    if (GetScenarioIndex(newPath) > 0) {
        showNameInUse(newName);
        return -1;
    }
    appendScenario(newName, newPath, parentPath, newNotes, disconnectedScenarioFlag, newBatch);
    return 0;
}

// Does no duplicate check of its own; AddScenario makes it before calling. New scenarios go at the
// end, so existing indexes stay valid.
void CScenarioManager::appendScenario(const std::string& newName, const std::string& newPath,
                                      const std::string& parentPath, const std::string& newNotes,
                                      bool disconnectedScenarioFlag, bool newBatch) {
    auto scenario = std::make_unique<CScenario>(model_.WorkspacePrefs());
    // The link to the manager is set before the flag below is applied, so the scenario already
    // belongs to its tree by then.
    scenario->owner_.manager = this;
    scenario->Name = newName;
    scenario->FullPath = newPath;
    scenario->Parent = parentPath;
    scenario->Notes = newNotes;
    scenarios_.push_back(std::move(scenario));
    // The name is already in place, so making it disconnected does not rename it.
    if (disconnectedScenarioFlag) scenarios_.back()->DisconnectedFlag(true);
    scenarios_.back()->IncludeInBatchFile = newBatch;
}

// The number goes before the disconnect tag so that the tag stays at the end. If "Case (*)" is
// taken under the parent, "Case(2) (*)" is tried next, then "Case(3) (*)".
std::string CScenarioManager::GetUniqueScenarioName(const std::string& checkName, const std::string& parentPath) const {
    const bool tagged = FindDisconnectTagInName(checkName) > 0;
    const std::string base = tagged ? checkName.substr(0, checkName.size() - kDisconnectTag.size()) : checkName;
    std::string candidate = base + (tagged ? kDisconnectTag : std::string());
    int32_t n = 1;
    for (;;) {
        const std::string path = parentPath.empty() ? candidate : parentPath + ScenarioPathSeparator + candidate;
        if (GetScenarioIndex(path) == 0) return candidate;
        ++n;
        candidate = base + "(" + std::to_string(n) + ")" + (tagged ? kDisconnectTag : std::string());
    }
}

// The sign of the index selects the mode: 3 copies scenario 3 with its pipe and junction lines
// under its own name, while -3 copies it without them under newCloneName. Either name is made
// unique under the new parent. Returns the clone's index, or 0 on failure.
int16_t CScenarioManager::CloneScenario(int16_t childScenarioIndex, const std::string& newParentPathName,
                                        bool includeChildren, const std::string& newCloneName) {
    const bool copyLines = childScenarioIndex >= 1;
    const int16_t sourceIndex = static_cast<int16_t>(copyLines ? childScenarioIndex : -childScenarioIndex);
    CScenario* source = Scenario(sourceIndex);
    if (source == nullptr) return 0;
    // Counted before the clone is added, so the loop below does not visit the clones appended
    // during this call.
    const int16_t existing = NumScenarios();
    const std::string sourcePath = source->FullPath;
    const std::string name = GetUniqueScenarioName(copyLines ? source->Name : newCloneName, newParentPathName);
    const std::string path = newParentPathName.empty() ? name : newParentPathName + ScenarioPathSeparator + name;
    if (AddScenario(name, path, newParentPathName, "", false, false) != 0) return 0;
    const int16_t newIndex = GetScenarioIndex(path);
    if (newIndex == 0) return 0;
    Scenario(newIndex)->CopyMeFrom(*Scenario(sourceIndex), copyLines);
    SetRawDataRefForScenarios(newIndex);
    if (includeChildren) {
        // Children are matched by the source's path and cloned under the clone's path. They pass a
        // positive index, so they keep their names and lines even when the top scenario was cloned
        // without lines.
        for (int16_t i = 1; i <= existing; ++i)
            if (Scenario(i)->Parent == sourcePath) CloneScenario(i, path, includeChildren, "");
    }
    return newIndex;
}

// Erases this one entry only; its children stay in the list with their Parent text unchanged.
void CScenarioManager::DeleteScenario(const std::string& scenarioPathName) {
    const int16_t index = GetScenarioIndex(scenarioPathName);
    if (index == 0) return;
    if (auto* w = workspace()) w->RemoveAllTagsForScenario(scenarioPathName);
    scenarios_.erase(scenarios_.begin() + (index - 1));
    // Erasing moves each later scenario down by one, so scenario 5 becomes 4 when 3 goes;
    // references held by index must shift with it.
    if (CRawDataManager* sets = model_.RawData()) sets->DeleteAndShiftScenarioReferences(index);
    // The current scenario keeps its place by path.
    const int16_t current = GetScenarioIndex(currentPathName_);
    if (current > 0) currentNumber_ = current;
}

// An unforced rename returns -1 for an empty, unchanged or used name. A forced one skips those
// tests and makes the name unique instead.
int16_t CScenarioManager::RenameScenario(int16_t index, const std::string& newName, bool calledFromScenarioManagerForm,
                                         bool forceRename) {
    CScenario* scenario = Scenario(index);
    if (scenario == nullptr) return -1;
    if (!forceRename && (newName.empty() || newName == scenario->Name)) return -1;
    std::string name = newName;
    // The tag is added before the uniqueness step, so that step sees it and puts any number in
    // front of it.
    if (scenario->DisconnectedFlag() && FindDisconnectTagInName(name) == 0) name += kDisconnectTag;
    if (forceRename) name = GetUniqueScenarioName(name, scenario->Parent);
    // The root has no parent, so its path is just its name.
    const std::string newPath = index == 1 ? name : scenario->Parent + ScenarioPathSeparator + name;
    if (!forceRename && GetScenarioIndex(newPath) > 0) {
        showNameInUse(name);
        return -1;
    }
    // Kept before FullPath is overwritten, because the working model, the children and the
    // workspace all find the scenario by its old path.
    const std::string oldPath = scenario->FullPath;
    scenario->Name = name;
    scenario->FullPath = newPath;
    RenameInWorkingModel(oldPath, newPath, calledFromScenarioManagerForm);
    RenameChildScenarios(oldPath, newPath, calledFromScenarioManagerForm);
    if (auto* w = workspace()) w->ChangeScenarioName(oldPath, newPath);
    // The previous scenario is remembered by path: it follows its own rename.
    if (previousPathName_ == oldPath) previousPathName_ = newPath;
    return 0;
}

// Parent links are path text, so a rename must rewrite the whole branch. Each child is found by
// the old parent path, and the recursion carries its own old and new paths down a level.
void CScenarioManager::RenameChildScenarios(const std::string& oldParentPath, const std::string& newParentPath,
                                            bool fromForm) {
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
        CScenario* child = Scenario(i);
        if (child->Parent != oldParentPath) continue;
        child->Parent = newParentPath;
        const std::string oldPath = child->FullPath;
        const std::string newPath = newParentPath + ScenarioPathSeparator + child->Name;
        RenameInWorkingModel(oldPath, newPath, fromForm);
        RenameChildScenarios(oldPath, newPath, fromForm);
        if (auto* w = workspace()) w->ChangeScenarioName(oldPath, newPath);
        if (previousPathName_ == oldPath) previousPathName_ = newPath;
        // Written last. Until here a lookup of the new path finds nothing, so CurrentPathName
        // leaves the current number alone, which still fits because a rename moves no scenario.
        child->FullPath = newPath;
    }
}

// Acts only when the renamed scenario is the current one. The workspace renames first, then the
// manager's path changes, and only then is the new name shown.
void CScenarioManager::RenameInWorkingModel(const std::string& oldPath, const std::string& newPath, bool fromForm) {
    if (oldPath != currentPathName_) return;
    if (auto* w = workspace()) w->RenameScenarioInWorkingModel(oldPath, newPath);
    // A rename is no change of scenario: the remembered previous scenario stays.
    const std::string previous = previousPathName_;
    CurrentPathName(newPath);
    previousPathName_ = previous;
    if (auto* w = workspace()) w->ShowCurrentScenario(newPath, fromForm);
}

// Moves a scenario up one level by making it a child of its grandparent. The root and its direct
// children have none, so they stay put. A nonzero grandparent also proves the child index valid,
// so the pointer needs no test.
void CScenarioManager::PromoteChild(int16_t childScenarioIndex, bool calledFromScenarioManagerForm) {
    std::string grandparentPath;
    int16_t grandparentIndex = 0;
    GetScenarioAncestor(childScenarioIndex, 2, grandparentPath, grandparentIndex);
    if (grandparentIndex == 0) return;
    Scenario(childScenarioIndex)->ResetDataAsChildOf(grandparentIndex, calledFromScenarioManagerForm, false);
}

// Swaps only the two slots; parent links are paths and stay right. The current number is looked up
// again: if 2 is current and 2 and 4 are swapped, it becomes 4.
void CScenarioManager::SwitchScenarioOrder(int16_t scenario1Index, int16_t scenario2Index) {
    if (Scenario(scenario1Index) == nullptr || Scenario(scenario2Index) == nullptr) return;
    std::swap(scenarios_[static_cast<size_t>(scenario1Index) - 1], scenarios_[static_cast<size_t>(scenario2Index) - 1]);
    const int16_t current = GetScenarioIndex(currentPathName_);
    if (current > 0) currentNumber_ = current;
}

// Leaves the tree without even a root, so index 1 gives null until a scenario is added.
void CScenarioManager::ClearAllScenarios() {
    while (!scenarios_.empty()) scenarios_.pop_back();
    currentPathName_ = "None";
    currentNumber_ = 0;
    InitialScenarioNum = 0;
}

// Applies to scenarios below the named one at any depth, not to that scenario itself, whose own
// lines the caller must handle.
void CScenarioManager::RemoveChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t objTag) {
    for (int16_t i = 1; i <= NumScenarios(); ++i)
        if (IsScenarioADescendantOf(Scenario(i)->FullPath, scenarioPathName) == -1)
            Scenario(i)->RemoveScenarioJctPipe(objType, objTag);
}

// Covers the same descendants as RemoveChildrenTags and likewise leaves out the named scenario.
void CScenarioManager::ChangeChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t oldTag,
                                          int16_t newTag, const std::string& objName, int16_t jctType) {
    for (int16_t i = 1; i <= NumScenarios(); ++i)
        if (IsScenarioADescendantOf(Scenario(i)->FullPath, scenarioPathName) == -1)
            Scenario(i)->ChangeScenarioJctPipe(objType, oldTag, newTag, objName, jctType);
}

// Unlike the two methods above, this reaches every scenario, whatever its place in the tree.
void CScenarioManager::ChangeJctDeltaTags(int16_t oldTagValue, int16_t newTagValue) {
    for (int16_t i = 1; i <= NumScenarios(); ++i) Scenario(i)->ChangeJctDeltaTags(oldTagValue, newTagValue);
}

void CScenarioManager::ClearBatchFlag() {
    for (auto& scenario : scenarios_) scenario->IncludeInBatchFile = false;
}

// The list is emptied first, so a tree without scenarios gives an empty list; otherwise filling
// starts at the root, which is told its own index, 1.
void CScenarioManager::LoadScenariosIntoList(std::vector<ScenarioListItem>& list, int16_t fillStyle) const {
    list.clear();
    if (const CScenario* root = Scenario(1)) root->LoadScenarioIntoList(list, fillStyle, 1);
}
