// The Model Data Control window's layout: three tabs over the default and file buttons. The Parameters tab puts the
// pipe parameters beside the junction type's parameters, each list above its selection buttons; the Show Selected
// tab frames the pipe and junction lists with their buttons at the right; the Scenario Format tab puts the colour
// rows at the left and the display type and the highlight with its preview at the right.
#include "ui/modeldata/InputPreferenceForm.h"

#include <cstddef>
#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {

constexpr int kListWidth = 4200;
constexpr int kListHeight = 3600;
constexpr int kSelectionListWidth = 3600;
constexpr int kButtonWidth = 1215;

template <std::size_t N>
std::vector<LayoutNode> buttonItems(CommandButton (&controls)[N]) {
    std::vector<LayoutNode> nodes;
    for (CommandButton& button : controls) nodes.push_back(item(button, kButtonWidth, -1));
    return nodes;
}

}  // namespace

void InputPreferenceForm::layOutDialog() {
    std::vector<LayoutNode> jctButtons = buttonItems(BTN_SelectJctParameters);
    jctButtons.push_back(item(BTN_SetCommon));
    LayoutNode parameters =
        row({column({item(LBL_PipeInputs), grow(item(LST_PipeInputs, kListWidth, kListHeight + 435)),
                     row(buttonItems(BTN_SelectPipeParameters))}),
             column({item(LBL_JctInputs), item(CMB_JunctionTypes, kListWidth, -1),
                     grow(item(LST_JctInputs, kListWidth, kListHeight)), row(std::move(jctButtons))})});

    std::vector<LayoutNode> pipeButtons = buttonItems(BTN_SelectPipes);
    pipeButtons.push_back(item(BTN_SelectSpecialPipes, kButtonWidth, -1));
    std::vector<LayoutNode> jctSelectButtons = buttonItems(BTN_SelectJcts);
    jctSelectButtons.push_back(item(BTN_SelectSpecialJcts, kButtonWidth, -1));
    LayoutNode selections =
        row({frame(FRM_PipeSelections, {row({grow(item(LST_ShowPipes, kSelectionListWidth, kListHeight)),
                                             column(std::move(pipeButtons))})}),
             frame(FRM_JctSelections, {row({grow(item(LST_ShowJcts, kSelectionListWidth, kListHeight)),
                                            column(std::move(jctSelectButtons))})})});

    LayoutNode scenario = row(
        {column({item(LBL_ScenarioColors), grow(item(GRD_ScenarioColors, 3900, 3000)),
                 row({item(BTN_AddColor, kButtonWidth, -1), item(BTN_ChangeColor, kButtonWidth, -1),
                      item(BTN_RemoveColor[0], kButtonWidth, -1), item(BTN_RemoveColor[1], kButtonWidth, -1)})}),
         column({frame(FRM_DisplayType, {item(OPT_DisplayType[0]), item(OPT_DisplayType[1])}),
                 frame(FRM_HighlightChanges, {field(LBL_DataChangeType, CMB_DataChangeType),
                                              item(BTN_SelectHighlightColor),
                                              item(GRD_DataChangeFormat, 3900, 1260)})})});

    declareLayout(*this, column({tabs(TAB_Input, {column({std::move(parameters)}), column({std::move(selections)}),
                                                  column({std::move(scenario)})}),
                                 row({item(CHK_DB), item(BTN_SaveAsDefaults[0]), item(BTN_UserDefault[0]),
                                      item(BTN_SaveAsDefaults[1]), item(BTN_UserDefault[1])}),
                                 row({item(BTN_AppDefaults)}), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}
