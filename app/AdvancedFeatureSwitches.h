// The program-wide switches of the advanced features: the special valve curve (flow-parameter method), off
// until the advanced settings or a model's valve that uses the method turn it on; it stays on for the session.
#pragma once

#include "model/valves/ValveLinks.h"

namespace StartUp {

class AdvancedFeatureSwitches final : public SpecialValveCurve {
public:
    bool SpecialValveCurveSwitch() const override { return specialValveCurve_; }
    void SetSpecialValveCurveSwitch(bool on) override { specialValveCurve_ = on; }

private:
    bool specialValveCurve_ = false;
};

}  // namespace StartUp
