#include "solver/setup/ModelPipesInUse.h"

#include "files/Model.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeSection.h"
#include "model/valves/ValveLinks.h"
#include "platform/Link.h"
#include "solver/setup/OwnModelTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace SOLVMOD {
namespace {

// Pipes numbered from `firstNumber` of the given inner diameters (ft) at positions 1.. of the list.
void fillPipes(PipeListModuleState& list, int16_t firstNumber, std::initializer_list<float> diameters) {
    list.Pipes.assign(1, CPipe{});
    for (float D : diameters) {
        CPipe& pipe = list.Pipes.emplace_back();
        pipe.PipeIndex = static_cast<int16_t>(list.Pipes.size() - 1);
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(static_cast<int16_t>(firstNumber + pipe.PipeIndex - 1));
        pipe.SuspendUpdates(was);
        pipe.ID(D);
        pipe.IDUnits("feet");
        pipe.OutputFlowPipe = 10.0 * D;
    }
    list.NumPipes = static_cast<int16_t>(list.Pipes.size() - 1);
}

// The program's junction pipes as app/Startup.cpp registers them: the open model's, asked at each call.
class OpenModelPipes final : public OpenModelPipeAccess {
public:
    PipeListModuleState& pipes() const override { return OpenModel().PipeList(); }
    CRawDataManager* RawData() const override { return OpenModel().RawData(); }
};

// The open model's pipes, taken aside for the test and given back after it, with the program's junction pipes
// registered and no valve pipes.
class ModelPipesInUseTest : public ::testing::Test {
protected:
    ModelPipesInUseTest() {
        std::swap(saved_.Pipes, model.PipeList().Pipes);
        std::swap(saved_.NumPipes, model.PipeList().NumPipes);
        fillPipes(model.PipeList(), 1, {1.0f});
    }
    ~ModelPipesInUseTest() override {
        std::swap(saved_.Pipes, model.PipeList().Pipes);
        std::swap(saved_.NumPipes, model.PipeList().NumPipes);
    }

    const Model model = OpenModel();
    Link<ValvePipeResults>::Scoped noValvePipes_{nullptr};

private:
    PipeListModuleState saved_;
    OpenModelPipes programPipes_;
    Link<JctPipeAccess>::Scoped programPipesLink_{&programPipes_};
};

// What the junction and valve code sees of the pipes: count, the index of pipe 21, the number of the pipe at 2,
// its diameter and pipe 1's flow.
struct Seen {
    int16_t count, indexOf21, numberAt2;
    double diameter2, flow1;
};
Seen seen() {
    return {JctPipes().NumPipes(), JctPipes().GetPipeIndexByNumber(21), JctPipes().PipeNumber(2),
            ValvePipes().IDFeet(2, 0), ValvePipes().OutputFlowPipe(1)};
}

TEST_F(ModelPipesInUseTest, TheModelHandedStandsInForTheOpenModelsPipesForItsScopeAlone) {
    OwnModel held, other;
    fillPipes(held.pipes, 20, {0.5f, 0.25f});
    fillPipes(other.pipes, 30, {2.0f, 3.0f, 4.0f});
    const Seen open{1, 0, 0, 0.0, 10.0};
    const Seen ofHeld{2, 2, 21, 0.25, 5.0};
    const Seen ofOther{3, 0, 31, 3.0, 20.0};
    const auto near = [](const Seen& a, const Seen& b) {
        EXPECT_EQ(a.count, b.count);
        EXPECT_EQ(a.indexOf21, b.indexOf21);
        EXPECT_EQ(a.numberAt2, b.numberAt2);
        EXPECT_NEAR(a.diameter2, b.diameter2, 1e-6);
        EXPECT_NEAR(a.flow1, b.flow1, 1e-6);
    };
    near(seen(), open);
    {
        const ModelPipesInUse inUse(held.model);
        near(seen(), ofHeld);
        {
            // A run of another model inside this one's scope reads its own, and gives this one's back.
            const ModelPipesInUse nested(other.model);
            near(seen(), ofOther);
        }
        near(seen(), ofHeld);
    }
    near(seen(), open);
}

// Handed the run's sections, the junctions read a pipe's working area from its section in the run, which an
// optimizer's trial resizes while the model pipe keeps its own; its own area, and a pipe the sections do not
// reach, stay the model pipe's.
TEST_F(ModelPipesInUseTest, APipesWorkingAreaIsItsSectionInTheRun) {
    OwnModel held;
    fillPipes(held.pipes, 20, {0.5f, 0.25f, 1.0f});
    const CPipe& second = held.pipes.Pipes[2];
    std::vector<PipeSection> sections{PipeSection{}, held.pipes.Pipes[1].OwnSection(), second.OwnSection()};
    sections[2] = second.ResizedSection(sections[2], {.IDFeet = 0.75});
    const double pi = 3.14159265358979;
    const ModelPipesInUse inUse(held.model, &sections);
    EXPECT_NEAR(JctPipes().Area(1, DiameterBasis::Solver), pi * 0.5 * 0.5 / 4.0, 1e-6);
    for (const int32_t basis : {DiameterBasis::Solver, DiameterBasis::SolverReduced})
        EXPECT_NEAR(JctPipes().Area(2, basis), pi * 0.75 * 0.75 / 4.0, 1e-6) << basis;
    EXPECT_DOUBLE_EQ(JctPipes().Area(2, DiameterBasis::Own), second.Area(DiameterBasis::Own));
    EXPECT_DOUBLE_EQ(JctPipes().Area(3, DiameterBasis::Solver), held.pipes.Pipes[3].Area(DiameterBasis::Solver));
}

// Pipes a caller registered of its own stay what the junctions and valves read.
TEST_F(ModelPipesInUseTest, PipesRegisteredByTheCallerStayInForce) {
    OwnModel held;
    fillPipes(held.pipes, 20, {0.5f, 0.25f});
    ModelPipeAccess registeredJunctionPipes(model.PipeList(), model.FoundationPiece());
    ModelValvePipes registeredValvePipes(model.PipeList());
    const Link<JctPipeAccess>::Scoped junctionPipes(&registeredJunctionPipes);
    const Link<ValvePipeResults>::Scoped valvePipes(&registeredValvePipes);
    const ModelPipesInUse inUse(held.model);
    EXPECT_EQ(&JctPipes(), &registeredJunctionPipes);
    EXPECT_EQ(&ValvePipes(), &registeredValvePipes);
}

}  // namespace
}  // namespace SOLVMOD
