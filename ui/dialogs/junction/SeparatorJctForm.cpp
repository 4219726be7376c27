/*
 * Edits a separator junction: which species are taken out of the flow, and whether each is taken
 * entirely or at a given mass flow rate. Loading first builds the grid from the fluids in System
 * Properties; ShowJctData then ticks the species stored in the junction, and CollectJctData writes
 * the ticked rows back. The grid's visibility is shared state: it is hidden when no species list
 * can be made, and showing, checking and collecting then leave the stored species alone. Cell
 * editing goes through BeforeEdit, ValidateEdit and AfterEdit, which together remember the cell
 * whose editor was started from code.
 */
#include "ui/dialogs/junction/SeparatorJctForm.h"

#include "ui/common/Junction.h"
#include "ui/dialogs/junction/PressureJctForm.h"

#include "fluids/CCPMixture.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "units/controls/UnitLists.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include "platform/Prompt.h"
#include "fluids/FluidsState.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kSeparatorLayout{"SeparatorJctForm",
                                          "Separator Specifications",
                                          26,
                                          {"  Separator Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ",
                                           "  &Status  "},
                                          558};

// Columns count from 0, with the check box first. Row 0 is the heading, so the species at index i
// of the list sits in row i + 1.
constexpr int kSeparateCol = 0;
constexpr int kSpeciesCol = 1;
constexpr int kTypeCol = 2;
constexpr int kAmountCol = 3;
// These two texts are the choices in the type cell and are also what the code compares to tell the
// two kinds of row apart, so the list and the comparisons have to change together.
constexpr const char* kAllAvailable = "All Available";
constexpr const char* kSpecified = "Specified";
// The amount cell of a row that takes all that is available: red 1, green 1, blue 1.
constexpr int32_t kNoAmountColour = 0x010101;

}  // namespace

SeparatorJctForm::SeparatorJctForm(Model model) : JunctionForm(model, kSeparatorLayout) {
    for (Control* c : std::initializer_list<Control*>{&GRD_Species, &CMB_FlowrateUnits, &TXT_FlowCheck,
                                                       &FRM_SeparatorType})
        c->setContainer(&FRM_TabFolder[0]);
    // Never shown. ValidateForm puts each amount into this box in turn, so that the flow check
    // made for a text box can serve grid cells too.
    TXT_FlowCheck.setVisible(false);
    FRM_SeparatorType.setCaption("Separator Type");
    OPT_SeparatorType[0].setCaption("&2-pipe, external separation flow");
    OPT_SeparatorType[1].setCaption("&3-pipe, internal separation flow");
    for (int i : OPT_SeparatorType.indexes()) {
        OPT_SeparatorType[i].setContainer(&FRM_SeparatorType);
        // The separator pipe can be chosen only for the 3-pipe type, option 1.
        OPT_SeparatorType[i].on(Event::Click, [this, i](EventArgs&) { CMB_SeparatorPipe.setEnabled(i == 1); });
    }
    CMB_SeparatorPipe.setContainer(&FRM_SeparatorType);
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[1]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("N&o Separation");
    for (int i : OPT_SpecialCondition.indexes()) {
        OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
        OPT_SpecialCondition[i].on(Event::Click, [this](EventArgs&) { RefreshOptionalTabMark(); });
    }
    GRD_Species.setEditable(true);
    GRD_Species.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_Species_BeforeEdit(e); });
    GRD_Species.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_Species_ValidateEdit(e); });
    // A click on a type or amount cell opens it for typing at once.
    GRD_Species.on(Event::Click, [this](EventArgs& e) {
        if ((e.col == kTypeCol || e.col == kAmountCol) && !GRD_Species.isEditing() &&
            e.row == GRD_Species.currentRow() && e.col == GRD_Species.currentCol())
            GRD_Species.EditCell();
    });
    GRD_Species.on(Event::AfterEdit, [this](EventArgs& e) {
        // Without this the cell would still count as started, and its next edit would not open the
        // editor by itself.
        forgetStartedCell();
        if (e.col == kTypeCol) ColourAmountCell(e.row);
    });
    // Enter moves the edit one row down.
    GRD_Species.on(Event::KeyDownEdit, [](EventArgs& e) {
        // Replacing the key code in the event makes the grid act on Down instead of Enter.
        if (e.keyCode == vbKeyReturn) e.keyCode = vbKeyDown;
    });
}

