// The parameter and workspace preference records that the pipe and junction models read; the settings layer
// fills both from the settings file.
#pragma once

#include <cstdint>
#include <string>

#include "units/ParameterUnitPreferences.h"

struct ParameterPreferences : ParameterUnitPreferences {
    // "Loss Model=": the friction model of new pipes, 0..9 (0 absolute roughness).
    int16_t LossModel = 0;
    // "PipeDesign= ", "PipeDesignLosses= ", "PipeDesignHeatTransfer= ": multipliers, neutral 1.
    float PipeDesign = 1;
    float PipeDesignLosses = 1;
    float PipeDesignHeatTransfer = 1;
    // "Default Elevation= ": the elevation of new junctions and of pipe ends without a junction.
    float DefaultElevation = 0;
    std::string DefaultElevationUnits = "None";
    // "Elevation Specified= ": 0 new junctions start without an elevation, 1 with the default elevation, 2 with the
    // elevation last entered in a junction dialog.
    int16_t ElevationSpecified = 0;

    // New junctions and empty elevation boxes take the default elevation only when it is asked for and has a unit.
    bool PresetsElevation() const {
        return ElevationSpecified != 0 && !DefaultElevationUnits.empty() && DefaultElevationUnits != "None";
    }
    // With "use the most recent", the elevation a junction dialog applied becomes the next default.
    void RememberRecentElevation(float elevation, const std::string& units) {
        if (ElevationSpecified != 2) return;
        DefaultElevation = elevation;
        DefaultElevationUnits = units;
    }
    // The flow type given to new boundary flows: 1 mass flow.
    int16_t DefaultFlowType = 1;
    // "TeeLossType": the loss model of new tees and wyes (0 Noriel 2.0, 1 detailed, 2 simple, no loss).
    int16_t PreferredTeeLossType = 2;
};

// The workspace preference group. Fields that the models read carry the names they were first given:
// LabelColor is "JunctionLabelColor", LabelFont* the "Workspace Font" keys, IconSizePercent "Junction Size",
// FlowDirectionSymbol "PipeArrow", ShowFlowMarks "Use Flow Symbols", FlowMarkDown "Inflow", FlowMarkUp
// "Outflow", ClosedSymbolPipes "Pipes", ClosedSymbolJunctions "Junctions", the four Thickness* fields
// "Thickness Parameters".
struct WorkspacePreferences {
    std::string LabelFontName = "Arial";
    float LabelFontSize = 8;
    bool LabelFontBold = false;
    bool LabelFontItalic = false;
    int32_t LabelColor = 0;
    int32_t PipeLabelColor = 0;
    // Backgrounds of the base, child, grandchild and disconnected scenarios; colours red + 256 green + 65536 blue.
    int32_t WorkspaceColor = 16777215;
    int32_t WorkspaceChildColor = 16777215;
    int32_t WorkspaceGrandChildColor = 16777215;
    int32_t WorkspaceOptimizedColor = 16777215;
    int32_t UndefinedColor = 255;
    int32_t PipeColor = 8421504;
    int32_t SelectColor = 255;
    int32_t ClosedJctColor = 255;
    int32_t WorkspaceGridColor = 16777088;
    // Negative: grid lines are not drawn; ShowGridLines follows it.
    int16_t GridLineStyle = -1;
    bool ShowGridLines = false;
    // 0 none, 1 fine, 2 medium, 3 coarse.
    int16_t GridSize = 0;
    bool GridOn = false;
    // "ShowNameNumber=": label contents of new objects (bit set).
    int16_t ShowNameNumber = 1;
    // "Pipe Thickness=": default pipe line width in pixels.
    int16_t PipeThickness = 3;
    int16_t ClosedPipeStyle = 2;
    // "Vary Thickness": 0 off, 1 over the model's diameter range, 2 over the user's range.
    int16_t VaryThickness = 0;
    // "Thickness Parameters": the user's range.
    float ThicknessMinDiameter = 0;
    float ThicknessMaxDiameter = 0;
    float ThicknessMinWidth = 0;
    float ThicknessMaxWidth = 0;
    std::string ThickUnits;
    // Pipe flow-direction symbol: 0 with the label, 1..6 arrow styles drawn on the pipe.
    int16_t FlowDirectionSymbol = 5;
    // "Use Closed Symbols=" with the symbols "Pipes=" and "Junctions=".
    bool UseClosedSymbols = true;
    bool ShowClosedJctBorder = true;
    std::string ClosedSymbolPipes = "X";
    std::string ClosedSymbolJunctions = "X";
    std::string TransientSpecialConSymbol = "#";
    std::string TransientDataSymbol = "T";
    std::string GoalSeekVariableSymbol = "V";
    std::string GoalSeekGoalSymbol = "G";
    int16_t IconSizePercent = 100;
    bool ShowFlowMarks = true;
    std::string FlowMarkDown = "v";
    std::string FlowMarkUp = "^";
    // Dragging a junction moves the connected pipe ends with it.
    bool ReverseCtrl = true;
    bool UseShiftForLabels = false;
    // Default junction label place, 0..7 around the icon.
    int16_t JunctionLabelLocation = 0;
    int16_t IconSource = 0;
    int16_t AutoIncPipe = 1;
    int16_t AutoIncJct = 1;
    bool ReverseSelectBehavior = true;
    bool Popup = true;
    bool AutoAdjust = true;
    float BackgroundPictureScaling = 1;
    // The model's largest and smallest pipe inner diameter in feet, scanned from its pipes by the range's reader
    // (PIPEMod::RefreshPipeDiameterRange).
    double MaxPipeDiameterFeet = -999999;
    double MinPipeDiameterFeet = 999999;
    // The count of pipe diameter changes (PipesProgramModuleState::PipeDiameterChanges) the range was scanned at;
    // 0 before the first scan.
    uint64_t PipeDiameterRangeScannedAt = 0;

    // "Vary Thickness" 2 needs a user range whose largest width is above the smallest; otherwise it means 0.
    int16_t EffectiveVaryThickness() const {
        return VaryThickness == 2 && !(ThicknessMaxWidth > ThicknessMinWidth) ? 0 : VaryThickness;
    }
    bool operator==(const WorkspacePreferences&) const = default;
};
