// Scenario data-string merging: fields, counted blocks and keyed lists.
#include "foundation/ScenarioMerge.h"

#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"

#include <algorithm>
#include <vector>

namespace CommonStrings {

namespace {

bool isCompose(int16_t action) { return action == kComposeAction || action == kComposeWithOriginAction; }
bool isDifference(int16_t action) { return action == kDifferenceAction || action == kEditCompareAction; }

void recordOrigin(int16_t action, int16_t objectKind, int16_t slotNumber, const std::string& scenarioName) {
    ScenarioDataOrigins* origins = Link<ScenarioDataOrigins>::get();
    if (action != kComposeWithOriginAction || origins == nullptr) return;
    if (objectKind == kPipeObjectKind) origins->SetPipeDataOrigin(slotNumber, scenarioName);
    else if (objectKind == kJunctionObjectKind) origins->SetJctDataOrigin(slotNumber, scenarioName);
}

// One text walked field by field; a read past the end leaves the last value, as the tokenizer does.
struct FieldCursor {
    FieldCursor(const std::string& text, int32_t& position, int32_t separatorCode)
        : text(text), position(position), separatorCode(separatorCode) {}

    const std::string& text;
    int32_t& position;
    int32_t separatorCode;
    std::string value;
    int16_t status = READMOD::kPastEnd;

