// The annotation dialog.
#include "ui/workspace/dialogs/AnnotationForm.h"

#include "files/Model.h"
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/settings/PrinterFont.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLists.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/Junction.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {

// The stored text keeps a line break as this one character.
constexpr char kStoredLineBreak = '\x14';

// Turns each stored break character into the carriage return and line feed pair that a multi-line
// text box shows as a new line; other characters pass unchanged. A stored text of A, break, B
// therefore becomes four characters.
std::string textForBox(const std::string& stored) {
    std::string text;
    for (char c : stored) {
        if (c == kStoredLineBreak) text += "\r\n";
        else text += c;
    }
    return text;
}

// The reverse of textForBox. A CR LF pair, a lone CR and a lone LF each become one stored
// character, so "A\r\nB\nC" shrinks from six characters to five. The length test before the
// look-ahead lets a CR at the very end count as a break by itself.
std::string textForStore(const std::string& typed) {
    std::string text;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') {
            text += kStoredLineBreak;
            // Steps over the line feed of the pair, which would otherwise be stored as a second
            // break.
            ++i;
        } else if (typed[i] == '\n' || typed[i] == '\r') {
            text += kStoredLineBreak;
        } else {
            text += typed[i];
        }
    }
    return text;
}

// Switches a frame and the controls whose direct container it is, so it depends on the
// setContainer calls in the constructor. It does not look at any finer rule: for the text box
// frame it also enables the radius list, which is why shapeChosen has to run after it.
void setContainerEnabled(Form& form, Control& frame, bool on) {
    for (Control* c : form.controls())
        if (c->container() == &frame) c->setEnabled(on);
    frame.setEnabled(on);
}

// For lists whose stored value is the entry's item data and not its place in the list.
void chooseByData(ComboBox& combo, int32_t value) {
    combo.setListIndex(CommonControls::FindComboItemByData(combo, value));
}

// Takes a position counted from 0 and clears the choice when it lies outside the list. A stored
// thickness of 25 arrives as 24, which a list of 20 entries does not have, so nothing is chosen.
void chooseByPosition(ComboBox& combo, int position) {
    combo.setListIndex(position >= 0 && position < combo.listCount() ? position : -1);
}

// The way back from chooseByPosition: position 2 gives the value 3. Without a choice the fallback
// is returned, so a stored 25 that the list could not show is kept and not overwritten.
int16_t positionValue(const ComboBox& combo, int16_t fallback) {
    return combo.listIndex() >= 0 ? static_cast<int16_t>(combo.listIndex() + 1) : fallback;
}

// The way back from chooseByData, with the same use of the fallback when nothing is chosen.
int16_t dataValue(const ComboBox& combo, int16_t fallback) {
    return combo.listIndex() >= 0 ? static_cast<int16_t>(combo.itemData(combo.listIndex())) : fallback;
}

// Null while no workspace actions are installed, so callers test the result before using it.
WorkspaceActions* actions() { return WorkspaceActionsLink::get(); }

}  // namespace

