#include "foundation/ScenarioMerge.h"

#include "platform/Link.h"

#include "foundation/Fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

using namespace CommonStrings;

// One element of a record: a plain field, a counted block of K fields per item, or a keyed list.
struct Element {
    enum Kind { Field, Block, List } kind = Field;
    int16_t fieldsPerItem = 1;
    int16_t deleteMode = 0;
    bool header = false;
    int16_t slot = 0;
};

// Walks a child and a parent record element by element the way the record builders do, and returns the
// merged record (without the leading comma that every appended field brings).
std::string mergeRecord(int16_t action, const std::vector<Element>& schema, const std::string& childText,
                        const std::string& parentText, int16_t& ownData, const std::string& scenario = "Child") {
    std::string output;
    int32_t childPosition = 1, parentPosition = 1;
    for (const auto& element : schema) {
        if (element.kind == Element::List) {
            MergeScenarioList(action, element.deleteMode, element.header, element.fieldsPerItem, output, childPosition,
                              childText, parentPosition, parentText, 0, ownData, scenario, 2, 2);
            continue;
        }
        std::string child, parent;
        int16_t childStatus = 0, parentStatus = 0, source = 0;
        READMOD::ParseNextStringField(childText, childPosition, 0, child, childStatus, false);
        READMOD::ParseNextStringField(parentText, parentPosition, 0, parent, parentStatus, false);
        if (element.kind == Element::Field) {
            MergeScenarioField(action, output, child, parent, source, ownData, childStatus, parentStatus, kMergeOrdinary);
            continue;
        }
        int16_t childCount = 0, parentCount = 0, state = 0;
        ParseScenarioIntField(action, element.fieldsPerItem, childCount, childPosition, childText, parentCount,
                              parentPosition, parentText, 0, child, parent, false, state, 0);
        MergeScenarioField(action, output, child, parent, source, ownData, childStatus, parentStatus, state);
        UpdateScenarioDataSlot(action, 2, element.slot, element.fieldsPerItem, output, childCount, childPosition,
                               childText, parentCount, parentPosition, parentText, 0, ownData, scenario, state, 0);
    }
    return output.empty() ? output : output.substr(1);
}

std::string difference(const std::vector<Element>& schema, const std::string& child, const std::string& parent,
                       int16_t& ownData) {
    return mergeRecord(kDifferenceAction, schema, child, parent, ownData);
}

std::string compose(const std::vector<Element>& schema, const std::string& diff, const std::string& parent) {
    int16_t ownData = 0;
    return mergeRecord(kComposeAction, schema, diff, parent, ownData);
}

class RecordingOrigins : public ScenarioDataOrigins {
public:
    void SetPipeDataOrigin(int16_t slot, const std::string& scenario) override { pipe.emplace_back(slot, scenario); }
    void SetJctDataOrigin(int16_t slot, const std::string& scenario) override { jct.emplace_back(slot, scenario); }
    std::vector<std::pair<int16_t, std::string>> pipe, jct;
};

TEST(ScenarioMerge, EqualFieldIsWrittenEmptyAndFollowsTheParent) {
    std::string out;
    int16_t source = 0, ownData = 0;
    MergeScenarioField(kDifferenceAction, out, "5", "5", source, ownData, 0, 0, kMergeOrdinary);
    EXPECT_EQ(out, ",");
    EXPECT_EQ(source, kFromParent);
    EXPECT_EQ(ownData, 0);

    out.clear();
    MergeScenarioField(kComposeAction, out, "", "7", source, ownData, READMOD::kFieldEmpty, 0, kMergeOrdinary);
    EXPECT_EQ(out, ",7");

    out.clear();
    MergeScenarioField(kDifferenceAction, out, "6", "5", source, ownData, 0, 0, kMergeOrdinary);
    EXPECT_EQ(out, ",6");
    EXPECT_EQ(ownData, 1);
}

