// The workspace test model with what editing needs beside it: junction types that take special conditions, the
// pipes' view of the junctions, a fake of the window whose AddObjectsFromText really appends the objects of a
// selection text (as the window's routine does), and a recording fake of the shell.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/pipes/PipesState.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/system/Clipboard.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

namespace workspacetest {

// A generic type whose junctions take special conditions (condition 0 at start).
class SpecialCapableType : public CJctGenericTestType {
public:
    using CJctGenericTestType::CJctGenericTestType;
    // The base runs first because its answer for the special condition is then replaced: -1 for
    // type code 11, which leaves that type without support, and 0 for the others. The support flag
    // is derived from that value, so the two agree.
    void InitializeJctType(std::string& name, int16_t& maxPipes, int16_t& specialCondition) override {
        CJctGenericTestType::InitializeJctType(name, maxPipes, specialCondition);
        specialCondition = TypeCode() == 11 ? int16_t{-1} : int16_t{0};
        JctSupportsSpecialCondition = specialCondition >= 0;
    }
    // Set: writing a record runs out of memory.
    static inline bool outOfMemory = false;
    // The throw comes before the base builds anything, so a caller gets no partial record. The
    // flag is static and so hits each junction of this class until it is cleared, which EditTest
    // does in its destructor.
    std::string BuildJctTypeData(bool customOnly) override {
        if (outOfMemory) throw std::bad_alloc();
        return CJctGenericTestType::BuildJctTypeData(customOnly);
    }
};

// The code is a template argument so that each instantiation is a function without parameters, the
// form makerFor hands to the factory.
template <int16_t Code>
std::unique_ptr<CJctType> MakeSpecialCapableType() {
    return std::make_unique<SpecialCapableType>(Code);
}

// Answers questions from its public fields, which a test sets beforehand, and appends a short text
// to calls for the actions it records. Queries such as IsToolChecked leave no entry.
class RecordingShell : public WorkspaceEditShell {
public:
    std::vector<std::string> calls;
    // The model each "model changed" was for, and each clearing question, in order.
    std::vector<Model> changedModels;
    std::vector<Model> askedModels;
    bool confirm = true;
    bool active = true;
    bool minimised = false;
    bool saveAnswer = true;
    std::vector<int32_t> checkedTools;
    // The whole history of enabling, in order; toolEnabled reads the latest state out of it.
    std::vector<std::pair<int32_t, bool>> enabled;

    bool ConfirmClearResults(const Model& model) override {
        askedModels.push_back(model);
        calls.push_back("confirm clear");
        return confirm;
    }
    void ClearResultsAfterChange(const Model&) override { calls.push_back("clear results"); }
    // The flags are spelled into the entry: reset without ask gives "model changed reset", both
    // give "model changed reset ask". This fake never cancels.
    void MarkModelChanged(const Model& model, bool reset, bool ask, bool& cancelled) override {
        changedModels.push_back(model);
        calls.push_back(std::string("model changed") + (reset ? " reset" : "") + (ask ? " ask" : ""));
        cancelled = false;
    }
    bool IsToolChecked(int32_t id) override {
        for (int32_t t : checkedTools)
            if (t == id) return true;
        return false;
    }
    void SetToolEnabled(int32_t id, bool on) override { enabled.emplace_back(id, on); }
    bool IsWorkspaceActive() override { return active; }
    bool IsWorkspaceMinimised() override { return minimised; }
    bool SaveModel(const Model&) override {
        calls.push_back("save");
        return saveAnswer;
    }
    // The last state a tool was given; -1 never set.
    int toolEnabled(int32_t id) const {
        // The scan runs to the end without stopping at a match, so a later entry for the same tool
        // overrides an earlier one.
        int state = -1;
        for (const auto& [t, on] : enabled)
            if (t == id) state = on ? 1 : 0;
        return state;
    }
    // The whole text must match: "model changed" is not found when only "model changed reset" was
    // recorded.
    bool has(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }
};

// The window's fake: appending from a selection text reads the records back into the model the way the
// window's routine does (keeping the numbers, clearing the deletion marks); the pastes and the duplicate are
// recorded.
class AppendingActions : public RecordingActions {
public:
    explicit AppendingActions(Model model) : model_(model) {}

    // When not 0, AddObjectsFromText returns this status after recording the call and leaves both
    // the text and the model as they were.
    int16_t failAppend = 0;
    std::vector<std::string> edits;