    void next(bool trim = false) {
        READMOD::ParseNextStringField(text, position, separatorCode, value, status, trim);
    }
};

struct KeyedItem {
    std::vector<std::string> fields;  // fields[0] is the key
};

struct KeyedList {
    std::string header = "None";
    int16_t headerStatus = READMOD::kPastEnd;
    std::vector<KeyedItem> items;
    bool lastReadFailed = true;
};

KeyedList readKeyedList(const std::string& text, int32_t& position, int32_t separatorCode, int16_t dataVersion,
                        bool hasHeader, int16_t fieldsPerItem) {
    KeyedList list;
    if (dataVersion < 2) return list;
    int16_t count = 0;
    int16_t status = READMOD::kPastEnd;
    READMOD::ParseNextIntegerField(text, position, separatorCode, count, status);
    list.lastReadFailed = status > 0;
    if (hasHeader) {
        FieldCursor header{text, position, separatorCode};
        header.next();
        list.headerStatus = header.status;
        if (header.status <= 0) list.header = header.value;
        list.lastReadFailed = header.status > 0;
    }
    FieldCursor field{text, position, separatorCode};
    // A count that the text cannot hold ends at the text's end: never read a made-up item.
    for (int16_t item = 0; item < count && !list.lastReadFailed; ++item) {
        KeyedItem read;
        for (int16_t k = 0; k < fieldsPerItem; ++k) {
            field.next(true);
            if (field.status > 0) {
                list.lastReadFailed = true;
                break;
            }
            read.fields.push_back(field.status == READMOD::kFieldRead ? field.value : std::string());
        }
        if (!list.lastReadFailed) list.items.push_back(std::move(read));
    }
    return list;
}

bool hasKey(const KeyedList& list, const std::string& key) {
    return std::any_of(list.items.begin(), list.items.end(),
                       [&](const KeyedItem& item) { return !item.fields.empty() && item.fields[0] == key; });
}

const KeyedItem* findKey(const KeyedList& list, const std::string& key) {
    for (const auto& item : list.items)
        if (!item.fields.empty() && item.fields[0] == key) return &item;
    return nullptr;
}

bool isWholeListItem(const KeyedList& list) {
    return list.items.size() == 1 && !list.items[0].fields.empty() && list.items[0].fields[0] == kWholeListMarker;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void MergeScenarioField(int16_t action, std::string& output, const std::string& childField,
                        const std::string& parentField, int16_t& source, int16_t& ownData, int16_t childStatus,
                        int16_t parentStatus, int16_t mode) {
    if (isCompose(action)) {
        if (childStatus == READMOD::kFieldRead && mode == kMergeBlockCount && startsWith(childField, "-")) {
            output += "," + parentField;
            source = kFromParent;
        } else if (childStatus == READMOD::kFieldRead) {
            output += "," + childField;
            source = kFromChild;
        } else if (childStatus < 0 || parentStatus <= 0) {
            output += "," + parentField;
            source = kFromParent;
        } else {
            return;  // neither text has a field left
        }
    } else if (isDifference(action)) {
        if (childField != parentField) {
            output += "," + childField;
            source = kFromChild;
        } else if (mode == kMergeBlockCount) {
            output += ",-" + childField;
            source = kFromParent;
        } else if (mode == kMergeDifferingBlock) {
            output += "," + childField;
            source = kFromChild;
        } else {
            output += ",";
            source = kFromParent;
        }
    } else {
        return;
    }
    if (source == kFromChild) ownData = 1;
}

void ParseScenarioIntField(int16_t action, int16_t fieldsPerItem, int16_t& childCount, int32_t childPosition,
                           const std::string& childText, int16_t& parentCount, int32_t parentPosition,
                           const std::string& parentText, int32_t separatorCode, const std::string& childCountText,
                           const std::string& parentCountText, bool useParent, int16_t& blockState,
                           int16_t extraItems) {
    childCount = CommonNumbers::ParseInteger(useParent ? parentCountText : childCountText);
    parentCount = CommonNumbers::ParseInteger(parentCountText);
    blockState = kMergeBlockCount;
    if (isDifference(action)) {
        const bool differ = DoBlocksDiffer(fieldsPerItem, int32_t{childCount} + extraItems, childPosition, childText,
                                           int32_t{parentCount} + extraItems, parentPosition, parentText, separatorCode);
        if (differ) blockState = kMergeDifferingBlock;
        else blockState = action == kDifferenceAction ? kMergeBlockCount : kMergeOrdinary;
    } else if (isCompose(action) && startsWith(childCountText, "-0")) {
        childCount = -9999;
    }
}

bool DoBlocksDiffer(int16_t fieldsPerItem, int32_t childItems, int32_t childPosition, const std::string& childText,
                    int32_t parentItems, int32_t parentPosition, const std::string& parentText, int32_t separatorCode) {
    if (childItems != parentItems || parentText.empty()) return true;
    FieldCursor child{childText, childPosition, separatorCode};
    FieldCursor parent{parentText, parentPosition, separatorCode};
    const int64_t fields = int64_t{childItems} * std::max<int16_t>(fieldsPerItem, 0);
    for (int64_t i = 0; i < fields; ++i) {
        child.next(true);
        parent.next(true);
        if (child.value != parent.value) return true;
        if (child.status > 0 && parent.status > 0) break;  // both texts ended: nothing more to compare
    }
    return false;
}

void UpdateScenarioDataSlot(int16_t action, int16_t objectKind, int16_t slotNumber, int16_t fieldsPerItem,
                            std::string& output, int16_t childCount, int32_t& childPosition,
                            const std::string& childText, int16_t parentCount, int32_t& parentPosition,
                            const std::string& parentText, int32_t separatorCode, int16_t& ownData,
                            const std::string& scenarioName, int16_t blockState, int16_t writeFlag,
                            int16_t parentFieldsPerItem) {
    const int32_t k = std::max<int16_t>(fieldsPerItem, 0);
    const int32_t parentK = parentFieldsPerItem >= 0 ? parentFieldsPerItem : k;
    const int32_t n = childCount;
    const int32_t m = std::max<int16_t>(parentCount, 0);
    FieldCursor child{childText, childPosition, separatorCode};
    FieldCursor parent{parentText, parentPosition, separatorCode};

    if (n >= 0 && (n != m || parentK != k)) {
        // The child has a block of its own shape: it is written whole, the parent's is passed over.
        for (int32_t i = 0; i < n * k; ++i) {
            child.next();
            if (writeFlag != -1) output += "," + (child.status <= 0 ? child.value : std::string());
        }
        for (int32_t i = 0; i < m * parentK; ++i) parent.next();
        recordOrigin(action, objectKind, slotNumber, scenarioName);
        ownData = 1;
        return;
    }

    if (n < 0) {
        // The child inherits the parent's block, whatever its length now; its placeholders are skipped.
        int16_t source = 0;
        for (int32_t i = 0; i < m * parentK; ++i) {
            parent.next();
            if (writeFlag != -1)
                MergeScenarioField(action, output, std::string(), parent.value, source, ownData, READMOD::kFieldEmpty,
                                   parent.status, kMergeOrdinary);
        }
        if (n >= -9989) {
            for (int32_t i = 0; i < -n * k; ++i) child.next();
        }
        return;
    }

    const int16_t mode = blockState == kMergeDifferingBlock ? kMergeDifferingBlock : kMergeOrdinary;
    for (int32_t i = 0; i < m * k; ++i) {
        child.next();
        parent.next();
        if (writeFlag != 0) continue;
        int16_t source = 0;
        MergeScenarioField(action, output, child.value, parent.value, source, ownData, child.status, parent.status,
                           mode);
        if (source == kFromChild) {
            recordOrigin(action, objectKind, slotNumber, scenarioName);
            ownData = 1;
        }
    }
}

void MergeScenarioList(int16_t action, int16_t deleteMode, bool hasHeader, int16_t fieldsPerItem,
                       std::string& output, int32_t& childPosition, const std::string& childText,
                       int32_t& parentPosition, const std::string& parentText, int32_t separatorCode,
                       int16_t& ownData, const std::string& scenarioName, int16_t childDataVersion,
                       int16_t parentDataVersion) {
    (void)scenarioName;  // lists record no data origin of their own
    const int16_t k = std::max<int16_t>(fieldsPerItem, 1);
    const KeyedList child = readKeyedList(childText, childPosition, separatorCode, childDataVersion, hasHeader, k);
    const KeyedList parent = readKeyedList(parentText, parentPosition, separatorCode, parentDataVersion, hasHeader, k);
    if (child.lastReadFailed && parent.lastReadFailed) return;
    if (!isCompose(action) && !isDifference(action)) return;

    std::string header;
    if (hasHeader) {
        int16_t source = 0;
        MergeScenarioField(action, header, child.header, parent.header, source, ownData, child.headerStatus,
                           parent.headerStatus, kMergeOrdinary);
    }

    std::vector<const KeyedItem*> written;
    if (isCompose(action)) {
        if (isWholeListItem(child)) {
            written.push_back(&child.items[0]);
        } else {
            for (const auto& item : child.items)
                if (!(deleteMode == -1 && startsWith(item.fields[0], kDeleteItemMarker))) written.push_back(&item);
            for (const auto& item : parent.items) {
                // A name the child lists itself is not taken twice (the parent may have gained it later).
                const bool replaced = hasKey(child, item.fields[0]) ||
                                      (deleteMode == -1 && hasKey(child, kDeleteItemMarker + item.fields[0]));
                if (!replaced) written.push_back(&item);
            }
        }
    } else {
        std::vector<KeyedItem> deletions;
        if (isWholeListItem(child) && !isWholeListItem(parent)) {
            written.push_back(&child.items[0]);
            ownData = 1;
        } else {
            for (const auto& item : child.items) {
                const KeyedItem* inParent = findKey(parent, item.fields[0]);
                if (inParent == nullptr) {
                    written.push_back(&item);
                    ownData = 1;
                } else if (deleteMode == 0 && !std::equal(item.fields.begin() + 1, item.fields.end(),
                                                          inParent->fields.begin() + 1)) {
                    written.push_back(&item);
                    ownData = 1;
                }
            }
            if (deleteMode == -1) {
                for (const auto& item : parent.items) {
                    if (hasKey(child, item.fields[0])) continue;
                    KeyedItem deletion = item;
                    deletion.fields[0] = kDeleteItemMarker + item.fields[0];
                    deletions.push_back(std::move(deletion));
                    ownData = 1;
                }
            }
        }
        output += "," + std::to_string(written.size() + deletions.size()) + header;
        for (const auto* item : written)
            for (const auto& field : item->fields) output += "," + field;
        for (const auto& item : deletions)
            for (const auto& field : item.fields) output += "," + field;
        return;
    }

    output += "," + std::to_string(written.size()) + header;
    for (const auto* item : written)
        for (const auto& field : item->fields) output += "," + field;
}

}  // namespace CommonStrings
