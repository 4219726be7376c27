// Test support of the junction tests: a fake pipe store, recording fakes of the upper-layer links, and a fixture
// with units, generic type classes for the codes the tests use and a fresh junction list.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionPreferences.h"
#include "units/UnitsTestFixture.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

// Pipes by array index 1..n with their numbers, end points, areas, closures and end junctions.
class FakePipes : public JctPipeAccess {
public:
    struct Pipe {
        int16_t number = 0;
        float x1 = -1e6f, y1 = -1e6f, x2 = -1e6f, y2 = -1e6f;
        double area = 1.0;
        double reducedArea = 1.0;
        std::string closedBy;
        int16_t upLabel = 0, upIndex = 0, downLabel = 0, downIndex = 0;
    };
    std::vector<Pipe> pipes{Pipe{}};
    std::vector<std::string> calls;
    // The raw data sets of the model these pipes stand for: what a junction reads where its caller hands none.
    CRawDataManager* rawData = nullptr;
    CRawDataManager* RawData() const override { return rawData; }

    int16_t add(int16_t number) {
        pipes.push_back(Pipe{});
        pipes.back().number = number;
        return static_cast<int16_t>(pipes.size() - 1);
    }
    Pipe& at(int16_t index) { return pipes[static_cast<size_t>(index)]; }

    int16_t NumPipes() const override { return static_cast<int16_t>(pipes.size() - 1); }
    int16_t PipeNumber(int16_t i) const override { return valid(i) ? pipes[static_cast<size_t>(i)].number : 0; }
    int16_t GetPipeIndexByNumber(int16_t number) const override {
        for (size_t i = 1; i < pipes.size(); ++i)
            if (pipes[i].number == number) return static_cast<int16_t>(i);
        return 0;
    }
    int16_t UpdateJctTag(int16_t i, int16_t sign, int16_t jctTag, int16_t jctIndex, bool onlyTag) override {
        calls.push_back("UpdateJctTag " + std::to_string(pipes[static_cast<size_t>(i)].number) + " " +
                        std::to_string(sign) + " " + std::to_string(jctTag) + " " + std::to_string(jctIndex) +
                        (onlyTag ? " only" : ""));
        Pipe& pipe = pipes[static_cast<size_t>(i)];
        if (sign > 0) {
            pipe.downLabel = jctTag;
            pipe.downIndex = jctIndex;
        } else {
            pipe.upLabel = jctTag;
            pipe.upIndex = jctIndex;
        }
        return pipe.closedBy.empty() ? 0 : -1;
    }
    std::string PipeClosedBy(int16_t i) const override { return valid(i) ? pipes[static_cast<size_t>(i)].closedBy : ""; }
    double Area(int16_t i, int32_t changeType) const override {
        if (!valid(i)) return 0.0;
        return changeType >= 2 ? pipes[static_cast<size_t>(i)].reducedArea : pipes[static_cast<size_t>(i)].area;
    }
    float XStart(int16_t i) const override { return pipes[static_cast<size_t>(i)].x1; }
    float YStart(int16_t i) const override { return pipes[static_cast<size_t>(i)].y1; }
    float XEnd(int16_t i) const override { return pipes[static_cast<size_t>(i)].x2; }
    float YEnd(int16_t i) const override { return pipes[static_cast<size_t>(i)].y2; }
    int16_t UpstreamJctLabel(int16_t i) const override { return pipes[static_cast<size_t>(i)].upLabel; }
    int16_t DownstreamJctLabel(int16_t i) const override { return pipes[static_cast<size_t>(i)].downLabel; }
    void SetUpstreamJctIndex(int16_t i, int16_t v) override { pipes[static_cast<size_t>(i)].upIndex = v; }
    void SetDownstreamJctIndex(int16_t i, int16_t v) override { pipes[static_cast<size_t>(i)].downIndex = v; }

private:
    bool valid(int16_t i) const { return i >= 1 && static_cast<size_t>(i) < pipes.size(); }
};

// One journal for every link fake, so that tests can check the order of calls across links.
struct LinkJournal {
    std::vector<std::string> calls;
};

// The journal a link fake writes its calls to.
class JournalledFake {
public:
    explicit JournalledFake(LinkJournal& journal) : journal_(journal) {}

protected:
    LinkJournal& journal_;
};