    // The text holds three blocks in a fixed order: junctions, pipes, annotations. Each block is a
    // count line followed by that many records, and one cursor walks through them all, so a record
    // must take up exactly one line.
    void AddObjectsFromText(std::string& text, int16_t& status) override {
        edits.push_back("append");
        status = failAppend;
        if (failAppend != 0) return;
        // Lines end in CR LF. A text that ends with one gives no extra empty line, because the
        // loop stops once start reaches the end of the text.
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find("\r\n", start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 2;
        }
        text.clear();
        size_t at = 0;
        // Reads a count line and moves the cursor only if the key matches; otherwise the answer is
        // -1 and the line stays for the next block. One character after the key is skipped:
        // "NumberOfJunctions" has 17 letters, so the number is read from offset 18.
        const auto count = [&](const std::string& key) {
            if (at >= lines.size() || lines[at].rfind(key, 0) != 0) return -1;
            return std::stoi(lines[at++].substr(key.size() + 1));
        };
        const std::string path = model_.Files().ScenarioManager ? model_.Files().ScenarioManager->CurrentPathName() : std::string();
        const int junctions = count("NumberOfJunctions");
        // A text that does not begin with the junction count appends nothing. A missing pipe or
        // annotation count also gives -1, but there the loop simply runs zero times.
        if (junctions < 0) return;
        for (int k = 0; k < junctions; ++k) {
            const std::string& record = lines[at++];
            // Positions count from 1, so the new junction goes one past the present count: with 3
            // junctions it gets position 4.
            const auto position = static_cast<int16_t>(model_.JunctionList().NumJcts + 1);
            int16_t jctType = 0, readStatus = 0;
            COMPDATA::AddJunctionFromDataLine(model_.JunctionList(), model_.PipeGroups(), record, position, jctType, false, readStatus);
            model_.JunctionList().NumJcts = position;
            CJctCommon& added = *model_.JunctionList().Junctions[static_cast<size_t>(position)];
            // The load flag is on just for the parse. It goes off again before the renumbering is
            // announced, the same order addTypedJct keeps.
            added.SetLoadFlagForObj(true);
            added.ParseData(model_.PipeGroups(), model_.RawData(), record, false, 0);
            added.SetLoadFlagForObj(false);
            // This has to follow the parse, since the number it announces, and the one whose
            // deletion mark is cleared next, are those read from the record.
            WORKMOD::JunctionRenumbered(added);
            WORKMOD::WorkspaceState().JctTagRegister.UnDeleteTag(added.Number(), path);
        }
        const int pipes = count("NumberOfPipes");
        for (int k = 0; k < pipes; ++k) {
            const auto position = static_cast<int16_t>(model_.PipeList().NumPipes + 1);
            model_.PipeList().Pipes.emplace_back();
            model_.PipeList().NumPipes = position;
            // The reference is taken after the list has grown. It is the pipe at `position` as
            // long as the list holds an unused slot 0 and exactly NumPipes pipes after it.
            CPipe& added = model_.PipeList().Pipes.back();
            added.PipeIndex = position;
            added.ScenarioName = path;
            added.ParseData(model_.PipeGroups(), lines[at++], 0);
            WORKMOD::WorkspaceState().PipeTagRegister.UnDeleteTag(added.Number(), path);
        }
        const int annotations = count("NumberOfAnnotations");
        for (int k = 0; k < annotations; ++k) {
            CAnnotation& added = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateNew(OpenModel());
            added.ParseData(lines[at++]);
            // Appended annotations end up selected; the junction and pipe loops set no selection.
            added.Selected = true;
        }
    }
    void PasteFromClipboard() override { edits.push_back("paste new numbers"); }
    void CutSelection() override { edits.push_back("paste kept numbers"); }
    // The flag is written as 1 or 0, so a call with options and an increment of 10 is recorded as
    // "duplicate 1 10". Success is reported each time.
    void DuplicateSelection(bool withOptions, int16_t increment, int16_t& status) override {
        edits.push_back("duplicate " + std::to_string(withOptions) + " " + std::to_string(increment));
        status = 0;
    }
    void UndoMoveOrRotation(int16_t kind) override { edits.push_back("undo move " + std::to_string(kind)); }
    // Releases go to the inherited calls list and not to edits, so a test can check the edits
    // without these entries in between.
    void ReleaseJctLabel(int16_t j) override { calls.push_back("release jct label " + std::to_string(j)); }
    void ReleaseJctIconImage(int16_t j) override { calls.push_back("release icon " + std::to_string(j)); }

private:
    Model model_;
};

// Fixture that links the fakes and the special-capable types for the length of one test. It clears
// the shared undo, paste and display state both before and after, so that neither an earlier nor a
// later test sees it.
class EditTest : public WorkspaceTest {
protected:
    EditTest() : ends_(model.JunctionList()), endsLink_(&ends_), shellLink_(&shell), appendingLink_(&fake) {
        // Each code listed here needs its own case in makerFor, which otherwise answers with a
        // null maker.
        static constexpr int16_t kCodes[] = {1, 7, 9, 10, 11, 15, 17, 21, 26, 27};
        for (int16_t code : kCodes) makers_.push_back(std::make_unique<JctTypeFactory::Scoped>(code, makerFor(code)));
        WORKMOD::ClearUndoState();
        WORKMOD::RecordPastedObjects({}, {}, {});
        WORKMOD::WorkspaceState().LinkDisplayMode = 0;
        platform::system::clipboard().Clear();
    }
    // The body runs before the members are destroyed, so the type arrays are cleared while the
    // makers and links are still in place.
    ~EditTest() override {
        WORKMOD::ClearUndoState();
        WORKMOD::RecordPastedObjects({}, {}, {});
        WORKMOD::WorkspaceState().LinkDisplayMode = 0;
        SpecialCapableType::outOfMemory = false;
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        reset();
    }