// The cast is to a reference, so it throws std::bad_cast if the working copy holds data of another
// junction type.
CJctSeparator& SeparatorJctForm::separator() const { return dynamic_cast<CJctSeparator&>(TypeObject()); }

// --- the species ---

void SeparatorJctForm::BuildSpeciesList() {
    // Gathers each species once, in the order of the model's fluids, with mixtures split into
    // their components. Names are compared without regard to case and the first one met keeps its
    // id: fluid "Water" followed by a mixture of "water" and "Ethanol" gives Water and Ethanol,
    // with the id of the pure fluid.
    species_.clear();
    auto add = [this](const std::string& name, int16_t id) {
        for (const Species& s : species_)
            if (TextBasics::equalsIgnoringCase(s.name, name)) return;
        species_.push_back({name, id});
    };
    for (int32_t i = 1; i <= model_.SystemProperties().FluidCount(); ++i) {
        const std::shared_ptr<CFluid> fluid = model_.SystemProperties().Fluid(i);
        if (!fluid) continue;
        if (fluid->CPMixtureNumber > 0 && fluid->CPNumFluidsInMixture() > 0) {
            // Components are numbered from 1. One with a negative fraction is left out, while a
            // fraction of 0 still counts as present.
            for (int32_t m = 1; m <= fluid->CPNumFluidsInMixture(); ++m)
                if (const auto component = fluid->CPMixture(m); component && component->MixtureFraction >= 0)
                    add(component->Fluidname, component->Fluid_IR);
        } else {
            add(fluid->Fluidname, fluid->CPFluid_IR);
        }
    }
}

void SeparatorJctForm::SetupSpeciesGrid() {
    // Only fluids from the chemical library can be separated. Hiding the grid is also the signal
    // to the rest of the form that there are no rows to read.
    if (model_.SystemProperties().FluidDatabaseSource != FluidSource::ChemicalLibrary) {
        GRD_Species.setVisible(false);
        Beep();
        MsgBox("This junction requires ChemLib fluids to be used in the model.", vbExclamation);
        return;
    }
    BuildSpeciesList();
    if (species_.empty()) {
        GRD_Species.setVisible(false);
        Beep();
        MsgBox("This junction requres at least one ChemLib fluid to be used in the model.", vbExclamation);
        return;
    }
    GRD_Species.setVisible(true);
    GRD_Species.setCols(4);
    GRD_Species.setFixedCols(0);
    GRD_Species.setFixedRows(1);
    // One row for each species and one for the heading: three species make four rows.
    GRD_Species.setRows(static_cast<int>(species_.size()) + 1);
    GRD_Species.setTextMatrix(0, kSeparateCol, "Separate");
    GRD_Species.setTextMatrix(0, kSpeciesCol, "Species");
    GRD_Species.setTextMatrix(0, kTypeCol, "Type");
    GRD_Species.setTextMatrix(0, kAmountCol, "Amount");
    GRD_Species.setColWidth(kSpeciesCol, 1000);
    GRD_Species.setColWidth(kTypeCol, 1300);
    for (size_t i = 0; i < species_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        GRD_Species.setCellCheck(row, kSeparateCol, flexUnchecked);
        GRD_Species.setTextMatrix(row, kSpeciesCol, species_[i].name);
        GRD_Species.setRowData(row, species_[i].fluidId);
        // A fresh row is unticked and takes all available, with its amount cell dark because no
        // number applies. ShowJctData changes the rows the junction actually uses.
        GRD_Species.setTextMatrix(row, kTypeCol, kAllAvailable);
        GRD_Species.setTextMatrix(row, kAmountCol, "");
        GRD_Species.setCellBackColor(row, kAmountCol, row, kAmountCol, kNoAmountColour);
    }
}

// Darkens the amount cell when the row takes all available; otherwise gives it the background of
// the type cell beside it, which restores the normal look.
void SeparatorJctForm::ColourAmountCell(int row) {
    const bool all = TextBasics::equalsIgnoringCase(GRD_Species.textMatrix(row, kTypeCol), kAllAvailable);
    GRD_Species.setCellBackColor(row, kAmountCol, row, kAmountCol,
                                 all ? kNoAmountColour : GRD_Species.cellBackColor(row, kTypeCol));
}

