// The walker of the scenario difference rules over a record layout.
#include "files/ScenarioDifferences.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"

#include <cstdlib>

namespace ScenarioDifferences {

namespace {

bool isMerge(int16_t action) { return action == kMerge || action == kMergeWithOrigins; }

struct Field {
    std::string value;
    int16_t status = READMOD::kPastEnd;
};

Field readField(const std::string& text, int32_t& position) {
    Field field;
    READMOD::ParseNextStringField(text, position, 0, field.value, field.status, false);
    if (field.status > 0) field.value.clear();
    return field;
}

// A length-prefixed text starting at the position; an impossible length gives the empty text and one
// character is stepped over.
std::string readCountedText(const std::string& text, int32_t& position, int32_t length) {
    const int64_t available = static_cast<int64_t>(text.size()) - (position - 1);
    if (length < 1 || available < length || position < 1) {
        ++position;
        return {};
    }
    std::string value = text.substr(static_cast<size_t>(position) - 1, static_cast<size_t>(length));
    position += length + 1;
    return value;
}

int32_t effectiveCount(int16_t count) { return count == -9999 ? 0 : std::abs(int32_t{count}); }

}  // namespace

RecordWalk::RecordWalk(int16_t action, int16_t objectKind, const std::string& scenarioText,
                       const std::string& parentText, const std::string& scenarioName)
    : action_(action), objectKind_(objectKind), scenario_(scenarioText), parent_(parentText), name_(scenarioName) {}

void RecordWalk::own(int16_t slot) {
    result.ownData = true;
    if (action_ == kMergeWithOrigins) result.origins[slot] = name_;
}

bool RecordWalk::bothEnded() const {
    return scenarioPosition > static_cast<int32_t>(scenario_.size()) + 1 &&
           parentPosition > static_cast<int32_t>(parent_.size()) + 1;
}

void RecordWalk::append(const std::string& value, bool ownValue, int16_t slot) {
    result.line += "," + value;
    if (ownValue) own(slot);
}

void RecordWalk::appendFields(const std::string& fields, bool ownValue, int16_t slot) {
    result.line += fields;
    if (ownValue) own(slot);
}

void RecordWalk::field(int16_t slot) {
    const Field child = readField(scenario_, scenarioPosition);
    const Field parent = readField(parent_, parentPosition);
    scenarioFields[slot] = {child.value, child.status};
    parentFields[slot] = {parent.value, parent.status};
    int16_t source = 0;
    int16_t ownData = 0;
    CommonStrings::MergeScenarioField(action_, result.line, child.value, parent.value, source, ownData, child.status,
                                      parent.status, CommonStrings::kMergeOrdinary);
    if (ownData != 0) own(slot);
}

void RecordWalk::fromScenario() {
    const Field child = readField(scenario_, scenarioPosition);
    readField(parent_, parentPosition);
    result.line += "," + child.value;
}

void RecordWalk::countedList(int16_t slot, int16_t width, int16_t parentWidth, bool forceDiffer) {
    const Field child = readField(scenario_, scenarioPosition);
    const Field parent = readField(parent_, parentPosition);
    int16_t childCount = 0;
    int16_t parentCount = 0;
    int16_t blockState = CommonStrings::kMergeBlockCount;
    CommonStrings::ParseScenarioIntField(action_, width, childCount, scenarioPosition, scenario_, parentCount,
                                         parentPosition, parent_, 0, child.value, parent.value,
                                         child.status != READMOD::kFieldRead, blockState, 0);
    const bool widthsDiffer = parentWidth >= 0 && parentWidth != width;
    if (!isMerge(action_) && (forceDiffer || widthsDiffer)) blockState = CommonStrings::kMergeDifferingBlock;
    if (isMerge(action_)) blockState = CommonStrings::kMergeBlockCount;
    int16_t source = 0;
    int16_t ownData = 0;
    CommonStrings::MergeScenarioField(action_, result.line, child.value, parent.value, source, ownData, child.status,
                                      parent.status, blockState);
    if (ownData != 0) own(slot);
    ownData = 0;
    CommonStrings::UpdateScenarioDataSlot(action_, objectKind_, slot, width, result.line, childCount,
                                          scenarioPosition, scenario_, parentCount, parentPosition, parent_, 0,
                                          ownData, name_, blockState, 0, parentWidth);
    if (ownData != 0) own(slot);
}

void RecordWalk::keyedList(int16_t slot, int16_t width, int16_t deleteMode, bool hasUnits, int16_t scenarioVersion,
                           int16_t parentVersion) {
    int16_t ownData = 0;
    CommonStrings::MergeScenarioList(action_, deleteMode, hasUnits, width, result.line, scenarioPosition, scenario_,
                                     parentPosition, parent_, 0, ownData, name_, scenarioVersion, parentVersion);
    if (ownData != 0) own(slot);
}

void RecordWalk::lengthText(int16_t slot) {
    const Field childLength = readField(scenario_, scenarioPosition);
    const Field parentLength = readField(parent_, parentPosition);
    const int32_t childChars = childLength.status == READMOD::kFieldRead ? CommonNumbers::ParseLong(childLength.value) : 0;
    const int32_t parentChars =
        parentLength.status == READMOD::kFieldRead ? CommonNumbers::ParseLong(parentLength.value) : 0;
    const bool childEnded = childLength.status > 0;
    const bool parentEnded = parentLength.status > 0;
    const std::string childText = childEnded ? std::string() : readCountedText(scenario_, scenarioPosition, childChars);
    const std::string parentText =
        parentEnded ? std::string() : readCountedText(parent_, parentPosition, parentChars);

    std::string lengthOut;
    int16_t source = 0;
    int16_t ownData = 0;
    CommonStrings::MergeScenarioField(action_, lengthOut, childLength.value, parentLength.value, source, ownData,
                                      childLength.status, parentLength.status, CommonStrings::kMergeOrdinary);
    std::string textOut;
    // In a merge a read length (0 included) makes the scenario's text present; an empty one inherits.
    const int16_t childTextStatus = isMerge(action_)
                                        ? (childLength.status == READMOD::kFieldRead ? READMOD::kFieldRead
                                                                                     : childLength.status)
                                        : READMOD::kFieldRead;
    CommonStrings::MergeScenarioField(action_, textOut, childText, parentText, source, ownData, childTextStatus,
                                      parentEnded ? READMOD::kPastEnd : READMOD::kFieldRead,
                                      CommonStrings::kMergeOrdinary);
    if (!isMerge(action_) && childText != parentText && childText.size() == parentText.size())
        lengthOut = "," + childLength.value;
    if (lengthOut.empty() && textOut.empty()) return;
    result.line += lengthOut.empty() ? std::string(",") : lengthOut;
    result.line += textOut.empty() ? std::string(",") : textOut;
    if (ownData != 0) own(slot);
}

int16_t RecordWalk::rawDataTable(int16_t slot) {
    const bool wasOwn = result.ownData;
    result.ownData = false;
    const size_t tableStart = result.line.size();
    field(slot);  // reference key

    // Y columns: a count whose compared list is the point count and the C + 1 units after it.
    const Field childC = readField(scenario_, scenarioPosition);
    const Field parentC = readField(parent_, parentPosition);
    int16_t cC = 0, pC = 0, stateC = CommonStrings::kMergeBlockCount;
    CommonStrings::ParseScenarioIntField(action_, 1, cC, scenarioPosition, scenario_, pC, parentPosition, parent_, 0,
                                         childC.value, parentC.value, childC.status != READMOD::kFieldRead, stateC, 2);
    // The points follow the units: the compared list of C holds the units and the point count.
    int32_t peekScenario = scenarioPosition, peekParent = parentPosition;
    const Field childP = readField(scenario_, peekScenario);
    const Field parentP = readField(parent_, peekParent);
    if (isMerge(action_)) stateC = CommonStrings::kMergeBlockCount;
    int16_t source = 0, ownData = 0;
    CommonStrings::MergeScenarioField(action_, result.line, childC.value, parentC.value, source, ownData,
                                      childC.status, parentC.status, stateC);
    if (ownData != 0) own(slot);

    readField(scenario_, scenarioPosition);
    readField(parent_, parentPosition);
    const int32_t cAbs = effectiveCount(cC);
    const int32_t pAbs = effectiveCount(pC);
    int16_t cP = 0, pP = 0, stateP = CommonStrings::kMergeBlockCount;
    CommonStrings::ParseScenarioIntField(action_, static_cast<int16_t>(cAbs + 1), cP, scenarioPosition, scenario_, pP,
                                         parentPosition, parent_, 0, childP.value, parentP.value,
                                         childP.status != READMOD::kFieldRead, stateP, 1);
    if (!isMerge(action_) && cAbs != pAbs) stateP = CommonStrings::kMergeDifferingBlock;
    if (isMerge(action_)) stateP = CommonStrings::kMergeBlockCount;
    ownData = 0;
    CommonStrings::MergeScenarioField(action_, result.line, childP.value, parentP.value, source, ownData,
                                      childP.status, parentP.status, stateP);
    if (ownData != 0) own(slot);

    // Units: the parent's when the scenario marks C equal and has no points of its own.
    const int16_t unitCount = static_cast<int16_t>((cC < 0 && cP <= 0) ? -(cAbs + 1) : cAbs + 1);
    ownData = 0;
    CommonStrings::UpdateScenarioDataSlot(action_, objectKind_, slot, 1, result.line, unitCount, scenarioPosition,
                                          scenario_, static_cast<int16_t>(pAbs + 1), parentPosition, parent_, 0, ownData,
                                          name_, stateP, 0);
    if (ownData != 0) own(slot);
    ownData = 0;
    CommonStrings::UpdateScenarioDataSlot(action_, objectKind_, slot, static_cast<int16_t>(cAbs + 1), result.line, cP,
                                          scenarioPosition, scenario_, pP, parentPosition, parent_, 0, ownData, name_,
                                          stateP, 0, static_cast<int16_t>(pAbs + 1));
    if (ownData != 0) own(slot);

    if (action_ == kCompare && effectiveCount(cP) == 0 && effectiveCount(pP) == 0) {
        std::string commas;
        for (size_t i = tableStart; i < result.line.size(); ++i)
            if (result.line[i] == ',') commas += ',';
        result.line.resize(tableStart);
        result.line += commas;
        result.ownData = false;
    }
    const int16_t origin = result.ownData ? 1 : 2;
    result.ownData = result.ownData || wasOwn;
    return origin;
}

void RecordWalk::rest(int16_t slot) {
    // Reads on while either text has fields; a text that ended gives past-end fields.
    while (scenarioPosition <= static_cast<int32_t>(scenario_.size()) + 1 ||
           parentPosition <= static_cast<int32_t>(parent_.size()) + 1) {
        const bool childEnded = scenarioPosition > static_cast<int32_t>(scenario_.size());
        const bool parentEnded = parentPosition > static_cast<int32_t>(parent_.size());
        if (childEnded && parentEnded) break;
        field(slot++);
    }
}

void RecordWalk::walk(const RecordLayout& layout) {
    for (const LayoutField& entry : layout) {
        switch (entry.rule) {
        case FieldRule::Plain:
            for (int16_t i = 0; i < entry.repeat; ++i) field(static_cast<int16_t>(entry.slot + i));
            break;
        case FieldRule::FromScenario: fromScenario(); break;
        case FieldRule::Count: countedList(entry.slot, entry.width); break;
        case FieldRule::KeyedList: keyedList(entry.slot, entry.width, entry.deleteMode, entry.hasUnits); break;
        case FieldRule::LengthText: lengthText(entry.slot); break;
        case FieldRule::RawDataTable: rawDataTable(entry.slot); break;
        case FieldRule::TypePart: {
            typePartReached = true;
            typePartOutputPosition = static_cast<int32_t>(result.line.size());
            int32_t peek = scenarioPosition;
            int16_t status = 0;
            int16_t value = 0;
            READMOD::ParseNextIntegerField(scenario_, peek, 0, value, status);
            typePartFirstField = status == READMOD::kFieldRead ? value : int16_t{-32768};
            break;
        }
        case FieldRule::Rest: rest(entry.slot); break;
        case FieldRule::Hook:
            if (entry.hook) entry.hook->walk(*this, entry.slot);
            break;
        }
    }
}

bool OnlyEmptyFieldsAfter(const std::string& line, int16_t fields) {
    int32_t position = 1;
    std::string value;
    int16_t status = 0;
    for (int16_t i = 0; i < fields; ++i) {
        READMOD::ParseNextStringField(line, position, 0, value, status, false);
        if (status > 0) return true;
    }
    for (;;) {
        READMOD::ParseNextStringField(line, position, 0, value, status, false);
        if (status > 0) return true;
        if (status == READMOD::kFieldRead && !value.empty()) return false;
    }
}

WalkResult BuildRecordScenarioData(int16_t action, int16_t objectKind, const RecordLayout& layout,
                                   const std::string& parentText, const std::string& scenarioText,
                                   const std::string& scenarioName, int16_t headerFields) {
    RecordWalk walk(action, objectKind, scenarioText, parentText, scenarioName);
    walk.walk(layout);
    WalkResult result = std::move(walk.result);
    if (!result.line.empty()) result.line.erase(0, 1);
    if (action == kDifference && (!result.ownData || OnlyEmptyFieldsAfter(result.line, headerFields)))
        result.line.clear();
    return result;
}

bool IsDeletionLine(const std::string& line) { return line.rfind("DELETED", 0) == 0; }

int16_t GetDataLineNumber(const std::string& line, int16_t objectKind) {
    int32_t position = line.rfind("DELETED,", 0) == 0 ? 9 : 1;
    int16_t value = 0;
    int16_t status = 0;
    if (objectKind == kJunction) {
        std::string skipped;
        READMOD::ParseNextStringField(line, position, 0, skipped, status, true);
        if (status > 0) return 0;
    }
    READMOD::ParseNextIntegerField(line, position, 0, value, status);
    return status == READMOD::kFieldRead ? value : int16_t{0};
}

int16_t GetRecordNumber(const std::string& line) {
    int32_t position = line.rfind("DELETED,", 0) == 0 ? 9 : 1;
    int16_t value = 0;
    int16_t status = 0;
    READMOD::ParseNextIntegerField(line, position, 0, value, status);
    return status == READMOD::kFieldRead ? value : int16_t{0};
}

}  // namespace ScenarioDifferences
