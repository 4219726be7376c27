// The visual report control dialog's layout: the display mode and the dialog's own commands at the top, the four
// folders below them (parameters, text and fonts, objects, colour map), each list or grid taking the room left.
#include "ui/report/VisualOptionsForm.h"

#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {

// Wraps the control in grow, so width and height are what it asks for and the node also takes a
// share of spare room. Notes and buttons use plain item instead and get no grow of their own.
LayoutNode list(Control& box, int width, int height) { return grow(item(box, width, height)); }

// Puts each control into the container, on the tab of a tab dialog.
void into(TabDialog& dialog, int tab, std::initializer_list<Control*> controls) {
    for (Control* c : controls) {
        c->setContainer(&dialog);
        dialog.placeOnTab(*c, tab);
    }
}

// The overload for a plain container takes no tab number: its controls belong to a frame, and that
// frame is what gets placed on a tab. LST_Pipes, for example, goes into FRM_PipeDisplay, which
// goes on tab 2.
void into(Control& frame, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->setContainer(&frame);
}

}  // namespace

// Works in three passes: fixed captions, then the container of each control, then a tree of layout
// nodes handed to declareLayout. A control added to a folder needs an entry in both the second and
// third passes, and its container should match its place in the tree. The dialog's settings and
// mode_ are neither read nor changed here.
void VisualOptionsForm::LayOutDialog() {
    // The position in this array is the tab number. The same order, 0 to 3, is used by the into
    // calls and by the list given to tabs at the end, so moving a folder means changing all three.
    const char* folders[] = {"  Parameters  ", "  Text and Fonts  ", "  Objects  ", "  Color Map  "};
    for (int t = 0; t < 4; ++t) TAB_Folders.setTabCaption(t, folders[t]);
    // An ampersand marks the next letter as the access key, so "Te&xt" answers to X. Letters are
    // best kept distinct among controls visible together.
    LBL_PipeParams.setCaption("&Pipe Results");
    LBL_JctParams.setCaption("&Junction Results");
    LBL_TextOptions.setCaption("Te&xt and Graphics Options");
    FRM_Fonts.setCaption("Fonts");
    const char* fonts[] = {"&Data/ Text:", "Titl&e:", "Lege&nd:"};
    for (int i = 0; i < 3; ++i) LBL_FontName[i].setCaption(fonts[i]);
    FRM_Digits.setCaption("Numerical Formats");
    LBL_Digits.setCaption("&Minimum Number of Digits:");
    // Walks the array's own indexes because they start at 1: there is no element 0, and the index
    // equals the folder that carries the note.
    for (int i : LBL_CommonNote.indexes())
        LBL_CommonNote[i].setCaption("The features on this tab folder are common to both input and output modes.");
    FRM_PipeDisplay.setCaption("Pipe Display Options");
    FRM_JctDisplay.setCaption("Junction Display Options");
    FRM_ColorParam.setCaption("Color Parameter");
    LBL_ColorParam.setCaption("Pa&rameter:");
    LBL_ColorUnits.setCaption("&Units:");
    FRM_ColorOptions.setCaption("Color Options");

    into(TAB_Folders, 0, {&LBL_PipeParams, &LST_PipeParams, &LBL_JctParams, &LST_JctParams, &LBL_Description,
                          &FRM_ParamFilter, &LBL_Note});
    for (int i : {0, 1, 2}) into(TAB_Folders, 0, {&BTN_PipeParamSelect[i], &BTN_JctParamSelect[i]});
    into(TAB_Folders, 1, {&LBL_TextOptions, &LST_TextOptions, &FRM_Fonts, &FRM_Digits, &LBL_CommonNote[1]});
    for (int i : {0, 1, 2}) into(FRM_Fonts, {&LBL_FontName[i], &LBL_Font[i], &BTN_FontChange[i]});
    into(FRM_Digits, {&LBL_Digits, &CMB_Digits});
    into(TAB_Folders, 2, {&FRM_PipeDisplay, &FRM_JctDisplay, &LBL_CommonNote[2]});
    into(FRM_PipeDisplay, {&LST_Pipes});
    into(FRM_JctDisplay, {&LST_Jcts});
    // The comma joins both calls into one loop body without braces. The pipe array's indexes also
    // drive the junction array, which holds only while both are declared with the same set, here 0
    // to 5.
    for (int i : BTN_PipeSelect.indexes()) into(FRM_PipeDisplay, {&BTN_PipeSelect[i]}), into(FRM_JctDisplay, {&BTN_JctSelect[i]});
    for (int i : CHK_PipeMark.indexes()) into(FRM_PipeDisplay, {&CHK_PipeMark[i]}), into(FRM_JctDisplay, {&CHK_JctMark[i]});
    into(TAB_Folders, 3, {&FRM_ColorParam, &FRM_ColorOptions, &LBL_MapNote});
    // FRM_Operator is itself a frame inside FRM_ColorParam, which sits on tab 3.
    into(FRM_ColorParam, {&LBL_ColorParam, &CMB_ColorParam, &LBL_ColorUnits, &CMB_ColorUnits, &CHK_Absolute,
                          &GRD_ColorMap, &FRM_Operator, &TXT_Value, &LBL_ValueUnits, &LBL_Operator, &BTN_SetColor,
                          &BTN_AddToMap, &BTN_RemoveSetting, &BTN_ClearAll});
    for (int i : CHK_ColorOptions.indexes()) into(FRM_ColorOptions, {&CHK_ColorOptions[i]});

    // Width for the notes and the description: two 3600-wide lists side by side, 2 * 3600 = 7200.
    const int note = 7200;
    LayoutNode parameters = column({
        grow(row({grow(column({item(LBL_PipeParams), list(LST_PipeParams, 3600, 2700), row(each(BTN_PipeParamSelect))})),
                  grow(column({item(LBL_JctParams), list(LST_JctParams, 3600, 2700), row(each(BTN_JctParamSelect))}))})),
        item(LBL_Description, note, 735),
        frame(FRM_ParamFilter, {item(OPT_ParamFilter[0]), item(OPT_ParamFilter[1])}),
        item(LBL_Note, note, -1),
    });
    std::vector<LayoutNode> fontLines;
    // Fixed widths of 1200 and 3000 keep the three rows aligned, so each font button starts at the
    // same place.
    for (int i = 0; i < 3; ++i)
        fontLines.push_back(row({item(LBL_FontName[i], 1200, -1), item(LBL_Font[i], 3000, -1), item(BTN_FontChange[i])}));
    LayoutNode text = column({
        row({column({item(LBL_TextOptions), list(LST_TextOptions, 3600, 2400)}),
             column({frame(FRM_Fonts, std::move(fontLines)), frame(FRM_Digits, {field(LBL_Digits, CMB_Digits)})})}),
        item(LBL_CommonNote[1], note, -1),
    });
    // One builder serves pipes and junctions, so both groups stay identical. Its parameter named
    // frame hides the layout function of that name, hence the qualified call below.
    auto display = [](Frame& frame, ListBox& objects, ControlArray<CommandButton>& select, ControlArray<CheckBox>& marks) {
        return grow(platform::ui::frame(
            frame, {list(objects, 3600, 2100), row({item(select[0]), item(select[1]), item(select[2])}),
                    row({item(select[3]), item(select[4]), item(select[5])}), row(each(marks))}));
    };
    LayoutNode objects = column({grow(row({display(FRM_PipeDisplay, LST_Pipes, BTN_PipeSelect, CHK_PipeMark),
                                           display(FRM_JctDisplay, LST_Jcts, BTN_JctSelect, CHK_JctMark)})),
                                 item(LBL_CommonNote[2], note, -1)});
    LayoutNode map = column({
        row({grow(frame(FRM_ColorParam,
                        {field(LBL_ColorParam, CMB_ColorParam), field(LBL_ColorUnits, CMB_ColorUnits),
                         item(CHK_Absolute),
                         row({list(GRD_ColorMap, 3600, 2100),
                              column({frame(FRM_Operator, {row(each(OPT_Operator))}),
                                      row({item(TXT_Value), item(LBL_ValueUnits, 1500, -1), item(LBL_Operator, 450, -1)}),
                                      item(BTN_SetColor), row({item(BTN_AddToMap), item(BTN_RemoveSetting)}),
                                      item(BTN_ClearAll)})})})),
             frame(FRM_ColorOptions, each(CHK_ColorOptions))}),
        item(LBL_MapNote, note, -1),
    });
    // The four folder nodes are moved into the tree, so they must not be used after this call.
    declareLayout(*this,
                  column({row({frame(FRM_DisplayMode, {row(each(OPT_DisplayMode))}),
                               column({item(CHK_AutoRefresh), item(CHK_Database)}),
                               column({row({item(BTN_ResetLocations), item(BTN_SameAsParent)}),
                                       row({item(BTN_LoadOptions), item(BTN_SaveOptions)})})}),
                          grow(tabs(TAB_Folders, {std::move(parameters), std::move(text), std::move(objects), std::move(map)})),
                          buttons({&BTN_Show, &BTN_Cancel, &BTN_Help})}));
}