void SeparatorJctForm::GRD_Species_BeforeEdit(EventArgs& e) {
    // Cleared first, since a list left from a type cell would turn the next cell's editor into a
    // drop-down as well.
    GRD_Species.setComboList("");
    // The type and amount cells open for typing at once: the editor is started from here, and the nested
    // BeforeEdit that start raises finds its cell remembered and does not start it again.
    if ((e.col == kTypeCol || e.col == kAmountCol) && !GRD_Species.isEditing() &&
        (startedRow_ != e.row || startedCol_ != e.col)) {
        // Must be remembered before EditCell, which raises this event again from within; with the
        // cell unknown, each nested call would start another.
        startedRow_ = e.row;
        startedCol_ = e.col;
        // The editor did not open, so the cell is forgotten to allow a later attempt, and the
        // outer edit is cancelled too.
        if (!GRD_Species.EditCell()) {
            forgetStartedCell();
            e.cancel = true;
        }
        return;
    }
    switch (e.col) {
    case kSpeciesCol: e.cancel = true; break;
    case kTypeCol: GRD_Species.setComboList(std::string(kAllAvailable) + "|" + kSpecified); break;
    case kAmountCol:
        // An amount has no meaning while the row takes all available. The type has to be switched
        // to "Specified" before the cell accepts typing.
        if (TextBasics::equalsIgnoringCase(GRD_Species.textMatrix(e.row, kTypeCol), kAllAvailable)) {
            e.cancel = true;
            forgetStartedCell();
        }
        break;
    default: break;
    }
}

void SeparatorJctForm::GRD_Species_ValidateEdit(EventArgs& e) {
    if (e.col != kAmountCol) return;
    const std::string text = TextBasics::trimmed(GRD_Species.editText());
    if (text.empty()) {
        // An emptied cell becomes "0" without a message and skips the sign check below. For a
        // ticked "Specified" row the number is judged again at OK.
        GRD_Species.setEditText("0");
        return;
    }
    if (!CommonNumbers::isNumericText(text)) {
        MsgBox(std::string("Only real numbers are allowed for flowrate.") + " Please enter a new flowrate.",
               vbExclamation);
        e.cancel = true;
        return;
    }
    // Typing "0" or "-3" is refused and the editor stays open, whereas "2.5" passes.
    if (CommonNumbers::ParseDouble(text) <= 0) {
        MsgBox(std::string("Flowrates cannot be zero or negative.") + " Please enter a new flowrate.", vbExclamation);
        e.cancel = true;
    }
}

// --- load, show, check, collect ---

void SeparatorJctForm::LoadForm() {
    // The grid has to exist before any junction data is shown, because ShowJctData finds the
    // stored species by searching its rows.
    SetupSpeciesGrid();
    JunctionForm::LoadForm();
}

// The global-edit template has no model junction: it gets one placeholder pipe entry, numbered 0, as the other
// templates do.
void SeparatorJctForm::AfterWorkingCopyLoaded() { AddTemplatePipe(model_, *this, *FormJctObj); }

void SeparatorJctForm::FillUnitLists() {
    CMB_FlowrateUnits.Clear();
    Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_FlowrateUnits);
}