TEST(ScenarioMerge, FieldMergeTable) {
    struct Case { int16_t action; const char* child; const char* parent; int16_t childStatus; int16_t parentStatus;
                  int16_t mode; const char* out; int16_t source; };
    const Case cases[] = {
        {1, "-3", "4", 0, 0, kMergeBlockCount, ",4", kFromParent},
        {1, "3", "4", 0, 0, kMergeBlockCount, ",3", kFromChild},
        {1, "-3", "4", 0, 0, kMergeOrdinary, ",-3", kFromChild},
        {1, "x", "p", 1, 0, kMergeOrdinary, ",p", kFromParent},   // child past its end
        {1, "x", "p", 1, -1, kMergeOrdinary, ",p", kFromParent},
        {1, "x", "p", 1, 1, kMergeOrdinary, "", 0},               // neither has a field left
        {4, "c", "p", 0, 0, kMergeOrdinary, ",c", kFromChild},
        {2, "3", "3", 0, 0, kMergeBlockCount, ",-3", kFromParent},
        {2, "3", "3", 0, 0, kMergeDifferingBlock, ",3", kFromChild},
        {3, "a", "a", 0, 0, kMergeOrdinary, ",", kFromParent},
        {7, "a", "b", 0, 0, kMergeOrdinary, "", 0},               // an unknown action appends nothing
    };
    for (const auto& c : cases) {
        std::string out;
        int16_t source = 0, ownData = 0;
        MergeScenarioField(c.action, out, c.child, c.parent, source, ownData, c.childStatus, c.parentStatus, c.mode);
        EXPECT_EQ(out, c.out) << c.action << " " << c.child << " " << c.parent;
        EXPECT_EQ(source, c.source) << c.action << " " << c.child << " " << c.parent;
        EXPECT_EQ(ownData, c.source == kFromChild ? 1 : 0);
    }
}

const std::vector<Element> kBlockOfTwo{{Element::Field}, {Element::Block, 2, 0, false, 7}, {Element::Field}};

TEST(ScenarioMerge, EqualBlockIsMarkedAndTakesTheParentsCurrentBlock) {
    const std::string parent = "P,3,a,1,b,2,c,3,end";
    int16_t ownData = 0;
    const std::string diff = difference(kBlockOfTwo, parent, parent, ownData);
    EXPECT_EQ(diff, ",-3,,,,,,,");
    EXPECT_EQ(ownData, 0);
    // The parent's block has since grown to four items: the child follows it.
    EXPECT_EQ(compose(kBlockOfTwo, diff, "P,4,a,1,b,2,c,3,d,4,end"), "P,4,a,1,b,2,c,3,d,4,end");
}

TEST(ScenarioMerge, EqualEmptyBlockIsMinusZero) {
    int16_t ownData = 0;
    const std::string diff = difference(kBlockOfTwo, "P,0,end", "P,0,end", ownData);
    EXPECT_EQ(diff, ",-0,");
    EXPECT_EQ(compose(kBlockOfTwo, diff, "P,0,end"), "P,0,end");
    EXPECT_EQ(compose(kBlockOfTwo, diff, "P,1,z,9,end"), "P,1,z,9,end");
}

TEST(ScenarioMerge, BlockOfAnotherLengthIsWrittenWhole) {
    const std::string parent = "P,3,a,1,b,2,c,3,end";
    const std::string child = "P,2,a,1,x,5,end";
    int16_t ownData = 0;
    const std::string diff = difference(kBlockOfTwo, child, parent, ownData);
    EXPECT_EQ(diff, ",2,a,1,x,5,");
    EXPECT_EQ(ownData, 1);
    EXPECT_EQ(compose(kBlockOfTwo, diff, parent), child);
}

TEST(ScenarioMerge, BlockOfTheSameLengthWithAChangeKeepsEveryValue) {
    const std::string parent = "P,2,a,1,b,2,end";
    const std::string child = "P,2,a,1,b,9,end";
    int16_t ownData = 0;
    const std::string diff = difference(kBlockOfTwo, child, parent, ownData);
    EXPECT_EQ(diff, ",2,a,1,b,9,");
    EXPECT_EQ(compose(kBlockOfTwo, diff, parent), child);
}

TEST(ScenarioMerge, EditCompareOfUnchangedDataIsOnlyCommas) {
    const std::string data = "P,3,a,1,b,2,c,3,end";
    int16_t ownData = 0;
    const std::string diff = mergeRecord(kEditCompareAction, kBlockOfTwo, data, data, ownData);
    EXPECT_TRUE(IsRestOnlyCommas("," + diff, 1)) << diff;
    EXPECT_EQ(ownData, 0);
    const std::string changed = mergeRecord(kEditCompareAction, kBlockOfTwo, "P,3,a,1,b,2,c,4,end", data, ownData);
    EXPECT_FALSE(IsRestOnlyCommas("," + changed, 1));
}

