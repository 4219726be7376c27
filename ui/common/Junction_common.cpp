// The common data of every junction dialog: loading it into the template controls and storing it back, the work
// after OK, the tab markers, the cost information list, stepping by number and the connected-pipe labels.
#include "ui/common/Junction.h"

#include "ui/common/CommonState.h"
#include "ui/common/DialogLinks.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CostTypes.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/Preferences.h"
#include "units/controls/NumberWithUnits.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Format.h"
#include "platform/Prompt.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

namespace Junction {

namespace {

using platform::ui::CheckBox;
using platform::ui::ComboBox;
using platform::ui::Form;
using platform::ui::OptionButton;
using platform::ui::TextBox;

template <class T>
T* junctionCommonNamed(Form& form, const char* name, int index = -1) {
    return dynamic_cast<T*>(form.findControl(name, index));
}

bool hasInitialGuesses(int16_t jctType) { return jctType != 2 && jctType != 4; }

std::string junctionCommonNumberText(double value) { return CommonNumbers::textOfSingle(static_cast<float>(value)); }

// Value and unit of a box and its units list: 0 and "None" for an empty box. The number is read as typed: the
// junction keeps its guesses in double precision, and a single's rounding would be written into the model file
// (14.7 as 14.6999998).
void readValueAndUnit(TextBox* box, ComboBox* units, double& value, std::string& unit) {
    if (box && units) {
        readNumberInUnit(*box, *units, value, unit);
    } else {
        value = box ? CommonNumbers::ParseDouble(TextBasics::trimmed(box->text())) : 0.0;
        unit = "None";
    }
}

CJctCommon* modelJunction(const Model& model, int16_t index) {
    const JunctionsModelModuleState& junctions = model.JunctionList();
    if (index < 1 || static_cast<size_t>(index) >= junctions.Junctions.size()) return nullptr;
    return junctions.Junctions[static_cast<size_t>(index)].get();
}

// Marks a tab found by its caption: a picture and the caption with two trailing blanks, or no picture and two
// blanks on each side.
void markTab(platform::ui::TabDialog& tabs, const std::string& caption, const std::string& picture) {
    for (int i = 0; i < tabs.tabs(); ++i) {
        std::string text = tabs.tab(i).caption;
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        if (!TextBasics::equalsIgnoringCase(TextBasics::trimmed(text), caption)) continue;
        const std::string trimmed = TextBasics::trimmed(tabs.tab(i).caption);
        tabs.setTabPicture(i, picture);
        tabs.setTabCaption(i, picture.empty() ? "  " + trimmed + "  " : trimmed + "  ");
        return;
    }
}

}  // namespace

void LoadJctDialogCommonData(JunctionDialog& dialog) {
    if (!dialog.FormJctObj) return;
    Form& form = dialog.DialogForm();
    CJctCommon& j = *dialog.FormJctObj;
    const bool guesses = hasInitialGuesses(j.JctType);

    auto* elevation = junctionCommonNamed<TextBox>(form, "TXT_Elevation");
    auto* elevationUnits = junctionCommonNamed<ComboBox>(form, "CMB_ElevationUnits");
    if (elevation && elevationUnits)
        LoadElevationControls(dialog.DialogModel().ModelUnits(), *elevation, *elevationUnits, j.Elevation(), j.ElevationUnits());

    if (auto* sizes = junctionCommonNamed<ComboBox>(form, "CMB_IconSize")) {
        sizes->Clear();
        for (const char* size : {"100%", "75%", "50%", "25%"}) sizes->AddItem(size);
    }

    if (guesses) {
        auto* pressure = junctionCommonNamed<TextBox>(form, "TXT_InitialPressure");
        auto* pressureUnits = junctionCommonNamed<ComboBox>(form, "CMB_InitialPressureUnits");
        if (pressure && pressureUnits) {
            pressure->setText("");
            FillInitialValueUnitsCombo(dialog.DialogModel().ModelUnits(), 1, *pressureUnits);
            if (CommonStrings::IsStringDefined(j.InitialPressureUnits) &&
                SelectListedUnit(*pressureUnits, j.InitialPressureUnits))
                pressure->setText(junctionCommonNumberText(j.InitialPressure));
        }
        auto* temperature = junctionCommonNamed<TextBox>(form, "TXT_InitialTemperature");
        auto* temperatureUnits = junctionCommonNamed<ComboBox>(form, "CMB_InitialTemperatureUnits");
        if (temperature && temperatureUnits) {
            temperature->setText("");
            if (CommonStrings::IsStringDefined(j.InitialTemperatureUnits) &&
                SelectListedUnit(*temperatureUnits, j.InitialTemperatureUnits))
                temperature->setText(junctionCommonNumberText(j.InitialTemperature));
        }
    }

    if (j.JctType != 27) {
        if (j.SpecialCondition() == 0) {
            if (auto* none = junctionCommonNamed<OptionButton>(form, "OPT_SpecialCondition", 0)) none->setValue(true);
        } else if (j.SpecialCondition() != -1) {
            if (auto* first = junctionCommonNamed<OptionButton>(form, "OPT_SpecialCondition", 1)) first->setValue(true);
        }
    }
    if (const CJctType* type = j.SpecificJunctionType(); type && type->TransientSpecialCondition >= 0)
        if (auto* option = junctionCommonNamed<OptionButton>(form, "OPT_ApplyTransient", type->TransientSpecialCondition))
            option->setValue(true);

    auto* showNumber = junctionCommonNamed<CheckBox>(form, "CHK_DisplayNumber");
    auto* showName = junctionCommonNamed<CheckBox>(form, "CHK_DisplayName");
    if (j.ShowNameNum >= 1 && j.ShowNameNum <= 3) {
        if (showNumber) showNumber->setValue(j.ShowNameNum & 1 ? platform::ui::vbChecked : platform::ui::vbUnchecked);
        if (showName) showName->setValue(j.ShowNameNum & 2 ? platform::ui::vbChecked : platform::ui::vbUnchecked);
    }

    if (auto* icon = junctionCommonNamed<platform::ui::Image>(form, "IMG_Icon")) {
        int16_t index = j.IconIndex;
        int16_t rotation = j.IconRotation;
        LoadJctIconPicture(*icon, 0, j.Number(), j.JctType, index, rotation);
        icon->setTag(std::to_string(GetJctIconKey(j.JctType, index, 0, "s")));
    }
    if (dialog.DialogModel().WorkspacePrefs().IconSource == 1)
        if (auto* frame = junctionCommonNamed<platform::ui::Frame>(form, "FRM_Icon"))
            for (platform::ui::Control* child : frame->children()) child->setEnabled(false);

    if (auto* defaultSize = junctionCommonNamed<CheckBox>(form, "CHK_DefaultIconSize")) {
        if (j.ImageSize() < 0) {
            defaultSize->setValue(platform::ui::vbChecked);
        } else {
            defaultSize->setValue(platform::ui::vbUnchecked);
            if (auto* label = junctionCommonNamed<platform::ui::Label>(form, "LBL_IconSize")) label->setEnabled(true);
            if (auto* sizes = junctionCommonNamed<ComboBox>(form, "CMB_IconSize")) {
                sizes->setEnabled(true);
                const int at = static_cast<int>(j.ImageSize());
                if (at >= 0 && at < sizes->listCount()) sizes->setListIndex(at);
            }
        }
    }

    if (j.JctType != 11 && j.JctType != 26)
        if (auto* design = junctionCommonNamed<TextBox>(form, "TXT_DesignFactorJct")) design->setText(junctionCommonNumberText(j.DesignFactor));

    auto* tabs = junctionCommonNamed<platform::ui::TabDialog>(form, "TAB_Specs");
    if (auto* notes = junctionCommonNamed<TextBox>(form, "TXT_Notes")) {
        std::string placeholder;
        notes->setText(CommonStrings::DecodeLineBreaks(j.Notes, placeholder));
        if (tabs) UpdateNotesTabIcon(*tabs, notes->text());
    }
    if (tabs && !CommonDialogsState().KeepSpecsTab) tabs->setTab(0);
}

void ApplyJctDialogCommonData(JunctionDialog& dialog) {
    CommonDialogsState().LabelsChanged = false;
    if (!dialog.FormJctObj) return;
    Form& form = dialog.DialogForm();
    CJctCommon& j = *dialog.FormJctObj;
    const bool guesses = hasInitialGuesses(j.JctType);

    if (auto* number = junctionCommonNamed<TextBox>(form, "TXT_JctNumber"); number && dialog.CurrentJctIndex > 0) {
        const int16_t entered = CommonNumbers::ParseInteger(number->text());
        if (entered != j.Number()) {
            OUTPUT::RenumberDeltaObject(dialog.DialogModel().Files(), j.Number(), entered);
            j.Number(dialog.DialogModel().JunctionList(), dialog.DialogModel().RawData(), entered);
            CommonDialogsState().LabelsChanged = true;
        }
    }

    if (auto* name = junctionCommonNamed<ComboBox>(form, "CMB_Name"); name && !TextBasics::equalsIgnoringCase(name->text(), j.Name())) {
        if (FoundationState().DebugLevel == 1) CommonFiles::WriteDebugLine("  Name changed checks");
        auto* showName = junctionCommonNamed<CheckBox>(form, "CHK_DisplayName");
        const std::string typeName = COMPDATA::GetJunctionTypeName(j.JctType);
        if (dialog.FormUsage() == kUsageEdit && showName && showName->value() != platform::ui::vbChecked &&
            TextBasics::equalsIgnoringCase(j.Name(), typeName)) {
            if (platform::MsgBox("Do you want to display the " + typeName + " junction name on the Workspace?",
                                 platform::vbYesNo) == platform::vbYes)
                showName->setValue(platform::ui::vbChecked);
        }
        j.Name(name->text());
        CommonDialogsState().LabelsChanged = true;
    }

    j.SecondElevationUsed = false;
    {
        double value = 0;
        std::string unit;
        readValueAndUnit(junctionCommonNamed<TextBox>(form, "TXT_Elevation"), junctionCommonNamed<ComboBox>(form, "CMB_ElevationUnits"), value, unit);
        j.Elevation(static_cast<float>(value));
        j.ElevationUnits(unit);
    }
    if (guesses) {
        j.InitialPressureType = 1;
        std::string pressureUnits = j.InitialPressureUnits, temperatureUnits = j.InitialTemperatureUnits;
        readValueAndUnit(junctionCommonNamed<TextBox>(form, "TXT_InitialPressure"), junctionCommonNamed<ComboBox>(form, "CMB_InitialPressureUnits"),
                         j.InitialPressure, pressureUnits);
        readValueAndUnit(junctionCommonNamed<TextBox>(form, "TXT_InitialTemperature"),
                         junctionCommonNamed<ComboBox>(form, "CMB_InitialTemperatureUnits"), j.InitialTemperature,
                         temperatureUnits);
        j.InitialPressureUnits = pressureUnits;
        j.InitialTemperatureUnits = temperatureUnits;
    }

    bool specialChanged = false;
    if (j.JctSupportsSpecialConditions() && j.JctType != 27) {
        const int16_t before = j.SpecialCondition();
        int16_t code = before;
        auto chosen = [&](int i) {
            auto* option = junctionCommonNamed<OptionButton>(form, "OPT_SpecialCondition", i);
            return option && option->value();
        };
        if (chosen(0)) {
            code = 0;
        } else if (j.JctType == 9 || j.JctType == 10 || j.JctType == 17) {
            if (chosen(1)) code = 1;
            else if (chosen(2)) code = 2;
        } else if (j.JctType == 15 || j.JctType == 26) {
            code = 2;
        } else if (chosen(1)) {
            code = j.JctType == 21 ? 2 : 1;
        }
        j.SpecialCondition(code);
        specialChanged = code != before;
    }
    if (CJctType* type = j.SpecificJunctionType(); type && type->TransientSpecialCondition >= 0) {
        int16_t selected = 0;
        for (int i = 0; i < 2; ++i)
            if (auto* option = junctionCommonNamed<OptionButton>(form, "OPT_ApplyTransient", i); option && option->value())
                selected = static_cast<int16_t>(i);
        if (selected != type->TransientSpecialCondition) specialChanged = true;
        type->TransientSpecialCondition = selected;
    }

    auto* showNumber = junctionCommonNamed<CheckBox>(form, "CHK_DisplayNumber");
    auto* showName = junctionCommonNamed<CheckBox>(form, "CHK_DisplayName");
    if (showNumber || showName) {
        const int16_t display = static_cast<int16_t>((showNumber && showNumber->value() == platform::ui::vbChecked ? 1 : 0) +
                                                     (showName && showName->value() == platform::ui::vbChecked ? 2 : 0));
        if (display != j.ShowNameNum) CommonDialogsState().LabelsChanged = true;
        j.ShowNameNum = display;
    }

    if (auto* defaultSize = junctionCommonNamed<CheckBox>(form, "CHK_DefaultIconSize")) {
        float size = j.ImageSize();
        if (defaultSize->value() == platform::ui::vbChecked) size = -1;
        else if (defaultSize->value() == platform::ui::vbUnchecked)
            if (auto* sizes = junctionCommonNamed<ComboBox>(form, "CMB_IconSize")) size = static_cast<float>(sizes->listIndex());
        if (size != j.ImageSize()) CommonDialogsState().LabelsChanged = true;
        j.ImageSize(size);
    }

    if (auto* notes = junctionCommonNamed<TextBox>(form, "TXT_Notes")) {
        std::string placeholder;
        j.Notes = CommonStrings::EncodeLineBreaks(notes->text(), placeholder);
    }

    if (auto* icon = junctionCommonNamed<platform::ui::Image>(form, "IMG_Icon"); icon && !icon->tag().empty()) {
        const int16_t before = j.IconIndex;
        j.IconIndex = GetIconChoiceNumber(icon->tag());
        if (dialog.CurrentJctIndex > 0 && j.ImageIndex > 0)
            if (auto* pictures = Link<JctIconPictures>::get()) {
                if (pictures->IconsInManager() && before != j.IconIndex)
                    pictures->RemoveJctIcon(j.Number(), j.JctType, before, j.IconRotation, false);
                pictures->LoadJctIconPicture(j);
            }
    }

    if (j.JctType != 11 && j.JctType != 26)
        if (auto* design = junctionCommonNamed<TextBox>(form, "TXT_DesignFactorJct"))
            j.DesignFactor = design->text().empty() ? 1.0f : CommonNumbers::ParseSingle(design->text());

    j.RawDataFileName = dialog.RawDataFileName.empty() || dialog.RawDataFileName == "None" ? "None"
                                                                                            : dialog.RawDataFileName;

    if (auto* custom = junctionCommonNamed<ComboBox>(form, "CMB_CustomList")) {
        const std::string text = custom->text();
        j.CustomName = !text.empty() && text != "(None)"
                           ? TextBasics::trimmed(CommonStrings::ReplaceLineBreaksWithSpaces(text))
                           : std::string("None");
    }

    if (specialChanged) {
        DialogLinks::shell().ClearResultsAfterChange(dialog.DialogModel());
        CommonDialogsState().LabelsChanged = true;
    }
}

void UpdateJctAfterEdit(const Model& model, int16_t jctIndex) {
    // The scratch junction of a template or a library entry is no model object: nothing of the model changed.
    CJctCommon* j = modelJunction(model, jctIndex);
    if (!j) return;
    if (j->SpecialCondition() != -1 && j->JctType != 11 && j->ModelStatus != 0)
        DialogLinks::workspace().UpdateJctModelStatus(jctIndex);
    if (auto* pictures = Link<JctIconPictures>::get()) pictures->RefreshJctIcon(*j);
    if (CommonStrings::IsStringDefined(j->RawDataFileName)) j->UpdateRawDataRefs(model.RawData());
    const bool defined = j->IsJctDefined(model.RawData(), false, true) != 0;
    DialogLinks::shell().MarkModelChanged(model, defined);
    if (CommonDialogsState().LabelsChanged) {
        j->UpdateJctLabel(model.WorkspacePrefs(), false);
        DialogLinks::workspace().JctLabelsChanged(jctIndex);
    }
    DialogLinks::workspace().UpdateStatusIfShown();
}

void UpdateNotesTabIcon(platform::ui::TabDialog& tabs, const std::string& notes) {
    markTab(tabs, "Notes", notes.empty() ? "" : "IMG_Clip");
}

void UpdateOptimizationTabIcon(platform::ui::TabDialog& tabs, int16_t optimize, int16_t cost, int16_t constraints) {
    std::string picture;
    if (optimize == 1) picture = constraints != 0 ? "IMG_OptimizeConstraint" : "IMG_Optimize";
    else if (cost <= 0) picture = constraints > 0 ? "IMG_Constraint" : "";
    else picture = constraints != 0 ? "IMG_CostConstraint" : "IMG_Cost";
    markTab(tabs, "Optimization", picture);
}

void FillCostInfoList(platform::ui::ListControl& list, const CJctCommon& jct) {
    list.Clear();
    const auto* objective = OptimizationObjectiveLink::get();
    if (objective && objective->ObjectiveCategory() != 10) {
        list.AddItem("***** Engineering Parameters Calculated Internally *****");
        return;
    }
    auto databases = [&](bool energy) {
        if (jct.IsAllCostDBsSelected(energy)) {
            list.AddItem(energy ? "All connected energy cost databases" : "All connected cost databases");
            return;
        }
        const int16_t count = energy ? jct.NumEnergyCostDBsUsed() : jct.NumCostDBsUsed();
        for (int16_t i = 1; i <= count; ++i)
            list.AddItem("#" + std::to_string(i) + " - " + (energy ? jct.EnergyCostDBDesc(i) : jct.CostDBDesc(i)));
    };
    const bool compressor = jct.JctType == 17;
    list.AddItem("=== COST DATABASES USED ===");
    databases(false);
    if (compressor) {
        list.AddItem("");
        list.AddItem("=== ENERGY COST DATABASES USED ===");
        databases(true);
    }
    list.AddItem("");
    list.AddItem("=== COST MULTIPLIERS APPLIED ===");
    std::vector<int32_t> types = {1, 2, 3};
    if (compressor) types.push_back(9);
    const bool percent = jct.CostMultUnits() == "Percent";
    for (int32_t type : types) {
        const float mult = jct.GetCostMult(type);
        std::string text = platform::formatWithMask(mult, percent ? "##0.#" : "0.###");
        // A whole number keeps no decimal point of its own.
        if (!text.empty() && (text.back() == '.' || text.back() == CommonNumbers::GetDecimalSeparator())) text.pop_back();
        list.AddItem(Optimization::GetCostTypeName(type, 0) + "\t" + text + (percent ? " %" : ""));
    }
    if (compressor || jct.JctType == 9) {
        list.AddItem("");
        list.AddItem("=== MAXIMUM COST GROUPS ===");
        for (int32_t type : {1, 2, 3})
            list.AddItem(Optimization::GetCostTypeName(type, 0) + "\t" + jct.GetMaxCostGroup(type));
    }
    list.AddItem("");
    list.AddItem("=== SERVICE DURATION ===");
    auto service = [&](const char* label, float value) {
        list.AddItem(std::string(label) + "\t" +
                     (value == -9999.0f ? std::string("None") : junctionCommonNumberText(value) + " " + jct.ServiceUnits));
    };
    service("Start", jct.ServiceStart);
    service("End", jct.ServiceEnd);
}

int16_t GetNextJctIndexByNumber(const Model& model, int16_t signedJctIndex) {
    const bool next = signedJctIndex > 0;
    const CJctCommon* from = modelJunction(model, static_cast<int16_t>(next ? signedJctIndex : -signedJctIndex));
    if (!from) return 0;
    const int32_t number = from->Number();
    int16_t found = 0;
    int32_t best = 0;
    auto each = [&](auto visit) {
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
            if (const CJctCommon* j = model.JunctionAt(i))
                if (visit(i, static_cast<int32_t>(j->Number()))) return;
    };
    if (next) {
        each([&](int16_t i, int32_t n) {
            if (n > number && (found == 0 || n < best)) found = i, best = n;
            return n == number + 1;
        });
        if (found == 0)
            each([&](int16_t i, int32_t n) {
                if (found == 0 || n < best) found = i, best = n;
                return n == 1;
            });
    } else {
        each([&](int16_t i, int32_t n) {
            if (n < number && (found == 0 || n > best)) found = i, best = n;
            return n == number - 1;
        });
        if (found == 0)
            each([&](int16_t i, int32_t n) {
                if (found == 0 || n > best) found = i, best = n;
                return false;
            });
    }
    return found;
}

void ShowConnectedPipes(JunctionDialog& dialog, bool baseAreaLabel) {
    if (!dialog.FormJctObj) return;
    Form& form = dialog.DialogForm();
    const CJctCommon& j = *dialog.FormJctObj;
    // Every connected pipe on its side: a branch may have several of each, and showing the first alone hid the rest.
    std::string in, out;
    for (int16_t p = 1; p <= j.NumberOfPipes(); ++p) {
        const int16_t n = j.PipeNumber(p);
        std::string& side = n > 0 ? in : out;
        if (n != 0) side += (side.empty() ? "" : ", ") + std::to_string(n > 0 ? n : -n);
    }
    if (in.empty()) in = "None";
    if (out.empty()) out = "None";
    if (auto* label = junctionCommonNamed<platform::ui::Label>(form, "LBL_ConnectedPipe", 0)) label->setCaption(in);
    if (auto* label = junctionCommonNamed<platform::ui::Label>(form, "LBL_ConnectedPipe", 1)) label->setCaption(out);
    if (baseAreaLabel) UpdateBaseAreaLabel(dialog);
}

void ApplyDefaultElevationUnits(const Model& model, platform::ui::ComboBox& units, platform::ui::TextBox& elevation) {
    const ParameterPreferences& prefs = model.ParameterPrefs();
    if (prefs.ElevationSpecified != 2 || !CommonStrings::IsStringDefined(prefs.DefaultElevationUnits)) return;
    if (SelectListedUnit(units, prefs.DefaultElevationUnits)) elevation.setText(junctionCommonNumberText(prefs.DefaultElevation));
}

int16_t CountJctsWithOptimizeFlag(const Model& model) {
    int16_t count = 0;
    for (int16_t i = 1; i <= model.JunctionList().NumJcts && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i)
        if (const CJctCommon* j = model.JunctionList().Junctions[static_cast<size_t>(i)].get())
            if (j->SpecificJunctionType() && j->SpecificJunctionType()->OptimizeFlag >= 2) ++count;
    return count;
}

}  // namespace Junction
