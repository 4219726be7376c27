// Tests of CRawDataManager: keys, references across scenarios, and the two model-file sections.
#include "foundation/CRawDataManager.h"

#include "platform/Link.h"
#include "foundation/ScenarioModel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A junction of the fake model: its type, shared-set key and compressor configuration keys.
class FakeJunction : public RawDataJunction {
public:
    // The plain cases leave configs empty and use key; the compressor cases pass type 17, the key
    // "None" and one key per configuration.
    FakeJunction(int16_t number, int16_t type, std::string key, std::vector<std::string> configs = {})
        : number_(number), type_(type), key_(std::move(key)), configs_(std::move(configs)) {}
    int16_t Number() const override { return number_; }
    int16_t JctType() const override { return type_; }
    std::string RawDataFileName() const override { return key_; }
    void SetRawDataFileName(const std::string& key) override { key_ = key; }
    int16_t NumConfigs() const override { return static_cast<int16_t>(configs_.size()); }
    // Configurations are numbered from 1, and at() throws on a number outside the list, so a wrong
    // index from the manager fails the test visibly.
    std::string ConfigRawDataFileName(int16_t c) const override { return configs_.at(c - 1); }
    void SetConfigRawDataFileName(int16_t c, const std::string& key) override { configs_.at(c - 1) = key; }
    // Gives the 1-based number of the first configuration with exactly this key, or 0 for no
    // match: among {"RDS8", "RDS1"} the key "RDS1" is number 2.
    int16_t GetRawDataConfigIndex(const std::string& key) const override {
        for (size_t c = 0; c < configs_.size(); ++c)
            if (configs_[c] == key) return static_cast<int16_t>(c + 1);
        return 0;
    }
    // Only records what it was handed. The junction's own key stays as it was, so a key that a
    // test sees changed must have come through SetRawDataFileName.
    void CopyMeFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t copyLevel) override {
        copiedFrom = other.Number();
        copyLevelUsed = copyLevel;
        copiedWith = &rawData;
    }
    // Records the configuration number as received. That number counts in this junction's list,
    // not in the list of the junction copied from.
    void CopyCompressorConfigFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t config) override {
        copiedFrom = other.Number();
        configCopied = config;
        copiedWith = &rawData;
    }
    // The sets the copy was handed.
    const CRawDataManager* copiedWith = nullptr;

    // The tests use junction numbers above 0, so 0 here means that no copy took place.
    int16_t copiedFrom = 0;
    int16_t copyLevelUsed = 0;
    int16_t configCopied = 0;

private:
    int16_t number_;
    int16_t type_;
    std::string key_;
    std::vector<std::string> configs_;
};

// Scenarios 1 Base, 2 Base\A, 3 Base\A\B, 4 Base\C; stored junction data per (scenario, tag).
class FakeModel : public ScenarioModel {
public:
    // Registering in the constructor makes this model the answer of Link<ScenarioModel> for as
    // long as the fake lives, which is how a manager made without a model finds it.
    FakeModel() : link_(this) {}
    int16_t CompressorJctType() const override { return 17; }

