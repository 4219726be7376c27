#include "files/settings/OptionSections.h"

#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/FoundationState.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/valves/ValveLinks.h"

namespace IOFILES {

namespace {

OptionTools* tools() { return Link<OptionTools>::get(); }

std::string trueFalse(bool value) { return value ? "True" : "False"; }

void readINIControls();
void readAdvancedFeatures();

}  // namespace

void HandOverSolverOptions() {
    if (SolverOptionsTarget* target = Link<SolverOptionsTarget>::get())
        target->TakeSolverOptions(IOFILES::SettingsState().INIControls, IOFILES::SettingsState().AdvancedFeatures, IOFILES::SettingsState().AutoDetectLocal);
}

void SetDefaultINIControls() { IOFILES::SettingsState().INIControls = INIControlsRecord{}; }

void Read_INI_INIControls() {
    readINIControls();
    HandOverSolverOptions();
}

void ReadAdvancedFeatures() {
    readAdvancedFeatures();
    HandOverSolverOptions();
}

namespace {

void readINIControls() {
    std::string status = "Opening " + IOFILES::SettingsState().SettingsFilePath;
    SetDefaultINIControls();
    const LoadedSettingsSection section = LoadSettingsSection("[INI Controls]");
    if (!section.opened) return;
    if (section.count <= 0) {
        if (!section.atEnd) ShowSettingsReadError(SettingsSection::INIControls, status);
        return;
    }
    INIControlsRecord& controls = IOFILES::SettingsState().INIControls;
    SettingsInteger("TeeLossType", controls.TeeLossType, status);
    SettingsInteger("ForceUpdateConnections", controls.ForceUpdateConnections, status);
    bool developerMenu = false;
    if (SettingsBoolean("ShowDeveloperMenu", developerMenu, status))
        if (OptionTools* t = tools()) t->SetToolVisible(kDeveloperMenuTool, developerMenu);
    int16_t flag = 0;
    if (SettingsInteger("EXE_Mode", flag, status)) FoundationState().ExeMode = flag != 0;
    if (SettingsInteger("CheckRelaxResistance", flag, status)) controls.CheckRelaxResistance = flag != 0;
    SettingsSingle("ResistanceTol", controls.ResistanceTol, status);
    SettingsBoolean("DisableEnthalpyMatchLogic", controls.DisableEnthalpyMatchLogic, status);
    SettingsBoolean("AlwaysCenterOwner", controls.AlwaysCenterOwner, status);
    SettingsBoolean("UseImprovedStagStaticMethod", controls.UseImprovedStagStaticMethod, status);
    SettingsInteger("WorkspaceScaleFactor", controls.WorkspaceScaleFactor, status);
    std::string minNormal;
    if (SettingsText("MinNormalValue", minNormal, status)) controls.MinNormalValue = CommonNumbers::ParseDouble(minNormal);
    SettingsInteger("CostDebugStartIter", controls.CostDebugStartIter, status);
    SettingsInteger("CostDebugEndIter", controls.CostDebugEndIter, status);
    SettingsSingle("CTMINPad", controls.CTMINPad, status);
}

void readAdvancedFeatures() {
    IOFILES::SettingsState().AdvancedFeatures.SpecialValveCurve = false;
    const LoadedSettingsSection section = LoadSettingsSection("[Advanced Features]");
    std::string status = "Opening " + IOFILES::SettingsState().SettingsFilePath;
    if (!section.opened) return;
    if (section.count <= 0) {
        if (!section.atEnd) ShowSettingsReadError(SettingsSection::AdvancedFeatures, status);
        return;
    }
    AdvancedFeaturesRecord features;
    SettingsBoolean("SpecialValveCurve", features.SpecialValveCurve, status);
    SettingsBoolean("StaticPressure", features.StaticPressure, status);
    SettingsInteger("NusseltCorrelation", features.NusseltCorrelation, status);
    SettingsBoolean("UseFilmReynolds", features.UseFilmReynolds, status);
    SettingsBoolean("UseAlternateSmoothFriction", features.UseAlternateSmoothFriction, status);
    SettingsBoolean("UseAlternateMomentumMixing", features.UseAlternateMomentumMixing, status);
    IOFILES::SettingsState().AdvancedFeatures = features;
    // The switch stays on for the session once a setting or a model's valve turned it on.
    if (features.SpecialValveCurve)
        if (SpecialValveCurve* curve = Link<SpecialValveCurve>::get()) curve->SetSpecialValveCurveSwitch(true);
}

}  // namespace

void ReadHighlightPreferences() {
    IOFILES::SettingsState().HighlightPrefs = HighlightRecord{};
    const LoadedSettingsSection section = LoadSettingsSection("[Highlight]");
    if (!section.opened || section.count <= 0) return;
    std::string status;
    SettingsBoolean("Highlight", IOFILES::SettingsState().HighlightPrefs.Highlight, status);
    int16_t hotSpot = 0;
    if (SettingsInteger("HotSpot", hotSpot, status)) IOFILES::SettingsState().HighlightPrefs.GraphHotSpot = hotSpot != 0;
    // Each command inverts its switch; running it twice keeps the value read and puts the check mark in line.
    if (OptionTools* t = tools()) {
        const HighlightRecord read = IOFILES::SettingsState().HighlightPrefs;
        if (t->IsToolChecked(kHighlightTool) != read.Highlight) {
            t->RunHighlightCommand();
            t->RunHighlightCommand();
        }
        if (t->IsToolChecked(kHotSpotTool) != read.GraphHotSpot) {
            t->RunHotSpotCommand();
            t->RunHotSpotCommand();
        }
        IOFILES::SettingsState().HighlightPrefs = read;
    }
}

bool WriteHighlightPreferences() {
    return ReplaceSettingsSection("[Highlight]",
                                  {"Highlight= " + trueFalse(IOFILES::SettingsState().HighlightPrefs.Highlight),
                                   std::string("HotSpot= ") + (IOFILES::SettingsState().HighlightPrefs.GraphHotSpot ? "-1" : "0")},
                                  true, SettingsWriteFailure::Message);
}

void ReadLanguagePreferences() {
    std::string status = "Opening " + IOFILES::SettingsState().SettingsFilePath;
    IOFILES::SettingsState().Language = LanguageRecord{};
    const LoadedSettingsSection section = LoadSettingsSection("[Language Preferences]");
    if (!section.opened) return;
    if (section.count <= 0) {
        status = "Can't find [Language Preferences] heading";
    } else {
        if (!SettingsInteger("Output Language", IOFILES::SettingsState().Language.OutputLanguage, status)) {
            WriteLanguagePreferences();
            return;
        }
        if (SettingsText("User Language File", IOFILES::SettingsState().Language.UserFileName, status)) return;
        if (IOFILES::SettingsState().Language.OutputLanguage != 99) {
            IOFILES::SettingsState().Language.UserFileName.clear();
            return;
        }
    }
    if (!section.atEnd) {
        ShowSettingsReadError(SettingsSection::LanguagePreferences, status);
        IOFILES::SettingsState().Language.OutputLanguage = 0;
    }
}

bool WriteLanguagePreferences() {
    return ReplaceSettingsSection("[Language Preferences]",
                                  {"Output Language= " + DisplayNumber(IOFILES::SettingsState().Language.OutputLanguage),
                                   "User Language File = " + IOFILES::SettingsState().Language.UserFileName},
                                  true, SettingsWriteFailure::Message);
}

GraphicsServerSettings ReadGraphicsServerSettings() {
    GraphicsServerSettings settings;
    const LoadedSettingsSection section = LoadSettingsSection("[Graphics Server]");
    if (!section.opened) return settings;
    if (section.count <= 0) {
        if (!section.atEnd) ShowSettingsReadError(SettingsSection::GraphicsServer, {});
        return settings;
    }
    std::string status;
    SettingsBoolean("PromptState", settings.PromptState, status);
    SettingsText("LastFileName", settings.LastFileName, status);
    SettingsInteger("ActionToTake", settings.ActionToTake, status);
    return settings;
}

bool WriteGraphicsServerSettings(const GraphicsServerSettings& settings) {
    return ReplaceSettingsSection("[Graphics Server]",
                                  {"PromptState= " + trueFalse(settings.PromptState),
                                   "LastFileName= " + settings.LastFileName,
                                   "ActionToTake= " + std::to_string(settings.ActionToTake)},
                                  false, SettingsWriteFailure::Message);
}

void SetDefaultLocalIterationPreferences() {
    IOFILES::SettingsState().LocalIterationMode = 2;
    IOFILES::SettingsState().AutoDetectLocal = true;
    HandOverSolverOptions();
}

}  // namespace IOFILES
