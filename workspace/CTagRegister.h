// The numbers of pipes (register type 2) or junctions (1) across scenarios: one node per number in use,
// holding the full path of every scenario that uses it, chained in ascending order of numbers.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class CTagRegister;
class Model;

class CTagNode {
public:
    int16_t TagNumber = 0;
    int16_t ObjJctType = 0;
    int16_t NextTagIndex = 0;
    int16_t PreviousTagIndex = 0;

    void DuplicateScenarioTags(const std::string& OriginalPathScenario, const std::string& NewPathScenario);
    bool IsTagInCurrentScenario(const Model& model) const;
    bool IsTagUsedInAParentScenario(const Model& model, const std::string& ScenarioPathName) const;
    void SetAsDeleted(const std::string& ScenarioPathName);
    void UnmarkTagDeletion(const std::string& ScenarioPathName);
    void RemoveScenario(const std::string& ScenarioPathName);
    void AddScenario(const std::string& ScenarioPathName);
    int16_t NumDeleted() const { return numDeleted_; }
    int16_t NumScenarios() const { return static_cast<int16_t>(scenarios_.size()); }
    // Entry i (1..NumScenarios); "" outside.
    std::string TagScenario(int16_t i) const;
    void ClearDeletedChildren(const Model& model, int16_t ObjType, const std::string& ScenarioPathName);
    void ChangeChildren(const Model& model, int16_t ObjType, const std::string& ScenarioPathName, int16_t NewTag,
                        int16_t NewIndex, CTagRegister& target);
    void AddChildren(const Model& model, int16_t ObjType, const std::string& ScenarioPathName);
    void ChangeScenarioName(const std::string& OldName, const std::string& NewName);

private:
    bool holds(int32_t entry) const;
    // Each entry is the number of its scenario path in a table of paths shared by every node: the path's
    // number, or minus it for an entry marked deleted. Small entries keep large registers compact.
    std::vector<int32_t> scenarios_;
    int16_t numDeleted_ = 0;
};

// The prefix of an entry whose number was deleted in that scenario and whose deletion is not yet final.
inline constexpr const char* kDeletedTagMark = "*!";

class CTagRegister {
public:
    explicit CTagRegister(int16_t registerType = 0) : RegisterType(registerType) {}

    int16_t RegisterType = 0;
    int16_t DeletionsPending = 0;

    int16_t NumTagsUsed() const { return static_cast<int16_t>(nodes_.size() - 1); }
    int16_t FirstTagIndex() const { return firstTagIndex_; }
    int16_t LastTagIndex() const { return lastTagIndex_; }
    // Node i (1..NumTagsUsed); null outside.
    const CTagNode* TagNode(int16_t i) const;
    CTagNode* TagNode(int16_t i);

    // The scenarios a register reads (the current one, their tree) are those of the model handed.
    // The dumps write to the stream given, or with none to "TagRegister.txt" / "TagIndexMap.txt" in the
    // program's folder.
    void dbgPrintTagsInCurrentScenario(const Model& model, std::ostream* file) const;
    void dbgPrintTagRegister(const Model& model, std::ostream* file) const;
    void DuplicateScenarioTags(const std::string& OriginalPathScenario, const std::string& NewPathScenario);
    int16_t GetTagRegIndex(int16_t TagNumber) const;
    bool IsTagOKToUse(const Model& model, int16_t CheckTag);
    void DeleteTag(int16_t TagNumber, const std::string& ScenarioPathName, bool MarkOnly);
    int16_t AddTag(int16_t AddTagNumber, const std::string& ScenarioPathName, int16_t ObjJctType);
    int16_t FindNextTag(const Model& model, int16_t SuggestedTag);
    bool IsTagInCurrentScenario(const Model& model, int16_t CheckTag) const;
    bool IsTagUsedInAParentScenario(const Model& model, int16_t CheckTag) const;
    void RemoveAllTagsForScenario(const std::string& ScenarioPathName);
    void UnDeleteTag(int16_t TagNumber, const std::string& ScenarioPathName);
    void CleanUpDeletedTags(const Model& model, bool FastCleanUp);
    void ChangeTag(const Model& model, int16_t OldTag, int16_t NewTag, const std::string& ScenarioPathName, int16_t ObjJctType);
    void ChangeScenarioName(const std::string& OldName, const std::string& NewName);

    // Empties the register (the state after creation).
    void Clear();
    // Room for count numbers, so that a register built from a large model takes its nodes at once instead of
    // holding the old and the doubled list side by side while it grows.
    void reserveTags(int32_t count);

private:
    // Nodes 1..NumTagsUsed; element 0 is not used. Beside the chain, a table from number to node answers
    // look-ups at once, and a count per block of 256 numbers finds a new number's neighbours in the chain
    // without walking it. Numbers are placed by their value + 32768, which keeps their order.
    static constexpr int32_t kBlock = 256;
    std::vector<CTagNode> nodes_{1};
    std::vector<int16_t> nodeOfTag_ = std::vector<int16_t>(65536, 0);
    std::vector<int16_t> tagsInBlock_ = std::vector<int16_t>(65536 / kBlock, 0);
    static int32_t keyOf(int16_t tag) { return static_cast<int32_t>(tag) + 32768; }
    void placeTag(int16_t tag, int16_t index);
    void unplaceTag(int16_t tag);
    // The node of the nearest number below (above) the key; 0 when none.
    int16_t nodeBelow(int32_t key) const;
    int16_t nodeAbove(int32_t key) const;
    int16_t firstTagIndex_ = 1;
    int16_t lastTagIndex_ = 0;
};

// The highest number an object can carry.
inline constexpr int16_t kMaxObjectNumber = 30000;
