#include "files/ScenarioDifferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "files/CScenarioManager.h"
#include "files/ScenarioLinks.h"
#include "files/ScenarioTestFixture.h"
#include "files/WorkingModelObjects.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Fields.h"
#include "platform/Link.h"
#include "testsupport/ModelOfItsOwn.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"
#include "files/CScenario.h"

namespace {

namespace SD = ScenarioDifferences;
using SD::FieldRule;

// Vertices of three fields, or six when the vertex type (the field of slot 9) is not 0; when the two types
// differ the scenario's vertices are written whole.
class VertexListHook : public SD::LayoutHook {
public:
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        const auto& own = walk.scenarioFields[9];
        const auto& parent = walk.parentFields[9];
        const std::string effective = own.status == READMOD::kFieldRead ? own.value : parent.value;
        const int16_t width = effective != "0" ? 6 : 3;
        const int16_t parentWidth = parent.value != "0" ? 6 : 3;
        walk.countedList(slot, width, parentWidth, effective != parent.value);
    }
};
const VertexListHook kVertexList;

// A pipe-like record: number, name, two units, begin elevation, segments {length, end elevation}, a flag,
// a vertex type and its vertices, notes, cost database descriptions (deletion marks), cost multipliers
// (overriding, with units), a raw-data table and three trailing fields.
const SD::RecordLayout kTestPipeLayout{
    {FieldRule::FromScenario, 1},
    {FieldRule::Plain, 2, 1, 0, false, 4},
    {FieldRule::Count, 6, 2},
    {FieldRule::Plain, 8},
    {FieldRule::Plain, 9},
    {FieldRule::Hook, 10, 1, 0, false, 1, &kVertexList},
    {FieldRule::LengthText, 75},
    {FieldRule::KeyedList, 0, 1, -1, false},
    {FieldRule::KeyedList, 0, 2, 0, true},
    {FieldRule::RawDataTable, 90},
    {FieldRule::Plain, 97, 1, 0, false, 3},
};

// A junction's common part (name, pipes) and a type part (a kind field, two values and a raw-data table).
const SD::RecordLayout kTestJctLayout{
    {FieldRule::Plain, 3},
    {FieldRule::Count, 4, 1},
    {FieldRule::Plain, 11, 1, 0, false, 2},
    {FieldRule::TypePart, 0},
    {FieldRule::Plain, 100, 1, 0, false, 3},
    {FieldRule::RawDataTable, 110},
};

class TestRecordModel : public ScenarioRecordModel {
public:
    const SD::RecordLayout& PipeLayout() const override { return kTestPipeLayout; }
    const SD::RecordLayout& JctLayout(int16_t, int16_t, int16_t) const override { return kTestJctLayout; }
    int16_t TemplateJctAppNum() const override { return 16; }
    bool IsJctTypeAvailable(int16_t type) const override { return type >= 1 && type <= 26; }
    void ShowPipeDataOrigins(PipesModelModuleState&, CPipe& scratch, const std::string& record,
                             const std::map<int16_t, std::string>& origins) override {
        shownOn = &scratch;
        shownKind = 2;
        shownRecord = record;
        shownOrigins = origins;
    }
    void ShowJctDataOrigins(const std::string& record, const std::map<int16_t, std::string>& origins) override {
        shownOn = nullptr;
        shownKind = 1;
        shownRecord = record;
        shownOrigins = origins;
    }
    std::vector<std::string> RawDataKeysOfRecord(int16_t, const std::string& record) const override {
        // The type part's raw-data key is the field after the three type values.
        int32_t position = 1;
        std::string field;
        int16_t status = 0;
        for (int i = 0; i < 12; ++i) READMOD::ParseNextStringField(record, position, 0, field, status, false);
        return {field};
    }

    const CPipe* shownOn = nullptr;
    int16_t shownKind = 0;
    std::string shownRecord;
    std::map<int16_t, std::string> shownOrigins;
};

struct RawTable {
    std::string key = "RDS1";
    std::vector<std::string> units{"gpm", "feet"};   // C + 1
    std::vector<std::vector<std::string>> points;     // P rows of C + 1
    std::string text() const {
        std::string t = key + "," + std::to_string(units.size() - 1) + "," + std::to_string(points.size());
        for (const auto& u : units) t += "," + u;
        for (const auto& row : points)
            for (const auto& v : row) t += "," + v;
        return t;
    }
};

