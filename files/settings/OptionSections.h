// The small option sections of the settings file: "[INI Controls]" (developer and solver switches),
// "[Advanced Features]" (alternative engineering methods), "[Highlight]" (two menu switches),
// "[Language Preferences]" (the output language) and "[Graphics Server]" (the start-up question's answer).
#pragma once

#include <cstdint>
#include <string>

struct INIControlsRecord {
    int16_t TeeLossType = 2;
    int16_t ForceUpdateConnections = 0;
    bool CheckRelaxResistance = true;
    float ResistanceTol = 0.001f;
    bool DisableEnthalpyMatchLogic = false;
    bool AlwaysCenterOwner = false;
    bool UseImprovedStagStaticMethod = false;
    int16_t WorkspaceScaleFactor = 1;
    double MinNormalValue = 1e-8;
    int16_t CostDebugStartIter = -1;
    int16_t CostDebugEndIter = -1;
    float CTMINPad = -0.001f;

    bool operator==(const INIControlsRecord&) const = default;
};

struct AdvancedFeaturesRecord {
    bool SpecialValveCurve = false;
    bool StaticPressure = false;
    int16_t NusseltCorrelation = 0;
    bool UseFilmReynolds = false;
    bool UseAlternateSmoothFriction = false;
    bool UseAlternateMomentumMixing = false;

    bool operator==(const AdvancedFeaturesRecord&) const = default;
};

struct HighlightRecord {
    bool Highlight = true;      // tool 1711: highlighted data fields in the pipe and junction dialogs
    bool GraphHotSpot = false;  // tool 1714: the graph window's hot spot
};

struct LanguageRecord {
    int16_t OutputLanguage = 0;  // 0 built in, 99 a user language file
    std::string UserFileName;
};

struct GraphicsServerSettings {
    bool PromptState = true;
    std::string LastFileName;
    int16_t ActionToTake = 1;

    bool operator==(const GraphicsServerSettings&) const = default;
};

namespace IOFILES {


inline constexpr int32_t kDeveloperMenuTool = 2000;
inline constexpr int32_t kHighlightTool = 1711;
inline constexpr int32_t kHotSpotTool = 1714;

// The main window's menu tools these sections steer, provided by the shell and installed as
// Link<IOFILES::OptionTools>; without one only the records change.
class OptionTools {
public:
    virtual ~OptionTools() = default;
    virtual void SetToolVisible(int32_t toolId, bool visible) = 0;
    virtual bool IsToolChecked(int32_t toolId) const = 0;
    // The menu commands: each inverts its switch and sets its tool's check mark from it.
    virtual void RunHighlightCommand() = 0;
    virtual void RunHotSpotCommand() = 0;
};

// The solver's side of these records (its flow switches and the network solve's resistance check), provided
// by the layers above and installed as Link<IOFILES::SolverOptionsTarget>. It is handed the records each time
// a reader or a reset changed them, so every later run works with what the settings file says.
class SolverOptionsTarget {
public:
    virtual ~SolverOptionsTarget() = default;
    virtual void TakeSolverOptions(const INIControlsRecord& controls, const AdvancedFeaturesRecord& features,
                                   bool autoDetectLocal) = 0;
};
void HandOverSolverOptions();

void SetDefaultINIControls();
void Read_INI_INIControls();
void ReadAdvancedFeatures();
void ReadHighlightPreferences();
bool WriteHighlightPreferences();
void ReadLanguagePreferences();
bool WriteLanguagePreferences();
GraphicsServerSettings ReadGraphicsServerSettings();
bool WriteGraphicsServerSettings(const GraphicsServerSettings& settings);
void SetDefaultLocalIterationPreferences();

}  // namespace IOFILES
