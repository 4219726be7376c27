// Test support of the set-up tests on the working model: the real junction type classes registered over the
// generic ones, and junctions and pipes placed in the model's own arrays.
#pragma once

#include "model/components/CJctOrifice.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "platform/Prompt.h"
#include "solver/setup/ModelNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <memory>
#include <utility>
#include <vector>

namespace SOLVMOD {

// Working models of the real junction type classes, built with the model's own calls.
class RealModelTest : public JunctionTest {
protected:
    RealModelTest() {
        const std::pair<int16_t, JctTypeFactory::Maker> makers[] = {
            {1, &MakeJctBranch},         {2, &MakeJctTank},         {3, &MakeJctFlowKnown},
            {4, &MakeJctPressureKnown},  {6, &MakeJctElbow},        {8, &MakeJctValve},
            {9, &MakeJctControlValve},   {12, &MakeJctOrifice},     {17, &MakeJctCompressor},
            {10, &MakeJctCheckValve},     {21, &MakeJctReliefValve},
        };
        for (const auto& [code, maker] : makers) real_.push_back(std::make_unique<JctTypeFactory::Scoped>(code, maker));
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    ~RealModelTest() override {
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
    }

    // A junction of the type numbered `number`, placed at the next index.
    CJctCommon& add(int16_t type, int16_t number) {
        const auto index = static_cast<int16_t>(model.JunctionList().Junctions.size());
        std::shared_ptr<CJctCommon> jct(junction(type, number, index).release());
        model.JunctionList().Junctions.push_back(jct);
        model.JunctionList().NumJcts = index;
        return *jct;
    }
    // A pipe numbered `number` drawn from the junction at index `from` to the one at `to`.
    CPipe& connect(int16_t number, int16_t from, int16_t to) {
        model.PipeList().Pipes.emplace_back();
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.PipeIndex = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
        pipe.UpstreamJctLabel = model.JunctionList().Junctions[static_cast<size_t>(from)]->Number();
        pipe.DownstreamJctLabel = model.JunctionList().Junctions[static_cast<size_t>(to)]->Number();
        model.PipeList().NumPipes = pipe.PipeIndex;
        pipes.add(number);
        for (auto [index, tag] : {std::pair{from, static_cast<int16_t>(-number)}, std::pair{to, number}}) {
            CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(index)];
            jct.AddPipe(tag, false, false);
            jct.SpecificJunctionType()->NumJctTypePipes = jct.NumberOfPipes();
        }
        return pipe;
    }
    template <class Type>
    static Type& as(CJctCommon& jct) {
        return *dynamic_cast<Type*>(jct.SpecificJunctionType());
    }
    // The model as the set-up sees it, connected as a run connects it.
    SetupNetwork load() {
        SetConnectionData(model, 0, 0);
        SetupNetwork net;
        LoadSetupNetworkFromModel(net, model);
        return net;
    }

    // The open model, whose arrays the tests fill and the set-up reads.
    const Model model = OpenModel();
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};

private:
    std::vector<std::unique_ptr<JctTypeFactory::Scoped>> real_;
};

}  // namespace SOLVMOD