    int16_t NumScenarios() const override { return static_cast<int16_t>(paths.size()); }
    int16_t CurrentNumber() const override { return current; }
    std::string CurrentPathName() const override { return paths.at(current - 1); }
    std::string ScenarioFullPath(int16_t s) const override { return paths.at(s - 1); }
    // 0 stands for a scenario that is not written; a test opts scenarios in by filling the map.
    int16_t PrunedScenarioIndex(int16_t s) const override { return pruned.count(s) ? pruned.at(s) : 0; }
    // The separator must follow the checked path, so "Base\AB" is no descendant of "Base\A", and
    // the longer-than test keeps a scenario from being its own descendant.
    bool IsScenarioADescendantOf(const std::string& path, const std::string& check) const override {
        return path.size() > check.size() && path.compare(0, check.size() + 1, check + "\\") == 0;
    }
    // Scenario 0 walks the whole tree. References are only added here, never cleared, and a key
    // without a set, such as "None", is refused by AddRawDataReference and leaves nothing behind.
    void SetRawDataRefForScenarios(int16_t scenario, CRawDataManager& into) override {
        ++rebuilds;
        for (auto& [where, jct] : stored) {
            if (scenario != 0 && where.first != scenario) continue;
            if (jct.JctType() == 17) {
                for (int16_t c = 1; c <= jct.NumConfigs(); ++c)
                    into.AddRawDataReference(jct.ConfigRawDataFileName(c), jct.Number(), where.first, 1);
            } else {
                into.AddRawDataReference(jct.RawDataFileName(), jct.Number(), where.first, 1);
            }
        }
    }
    // Answers only whether the tag is stored in the scenario; the 1 is not a real position.
    int16_t FindScenarioArrayIndex(int16_t s, int16_t, int16_t tag) const override {
        return stored.count({s, tag}) ? 1 : 0;
    }
    // Part 3 is the junction type as text. The index is ignored and the lowest stored tag of the
    // scenario answers, so the tests that change references store one junction per scenario.
    std::string GetJctTagAndName(int16_t s, int16_t, int16_t part) const override {
        for (auto& [where, jct] : stored)
            if (where.first == s && part == 3) return std::to_string(jct.JctType());
        return {};
    }
    // The pointer leads into the map itself, so whatever the manager changes through it stays
    // visible to the test afterwards.
    RawDataJunction* LoadTemplateJct(int16_t s, int16_t tag) override {
        auto it = stored.find({s, tag});
        return it == stored.end() ? nullptr : &it->second;
    }
    RawDataJunction* JunctionByNumber(int16_t number) override {
        auto it = loaded.find(number);
        return it == loaded.end() ? nullptr : &it->second;
    }

    // A scenario's number is its position here plus one: scenario 3 is Base\A\B.
    std::vector<std::string> paths{"Base", "Base\\A", "Base\\A\\B", "Base\\C"};
    int16_t current = 1;
    std::map<int16_t, int16_t> pruned;
    std::map<std::pair<int16_t, int16_t>, FakeJunction> stored;
    std::map<int16_t, FakeJunction> loaded;
    int rebuilds = 0;

private:
    // Declared last, so the paths and maps exist before the link names this model and outlive the
    // link when the fake is destroyed.
    Link<ScenarioModel>::Scoped link_;
};

// Each test starts with an empty manager. Tests that need a scenario tree create a FakeModel
// themselves; without one the manager has nothing to rebuild references from.
class RawDataManagerTest : public ::testing::Test {
protected:
    // The manager is the test's own: it answers through Link<ScenarioModel>, never through the model in use.
    std::unique_ptr<CRawDataManager> own_ = std::make_unique<CRawDataManager>();
    // Reads own_ at each call because some tests replace the manager halfway; a reference kept
    // from before the replacement would dangle.
    CRawDataManager& manager() { return *own_; }

    // A set with one point so that its record is easy to recognise.
    int32_t addSet(const std::string& key, float y) {
        // The key must be new to the manager: a duplicate returns 0, and RawDataSet(0) is null,
        // which the next line would dereference.
        const int32_t index = manager().CreateRawDataSet(key);
        manager().RawDataSet(index)->AddXYData(1, y, 1, 0);
        return index;
    }
};

TEST_F(RawDataManagerTest, KeysAreUniqueExactAndTheFirstFreeIsNext) {
    EXPECT_EQ(manager().GetNextRawDataRef(), "RDS1");
    EXPECT_EQ(manager().CreateRawDataSet("RDS1"), 1);
    EXPECT_EQ(manager().CreateRawDataSet("RDS3"), 2);
    // A key that is already taken is refused with 0, and the number of sets stays at 2.
    EXPECT_EQ(manager().CreateRawDataSet("RDS3"), 0);
    EXPECT_EQ(manager().NumRawDataSets(), 2);
    // The lowest free number is offered: with 1 and 3 in use that is 2, not 4.
    EXPECT_EQ(manager().GetNextRawDataRef(), "RDS2");
    // Keys are compared with their case, so "rds1" finds nothing.
    EXPECT_EQ(manager().GetDataSetIndex("rds1"), 0);
    EXPECT_EQ(manager().GetDataSetIndex("RDS3"), 2);
    EXPECT_EQ(manager().RawDataSet(2)->RefKey, "RDS3");
    EXPECT_EQ(manager().RawDataSet(0), nullptr);
    EXPECT_EQ(manager().RawDataSet(3), nullptr);
}

