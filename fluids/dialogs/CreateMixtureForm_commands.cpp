// The mixture dialog's composition commands: add, edit a fraction, remove, clear, remainder, ratio to 100 %
// and the copy of another mixture of the model.
#include "fluids/dialogs/CreateMixtureForm.h"

#include "fluids/FluidCatalogue.h"
#include "fluids/dialogs/ChemLibFluidList.h"
#include "fluids/dialogs/SameAsOtherMixture.h"
#include "fluids/dialogs/SystemPropertiesForm.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"

using namespace platform::ui;

namespace {

std::string createMixtureFormCommandsSingle(float value) { return CommonNumbers::textOfSingle(value); }

// The bounded-number check of the dialogs applied to a text that is not in a text box: a fraction in percent
// must lie in (0, 100]. True when the text is refused (the check has shown its warning).
bool refusePercentText(const std::string& text, const std::string& name) {
    TextBox scratch(nullptr, "scratch");
    scratch.setText(text);
    return CommonControls::ValidateNumericTextRange(scratch, name, 0, 1, 100, 0);
}

}  // namespace

void CreateMixtureForm::setComponentFraction(int position, float fraction) {
    if (!mixture_ || position < 1 || position > ComponentCount()) return;
    mixture_->CPMixture(position)->MixtureFraction = fraction;
}

