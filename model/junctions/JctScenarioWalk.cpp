// The slot walk of the junction types' scenario texts.
#include "model/junctions/JctScenarioWalk.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/JctType.h"

#include <algorithm>

using namespace CommonStrings;

JctScenarioWalk::Field JctScenarioWalk::read() {
    Field f;
    f.ownStatus = READMOD::kPastEnd;
    f.parentStatus = READMOD::kPastEnd;
    READMOD::ParseNextStringField(own_, ownPos_, sep_, f.own, f.ownStatus, true);
    READMOD::ParseNextStringField(parent_, parentPos_, sep_, f.parent, f.parentStatus, true);
    if (f.ownStatus > 0) f.own.clear();
    if (f.parentStatus > 0) f.parent.clear();
    return f;
}

void JctScenarioWalk::origin(int16_t slot, int16_t source) {
    if (source == kFromChild) {
        dataSource_ = 1;
        if (action_ == kComposeWithOriginAction) type_.SetDataOrigin(slot, scenarioName_);
    }
}

void JctScenarioWalk::merge(int16_t slot, const Field& field, int16_t mode) {
    int16_t source = 0;
    int16_t ownData = 0;
    MergeScenarioField(action_, result_, field.own, field.parent, source, ownData, field.ownStatus, field.parentStatus,
                       mode);
    origin(slot, source);
}

void JctScenarioWalk::list(int16_t countSlot, int16_t listSlot, bool drop, const std::string& writtenCount,
                           int16_t fieldsPerItem) {
    const Field count = read();
    int16_t ownCount = 0, parentCount = 0, state = kMergeOrdinary;
    ParseScenarioIntField(action_, fieldsPerItem, ownCount, ownPos_, own_, parentCount, parentPos_, parent_, sep_, count.own,
                          count.parent, false, state, 0);
    // Counts are held to the fields the texts can still hold.
    const int64_t ownLeft = READMOD::CountFieldsFrom(own_, ownPos_);
    const int64_t parentLeft = READMOD::CountFieldsFrom(parent_, parentPos_);
    const int64_t per = std::max<int16_t>(fieldsPerItem, 1);
    const int64_t ownItems = per == 1 ? ownLeft : ownLeft / per + 1;
    const int64_t parentItems = per == 1 ? parentLeft : parentLeft / per + 1;
    if (ownCount > 0) ownCount = static_cast<int16_t>(std::min<int64_t>(ownCount, ownItems));
    if (ownCount < 0 && ownCount >= -9989) ownCount = static_cast<int16_t>(-std::min<int64_t>(-ownCount, ownItems));
    parentCount = static_cast<int16_t>(std::clamp<int64_t>(parentCount, 0, parentItems));
    int16_t ownData = 0;
    if (drop) {
        result_ += "," + writtenCount;
        UpdateScenarioDataSlot(action_, 1, listSlot, fieldsPerItem, result_, ownCount, ownPos_, own_, parentCount,
                               parentPos_, parent_, sep_, ownData, scenarioName_, state, -1);
        return;
    }
    merge(countSlot, count, state);
    UpdateScenarioDataSlot(action_, 1, listSlot, fieldsPerItem, result_, ownCount, ownPos_, own_, parentCount, parentPos_,
                           parent_, sep_, ownData, scenarioName_, state, 0);
    if (ownData) origin(listSlot, kFromChild);
}

void JctScenarioWalk::oneSided(int16_t slot, bool readOwn, bool readParent, bool write) {
    Field f;
    f.ownStatus = READMOD::kPastEnd;
    f.parentStatus = READMOD::kPastEnd;
    if (readOwn) READMOD::ParseNextStringField(own_, ownPos_, sep_, f.own, f.ownStatus, true);
    if (readParent) READMOD::ParseNextStringField(parent_, parentPos_, sep_, f.parent, f.parentStatus, true);
    if (f.ownStatus > 0) f.own.clear();
    if (f.parentStatus > 0) f.parent.clear();
    if (write) merge(slot, f);
}

std::string JctScenarioWalk::dataSetRun(const std::string& text, int32_t& position, int16_t sep, bool& empty) {
    std::string run;
    std::string value;
    int16_t status = READMOD::kPastEnd;
    READMOD::ParseNextStringField(text, position, sep, value, status, true);
    empty = status != READMOD::kFieldRead;
    if (empty) return run;
    run = "," + value;
    int16_t columns = 0, points = 0;
    std::string countText;
    READMOD::ParseNextStringField(text, position, sep, countText, status, true);
    run += "," + countText;
    columns = CommonNumbers::ParseInteger(countText);
    READMOD::ParseNextStringField(text, position, sep, countText, status, true);
    run += "," + countText;
    points = CommonNumbers::ParseInteger(countText);
    const int64_t left = READMOD::CountFieldsFrom(text, position);
    const int64_t m = std::clamp<int64_t>(columns, 0, left);
    const int64_t n = std::clamp<int64_t>(points, 0, left);
    const int64_t fields = std::min<int64_t>(1 + m + n * (1 + m), left);
    for (int64_t i = 0; i < fields; ++i) {
        READMOD::ParseNextStringField(text, position, sep, value, status, true);
        if (status > 0) break;
        run += "," + value;
    }
    return run;
}

