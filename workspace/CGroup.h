// Named sets of pipes and junctions, with other groups as subgroups, kept by number; all the model's groups in
// order in the group manager, stored in the model file's "[GROUPS]" section.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CGroupManager;
class Model;

class CGroup {
public:
    explicit CGroup(CGroupManager* manager = nullptr) : manager_(manager) {}

    std::string GroupName;
    int16_t Apply = 0;
    float FarthestOnLeft = 0, FarthestOnRight = 0, FarthestOnTop = 0, FarthestOnBottom = 0;

    void FindExtremeLocations(const Model& model);
    bool Changed() const { return changed_; }
    void Changed(bool value);
    int16_t CostTypeJctIndex(int16_t CostType) const;
    void CostTypeJctIndex(int16_t CostType, int16_t value);
    int16_t NumCostTypeJctIndex() const { return static_cast<int16_t>(costTypeJctIndex_.size()); }
    void ResetCostTypeJctIndex(int16_t NumCostTypes);
    void AddPipe(int16_t NewTag);
    int16_t PipeIndex(int16_t i) const;
    void AddSubGroup(const std::string& NewSubGroupName);
    void AddJct(int16_t NewTag);
    int16_t JctIndex(int16_t i) const;
    int16_t NumPipes() const { return static_cast<int16_t>(pipeTags_.size()); }
    int16_t NumJcts() const { return static_cast<int16_t>(jctTags_.size()); }
    int16_t NumSubGroups() const { return static_cast<int16_t>(subGroups_.size()); }
    int16_t PipeTag(int16_t i) const;
    int16_t JctTag(int16_t i) const;
    void RenameSubGroups(const std::string& OldName, const std::string& NewName);
    std::string BuildData() const;
    void ParseData(const std::string& DataString);
    std::string SubGroupName(int16_t i) const;
    // A negative tag names a position.
    void RemovePipe(int16_t RemoveTag);
    void RemoveSubGroup(const std::string& RemoveName);
    void RemoveJct(int16_t RemoveTag);
    void SetObjectIndices(const Model& model);

private:
    friend class CGroupManager;
    CGroupManager* manager_;
    std::vector<int16_t> pipeTags_, pipeIndexes_, jctTags_, jctIndexes_;
    std::vector<std::string> subGroups_;
    std::vector<int16_t> costTypeJctIndex_;
    bool changed_ = false;
};

class CGroupManager {
public:
    CGroupManager() = default;
    CGroupManager(const CGroupManager&) = delete;
    CGroupManager& operator=(const CGroupManager&) = delete;

    void SetObjectIndices(const Model& model);
    // Kind 1 junction, 2 pipe.
    void ChangeObjTag(int16_t ObjType, int16_t OldTag, int16_t NewTag);
    bool AddGroup(const std::string& NewName);
    void CopyMeFrom(const CGroupManager& OtherGroupMgr);
    void DeleteGroup(const std::string& GroupName);
    // The names in group order, leaving out the working group; `selected` marks the working group's subgroups.
    std::vector<std::string> FillGroupNameList(int16_t WorkingGroup, std::vector<bool>* selected = nullptr) const;
    std::string GetGroupComboString(const Model& model, int16_t OnlyShowObjType, int16_t RequiredObjNum,
                                    int16_t OnlyShowJctType, bool AddNone) const;
    int16_t GetGroupNameIndex(const std::string& CheckName) const;
    int16_t GetObjIndexInGroup(int16_t LocalGroupNumber, int16_t ObjType, int16_t ObjTag, bool SearchSubGroups,
                               bool ResetRecursiveStack);
    CGroup* Group(int16_t i);
    const CGroup* Group(int16_t i) const;
    int16_t NumGroups() const { return static_cast<int16_t>(groups_.size()); }
    // 0 done, 1 a group of the new name exists, 2 no group of the old name.
    int16_t RenameGroup(const std::string& OldName, const std::string& NewName);
    void SaveAllGroups(std::ostream& file) const;
    // Reads the section the model-file reader loaded; ErrLocation gets the look-ups' messages.
    void ReadAllGroups(std::string& ErrLocation);
    void ClearAllGroups();
    bool Changed() const { return changed_; }
    void Changed(bool value) { changed_ = value; }
    void ClearChangeFlag();

private:
    std::vector<std::unique_ptr<CGroup>> groups_;
    std::vector<int16_t> searchStack_;
    bool changed_ = false;
};