TEST(ScenarioMerge, DoBlocksDifferComparesTrimmedFieldsInStep) {
    EXPECT_FALSE(DoBlocksDiffer(2, 2, 1, "a, 1,b,2", 2, 1, "a,1 , b,2", 0));
    EXPECT_TRUE(DoBlocksDiffer(2, 2, 1, "a,1,b,3", 2, 1, "a,1,b,2", 0));
    EXPECT_TRUE(DoBlocksDiffer(2, 2, 1, "a,1,b,2", 3, 1, "a,1,b,2", 0));
    EXPECT_TRUE(DoBlocksDiffer(2, 0, 1, "", 0, 1, "", 0));  // an empty parent text
}

TEST(ScenarioMerge, NameListDeletionsAndAdditions) {
    const std::vector<Element> names{{Element::List, 1, -1}};
    int16_t ownData = 0;
    const std::string diff = difference(names, "2,B,C", "2,A,B", ownData);
    EXPECT_EQ(diff, "2,C,%DEL%A");
    EXPECT_EQ(ownData, 1);
    EXPECT_EQ(compose(names, diff, "2,A,B"), "2,C,B");
    // The parent has since gained the child's own name: it is listed once.
    EXPECT_EQ(compose(names, diff, "3,A,B,C"), "2,C,B");
}

TEST(ScenarioMerge, ValuedListWritesOnlyChangedItems) {
    const std::vector<Element> valued{{Element::List, 2, 0}};
    int16_t ownData = 0;
    const std::string diff = difference(valued, "2,X,1,Y,3", "2,X,1,Y,2", ownData);
    EXPECT_EQ(diff, "1,Y,3");
    EXPECT_EQ(compose(valued, diff, "2,X,1,Y,2"), "2,Y,3,X,1");

    ownData = 0;
    EXPECT_EQ(difference(valued, "2,X,1,Y,2", "2,X,1,Y,2", ownData), "0");
    EXPECT_EQ(ownData, 0);
}

TEST(ScenarioMerge, WholeListMarkerReplacesTheParentsList) {
    const std::vector<Element> valued{{Element::List, 2, 0, true}};
    EXPECT_EQ(compose(valued, "1,H,%ALL%,7", "3,H,X,1,Y,2,Z,3"), "1,H,%ALL%,7");
    int16_t ownData = 0;
    EXPECT_EQ(difference(valued, "1,H,%ALL%,7", "2,H,X,1,Y,2", ownData), "1,,%ALL%,7");
    EXPECT_EQ(ownData, 1);
}

TEST(ScenarioMerge, ListAbsentFromBothTextsAppendsNothing) {
    std::string out = "x";
    int16_t ownData = 0;
    int32_t childPosition = 1, parentPosition = 1;
    MergeScenarioList(kComposeAction, 0, false, 2, out, childPosition, "", parentPosition, "", 0, ownData, "S", 2, 2);
    EXPECT_EQ(out, "x");
    MergeScenarioList(kComposeAction, 0, false, 2, out, childPosition, "2,a,1,b,2", parentPosition, "2,a,1,b,2", 0,
                      ownData, "S", 1, 1);  // an older data version holds no list
    EXPECT_EQ(out, "x");
}

TEST(ScenarioMerge, MalformedCountsNeverReadPastTheText) {
    const std::vector<Element> valued{{Element::List, 2, 0}};
    EXPECT_EQ(compose(valued, "30000,X,1", "2,A,1,B,2"), "3,X,1,A,1,B,2");
    const std::vector<Element> block{{Element::Block, 2, 0, false, 1}};
    int16_t ownData = 0;
    EXPECT_NO_THROW(difference(block, "32000,a", "-32000,b", ownData));
}