// Each colour's sample and buttons stand on its caption's line; each anchor's list beside its choice.
void AnnotationForm::layOutDialog() {
    // Builds the line for one colour: caption, sample and the two buttons. The index passed in is
    // the one used throughout the dialog: 0 text, 1 border, 2 fill, 3 line.
    const auto colour = [this](int i, Label& caption) {
        LayoutNode sample = field(caption, SHP_ColorSample[i], &BTN_AutoColor[i]);
        sample.width = 600;
        return row({std::move(sample), item(BTN_SelectColor[i])});
    };
    LayoutNode font = field(LBL_FontHeading, LBL_Font);
    font.width = 3000;
    LayoutNode text = frame(FRM_TabFolder[0], {item(CHK_ShowText),
                                               frame(FRM_Text, {item(LBL_Text), item(TXT_Text, 6600, 1200),
                                                                row({std::move(font), item(BTN_Fonts)}),
                                                                colour(0, LBL_TextColor)})});
    LayoutNode outline =
        frame(FRM_TabFolder[1], {item(CHK_ShowTextBox),
                                 frame(FRM_TextBox, {field(LBL_Shape, CMB_Shape), field(LBL_BorderStyle, CMB_BorderStyle),
                                                     field(LBL_BorderThick, CMB_BorderThick), field(LBL_Radius, CMB_Radius),
                                                     colour(1, LBL_BorderColor), colour(2, LBL_FillColor)})});
    LayoutNode line =
        frame(FRM_TabFolder[2], {item(CHK_ShowLine),
                                 frame(FRM_Line, {field(LBL_LineStyle, CMB_LineStyle), field(LBL_LineThick, CMB_LineThick),
                                                  colour(3, LBL_LineColor), item(CHK_StartArrow), item(CHK_EndArrow),
                                                  field(LBL_ArrowSize, CMB_ArrowSize)})});
    LayoutNode anchors =
        frame(FRM_TabFolder[3], {item(OPT_AnchorTo[0]), row({item(OPT_AnchorTo[1], 1500, -1), item(CMB_AnchorJct, 3600, -1)}),
                                 row({item(OPT_AnchorTo[2], 1500, -1), item(CMB_AnchorPipe, 3600, -1)})});
    LayoutNode scenarios =
        frame(FRM_TabFolder[4], {item(OPT_ShowOnlyIn[0]), item(OPT_ShowOnlyIn[1]), item(OPT_ShowOnlyIn[2]),
                                 item(LST_ShowInScenario, 4200, 1500), row({item(BTN_SelectAll), item(BTN_None)}),
                                 item(CHK_ShowOnVR)});
    // The five columns have to stand in the same order as the tab captions and the FRM_TabFolder
    // indexes in the constructor, as tabs are matched by position.
    declareLayout(*this, column({tabs(TAB_Specs, {column({std::move(text)}), column({std::move(outline)}),
                                                  column({std::move(line)}), column({std::move(anchors)}),
                                                  column({std::move(scenarios)})}),
                                 row({item(CMD_UseDefault), item(CMD_SetAsDefault)}),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}

// Sets the captions, then the containers, then the layout and last the event handlers. The lists
// stay empty here; they are filled by the Load event, so the form has to be loaded before an
// annotation can be put into it.
AnnotationForm::AnnotationForm(Model model) : Form("AnnotationForm", "Workspace Annotation"), model_(model) {
    const char* const tabs[] = {"  Te&xt  ", "  Outli&ne  ", "  Lines and Arro&ws  ", "  An&chors  ",
                                "  Scenario O&ptions  "};
    for (int i = 0; i < 5; ++i) {
        TAB_Specs.setTabCaption(i, tabs[i]);
        TAB_Specs.placeOnTab(FRM_TabFolder[i], i);
    }
    CHK_ShowText.setCaption("&Show Text");
    LBL_Text.setCaption("&Text:");
    TXT_Text.setMultiLine(true);
    LBL_FontHeading.setCaption("Font:");
    BTN_Fonts.setCaption("Chan&ge Font...");
    LBL_TextColor.setCaption("Text Color:");
    // Border and fill colour (1 and 2) share a tab, so their buttons use different access keys: A
    // and T for the automatic colour, E and L for the selection.
    const char* const autoCaptions[] = {"&Auto", "&Auto", "Au&to", "&Auto"};
    const char* const selectCaptions[] = {"S&elect Color...", "S&elect Color...", "Se&lect Color...", "Se&lect Color..."};
    for (int i = 0; i < 4; ++i) {
        BTN_AutoColor[i].setCaption(autoCaptions[i]);
        BTN_SelectColor[i].setCaption(selectCaptions[i]);
        SHP_ColorSample[i].filled = true;
    }
    CHK_ShowTextBox.setCaption("Show Text &Box");
    LBL_Shape.setCaption("&Shape:");
    LBL_BorderStyle.setCaption("Border St&yle:");
    LBL_BorderThick.setCaption("Border Thic&kness:");
    LBL_Radius.setCaption("Corner &Radius:");
    LBL_BorderColor.setCaption("Bor&der Color:");
    LBL_FillColor.setCaption("F&ill Color:");
    CHK_ShowLine.setCaption("Show Lin&e");
    LBL_LineStyle.setCaption("Line &Style:");
    LBL_LineThick.setCaption("Line Thic&kness:");
    LBL_LineColor.setCaption("Line Colo&r:");
    CHK_StartArrow.setCaption("S&tarting Arrow ");
    CHK_EndArrow.setCaption("En&ding Arrow ");
    LBL_ArrowSize.setCaption("Arrow Si&ze:");
    OPT_AnchorTo[0].setCaption("Wor&kspace");
    OPT_AnchorTo[1].setCaption("&Junction");
    OPT_AnchorTo[2].setCaption("P&ipe");
    OPT_ShowOnlyIn[0].setCaption("&Show in All Scenarios");
    OPT_ShowOnlyIn[1].setCaption("Show Only &In Current Scenario");
    OPT_ShowOnlyIn[2].setCaption("Show On&ly In These Scenarios");
    BTN_SelectAll.setCaption("&All");
    BTN_None.setCaption("&None");
    CHK_ShowOnVR.setCaption("Also Show on &Visual Report");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    CMD_UseDefault.setCaption("&User Default");
    CMD_SetAsDefault.setCaption("Set As De&fault");
    // As pure drop-down lists they accept no typed text, so the chosen index is all that has to be
    // read back.
    for (ComboBox* combo : {&CMB_Shape, &CMB_BorderStyle, &CMB_BorderThick, &CMB_Radius, &CMB_LineStyle,
                            &CMB_LineThick, &CMB_ArrowSize, &CMB_AnchorJct, &CMB_AnchorPipe})
        combo->setStyle(vbComboDropdownList);
    LST_ShowInScenario.setMultiSelect(vbMultiSelectSimple);

    // Each tab's frame holds its controls; the show boxes' frames hold what they switch.
    FRM_Text.setContainer(&FRM_TabFolder[0]);
    CHK_ShowText.setContainer(&FRM_TabFolder[0]);
    // This membership is what setContainerEnabled goes by. A control added to the tab but left out
    // here would stay enabled when the show box is cleared.
    for (Control* c : std::initializer_list<Control*>{&LBL_Text, &TXT_Text, &LBL_FontHeading, &LBL_Font, &BTN_Fonts,
                                                      &LBL_TextColor, &SHP_ColorSample[0], &BTN_AutoColor[0],
                                                      &BTN_SelectColor[0]})
        c->setContainer(&FRM_Text);
    FRM_TextBox.setContainer(&FRM_TabFolder[1]);
    CHK_ShowTextBox.setContainer(&FRM_TabFolder[1]);
    for (Control* c : std::initializer_list<Control*>{
             &LBL_Shape, &CMB_Shape, &LBL_BorderStyle, &CMB_BorderStyle, &LBL_BorderThick, &CMB_BorderThick,
             &LBL_Radius, &CMB_Radius, &LBL_BorderColor, &LBL_FillColor, &SHP_ColorSample[1], &BTN_AutoColor[1],
             &BTN_SelectColor[1], &SHP_ColorSample[2], &BTN_AutoColor[2], &BTN_SelectColor[2]})
        c->setContainer(&FRM_TextBox);
    FRM_Line.setContainer(&FRM_TabFolder[2]);
    CHK_ShowLine.setContainer(&FRM_TabFolder[2]);
    for (Control* c : std::initializer_list<Control*>{&LBL_LineStyle, &CMB_LineStyle, &LBL_LineThick, &CMB_LineThick,
                                                      &LBL_LineColor, &SHP_ColorSample[3], &BTN_AutoColor[3],
                                                      &BTN_SelectColor[3], &CHK_StartArrow, &CHK_EndArrow,
                                                      &LBL_ArrowSize, &CMB_ArrowSize})
        c->setContainer(&FRM_Line);
    for (int i : {0, 1, 2}) {
        OPT_AnchorTo[i].setContainer(&FRM_TabFolder[3]);
        OPT_ShowOnlyIn[i].setContainer(&FRM_TabFolder[4]);
    }
    CMB_AnchorJct.setContainer(&FRM_TabFolder[3]);
    CMB_AnchorPipe.setContainer(&FRM_TabFolder[3]);
    for (Control* c : std::initializer_list<Control*>{&LST_ShowInScenario, &BTN_SelectAll, &BTN_None, &CHK_ShowOnVR})
        c->setContainer(&FRM_TabFolder[4]);

    layOutDialog();
    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 502);
    // The lists are filled here, ahead of any LoadAnnotationToDialog, which can only choose
    // entries that already exist. Only the first tab's frame starts enabled, in step with the tab
    // selected right after.
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        SetupAnnotationLists();
        for (int i = 0; i < 5; ++i) FRM_TabFolder[i].setEnabled(i == 0);
        TAB_Specs.setTab(0);
        LST_ShowInScenario.setHorizontalExtent(900);
    });
    // The text box is disabled when the annotation shows no text and hidden on other tabs; focus
    // is given only when it can take it.
    on(Event::Activate, [this](EventArgs&) {
        if (TAB_Specs.currentTab() == 0 && TXT_Text.isEffectivelyEnabled() && TXT_Text.isEffectivelyVisible())
            TXT_Text.SetFocus();
    });
    // Closing the window from its control menu counts as Cancel. Other ways of unloading leave the
    // flag as it was.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu) Cancelled = true;
    });
    // Moves the enabled state from the frame being left to the one being entered, so the controls
    // of hidden tabs stay disabled. An index outside 0 to 4 on either side is skipped.
    TAB_Specs.on(Event::Click, [this](EventArgs& e) {
        if (e.previous >= 0 && e.previous < 5) FRM_TabFolder[e.previous].setEnabled(false);
        if (e.item >= 0 && e.item < 5) FRM_TabFolder[e.item].setEnabled(true);
    });
    CHK_ShowText.on(Event::Click, [this](EventArgs&) {
        setContainerEnabled(*this, FRM_Text, CHK_ShowText.value() == vbChecked);
    });
    // The order matters: the first call enables the whole frame, radius list included, and
    // shapeChosen then disables that list again unless the shape is a rounded rectangle.
    CHK_ShowTextBox.on(Event::Click, [this](EventArgs&) {
        setContainerEnabled(*this, FRM_TextBox, CHK_ShowTextBox.value() == vbChecked);
        shapeChosen();
    });
    CHK_ShowLine.on(Event::Click, [this](EventArgs&) {
        setContainerEnabled(*this, FRM_Line, CHK_ShowLine.value() == vbChecked);
    });
    CMB_Shape.on(Event::Click, [this](EventArgs&) { shapeChosen(); });
    // The automatic fill colour is the workspace's background, so the box blends into it; text,
    // border and line fall back to 0, which is black.
    BTN_AutoColor.on(Event::Click, [this](EventArgs& e) {
        setSample(e.index, e.index == 2 ? WORKMOD::GetWorkspaceBackColor(model_) : 0);
    });
    // The common dialog is shared, so its settings are written before it is shown. With
    // CancelError off, cancelling comes back as false and the sample keeps its colour.
    BTN_SelectColor.on(Event::Click, [this](EventArgs& e) {
        CommonDialog& dialog = DIALOG::CommonDialogControl();
        dialog.CancelError = false;
        dialog.Color = colors_.at(static_cast<size_t>(e.index));
        if (dialog.ShowColor()) setSample(e.index, dialog.Color);
    });
    // The font dialog works on a copy, so cancelling it leaves font_, the value that will be
    // stored, untouched.
    BTN_Fonts.on(Event::Click, [this](EventArgs&) {
        int16_t cancelled = 0;
        Font chosen = font_;
        DIALOG::ShowFontDialog(chosen, cancelled);
        if (cancelled != 0) return;
        font_ = chosen;
        showFont();
    });
    OPT_ShowOnlyIn.on(Event::Click, [this](EventArgs& e) { scenarioOption(e.index); });
    // In the list helper -1 stands for all entries and 0 for none, as this button and the next
    // show.
    BTN_SelectAll.on(Event::Click, [this](EventArgs&) { CommonControls::SetListBoxSelection(-1, LST_ShowInScenario, true); });
    BTN_None.on(Event::Click, [this](EventArgs&) { CommonControls::SetListBoxSelection(0, LST_ShowInScenario, true); });
    CMD_SetAsDefault.on(Event::Click, [this](EventArgs&) { setAsDefault(); });
    CMD_UseDefault.on(Event::Click, [this](EventArgs&) { useDefault(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { ok(); });
    // The form is hidden and not unloaded, so the code that opened it can still read Cancelled
    // afterwards.
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
        DialogShell::BringMainWindowToFront();
    });
}