class FakeTagRegister : public JctTagRegister, private JournalledFake {
public:
    using JournalledFake::JournalledFake;
    std::vector<int16_t> jctTags, pipeTags, currentTags;
    void ChangeJctTag(int16_t oldTag, int16_t newTag, const std::string& path, int16_t jctType) override {
        journal_.calls.push_back("tags " + std::to_string(oldTag) + "->" + std::to_string(newTag) + " " + path + " " +
                                 std::to_string(jctType));
    }
    std::vector<int16_t> JctTags() const override { return jctTags; }
    std::vector<int16_t> PipeTags() const override { return pipeTags; }
    bool IsTagInCurrentScenario(int16_t, int16_t tag) const override {
        return std::find(currentTags.begin(), currentTags.end(), tag) != currentTags.end();
    }
};

class FakeScenarios : public JctScenarios, private JournalledFake {
public:
    using JournalledFake::JournalledFake;
    bool usedInParents = false;
    int16_t scenarios = 1;
    std::string CurrentPathName() const override { return "Base"; }
    int16_t CurrentScenarioIndex() const override { return 1; }
    int16_t NumScenarios() const override { return scenarios; }
    void RenameInCurrent(int16_t kind, int16_t oldTag, int16_t newTag, const std::string& name, int16_t type) override {
        journal_.calls.push_back("scenario " + std::to_string(kind) + " " + std::to_string(oldTag) + "->" +
                                 std::to_string(newTag) + " " + name + " " + std::to_string(type));
    }
    void RenameInChildren(const std::string& path, int16_t kind, int16_t oldTag, int16_t newTag, const std::string&,
                          int16_t) override {
        journal_.calls.push_back("children " + path + " " + std::to_string(kind) + " " + std::to_string(oldTag) + "->" +
                                 std::to_string(newTag));
    }
    bool IsTagUsedInParents(int16_t, int16_t) const override { return usedInParents; }
};

// Bookmarks, groups and goal seek, each writing its name, the object type, the old and the new tag.
inline void writeTagChange(LinkJournal& journal, const char* what, ModelObjectType type, int16_t oldTag,
                           int16_t newTag) {
    journal.calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(type)) + " " +
                            std::to_string(oldTag) + "->" + std::to_string(newTag));
}

class FakeBookmarks : public ModelBookmarks, private JournalledFake {
public:
    using JournalledFake::JournalledFake;
    void ChangeBookmarkTag(int16_t oldTag, int16_t newTag, ModelObjectType type) override {
        writeTagChange(journal_, "bookmarks", type, oldTag, newTag);
    }
};

class FakeGroups : public ModelGroups, private JournalledFake {
public:
    using JournalledFake::JournalledFake;
    void ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) override {
        writeTagChange(journal_, "groups", type, oldTag, newTag);
    }
};

class FakeGoalSeek : public GoalSeekTags, private JournalledFake {
public:
    using JournalledFake::JournalledFake;
    void ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) override {
        writeTagChange(journal_, "goalseek", type, oldTag, newTag);
    }
};

class FakeIconManager : public JctIconManager, private JournalledFake {
public:
    using JournalledFake::JournalledFake;
    void RenameTag(int16_t oldTag, int16_t newTag) override {
        journal_.calls.push_back("icons " + std::to_string(oldTag) + "->" + std::to_string(newTag));
    }
};

class FakeWorkspace : public JctWorkspace, private JournalledFake {
public:
    using JournalledFake::JournalledFake;
    bool statusChecked = false;
    std::vector<int16_t> selectedJcts, selectedPipes;
    void UpdateJctLabel(const CJctCommon& jct, bool updateLocation) override {
        journal_.calls.push_back("label J" + std::to_string(jct.Number()) + (updateLocation ? " moved" : ""));
    }
    void SetLabelTag(int16_t labelIndex, int16_t newNumber) override {
        journal_.calls.push_back("label tag " + std::to_string(labelIndex) + " " + std::to_string(newNumber));
    }
    bool IsShowObjectStatusChecked() const override { return statusChecked; }
    void SetLabelStatusColour(const CJctCommon& jct) override {
        journal_.calls.push_back("status colour J" + std::to_string(jct.Number()));
    }
    std::vector<int16_t> SelectedIndexes(int16_t kind) const override {
        return kind == kJunctionObjectKind ? selectedJcts : selectedPipes;
    }
};

class FakeChecklist : public ModelChecklist {
public:
    std::vector<std::pair<int16_t, bool>> updates;
    void UpdateChecklistStatus(int16_t mode, bool flag) override { updates.emplace_back(mode, flag); }
};

