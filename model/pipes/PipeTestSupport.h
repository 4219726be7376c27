// Test support of the pipe model: fresh globals, built unit families, scripted answers and recording fakes of
// the links a pipe calls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeJunctions.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"

namespace pipetest {

// Every upward call in the order made.
struct CallLog {
    std::vector<std::string> calls;
    void add(std::string call) { calls.push_back(std::move(call)); }
};

struct FakeJunction {
    int16_t number = 0;
    float left = 0, top = 0, size = 10;
    std::string closedBy;
    std::string elevationUnits = "None";
    float elevationFeet = 0;
    int16_t maxPipes = 10;
    std::vector<int16_t> pipes;
};

inline FakeJunction jct(int16_t number, float left = 0, float top = 0) {
    FakeJunction j;
    j.number = number;
    j.left = left;
    j.top = top;
    return j;
}
inline FakeJunction withPipes(FakeJunction j, std::vector<int16_t> pipes) {
    j.pipes = std::move(pipes);
    return j;
}

class FakeJunctions : public PipeEndJunctions {
public:
    // A junction that takes a pipe tells that pipe, which it finds among the pipes of its model.
    FakeJunctions(CallLog& log, PipeListModuleState& modelPipes) : log_(log), modelPipes_(modelPipes) {}
    std::vector<FakeJunction> jcts{FakeJunction{}};  // index 0 unused

    int16_t add(FakeJunction jct) {
        jcts.push_back(std::move(jct));
        return static_cast<int16_t>(jcts.size() - 1);
    }

