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
        PipeListState().Pipes.assign(1, CPipe{});
        PipeListState().NumPipes = 0;
        JunctionsState().Junctions.assign(1, nullptr);
        JunctionsState().NumJcts = 0;
    }
    ~RealModelTest() override {
        PipeListState().Pipes.assign(1, CPipe{});
        PipeListState().NumPipes = 0;
        JunctionsState().Junctions.assign(2, nullptr);
        JunctionsState().NumJcts = 0;
    }

    // A junction of the type numbered `number`, placed at the next index.
    CJctCommon& add(int16_t type, int16_t number) {
        const auto index = static_cast<int16_t>(JunctionsState().Junctions.size());
        std::shared_ptr<CJctCommon> jct(junction(type, number, index).release());
        JunctionsState().Junctions.push_back(jct);
        JunctionsState().NumJcts = index;
        return *jct;
    }
    // A pipe numbered `number` drawn from the junction at index `from` to the one at `to`.
    CPipe& connect(int16_t number, int16_t from, int16_t to) {
        PipeListState().Pipes.emplace_back();
        CPipe& pipe = PipeListState().Pipes.back();
        pipe.PipeIndex = static_cast<int16_t>(PipeListState().Pipes.size() - 1);
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
        pipe.UpstreamJctLabel = JunctionsState().Junctions[static_cast<size_t>(from)]->Number();
        pipe.DownstreamJctLabel = JunctionsState().Junctions[static_cast<size_t>(to)]->Number();
        PipeListState().NumPipes = pipe.PipeIndex;
        pipes.add(number);
        for (auto [index, tag] : {std::pair{from, static_cast<int16_t>(-number)}, std::pair{to, number}}) {
            CJctCommon& jct = *JunctionsState().Junctions[static_cast<size_t>(index)];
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
        SetConnectionData(0, 0);
        SetupNetwork net;
        LoadSetupNetworkFromModel(net);
        return net;
    }

    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};

private:
    std::vector<std::unique_ptr<JctTypeFactory::Scoped>> real_;
};

}  // namespace SOLVMOD