TEST_F(RawDataManagerTest, AddingReferences) {
    manager().CreateRawDataSet("RDS1");
    // Tag 0 is refused with -1, which callers can tell from the 0 that an unknown key gives.
    EXPECT_EQ(manager().AddRawDataReference("RDS1", 0, 1, 1), -1);
    EXPECT_EQ(manager().RawDataSet(1)->NumRefObjects(), 0);
    EXPECT_EQ(manager().AddRawDataReference("RDS9", 4, 1, 1), 0);
    EXPECT_EQ(manager().AddRawDataReference("RDS1", 4, 1, 1), 1);
    // Repeating a reference returns the position of the existing one; the count below stays at 1.
    EXPECT_EQ(manager().AddRawDataReference("RDS1", 4, 1, 1), 1);
    EXPECT_EQ(manager().RawDataSet(1)->NumRefObjects(), 1);
    EXPECT_TRUE(manager().IsObjectReferenced("RDS1", 4));
    EXPECT_FALSE(manager().IsObjectReferenced("RDS1", 5));
    EXPECT_FALSE(manager().IsObjectReferenced("RDS2", 4));
}

TEST_F(RawDataManagerTest, RemovingReferencesOfATag) {
    manager().CreateRawDataSet("RDS1");
    manager().CreateRawDataSet("RDS2");
    // Gives both sets three references of junction 7, one from each of scenarios 1 to 3.
    for (int16_t s : {1, 2, 3}) {
        manager().AddRawDataReference("RDS1", 7, s, 1);
        manager().AddRawDataReference("RDS2", 7, s, 1);
    }
    // A scenario other than 0 limits the removal to that scenario, but it reaches every set: both
    // drop from 3 references to 2.
    manager().RemoveAllReferencesOfTag(7, 1, 2);
    EXPECT_EQ(manager().RawDataSet(1)->NumRefObjects(), 2);
    EXPECT_EQ(manager().RawDataSet(2)->NumRefObjects(), 2);
    manager().RemoveAllReferencesOfTag(7, 2, 0);  // another type: untouched
    EXPECT_EQ(manager().RawDataSet(1)->NumRefObjects(), 2);
    // Here scenario 0 means all scenarios, while the key limits the removal to RDS1; RDS2 keeps
    // its two.
    manager().RemoveRawDataReference("RDS1", 7, 0);
    EXPECT_EQ(manager().RawDataSet(1)->NumRefObjects(), 0);
    EXPECT_EQ(manager().RawDataSet(2)->NumRefObjects(), 2);
    // RDS2 still has references from scenarios 1 and 3. Deleting scenario 1 removes the first and
    // renumbers the other from 3 to 2.
    manager().DeleteAndShiftScenarioReferences(1);
    EXPECT_EQ(manager().RawDataSet(2)->RefObjectScenarioNum(1), 2);
}

TEST_F(RawDataManagerTest, DestroyingMovesLaterSetsDownAndLeavesHoldersOnTheirSet) {
    addSet("RDS1", 10);
    addSet("RDS2", 20);
    addSet("RDS3", 30);
    std::shared_ptr<CRawDataSet> held = manager().RawDataSet(2);
    CRawDataSet workingCopy;
    workingCopy.CopyMeFrom(*manager().RawDataSet(3));
    // Has to come after CopyMeFrom, which overwrites TempObjIndex with the value of the set copied
    // from.
    workingCopy.TempObjIndex = 3;

    manager().DestroyRawDataSet(2);
    EXPECT_EQ(manager().NumRawDataSets(), 2);
    EXPECT_EQ(manager().RawDataSet(2)->RefKey, "RDS3");
    EXPECT_EQ(held->RefKey, "RDS2");  // the holder still has the set it was given
    EXPECT_EQ(held->YValue(1, 1), 20.0f);
    // Index 3 no longer holds a set, so the copy's key decides and finds RDS3 at its new index 2.
    EXPECT_EQ(manager().WorkingCopySourceIndex(workingCopy), 2);
    manager().DestroyRawDataSet(2);
    // With RDS3 gone neither the index nor the key leads anywhere.
    EXPECT_EQ(manager().WorkingCopySourceIndex(workingCopy), 0);
    manager().DestroyRawDataSet(5);  // outside: nothing
    EXPECT_EQ(manager().NumRawDataSets(), 1);
    // Only RDS1 is left, so the number of a destroyed set is offered again.
    EXPECT_EQ(manager().GetNextRawDataRef(), "RDS2");
}