struct TestPipe {
    int number = 7;
    std::string name = "Pipe 7", lengthUnits = "feet", elevationUnits = "feet", beginElevation = "10";
    std::vector<std::pair<std::string, std::string>> segments{{"100", "12"}};
    std::string flag = "1";
    std::string vertexType = "0";
    std::vector<std::vector<std::string>> vertices{{"1", "2", "3"}};
    std::string notes = "first, note";
    std::vector<std::string> costDatabases{"Steel DB"};
    std::string multiplierUnits = "Percent";
    std::vector<std::pair<std::string, std::string>> multipliers{{"1", "110"}};
    RawTable table;
    std::vector<std::string> tail{"NA", "0", "1"};

    std::string BuildData() const {
        std::string t = std::to_string(number) + "," + name + "," + lengthUnits + "," + elevationUnits + "," +
                        beginElevation + "," + std::to_string(segments.size());
        for (const auto& [length, elevation] : segments) t += "," + length + "," + elevation;
        t += "," + flag + "," + vertexType + "," + std::to_string(vertices.size());
        for (const auto& vertex : vertices)
            for (const auto& v : vertex) t += "," + v;
        t += "," + std::to_string(notes.size()) + "," + notes;
        t += "," + std::to_string(costDatabases.size());
        for (const auto& d : costDatabases) t += "," + d;
        t += "," + std::to_string(multipliers.size()) + "," + multiplierUnits;
        for (const auto& [type, value] : multipliers) t += "," + type + "," + value;
        t += "," + table.text();
        for (const auto& v : tail) t += "," + v;
        return t;
    }
};

// Random changes of the kind a user makes; keyed-list entries that change or arrive stand first, the way
// a merge lists them (those lists carry no order of their own).
class Mutator {
public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    std::string number() {
        std::uniform_int_distribution<int> d(-50, 500);
        return std::to_string(d(rng_)) + (chance(3) ? ".5" : "");
    }
    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(rng_) == 1; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void mutate(TestPipe& p) {
        if (chance(3)) p.name = "Pipe " + number();
        if (chance(4)) p.lengthUnits = chance(2) ? "meters" : "feet";
        if (chance(3)) p.beginElevation = number();
        if (chance(2)) mutateSegments(p.segments);
        if (chance(4)) p.flag = p.flag == "1" ? "0" : "1";
        if (chance(3)) mutateVertices(p);
        if (chance(2)) mutateNotes(p.notes);
        if (chance(2)) mutateDatabases(p.costDatabases);
        if (chance(2)) mutateMultipliers(p.multipliers);
        if (chance(2)) mutateTable(p.table);
        if (chance(3)) p.tail[static_cast<size_t>(pick(3))] = number();
    }

    void mutateSegments(std::vector<std::pair<std::string, std::string>>& s) {
        const int what = pick(3);
        if (what == 0 || s.empty()) s.push_back({number(), number()});
        else if (what == 1 && s.size() > 1) s.erase(s.begin() + pick(static_cast<int>(s.size())));
        else s[static_cast<size_t>(pick(static_cast<int>(s.size())))].first = number();
    }
    void mutateVertices(TestPipe& p) {
        const std::string type = std::to_string(pick(3));
        const size_t width = type != "0" ? 6 : 3;
        if (type != p.vertexType && ((type == "0") != (p.vertexType == "0")))
            for (auto& vertex : p.vertices) vertex.resize(width, "0");
        p.vertexType = type;
        if (chance(2)) p.vertices.push_back(std::vector<std::string>(width, number()));
        else if (!p.vertices.empty()) p.vertices[0][0] = number();
    }
    void mutateNotes(std::string& notes) {
        const int what = pick(4);
        if (what == 0) notes.clear();
        else if (what == 1 && !notes.empty()) notes[static_cast<size_t>(pick(static_cast<int>(notes.size())))] = 'x';
        else notes = "note, " + number() + ", with commas";
    }
    void mutateDatabases(std::vector<std::string>& list) {
        std::vector<std::string> next;
        if (chance(2)) next.push_back("DB " + number());
        for (const auto& d : list)
            if (!chance(3) && std::find(next.begin(), next.end(), d) == next.end()) next.push_back(d);
        list = next;
    }
    void mutateMultipliers(std::vector<std::pair<std::string, std::string>>& list) {
        std::vector<std::pair<std::string, std::string>> changed, kept;
        for (const auto& entry : list) {
            const std::string value = chance(3) ? number() : entry.second;
            (value != entry.second ? changed : kept).push_back({entry.first, value});
        }
        if (chance(2)) {
            const std::string type = std::to_string(20 + pick(50));
            bool exists = false;
            for (const auto& e : list) exists = exists || e.first == type;
            if (!exists) changed.push_back({type, number()});
        }
        list = changed;
        list.insert(list.end(), kept.begin(), kept.end());
    }
    void mutateTable(RawTable& t) {
        const int columns = static_cast<int>(t.units.size());
        const int what = pick(5);
        if (what == 0) t.points.push_back(std::vector<std::string>(static_cast<size_t>(columns), number()));
        else if (what == 1 && !t.points.empty()) t.points[static_cast<size_t>(pick(static_cast<int>(t.points.size())))][0] = number();
        else if (what == 2) t.units[static_cast<size_t>(pick(columns))] = chance(2) ? "psid" : "m3/hr";
        else if (what == 3) {
            t.units.push_back("kW");
            for (auto& row : t.points) row.push_back(number());
        } else if (!t.points.empty()) {
            t.points.pop_back();
        }
    }

private:
    std::mt19937 rng_;
};

