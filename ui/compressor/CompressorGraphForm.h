// "Compressor/Fan Curve": one database compressor's curves against an operating point.
#pragma once

#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <string>

class CJctCompressor;
class CRawDataSet;

class CompressorGraphForm : public platform::ui::Form {
public:
    CompressorGraphForm();

    // Set by the caller before ShowForm.
    CJctCompressor* Compressor = nullptr;
    std::string CustomName;
    // The basis junction's number and name as the search window lists it.
    std::string OperatingPumpText;
    // The current configuration's table (null when it has none).
    const CRawDataSet* RawData = nullptr;
    float OperatingFlow = 0.0f;
    int16_t OperatingFlowType = 0;
    float OperatingPressure = 0.0f;
    float OperatingDensity = 0.0f;
    // 0 the user's preferred units, 1 the compressor's own.
    int16_t ParameterSource = 1;

    platform::graph::Graph GRA_Compressor{this, "GRA_Compressor"};
    platform::ui::CommandButton BTN_PrintGraph{this, "BTN_PrintGraph"};
    platform::ui::CommandButton BTN_Copy{this, "BTN_Copy"};
    platform::ui::CommandButton BTN_CustomGraph{this, "BTN_CustomGraph"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};

    // Draws the curves and shows the window modally.
    void ShowForm();
    void DrawCompressorCurves();
    // "Custom Pump: " and the name, then "Operating Pump: " and the basis when both fit in 80 characters.
    static std::string GraphTitle(const std::string& customName, const std::string& operatingPump);
};