TEST(ScenarioMerge, ComposeWithOriginRecordsEachSlotThatComesFromTheChild) {
    RecordingOrigins origins;
    Link<ScenarioDataOrigins>::Scoped link(&origins);
    const std::string parent = "P,2,a,1,b,2,end";
    int16_t ownData = 0;
    const std::string changed = difference(kBlockOfTwo, "P,2,a,1,b,9,end", parent, ownData);
    const std::string same = difference(kBlockOfTwo, parent, parent, ownData);

    mergeRecord(kComposeAction, kBlockOfTwo, changed, parent, ownData, "Winter");
    EXPECT_TRUE(origins.pipe.empty());
    mergeRecord(kComposeWithOriginAction, kBlockOfTwo, same, parent, ownData, "Winter");
    EXPECT_TRUE(origins.pipe.empty());
    mergeRecord(kComposeWithOriginAction, kBlockOfTwo, changed, parent, ownData, "Winter");
    EXPECT_FALSE(origins.pipe.empty());
    for (const auto& [slot, scenario] : origins.pipe) {
        EXPECT_EQ(slot, 7);
        EXPECT_EQ(scenario, "Winter");
    }

    origins.pipe.clear();
    std::string out;
    int32_t childPosition = 1, parentPosition = 1;
    UpdateScenarioDataSlot(kComposeWithOriginAction, 1, 12, 1, out, 1, childPosition, "q", 2, parentPosition, "a,b", 0,
                           ownData, "Summer", kMergeBlockCount, 0);
    EXPECT_EQ(out, ",q");
    EXPECT_THAT(origins.jct, ::testing::ElementsAre(std::make_pair(int16_t{12}, std::string("Summer"))));
}

// ---- property: composing a child's difference with its parent gives the child back ----

// A generated record: text of each element, list items kept apart so that they can be compared as sets.
struct Record {
    std::vector<std::string> fields;              // one text per plain field or block, "count,f1,f2,..."
    std::vector<std::string> headers;             // per list
    std::vector<std::vector<std::vector<std::string>>> lists;  // per list: items of fields
};

std::string textOf(const std::vector<Element>& schema, const Record& record) {
    std::string text;
    std::size_t field = 0, list = 0;
    for (const auto& element : schema) {
        if (!text.empty()) text += ",";
        if (element.kind != Element::List) {
            text += record.fields[field++];
            continue;
        }
        const auto& items = record.lists[list];
        text += std::to_string(items.size());
        if (element.header) text += "," + record.headers[list];
        for (const auto& item : items)
            for (const auto& value : item) text += "," + value;
        ++list;
    }
    return text;
}