void JctScenarioWalk::rawDataSet(int16_t slot) {
    if (ScenarioRawDataMerge* manager = Link<ScenarioRawDataMerge>::get()) {
        int16_t origin = 0;
        result_ += manager->BuildRawDataScenarioData(action_, ownPos_, own_, parentPos_, parent_, sep_, origin,
                                                     dataSource_, scenarioName_);
        this->origin(slot, origin);
        return;
    }
    bool ownEmpty = true, parentEmpty = true;
    const std::string ownRun = dataSetRun(own_, ownPos_, sep_, ownEmpty);
    const std::string parentRun = dataSetRun(parent_, parentPos_, sep_, parentEmpty);
    if (action_ == kComposeAction || action_ == kComposeWithOriginAction) {
        if (!ownEmpty) {
            result_ += ownRun;
            origin(slot, kFromChild);
        } else {
            result_ += parentEmpty ? std::string(",") : parentRun;
        }
    } else if (action_ == kDifferenceAction || action_ == kEditCompareAction) {
        if (ownRun == parentRun) {
            result_ += ",";
        } else {
            result_ += ownRun;
            origin(slot, kFromChild);
        }
    }
}

void JctScenarioWalk::pipeBlock(int16_t slot, int16_t fieldsPerItem, int16_t ownCount, int16_t parentCount) {
    if (ownCount < 0 && -ownCount == parentCount) ownCount = parentCount;
    // Counts are held to the fields the texts can still hold.
    const int64_t k = std::max<int16_t>(fieldsPerItem, 1);
    const int64_t ownLeft = READMOD::CountFieldsFrom(own_, ownPos_) / k + 1;
    const int64_t parentLeft = READMOD::CountFieldsFrom(parent_, parentPos_) / k + 1;
    if (ownCount > 0) ownCount = static_cast<int16_t>(std::min<int64_t>(ownCount, ownLeft));
    parentCount = static_cast<int16_t>(std::clamp<int64_t>(parentCount, 0, parentLeft));
    int16_t ownData = 0;
    UpdateScenarioDataSlot(action_, kJunctionObjectKind, slot, fieldsPerItem, result_, ownCount, ownPos_, own_,
                           parentCount, parentPos_, parent_, sep_, ownData, scenarioName_, kMergeOrdinary, 0);
    if (ownData) origin(slot, kFromChild);
}

void JctScenarioWalk::countedBlock(int16_t countSlot, int16_t blockSlot, int16_t fieldsPerItem) {
    const Field count = read();
    int16_t ownCount = 0, parentCount = 0, state = kMergeOrdinary;
    ParseScenarioIntField(action_, fieldsPerItem, ownCount, ownPos_, own_, parentCount, parentPos_, parent_, sep_,
                          count.own, count.parent, false, state, 0);
    // Counts are held to the items the texts can still hold.
    const int64_t k = std::max<int16_t>(fieldsPerItem, 1);
    const int64_t ownLeft = READMOD::CountFieldsFrom(own_, ownPos_) / k + 1;
    const int64_t parentLeft = READMOD::CountFieldsFrom(parent_, parentPos_) / k + 1;
    if (ownCount > 0) ownCount = static_cast<int16_t>(std::min<int64_t>(ownCount, ownLeft));
    if (ownCount < 0 && ownCount >= -9989) ownCount = static_cast<int16_t>(-std::min<int64_t>(-ownCount, ownLeft));
    parentCount = static_cast<int16_t>(std::clamp<int64_t>(parentCount, 0, parentLeft));
    merge(countSlot, count, state);
    int16_t ownData = 0;
    UpdateScenarioDataSlot(action_, kJunctionObjectKind, blockSlot, fieldsPerItem, result_, ownCount, ownPos_, own_,
                           parentCount, parentPos_, parent_, sep_, ownData, scenarioName_, state, 0);
    if (ownData) origin(blockSlot, kFromChild);
}

void JctScenarioWalk::flowFields(int16_t typeSlot) {
    // A volumetric flow is kept as given: the run holds it at the density where it is measured.
    merge(typeSlot, read());
    Field flow = read();
    Field units = read();
    merge(static_cast<int16_t>(typeSlot + 1), flow);
    merge(static_cast<int16_t>(typeSlot + 2), units);
}

void JctScenarioWalk::optimizationAndTimeFields(int16_t firstSlot) {
    const int16_t sets = static_cast<int16_t>(firstSlot + 23);
    for (int16_t slot = firstSlot; slot < sets; ++slot) field(slot);
    rawDataSet(sets);
    rawDataSet(static_cast<int16_t>(sets + 1));
}