class DifferenceRules : public ScenarioTest {
protected:
    TestRecordModel model;
    Link<ScenarioRecordModel>::Scoped link{&model};
    std::string diff(const std::string& parent, const std::string& own) {
        return manager().BuildPipeScenarioData(SD::kDifference, parent, own, "");
    }
    std::string merge(const std::string& parent, const std::string& line) {
        return manager().BuildPipeScenarioData(SD::kMerge, parent, line, "");
    }
};

TEST_F(DifferenceRules, AnUnchangedPipeStoresNoLine) {
    const TestPipe pipe;
    EXPECT_EQ(diff(pipe.BuildData(), pipe.BuildData()), "");
}

TEST_F(DifferenceRules, ANameOnlyChangeMarksEveryCountAndMergesOntoAGrownParent) {
    TestPipe parent;
    TestPipe child = parent;
    child.name = "Renamed";
    const std::string line = diff(parent.BuildData(), child.BuildData());
    EXPECT_EQ(line.substr(0, line.find(",-1")), "7,Renamed,,,");
    EXPECT_NE(line.find(",-1,,"), std::string::npos) << line;  // the segment count marked equal
    EXPECT_EQ(merge(parent.BuildData(), line), child.BuildData());

    TestPipe grown = parent;
    grown.segments.push_back({"50", "3"});
    TestPipe expected = grown;
    expected.name = "Renamed";
    EXPECT_EQ(merge(grown.BuildData(), line), expected.BuildData());
}

TEST_F(DifferenceRules, NegativePlainValueSurvivesTheMerge) {
    TestPipe parent;
    TestPipe child = parent;
    child.beginElevation = "-5";
    EXPECT_EQ(merge(parent.BuildData(), diff(parent.BuildData(), child.BuildData())), child.BuildData());
}

TEST_F(DifferenceRules, ASegmentListWithOneChangedLengthIsWrittenWhole) {
    TestPipe parent;
    parent.segments = {{"100", "1"}, {"200", "2"}};
    TestPipe child = parent;
    child.segments[1].first = "250";
    const std::string line = diff(parent.BuildData(), child.BuildData());
    EXPECT_NE(line.find(",2,100,1,250,2,"), std::string::npos) << line;
    EXPECT_EQ(merge(parent.BuildData(), line), child.BuildData());
}

TEST_F(DifferenceRules, NotesOfTheSameLengthWriteTheLengthToo) {
    TestPipe parent;
    TestPipe child = parent;
    child.notes = "other, note";
    ASSERT_EQ(child.notes.size(), parent.notes.size());
    const std::string line = diff(parent.BuildData(), child.BuildData());
    EXPECT_NE(line.find(",11,other, note,"), std::string::npos) << line;
    EXPECT_EQ(merge(parent.BuildData(), line), child.BuildData());
}

