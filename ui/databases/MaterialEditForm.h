// The editor of the pipe material library: materials, their sizes and the types of each size as a tree coloured
// by database, the friction and insulation data sets of each level and the thermophysical properties of each
// material. Changes are made on the library at once; OK writes the local user database, Cancel reads the library
// again from the files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

namespace Units {
struct UnitsModelModuleState;
}

class CurveFitConfigurationForm;
class MSTDataSets;
class CPipeMaterial;

class MaterialEditForm : public platform::ui::Form {
public:
    explicit MaterialEditForm(const Units::UnitsModelModuleState& units);

    // Set by every change of the library; OK writes only then, Cancel asks only then.
    bool DatabaseChanged = false;
    // The material whose properties the grid shows.
    int16_t LastGridMaterial = 0;

    platform::ui::Label LBL_MSTHeader{this, "LBL_MSTHeader"};
    platform::ui::TreeView TVW_Materials{this, "TVW_Materials"};
    platform::ui::ImageList IML_Materials{this, "IML_Materials"};
    // The chosen material's summary under its caption.
    platform::ui::Label LBL_Summary{this, "LBL_Summary"};
    platform::ui::ListBox LST_Summary{this, "LST_Summary"};
    platform::ui::CommandButton BTN_New{this, "BTN_New"};
    platform::ui::CommandButton BTN_Edit{this, "BTN_Edit"};
    platform::ui::CommandButton BTN_Delete{this, "BTN_Delete"};
    platform::ui::CommandButton BTN_ImportFile{this, "BTN_ImportFile"};
    platform::ui::Label LBL_DBInternalColor{this, "LBL_DBInternalColor"};
    platform::ui::Label LBL_DBExternalColor{this, "LBL_DBExternalColor"};
    platform::ui::Label LBL_DBLocalUserColor{this, "LBL_DBLocalUserColor"};
    platform::ui::TabStrip TAB_Specs{this, "TAB_Specs"};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2}};

    // Friction data sets (frame 0).
    platform::ui::ListView LVW_FrictionDataSets{this, "LVW_FrictionDataSets"};
    platform::ui::CommandButton BTN_NewFrictionDataSet{this, "BTN_NewFrictionDataSet"};
    platform::ui::CommandButton BTN_EditFrictionDataSet{this, "BTN_EditFrictionDataSet"};
    platform::ui::CommandButton BTN_DeleteFrictionDataSet{this, "BTN_DeleteFrictionDataSet"};
    platform::ui::CommandButton BTN_SetAsDefaultFrictionDataSet{this, "BTN_SetAsDefaultFrictionDataSet"};
    platform::ui::CommandButton BTN_SetAsDefaultFrictionAll{this, "BTN_SetAsDefaultFrictionAll"};
    // Insulation data sets (frame 1).
    platform::ui::ListView LVW_InsulationDataSets{this, "LVW_InsulationDataSets"};
    platform::ui::CommandButton BTN_NewInsulationDataSet{this, "BTN_NewInsulationDataSet"};
    platform::ui::CommandButton BTN_EditInsulationDataSet{this, "BTN_EditInsulationDataSet"};
    platform::ui::CommandButton BTN_DeleteInsulationDataSet{this, "BTN_DeleteInsulationDataSet"};
    platform::ui::CommandButton BTN_SetAsDefaultInsulationDataSet{this, "BTN_SetAsDefaultInsulationDataSet"};
    platform::ui::CommandButton BTN_SetAsDefaultInsulationAll{this, "BTN_SetAsDefaultInsulationAll"};
    // Thermophysical properties (frame 2).
    platform::ui::Grid GRD_PhysicalProperties{this, "GRD_PhysicalProperties"};
    platform::ui::CommandButton BTN_SpecifyPhysicalProperties{this, "BTN_SpecifyPhysicalProperties"};
    platform::ui::Frame FRM_Graph{this, "FRM_Graph"};
    platform::ui::ComboBox CMB_GraphPropertyTypes{this, "CMB_GraphPropertyTypes"};
    platform::ui::CommandButton BTN_Graph{this, "BTN_Graph"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The indices of the selected node's material, size and type; 0 above that level.
    int16_t SelectedMaterialIndex() const;
    int16_t SelectedSizeIndex() const;
    int16_t SelectedTypeIndex() const;
    int16_t SelectedFrictionDataSetIndex() const;
    int16_t SelectedInsulationDataSetIndex() const;

    void FillMaterialTree();
    // Selects the deepest node found by names; empty size or type names stop at the level above.
    void SelectTreeNode(const std::string& material, const std::string& size, const std::string& type);
    // Refreshes the summary, the buttons and the panels for the selected node.
    void TVW_Materials_NodeClick();

    std::string NewFrictionDataSetName(const MSTDataSets& item) const;
    std::string NewInsulationDataSetName() const { return "New Insulation Data Set"; }

    void FillGraphPropertyList();
    void FillPhysicalPropertiesGrid();
    void TransferPhysicalPropertiesFromDialog(CurveFitConfigurationForm& dialog);

private:
    void layOutDialog();
    void Form_Load();
    void Form_KeyDown(platform::ui::EventArgs& e);
    void TAB_Specs_Click();
    // The level of the selected node: -1 root or none, 0 material, 1 size, 2 type.
    int16_t selectedLevel() const;
    // The selected material, size or type as a data-set holder; null at the root.
    MSTDataSets* selectedItem();
    void fillSummary(int16_t level);
    void BTN_New_Click();
    void BTN_Edit_Click();
    void editType();
    void renameMaterialOrSize();
    void BTN_Delete_Click();
    void BTN_ImportFile_Click();
    void BTN_OK_Click();
    // True when the window may close.
    bool confirmCancel();
    void BTN_Help_Click();

    void fillDataSetLists();
    void LVW_FrictionDataSets_ItemClick();
    void LVW_InsulationDataSets_ItemClick();
    void setAllButtonForLevel(platform::ui::CommandButton& button);
    void setAsDefault(bool friction, bool all);
    void newDataSet(bool friction);
    void editDataSet(bool friction);
    void deleteDataSet(bool friction);

    void BTN_SpecifyPhysicalProperties_Click();
    void BTN_Graph_Click();

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