    // The switch turns a run-time code into a template argument, which must be a constant; that is
    // why the cases are written out.
    static JctTypeFactory::Maker makerFor(int16_t code) {
        switch (code) {
            case 1: return &MakeSpecialCapableType<1>;
            case 7: return &MakeSpecialCapableType<7>;
            case 9: return &MakeSpecialCapableType<9>;
            case 10: return &MakeSpecialCapableType<10>;
            case 11: return &MakeSpecialCapableType<11>;
            case 15: return &MakeSpecialCapableType<15>;
            case 17: return &MakeSpecialCapableType<17>;
            case 21: return &MakeSpecialCapableType<21>;
            case 26: return &MakeSpecialCapableType<26>;
            case 27: return &MakeSpecialCapableType<27>;
            default: return nullptr;
        }
    }

    // A junction made the way the model reader makes one (its type lists kept), registered in the base scenario.
    int16_t addTypedJct(int16_t number, float left, float top, int16_t jctType = 1) {
        const auto position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        int16_t type = jctType, status = 0;
        // The record is empty, so the type, number and position are filled in by hand below, with
        // the load flag on as it is for a parsed record.
        COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, type, false, status);
        model.JunctionList().NumJcts = position;
        CJctCommon& added = *model.JunctionList().Junctions[static_cast<size_t>(position)];
        added.SetLoadFlagForObj(true);
        added.JctType = jctType;
        added.Number(number);
        added.ImageLeft(left);
        added.ImageTop(top);
        added.SetLoadFlagForObj(false);
        // Comes after the number is set, because the announcement and the tag register both work
        // from the new number.
        WORKMOD::JunctionRenumbered(added);
        WORKMOD::WorkspaceState().JctTagRegister.AddTag(number, kBase, jctType);
        return position;
    }

