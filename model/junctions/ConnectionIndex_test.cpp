// The number look-ups and the icon grid answer what the scans they replace answered: connections found through
// the grid of icon squares against each junction testing every pipe and each free pipe end testing every
// junction; the number indexes of the pipe and junction lists against a scan from the front, through renumbering,
// removal, duplicates and lists rebuilt behind their backs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/junctions/JctTestSupport.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace connection_index_tests {

// Left and top are the upper left corner of the icon, in the same units as the ends of a Line, so
// a default icon at 1000 reaches to 1480.
struct Icon {
    int16_t type;
    int16_t number;
    float left, top;
    float imageSize;  // -1 the default icon (480 twips), 0.5 half of it
};
struct Line {
    int16_t number;
    float x1, y1, x2, y2;
};
struct Layout {
    const char* what;
    std::vector<Icon> icons;
    std::vector<Line> lines;
};

// The junctions and pipes as their connections left them.
struct Connections {
    std::vector<std::vector<int16_t>> jctTags;
    std::vector<std::vector<int16_t>> pipeEnds;  // upstream label and index, downstream label and index
    bool operator==(const Connections&) const = default;
};

class ConnectionIndexTest : public JunctionTest {
protected:
    // The model piece of the fixture's pipes and junctions: they take no curve of data.
    FoundationModelModuleState noRawData;
    // clearModel runs in the constructor body, after the members, so the links are already in
    // place; the destructor body likewise empties the lists while the links still stand.
    ConnectionIndexTest() : junctionEnds_(junctionList), pipes_(&pipesAccess_), ends_(&junctionEnds_) { clearModel(); }
    ~ConnectionIndexTest() override { clearModel(); }

    // Both lists count from 1. Pipes keeps one unused CPipe at position 0, so NumPipes is the size
    // less one; code that changes the vector has to set NumPipes again.
    void clearModel() {
        COMPDATA::ClearJunctionTypeArrays(junctionList);
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
    }
    void build(const Layout& layout) {
        clearModel();
        for (const Icon& icon : layout.icons) {
            ++junctionList.NumJcts;
            int16_t status = 0, type = icon.type;
            COMPDATA::AddJunctionFromDataLine(junctionList, BuiltInPipesModelSettings(), "", junctionList.NumJcts, type, false, status);
            CJctCommon& jct = *junctionList.Junctions[static_cast<size_t>(junctionList.NumJcts)];
            // The number comes from the layout and need not match the position. It is set with the
            // load flag on, which is taken off again before the icon is placed.
            jct.SetLoadFlagForObj(true);
            jct.Number(icon.number);
            jct.SetLoadFlagForObj(false);
            jct.ImageLeft(icon.left);
            jct.ImageTop(icon.top);
            if (icon.imageSize >= 0) jct.ImageSize(icon.imageSize);
        }
        for (const Line& line : layout.lines) {
            pipeList.Pipes.emplace_back();
            pipeList.NumPipes = static_cast<int16_t>(pipeList.Pipes.size() - 1);
            CPipe& pipe = pipeList.Pipes.back();
            pipe.PipeIndex = pipeList.NumPipes;
            const bool was = pipe.SuspendUpdates(true);
            pipe.Number(line.number);
            pipe.SuspendUpdates(was);
            pipe.AddVertex(0, line.x1, line.y1, 0);
            pipe.AddVertex(0, line.x2, line.y2, 0);
        }
    }
    Connections connections() {
        Connections c;
        for (int16_t i = 1; i <= junctionList.NumJcts; ++i) c.jctTags.push_back(tags(*junctionList.Junctions[static_cast<size_t>(i)]));
        for (int16_t i = 1; i <= pipeList.NumPipes; ++i) {
            const CPipe& p = pipeList.Pipes[static_cast<size_t>(i)];
            c.pipeEnds.push_back({p.UpstreamJctLabel, p.UpstreamJctIndex, p.DownstreamJctLabel, p.DownstreamJctIndex});
        }
        return c;
    }
    // The connection pass as it was: each junction tests every pipe, each pipe end every junction.
    void connectByScanning(bool fastCheck) {
        // All junctions take their pipes before the first pipe looks for its junctions; keep this
        // order, as the result is the yardstick for UpdateAllConnections.
        for (int16_t i = 1; i <= junctionList.NumJcts; ++i) junctionList.Junctions[static_cast<size_t>(i)]->SetConnectedPipes(fastCheck);
        for (int16_t i = 1; i <= pipeList.NumPipes; ++i) pipeList.Pipes[static_cast<size_t>(i)].SetConnectedJcts(fastCheck);
    }

private:
    // Members are set up in the order declared here: the two Scoped links take the addresses of
    // junctionEnds_ and pipesAccess_, so these have to stay above them, and the links go first on
    // destruction.
    JunctionEnds junctionEnds_;
    // The junctions scan the model's pipes, as the program's link has them scan the open model's.
    ModelPipeAccess pipesAccess_{pipeList, noRawData};
    Link<JctPipeAccess>::Scoped pipes_;
    Link<PipeEndJunctions>::Scoped ends_;
};

