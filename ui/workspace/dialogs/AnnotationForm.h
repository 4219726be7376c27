// The annotation dialog: one annotation created or edited on the workspace, the visual report or from the
// Annotation Manager, or a set of property groups applied to several annotations at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "workspace/CAnnotation.h"
#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

class AnnotationForm : public platform::ui::Form {
public:
    explicit AnnotationForm(Model model);

    // Set by the caller before an opener: the window of the annotation (1 workspace, 2 visual report, 0 a
    // global edit), its number (0 new or global), and the corners of its box.
    int16_t ParentFormType = 1;
    int16_t ObjIndex = 0;
    float AnchorX = 0, AnchorY = 0, StretchX = 0, StretchY = 0;
    // The annotation built from the dialog during a global edit.
    CAnnotation TempAnnotation;

    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 5};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3, 4}};
    // Text
    platform::ui::CheckBox CHK_ShowText{this, "CHK_ShowText"};
    platform::ui::Frame FRM_Text{this, "FRM_Text"};
    platform::ui::Label LBL_Text{this, "LBL_Text"};
    platform::ui::TextBox TXT_Text{this, "TXT_Text"};
    platform::ui::Label LBL_FontHeading{this, "LBL_FontHeading"};
    platform::ui::Label LBL_Font{this, "LBL_Font"};
    platform::ui::CommandButton BTN_Fonts{this, "BTN_Fonts"};
    platform::ui::Label LBL_TextColor{this, "LBL_TextColor"};
    // Colour samples and buttons: 0 text, 1 outline, 2 fill, 3 line.
    platform::ui::ControlArray<platform::ui::Shape> SHP_ColorSample{this, "SHP_ColorSample", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_AutoColor{this, "BTN_AutoColor", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectColor{this, "BTN_SelectColor", {0, 1, 2, 3}};
    // Outline
    platform::ui::CheckBox CHK_ShowTextBox{this, "CHK_ShowTextBox"};
    platform::ui::Frame FRM_TextBox{this, "FRM_TextBox"};
    platform::ui::Label LBL_Shape{this, "LBL_Shape"};
    platform::ui::ComboBox CMB_Shape{this, "CMB_Shape"};
    platform::ui::Label LBL_BorderStyle{this, "LBL_BorderStyle"};
    platform::ui::ComboBox CMB_BorderStyle{this, "CMB_BorderStyle"};
    platform::ui::Label LBL_BorderThick{this, "LBL_BorderThick"};
    platform::ui::ComboBox CMB_BorderThick{this, "CMB_BorderThick"};
    platform::ui::Label LBL_Radius{this, "LBL_Radius"};
    platform::ui::ComboBox CMB_Radius{this, "CMB_Radius"};
    platform::ui::Label LBL_BorderColor{this, "LBL_BorderColor"};
    platform::ui::Label LBL_FillColor{this, "LBL_FillColor"};
    // Lines and arrows
    platform::ui::CheckBox CHK_ShowLine{this, "CHK_ShowLine"};
    platform::ui::Frame FRM_Line{this, "FRM_Line"};
    platform::ui::Label LBL_LineStyle{this, "LBL_LineStyle"};
    platform::ui::ComboBox CMB_LineStyle{this, "CMB_LineStyle"};
    platform::ui::Label LBL_LineThick{this, "LBL_LineThick"};
    platform::ui::ComboBox CMB_LineThick{this, "CMB_LineThick"};
    platform::ui::Label LBL_LineColor{this, "LBL_LineColor"};
    platform::ui::CheckBox CHK_StartArrow{this, "CHK_StartArrow"};
    platform::ui::CheckBox CHK_EndArrow{this, "CHK_EndArrow"};
    platform::ui::Label LBL_ArrowSize{this, "LBL_ArrowSize"};
    platform::ui::ComboBox CMB_ArrowSize{this, "CMB_ArrowSize"};
    // Anchors
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_AnchorTo{this, "OPT_AnchorTo", {0, 1, 2}};
    platform::ui::ComboBox CMB_AnchorJct{this, "CMB_AnchorJct"};
    platform::ui::ComboBox CMB_AnchorPipe{this, "CMB_AnchorPipe"};
    // Scenario options
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ShowOnlyIn{this, "OPT_ShowOnlyIn", {0, 1, 2}};
    platform::ui::ListBox LST_ShowInScenario{this, "LST_ShowInScenario"};
    platform::ui::CommandButton BTN_SelectAll{this, "BTN_SelectAll"};
    platform::ui::CommandButton BTN_None{this, "BTN_None"};
    platform::ui::CheckBox CHK_ShowOnVR{this, "CHK_ShowOnVR"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton CMD_UseDefault{this, "CMD_UseDefault"};
    platform::ui::CommandButton CMD_SetAsDefault{this, "CMD_SetAsDefault"};

    // From the Annotation Manager: with ObjIndex above 0 that annotation ("Edit Annotation"); with 0 the listed
    // annotations together ("Global Annotation Edit").
    void ShowManagerAnnotation(const std::vector<int16_t>& LocalList);
    void ShowVisualReportAnnotation();
    void ShowWorkspaceAnnotation();
    // 1 workspace, 2 visual report, 3 one annotation from the manager, 4 a global edit.
    int16_t Mode() const { return mode_; }
    int32_t SampleColor(int i) const { return colors_.at(static_cast<size_t>(i)); }
    const platform::ui::Font& FontSetting() const { return font_; }

private:
    void layOutDialog();
    void SetupAnnotationLists();
    void LoadAnnotationToDialog(const CAnnotation& Annotation);
    void ApplyToSelectedAnnotations();
    void ApplyDialogToAnnotation(CAnnotation& Annotation, bool TemplateOnly);
    void open(int16_t mode, const std::string& caption);
    void setSample(int i, int32_t color);
    void showFont();
    void scenarioOption(int index);
    void shapeChosen();
    void ok();
    void setAsDefault();
    void useDefault();

    int16_t mode_ = 1;
    std::array<int32_t, 4> colors_{};
    platform::ui::Font font_;
    std::vector<int16_t> globalList_;
    Model model_;
};

namespace WORKMOD {

// An existing annotation edited in the dialog of its own window (the workspace's or the visual report's); false
// when the user cancelled or there is no such annotation.
bool EditAnnotationInDialog(const Model& model, int16_t annotationNumber);

}  // namespace WORKMOD
