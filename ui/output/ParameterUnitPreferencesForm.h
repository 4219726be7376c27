// "Parameter and Unit Preferences": the defaults of new pipes and junctions and the unit configuration (the
// shown units and the preferred unit of every family, the unit system). Shown/hidden choices change the unit
// families at once and Cancel puts them back from the copy taken at load; the preference record is written
// only at OK.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "units/CUnitFamily.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

// The running memory of the model unit scan: the last unit text met in each family, and the report.
struct ModelUnitScan {
    // The unit families in which the scan shows a hidden unit the model uses: the scanned model's.
    Units::UnitsModelModuleState& Families;
    std::array<std::string, 37> LastUnits{};
    std::string Report{};
};

namespace ParameterUnitChecks {

// 0 when the text is "None", already met in the family or shown; 1 when it was hidden and is now shown;
// -1 when the family does not offer it.
int CheckUnitAvailable(Units::UnitsModelModuleState& units, const std::string& unitText, int family,
                       std::string& lastUnit);
// One report line: CR LF, the prefix ("Jct #" or "Pipe #"), the number with a leading blank (a minus sign
// when negative), a blank, the item name, a blank and the unit.
std::string ReportLine(const std::string& prefix, int32_t number, const std::string& label, const std::string& unit);
// Checks the unit in the family and reports the object's line when a hidden unit was made shown.
void CheckObjectUnit(ModelUnitScan& scan, const std::string& prefix, int32_t number, int family,
                     const std::string& unitText, const std::string& label);
// Pressure type 0 is a head (length units), 1 a pressure; other types are not checked.
void CheckPressureUnit(ModelUnitScan& scan, int32_t jctNumber, int16_t pressureType, const std::string& unitText,
                       const std::string& label);
// Flow type 0 volumetric, 1 mass, 2 velocity; other types are not checked.
void CheckFlowUnit(ModelUnitScan& scan, int32_t jctNumber, int16_t flowType, const std::string& unitText,
                   const std::string& label);
// Loss types above 1 check the flow unit, above 2 the pressure unit too; 99 is a compressor curve.
void CheckLossModelUnits(ModelUnitScan& scan, int32_t jctNumber, int16_t lossType, int16_t pressureType,
                         const std::string& pressureUnits, int16_t flowType, const std::string& flowUnits);
// The compressor's speed-control set point: control types 1 and 2 are flows (volumetric, mass), 3 and 5 heads,
// 4 and 6 pressures.
void CheckCompressorControlUnit(ModelUnitScan& scan, int32_t jctNumber, int16_t controlType, const std::string& unitText);
// The checks over the working model: the atmospheric pressure, every junction (elevation, initial pressure, the
// boundary types' own values and a restricted area's CdA) and every pipe, in index order.
void ScanModelUnits(const Model& model, ModelUnitScan& scan);

}  // namespace ParameterUnitChecks

// What the dialog needs of the program around it; without one there is no model to scan, no output and no
// connected database.
class ParameterPreferenceSurroundings {
public:
    virtual ~ParameterPreferenceSurroundings() = default;
    // Runs the unit checks over the system properties, every junction and every pipe of the model.
    virtual void ScanModelUnits(const Model& model, ModelUnitScan& scan) = 0;
    virtual bool OutputExists(const Model& model) = 0;
    // Generates the output again with the new units and arranges the output displays.
    virtual void RebuildOutput() = 0;
    virtual void MarkModelChanged(const Model& model) = 0;
    virtual void ShowHelpTopic(int32_t contextId) = 0;
    virtual void ShowCalculator() = 0;
    // The first connected database supplying the section (7 parameters, 8 units): 0 none, 1 in use, 2 supplied
    // but not used; its index and description.
    virtual int16_t PreferenceDatabase(int16_t section, int16_t& index, std::string& description) = 0;
    virtual void SetPreferenceDatabaseFlag(int16_t index, int16_t section, int16_t flag) = 0;
    // Reads the database's section into the preference record (and, for units, the unit families).
    virtual void LoadDatabasePreferences(const Model& model, int16_t index, int16_t section) = 0;
    // The user defaults in the settings file: false (after telling the user) when the file is missing or
    // unreadable; the reader fills the unit families and the preference records, the writer stores the
    // parameter, unit and highlight sections from them.
    virtual bool CheckUserDefaultsFile() = 0;
    virtual void ReadUserDefaultPreferences(const Model& model) = 0;
    virtual void WriteUserDefaultPreferences(const Model& model) = 0;
};

class ParameterPreferenceForm : public platform::ui::Form {
public:
    explicit ParameterPreferenceForm(Model model);
    ~ParameterPreferenceForm() override;