TEST_F(DifferenceRules, RemovedDescriptionIsMarkedAndAWholeListReplacesTheParents) {
    TestPipe parent;
    parent.costDatabases = {"Steel DB", "Pump DB"};
    TestPipe child = parent;
    child.costDatabases = {"Steel DB"};
    const std::string line = diff(parent.BuildData(), child.BuildData());
    EXPECT_NE(line.find(",1,%DEL%Pump DB,"), std::string::npos) << line;
    EXPECT_EQ(merge(parent.BuildData(), line), child.BuildData());

    TestPipe whole = parent;
    whole.costDatabases = {"%ALL%"};
    const std::string wholeLine = diff(parent.BuildData(), whole.BuildData());
    EXPECT_NE(wholeLine.find(",1,%ALL%,"), std::string::npos) << wholeLine;
    EXPECT_EQ(merge(parent.BuildData(), wholeLine), whole.BuildData());
}

TEST_F(DifferenceRules, ThreeGenerationsOfRandomChangesMergeBackExactly) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Mutator mutator(seed);
        TestPipe root;
        TestPipe child = root;
        mutator.mutate(child);
        TestPipe grandchild = child;
        mutator.mutate(grandchild);
        const std::string d1 = diff(root.BuildData(), child.BuildData());
        const std::string d2 = diff(child.BuildData(), grandchild.BuildData());
        if (child.BuildData() == root.BuildData()) {
            EXPECT_EQ(d1, "") << seed;
        }
        const std::string rebuiltChild = d1.empty() ? root.BuildData() : merge(root.BuildData(), d1);
        ASSERT_EQ(rebuiltChild, child.BuildData()) << "seed " << seed << "\nline " << d1;
        const std::string rebuilt = d2.empty() ? rebuiltChild : merge(rebuiltChild, d2);
        ASSERT_EQ(rebuilt, grandchild.BuildData()) << "seed " << seed << "\nline " << d2;
    }
}

TEST_F(DifferenceRules, TheTreeRebuildsEveryGenerationsPipes) {
    Mutator mutator(42);
    TestPipe root;
    TestPipe child = root;
    child.name = "Child name";
    mutator.mutate(child);
    TestPipe grandchild = child;
    mutator.mutateSegments(grandchild.segments);
    mutator.mutateTable(grandchild.table);
    TestPipe other;
    other.number = 9;

    scenario("Base Scenario").AddStoredLine(2, root.BuildData());
    scenario("Base Scenario").AddStoredLine(2, other.BuildData());
    const int16_t a = addChild("Base Scenario", "A");
    manager().Scenario(a)->AddStoredLine(2, diff(root.BuildData(), child.BuildData()));
    manager().Scenario(a)->AddStoredLine(2, "DELETED,9,Pipe 7");
    const int16_t b = addChild("Base Scenario/A", "B");
    manager().Scenario(b)->AddStoredLine(2, diff(child.BuildData(), grandchild.BuildData()));
    manager().Scenario(b)->AddStoredLine(2, other.BuildData());

    int16_t nJ = 0, nP = 0;
    manager().Scenario(b)->SetFullDataStrings(nJ, nP, false, 0, 0);
    ASSERT_EQ(nP, 2);
    EXPECT_EQ(manager().Scenario(b)->FullPipeLines()[1], grandchild.BuildData());
    EXPECT_EQ(manager().Scenario(b)->FullPipeLines()[2], other.BuildData());  // added back after its deletion
    manager().Scenario(a)->SetFullDataStrings(nJ, nP, false, 0, 0);
    EXPECT_EQ(nP, 1);
    EXPECT_EQ(manager().Scenario(a)->FullPipeLines()[1], child.BuildData());
}

TEST_F(DifferenceRules, DataOriginsNameTheLastScenarioThatGaveAValue) {
    TestPipe root;
    TestPipe child = root;
    child.beginElevation = "-5";
    scenario("Base Scenario").AddStoredLine(2, root.BuildData());
    const int16_t a = addChild("Base Scenario", "A");
    manager().Scenario(a)->AddStoredLine(2, diff(root.BuildData(), child.BuildData()));
    EXPECT_EQ(manager().SetPipeDataOrigin(ScenarioTest::model, a, 7), child.BuildData());
    EXPECT_EQ(model.shownKind, 2);
    EXPECT_EQ(model.shownOn, &ScenarioTest::model.PipeList().Pipes[0]);
    EXPECT_EQ(model.shownRecord, child.BuildData());
    EXPECT_EQ(model.shownOrigins.at(5), "A");
    EXPECT_EQ(model.shownOrigins.at(2), "Base Scenario");
    EXPECT_EQ(model.shownOrigins.at(6), "Base Scenario");
}

