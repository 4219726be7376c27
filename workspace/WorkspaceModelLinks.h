// The workspace model's answers to what the lower layers declared: the tag registers, the scenarios' side of
// renumbering, bookmarks, groups, the workspace's snapping, labels and selection, the scenario manager's calls
// on the registers and annotations, and the model file's annotation, bookmark and group sections, all for one
// model. The start-up installs one instance for every interface.
#pragma once

#include <optional>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/ScenarioLinks.h"
#include "foundation/WorkspaceModel.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/PipeSelectionLinks.h"

class WorkspaceModelLinks : public WorkspaceModel,
                            public ::PipeTagRegister,
                            public ModelScenarioTags,
                            public ModelBookmarks,
                            public ModelGroups,
                            public PipeWorkspace,
                            public PipeObjectStatus,
                            public PipeSelectionWorkspace,
                            public ::JctTagRegister,
                            public JctScenarios,
                            public JctWorkspace,
                            public JctGroupManager,
                            public ScenarioWorkspaceLink,
                            public DIALOG::ModelWorkspaceSections {
public:
    // The links answer for the model they are made with.
    explicit WorkspaceModelLinks(const Model& model) : model_(model) {}

    // WorkspaceModel
    int16_t PipeShowOnWorkspace(int16_t pipeIndex) const override;
    int16_t PipeNumVerticies(int16_t pipeIndex) const override;
    float PipeXwksp(int16_t pipeIndex, int16_t vertex) const override;
    float PipeYwksp(int16_t pipeIndex, int16_t vertex) const override;
    int16_t NumJcts() const override;
    int16_t GetPipeIndexByNumber(int16_t number) const override;
    int16_t GetJctIndexByNumber(int16_t number) const override;
    int16_t JctType(int16_t jctIndex) const override;
    int16_t GroupNumSubGroups(int16_t group) const override;
    int16_t GroupNumPipes(int16_t group) const override;
    int16_t GroupNumJcts(int16_t group) const override;
    int16_t GroupPipeTag(int16_t group, int16_t j) const override;
    int16_t GroupJctTag(int16_t group, int16_t j) const override;

    // The pipe tag register
    bool IsTagOKToUse(int16_t tag) const override;
    void ChangeTag(int16_t oldTag, int16_t newTag, const std::string& scenarioPathName, int16_t jctType) override;
    bool IsTagUsedInAParentScenario(int16_t tag) const override;

    // ModelScenarioTags
    std::string CurrentScenarioPathName() const override;
    void ChangeTagInCurrentScenario(ModelObjectType type, int16_t oldTag, int16_t newTag) override;
    void ChangeTagInChildScenarios(ModelObjectType type, int16_t oldTag, int16_t newTag) override;
    void RegisterObjectInScenarios(ModelObjectType type, int16_t tag, const std::string& name) override;

    // ModelBookmarks, ModelGroups (one name, two interfaces: the group one answers both)
    void ChangeBookmarkTag(int16_t oldTag, int16_t newTag, ModelObjectType type) override;
    void ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) override;

    // PipeWorkspace
    float SnapToGridX(float x) const override;
    float SnapToGridY(float y) const override;
    void SnapPipeVerticesToGrid(int16_t pipeIndex) override;
    float DefaultJctIconSize() const override;
    void SetLabelTag(int16_t labelIndex, int16_t signedNumber) override;
    void UpdateObjectLabels(int16_t signedIndex) override;

    // PipeObjectStatus and the junctions' object-status tool
    bool IsShowObjectStatusChecked() const override;
    void SetLabelStatusColour(const CPipe& pipe) override;
    void SetLabelStatusColour(const CJctCommon& jct) override;

    // PipeSelectionWorkspace
    std::vector<int16_t> SelectedPipeIndexes() const override;
    void SelectOnlyPipes(const std::vector<int16_t>& pipeIndexes) override;
    void DeleteSelection(bool withUndo) override;
    void SetSelectionCount(int16_t count) override;

    // The junction tag register
    void ChangeJctTag(int16_t oldTag, int16_t newTag, const std::string& pathName, int16_t jctType) override;
    std::vector<int16_t> JctTags() const override;
    std::vector<int16_t> PipeTags() const override;
    bool IsTagInCurrentScenario(int16_t objectKind, int16_t tag) const override;

    // JctScenarios
    std::string CurrentPathName() const override;
    int16_t CurrentScenarioIndex() const override;
    int16_t NumScenarios() const override;
    void RenameInCurrent(int16_t objectKind, int16_t oldTag, int16_t newTag, const std::string& name,
                         int16_t jctType) override;
    void RenameInChildren(const std::string& pathName, int16_t objectKind, int16_t oldTag, int16_t newTag,
                          const std::string& name, int16_t jctType) override;
    bool IsTagUsedInParents(int16_t objectKind, int16_t tag) const override;

    // JctWorkspace
    void UpdateJctLabel(const CJctCommon& jct, bool updateLocation) override;
    std::vector<int16_t> SelectedIndexes(int16_t objectKind) const override;

    // JctGroupManager
    int16_t GetGroupNameIndex(const std::string& groupName) const override;
    int16_t GetObjIndexInGroup(int16_t groupIndex, int16_t jctNumber, bool searchSubgroups) const override;

    // ScenarioWorkspaceLink
    void RemoveAllTagsForScenario(const std::string& path) override;
    void ChangeScenarioName(const std::string& oldPath, const std::string& newPath) override;
    void DuplicateScenarioTags(const std::string& fromPath, const std::string& toPath) override;
    void RenameScenarioInWorkingModel(const std::string& oldPath, const std::string& newPath) override;
    void ShowCurrentScenario(const std::string& path, bool inScenarioManagerWindow) override;
    void ResetWorkspaceState() override;

    // DIALOG::ModelWorkspaceSections
    void WriteAnnotations(const Model& model, std::ostream& file) override;
    void WriteBookmarks(const Model& model, std::ostream& file) override;
    void WriteGroups(const Model& model, std::ostream& file) override;
    std::string ReadAnnotations(const Model& model) override;
    std::string ReadBookmarks(const Model& model) override;
    std::string ReadGroups(const Model& model) override;
    void ClearWorkspaceSections(const Model& model) override;
    void ScenariosRead(const Model& model) override;

protected:
    // For the program's links, which answer whichever model is open when a pipe or a junction asks: the lower
    // layers that call them (a pipe renumbered, a junction renamed, a model file's sections read) hold no model
    // to hand down.
    WorkspaceModelLinks() = default;
    virtual Model LinkedModel() const;

private:
    std::optional<Model> model_;
};
