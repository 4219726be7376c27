// The fittings and losses tab: the summary of the pipe's fittings text and the total K factor box.
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/dialogs/pipe/AddLossPipeForm.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/PIPEMod_fittingloss.h"
#include "model/pipes/PIPEMod_lists.h"
#include "units/ParameterUnitPreferences.h"
#include "units/UnitsConversion.h"

#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

#include <cmath>
#include <cstdio>

using namespace platform;
using namespace platform::ui;

namespace {

// Rounds to two decimals, so 0.456 reads "0.46". The rounding is for display only: FillLossSummary
// adds up the unrounded values.
std::string kText(double k) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", k);
    return buffer;
}

// Indexed by id - 1 for the area-change ids 1 to 4, so the order must follow the ids.
const char* const kPipeFormFittingsAreaChangeNames[] = {"Contraction to Smaller Area, ", "Expansion to Pipe Area, ",
                                        "Contraction to Pipe Area, ", "Expansion to Larger Area, "};

}  // namespace

// Rebuilds the list from lossString_, one parsed entry at a time, and adds up the K values. Pass
// false for writeTotal when the total comes from elsewhere, as it does after the losses dialog.
void PipeForm::FillLossSummary(bool writeTotal) {
    LST_Summary.Clear();
    // Without loss text or a diameter the list stays empty and the total box is left alone, so a
    // total typed by hand survives.
    if (!CommonStrings::IsStringDefined(lossString_) || TXT_InnerDiameter.text().empty()) {
        UpdateFittingsTabIcon();
        return;
    }
    const float diameterFeet = static_cast<float>(innerDiameter.inSolverUnit().value_or(0));
    const CAddLossMgr* catalog = PipesState().AddLossMgr.get();
    // An empty manager takes the place of a catalog that is not loaded, so the text can still be
    // parsed and area changes and added K values still count.
    CAddLossMgr empty;
    const CAddLossMgr& mgr = catalog ? *catalog : empty;
    double total = 0;
    // Starts at -1 because 0 is a real category and its first entry needs a heading too.
    int32_t previous = -1;
    int32_t position = 1;
    for (;;) {
        int32_t category = 0, id = 0, index = 0;
        int16_t quantity = 0;
        float angle = 0, ratio = 0;
        // Each call moves position on to the next entry. A negative id marks the end of the text
        // and is the only way out of the loop.
        mgr.ParseLossString(position, lossString_, category, id, quantity, angle, ratio, index);
        if (id < 0) break;
        if (category != previous && id != 800) {
            if (LST_Summary.listCount() > 0) LST_Summary.AddItem("");
            LST_Summary.AddItem(TextBasics::upperCased(CAddLossMgr::GetAddLossCatText(category, id)));
            // Heading rows carry the negated category, for instance -3 for category 3, while
            // catalog items carry a positive index. BTN_Losses_Click tells the rows apart by this
            // sign.
            LST_Summary.setItemData(LST_Summary.newIndex(), -category);
            previous = category;
        }
        if (category == 0 && id >= 1 && id <= 4) {
            const int32_t wholeAngle = static_cast<int32_t>(std::lround(angle));
            float k = PIPEMod::GetFittingLossByAngle(id, wholeAngle, ratio);
            // For ids 3 and 4 the factor is divided by the square of the area ratio: k = 0.5 at a
            // ratio of 0.5 becomes 0.5 / 0.25 = 2. A ratio of 0 skips the division.
            if (id >= 3 && ratio != 0) k /= ratio * ratio;
            const double itemK = static_cast<double>(k) * quantity;
            // The test uses the angle before rounding, so 179.4 counts as abrupt although it
            // rounds to 179. An angle of 44.6 is shown as 45 degrees, the same whole angle the
            // loss was looked up with.
            const std::string shape = angle > 179 || angle < 1 ? std::string("Abrupt")
                                                               : "Angle=" + std::to_string(wholeAngle) + " deg.";
            LST_Summary.AddItem("    " + std::string(kPipeFormFittingsAreaChangeNames[id - 1]) + shape + ", AR=" +
                                CommonNumbers::textOfSingle(ratio) + "\t" + kText(itemK) + "\t" +
                                std::to_string(quantity));
            LST_Summary.setItemData(LST_Summary.newIndex(), 0);
            total += itemK;
        } else if (id == 800) {
            if (LST_Summary.listCount() > 0) LST_Summary.AddItem("");
            LST_Summary.AddItem("ADDITIONAL K");
            // For id 800 the angle field holds the K value itself, and the quantity is not applied
            // to it.
            LST_Summary.AddItem("    Added K value\t" + kText(angle));
            LST_Summary.setItemData(LST_Summary.newIndex(), 0);
            total += angle;
        } else if (category >= 1 && category <= 7 && index > 0 && mgr.AddLossItem(index)) {
            const CAddLoss& item = *mgr.AddLossItem(index);
            std::string k = "N/A";
            // Items with a dynamic K, and those of category 7, show "N/A" and add nothing to the
            // total.
            if (!item.IsDynamicK && category != 7) {
                const double itemK = static_cast<double>(item.CalcLossForItem(-1, diameterFeet, 0)) * quantity;
                k = kText(itemK);
                total += itemK;
            }
            LST_Summary.AddItem("    " + item.GetDisplayName(2, true) + "\t" + k + "\t" + std::to_string(quantity));
            // The catalog index lets BTN_Losses_Click find the item's category again from the
            // selected row.
            LST_Summary.setItemData(LST_Summary.newIndex(), index);
        } else if (category >= 1) {
            // An item of a database that is not connected now: listed and kept in the text, left out of the total.
            LST_Summary.AddItem("    ID " + std::to_string(id) + " (not in the fittings catalog)\tN/A\t" +
                                std::to_string(quantity));
            LST_Summary.setItemData(LST_Summary.newIndex(), 0);
        }
    }
    if (writeTotal) TXT_TotalLosses.setText(kText(total));
    // Reached only after a full pass with a diameter present; the early return above leaves the
    // flag as it was.
    diameterChanged_ = false;
    UpdateFittingsTabIcon();
}

