// "Pipe Fittings & Losses": the modal dialog in which the fittings and minor losses of one pipe are listed, each
// catalog item priced as a loss factor K at the pipe's inner diameter. The pipe dialog hands in the pipe's
// fittings text and diameter, and on OK reads back the rebuilt text and the total K.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class AddLossPipeForm : public platform::ui::Form {
public:
    AddLossPipeForm();

    // Inner diameter in feet at which catalog items are priced.
    float PipeDiameter = 0;
    // The fittings text loaded by the next SetInitialInfo.
    std::string LossDataString;
    // True after Cancel or the close box.
    bool Cancelled = false;

    void SetInitialInfo();
    std::string BuildLossDataString();

    platform::ui::TabDialog TAB_Losses{this, "TAB_Losses", 9};
    // The controls of each tab stand in that tab's frame; only the current tab's frame takes input.
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    // The tab of a category (the area changes are category 0).
    static int TabOfCategory(int category);
    // Headings of the category totals; the flanges have no total of their own.
    platform::ui::ControlArray<platform::ui::Label> LBL_TitleTotalK{this, "LBL_TitleTotalK", {0, 1, 2, 3, 4, 5, 6}};
    // The "Selected Item Information:" panel of each category tab, above the model label and value.
    platform::ui::ControlArray<platform::ui::Label> LBL_ItemInfo{this, "LBL_ItemInfo", {0, 1, 2, 3, 4, 5, 6, 7}};
    platform::ui::ControlArray<platform::ui::Label> LBL_ItemLossHeader{this, "LBL_ItemLossHeader",
                                                                       {0, 1, 2, 3, 4, 5, 6, 7}};
    // "Loss Source" frames around each category's source check boxes.
    platform::ui::ControlArray<platform::ui::Frame> FRM_Source{this, "FRM_Source", {1, 2, 3, 4, 5, 6, 7}};
    // The legend of the short forms used in the item names, outside the tabs.
    platform::ui::ControlArray<platform::ui::Label> LBL_Abbreviations{this, "LBL_Abbreviations", {0, 1, 2, 3, 4, 5, 6}};
    platform::ui::Label LBL_ValveTypes{this, "LBL_ValveTypes"};
    platform::ui::Label LBL_OtherTypes{this, "LBL_OtherTypes"};
    // Grids of the catalog categories 1 to 7: columns "Type", "Quantity" and (not for flanges) "Total K".
    platform::ui::ControlArray<platform::ui::Grid> GRD_AddLoss{this, "GRD_AddLoss", {1, 2, 3, 4, 5, 6, 7}};
    platform::ui::ControlArray<platform::ui::Label> LBL_TotalK{this, "LBL_TotalK", {0, 1, 2, 3, 4, 5, 6, 7}};
    platform::ui::ControlArray<platform::ui::Label> LBL_ItemLoss{this, "LBL_ItemLoss", {1, 2, 3, 4, 5, 6}};
    platform::ui::ControlArray<platform::ui::Label> LBL_LossK{this, "LBL_LossK", {0, 1, 2, 3, 4, 5, 6}};

    // Type lists of valves and others: "All Types" first.
    platform::ui::ComboBox CMB_ValveTypes{this, "CMB_ValveTypes"};
    platform::ui::ComboBox CMB_OtherTypes{this, "CMB_OtherTypes"};
    // Source check boxes per category; index = source number (0 User, 1 Crane, 2 Idelchik, 3 Miller, 4 Other).
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_Bend{this, "CHK_Bend", {0, 1}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_Valve{this, "CHK_Valve", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_CheckValve{this, "CHK_CheckValve", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_Orifice{this, "CHK_Orifice", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_Entrance{this, "CHK_Entrance", {0, 1}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_Other{this, "CHK_Other", {0, 2, 3}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_Flange{this, "CHK_Flange", {0, 4}};
    // View options of each category grid, grouped in a frame per category.
    platform::ui::ControlArray<platform::ui::Frame> FRA_GridView{this, "FRA_GridView", {1, 2, 3, 4, 5, 6, 7}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GridCollapseToUsed{this, "OPT_GridCollapseToUsed",
                                                                                  {1, 2, 3, 4, 5, 6, 7}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GridShowAll{this, "OPT_GridShowAll", {1, 2, 3, 4, 5, 6, 7}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GridCollapseAll{this, "OPT_GridCollapseAll",
                                                                               {1, 2, 3, 4, 5, 6, 7}};
    void ShowUsedRowsOnly(int category);
    // The picture of a component (index 0: the area changes) and the handbook it was taken from.
    platform::ui::ControlArray<platform::ui::Image> IMG_Component{this, "IMG_Component", {0, 1, 2, 3, 4, 5, 6, 7}};
    // The picture number in a category's image list: the area change type, or chosen by the item's ID.
    static int ComponentPictureNumber(int32_t id, int category);
    void ShowComponentPicture(int32_t id, int category);
    void IMG_Component_DblClick(int category);
    // The literature citation of a handbook source (1 Crane, 2 Idelchik, 3 Miller) at a page; empty for others.
    static std::string GetLossReferenceText(int32_t source, const std::string& page);
    void ShowAllRows(int category);
    // The source boxes of a category (1 to 7); none for the area changes.
    platform::ui::ControlArray<platform::ui::CheckBox>* SourceBoxes(int category);

    // Area changes.
    platform::ui::ControlArray<platform::ui::Frame> FRA_Available{this, "FRA_Available", {0}};
    // The quantity box of the builder; a new area change enters with quantity 1 whatever it holds.
    platform::ui::ControlArray<platform::ui::Label> LBL_Quant{this, "LBL_Quant", {0}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_Quant{this, "TXT_Quant", {0}};
    platform::ui::Label LBL_AreaChangeAngle{this, "LBL_AreaChangeAngle"};
    platform::ui::Label LBL_AreaChangeAreaRatio{this, "LBL_AreaChangeAreaRatio"};
    platform::ui::Frame FRA_AreaChangeType{this, "FRA_AreaChangeType"};
    platform::ui::Frame FRA_Shape{this, "FRA_Shape"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_AreaChangeType{this, "OPT_AreaChangeType", {1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Shape{this, "OPT_Shape", {0, 1}};
    platform::ui::Label LBL_AreaChangeSource{this, "LBL_AreaChangeSource"};
    platform::ui::ComboBox CMB_AreaChangeAngle{this, "CMB_AreaChangeAngle"};
    platform::ui::ComboBox CMB_AreaChangeAreaRatio{this, "CMB_AreaChangeAreaRatio"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_AddLoss{this, "BTN_AddLoss", {0}};
    platform::ui::Label LBL_PipeLosses{this, "LBL_PipeLosses"};
    platform::ui::ControlArray<platform::ui::ListBox> LST_PipeLosses{this, "LST_PipeLosses", {0}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_DeleteLoss{this, "BTN_DeleteLoss", {0}};
    platform::ui::ControlArray<platform::ui::Label> LBL_EditQuant{this, "LBL_EditQuant", {0}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_EditQuant{this, "TXT_EditQuant", {0}};

    // Summary tab.
    platform::ui::ListBox LST_Summary{this, "LST_Summary"};
    // The column headings over the summary: the item, its K and its quantity.
    platform::ui::ControlArray<platform::ui::Label> LBL_SummaryHeading{this, "LBL_SummaryHeading", {0, 1, 2}};
    platform::ui::Label LBL_AdditionalLoss{this, "LBL_AdditionalLoss"};
    platform::ui::Label LBL_TitleTotalLossFactor{this, "LBL_TitleTotalLossFactor"};
    // Captions of the pipe information: number, name, specs, diameter and base area.
    platform::ui::ControlArray<platform::ui::Label> LBL_PipeInfoTitle{this, "LBL_PipeInfoTitle", {0, 1, 2, 3, 4}};
    platform::ui::TextBox TXT_AdditionalLoss{this, "TXT_AdditionalLoss"};
    platform::ui::Label LBL_TotalLossFactor{this, "LBL_TotalLossFactor"};
    platform::ui::CommandButton BTN_DeleteSummary{this, "BTN_DeleteSummary"};
    platform::ui::CommandButton BTN_Clear{this, "BTN_Clear"};
    // "&Loss Editor...": the fittings catalog editor, modally over this dialog.
    platform::ui::CommandButton BTN_Editor{this, "BTN_Editor"};
    platform::ui::Frame FRA_PipeInfo{this, "FRA_PipeInfo"};
    platform::ui::Label LBL_PipeNumber{this, "LBL_PipeNumber"};
    platform::ui::Label LBL_PipeName{this, "LBL_PipeName"};
    platform::ui::Label LBL_PipeSpec{this, "LBL_PipeSpec"};
    platform::ui::Label LBL_PipeDiameter{this, "LBL_PipeDiameter"};
    platform::ui::Label LBL_BaseArea{this, "LBL_BaseArea"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    static constexpr int32_t kFittingsHelpTopic = 501;
    void BTN_Help_Click();

    // The text of one number with two decimals and no grouping.
    static std::string KText(double k);

private:
    // Places every control in its tab's frame and gives the fixed captions.
    void LayOutTabs();
    // Where each page's controls stand: the summary, the area changes and a catalog category's page.
    platform::ui::LayoutNode SummaryPage();
    platform::ui::LayoutNode AreaChangePage();
    platform::ui::LayoutNode CategoryPage(int category);
    void TAB_Losses_Click(int previousTab);
    void ClearAllLosses();
    void FillLossCatalogControls();
    void LoadLossDataString();
    void RefreshLossSummary();
    void FillLossSummaryList();
    double GetTotalLossFactor() const;
    void CountUsedRows(int category);
    int32_t ItemPositionOfRow(int category, int row) const;
    void GRD_AddLoss_BeforeEdit(int category, platform::ui::EventArgs& e);
    // The person moved to another cell: its item is shown, and an item's quantity is opened for typing.
    void GRD_AddLoss_CurrentCellChanged(int category);
    bool startingQuantityEdit_ = false;
    void GRD_AddLoss_ValidateEdit(int category, platform::ui::EventArgs& e);
    void AfterQuantityEdit(int category, int row);
    void OPT_AreaChangeType_Click(int type);
    void FillAreaRatios(int type);
    void OPT_Shape_Click(int shape);
    void ShowAreaChangeK();
    void AddAreaChangeToPipe();
    void LST_PipeLosses_Click();
    void TXT_EditQuant_Change();
    void BTN_DeleteLoss_Click();
    void SumAreaChangeLosses();
    void BTN_DeleteSummary_Click();
    void BTN_Clear_Click();
    int SelectedAreaChangeType();
    void ShowLossType(int category, int type);
    void ApplySourceFilter(int category);

    // Per grid row of categories 1 to 7: "t<type>", "t<type>s<sub-type>" or "i<catalog position>".
    std::array<std::vector<std::string>, 8> rowKeys_;
    std::array<double, 8> categoryTotals_{};
    std::array<int32_t, 8> usedRows_{};
    // Items of the loaded text whose ID the catalog does not hold now (a database not connected): kept as
    // "ID:quantity" per category so that OK writes them back.
    std::array<std::vector<std::string>, 8> unknownItems_;
    bool editingQuantity_ = false;
    bool normalisingQuantity_ = false;
};
