/*
 * Sets up the options with Diameter and Multiplier chosen, and closes by hiding, so that the
 * choices and Cancelled can still be read afterwards. A click on a type adjusts which formats are
 * offered.
 */
#include "ui/dialogs/cost/ScaleTableForm.h"

using namespace platform::ui;

ScaleTableForm::ScaleTableForm() : Form("ScaleTableForm") {
    setCaption("New Scale Table");
    FRA_TableType.setCaption("Table T&ype");
    FRA_TableFormat.setCaption("T&able Format");
    for (OptionButton* o : {&OPT_TableType1, &OPT_TableType2, &OPT_TableType3, &OPT_TableType4})
        o->setContainer(&FRA_TableType);
    for (OptionButton* o : {&OPT_TableFormat1, &OPT_TableFormat2}) o->setContainer(&FRA_TableFormat);
    OPT_TableType1.setCaption("&Diameter");
    OPT_TableType2.setCaption("T&ime");
    OPT_TableType3.setCaption("&Power");
    OPT_TableType4.setCaption("C&v");
    OPT_TableFormat1.setCaption("&Multiplier");
    OPT_TableFormat2.setCaption("Cos&t");
    BTN_OK.setCaption("OK");
    BTN_Cancel.setCaption("Cancel");
    OPT_TableType1.setValue(true);
    OPT_TableFormat1.setValue(true);
    for (OptionButton* o : {&OPT_TableType1, &OPT_TableType2, &OPT_TableType3, &OPT_TableType4})
        o->on(Event::Click, [this](EventArgs&) { OPT_TableType_Click(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        Cancelled = false;
        Hide();
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
}

// Diameter is the fallback, so the result stays within 1 to 4.
int32_t ScaleTableForm::TableType() const {
    return OPT_TableType2.value() ? 2 : OPT_TableType3.value() ? 3 : OPT_TableType4.value() ? 4 : 1;
}

void ScaleTableForm::OPT_TableType_Click() {
    const bool time = OPT_TableType2.value();
    // Multiplier is chosen before Cost is disabled; otherwise Cost could stay selected and
    // TableFormat would still return 2.
    if (time) OPT_TableFormat1.setValue(true);
    OPT_TableFormat2.setEnabled(!time);
}

void ScaleTableForm::Form_QueryUnload(EventArgs& e) {
    // Only the window's own close box is turned into a cancel; other unloads go through.
    if (e.mode != vbFormControlMenu) return;
    Cancelled = true;
    e.cancel = true;
    Hide();
}