void PipeForm::TXT_TotalLosses_KeyDown(EventArgs& e) {
    const int key = e.keyCode;
    // Tab, Shift, Ctrl, Alt and the function keys do not change the text, so they pass without the
    // question.
    if (key == 9 || key == 16 || key == 17 || key == 18 || (key >= 112 && key <= 127)) return;
    if (LST_Summary.listCount() == 0) return;
    Beep();
    if (MsgBox("Detailed fitting & loss values currently exist. Do you want to discard those values?",
               vbYesNo + vbQuestion) == vbYes) {
        // The rows, the pipe's text and the dialog's text go together. With the list empty,
        // TXT_TotalLosses_LostFocus can turn the typed total into a new loss entry.
        LST_Summary.Clear();
        FormPipeObj->Losses = 0;
        FormPipeObj->PipeLossString.clear();
        lossString_.clear();
    } else {
        e.keyCode = 0;
        e.keyAscii = 0;
        e.cancel = true;
        TXT_TotalLosses.setText(CommonNumbers::textOfSingle(FormPipeObj->Losses));
    }
}

void PipeForm::TXT_TotalLosses_LostFocus() {
    const std::string text = TextBasics::trimmed(TXT_TotalLosses.text());
    if (!text.empty()) {
        std::string message;
        if (!CommonNumbers::isNumericText(text)) {
            message = "Only real numbers are allowed for loss factor values. Please enter a new loss factor.";
            TXT_TotalLosses.setText("");
        } else {
            const float value = CommonNumbers::ParseSingle(text);
            TXT_TotalLosses.setText(CommonNumbers::textOfSingle(value));
            if (value < 0) {
                message = "Negative loss factor values are not physically meaningful. Please select a loss factor "
                          "that has a positive value.";
                // The sign is dropped but the entry is still reported: -2 becomes 2, and the user
                // returns to the box to confirm or change it.
                TXT_TotalLosses.setText(CommonNumbers::textOfSingle(std::fabs(value)));
            }
        }
        if (!message.empty()) {
            Beep();
            MsgBox(message, vbExclamation);
            // Focus is set only if the box can take it, since the tab may be hidden or the box
            // disabled by now.
            if (TXT_TotalLosses.isEffectivelyEnabled() && TXT_TotalLosses.isEffectivelyVisible())
                TXT_TotalLosses.SetFocus();
            TXT_TotalLosses.selectAll();
            // Leaving here keeps lossString_ as it was, so a refused entry does not reach the loss
            // text.
            entriesValid_ = false;
            return;
        }
        const float value = CommonNumbers::ParseSingle(TXT_TotalLosses.text());
        // Only a total without detail rows is written as an entry of its own. A total of 2.5
        // becomes "800:1:2.5:-1", which FillLossSummary lists as an added K value; with detail
        // rows present the text already accounts for the total.
        if (LST_Summary.listCount() == 0 && value > 0)
            lossString_ = "800:1:" + CommonNumbers::NumberToFileText(TXT_TotalLosses.text()) + ":-1";
    }
    UpdateFittingsTabIcon();
}