// --- junctions ---

std::string jct(int type, int number, const std::string& rest, int app = 16, int version = 2) {
    return std::to_string(type) + "," + std::to_string(number) + "," + std::to_string(app) + "," +
           std::to_string(version) + "," + rest;
}

TEST_F(DifferenceRules, AJunctionWhoseTypePartAloneDiffersKeepsItsHeaderAndEmptyCommonFields) {
    const std::string parent = jct(3, 12, "Inlet,2,1,2,50,feet,1,20,30,RDS1,1,0,gpm,feet");
    const std::string child = jct(3, 12, "Inlet,2,1,2,50,feet,1,25,30,RDS1,1,0,gpm,feet");
    const std::string line = manager().BuildJctScenarioData(SD::kDifference, parent, child, "");
    EXPECT_EQ(line.substr(0, 20), "3,12,16,2,,-2,,,,,,2") << line;
    EXPECT_EQ(manager().BuildJctScenarioData(SD::kMerge, parent, line, ""), child);
    EXPECT_EQ(manager().BuildJctScenarioData(SD::kDifference, parent, parent, ""), "");
}

TEST_F(DifferenceRules, CompareGivesOnlyCommasForAJunctionThatMatchesItsTemplate) {
    const std::string templateJct = jct(3, 0, "Template,0,1,2,1,20,30,RDS1,1,1,gpm,feet,5,50");
    const std::string same = jct(3, 12, "Template,0,1,2,1,20,30,RDS1,1,1,gpm,feet,5,50");
    const std::string changed = jct(3, 12, "Template,0,1,2,1,25,30,RDS1,1,1,gpm,feet,5,50");
    const std::string matching = manager().BuildJctScenarioData(SD::kCompare, templateJct, same, "");
    EXPECT_FALSE(matching.empty());
    EXPECT_TRUE(CommonStrings::IsRestOnlyCommas(matching, 1)) << matching;
    const std::string differing = manager().BuildJctScenarioData(SD::kCompare, templateJct, changed, "");
    EXPECT_FALSE(CommonStrings::IsRestOnlyCommas(differing, 1)) << differing;
}

TEST_F(DifferenceRules, OldCheckValveRecordsBecomeReliefValves) {
    const std::string parent = jct(10, 4, "CV,1,3,0,feet,2,7,8,RDS1,1,0,gpm,feet", 16, 1);
    const struct {
        std::string line;
        int expectedType;
    } cases[] = {
        {jct(10, 4, ",,,,,2,,,", 16, 1), 21},
        {jct(10, 4, ",,,,,1,,,", 16, 1), 21},
        {jct(10, 4, ",,,,,3,,,", 16, 1), 10},
        {jct(10, 4, ",,,,,2,,,", 16, 2), 10},
    };
    for (const auto& c : cases) {
        const std::string merged = manager().BuildJctScenarioData(SD::kMerge, parent, c.line, "");
        EXPECT_EQ(SD::GetRecordNumber(merged), c.expectedType) << c.line;
    }
    std::string stored = jct(10, 4, ",,,,,2,,,", 1, 0);
    bool converted = false;
    manager().ConvertJctDataLine(parent, stored, converted);
    EXPECT_TRUE(converted);
    EXPECT_EQ(SD::GetRecordNumber(stored), 21);
    std::string deletion = "DELETED,10,4,16,1,CV";
    manager().ConvertJctDataLine(jct(21, 4, "CV"), deletion, converted);
    EXPECT_EQ(deletion, "DELETED,21,4,16,1,CV");
    std::string modern = jct(10, 4, "CV", 16, 2);
    manager().ConvertJctDataLine(parent, modern, converted);
    EXPECT_FALSE(converted);
}