TEST_F(RawDataManagerTest, SectionsRoundTrip) {
    FakeModel model;
    // No reference is added by hand in this test. Saving rebuilds them from these junctions: RDS1
    // is used by 5 and 9 in scenario 1 and by 5 in scenario 2, RDS2 by 9 in scenario 1.
    model.stored.emplace(std::pair<int16_t, int16_t>{1, 5}, FakeJunction(5, 8, "RDS1"));
    model.stored.emplace(std::pair<int16_t, int16_t>{2, 5}, FakeJunction(5, 8, "RDS1"));
    model.stored.emplace(std::pair<int16_t, int16_t>{1, 9}, FakeJunction(9, 17, "None", {"RDS2", "RDS1"}));
    addSet("RDS1", 10);
    addSet("RDS2", 20);
    manager().RawDataSet(2)->AddXYData(2, 25, 1, 0);

    std::ostringstream out;
    manager().WriteAllRawDataSets(out);
    manager().WriteAllRawDataReferences(out, false);
    // In "RDS1,1,2,1,2,5,9,2,1,5" the type 1 and two groups come first, then scenario 1 with the
    // two tags 5 and 9, then scenario 2 with the one tag 5.
    EXPECT_EQ(out.str(),
              "\r\n[RAW DATA SETS]\r\nNumber Raw Data Sets= 2\r\n"
              "RDS1,1,1,,,1,10\r\nRDS2,1,2,,,1,20,2,25\r\n"
              "\r\n[RAW DATA REFERENCES]\r\nRDS1,1,2,1,2,5,9,2,1,5\r\nRDS2,1,1,1,1,9\r\n");

    const std::string written = out.str();
    // Reading starts from an empty manager, so everything compared below must have come from the
    // text.
    own_ = std::make_unique<CRawDataManager>();
    std::istringstream in(written);
    manager().ReadAllRawDataSets(in);
    manager().ReadRawDataReferences(in);
    ASSERT_EQ(manager().NumRawDataSets(), 2);
    std::ostringstream again;
    {
        Link<ScenarioModel>::Scoped noModel(nullptr);  // write back exactly what was read
        manager().WriteAllRawDataSets(again);
        manager().WriteAllRawDataReferences(again, false);
    }
    EXPECT_EQ(again.str(), written);
}

TEST_F(RawDataManagerTest, SavingDropsOnlySetsThatNoScenarioUses) {
    FakeModel model;
    // The only junction in the tree uses RDS2, in scenario 4, which makes RDS2 the one set that
    // may survive the save.
    model.stored.emplace(std::pair<int16_t, int16_t>{4, 3}, FakeJunction(3, 8, "RDS2"));
    addSet("RDS1", 10);
    addSet("RDS2", 20);
    addSet("RDS3", 30);
    // Stale references: RDS2 lost its reference, RDS3 keeps one that no junction stands behind.
    manager().AddRawDataReference("RDS3", 8, 1, 1);

    std::ostringstream out;
    manager().WriteAllRawDataSets(out);
    EXPECT_EQ(model.rebuilds, 1);
    ASSERT_EQ(manager().NumRawDataSets(), 1);
    EXPECT_EQ(manager().RawDataSet(1)->RefKey, "RDS2");
    // The count is written after the unused sets are dropped, so it says 1 and agrees with the
    // records that follow.
    EXPECT_NE(out.str().find("Number Raw Data Sets= 1\r\nRDS2,"), std::string::npos);
    EXPECT_EQ(manager().GetNextRawDataRef(), "RDS1");
}

// The set has no reference, yet it stays: without a scenario tree to rebuild from, an empty
// reference list does not prove that a set is unused.
TEST_F(RawDataManagerTest, WithoutTheScenarioManagerNoSetIsDropped) {
    addSet("RDS1", 10);
    std::ostringstream out;
    manager().WriteAllRawDataSets(out);
    EXPECT_EQ(manager().NumRawDataSets(), 1);
}

TEST_F(RawDataManagerTest, PartOfTheTreeIsNumberedByPosition) {
    FakeModel model;
    // Scenarios 1 and 4 are absent and so are not written; 2 and 3 appear in the file as 1 and 2.
    model.pruned = {{2, 1}, {3, 2}};
    addSet("RDS1", 10);
    for (int16_t s : {1, 2, 3, 4}) manager().AddRawDataReference("RDS1", 6, s, 1);
    std::ostringstream out;
    manager().WriteAllRawDataReferences(out, true);
    EXPECT_EQ(out.str(), "\r\n[RAW DATA REFERENCES]\r\nRDS1,1,2,1,1,6,2,1,6\r\n");
}

