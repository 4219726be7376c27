// The walk of a junction type's scenario text against its parent's, slot by slot: plain fields, counted lists and
// raw data sets, merged by action type (1 and 4 compose a full record, 2 and 3 build a difference).
#pragma once

#include "platform/Link.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/JctType.h"

#include <algorithm>
#include <cstdint>
#include <string>


// The scenario manager's merge of one raw data set's run of fields (CScenarioManager.BuildRawDataScenarioData).
// Without one registered, the junction types use the plain rule of JctScenarioWalk::rawDataSet: a difference writes
// one empty field for a set equal to the parent's and the whole set otherwise; a composition takes the parent's
// set for an empty field.
class ScenarioRawDataMerge {
public:
    virtual ~ScenarioRawDataMerge() = default;
    // Returns the text to append (beginning with a comma); origin 1 own, 2 parent.
    virtual std::string BuildRawDataScenarioData(int16_t ActionType, int32_t& OwnPos, const std::string& OwnText,
                                                 int32_t& ParentPos, const std::string& ParentText, int16_t SepType,
                                                 int16_t& Origin, int16_t& DataSource,
                                                 const std::string& ScenarioName) = 0;
};

class JctScenarioWalk {
public:
    struct Field {
        std::string own, parent;
        int16_t ownStatus = 0, parentStatus = 0;
        bool ownRead() const { return ownStatus == 0; }
    };

    // The walk of a type's part of the merge: it reads on from the merge's positions and writes where the merged
    // fields came from to its data source.
    JctScenarioWalk(CJctType& type, const JctTypeScenarioMerge& merge)
        : type_(type), action_(merge.ActionType), ownPos_(merge.IPos), own_(merge.ScenarioString),
          parentPos_(merge.ParentPos), parent_(merge.ParentString), sep_(merge.SepType),
          dataSource_(merge.JctTypeDataSource), scenarioName_(merge.ScenarioName) {}

    // One field of each text.
    Field read();
    // Appends the merged field; records the slot's origin for a composition with origins.
    void merge(int16_t slot, const Field& field, int16_t mode = CommonStrings::kMergeOrdinary);
    void field(int16_t slot) { merge(slot, read()); }
    // A count field and the list of single-field items that follows; with `drop` the items are read and left
    // out and the count is written as writtenCount.
    void list(int16_t countSlot, int16_t listSlot, bool drop = false, const std::string& writtenCount = "0",
              int16_t fieldsPerItem = 1);
    void rawDataSet(int16_t slot);
    // A flow type, flow value and flow units in slots typeSlot..typeSlot + 2, a volumetric flow type (0) as
    // any other.
    void flowFields(int16_t typeSlot);
    // The optimization level and cost fields and the extended-time block after them (21 fields and two raw data
    // sets), from firstSlot on, as the boundary junction types write them.
    void optimizationAndTimeFields(int16_t firstSlot);
    // A block of fieldsPerItem fields per connected pipe, merged as one slot. A negative own count whose size
    // equals the parent's count is the parent's count.
    // A count field and the block of fieldsPerItem fields per item that follows, merged as one slot.
    void countedBlock(int16_t countSlot, int16_t blockSlot, int16_t fieldsPerItem);
    void pipeBlock(int16_t slot, int16_t fieldsPerItem, int16_t ownCount, int16_t parentCount);
    // A field read from one side only (the other contributing an empty field past its end).
    void oneSided(int16_t slot, bool readOwn, bool readParent, bool write);

    const std::string& result() const { return result_; }
    // For types that rewrite part of their text once a later slot shows that it differs.
    void append(const std::string& text) { result_ += text; }
    void truncate(size_t length) { result_.resize(std::min(length, result_.size())); }

private:
    void origin(int16_t slot, int16_t source);
    // The fields of one raw data set from a position: key, columns, points, units and values.
    static std::string dataSetRun(const std::string& text, int32_t& position, int16_t sep, bool& empty);

    CJctType& type_;
    int16_t action_;
    int32_t& ownPos_;
    const std::string& own_;
    int32_t& parentPos_;
    const std::string& parent_;
    int16_t sep_;
    int16_t& dataSource_;
    const std::string& scenarioName_;
    std::string result_;
};