TEST_F(DifferenceRules, AScenarioConvertsItsOldCheckValveLinesAgainstItsParent) {
    CScenario& base = *manager().Scenario(1);
    base.AddStoredLine(SD::kJunction, jct(10, 4, "CV,1,3,0,feet,2,7,8,RDS1,1,0,gpm,feet", 16, 1));
    base.AddStoredLine(SD::kJunction, jct(10, 5, "CV2,1,3,0,feet,3,7,8,RDS1,1,0,gpm,feet", 16, 1));
    const int16_t child = addChild("Base Scenario", "Old");
    CScenario& old = *manager().Scenario(child);
    old.AddStoredLine(SD::kJunction, jct(10, 4, ",,,,,2,,,", 16, 1));
    old.AddStoredLine(SD::kJunction, "DELETED,10,5,16,1,CV2");
    old.AddStoredLine(SD::kJunction, jct(10, 6, "Own,1,3,0,feet,2,7,8,RDS1,1,0,gpm,feet", 16, 1));
    old.AddStoredLine(SD::kJunction, jct(3, 7, "Plain", 16, 2));
    manager().BuildParentData(child, false);
    JunctionsModelModuleState junctions;
    old.ConvertJctsInScenario(junctions, ScenarioTest::model.PipeGroups());
    // A difference that makes the old valve a relief valve is kept as a difference of the new type.
    EXPECT_EQ(SD::GetRecordNumber(old.ScenarioJctData(1, false)), 21);
    EXPECT_EQ(SD::GetDataLineNumber(old.ScenarioJctData(1, false), SD::kJunction), 4);
    // The deletion names the parent's type; the parent's valve stays a check valve.
    EXPECT_EQ(old.ScenarioJctData(2, false), "DELETED,10,5,16,1,CV2");
    // A junction of the child alone becomes a complete record of the new type.
    EXPECT_EQ(old.ScenarioJctData(3, false).rfind("21,6,16,", 0), 0u);
    EXPECT_EQ(old.ScenarioJctData(4, false), jct(3, 7, "Plain", 16, 2));
    EXPECT_EQ(old.FindScenarioArrayIndex(SD::kJunction, 6, 0), 3);
}

// The scratch junction that writes an older file's records in today's layout stands at position 0 of the
// junctions handed; the model in use keeps its own.
TEST_F(DifferenceRules, RebuildingOldRecordsBorrowsTheHandedModelsScratchJunction) {
    JunctionsModelModuleState& inUse = ScenarioTest::model.JunctionList();
    if (inUse.Junctions.empty()) inUse.Junctions.resize(1);
    const std::shared_ptr<CJctCommon> inUseScratch = inUse.Junctions[0];
    JunctionsModelModuleState junctions;
    junctions.Junctions.resize(1);
    const std::shared_ptr<CJctCommon> handedScratch = std::make_shared<CJctCommon>();
    junctions.Junctions[0] = handedScratch;
    manager().Scenario(1)->RebuildFullDataStrings(junctions, ScenarioTest::model.PipeGroups(), 16, 1.0f);
    EXPECT_EQ(inUse.Junctions[0], inUseScratch);
    ASSERT_NE(junctions.Junctions[0], nullptr);
    EXPECT_NE(junctions.Junctions[0], handedScratch);
}

TEST_F(DifferenceRules, JunctionRecordsSurviveRandomChangesOverThreeGenerations) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Mutator m(seed);
        auto build = [](const std::string& name, const std::vector<std::string>& pipes, const std::vector<std::string>& type,
                        const RawTable& table) {
            std::string rest = name + "," + std::to_string(pipes.size());
            for (const auto& p : pipes) rest += "," + p;
            rest += ",50,feet";
            for (const auto& t : type) rest += "," + t;
            return jct(3, 12, rest + "," + table.text());
        };
        std::string name = "J12";
        std::vector<std::string> pipes{"1", "2"};
        std::vector<std::string> type{"1", "20", "30"};
        RawTable table;
        std::vector<std::string> generations{build(name, pipes, type, table)};
        for (int g = 0; g < 2; ++g) {
            if (m.chance(2)) name = "J" + m.number();
            if (m.chance(2)) pipes.push_back(m.number());
            if (m.chance(2)) type[static_cast<size_t>(m.pick(3))] = m.number();
            if (m.chance(2)) m.mutateTable(table);
            generations.push_back(build(name, pipes, type, table));
        }
        std::string rebuilt = generations[0];
        for (int g = 1; g <= 2; ++g) {
            const std::string line = manager().BuildJctScenarioData(SD::kDifference, generations[g - 1], generations[g], "");
            if (generations[g] == generations[g - 1]) {
                EXPECT_EQ(line, "");
            }
            if (!line.empty()) rebuilt = manager().BuildJctScenarioData(SD::kMerge, rebuilt, line, "");
            ASSERT_EQ(rebuilt, generations[g]) << "seed " << seed << " line " << line;
        }
    }
}

