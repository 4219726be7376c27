// The valve's loss model page: where the data come from, the loss model and its values down the left, the curve
// tabs beside them taking the room that is left, so that the multiplier table shows as many rows as the page allows.
#include "ui/dialogs/valve/ValveForm.h"

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

void ValveForm::LayOutLossPage() {
    std::vector<LayoutNode> models = each(OPT_Loss);
    models.push_back(row({item(BTN_Constants), item(BTN_CVInfo)}));
    LayoutNode values = column({
        frame(FRM_ValveSource, {item(OPT_ValveSource[0]), item(OPT_ValveSource[1]), wide(item(CMB_GenericValves), 3600)}),
        automatic(FRM_ValveDef),
        item(LBL_GenericValveMessage, 3600, 735),
        frame(FRM_LossModel, std::move(models)),
        item(CHK_Special),
        field(LBL_Loss, TXT_Loss),
        field(LBL_PctOpen, TXT_PctOpen),
        field(LBL_xt, TXT_xt),
        row({field(LBL_FL, TXT_FL), item(LBL_FLOptional), item(BTN_FLInfo)}),
        row({field(LBL_FD, TXT_FD), item(LBL_FDOptional), item(BTN_FDInfo)}),
        row({field(LBL_ID, TXT_ID, &CMB_IDUnits), item(LBL_IDOptional), item(BTN_IDInfo)}),
        item(BTN_CVGuide),
        frame(FRM_RestrictedArea, {row({item(TXT_RestrictedArea), item(CMB_RestrictedAreaUnits)})}),
        item(CHK_ExitValve),
        frame(FRM_ExitValve, {exitPressure.laidOut(), exitTemperature.laidOut()}),
    });
    values.growX = false;
    LayOutPage(0, row({std::move(values), CurvesLayout()}));
}
