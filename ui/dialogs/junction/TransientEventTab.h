// The "Transient" tab of the junction dialogs whose junctions carry extended-time data: how the transient starts
// (at a time, on one event, on two events), the two tables of time against the junction's transient value with
// their graphs and table menu, absolute or relative values, repeat boxes and the transient special condition.
// A dialog mixes it in beside the frame and tells the value heading, the Y units and where the data live.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"

#include "platform/ui/CommandBar.h"
#include "platform/ui/Grid.h"

#include <string>

class JctExtendedTimeBlock;

class TransientEventTab {
public:
    explicit TransientEventTab(JunctionForm& frame, int page);
    virtual ~TransientEventTab() = default;

    platform::ui::Frame FRM_Event;
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_StartTransient;
    platform::ui::TabDialog TAB_Event;
    platform::ui::ControlArray<platform::ui::Frame> FRM_EventTab;
    platform::ui::ControlArray<platform::ui::Label> LBL_EventParameter;
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventParameter;
    platform::ui::ControlArray<platform::ui::Label> LBL_Operator;
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventOperator;
    platform::ui::ControlArray<platform::ui::Label> LBL_EventValue;
    platform::ui::ControlArray<platform::ui::TextBox> TXT_EventValue;
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventValueUnits;
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventFirstLocation;
    platform::ui::ControlArray<platform::ui::Label> LBL_EventFirstObject;
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventFirstObject;
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventSecondLocation;
    platform::ui::ControlArray<platform::ui::Label> LBL_EventSecondObject;
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventSecondObject;
    platform::ui::Frame FRM_TransientData;
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_AbsoluteTransient;
    platform::ui::TabDialog TAB_TransientData;
    platform::ui::ControlArray<platform::ui::Frame> FRM_TransientTab;
    platform::ui::ControlArray<platform::ui::Grid> GRD_TransientData;
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_EditTransGrid;
    // The drop-down picture on each "Edit Table" button; a click on it opens the table menu as the button does.
    platform::ui::ControlArray<platform::ui::PictureBox> PIC_TransientButtonImage;
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_ShowGraph;
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_RepeatTransient;
    platform::ui::Frame FRM_ApplyTransient;
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ApplyTransient;
    platform::ui::CommandBar ABR_LocalTransient;

    void SetupTransientGrids();

protected:
    // --- what the dialog tells ---
    virtual JctExtendedTimeBlock& TransientBlock() = 0;
    // The value column's heading (two lines) for relative or absolute values.
    virtual std::string TransientValueHeader(bool relative) = 0;
    // The Y units the tables are stored with for absolute values.
    virtual std::string TransientYUnits() { return "None"; }
    // Whether a table cell refuses a text that is not a number while it is edited.
    virtual bool ChecksTransientCells() const { return true; }

    // The transient section of showing the junction, and of collecting it.
    void ShowTransientData();
    void CollectTransientData();
    void UpdateTransientTabIcon();
    void ShowTransientGraph(int table);
    // Paints the event value boxes in use (on) or takes the paint off.
    void PaintTransientHighlight(bool on);
    int StartType() const;

private:
    void OPT_StartTransient_Click(int index);
    void BuildEventAfresh(int event);
    void BTN_EditTransGrid_Click(int table);
    void ABR_LocalTransient_Click(int tool);
    void FillTable(platform::ui::Grid& grid, const CRawDataSet* set);
    void ShowEvent(int event);
    void CollectEvent(int event);

    JunctionForm& frame_;
    int lastStart_ = 0;
};
