// What the pipe model asks of the layers above it: tag register, scenarios, bookmarks, groups, goal seek,
// the check list and the workspace. Each upper layer implements its interface and registers it at start-up;
// a missing implementation makes the call do nothing (and a tag check accept the tag).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Link.h"

// Object types in scenario data, bookmarks, groups and goal seek.
enum class ModelObjectType : int16_t { Junction = 1, Pipe = 2 };

// The pipe tag register.
class PipeTagRegister {
public:
    virtual ~PipeTagRegister() = default;
    // A number 1..30000 that no object uses.
    virtual bool IsTagOKToUse(int16_t tag) const = 0;
    // Changes a tag, or from old tag 0 registers a new one, for the scenario path and its children.
    virtual void ChangeTag(int16_t oldTag, int16_t newTag, const std::string& scenarioPathName, int16_t jctType) = 0;
    virtual bool IsTagUsedInAParentScenario(int16_t tag) const = 0;
};

// The scenario manager's side of renumbering.
class ModelScenarioTags {
public:
    virtual ~ModelScenarioTags() = default;
    virtual std::string CurrentScenarioPathName() const = 0;
    virtual void ChangeTagInCurrentScenario(ModelObjectType type, int16_t oldTag, int16_t newTag) = 0;
    virtual void ChangeTagInChildScenarios(ModelObjectType type, int16_t oldTag, int16_t newTag) = 0;
    // A new object: the current scenario and all its children register it under the tag with its name.
    virtual void RegisterObjectInScenarios(ModelObjectType type, int16_t tag, const std::string& name) = 0;
};

class ModelBookmarks {
public:
    virtual ~ModelBookmarks() = default;
    virtual void ChangeBookmarkTag(int16_t oldTag, int16_t newTag, ModelObjectType type) = 0;
};

class ModelGroups {
public:
    virtual ~ModelGroups() = default;
    virtual void ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) = 0;
};

class GoalSeekTags {
public:
    virtual ~GoalSeekTags() = default;
    virtual void ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) = 0;
};

// The main window's check list (mode 0: item "all objects defined"; 1: after a pipe change).
class ModelChecklist {
public:
    virtual ~ModelChecklist() = default;
    virtual void UpdateChecklistStatus(int16_t mode, bool flag) = 0;
};

// The workspace routines a pipe calls while it changes its polyline or its label.
class PipeWorkspace {
public:
    virtual ~PipeWorkspace() = default;
    virtual float SnapToGridX(float x) const = 0;
    virtual float SnapToGridY(float y) const = 0;
    virtual void SnapPipeVerticesToGrid(int16_t pipeIndex) = 0;
    // The junction icon size on the workspace, used to pull apart coincident vertices.
    virtual float DefaultJctIconSize() const = 0;
    // The tag of the workspace label control (negative numbers mark pipes).
    virtual void SetLabelTag(int16_t labelIndex, int16_t signedNumber) = 0;
    // Rebuilds the workspace label of one object (a negative index names a pipe).
    virtual void UpdateObjectLabels(int16_t signedIndex) = 0;
};

class CPipe;

// The workspace's Show Object Status tool (1211) and the recolouring of a pipe's label by its status.
class PipeObjectStatus {
public:
    virtual ~PipeObjectStatus() = default;
    virtual bool IsShowObjectStatusChecked() const = 0;
    virtual void SetLabelStatusColour(const CPipe& pipe) = 0;
};

using PipeTagRegisterLink = Link<PipeTagRegister>;
using ModelScenarioTagsLink = Link<ModelScenarioTags>;
using ModelBookmarksLink = Link<ModelBookmarks>;
using ModelGroupsLink = Link<ModelGroups>;
using ModelChecklistLink = Link<ModelChecklist>;
using PipeWorkspaceLink = Link<PipeWorkspace>;
using PipeObjectStatusLink = Link<PipeObjectStatus>;