// The lists a junction fixture places its junctions and pipes in: none, the fixture's own.
struct JunctionTestLists {
    JunctionsModelModuleState* junctions = nullptr;
    PipeListModuleState* pipes = nullptr;
};

class JunctionTest : public UnitsTest {
protected:
    // The lists of the model the fixture places its junctions and pipes in; a fixture above this folder hands
    // those of the model its code under test is handed, and with none handed the fixture's own are used.
    using Lists = JunctionTestLists;
    template <class Pieces>
    static Lists ListsOf(Pieces& pieces) {
        return {&pieces.Junctions, &pieces.PipeList};
    }
    explicit JunctionTest(Lists lists = {})
        : junctionList(lists.junctions ? *lists.junctions : ownJunctions_),
          pipeList(lists.pipes ? *lists.pipes : ownPipes_), pipesLink_(&pipes) {
        static constexpr int16_t kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26, 27};
        for (int16_t jctType : kCodes) makers_.push_back(std::make_unique<JctTypeFactory::Scoped>(jctType, makerFor(jctType)));
        preferences.PreferredUnits[Units::PercentFractionalUnits] = "Percent";
        JunctionsProgramState().JctPreferences = JunctionPreferences{};
        PipesState().WorkspaceRedrawNeeded = false;
        COMPDATA::ClearJunctionTypeArrays(junctionList);
    }
    ~JunctionTest() override {
        COMPDATA::ClearJunctionTypeArrays(junctionList);
        JunctionsProgramState().TemplateJct.reset();
    }

    static JctTypeFactory::Maker makerFor(int16_t jctType);

    // A junction of a type with its number and array index set.
    static std::unique_ptr<CJctCommon> junction(int16_t jctType, int16_t number = 1, int16_t index = 1) {
        auto jct = std::make_unique<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(jctType);
        jct->Number(number);
        jct->JctIndex(index);
        jct->SetLoadFlagForObj(false);
        return jct;
    }
    static CJctGenericTestType& typeOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctGenericTestType*>(jct.SpecificJunctionType());
    }
    // The signed tags at positions 1..last.
    static std::vector<int16_t> tags(const CJctCommon& jct, int16_t last = -1) {
        std::vector<int16_t> result;
        const int16_t n = last < 0 ? jct.NumberOfPipes() : last;
        for (int16_t i = 1; i <= n; ++i) result.push_back(jct.PipeNumber(i));
        return result;
    }

    FakePipes pipes;
    // The settings of the model the fixture's junctions are made in: the built-in preferences until a test sets one.
    PipesModelSettings settings;

private:
    // The lists of the model the fixture stands for when no fixture above hands one.
    JunctionsModelModuleState ownJunctions_;
    PipeListModuleState ownPipes_;

protected:
    // The junction and pipe lists of the fixture's model, which the tests fill and hand to the code under test.
    JunctionsModelModuleState& junctionList;
    PipeListModuleState& pipeList;

private:
    Link<JctPipeAccess>::Scoped pipesLink_;
    std::vector<std::unique_ptr<JctTypeFactory::Scoped>> makers_;
};

inline JctTypeFactory::Maker JunctionTest::makerFor(int16_t jctType) {
    switch (jctType) {
#define STRAVO_GENERIC_TYPE(c) \
    case c: return &MakeGenericTestType<c>;
        STRAVO_GENERIC_TYPE(1) STRAVO_GENERIC_TYPE(2) STRAVO_GENERIC_TYPE(3) STRAVO_GENERIC_TYPE(4)
        STRAVO_GENERIC_TYPE(5) STRAVO_GENERIC_TYPE(6) STRAVO_GENERIC_TYPE(7) STRAVO_GENERIC_TYPE(8)
        STRAVO_GENERIC_TYPE(9) STRAVO_GENERIC_TYPE(10) STRAVO_GENERIC_TYPE(11) STRAVO_GENERIC_TYPE(12)
        STRAVO_GENERIC_TYPE(13) STRAVO_GENERIC_TYPE(14) STRAVO_GENERIC_TYPE(15) STRAVO_GENERIC_TYPE(16)
        STRAVO_GENERIC_TYPE(17) STRAVO_GENERIC_TYPE(20) STRAVO_GENERIC_TYPE(21) STRAVO_GENERIC_TYPE(26)
        STRAVO_GENERIC_TYPE(27)
#undef STRAVO_GENERIC_TYPE
    default: return nullptr;
    }
}
