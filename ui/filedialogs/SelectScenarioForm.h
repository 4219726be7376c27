// "Select Scenarios": the scenario tree as an outline of ticked rows, exchanged with the callers through the
// scenario manager's selected-scenarios list.
#pragma once

#include <cstdint>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class SelectScenarioForm : public platform::ui::Form {
public:
    explicit SelectScenarioForm(Model model);

    platform::ui::Grid GRD_SelectScenarios{this, "GRD_SelectScenarios"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectData{this, "BTN_SelectData", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GridShowAll{this, "OPT_GridShowAll", {0}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GridShowSelected{this, "OPT_GridShowSelected", {0}};
    platform::ui::CommandButton BTN_ExpandTree{this, "BTN_ExpandTree"};
    platform::ui::CommandButton BTN_CollapseTree{this, "BTN_CollapseTree"};
    platform::ui::CommandButton BTN_ExpandNode{this, "BTN_ExpandNode"};
    platform::ui::CommandButton BTN_Ok{this, "BTN_Ok"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

    void AddScenarioRows(int16_t scenarioIndex, int level);
    void AddScenarioRow(int16_t scenarioIndex, int level);
    void CheckSelectedScenarios();

private:
    Model model_;
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void Form_Deactivate();
    void Form_Unload();
    void GRD_SelectScenarios_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_SelectScenarios_Click();
    void GRD_SelectScenarios_DblClick();
    void GRD_SelectScenarios_AfterCollapse(platform::ui::EventArgs& e);
    void BTN_SelectData_Click(int index);
    void OPT_GridShowAll_Click();
    void OPT_GridShowSelected_Click();
    void BTN_ExpandTree_Click();
    void BTN_CollapseTree_Click();
    void BTN_ExpandNode_Click();
    void BTN_Ok_Click();
    void BTN_Cancel_Click();

    void selectOnlyRow(int row);
    void sizeColumns();
    void cancelAndHide();
};