void SeparatorJctForm::ShowJctData() {
    // The previous state is put back at the end instead of false, so a call made during a larger
    // load does not end that load early.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctSeparator& s = separator();
    ShowCustomName();
    // A stored unit that is not in the list is shown as blank, and CollectJctData turns a blank
    // into "None".
    if (!SelectText(CMB_FlowrateUnits, s.FlowrateUnits)) {
        CMB_FlowrateUnits.setListIndex(-1);
        CMB_FlowrateUnits.setText("");
    }
    // All rows are reset first. The form may show data more than once, and ticks from an earlier
    // junction would otherwise remain.
    for (int row = 1; row < GRD_Species.rows() && GRD_Species.visible(); ++row) {
        GRD_Species.setCellCheck(row, kSeparateCol, flexUnchecked);
        GRD_Species.setTextMatrix(row, kTypeCol, kAllAvailable);
        GRD_Species.setTextMatrix(row, kAmountCol, "");
        ColourAmountCell(row);
    }
    int missing = 0;
    for (int16_t i = 1; i <= s.NumSpecies(); ++i) {
        int found = -1;
        // Matched by name and not by the id in the row data. The search ends at the first hit,
        // which is enough because the species list has no duplicates.
        for (int row = 1; row < GRD_Species.rows() && GRD_Species.visible() && found < 0; ++row)
            if (TextBasics::equalsIgnoringCase(GRD_Species.textMatrix(row, kSpeciesCol), s.SpeciesName(i))) found = row;
        if (found < 0) {
            ++missing;
            continue;
        }
        GRD_Species.setCellCheck(found, kSeparateCol, flexChecked);
        // Only a rate above 0 is a specified amount. CollectJctData stores -1 for all available,
        // and such a row keeps the defaults set by the reset.
        if (s.SpeciesFlowrate(i) > 0) {
            GRD_Species.setTextMatrix(found, kTypeCol, kSpecified);
            GRD_Species.setTextMatrix(found, kAmountCol, CommonNumbers::textOfSingle(s.SpeciesFlowrate(i)));
            ColourAmountCell(found);
        }
    }
    // Without the grid nothing is told: the species are kept as they are.
    if (missing > 0 && GRD_Species.visible()) {
        Beep();
        MsgBox("There were some species that are no longer listed in System Properties and will be removed.",
               vbExclamation);
    }
    JunctionForm::ShowJctData();
    SetLoading(wasLoading);
}

// Runs its checks one after another and gathers the failures, so an early refusal does not hide
// later ones. The junction number is checked only if there is a model junction, which a template
// lacks.
bool SeparatorJctForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    for (int row = 1; row < GRD_Species.rows() && GRD_Species.visible(); ++row) {
        // Rows that are not ticked or take everything have no amount to judge.
        if (GRD_Species.cellCheck(row, kSeparateCol) != flexChecked ||
            !TextBasics::equalsIgnoringCase(GRD_Species.textMatrix(row, kTypeCol), kSpecified))
            continue;
        TXT_FlowCheck.setText(GRD_Species.textMatrix(row, kAmountCol));
        // The right side of |= is evaluated even after a failure, so each specified amount gets
        // its own check.
        failed |= speciesFlow.refused();
    }
    return !failed;
}

void SeparatorJctForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctSeparator& s = separator();
    const std::string units = TextBasics::trimmed(CMB_FlowrateUnits.text());
    // No unit chosen stays "None", as a new separator has it.
    s.FlowrateUnits = units.empty() ? std::string("None") : units;
    if (GRD_Species.visible()) {
        // The stored list is rebuilt from the ticked rows, which is how species no longer in
        // System Properties drop out. With the grid hidden this is skipped, or OK would erase all
        // of them.
        s.ClearAllSpecies();
        for (int row = 1; row < GRD_Species.rows(); ++row) {
            if (GRD_Species.cellCheck(row, kSeparateCol) != flexChecked) continue;
            const bool all = TextBasics::equalsIgnoringCase(GRD_Species.textMatrix(row, kTypeCol), kAllAvailable);
            s.AddSpecies(TextBasics::trimmed(GRD_Species.textMatrix(row, kSpeciesCol)),
                         all ? -1.0f : CommonNumbers::ParseSingle(GRD_Species.textMatrix(row, kAmountCol)));
        }
    }
    CollectOptimizeFlag();
    // Comes last, when the edited values are already in the working copy and can be compared with
    // the database entry.
    DetachChangedCustomData();
}

void SeparatorJctForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    TXT_Elevation.setBackColor(on ? lit : vbWindowBackground);
    // Every pipe label the form has is coloured. Switching off sets the fixed system colours and
    // does not recall earlier ones.
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? lit : vbButtonFace);
}

// The tab is marked while "No Separation" is selected, and the mark goes when the choice returns
// to "None".
void SeparatorJctForm::RefreshOptionalTabMark() { MarkTab("Optional", OPT_SpecialCondition[1].value(), "IMG_Optional"); }