TEST_F(DifferenceRules, RawDataTablesByThemselves) {
    const std::string parent = "RDS1,1,2,gpm,feet,10,100,20,90";
    const std::string child = "RDS1,1,2,gpm,feet,10,100,20,95";
    int32_t childPos = 1, parentPos = 1;
    int16_t origin = 0, overall = 2;
    const std::string line = manager().BuildRawDataScenarioData(SD::kDifference, childPos, child, parentPos, parent, 0,
                                                                origin, overall, "");
    EXPECT_EQ(origin, 1);
    EXPECT_EQ(overall, 1);
    EXPECT_EQ(line, ",-1,2,gpm,feet,10,100,20,95");
    childPos = 1, parentPos = 1;
    overall = 2;
    const std::string same = manager().BuildRawDataScenarioData(SD::kDifference, childPos, parent, parentPos, parent, 0,
                                                                origin, overall, "");
    EXPECT_EQ(origin, 2);
    EXPECT_EQ(overall, 2);
    EXPECT_EQ(same, ",-1,-2,,,,,,");
    childPos = 1, parentPos = 1;
    EXPECT_EQ(manager().BuildRawDataScenarioData(SD::kMerge, childPos, same, parentPos, parent, 0, origin, overall, ""),
              parent);
    childPos = 1, parentPos = 1;
    const std::string empty = "RDS2,1,0,gpm,feet";
    EXPECT_EQ(manager().BuildRawDataScenarioData(SD::kCompare, childPos, empty, parentPos, empty, 0, origin, overall, ""),
              ",,,,");
}

TEST_F(DifferenceRules, DeletionLinesLeaveTheParentListsAndRecordsComeBack) {
    scenario("Base Scenario").AddStoredLine(1, jct(3, 12, "J12,0,1,2,1,20,30,RDS1,1,0,gpm,feet"));
    scenario("Base Scenario").AddStoredLine(1, jct(3, 13, "J13,0,1,2,1,20,30,RDS1,1,0,gpm,feet"));
    const int16_t a = addChild("Base Scenario", "A");
    manager().Scenario(a)->AddStoredLine(1, "DELETED,3,12,J12");
    const int16_t b = addChild("Base Scenario/A", "B");
    manager().Scenario(b)->AddStoredLine(1, jct(3, 12, "New,0,1,2,1,20,30,RDS1,1,0,gpm,feet"));
    manager().BuildParentData(a, true);
    EXPECT_EQ(manager().NumParentJcts, 1);
    EXPECT_EQ(manager().FindParentArrayIndex(1, 12), 0);
    manager().BuildParentData(b, true);
    EXPECT_EQ(manager().NumParentJcts, 2);
    int16_t tag = 0;
    std::string text;
    manager().GetParentJctInfo(manager().FindParentArrayIndex(1, 12), tag, text);
    EXPECT_EQ(tag, 12);
    EXPECT_EQ(text.substr(0, 13), "3,12,16,2,New");
    manager().GetParentJctInfo(99, tag, text);
    EXPECT_EQ(tag, 12);
}

TEST_F(DifferenceRules, RawDataReferencesOfEveryScenarioAreRegistered) {
    ScenarioTest::model.RawData()->CreateRawDataSet("RDS5");
    CScenario& base = scenario("Base Scenario");
    base.AddStoredLine(1, jct(8, 12, "J12,0,1,2,1,20,30,RDS5,1,0,gpm,feet"));
    base.AddTagNameToList(1, 12, "J12", 8);
    base.AddStoredLine(1, jct(3, 13, "J13,0,1,2,1,20,30,RDS5,1,0,gpm,feet"));
    base.AddTagNameToList(1, 13, "J13", 3);
    manager().SetRawDataRefForScenarios(0);
    const auto set = ScenarioTest::model.RawData()->RawDataSet(1);
    ASSERT_EQ(set->NumRefObjects(), 1);
    EXPECT_EQ(set->RefObject(1), 12);
    EXPECT_EQ(set->RefObjectScenarioNum(1), 1);
}

