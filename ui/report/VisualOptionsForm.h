// "Visual Report Control": the modal dialog that chooses the report's display mode, parameters, objects, text
// and graphics options, digits and colour map, applies them with Show and saves or recalls them as option files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

class SelectSpecialResults;
class VisualForm;

class VisualOptionsForm : public platform::ui::Form {
public:
    // The dialog works on the report shown in `report`.
    VisualOptionsForm(Model model, VisualForm& report);

    // The results the window's Select Special compares: the run its opener acts on; none when it has no run.
    SelectSpecialResults* SpecialResults = nullptr;

    // --- controls ---
    platform::ui::Frame FRM_DisplayMode{this, "FRM_DisplayMode"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayMode{this, "OPT_DisplayMode", {0, 1}};
    platform::ui::CheckBox CHK_AutoRefresh{this, "CHK_AutoRefresh"};
    platform::ui::CheckBox CHK_Database{this, "CHK_Database"};
    platform::ui::CommandButton BTN_ResetLocations{this, "BTN_ResetLocations"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_LoadOptions{this, "BTN_LoadOptions"};
    platform::ui::CommandButton BTN_SaveOptions{this, "BTN_SaveOptions"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Show{this, "BTN_Show"};
    platform::ui::CommandButton BTN_SameAsParent{this, "BTN_SameAsParent"};
    // The four folders: the parameters and the colour map of the mode, the text options and the objects of both.
    platform::ui::TabDialog TAB_Folders{this, "TAB_Folders", 4};
    // folder 0: parameters of the mode
    platform::ui::Label LBL_PipeParams{this, "LBL_PipeParams"};
    platform::ui::Label LBL_JctParams{this, "LBL_JctParams"};
    platform::ui::ListBox LST_PipeParams{this, "LST_PipeParams"};
    platform::ui::ListBox LST_JctParams{this, "LST_JctParams"};
    platform::ui::Frame FRM_ParamFilter{this, "FRM_ParamFilter"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ParamFilter{this, "OPT_ParamFilter", {0, 1}};
    platform::ui::Label LBL_Note{this, "LBL_Note"};
    // "&All", "&None", "I&nvert" for each parameter list, and the description of the row clicked.
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_PipeParamSelect{this, "BTN_PipeParamSelect", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_JctParamSelect{this, "BTN_JctParamSelect", {0, 1, 2}};
    platform::ui::Label LBL_Description{this, "LBL_Description"};
    // folder 1: options common to both modes
    platform::ui::Label LBL_TextOptions{this, "LBL_TextOptions"};
    platform::ui::ListBox LST_TextOptions{this, "LST_TextOptions"};
    platform::ui::Frame FRM_Fonts{this, "FRM_Fonts"};
    // The captions of the data/text, title and legend fonts.
    platform::ui::ControlArray<platform::ui::Label> LBL_FontName{this, "LBL_FontName", {0, 1, 2}};
    platform::ui::Frame FRM_Digits{this, "FRM_Digits"};
    platform::ui::Label LBL_Digits{this, "LBL_Digits"};
    platform::ui::ComboBox CMB_Digits{this, "CMB_Digits"};
    // The note of the folders common to both modes (1 and 2).
    platform::ui::ControlArray<platform::ui::Label> LBL_CommonNote{this, "LBL_CommonNote", {1, 2}};
    platform::ui::ControlArray<platform::ui::Label> LBL_Font{this, "LBL_Font", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_FontChange{this, "BTN_FontChange", {0, 1, 2}};
    // folder 2: objects; marks 0 object, 1 number, 2 name, 3 data
    platform::ui::Frame FRM_PipeDisplay{this, "FRM_PipeDisplay"};
    platform::ui::Frame FRM_JctDisplay{this, "FRM_JctDisplay"};
    platform::ui::ListBox LST_Pipes{this, "LST_Pipes"};
    platform::ui::ListBox LST_Jcts{this, "LST_Jcts"};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_PipeMark{this, "CHK_PipeMark", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_JctMark{this, "CHK_JctMark", {0, 1, 2, 3}};
    // All, None, Invert, the objects selected on the workspace (3), Select Special (4) and the marks the
    // workspace shows (5).
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_PipeSelect{this, "BTN_PipeSelect", {0, 1, 2, 3, 4, 5}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_JctSelect{this, "BTN_JctSelect", {0, 1, 2, 3, 4, 5}};
    // folder 3: the colour map of the mode
    platform::ui::Frame FRM_ColorParam{this, "FRM_ColorParam"};
    platform::ui::Label LBL_ColorParam{this, "LBL_ColorParam"};
    platform::ui::ComboBox CMB_ColorParam{this, "CMB_ColorParam"};
    platform::ui::Label LBL_ColorUnits{this, "LBL_ColorUnits"};
    platform::ui::ComboBox CMB_ColorUnits{this, "CMB_ColorUnits"};
    // The units of the value, and the note of the mode as on folder 0.
    platform::ui::Label LBL_ValueUnits{this, "LBL_ValueUnits"};
    platform::ui::Label LBL_MapNote{this, "LBL_MapNote"};
    platform::ui::Frame FRM_ColorOptions{this, "FRM_ColorOptions"};
    platform::ui::CheckBox CHK_Absolute{this, "CHK_Absolute"};
    platform::ui::Grid GRD_ColorMap{this, "GRD_ColorMap"};
    platform::ui::Frame FRM_Operator{this, "FRM_Operator"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Operator{this, "OPT_Operator", {0, 1, 2, 3, 4}};
    platform::ui::TextBox TXT_Value{this, "TXT_Value"};
    platform::ui::Label LBL_Operator{this, "LBL_Operator"};
    platform::ui::CommandButton BTN_SetColor{this, "BTN_SetColor"};
    platform::ui::CommandButton BTN_AddToMap{this, "BTN_AddToMap"};
    platform::ui::CommandButton BTN_RemoveSetting{this, "BTN_RemoveSetting"};
    platform::ui::CommandButton BTN_ClearAll{this, "BTN_ClearAll"};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_ColorOptions{this, "CHK_ColorOptions", {0, 1, 2, 3}};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    // --- handlers ---
    void Form_Load();
    void OPT_DisplayMode_Click(int16_t mode);
    void OPT_ParamFilter_Click(int16_t filter);
    void CHK_PipeMark_Click(int16_t mark) { markClicked(LST_Pipes, CHK_PipeMark, mark); }
    void CHK_JctMark_Click(int16_t mark) { markClicked(LST_Jcts, CHK_JctMark, mark); }
    void BTN_AddToMap_Click();
    void BTN_RemoveSetting_Click();
    void BTN_ClearAll_Click();
    void BTN_SetColor_Click();
    void GRD_ColorMap_Click(int row);
    void BTN_Show_Click();
    void BTN_Cancel_Click();
    void BTN_ResetLocations_Click();
    void BTN_SaveOptions_Click();
    void BTN_LoadOptions_Click();
    // The pop-up menu's tools copy parts of the parent scenario's visual report data: 1 pipe parameters,
    // 2 junction parameters, 3 text options, fonts, digits, places and refresh, 4 pipe display words, 5 junction
    // display words, 6 the colour map, 7 the text block places of every object, 8 all of it.
    void BTN_SameAsParent_Click();
    // 0 the data/text font, 1 the title's, 2 the legend's.
    void BTN_FontChange_Click(int16_t which);
    void ParamList_Click(platform::ui::ListBox& list, bool pipes);

    int16_t Mode() const { return mode_; }
    // The dialog's state into the settings and the objects, as Show does.
    void CollectDialog();

private:
    struct MapEntry {
        float value;
        int16_t op;
        int32_t color;
    };
    void fillFromSettings();
    void fillParameterLists();
    void selectChosen(platform::ui::ListBox& list, const ParameterIdList& chosen);
    void collectParameterLists();
    void loadColorMap();
    void showColorMapGrid();
    void collectColorMap();
    void fillObjectLists();
    void marksChanged(platform::ui::ListBox& list, platform::ui::ControlArray<platform::ui::CheckBox>& boxes);
    void markClicked(platform::ui::ListBox& list, platform::ui::ControlArray<platform::ui::CheckBox>& boxes, int16_t mark);
    void warn(const std::string& text);
    // 0 all rows, 1 none, 2 the selection inverted.
    // The rows of the objects selected on the workspace; every row's marks as the workspace shows its object.
    void selectWorkspaceRows(platform::ui::ListBox& list, bool pipes);
    void takeWorkspaceMarks(platform::ui::ListBox& list, bool pipes);
    void selectSpecialRows(platform::ui::ListBox& list, bool pipes);
    void BTN_Help_Click();
    void selectRows(platform::ui::ListBox& list, int16_t how);
    // The folders' captions and groups, and the layout of the dialog.
    void LayOutDialog();

    Model model_;
    VisualForm& report_;
    int16_t mode_ = 0;
    bool loading_ = false;
    bool marksOn_ = false;
    // The database that supplies the visual preferences (0 none), and whether its box was clicked since opening.
    int16_t database_ = 0;
    bool databaseClicked_ = false;
    void showDatabase();
    void checkDatabase();
    std::vector<MapEntry> entries_;
    int32_t chosenColor_ = -1;
    int selectedRow_ = -1;
    VisualReportFont fonts_[3];
};
