// What the junction model asks of the layers above it (tag register, scenarios, bookmarks, groups, goal seek,
// icon manager, workspace labels and selection, check list, cost databases, the raw-data question) and of the
// pipes at its ends. Each is reached through Link<...>; without an implementation the documented fallback holds.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;
class CRawDataManager;
class CRawDataSet;

// Object kinds of tags: 1 junction, 2 pipe.
inline constexpr int16_t kJunctionObjectKind = 1;
inline constexpr int16_t kPipeObjectKind = 2;

// The scenario manager's junction tag register.
class JctTagRegister {
public:
    virtual ~JctTagRegister() = default;
    // oldTag 0 registers newTag as a new junction tag.
    virtual void ChangeJctTag(int16_t oldTag, int16_t newTag, const std::string& pathName, int16_t jctType) = 0;
    // Every tag of the register in register order, and the junction index of those of the current scenario
    // (0 for a tag of another scenario).
    virtual std::vector<int16_t> JctTags() const = 0;
    virtual std::vector<int16_t> PipeTags() const = 0;
    virtual bool IsTagInCurrentScenario(int16_t objectKind, int16_t tag) const = 0;
};

// The scenario manager's current scenario and its children.
class JctScenarios {
public:
    virtual ~JctScenarios() = default;
    virtual std::string CurrentPathName() const = 0;
    virtual int16_t CurrentScenarioIndex() const = 0;
    virtual int16_t NumScenarios() const = 0;
    // Renames an object in the current scenario's data (oldTag 0: adds it).
    virtual void RenameInCurrent(int16_t objectKind, int16_t oldTag, int16_t newTag, const std::string& name,
                                 int16_t jctType) = 0;
    virtual void RenameInChildren(const std::string& pathName, int16_t objectKind, int16_t oldTag, int16_t newTag,
                                  const std::string& name, int16_t jctType) = 0;
    virtual bool IsTagUsedInParents(int16_t objectKind, int16_t tag) const = 0;
};

// Bookmarks, groups, goal seek and the check list are the model's shared links (model/pipes/PipeModelLinks.h).

// The workspace's icon manager (icon mode 2).
class JctIconManager {
public:
    virtual ~JctIconManager() = default;
    virtual void RenameTag(int16_t oldTag, int16_t newTag) = 0;
};

// The workspace: label controls, the object-status tool and the selection.
class JctWorkspace {
public:
    virtual ~JctWorkspace() = default;
    // Rebuilds the junction's label control from its LabelText and name lines, and its place when asked.
    virtual void UpdateJctLabel(const CJctCommon& jct, bool updateLocation) = 0;
    virtual void SetLabelTag(int16_t labelIndex, int16_t newNumber) = 0;
    // Tool 1211, Show Object Status.
    virtual bool IsShowObjectStatusChecked() const = 0;
    virtual void SetLabelStatusColour(const CJctCommon& jct) = 0;
    // Selected objects by array index (objectKind 1 junctions, 2 pipes).
    virtual std::vector<int16_t> SelectedIndexes(int16_t objectKind) const = 0;
};

// Connected engineering databases as the cost settings see them.
inline constexpr int16_t kCostDataSection = 11;
inline constexpr int16_t kEnergyCostDataSection = 15;
class JctCostDatabases {
public:
    virtual ~JctCostDatabases() = default;
    // A connected database has this description and supplies that section.
    virtual bool IsDatabaseConnected(const std::string& description, int16_t section) const = 0;
};

// The options window of the raw-data change question: the option chosen, 1 to 3, or 0 when cancelled.
class RawDataChangeQuestion {
public:
    virtual ~RawDataChangeQuestion() = default;
    virtual int16_t Ask(const std::string& caption, const std::string& message,
                        const std::vector<std::string>& options, int32_t helpTopic) = 0;
};

// What a junction needs of the pipes in the model, by array index 1..NumPipes.
class JctPipeAccess {
public:
    virtual ~JctPipeAccess() = default;
    virtual int16_t NumPipes() const = 0;
    virtual int16_t PipeNumber(int16_t pipeIndex) const = 0;
    virtual int16_t GetPipeIndexByNumber(int16_t number) const = 0;
    // Sets the junction at the end chosen by the sign (positive the outlet); see CPipe::UpdateJctTag.
    virtual int16_t UpdateJctTag(int16_t pipeIndex, int16_t sgnPipeTag, int16_t jctTag, int16_t jctIndex,
                                 bool onlyUpdateTag) = 0;
    virtual std::string PipeClosedBy(int16_t pipeIndex) const = 0;
    // Flow area in ft² for the diameter basis (0 own, 1 solver, 2 and 3 reduced).
    virtual double Area(int16_t pipeIndex, int32_t changeType) const = 0;
    virtual float XStart(int16_t pipeIndex) const = 0;
    virtual float YStart(int16_t pipeIndex) const = 0;
    virtual float XEnd(int16_t pipeIndex) const = 0;
    virtual float YEnd(int16_t pipeIndex) const = 0;
    virtual int16_t UpstreamJctLabel(int16_t pipeIndex) const = 0;
    virtual int16_t DownstreamJctLabel(int16_t pipeIndex) const = 0;
    virtual void SetUpstreamJctIndex(int16_t pipeIndex, int16_t jctIndex) = 0;
    virtual void SetDownstreamJctIndex(int16_t pipeIndex, int16_t jctIndex) = 0;
    // The raw data sets of the model these pipes belong to: a junction's checks and curves read their data sets
    // there when the code that calls them holds no model (a pipe edit, a control update during a run, a copy or
    // a record). Null for pipes of no model.
    virtual CRawDataManager* RawData() const { return nullptr; }
    // The flow tolerance type of that model (FoundationModelSettings); pipes of no model take the built-in one.
    virtual int16_t FlowTolType() const;
};

// The pipe access in force: the registered one (the program's open model, a run's model, a test's pipes), else no
// pipes at all.
JctPipeAccess& JctPipes();

// The group manager's answers a global edit needs for the maximum-cost groups.
class JctGroupManager {
public:
    virtual ~JctGroupManager() = default;
    // 0 when no group has that name.
    virtual int16_t GetGroupNameIndex(const std::string& groupName) const = 0;
    // The junction's position in the group (0 when it is not a member).
    virtual int16_t GetObjIndexInGroup(int16_t groupIndex, int16_t jctNumber, bool searchSubgroups) const = 0;
};

// The workspace pictures of junctions a global edit redraws.
class JctIconPictures {
public:
    virtual ~JctIconPictures() = default;
    // Whether the workspace keeps its junction icons in the icon manager.
    virtual bool IconsInManager() const = 0;
    virtual void RemoveJctIcon(int16_t jctNumber, int16_t jctType, int16_t iconIndex, int16_t rotation,
                               bool forcedLook) = 0;
    virtual void LoadJctIconPicture(CJctCommon& jct) = 0;
    virtual void RefreshJctIcon(CJctCommon& jct) = 0;
};

// Applying an entry of the user's junction library to junctions of the current scenario and its children.
class JctCustomLibrary {
public:
    virtual ~JctCustomLibrary() = default;
    virtual void ApplyCustomComponentToJunction(int16_t component, const std::vector<int16_t>& jctIndexes) = 0;
};