    platform::ui::TabDialog TAB_ParamPreferences{this, "TAB_ParamPreferences", 2};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1}};

    platform::ui::Frame FRM_LossModel{this, "FRM_LossModel"};
    platform::ui::Label LBL_RoughnessType{this, "LBL_RoughnessType"};
    platform::ui::ComboBox CMB_RoughnessType{this, "CMB_RoughnessType"};
    platform::ui::Label LBL_DefaultMaterial{this, "LBL_DefaultMaterial"};
    platform::ui::ComboBox CMB_DefaultMaterial{this, "CMB_DefaultMaterial"};
    platform::ui::CheckBox CHK_UseLastPipeData{this, "CHK_UseLastPipeData"};
    platform::ui::Frame FRM_Elevation{this, "FRM_Elevation"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ElevationSpecified{this, "OPT_ElevationSpecified", {0, 1, 2}};
    platform::ui::TextBox TXT_DefaultElevation{this, "TXT_DefaultElevation"};
    platform::ui::ComboBox CMB_DefaultElevationUnits{this, "CMB_DefaultElevationUnits"};
    // Captioned by its frame and the "Specified" option beside it.
    NumberWithUnits defaultElevation{"Default Elevation", TXT_DefaultElevation, CMB_DefaultElevationUnits,
                                     Units::LengthUnits};
    platform::ui::Frame FRM_Design{this, "FRM_Design"};
    platform::ui::Label LBL_DesignFactorPipe{this, "LBL_DesignFactorPipe"};
    platform::ui::TextBox TXT_DesignFactorPipe{this, "TXT_DesignFactorPipe"};
    platform::ui::Label LBL_DesignFactorPipeLosses{this, "LBL_DesignFactorPipeLosses"};
    platform::ui::TextBox TXT_DesignFactorPipeLosses{this, "TXT_DesignFactorPipeLosses"};
    platform::ui::Label LBL_DesignFactorJct{this, "LBL_DesignFactorJct"};
    platform::ui::TextBox TXT_DesignFactorJct{this, "TXT_DesignFactorJct"};
    platform::ui::Label LBL_DesignFactorCompressor{this, "LBL_DesignFactorCompressor"};
    platform::ui::TextBox TXT_DesignFactorCompressor{this, "TXT_DesignFactorCompressor"};
    platform::ui::Label LBL_DesignFactorHeatTransfer{this, "LBL_DesignFactorHeatTransfer"};
    platform::ui::TextBox TXT_DesignFactorHeatTransfer{this, "TXT_DesignFactorHeatTransfer"};

    platform::ui::Label LBL_UnitFamily{this, "LBL_UnitFamily"};
    platform::ui::ListBox LST_UnitFamily{this, "LST_UnitFamily"};
    platform::ui::Label LBL_UnitsUsed{this, "LBL_UnitsUsed"};
    platform::ui::ListBox LST_UnitsUsed{this, "LST_UnitsUsed"};
    platform::ui::Frame FRM_UnitDescription{this, "FRM_UnitDescription"};
    platform::ui::Label LBL_UnitDescription{this, "LBL_UnitDescription"};
    platform::ui::CommandButton BTN_SetPreferred{this, "BTN_SetPreferred"};
    platform::ui::CommandButton BTN_AddSI{this, "BTN_AddSI"};
    platform::ui::CommandButton BTN_AddEnglish{this, "BTN_AddEnglish"};
    platform::ui::CommandButton BTN_RemoveAll{this, "BTN_RemoveAll"};
    platform::ui::Frame FRM_UnitSystem{this, "FRM_UnitSystem"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_UnitSystem{this, "OPT_UnitSystem", {0, 1, 2}};
    platform::ui::CheckBox CHK_ApplySI{this, "CHK_ApplySI"};
    platform::ui::CommandButton BTN_SetCustomUnits{this, "BTN_SetCustomUnits"};
    platform::ui::CommandButton BTN_CustomUnit{this, "BTN_CustomUnit"};

    platform::ui::CheckBox CHK_DBParam{this, "CHK_DBParam"};
    platform::ui::CheckBox CHK_DBUnits{this, "CHK_DBUnits"};
    platform::ui::CommandButton BTN_RecallPreferences{this, "BTN_RecallPreferences", 1};
    platform::ui::CommandButton BTN_SavePreferences{this, "BTN_SavePreferences"};
    platform::ui::CommandButton BTN_UserDefaults{this, "BTN_UserDefaults"};
    platform::ui::CommandButton BTN_SetAsDefault{this, "BTN_SetAsDefault"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};
    // The custom-unit menu: 1 edit the current custom unit, 2 add one, 3 delete the current one.
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};

    // Set while the units list is being filled, so that its selection events change no unit.
    bool LoadingForm = false;

    // Finds the units the model uses that the configuration hides, shows them and returns the report lines
    // (empty when none).
    std::string FindUnlistedModelUnits() const;

    void FillParameterControls(bool withDatabaseSwitches);
    void CollectPreferences(bool withDatabaseSwitches);
    void FillUnitControls();
    std::string GetListedPreferredUnit(int family) const;
    void ShowDefaultPreferredUnits();
    bool PreferredUnitsChanged() const;
    bool ApplyPreferredUnitsToOutput();
    // Source 1: a preferences file the user picks. A loaded file changes the dialog and the shown units,
    // not the record.
    void RecallPreferences(int source);

private:
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& args);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    void BTN_AppDefaults_Click();
    void BTN_SavePreferences_Click();
    void BTN_UserDefaults_Click();
    void BTN_CustomUnit_Click();
    void customUnitTool(int tool);
    void BTN_SetAsDefault_Click();
    void tabClicked();
    void elevationOptionClicked(int index);
    void designFactorLeft(platform::ui::TextBox& box);
    void familyClicked();
    void unitClicked();
    void setPreferredClicked();
    void familyUnitsButton(int which);
    void unitSystemClicked(int index);
    void applyDefaultUnitsClicked();
    void showUnitDescription(bool blank);
    void setupDatabaseSwitches();
    int16_t chosenUnitSystem();
    int currentFamily() const;
    void selectFamily(int family);
    // A family without a shown unit or whose listed preferred unit is not shown: its message, tab 1 and the
    // family selected; false then.
    bool checkUnitConfiguration();
    void restoreFamilies();
    void unload();

    std::vector<CUnitFamily> familySnapshot_;
    ParameterPreferences recordSnapshot_;
    bool databaseClicked_ = false;
    int16_t dbParamState_ = 0, dbUnitState_ = 0;
    int16_t dbParamIndex_ = -1, dbUnitIndex_ = -1;
    bool unloaded_ = false;
    Model model_;
};