void CreateMixtureForm::BTN_AddtoMixture_Click() {
    const int item = LVW_AvailableFluids.selectedItem();
    if (item <= 0 || !mixture_) return;
    const std::string name = TextBasics::trimmed(LVW_AvailableFluids.item(item).text);
    for (int r = 1; r < GRD_Data.rows() && !GRD_Data.textMatrix(r, 1).empty(); ++r) {
        if (GRD_Data.textMatrix(r, 1) == name) {
            platform::Beep();
            platform::MsgBox("This fluid has already been added to the project.", platform::vbInformation,
                             Version::Texts().AppTitle);
            return;
        }
    }
    const std::string fractionText = CMB_Fraction.text();
    if (refusePercentText(fractionText, "Fraction")) return;
    int row = 1;
    while (row < GRD_Data.rows() && !GRD_Data.textMatrix(row, 1).empty()) ++row;
    if (row >= GRD_Data.rows() - 1) {
        platform::Beep();
        platform::MsgBox("The maximum number of mixtures fluids has been reached. Cannot add any  more fluids.",
                         platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    const int currentRow = GRD_Data.currentRow();
    const int currentCol = GRD_Data.currentCol();
    const float percent = CommonNumbers::ParseSingle(fractionText);
    GRD_Data.setTextMatrix(row, 1, name);
    GRD_Data.setTextMatrix(row, 2, createMixtureFormCommandsSingle(percent));
    mixture_->AddMixtureItem();
    const std::shared_ptr<CCPMixture> component = mixture_->CPMixture(mixture_->CPNumFluidsInMixture());
    component->Fluid_IR = static_cast<int16_t>(FLUID::GetKeyLibraryNumber(LVW_AvailableFluids.item(item).key));
    component->Fluidname = name;
    component->MixtureFraction = percent / 100.0f;
    GRD_Data.select(currentRow, currentCol);
    RefreshTotal();
}

void CreateMixtureForm::GRD_Data_BeforeEdit(EventArgs& e) {
    if (e.col != 2 || e.row < 1 || e.row > ComponentCount()) {
        e.cancel = true;
        return;
    }
    if (editedRow_ == 0 && editedCol_ == 0) {
        editedRow_ = static_cast<int16_t>(e.row);
        editedCol_ = static_cast<int16_t>(e.col);
    }
}

void CreateMixtureForm::GRD_Data_ValidateEdit(EventArgs& e) {
    if (e.row > ComponentCount()) return;
    const std::string text = GRD_Data.editText();
    // Letters also parse as 0; they go to the range check, which refuses them as an improper entry.
    if (text.empty() || (CommonNumbers::isNumericText(text) && CommonNumbers::ParseSingle(text) == 0.0f)) {
        setComponentFraction(e.row, 0.0f);
        return;
    }
    if (refusePercentText(text, "Mixture Fraction")) {
        GRD_Data.setEditText("100");
        e.cancel = true;
        return;
    }
    setComponentFraction(e.row, CommonNumbers::ParseSingle(text) / 100.0f);
}

void CreateMixtureForm::BTN_MixRemove_Click() {
    const int row = GRD_Data.currentRow();
    if (row < 1 || row >= GRD_Data.rows() ||
        (GRD_Data.textMatrix(row, 1).empty() && GRD_Data.textMatrix(row, 2).empty())) {
        platform::Beep();
        return;
    }
    GRD_Data.RemoveItem(row);
    GRD_Data.AddItem("");
    GRD_Data.setRowHeight(GRD_Data.rows() - 1, 255);
    for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setTextMatrix(r, 0, std::to_string(r));
    if (row <= ComponentCount()) mixture_->RemoveMixtureItem(row);
    RefreshTotal();
}

void CreateMixtureForm::BTN_Clear_Click() {
    if (platform::MsgBox("Clear all components in this mixture?", platform::vbQuestion + platform::vbOKCancel,
                         Version::Texts().AppTitle) == platform::vbCancel)
        return;
    EmptyDialog();
    RefreshTotal();
}

void CreateMixtureForm::BTN_Remainder_Click() {
    const int row = GRD_Data.currentRow();
    const int col = GRD_Data.currentCol();
    if (row < 1 || col < 1 || row >= GRD_Data.rows() || GRD_Data.textMatrix(row, col).empty()) {
        platform::Beep();
        return;
    }
    const std::string kept = GRD_Data.textMatrix(row, 2);
    GRD_Data.setTextMatrix(row, 2, "");
    const float remainder = 100.0f - TotalFraction();
    if (remainder < 0.0f) {
        platform::Beep();
        platform::MsgBox("The remainder will be less than zero.", platform::vbExclamation, Version::Texts().AppTitle);
        GRD_Data.setTextMatrix(row, 2, kept);
    } else {
        GRD_Data.setTextMatrix(row, 2, createMixtureFormCommandsSingle(remainder));
        setComponentFraction(row, remainder / 100.0f);
    }
    GRD_Data.select(row, col);
    RefreshTotal();
}

void CreateMixtureForm::BTN_Ratio_Click() {
    const int currentRow = GRD_Data.currentRow();
    const int currentCol = GRD_Data.currentCol();
    const float total = TotalFraction();
    int rows = 0;
    while (rows + 1 < GRD_Data.rows() && !GRD_Data.textMatrix(rows + 1, 1).empty()) ++rows;
    if (total > 0.0f) {
        for (int r = 1; r <= rows; ++r) {
            const float value = 100.0f * CommonNumbers::ParseSingle(GRD_Data.textMatrix(r, 2)) / total;
            GRD_Data.setTextMatrix(r, 2, createMixtureFormCommandsSingle(value));
            setComponentFraction(r, value / 100.0f);
        }
    } else if (rows > 0) {
        // 1/n to 15 significant digits, as its text reads back: three components get 33.33333 each.
        const double share = CommonNumbers::ParseDouble(CommonNumbers::textOfNumber(1.0 / rows));
        const float value = static_cast<float>(100.0 * share);
        for (int r = 1; r <= rows; ++r) {
            GRD_Data.setTextMatrix(r, 2, createMixtureFormCommandsSingle(value));
            setComponentFraction(r, value / 100.0f);
        }
    }
    GRD_Data.select(currentRow, currentCol);
    RefreshTotal();
}

void CreateMixtureForm::BTN_SameAs_Click() {
    SameAsOtherMixture choice;
    choice.ShowSameAs(*this, properties_.TVW_ProjectFluids, OriginalMixtureName);
    if (!choice.Cancelled && choice.LST_Mixtures.listIndex() >= 0) {
        TreeView& tree = properties_.TVW_ProjectFluids;
        const int chosen = choice.LST_Mixtures.itemData(choice.LST_Mixtures.listIndex());
        const int remembered = EditMode ? tree.selectedItem() : 0;
        const int node = tree.find(FLUID::BuildFluidKey(1, chosen));
        if (node > 0) {
            tree.setSelectedItem(node);
            SetupEditMixtures();
            if (EditMode) tree.setSelectedItem(remembered);
        }
    }
    choice.Unload();
}

void CreateMixtureForm::BTN_Search_Click() { FLUID::SearchFluidList(LVW_AvailableFluids); }