    int16_t NumJcts() const override { return static_cast<int16_t>(jcts.size() - 1); }
    int16_t GetJctIndexByNumber(int16_t number) const override {
        for (size_t i = 1; i < jcts.size(); ++i)
            if (jcts[i].number == number) return static_cast<int16_t>(i);
        return 0;
    }
    int16_t JctNumber(int16_t j) const override { return jcts[j].number; }
    int16_t AddPipe(int16_t j, int16_t tag, bool updatePipeTags, bool) override {
        log_.add("AddPipe J" + std::to_string(jcts[j].number) + " " + std::to_string(tag));
        auto& list = jcts[j].pipes;
        if (PipeConnectedAt(j, tag) > 0 || static_cast<int>(list.size()) >= jcts[j].maxPipes) return 1;
        list.push_back(tag);
        if (!updatePipeTags) return 0;
        const int16_t p = WORKMOD::PipeIndexByNumberIn(modelPipes_, tag);
        return p > 0 ? modelPipes_.Pipes[p].UpdateJctTag(tag, jcts[j].number, j, false) : int16_t{0};
    }
    int16_t RemovePipe(int16_t j, int16_t tag) override {
        log_.add("RemovePipe J" + std::to_string(jcts[j].number) + " " + std::to_string(tag));
        auto& list = jcts[j].pipes;
        const auto it = std::find_if(list.begin(), list.end(), [&](int16_t t) { return std::abs(t) == std::abs(tag); });
        if (it == list.end()) return 0;
        list.erase(it);
        return 0;
    }
    int16_t PipeConnectedAt(int16_t j, int16_t tag) const override {
        const auto& list = jcts[j].pipes;
        for (size_t i = 0; i < list.size(); ++i)
            if (std::abs(list[i]) == std::abs(tag)) return static_cast<int16_t>(i + 1);
        return 0;
    }
    bool ChangePipeTag(int16_t j, int16_t oldTag, int16_t newTag) override {
        log_.add("ChangePipeTag J" + std::to_string(jcts[j].number) + " " + std::to_string(oldTag) + " " +
                 std::to_string(newTag));
        return true;
    }
    bool ReversePipeTag(int16_t j, int16_t tag) override {
        log_.add("ReversePipeTag J" + std::to_string(jcts[j].number) + " " + std::to_string(tag));
        for (auto& t : jcts[j].pipes)
            if (std::abs(t) == std::abs(tag)) t = static_cast<int16_t>(-t);
        return true;
    }
    void UpdatePipeAreaForLoss(int16_t j, int32_t basis) override {
        log_.add("UpdatePipeAreaForLoss J" + std::to_string(jcts[j].number) + " " + std::to_string(basis));
    }
    float PipeElevationFeet(int16_t j, int16_t) const override { return jcts[j].elevationFeet; }
    std::string JctElevationUnits(int16_t j) const override { return jcts[j].elevationUnits; }
    std::string JctClosedBy(int16_t j) const override { return jcts[j].closedBy; }
    float ImageLeft(int16_t j) const override { return jcts[j].left; }
    float ImageTop(int16_t j) const override { return jcts[j].top; }
    float JctIconSize(int16_t j) const override { return jcts[j].size; }

private:
    CallLog& log_;
    PipeListModuleState& modelPipes_;
};

class FakeTagHolders : public PipeTagRegister,
                       public ModelScenarioTags,
                       public ModelBookmarks {
public:
    explicit FakeTagHolders(CallLog& log) : log_(log) {}
    std::vector<int16_t> usedTags;
    std::vector<int16_t> tagsUsedInParents;

    bool IsTagOKToUse(int16_t tag) const override {
        return tag >= 1 && tag <= 30000 && std::find(usedTags.begin(), usedTags.end(), tag) == usedTags.end();
    }
    void ChangeTag(int16_t oldTag, int16_t newTag, const std::string& path, int16_t) override {
        log_.add("Register " + std::to_string(oldTag) + "->" + std::to_string(newTag) + " " + path);
    }
    bool IsTagUsedInAParentScenario(int16_t tag) const override {
        return std::find(tagsUsedInParents.begin(), tagsUsedInParents.end(), tag) != tagsUsedInParents.end();
    }
    std::string CurrentScenarioPathName() const override { return "Base"; }
    void ChangeTagInCurrentScenario(ModelObjectType, int16_t o, int16_t n) override {
        log_.add("Scenario " + std::to_string(o) + "->" + std::to_string(n));
    }
    void ChangeTagInChildScenarios(ModelObjectType, int16_t o, int16_t n) override {
        log_.add("Children " + std::to_string(o) + "->" + std::to_string(n));
    }
    void RegisterObjectInScenarios(ModelObjectType, int16_t tag, const std::string& name) override {
        log_.add("Scenarios register " + std::to_string(tag) + " " + name);
    }
    void ChangeBookmarkTag(int16_t o, int16_t n, ModelObjectType) override {
        log_.add("Bookmarks " + std::to_string(o) + "->" + std::to_string(n));
    }

private:
    CallLog& log_;
};

class FakeGoalSeek : public GoalSeekTags {
public:
    explicit FakeGoalSeek(CallLog& log) : log_(log) {}
    void ChangeObjTag(ModelObjectType, int16_t o, int16_t n) override {
        log_.add("GoalSeek " + std::to_string(o) + "->" + std::to_string(n));
    }

private:
    CallLog& log_;
};

class FakeGroups : public ModelGroups {
public:
    explicit FakeGroups(CallLog& log) : log_(log) {}
    void ChangeObjTag(ModelObjectType, int16_t o, int16_t n) override {
        log_.add("Groups " + std::to_string(o) + "->" + std::to_string(n));
    }

private:
    CallLog& log_;
};

// Databases listed by source type; every one supplies the pipe materials.
class FakeDatabases : public EngineeringDatabases {
public:
    std::vector<DBSourceType> types;
    std::vector<std::string> files;
    int16_t NumDatabases() const override { return static_cast<int16_t>(types.size()); }
    std::string FileName(int16_t d) const override { return d >= 1 && d <= NumDatabases() ? files[d - 1] : ""; }
    DBSourceType SourceType(int16_t d) const override {
        return d >= 1 && d <= NumDatabases() ? types[d - 1] : DBSourceType::OtherUserFile;
    }
    bool IsDBFieldConnected(int16_t, int16_t section) const override { return section == DBSection::PipeMaterials; }
};

// The pipe list and settings a pipe fixture fills: none, the fixture's own.
struct PipeModelTestLists {
    PipeListModuleState* pipes = nullptr;
    PipesModelSettings* settings = nullptr;
};

// Fresh model and library for each test.
class PipeModelTest : public ::testing::Test {
protected:
    // The pipe list and the pipe settings of the model the fixture places its pipes in; a fixture above this folder
    // hands those of the model its code under test is handed, and with none handed the fixture's own are used.
    // The fixture empties the list and sets the settings' preferences to the built-in ones.
    using Lists = PipeModelTestLists;
    template <class Pieces>
    static Lists ListsOf(Pieces& pieces) {
        return {&pieces.PipeList, &pieces.Pipes};
    }
    explicit PipeModelTest(Lists lists = {})
        : pipeList(lists.pipes ? *lists.pipes : ownPipes_), pipeSettings(lists.settings ? *lists.settings : ownSettings_),
          answers(std::make_shared<platform::ScriptedAnswerer>()), answerScope_(answers) {
        pipeSettings.ParameterPrefs = ParameterPreferences{};
        pipeSettings.WorkspacePrefs = WorkspacePreferences{};
        pipeList.Pipes.assign(1, CPipe{});
        // The tests hold the pipes they added by reference while they add more.
        pipeList.Pipes.reserve(64);
        pipeList.NumPipes = 0;
        PipesState().PipeMaterials.assign(1, CPipeMaterial{});
        PipesState().NumPipeMaterials = 0;
        PipesState().WorkspaceRedrawNeeded = false;
    }
    ~PipeModelTest() override {
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
        PipesState().PipeMaterials.assign(1, CPipeMaterial{});
        PipesState().NumPipeMaterials = 0;
    }

private:
    // The pieces of the model the fixture stands for when no fixture above hands one.
    PipeListModuleState ownPipes_;
    PipesModelSettings ownSettings_;

protected:
    // The pipes of the fixture's model at positions 1..NumPipes, which the tests fill and hand to the code under
    // test, and that model's pipe settings.
    PipeListModuleState& pipeList;
    PipesModelSettings& pipeSettings;