void PipeForm::UpdateFittingsTabIcon() {
    const bool data = CommonNumbers::ParseSingle(TXT_TotalLosses.text()) > 0;
    // A doubled ampersand shows as one character, while the single one marks the access key.
    TAB_Specs.setTabCaption(1, data ? "Fittings && Lo&sses  " : "  Fittings && Lo&sses  ");
    TAB_Specs.setTabPicture(1, data ? "IMG_Fittings" : "");
}

void PipeForm::BTN_Losses_Click() {
    AddLossPipeForm dialog;
    dialog.Load();
    const float diameterFeet = static_cast<float>(innerDiameter.inSolverUnit().value_or(0));
    dialog.PipeDiameter = diameterFeet;
    // A diameter that is missing or unreadable arrives as 0, and the dialog then keeps its own
    // captions for diameter and area.
    if (diameterFeet > 0) {
        dialog.LBL_PipeDiameter.setCaption(TXT_InnerDiameter.text() + " " + CMB_InnerDiameterUnits.text());
        // The area in the engineer's area unit, rounded as the output tables round.
        std::string areaUnit = TextBasics::trimmed(Units::ActiveParameterPreferences().PreferredUnits[Units::AreaUnits]);
        if (CommonStrings::IsStringUndefined(areaUnit)) areaUnit = "feet2";
        // The constant is pi / 4, so a diameter of 0.5 feet gives 0.785398175 * 0.25, about 0.196
        // square feet, before the factor for the chosen area unit.
        const double area = 0.785398175 * diameterFeet * diameterFeet * Units::GetAreaFactorFromSquareFeet(areaUnit);
        dialog.LBL_BaseArea.setCaption(CommonNumbers::FormatNumberSignificant(area, 0, 0, -1) + " " + areaUnit);
    }
    dialog.LBL_PipeNumber.setCaption(TXT_PipeNumber.text());
    dialog.LBL_PipeName.setCaption(CMB_Name.text());
    dialog.LBL_PipeSpec.setCaption(CMB_Material.text() == "(Unspecified)"
                                       ? std::string("Unspecified")
                                       : CMB_Material.text() + " " + CMB_Size.text() + " " + CMB_Type.text());
    // The loss text and the diameter are handed over before SetInitialInfo, so that they are in
    // place when the dialog sets itself up.
    dialog.LossDataString = lossString_;
    dialog.SetInitialInfo();
    // The dialog opens on the category of the selected summary row.
    const int at = LST_Summary.listIndex();
    // Positive is a catalog index, negative a heading's category. 0 can mean an area change, an
    // added K or no selection, which is why the call below is also told whether a row is selected.
    const int32_t itemData = at >= 0 ? LST_Summary.itemData(at) : 0;
    int16_t category = -1;
    if (itemData > 0 && PipesState().AddLossMgr)
        if (const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(itemData)) category = item->Category;
    const int16_t tab = PIPEMod::LossSummaryTabForItemData(at >= 0, itemData, category);
    if (tab > 0) dialog.TAB_Losses.setTab(tab);
    dialog.Show(vbModal, this);
    // Cancelling leaves the loss text, the pipe and the summary untouched.
    if (dialog.Cancelled) return;
    const std::string total = TextBasics::trimmed(dialog.LBL_TotalLossFactor.caption());
    lossString_ = dialog.BuildLossDataString();
    FormPipeObj->PipeLossString = lossString_;
    // The rows are rebuilt without writing their sum, because the total worked out by the dialog
    // is the one shown.
    FillLossSummary(false);
    TXT_TotalLosses.setText(total);
    UpdateFittingsTabIcon();
}