Layout randomCrowd() {
    Layout layout{"a crowd of icons of three sizes with pipes between random points and icon corners", {}, {}};
    std::mt19937 random(55);
    std::uniform_real_distribution<float> at(0.0f, 4000.0f);
    const float sizes[] = {-1.0f, 0.5f, 3.0f};
    // Numbers run from 101 to 160, every fourth icon has type 5, and the sizes take turns: icon 1
    // gets 0.5, icon 2 gets 3 and icon 3 the default.
    for (int16_t i = 1; i <= 60; ++i)
        layout.icons.push_back({static_cast<int16_t>(i % 4 == 0 ? 5 : 1), static_cast<int16_t>(100 + i), at(random),
                                at(random), sizes[i % 3]});
    for (int16_t i = 1; i <= 150; ++i) {
        // The 150 pipes share the 60 icons by remainder: pipe 63 takes icons[3], which is junction
        // 104, and starts on its upper left corner.
        const Icon& icon = layout.icons[static_cast<size_t>(i % 60)];
        // Every third pipe starts on an icon's corner, where the edges of the test count.
        const float x1 = i % 3 == 0 ? icon.left : at(random), y1 = i % 3 == 0 ? icon.top : at(random);
        layout.lines.push_back({i, x1, y1, at(random), at(random)});
    }
    return layout;
}

TEST_F(ConnectionIndexTest, TheIconGridConnectsWhatTestingEveryPipeAndJunctionConnected) {
    // The coordinates lean on the default icon of 480: at 1000 it ends at 1480, so 1240 is its
    // middle and 1480 its far edge. Two icons at 0 and 300 share the strip from 300 to 480, where
    // the ends at 400 and 350 lie. nextafter gives the closest float beyond an edge, the smallest
    // miss that can be written.
    const std::vector<Layout> layouts = {
        {"icons on top of each other",
         {{1, 1, 1000, 1000, -1}, {1, 2, 1000, 1000, -1}, {1, 3, 3000, 1000, -1}},
         {{10, 1240, 1240, 3240, 1240}, {11, 3100, 1100, 1100, 1100}}},
        {"a pipe ending where two icons overlap, and a pipe on both of them",
         {{1, 5, 0, 0, -1}, {1, 6, 300, 300, -1}, {1, 7, 2000, 0, -1}},
         {{3, 400, 400, 2100, 100}, {4, 100, 100, 700, 700}, {5, 2200, 200, 350, 350}}},
        {"ends exactly on the edges and corners of an icon, and just past them",
         {{1, 1, 1000, 1000, -1}, {1, 2, 5000, 5000, -1}},
         {{1, 1000, 1000, 5000, 5000}, {2, 1480, 1480, 5480, 5480}, {3, 1480, 1000, 5000, 5480},
          {4, std::nextafter(1480.0f, 2000.0f), 1200, 5200, std::nextafter(5000.0f, 0.0f)}}},
        {"free ends, negative and far coordinates, a pipe with both ends on one icon",
         {{1, 1, -3000, -3000, -1}, {1, 2, 1e7f, 1e7f, -1}, {1, 3, 0, 0, -1}},
         {{1, -2900, -2900, 1e7f + 10, 1e7f + 10}, {2, 50, 50, 60, 60}, {3, 9000, 9000, 100, 100}}},
        {"two-pipe junctions offered more pipes than they take",
         {{5, 1, 0, 0, -1}, {1, 2, 3000, 0, -1}, {1, 3, 0, 3000, -1}, {1, 4, 3000, 3000, -1}},
         {{1, 3100, 100, 100, 100}, {2, 100, 3100, 100, 100}, {3, 3100, 3100, 100, 100}}},
        randomCrowd(),
    };
    for (const Layout& layout : layouts)
        for (bool fastCheck : {false, true}) {
            SCOPED_TRACE(std::string(layout.what) + (fastCheck ? ", fast check" : ""));
            build(layout);
            connectByScanning(fastCheck);
            // A second pass starts from connections already made, as the fast check expects.
            connectByScanning(fastCheck);
            const Connections scanned = connections();
            // The model is built anew for each of the two ways, so the second cannot profit from
            // connections the first has made.
            build(layout);
            COMPDATA::UpdateAllConnections(pipeList, junctionList, noRawData, fastCheck);
            COMPDATA::UpdateAllConnections(pipeList, junctionList, noRawData, fastCheck);
            EXPECT_EQ(connections(), scanned);
        }
}