// Another model's raw-data manager writing its sets rebuilds their references from that model's scenarios into
// itself: its set used there is kept and the unused one dropped, and the model in use's set gets no reference.
TEST_F(DifferenceRules, AnotherModelsRawDataReferencesAreRebuiltIntoItsOwnManager) {
    ScenarioTest::model.RawData()->CreateRawDataSet("RDS5");
    OtherModel other;
    CScenario& base = *other.manager().Scenario(1);
    base.AddStoredLine(1, jct(8, 12, "J12,0,1,2,1,20,30,RDS5,1,0,gpm,feet"));
    base.AddTagNameToList(1, 12, "J12", 8);
    ModelRawDataLink otherLink(other.files, other.junctions, other.model.PipeGroups());
    CRawDataManager otherSets(otherLink.Scenarios());
    otherSets.CreateRawDataSet("RDS5");
    otherSets.CreateRawDataSet("RDS6");
    std::ostringstream written;
    otherSets.WriteAllRawDataSets(written);
    ASSERT_EQ(otherSets.NumRawDataSets(), 1);
    EXPECT_TRUE(otherSets.IsObjectReferenced("RDS5", 12));
    EXPECT_EQ(ScenarioTest::model.RawData()->RawDataSet(1)->NumRefObjects(), 0);
}

// A scenario tree of a model beside the open one registers and shifts the references of that model's raw data
// sets: the open model's sets, of the same key and with a reference from the same scenario number, keep theirs.
TEST_F(DifferenceRules, AnotherModelsTreeMovesItsOwnRawDataReferences) {
    CRawDataManager& open = *ScenarioTest::model.RawData();
    open.CreateRawDataSet("RDS5");
    open.RawDataSet(1)->AddRefObj(12, 3, 1);
    testsupport::ModelOfItsOwn beside;
    CRawDataManager& own = *beside.model.RawData();
    own.CreateRawDataSet("RDS5");
    own.RawDataSet(1)->AddRefObj(12, 3, 1);
    CScenarioManager& tree = *beside.model.Scenarios();
    tree.AddScenario("A", "Base Scenario/A", "Base Scenario", "", false, false);
    tree.AddScenario("B", "Base Scenario/B", "Base Scenario", "", false, false);

    tree.DeleteScenario("Base Scenario/A");
    ASSERT_EQ(own.RawDataSet(1)->NumRefObjects(), 1);
    EXPECT_EQ(own.RawDataSet(1)->RefObjectScenarioNum(1), 2) << "B moved up to A's place";
    ASSERT_EQ(open.RawDataSet(1)->NumRefObjects(), 1);
    EXPECT_EQ(open.RawDataSet(1)->RefObjectScenarioNum(1), 3);

    CScenario& base = *tree.Scenario(1);
    base.AddStoredLine(1, jct(8, 13, "J13,0,1,2,1,20,30,RDS5,1,0,gpm,feet"));
    base.AddTagNameToList(1, 13, "J13", 8);
    tree.SetRawDataRefForScenarios(0);
    EXPECT_TRUE(own.IsObjectReferenced("RDS5", 13));
    EXPECT_FALSE(open.IsObjectReferenced("RDS5", 13));
}

TEST_F(DifferenceRules, MalformedLinesNeverCrashAndYieldWhatTheyHold) {
    const std::string parent = TestPipe{}.BuildData();
    const std::string broken[] = {"", ",", "7", "7,,,,,999999", "7,a,b,c,d,-3,1", "7,n,u,u,1,2,1",
                                  "7,n,u,u,1,1,1,2,1,9999,abc", "7,n,u,u,1,0,1,5,ab", std::string(300, ',')};
    for (const auto& line : broken) {
        (void)merge(parent, line);
        (void)diff(parent, line);
        (void)merge(line, parent);
        (void)manager().BuildJctScenarioData(SD::kMerge, line, line, "");
    }
    EXPECT_EQ(SD::GetDataLineNumber("DELETED,3,12,J", 1), 12);
    EXPECT_EQ(SD::GetDataLineNumber("DELETED,9,Pipe", 2), 9);
    EXPECT_EQ(SD::GetDataLineNumber("x,y", 2), 0);
    EXPECT_EQ(SD::GetDataLineNumber("", 1), 0);
}

}  // namespace