// Lists compare as sets of items: the protocol puts the child's own items first.
std::string canonical(const std::vector<Element>& schema, const std::string& text) {
    std::string result;
    int32_t position = 1;
    const auto next = [&] {
        std::string value;
        int16_t status = 0;
        READMOD::ParseNextStringField(text, position, 0, value, status, true);
        return status <= 0 ? value : std::string("<end>");
    };
    for (const auto& element : schema) {
        if (element.kind == Element::Field) {
            result += next() + "|";
        } else if (element.kind == Element::Block) {
            const std::string count = next();
            result += count + "[";
            for (int i = 0; i < std::stoi(count) * element.fieldsPerItem; ++i) result += next() + ";";
            result += "]";
        } else {
            const int count = std::stoi(next());
            if (element.header) result += next() + ":";
            std::vector<std::string> items;
            for (int i = 0; i < count; ++i) {
                std::string item;
                for (int k = 0; k < element.fieldsPerItem; ++k) item += next() + ";";
                items.push_back(item);
            }
            std::sort(items.begin(), items.end());
            result += "{";
            for (const auto& item : items) result += item + " ";
            result += "}";
        }
    }
    return result;
}

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }
    std::string value() {
        static const char* const kValues[] = {"a", "b", "1.5", "-2", "Steel", "x y", "0", "None", "12", "-0.5"};
        return kValues[pick(10)];
    }

    std::vector<Element> schema() {
        std::vector<Element> elements;
        const int count = 1 + pick(6);
        for (int i = 0; i < count; ++i) {
            Element e;
            const int kind = pick(4);
            if (kind == 1) {
                e.kind = Element::Block;
                e.fieldsPerItem = static_cast<int16_t>(1 + pick(3));
                e.slot = static_cast<int16_t>(i + 1);
            } else if (kind == 2) {
                e.kind = Element::List;
                e.deleteMode = -1;
                e.header = chance(50);
            } else if (kind == 3) {
                e.kind = Element::List;
                e.deleteMode = 0;
                e.fieldsPerItem = static_cast<int16_t>(2 + pick(2));
                e.header = chance(50);
            }
            elements.push_back(e);
        }
        return elements;
    }

    std::string block(int16_t k, int items) {
        std::string text = std::to_string(items);
        for (int i = 0; i < items * k; ++i) text += "," + value();
        return text;
    }

    std::vector<std::vector<std::string>> list(const Element& e) {
        std::vector<std::vector<std::string>> items;
        std::vector<std::string> keys{"K1", "K2", "K3", "K4", "K5", "K6"};
        std::shuffle(keys.begin(), keys.end(), random_);
        const int count = pick(5);
        for (int i = 0; i < count; ++i) items.push_back(itemWithKey(e, keys[i]));
        return items;
    }

    std::vector<std::string> itemWithKey(const Element& e, const std::string& key) {
        std::vector<std::string> item{key};
        for (int k = 1; k < e.fieldsPerItem; ++k) item.push_back(value());
        return item;
    }

    Record parent(const std::vector<Element>& schema) {
        Record r;
        for (const auto& e : schema) {
            if (e.kind == Element::Field) r.fields.push_back(value());
            else if (e.kind == Element::Block) r.fields.push_back(block(e.fieldsPerItem, pick(4)));
            else {
                r.headers.push_back(value());
                r.lists.push_back(list(e));
            }
        }
        return r;
    }

    // A child changes some of its parent's data in every way the stored differences can express.
    Record child(const std::vector<Element>& schema, const Record& parent) {
        Record r = parent;
        std::size_t field = 0, list = 0;
        for (const auto& e : schema) {
            if (e.kind == Element::Field) {
                if (chance(40)) r.fields[field] = value();
                ++field;
            } else if (e.kind == Element::Block) {
                const int choice = pick(3);
                if (choice == 1) r.fields[field] = block(e.fieldsPerItem, pick(4));  // any new block
                if (choice == 2) {  // same length, one value changed
                    const int items = std::stoi(parent.fields[field]);
                    r.fields[field] = block(e.fieldsPerItem, items);
                }
                ++field;
            } else {
                if (chance(30)) r.headers[list] = value();
                auto& items = r.lists[list];
                if (e.deleteMode == -1) {
                    items = this->list(e);  // names: any other set
                } else if (chance(10)) {
                    items = {itemWithKey(e, "%ALL%")};
                } else {
                    // Valued items: values change and items are added; a parent's item is never dropped.
                    for (auto& item : items)
                        if (chance(40)) item = itemWithKey(e, item[0]);
                    if (chance(50)) items.push_back(itemWithKey(e, "N" + std::to_string(pick(3))));
                    if (items.size() >= 2 && items[items.size() - 1][0] == items[items.size() - 2][0]) items.pop_back();
                }
                ++list;
            }
        }
        return r;
    }

private:
    std::mt19937 random_;
};

TEST(ScenarioMergeProperty, ComposingTheDifferenceWithTheParentGivesTheChildBack) {
    Generator generate(20261213);
    int ownDataSeen = 0;
    for (int round = 0; round < 2000; ++round) {
        const auto schema = generate.schema();
        const Record parentRecord = generate.parent(schema);
        const Record childRecord = generate.child(schema, parentRecord);
        const std::string parent = textOf(schema, parentRecord);
        const std::string child = textOf(schema, childRecord);

        int16_t ownData = 0;
        const std::string diff = difference(schema, child, parent, ownData);
        const std::string composed = compose(schema, diff, parent);
        ASSERT_EQ(canonical(schema, composed), canonical(schema, child))
            << "round " << round << "\nparent   " << parent << "\nchild    " << child << "\ndiff     " << diff
            << "\ncomposed " << composed;
        // A child equal to its parent owns no data of its own.
        if (child == parent) {
            EXPECT_EQ(ownData, 0) << diff;
        }
        ownDataSeen += ownData;

        // A grandchild stores its difference from the composed child the same way.
        const Record grandRecord = generate.child(schema, childRecord);
        const std::string grand = textOf(schema, grandRecord);
        int16_t grandOwn = 0;
        const std::string grandDiff = difference(schema, grand, composed, grandOwn);
        ASSERT_EQ(canonical(schema, compose(schema, grandDiff, composed)), canonical(schema, grand))
            << "round " << round << " grandchild";
    }
    EXPECT_GT(ownDataSeen, 1000);
}

}  // namespace
