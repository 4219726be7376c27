// The model's analysis settings as the junction types read them: the analysis kind and the extended-time start.
#pragma once

#include "platform/Link.h"

#include <cstdint>

// The model's analysis settings: MDI_Form.AnalysisType and the extended-time start of TransientControl.
class JctRunSettings {
public:
    virtual ~JctRunSettings() = default;
    // 0 an extended-time analysis, 1 steady state only.
    virtual int16_t AnalysisType() const = 0;
    // The extended-time start time, seconds.
    virtual double TransientStartSeconds() const = 0;
};
// Without run settings a model is steady state only: the extended-time checks then pass.
inline constexpr int16_t kSteadyStateAnalysis = 1;
inline constexpr int16_t kExtendedTimeAnalysis = 0;

// The analysis type and start time in force (steady state and 0 s without settings).
int16_t ModelAnalysisType();
double ModelTransientStartSeconds();
