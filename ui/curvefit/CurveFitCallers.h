// What the curve-fit dialog reads from and writes back to the junction dialog that opens it for a loss,
// pressure-ratio, heat-rate or relief-valve Cv curve. The junction dialogs implement it over their working
// junction; the curve-fit dialog never reaches the junction any other way.
#pragma once

#include "foundation/CRawDataSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::ui {
class Form;
}

// The loss-curve members of a valve or component junction type.
struct CurveFitLossCurve {
    int16_t FlowType = 0;
    std::string FlowUnits;
    int16_t PressureType = 1;
    std::string PressureUnits;
    int16_t CurveFitType = 1;
    int16_t NumCurveFitConsts = 0;
    std::array<float, 5> CurveFitConstant{};
    float MaxGraphX = 0.0f;
};

// The heat-rate curve members of a heat exchanger.
struct CurveFitHeatRateCurve {
    int16_t HeatRateFlowType = 0;
    std::string HeatRateFlowUnits;
    std::string HeatRateCurveUnits;
    int16_t HeatRateCurveFitType = 1;
    int16_t NumHeatRateCurveFitConsts = 0;
    std::array<float, 5> HeatRateCurveFitConstant{};
    float HeatRateMaxGraphX = 0.0f;
};

class CurveFitJunctionDialog {
public:
    virtual ~CurveFitJunctionDialog() = default;
    // The calling dialog's window, owner of the modal curve-fit dialog.
    virtual platform::ui::Form& OwnerForm() = 0;
    // JctTypeName of the working junction's type object, and the working junction's type code.
    virtual std::string JctTypeName() const = 0;
    virtual int16_t JctType() const = 0;
    // Whether the calling dialog's loss option OPT_Loss(index) is selected.
    virtual bool LossOptionSelected(int index) const = 0;
    // The calling dialog's temporary raw data sets; the curve-fit dialog creates them when absent.
    virtual std::unique_ptr<CRawDataSet>& TempRawDataObj() = 0;
    virtual std::unique_ptr<CRawDataSet>& TempHeatRawDataObj() = 0;
    // The working junction's curve members.
    virtual CurveFitLossCurve& LossCurve() = 0;
    virtual CurveFitHeatRateCurve& HeatRateCurve() = 0;
};

// The compressor dialog that opens the curve-fit dialog on its configurations: the X-Y data it holds for a
// configuration (possibly edited and not yet stored), as a data-set text with its temporary object index and
// slot; an empty text and slot 0 when it holds none, and the configuration's shared set is read instead.
class CurveFitCompressorDialog {
public:
    virtual ~CurveFitCompressorDialog() = default;
    virtual std::string GetRawDataString(int16_t configNumber, int16_t& tempObjIndex, int16_t& slot) const = 0;
};