// Fills the lists that the load and apply steps rely on. The drop-downs with names number their
// entries from 0 in the order given here, and that number is what an annotation stores: reordering
// the texts would change the meaning of stored annotations.
void AnnotationForm::SetupAnnotationLists() {
    const auto fill = [](ComboBox& combo, std::initializer_list<const char*> texts) {
        combo.Clear();
        int32_t data = 0;
        for (const char* text : texts) {
            combo.AddItem(text);
            combo.setItemData(combo.newIndex(), data++);
        }
        combo.setListIndex(0);
    };
    fill(CMB_Shape, {"Rectangle", "Ellipse", "Rounded Rectangle"});
    fill(CMB_BorderStyle, {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"});
    fill(CMB_LineStyle, {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"});
    // These four get no item data of their own: the value is the position plus one, so the entries
    // must run from 1 without gaps.
    for (ComboBox* combo : {&CMB_BorderThick, &CMB_LineThick, &CMB_Radius, &CMB_ArrowSize}) {
        combo->Clear();
        for (int n = 1; n <= 20; ++n) combo->AddItem(std::to_string(n));
        combo->setListIndex(0);
    }
    // In both anchor lists an entry's item data is the index of the junction or pipe in the model.
    // The annotation itself stores the object's number, so loading and applying convert between
    // the two.
    Junction::FillJunctionList(model_, CMB_AnchorJct, 0, false, 0, false, false, true, false);
    if (CMB_AnchorJct.listCount() > 0) CMB_AnchorJct.setListIndex(0);
    PIPEMod::FillPipeListBox(model_.PipeList(), CMB_AnchorPipe, false, false);
    LST_ShowInScenario.Clear();
    // Without a scenario manager the list simply stays empty, a case the code that reads the
    // selection has to allow for.
    if (model_.Files().ScenarioManager) {
        std::vector<ScenarioListItem> scenarios;
        model_.Files().ScenarioManager->LoadScenariosIntoList(scenarios, 0);
        for (const ScenarioListItem& item : scenarios) LST_ShowInScenario.AddItem(item.Text);
    }
}

// Keeps the stored colour and the visible sample in step; colors_ is what gets written to the
// annotation. The checked access throws on a bad index before the sample is touched.
void AnnotationForm::setSample(int i, int32_t color) {
    colors_.at(static_cast<size_t>(i)) = color;
    SHP_ColorSample[i].fillColor = color;
    SHP_ColorSample[i].changed();
}

// The label only describes font_; changes to the font have to be made there, followed by this
// call.
void AnnotationForm::showFont() { LBL_Font.setCaption(CommonControls::GetFontDescription(font_)); }

// The corner radius matters only for item data 2, Rounded Rectangle, and only while the box is
// shown. It has to run after anything that changes the shape, the show box or the frame's enabled
// state.
void AnnotationForm::shapeChosen() {
    const bool rounded = CMB_Shape.listIndex() >= 0 && CMB_Shape.itemData(CMB_Shape.listIndex()) == 2;
    const bool boxShown = CHK_ShowTextBox.value() == vbChecked;
    CMB_Radius.setEnabled(rounded && boxShown);
    LBL_Radius.setEnabled(rounded && boxShown);
}

// Choices 0 and 1 clear the list and lock it; choice 1 then marks the current scenario if it is
// listed. Choice 2 unlocks the list and keeps its selection, so going from 1 to 2 starts with the
// current scenario marked.
void AnnotationForm::scenarioOption(int index) {
    if (index == 2) {
        LST_ShowInScenario.setEnabled(true);
        return;
    }
    // The selection is read when the dialog is applied even if the list is disabled, so marks left
    // from choice 2 have to go.
    CommonControls::SetListBoxSelection(0, LST_ShowInScenario, true);
    if (index == 1) {
        const int at = LST_ShowInScenario.indexOf(CurrentScenarioPath(model_));
        if (at >= 0) LST_ShowInScenario.setSelected(at, true);
    }
    LST_ShowInScenario.setEnabled(false);
}

// Copies an annotation into the controls, which needs filled lists and a ParentFormType that is
// already set, since the scenario test uses it. Nothing is written back to the annotation, so it
// also serves for default styles.
void AnnotationForm::LoadAnnotationToDialog(const CAnnotation& Annotation) {
    // Keeps the index inside the three option buttons: a stored type of -1 selects button 0 and a
    // type of 5 selects button 2.
    const int anchor = std::clamp<int>(Annotation.AnchorType, 0, 2);
    OPT_AnchorTo[anchor].setValue(true);
    // The tag is the object's number while the list is keyed by index, so the number is looked up
    // in the model first.
    if (anchor == 1) chooseByData(CMB_AnchorJct, WORKMOD::JctIndexByNumberIn(model_.JunctionList(), Annotation.AnchorObjTag));
    else if (anchor == 2) chooseByData(CMB_AnchorPipe, WORKMOD::PipeIndexByNumberIn(model_.PipeList(), Annotation.AnchorObjTag));
    CommonControls::SetCheckBoxFromBool(CHK_ShowOnVR, Annotation.ShowOnVR);

    if (Annotation.ShowInAllScenarios) {
        OPT_ShowOnlyIn[0].setValue(true);
        scenarioOption(0);
    } else {
        // Begins with the general case, a list of scenarios. Only once the matching entries are
        // marked can it be seen whether the narrower choice, current scenario only, describes
        // them.
        OPT_ShowOnlyIn[2].setValue(true);
        scenarioOption(2);
        // Choice 2 does not clear the list, so marks from an annotation loaded earlier would mix
        // with the new ones.
        CommonControls::SetListBoxSelection(0, LST_ShowInScenario, true);
        for (int i = 0; i < LST_ShowInScenario.listCount(); ++i)
            if (Annotation.IsAnnotationInScenario(ParentFormType, LST_ShowInScenario.list(i)))
                LST_ShowInScenario.setSelected(i, true);
        const int first = CommonControls::FirstSelectedListIndex(LST_ShowInScenario);
        // Exactly one marked entry that is also the current scenario is shown as choice 1. The
        // count is tested first, so the index is used only when an entry is selected.
        if (LST_ShowInScenario.selCount() == 1 && LST_ShowInScenario.list(first) == CurrentScenarioPath(model_)) {
            OPT_ShowOnlyIn[1].setValue(true);
            scenarioOption(1);
        }
    }

    CommonControls::SetCheckBoxFromBool(CHK_ShowText, Annotation.ShowText);
    // The frame is set directly and does not depend on the check box raising a click when its
    // value is assigned.
    setContainerEnabled(*this, FRM_Text, Annotation.ShowText);
    setSample(0, Annotation.TextColor);
    font_.name = Annotation.FontName;
    font_.size = Annotation.FontSize;
    font_.bold = Annotation.FontBold;
    font_.italic = Annotation.FontItalic;
    showFont();
    TXT_Text.setText(textForBox(Annotation.Text));

    CommonControls::SetCheckBoxFromBool(CHK_ShowTextBox, Annotation.ShowTextBox);
    setContainerEnabled(*this, FRM_TextBox, Annotation.ShowTextBox);
    chooseByData(CMB_Shape, Annotation.Shape);
    chooseByData(CMB_BorderStyle, Annotation.BorderStyle);
    // Thickness counts from 1 and positions from 0: a thickness of 3 chooses position 2, and a
    // thickness of 0 leaves the list without a choice.
    chooseByPosition(CMB_BorderThick, Annotation.BorderThickness - 1);
    setSample(1, Annotation.BorderColor);
    setSample(2, Annotation.FillColor);
    chooseByPosition(CMB_Radius, Annotation.CornerRadius - 1);
    // Comes after both the frame was switched and the shape was chosen, as it depends on the two
    // and corrects the radius list.
    shapeChosen();

    CommonControls::SetCheckBoxFromBool(CHK_ShowLine, Annotation.ShowLine);
    setContainerEnabled(*this, FRM_Line, Annotation.ShowLine);
    chooseByData(CMB_LineStyle, Annotation.LineStyle);
    chooseByPosition(CMB_LineThick, Annotation.LineThickness - 1);
    setSample(3, Annotation.LineColor);
    CommonControls::SetCheckBoxFromBool(CHK_StartArrow, Annotation.ShowStartArrow);
    CommonControls::SetCheckBoxFromBool(CHK_EndArrow, Annotation.ShowEndArrow);
    chooseByPosition(CMB_ArrowSize, Annotation.ArrowSize - 1);
}

// Writes the controls into an annotation. With TemplateOnly just the style is taken: the owner is
// left alone, the anchor is cleared, and the function returns before any coordinates are touched.
// Otherwise it also sets the anchor and makes the stored position relative to it.
void AnnotationForm::ApplyDialogToAnnotation(CAnnotation& Annotation, bool TemplateOnly) {
    // Where the annotation stands now, to keep it there when its anchor changes.
    const bool isNew = Annotation.X1 < -9990;
    // These positions are worked out from the present anchor, so they have to be read before the
    // anchor type and tag are overwritten below.
    const float oldX1 = Annotation.TrueX1(model_), oldX2 = Annotation.TrueX2(model_), oldY1 = Annotation.TrueY1(model_),
                oldY2 = Annotation.TrueY2(model_);
    const float oldLineX1 = Annotation.TrueLineX1(model_), oldLineX2 = Annotation.TrueLineX2(model_),
                oldLineY1 = Annotation.TrueLineY1(model_), oldLineY2 = Annotation.TrueLineY2(model_);
    const int16_t oldAnchorType = Annotation.AnchorType, oldAnchorTag = Annotation.AnchorObjTag;

    if (!TemplateOnly) Annotation.OwnerForm = ParentFormType;
    // Starting from no anchor covers the workspace choice as well as a junction or pipe choice
    // whose list has no entry selected.
    Annotation.AnchorType = 0;
    Annotation.AnchorObjTag = 0;
    if (!TemplateOnly) {
        if (OPT_AnchorTo[1].value() && CMB_AnchorJct.listIndex() >= 0) {
            const auto j = static_cast<size_t>(CMB_AnchorJct.itemData(CMB_AnchorJct.listIndex()));
            Annotation.AnchorType = 1;
            // Stores the object's number and not its list index, which is what
            // LoadAnnotationToDialog expects to look up.
            Annotation.AnchorObjTag = model_.JunctionList().Junctions[j]->Number();
        } else if (OPT_AnchorTo[2].value() && CMB_AnchorPipe.listIndex() >= 0) {
            const auto p = static_cast<size_t>(CMB_AnchorPipe.itemData(CMB_AnchorPipe.listIndex()));
            Annotation.AnchorType = 2;
            Annotation.AnchorObjTag = model_.PipeList().Pipes[p].Number();
        }
    }

    Annotation.ShowText = CHK_ShowText.value() == vbChecked;
    Annotation.TextColor = colors_[0];
    Annotation.FontName = font_.name;
    // The annotation keeps whole point sizes, so 9.75 is stored as 10.
    Annotation.FontSize = static_cast<int16_t>(std::lround(font_.size));
    Annotation.FontBold = font_.bold;
    Annotation.FontItalic = font_.italic;
    Annotation.Text = textForStore(TXT_Text.text());
    Annotation.ShowTextBox = CHK_ShowTextBox.value() == vbChecked;
    // The annotation's own value is passed as fallback, so a setting that the list could not show
    // survives being applied.
    Annotation.Shape = dataValue(CMB_Shape, Annotation.Shape);
    Annotation.BorderStyle = dataValue(CMB_BorderStyle, Annotation.BorderStyle);
    Annotation.BorderThickness = positionValue(CMB_BorderThick, Annotation.BorderThickness);
    Annotation.BorderColor = colors_[1];
    Annotation.FillColor = colors_[2];
    Annotation.CornerRadius = positionValue(CMB_Radius, Annotation.CornerRadius);
    Annotation.ShowLine = CHK_ShowLine.value() == vbChecked;
    Annotation.LineStyle = dataValue(CMB_LineStyle, Annotation.LineStyle);
    Annotation.LineThickness = positionValue(CMB_LineThick, Annotation.LineThickness);
    Annotation.LineColor = colors_[3];
    Annotation.ShowStartArrow = CHK_StartArrow.value() == vbChecked;
    Annotation.ShowEndArrow = CHK_EndArrow.value() == vbChecked;
    Annotation.ArrowSize = positionValue(CMB_ArrowSize, Annotation.ArrowSize);
    Annotation.ShowOnVR = CHK_ShowOnVR.value() == vbChecked;

    // Marking every listed scenario means the same as showing in all of them. The test for an
    // empty list is needed because 0 selected of 0 entries would otherwise count as all.
    const bool allListed = LST_ShowInScenario.listCount() > 0 &&
                           LST_ShowInScenario.selCount() == LST_ShowInScenario.listCount();
    // Cleared before the new choice is stored, since AddScenario adds to the annotation and
    // entries from before would stay on.
    Annotation.ClearAllScenarios();
    // A style saved as default is meant for all scenarios. In mode 4 the template carries the
    // scenarios the user marked, because they may be copied to the chosen annotations. With 2 of 3
    // entries marked, just those 2 are added.
    if ((TemplateOnly && mode_ != 4) || OPT_ShowOnlyIn[0].value() || allListed) {
        Annotation.ShowInAllScenarios = true;
    } else {
        for (int i = 0; i < LST_ShowInScenario.listCount(); ++i)
            if (LST_ShowInScenario.selected(i)) Annotation.AddScenario(LST_ShowInScenario.list(i));
        Annotation.ShowInAllScenarios = false;
    }
    if (TemplateOnly) return;

    // Stored coordinates are offsets from the anchor object. Without an anchor the offset is 0 and
    // they are plain workspace coordinates.
    const float anchorX = Annotation.AnchorType != 0 ? Annotation.AnchorX(model_) : 0.0f;
    const float anchorY = Annotation.AnchorType != 0 ? Annotation.AnchorY(model_) : 0.0f;
    if (isNew) {
        const float pixel = WORKMOD::kTwipsPerPixel;
        // The drag may have gone in any direction, so the corners are sorted. Dragging from 3000
        // to 1000 gives x1 = 1000 and x2 = 3000; with the anchor at 800 the stored values are 200
        // and 2200.
        float x1 = std::min(AnchorX, StretchX), x2 = std::max(AnchorX, StretchX);
        float y1 = std::min(AnchorY, StretchY), y2 = std::max(AnchorY, StretchY);
        // A plain click has no extent, so the box is given one pixel in that direction.
        if (x2 == x1) x2 = x1 + pixel;
        if (y2 == y1) y2 = y1 + pixel;
        Annotation.X1 = x1 - anchorX;
        Annotation.X2 = x2 - anchorX;
        Annotation.Y1 = y1 - anchorY;
        Annotation.Y2 = y2 - anchorY;
        // When a line is all there is, it spans the dragged rectangle from top left to bottom
        // right. Otherwise it starts at the middle of the box's lower edge and runs 100 pixels
        // right and down: a box from 1000 to 3000 puts its start at x = 2000.
        if (Annotation.ShowLine && !Annotation.ShowText && !Annotation.ShowTextBox) {
            Annotation.LineX1 = x1, Annotation.LineY1 = y1, Annotation.LineX2 = x2, Annotation.LineY2 = y2;
        } else {
            Annotation.LineX1 = (x1 + x2) / 2;
            Annotation.LineY1 = y2;
            Annotation.LineX2 = Annotation.LineX1 + 100 * pixel;
            Annotation.LineY2 = y2 + 100 * pixel;
        }
        // The line was set up in workspace coordinates above, so the anchor is taken off here, as
        // it already was for the box.
        Annotation.LineX1 -= anchorX, Annotation.LineX2 -= anchorX;
        Annotation.LineY1 -= anchorY, Annotation.LineY2 -= anchorY;
    } else if (Annotation.AnchorType != oldAnchorType || Annotation.AnchorObjTag != oldAnchorTag) {
        // A changed anchor must not move the annotation, so the new offset is the old true
        // position less the new anchor: 1500 with an anchor at 1200 is stored as 300. With the
        // same anchor the stored offsets are left as they are.
        Annotation.X1 = oldX1 - anchorX, Annotation.X2 = oldX2 - anchorX;
        Annotation.Y1 = oldY1 - anchorY, Annotation.Y2 = oldY2 - anchorY;
        Annotation.LineX1 = oldLineX1 - anchorX, Annotation.LineX2 = oldLineX2 - anchorX;
        Annotation.LineY1 = oldLineY1 - anchorY, Annotation.LineY2 = oldLineY2 - anchorY;
    }
}

// Common way in for the four modes: 1 workspace, 2 Visual Report, 3 a single annotation from the
// manager, 4 several at once. It loads the form if needed, fills it from the annotation or from
// the preferences, and shows it modally, so callers read the outcome once it returns.
void AnnotationForm::open(int16_t mode, const std::string& caption) {
    mode_ = mode;
    setCaption(caption);
    if (!isLoaded()) Load();
    // Mode 4 edits a style and not one annotation, so it ignores ObjIndex. A number that finds no
    // annotation also falls through to the default style.
    const CAnnotation* existing = ObjIndex > 0 && mode != 4 ? WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(ObjIndex) : nullptr;
    if (existing) {
        LoadAnnotationToDialog(*existing);
    } else {
        LoadAnnotationToDialog(CAnnotation(model_.WorkspacePrefs()));
        // A new annotation starts with its text switched on whatever the preferences say, while
        // mode 4 shows the preferences unchanged.
        if (mode != 4) {
            CHK_ShowText.setValue(vbChecked);
            setContainerEnabled(*this, FRM_Text, true);
        }
    }
    // Done after loading, which sets this box from the annotation. The hidden box is cleared
    // because its value is still read when the dialog is applied.
    if (mode == 2) {
        CHK_ShowOnVR.setValue(vbUnchecked);
        CHK_ShowOnVR.setVisible(false);
        OPT_AnchorTo[0].setCaption("Visual Report");
    }
    Show(vbModal, mainForm());
}

void AnnotationForm::ShowWorkspaceAnnotation() { open(1, "Workspace Annotation"); }

void AnnotationForm::ShowVisualReportAnnotation() { open(2, "Visual Report Annotation"); }

// With an object number this edits that one annotation; without one it edits the annotations
// numbered in LocalList together. The list has to be in place before open, as the OK button uses
// it while the dialog is still up, and it is dropped afterwards.
void AnnotationForm::ShowManagerAnnotation(const std::vector<int16_t>& LocalList) {
    if (ObjIndex > 0) {
        open(3, "Edit Annotation");
        return;
    }
    globalList_ = LocalList;
    open(4, "Global Annotation Edit");
    globalList_.clear();
}

// Checks that something will be visible, marks the document as changed, then applies the dialog to
// one annotation or, in mode 4, to the listed ones. When the check fails the dialog stays open and
// nothing has been changed.
void AnnotationForm::ok() {
    if (Cancelled) return;
    if (CHK_ShowTextBox.value() != vbChecked && CHK_ShowText.value() != vbChecked &&
        CHK_ShowLine.value() != vbChecked) {
        platform::MsgBox("Please select a text box, text or a line to show.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    model_.Document().ModelSavedFlag(0);
    if (mode_ == 4) {
        ApplyToSelectedAnnotations();
    } else {
        // An index of 0 means a new annotation. It is added at the end, so the count afterwards is
        // its number, and later steps treat it like an existing one.
        if (ObjIndex == 0) {
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateNew(model_);
            ObjIndex = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations();
        }
        // Fetched by number only after a possible CreateNew, so that new and existing annotations
        // take the same path from here.
        CAnnotation* annotation = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(ObjIndex);
        if (annotation) {
            ApplyDialogToAnnotation(*annotation, false);
            WORKMOD::EnforceMinAnnotationSize(model_, ObjIndex);
            const int16_t window = ParentFormType == 2 ? 2 : 1;
            // Covers an annotation that is drawn in its window but, by the choice just applied, no
            // longer belongs to the current scenario. The selection of that window is dropped as
            // well, so it does not go on naming the annotation.
            if (annotation->ImageIndex(window) > 0 && annotation->OwnerForm == ParentFormType &&
                !annotation->IsAnnotationInScenario(window, CurrentScenarioPath(model_))) {
                WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SwitchAndDeleteAnnotation(ObjIndex, -1);
                if (window == 1) WORKMOD::DeselectAllObjects(model_, 0);
                else if (WorkspaceActions* a = actions()) a->UnSelectAllVisualReportAnnotations();
            }
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateVSDrawObj(model_, ParentFormType, ObjIndex);
            if (WorkspaceActions* a = actions()) {
                // The redraw goes to the window that owns the annotation, the workspace or the
                // Visual Report, and is skipped when no actions are installed.
                if (window == 1) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
                else a->DrawVisualReport();
            }
        }
    }
    Cancelled = false;
    if (visible()) Hide();
    DialogShell::BringMainWindowToFront();
}

// Fills a template from the dialog, lets the user choose which properties to take over, and copies
// just those to each listed annotation. Without installed actions, or when the choice is declined,
// no annotation changes. Numbers of 0 or less and numbers without an annotation are skipped.
void AnnotationForm::ApplyToSelectedAnnotations() {
    TempAnnotation = CAnnotation(model_.WorkspacePrefs());
    ApplyDialogToAnnotation(TempAnnotation, true);
    std::vector<int16_t> codes;
    WorkspaceActions* a = actions();
    if (a && a->ChooseAnnotationProperties(*this, TempAnnotation, codes)) {
        for (int16_t number : globalList_)
            if (number > 0)
                if (CAnnotation* annotation = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(number))
                    annotation->CopyDataFromGrid(TempAnnotation, codes);
    }
    // The template is a member of the form, so it is put back to the preferences and does not
    // carry these settings into later use.
    TempAnnotation = CAnnotation(model_.WorkspacePrefs());
}

// Saves the dialog's present style as the user default after a confirmation; the annotation being
// edited is not touched. Applying it as a template leaves anchor and position out of the record.
void AnnotationForm::setAsDefault() {
    if (!WorkspaceDialogs::AskYesNo("Setting current annotation style as the default will erase all previous user "
                                    "default settings. Are you sure you want to change the annotation user defaults?",
                                    false))
        return;
    {
        // The pointer is tied to this block, so it changes back before focus returns to the OK
        // button.
        HourglassPointer hourglass;
        CAnnotation style(model_.WorkspacePrefs());
        ApplyDialogToAnnotation(style, true);
        IOFILES::WriteAnnotationDefaults(style.BuildData());
    }
    if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
}

// Starts from the preferences and lays the saved record over them if there is one. Loading it
// replaces the contents of all tabs, typed text and anchor included, but the annotation changes
// only when OK is pressed.
void AnnotationForm::useDefault() {
    CAnnotation style(model_.WorkspacePrefs());
    const std::string record = IOFILES::ReadAnnotationDefaults();
    if (!record.empty()) style.ParseData(record);
    LoadAnnotationToDialog(style);
}

// Opens the dialog for an existing annotation and tells whether it was accepted; an unknown number
// gives false without showing anything.
bool WORKMOD::EditAnnotationInDialog(const Model& model, int16_t annotationNumber) {
    const CAnnotation* annotation = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(annotationNumber);
    if (!annotation) return false;
    AnnotationForm dialog(model);
    dialog.Load();
    // Any owner other than 2 is treated as the workspace. This has to be set before the dialog is
    // shown, as loading the annotation tests its scenarios for this window.
    dialog.ParentFormType = annotation->OwnerForm == 2 ? 2 : 1;
    dialog.ObjIndex = annotationNumber;
    // The corner fields are read only when an annotation has no position yet; one that is already
    // placed keeps its own coordinates.
    dialog.AnchorX = annotation->X1, dialog.AnchorY = annotation->Y1;
    dialog.StretchX = annotation->X2, dialog.StretchY = annotation->Y2;
    if (dialog.ParentFormType == 2) dialog.ShowVisualReportAnnotation();
    else dialog.ShowWorkspaceAnnotation();
    // Read while the form is still loaded. Cancel and the window's close box both set the flag,
    // and OK clears it.
    const bool edited = !dialog.Cancelled;
    if (dialog.isLoaded()) dialog.Unload();
    return edited;
}