TEST_F(RawDataManagerTest, MissingReferencesSectionRebuildsFromScenarios) {
    FakeModel model;
    model.stored.emplace(std::pair<int16_t, int16_t>{2, 4}, FakeJunction(4, 12, "RDS1"));
    // The text ends after the sets, so the expected reference to junction 4 in scenario 2 can only
    // come from the model.
    std::istringstream in("[RAW DATA SETS]\r\nNumber Raw Data Sets= 1\r\nRDS1,1,1,,,1,2\r\n");
    manager().ReadAllRawDataSets(in);
    manager().ReadRawDataReferences(in);
    ASSERT_EQ(manager().NumRawDataSets(), 1);
    ASSERT_EQ(manager().RawDataSet(1)->NumRefObjects(), 1);
    EXPECT_EQ(manager().RawDataSet(1)->RefObject(1), 4);
    EXPECT_EQ(manager().RawDataSet(1)->RefObjectScenarioNum(1), 2);
}

TEST_F(RawDataManagerTest, MalformedSectionsReadWhatTheyCan) {
    struct Case {
        const char* text;
        int sets;
        int refsOfFirst;
    };
    // In the third case the repeated RDS1 must not replace the first one's Y value 2, RDS2 is kept
    // although its point count does not read, and the reference to the unknown RDS7 is ignored.
    // The fourth promises five sets and holds one; the last has a lower-case heading and a padded
    // record.
    const Case cases[] = {
        {"[OTHER]\r\nx=1\r\n", 0, 0},
        {"[RAW DATA SETS]\r\nNumber= 2\r\nRDS1,1,1,,,1,2\r\n", 0, 0},
        {"[RAW DATA SETS]\r\nNumber Raw Data Sets= 3\r\nRDS1,1,1,,,1,2\r\nRDS1,1,1,,,5,6\r\n"
         "RDS2,1,x\r\n[RAW DATA REFERENCES]\r\nRDS7,1,1,1,1,3\r\nRDS1,1,1,1,1,3\r\n",
         2, 1},
        {"[RAW DATA SETS]\r\nNumber Raw Data Sets= 5\r\nRDS1,1,1,,,1,2\r\n", 1, 0},
        {"[raw data sets]\r\nNumber Raw Data Sets= 1\r\n  RDS1,1,1,,,1,2  \r\n", 1, 0},
    };
    for (const auto& c : cases) {
        own_ = std::make_unique<CRawDataManager>();
        std::istringstream in(c.text);
        manager().ReadAllRawDataSets(in);
        manager().ReadRawDataReferences(in);
        ASSERT_EQ(manager().NumRawDataSets(), c.sets) << c.text;
        // With no sets RawDataSet(1) is null, so the values are checked only where a set is
        // expected.
        if (c.sets > 0) {
            EXPECT_EQ(manager().RawDataSet(1)->YValue(1, 1), 2.0f) << c.text;
            EXPECT_EQ(manager().RawDataSet(1)->NumRefObjects(), c.refsOfFirst) << c.text;
        }
    }
}

TEST_F(RawDataManagerTest, ChangingOneJunctionsSetMovesItsDescendantReferences) {
    FakeModel model;
    model.current = 2;  // Base\A; its descendant is Base\A\B (3); Base\C (4) is not one
    addSet("RDS1", 10);
    addSet("RDS2", 20);
    for (int16_t s : {1, 2, 3, 4}) manager().AddRawDataReference("RDS1", 5, s, 1);
    // The stored junctions already name RDS2 in scenarios 3 and 4, so only the position in the
    // tree can keep 4 from being moved.
    model.stored.emplace(std::pair<int16_t, int16_t>{3, 5}, FakeJunction(5, 8, "RDS2"));
    model.stored.emplace(std::pair<int16_t, int16_t>{4, 5}, FakeJunction(5, 8, "RDS2"));

    manager().ChangeRawDataRefsOnDataSetChange(5, 1, "RDS1", "RDS2");
    const CRawDataSet& oldSet = *manager().RawDataSet(1);
    const CRawDataSet& newSet = *manager().RawDataSet(2);
    // Scenarios 1, 2 and 4 stay on the old set. The current scenario's own reference is not moved
    // by this call, only those of its descendants.
    EXPECT_EQ(oldSet.NumRefObjects(), 3);
    EXPECT_EQ(oldSet.NumRefObjsFromScenario(3), 0);
    ASSERT_EQ(newSet.NumRefObjects(), 1);
    EXPECT_EQ(newSet.RefObjectScenarioNum(1), 3);
}

