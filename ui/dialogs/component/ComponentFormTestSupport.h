// Test support of the component dialog tests: the component junction types registered, model pipes of chosen
// inner diameters (the dialogs read the pipe areas from the model's pipe list) and a junction between two of them.
#pragma once

#include "ui/common/Junction.h"
#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "model/components/CJctGenComp.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctSpray.h"
#include "model/components/CJctVenturi.h"
#include "files/Model.h"
#include "model/pipes/CPipe.h"

#include <memory>

class ComponentFormTest : public JunctionFormTest {
protected:
    ComponentFormTest()
        : orifice_(CJctOrifice::kTypeCode, &MakeJctOrifice),
          venturi_(CJctVenturi::kTypeCode, &MakeJctVenturi),
          screen_(CJctScreen::kTypeCode, &MakeJctScreen),
          genComp_(CJctGenComp::kTypeCode, &MakeJctGenComp),
          spray_(CJctSpray::kTypeCode, &MakeJctSpray),
          hex_(code(JctTypeCode::HeatExchanger), &MakeJctHeatExch) {
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
    }
    ~ComponentFormTest() override {
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
    }
    // A model pipe of that number and inner diameter in feet (0: no diameter, so no area).
    void modelPipe(int16_t number, float idFeet) {
        model.PipeList().Pipes.emplace_back();
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.PipeIndex = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        pipe.Number(number);
        pipe.ID(idFeet);
        pipe.IDUnits("feet");
        pipe.UpdateAreaAndDependents(0, true);
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
    }
    // A junction numbered 4 at index 1 between pipe 6 (in) and pipe 7 (out) of those diameters in feet; a
    // diameter below 0 leaves that pipe out.
    std::shared_ptr<CJctCommon> between(int16_t jctType, float upFeet, float downFeet) {
        auto jct = place(jctType, 4, 1);
        std::vector<int16_t> tags;
        if (upFeet >= 0) {
            modelPipe(6, upFeet);
            tags.push_back(6);
        }
        if (downFeet >= 0) {
            modelPipe(7, downFeet);
            tags.push_back(-7);
        }
        attach(*jct, tags);
        // The model's own pipe access sees the same areas, so that the junction's recomputed loss agrees.
        for (int16_t tag : tags) {
            const float d = tag == 6 ? upFeet : downFeet;
            FakePipes::Pipe& pipe = pipes.at(pipes.GetPipeIndexByNumber(static_cast<int16_t>(tag < 0 ? -tag : tag)));
            pipe.area = pipe.reducedArea = kQuarterPi * d * d;
        }
        jct->InitialPressureType = 1;
        return jct;
    }
    template <class T>
    static T& typeOf(CJctCommon& jct) {
        return dynamic_cast<T&>(*jct.SpecificJunctionType());
    }
    static constexpr double kQuarterPi = 0.7853981633974483;

private:
    JctTypeFactory::Scoped orifice_, venturi_, screen_, genComp_, spray_, hex_;
};
