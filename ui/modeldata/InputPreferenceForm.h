// The Model Data Control dialog, headless: the scenario format's generation colours and change highlight, kept
// in its controls until they are taken into the model data preferences.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

class InputPreferenceForm : public platform::ui::Form {
public:
    InputPreferenceForm();

    platform::ui::ListBox LST_PipeInputs{this, "LST_PipeInputs"};
    platform::ui::ListBox LST_ShowPipes{this, "LST_ShowPipes"};
    platform::ui::ComboBox CMB_JunctionTypes{this, "CMB_JunctionTypes"};
    platform::ui::ListBox LST_JctInputs{this, "LST_JctInputs"};
    platform::ui::CommandButton BTN_SetCommon{this, "BTN_SetCommon"};
    platform::ui::Grid GRD_ScenarioColors{this, "GRD_ScenarioColors"};
    platform::ui::CommandButton BTN_AddColor{this, "BTN_AddColor"};
    platform::ui::CommandButton BTN_ChangeColor{this, "BTN_ChangeColor"};
    platform::ui::CommandButton BTN_RemoveColor[2] = {{this, "BTN_RemoveColor", 0}, {this, "BTN_RemoveColor", 1}};
    platform::ui::CommandButton BTN_SelectHighlightColor{this, "BTN_SelectHighlightColor"};
    platform::ui::OptionButton OPT_DisplayType[2] = {{this, "OPT_DisplayType", 0}, {this, "OPT_DisplayType", 1}};
    platform::ui::ComboBox CMB_DataChangeType{this, "CMB_DataChangeType"};
    platform::ui::Grid GRD_DataChangeFormat{this, "GRD_DataChangeFormat"};
    platform::ui::CommandButton BTN_UserDefault[2] = {{this, "BTN_UserDefault", 0}, {this, "BTN_UserDefault", 1}};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    bool Cancelled = false;

    // The colour rows and the working highlight colour from the model data preferences.
    // The pipe column list, the colour rows and the working highlight colour from the model data preferences;
    // also remembers the preferences and column lists that Cancel puts back.
    void LoadScenarioFormat();
    // The template pipe's columns become the selected entries of the pipe list, in list order.
    void ApplyPipeParameters() const;
    // Each pipe is listed in the Model Data window when its entry is selected.
    void ApplyShownPipes() const;
    // The colour rows from top to bottom and the working highlight colour into the preferences.
    void ApplyScenarioFormat() const;
    int32_t HighlightColor() const { return highlightColor_; }

private:
    void addColor();
    void changeColor();
    void removeColor(int index);
    void changeHighlightColor();
    // The preview rows in the generation colours and its two changed cells by the chosen highlight.
    void drawPreview();
    void fillJunctionTypes();
    // Applies the list to the type shown so far, then shows the chosen type's parameters.
    void chooseJunctionType();
    void applyJunctionParameters();
    void setCommon();

    int16_t shownJctType_ = 0;
    int numCommon_ = 0;
    // Labels from the bottom: "Current", then Ancestor #1, #2 ... upwards.
    void relabel();
    void setRowColor(int row, int32_t color);
    bool warnWithoutRow();
    void loadControlFormat();
    // Ctrl+Alt+Up and Down move the current entry one place; true when it moved.
    static bool moveEntry(platform::ui::ListBox& list, int step);
    void ok();
    void cancel();

    // What the dialog opened with: a control format loaded and then cancelled leaves no trace.
    struct Snapshot;
    std::shared_ptr<Snapshot> opened_;

    int32_t highlightColor_ = 0;
};