// The look-ups as they were: the first position from the front.
int16_t pipeIndexByScan(const PipeListModuleState& pipes, int16_t number) {
    if (number == 0) return 0;
    // The sign of a pipe number is dropped, so -3 finds pipe 3. The work is done in int because
    // 32768, the magnitude of -32768, does not fit in int16_t.
    const int magnitude = std::abs(static_cast<int>(number));
    // The smaller of count and stored entries bounds the scan: with 19 pipes stored and NumPipes
    // lowered to 10, positions 11 to 19 are out of reach. An empty vector gives -1, and the loop
    // does not run.
    const int last = std::min<int>(pipes.NumPipes, static_cast<int>(pipes.Pipes.size()) - 1);
    for (int i = 1; i <= last; ++i)
        if (pipes.Pipes[static_cast<size_t>(i)].Number() == magnitude) return static_cast<int16_t>(i);
    return 0;
}

int16_t jctIndexByScan(const JunctionsModelModuleState& junctions, int16_t number) {
    // Unlike pipes, junction numbers are compared with their sign, and an empty position is
    // stepped over rather than read.
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i)
        if (junctions.Junctions[static_cast<size_t>(i)] && junctions.Junctions[static_cast<size_t>(i)]->Number() == number) return i;
    return 0;
}

// The open model's number look-ups against scans of its lists.
void expectLookupsAsScans(const PipeListModuleState& pipeList, const JunctionsModelModuleState& junctionList,
                          const std::string& step) {
    SCOPED_TRACE(step);
    // The range covers each number the steps hand out, the highest being 67, and also numbers
    // nobody holds, negative ones and 0.
    for (int n = -3; n <= 70; ++n) {
        const auto number = static_cast<int16_t>(n);
        ASSERT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, number), pipeIndexByScan(pipeList, number)) << "pipe " << n;
        ASSERT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, number), jctIndexByScan(junctionList, number)) << "junction " << n;
    }
    for (int16_t number : {int16_t{-32768}, int16_t{32767}}) {
        ASSERT_EQ(WORKMOD::PipeIndexByNumberIn(pipeList, number), pipeIndexByScan(pipeList, number));
        ASSERT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, number), jctIndexByScan(junctionList, number));
    }
}