    // For its scope addPipe fills the pipe list of another model (a test's second model) instead of the fixture's.
    class AddingPipesTo {
    public:
        AddingPipesTo(PipeModelTest& fixture, PipeListModuleState& pipes) : fixture_(fixture), before_(fixture.addTo_) {
            fixture_.addTo_ = &pipes;
        }
        ~AddingPipesTo() { fixture_.addTo_ = before_; }
        AddingPipesTo(const AddingPipesTo&) = delete;
        AddingPipesTo& operator=(const AddingPipesTo&) = delete;

    private:
        PipeModelTest& fixture_;
        PipeListModuleState* before_;
    };

    // Appends a pipe with that number and a straight polyline.
    CPipe& addPipe(int16_t number, float x1 = 0, float y1 = 0, float x2 = 100, float y2 = 0) {
        PipeListModuleState& pipes = *addTo_;
        pipes.Pipes.emplace_back();
        pipes.NumPipes = static_cast<int16_t>(pipes.Pipes.size() - 1);
        CPipe& pipe = pipes.Pipes.back();
        pipe.PipeIndex = pipes.NumPipes;
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
        pipe.AddVertex(0, x1, y1, 0);
        pipe.AddVertex(0, x2, y2, 0);
        return pipe;
    }

    // A pipe list of a model apart from the one in use, with pipes of those numbers at positions 1.., named by
    // their `names` where given.
    static PipeListModuleState heldPipes(const std::vector<int16_t>& numbers,
                                         const std::vector<std::string>& names = {}) {
        PipeListModuleState held;
        held.Pipes.resize(numbers.size() + 1);
        held.NumPipes = static_cast<int16_t>(numbers.size());
        for (size_t i = 1; i <= numbers.size(); ++i) {
            CPipe& pipe = held.Pipes[i];
            const bool was = pipe.SuspendUpdates(true);
            pipe.Number(numbers[i - 1]);
            if (i <= names.size()) pipe.Name(names[i - 1]);
            pipe.SuspendUpdates(was);
            pipe.PipeIndex = static_cast<int16_t>(i);
        }
        return held;
    }
    // Another model's pipes: P1 linked, as an optimized pipe, to P2 "Held Feed".
    static PipeListModuleState heldPipesWithALink() {
        PipeListModuleState held = heldPipes({1, 2}, {"", "Held Feed"});
        held.Pipes[1].OptimizeFlag = 5;
        held.Pipes[1].LinkData = 2;
        return held;
    }

    std::shared_ptr<platform::ScriptedAnswerer> answers;

private:
    platform::ScopedAnswerer answerScope_;
    // The list addPipe fills.
    PipeListModuleState* addTo_ = &pipeList;
};

}  // namespace pipetest