TEST_F(RawDataManagerTest, ChangingACompressorCountsEachConfigurationOnce) {
    FakeModel model;
    addSet("RDS1", 10);
    addSet("RDS2", 20);
    // Two configurations name RDS2, but a reference is a pair of tag and scenario, so junction 9
    // in scenario 2 counts once.
    model.stored.emplace(std::pair<int16_t, int16_t>{2, 9}, FakeJunction(9, 17, "None", {"RDS2", "RDS2", "RDS1"}));
    manager().ChangeRawDataRefsOnDataSetChange(9, 1, "RDS1", "RDS2");
    EXPECT_EQ(manager().RawDataSet(2)->NumRefObjects(), 1);
}

TEST_F(RawDataManagerTest, ChangedSharedSetReachesEveryUserOfTheCurrentScenario) {
    FakeModel model;
    model.current = 2;
    addSet("RDS1", 10);
    addSet("RDS2", 20);
    for (int16_t tag : {4, 5, 6}) manager().AddRawDataReference("RDS1", tag, 2, 1);
    manager().AddRawDataReference("RDS1", 5, 1, 1);  // the parent keeps the old set
    manager().AddRawDataReference("RDS1", 5, 3, 1);  // a descendant follows
    // Junction 4 is missing from the loaded ones because it is the edited junction, handed to the
    // call directly.
    model.loaded.emplace(5, FakeJunction(5, 8, "RDS1"));
    model.loaded.emplace(6, FakeJunction(6, 8, "RDS1"));
    const FakeJunction edited(4, 8, "RDS2");

    manager().UpdateDataForAllReferences(edited, 1, "RDS1", "RDS2", 0);
    const CRawDataSet& oldSet = *manager().RawDataSet(1);
    const CRawDataSet& newSet = *manager().RawDataSet(2);
    ASSERT_EQ(oldSet.NumRefObjects(), 1);
    EXPECT_EQ(oldSet.RefObjectScenarioNum(1), 1);
    // The four are junctions 4, 5 and 6 in scenario 2 and junction 5 in scenario 3.
    EXPECT_EQ(newSet.NumRefObjects(), 4);
    EXPECT_EQ(newSet.NumRefObjsFromScenario(3), 1);
    for (int16_t tag : {5, 6}) {
        const FakeJunction& user = model.loaded.at(tag);
        EXPECT_EQ(user.RawDataFileName(), "RDS2") << tag;
        EXPECT_EQ(user.copiedFrom, 4) << tag;
        EXPECT_EQ(user.copyLevelUsed, 6) << tag;
        // The copy references the curves in the manager's own sets, those of its model.
        EXPECT_EQ(user.copiedWith, &manager()) << tag;
    }
}

TEST_F(RawDataManagerTest, ChangedCurveReachesTheMatchingCompressorConfiguration) {
    FakeModel model;
    addSet("RDS1", 10);
    for (int16_t tag : {4, 5}) manager().AddRawDataReference("RDS1", tag, 1, 1);
    model.loaded.emplace(5, FakeJunction(5, 17, "None", {"RDS8", "RDS1"}));
    const FakeJunction edited(4, 17, "None", {"RDS1"});

    // Old and new key are the same: the curve's data changed, not the choice of set, so both
    // references must survive the update.
    manager().UpdateDataForAllReferences(edited, 1, "RDS1", "RDS1", 7);
    const FakeJunction& user = model.loaded.at(5);
    // RDS1 is configuration 1 of the edited junction but 2 of this one; the receiver's number is
    // the one to be passed.
    EXPECT_EQ(user.configCopied, 2);
    EXPECT_EQ(user.copiedWith, &manager());
    EXPECT_EQ(user.ConfigRawDataFileName(2), "RDS1");
    EXPECT_EQ(manager().RawDataSet(1)->NumRefObjects(), 2);
}

}  // namespace