TEST_F(ConnectionIndexTest, NumberLookupsAnswerAsAScanFromTheFront) {
    Layout layout{"", {}, {}};
    for (int16_t i = 1; i <= 20; ++i) {
        // The junction at position i has number i + 30 and the pipe i + 40, so a look-up that
        // returned a number for a position would show.
        layout.icons.push_back({1, static_cast<int16_t>(i + 30), 0, 0, -1});
        layout.lines.push_back({static_cast<int16_t>(i + 40), 0, 0, 0, 0});
    }
    build(layout);
    // These references point at entries of the lists and are used in the second step only, before
    // later steps erase, replace or add entries.
    CPipe& pipe5 = pipeList.Pipes[5];
    CJctCommon& jct5 = *junctionList.Junctions[5];
    auto withoutUpdates = [](CPipe& pipe, int16_t number) {
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
    };
    auto loading = [](CJctCommon& jct, int16_t number) {
        jct.SetLoadFlagForObj(true);
        jct.Number(number);
        jct.SetLoadFlagForObj(false);
    };
    // Each step works on what the steps before it left, so their order matters. The pipe at
    // position 9 takes 44 while position 4 still holds it, and the look-up has to stay with 4;
    // once position 4 becomes 61 the answer moves to 9. Position 2 taking 60 pulls that answer
    // forward from 20 to 2.
    const struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"as built", [&] {}},
        {"a pipe and a junction renumbered", [&] { withoutUpdates(pipe5, 3); loading(jct5, 2); }},
        {"a number held twice, the later copy first renumbered",
         [&] { withoutUpdates(pipeList.Pipes[9], 44); withoutUpdates(pipeList.Pipes[2], 60); loading(*junctionList.Junctions[12], 33); }},
        {"the first of two holders renumbered away", [&] { withoutUpdates(pipeList.Pipes[4], 61); loading(*junctionList.Junctions[3], 62); }},
        {"a junction removed (the last moves into its place)", [&] { COMPDATA::RemoveJunctionFromTypeArray(junctionList, 7, false); }},
        {"the last junction removed", [&] { COMPDATA::RemoveJunctionFromTypeArray(junctionList, junctionList.NumJcts, false); }},
        {"a pipe entry overwritten by a copy of another", [&] { pipeList.Pipes[6] = pipeList.Pipes[15]; }},
        {"a pipe entry taken out of the middle", [&] {
             // Taking out position 3 moves each later pipe one place forward, so what was at 20 is
             // now at 19 although its number is unchanged.
             pipeList.Pipes.erase(pipeList.Pipes.begin() + 3);
             pipeList.NumPipes = static_cast<int16_t>(pipeList.Pipes.size() - 1);
         }},
        {"the pipe count lowered with the entries kept", [&] { pipeList.NumPipes = 10; }},
        {"and raised again", [&] { pipeList.NumPipes = static_cast<int16_t>(pipeList.Pipes.size() - 1); }},
        {"a junction entry replaced by a new junction", [this] {
             int16_t status = 0, type = 1;
             // Position 4 already holds a junction. The new one takes its place without this step
             // touching NumJcts, so the count gives no hint of the change.
             COMPDATA::AddJunctionFromDataLine(junctionList, BuiltInPipesModelSettings(), "", 4, type, false, status);
             junctionList.Junctions[4]->SetLoadFlagForObj(true);
             junctionList.Junctions[4]->Number(junctionList, noRawData.RawDataManager.get(), 65);
             junctionList.Junctions[4]->SetLoadFlagForObj(false);
         }},
        {"pipes appended", [&] {
             // 41 is already held by position 1, so the copy appended at position 22 must not win;
             // 66 and 67 are new.
             for (int16_t n : {66, 67, 41}) {
                 pipeList.Pipes.emplace_back();
                 pipeList.NumPipes = static_cast<int16_t>(pipeList.Pipes.size() - 1);
                 withoutUpdates(pipeList.Pipes.back(), n);
             }
         }},
        {"the model rebuilt with the same counts and other numbers", [&] {
             Layout other{"", {}, {}};
             // The counts are read before build clears them. Junctions get their own position as
             // number and pipes the position plus one, so each list keeps its length while its
             // numbers change.
             for (int16_t i = 1; i <= junctionList.NumJcts; ++i) other.icons.push_back({1, static_cast<int16_t>(i), 0, 0, -1});
             for (int16_t i = 1; i <= pipeList.NumPipes; ++i) other.lines.push_back({static_cast<int16_t>(i + 1), 0, 0, 0, 0});
             build(other);
         }},
        {"everything cleared", [&] { clearModel(); }},
    };
    for (const Step& step : steps) {
        step.change();
        expectLookupsAsScans(pipeList, junctionList, step.what);
    }
}

}  // namespace connection_index_tests