    // Junctions numbered `numbers` in a row 2000 apart and a pipe from each to the next with `pipeNumbers`,
    // connected at both ends.
    void buildChain(const std::vector<int16_t>& numbers, const std::vector<int16_t>& pipeNumbers) {
        // The first junction stands at left 2000, the second at 4000, all at top 1000. Their
        // positions are assumed to run from 1, so the chain must be built in a model without
        // junctions.
        for (size_t k = 0; k < numbers.size(); ++k) addTypedJct(numbers[k], 2000.0f * static_cast<float>(k + 1), 1000);
        for (size_t k = 0; k < pipeNumbers.size(); ++k) {
            // Pipe k joins positions k + 1 and k + 2, so there must be fewer pipe numbers than
            // junctions. The ends lie 240 right of and below the icon corners: the first pipe runs
            // from (2240, 1240) to (4240, 1240).
            const float x1 = 2000.0f * static_cast<float>(k + 1) + 240;
            const int16_t p = addPipe(pipeNumbers[k], {{x1, 1240}, {x1 + 2000, 1240}});
            WORKMOD::WorkspaceState().PipeTagRegister.AddTag(pipeNumbers[k], kBase, 0);
            connect(p, static_cast<int16_t>(k + 1), static_cast<int16_t>(k + 2));
        }
        // Labels placed as the workspace places them, so that records compare after an undo.
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).UpdateJctLabel(model.WorkspacePrefs(), true);
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pipe(p).UpdateLabel(model.WorkspacePrefs(), true);
    }

    // Writes the connection on both sides, as expectConnectionsConsistent demands. The upstream
    // junction lists the pipe with a minus sign and the downstream one without: pipe 5 is -5 at
    // its upstream junction and 5 at its downstream one.
    void connect(int16_t p, int16_t up, int16_t down) {
        pipe(p).UpstreamJctLabel = jct(up).Number();
        pipe(p).UpstreamJctIndex = up;
        pipe(p).DownstreamJctLabel = jct(down).Number();
        pipe(p).DownstreamJctIndex = down;
        jct(up).AddPipe(static_cast<int16_t>(-pipe(p).Number()), false, true);
        jct(down).AddPipe(pipe(p).Number(), false, true);
        // The pipes were added by number, so the indices are looked up afterwards for each place
        // of both junctions. The sign is dropped first because pipes are found by their positive
        // number.
        for (int16_t j : {up, down})
            for (int16_t at = 1; at <= jct(j).NumberOfPipes(); ++at)
                jct(j).PipeIndex(at, WORKMOD::PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(std::abs(jct(j).PipeNumber(at)))));
    }

    // The model as records, keyed by number: what an undo must give back exactly.
    std::vector<std::string> modelRecords() {
        std::vector<std::string> records;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) records.push_back("J" + jct(j).BuildData(false));
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) records.push_back("P" + pipe(p).BuildData());
        for (int16_t a = 1; a <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(); ++a)
            records.push_back("A" + WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(a)->BuildData());
        // Sorting makes the comparison independent of list order, so an undo may put objects back
        // at other positions. The leading letter keeps the three kinds apart.
        std::sort(records.begin(), records.end());
        return records;
    }

    // Every pipe's end junctions and every junction's pipes agree, by number and by index.
    void expectConnectionsConsistent() {
        // Checks from the pipes to the junctions and then back, since either side alone could miss
        // a connection recorded on one side only. A failing ASSERT leaves this function but not
        // the test that called it.
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            const CPipe& item = pipe(p);
            for (auto [label, index] : {std::pair{item.UpstreamJctLabel, item.UpstreamJctIndex},
                                        std::pair{item.DownstreamJctLabel, item.DownstreamJctIndex}}) {
                // Label 0 stands for an end without a junction and is passed over.
                if (label == 0) continue;
                const int16_t j = WORKMOD::JctIndexByNumberIn(model.JunctionList(), label);
                ASSERT_GT(j, 0) << "pipe " << item.Number() << " ends on missing junction " << label;
                // The stored index may carry a sign, so only its size is compared.
                EXPECT_EQ(std::abs(index), j) << "pipe " << item.Number();
                EXPECT_GT(jct(j).PipeConnectedAt(item.Number()), 0) << "pipe " << item.Number();
            }
        }
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            for (int16_t at = 1; at <= jct(j).NumberOfPipes(); ++at) {
                const int16_t number = static_cast<int16_t>(std::abs(jct(j).PipeNumber(at)));
                if (number == 0) continue;
                const int16_t p = WORKMOD::PipeIndexByNumberIn(model.PipeList(), number);
                ASSERT_GT(p, 0) << "junction " << jct(j).Number() << " lists missing pipe " << number;
                EXPECT_EQ(jct(j).PipeIndex(at), p);
                // The junction must be one of the pipe's two ends; a leftover entry for a pipe
                // that now ends elsewhere fails here.
                EXPECT_TRUE(pipe(p).UpstreamJctLabel == jct(j).Number() || pipe(p).DownstreamJctLabel == jct(j).Number());
            }
    }

    RecordingShell shell;
    AppendingActions fake{model};

private:
    // Members are built in the order declared and destroyed in reverse. The links below must
    // therefore stay after shell, fake and ends_, so that they never point at an object that is
    // not yet built or already gone.
    JunctionEnds ends_;
    Link<PipeEndJunctions>::Scoped endsLink_;
    Link<WorkspaceEditShell>::Scoped shellLink_;
    Link<WorkspaceActions>::Scoped appendingLink_;
    std::vector<std::unique_ptr<JctTypeFactory::Scoped>> makers_;
};

}  // namespace workspacetest
