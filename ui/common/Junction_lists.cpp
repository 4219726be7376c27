// Junction lists, junction names and types, the icon keys and pictures, and the user-library components of a type.
#include "ui/common/Junction.h"

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "ui/common/DialogLinks.h"

#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"

#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "platform/ui/HourglassPointer.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace Junction {

namespace {

// Without linked resources the result is a text such as "icon:12030". It is not empty, so
// LoadJctIconPicture then accepts its first attempt and runs no fallback.
std::string iconPicture(int16_t key) {
    if (auto* resources = Link<IconResources>::get()) return resources->IconPicture(key);
    return "icon:" + std::to_string(key);
}

std::string toolboxPicture(int16_t jctType) {
    if (auto* resources = Link<IconResources>::get()) return resources->ToolboxPicture(jctType);
    return "toolbox:" + std::to_string(jctType);
}

}  // namespace

// Collects the matching numbers, sorts them and looks each junction up again, so the list runs by
// junction number whatever the order in the model. A jctType of 0 takes all types.
void FillJunctionList(const Model& model, platform::ui::ListControl& list, int16_t jctType, bool selectSelected,
                      int16_t leaveOut, bool itemDataIsNumber, bool directionalOnly, bool clear, bool addTypeName) {
    std::vector<int16_t> numbers;
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
        if (const CJctCommon* j = model.JunctionAt(i); j && (jctType == 0 || j->JctType == jctType))
            numbers.push_back(j->Number());
    // Clearing comes before the early return, so a filter without matches empties the list instead
    // of leaving old entries. Without clear, new entries are added to those present.
    if (clear) list.Clear();
    if (numbers.empty()) return;
    std::sort(numbers.begin(), numbers.end());
    const bool listBox = dynamic_cast<platform::ui::ListBox*>(&list) != nullptr;
    // Counts the selected junctions of the whole model, whatever their type. The loop below stops
    // marking entries once it has met that many.
    int selectedOnWorkspace = 0;
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
        if (IsJunctionSelected(model, i)) ++selectedOnWorkspace;
    int selected = 0;
    for (int16_t number : numbers) {
        if (number == leaveOut) continue;
        const int16_t index = WORKMOD::JctIndexByNumberIn(model.JunctionList(), number);
        const CJctCommon* j = model.JunctionAt(index);
        if (!j) continue;
        if (directionalOnly && !(j->SpecificJunctionType() && j->SpecificJunctionType()->JctDirectionalType)) continue;
        // A list box gets number and name split by a tab; other lists get the junction's own
        // combined text.
        std::string text = listBox ? std::to_string(number) + "\t" + j->Name() : j->NumberAndName(false, 3, false);
        const std::string typeName = COMPDATA::GetJunctionTypeName(j->JctType);
        if (addTypeName && !TextBasics::equalsIgnoringCase(j->Name(), typeName)) text += " (" + typeName + ")";
        list.AddItem(text);
        // Item data is either the junction number or its index in the model's array. Whoever reads
        // the list must know which was asked for, since both are plain numbers.
        list.setItemData(list.newIndex(), itemDataIsNumber ? number : index);
        if (selectSelected && selected < selectedOnWorkspace && j->Selected) {
            if (auto* box = dynamic_cast<platform::ui::ListBox*>(&list)) box->setSelected(list.newIndex(), true);
            ++selected;
        }
    }
    // Moves to the first entry only when the selection was asked for and the list has entries;
    // otherwise nothing is current.
    list.setListIndex(selectSelected && list.listCount() > 0 ? 0 : -1);
}

void FillJctNameCombo(JunctionDialog& dialog) {
    auto* combo = dynamic_cast<platform::ui::ComboBox*>(dialog.DialogForm().findControl("CMB_Name"));
    if (!combo) return;
    combo->Clear();
    const Model model = dialog.DialogModel();
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
        if (const CJctCommon* j = model.JunctionAt(i)) combo->AddItem(j->Name());
    // Compares neighbours only, ignoring case, so equal names are merged only where they stand
    // next to each other. Running from the end keeps the remaining positions right after a
    // removal.
    for (int i = combo->listCount() - 1; i >= 1; --i)
        if (TextBasics::equalsIgnoringCase(combo->list(i), combo->list(i - 1))) combo->RemoveItem(i);
    if (dialog.FormJctObj) combo->setText(dialog.FormJctObj->Name());
}

void FillJctTypeCombo(const Model& model, platform::ui::ComboBox& combo, bool allEntry) {
    combo.Clear();
    if (allEntry) {
        combo.AddItem("All Junctions");
        // The 0 is the value FillJunctionList takes as "no type filter", so the item data can be
        // passed straight on.
        combo.setItemData(combo.newIndex(), 0);
    }
    // Walks the type codes, not the junctions, so each type in use appears once and in code order.
    for (int16_t code = 1; code <= 27; ++code) {
        bool present = false;
        for (int16_t i = 1; i <= model.JunctionList().NumJcts && !present; ++i)
            if (const CJctCommon* j = model.JunctionAt(i)) present = j->JctType == code;
        if (!present) continue;
        combo.AddItem(COMPDATA::GetJunctionTypeName(code));
        combo.setItemData(combo.newIndex(), code);
    }
    if (combo.listCount() > 0) combo.setListIndex(0);
}

// Fills two parallel lists that count from 1: slot 0 is a filler in both, and names[i] belongs to
// codes[i]. The returned count leaves the filler out.
int16_t CountAvailableJctTypes(const Model& model, std::vector<std::string>& names, std::vector<int16_t>& codes,
                               bool presentOnly, bool sort) {
    names.assign(1, std::string());
    codes.assign(1, 0);
    for (int16_t code = 1; code <= 27; ++code) {
        if (!Version::IsJctTypeAvailable(code)) continue;
        if (presentOnly) {
            bool present = false;
            for (int16_t i = 1; i <= model.JunctionList().NumJcts && !present; ++i)
                if (const CJctCommon* j = model.JunctionAt(i)) present = j->JctType == code;
            if (!present) continue;
        }
        names.push_back(COMPDATA::GetJunctionTypeName(code));
        codes.push_back(code);
    }
    const auto count = static_cast<int16_t>(names.size() - 1);
    if (sort && count > 1) {
        // Sorts positions rather than names, so each code stays with its name. With names "B", "A"
        // and codes 1, 2 the order becomes 2, 1, giving "A", "B" with codes 2, 1. Positions start
        // at 1, so the filler keeps its slot. The comparison is case-sensitive.
        std::vector<size_t> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), size_t{1});
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
        std::vector<std::string> sortedNames(1);
        std::vector<int16_t> sortedCodes(1, 0);
        for (size_t at : order) {
            sortedNames.push_back(names[at]);
            sortedCodes.push_back(codes[at]);
        }
        names = std::move(sortedNames);
        codes = std::move(sortedCodes);
    }
    return count;
}

// Packs type, variant and turn into one decimal number. Type 12, variant 3, turn 2 gives 12032 in
// set "s" and 12036 in another set, whose turns are moved up by 4. The variant has two digits, so
// 100 wraps to 0.
int16_t GetJctIconKey(int16_t jctType, int16_t iconIndex, int16_t rotation, const std::string& setName) {
    const int digit = rotation + (TextBasics::equalsIgnoringCase(setName, "s") ? 0 : 4);
    const long key = static_cast<long>(jctType) * 1000 + static_cast<long>(iconIndex % 100) * 10 + digit % 10;
    // Keys of types 1 to 27 fit into 16 bits, the largest being 27999. The clamp stops a larger
    // type from wrapping to an unrelated key.
    return static_cast<int16_t>(std::clamp<long>(key, INT16_MIN, INT16_MAX));
}

// Reverses the variant part of GetJctIconKey. The type takes two digits in a five-character key
// and one otherwise, so "12030" and "8030" both give 3. A variant of 0 or a text too short counts
// as 1.
int16_t GetIconChoiceNumber(const std::string& keyText) {
    const std::string text = TextBasics::trimmed(keyText);
    const size_t from = text.size() == 5 ? 2 : 1;
    const int16_t index = from < text.size() ? CommonNumbers::ParseInteger(text.substr(from, 2)) : int16_t{0};
    return index == 0 ? int16_t{1} : index;
}

int16_t GetIconNumberFromKey(const std::string& keyText) {
    // Looks at the sixth character alone: "ABCDE7" gives 7, while a shorter text or another
    // character there gives 0.
    if (keyText.size() < 6) return 0;
    const char c = keyText[5];
    return c >= '0' && c <= '9' ? static_cast<int16_t>(c - '0') : int16_t{0};
}

// Both iconIndex and rotation are also results: they end up naming the picture really shown, which
// may differ from the one asked for. With source 1 they stay as they were.
void LoadJctIconPicture(platform::ui::Image& image, int16_t source, int16_t jctNumber, int16_t jctType,
                        int16_t& iconIndex, int16_t& rotation) {
    (void)jctNumber;
    if (source == 1) {
        image.setPicture(toolboxPicture(jctType));
        return;
    }
    auto tryLoad = [&](int16_t index, int16_t turn) {
        const std::string picture = iconPicture(GetJctIconKey(jctType, index, turn, "s"));
        if (picture.empty()) return false;
        image.setPicture(picture);
        iconIndex = index;
        rotation = turn;
        return true;
    };
    // For type 8, variant 2, turn 3 the keys tried are 8023, 8021, 8020 and then 8010, before the
    // toolbox picture. The first one found ends the search.
    if (tryLoad(iconIndex, rotation)) return;
    // A picture missing for a rotation falls back to the turn it mirrors, then to the unturned picture, then to
    // the type's first variant, and in the end to the toolbox picture.
    int16_t turn = rotation;
    if (turn == 3) {
        turn = 1;
        if (tryLoad(iconIndex, turn)) return;
    }
    if (turn == 1 || turn == 2) {
        if (tryLoad(iconIndex, 0)) return;
    }
    if (tryLoad(iconIndex, 0)) return;
    if (tryLoad(1, 0)) return;
    image.setPicture(toolboxPicture(jctType));
    // The toolbox picture belongs to no variant or turn, so the caller gets the plain first
    // variant back.
    iconIndex = 1;
    rotation = 0;
}

bool ChooseJctIcon(JunctionDialog& dialog, CJctCommon& working) {
    platform::ui::Form& form = dialog.DialogForm();
    auto* icon = dynamic_cast<platform::ui::Image*>(form.findControl("IMG_Icon"));
    // The current key goes in as the preset, with turn 0, and the chosen key comes back in the
    // same string. Type 12 with variant 3 sends "12030"; a returned "12050" sets IconIndex to 5.
    std::string choice = std::to_string(GetJctIconKey(working.JctType, working.IconIndex, 0, "s"));
    std::string picture;
    if (!DialogLinks::workspace().ChooseJctIcon(form, working.JctType, icon ? icon->picture() : std::string(), choice,
                                                picture))
        return false;
    if (icon) {
        icon->setPicture(picture);
        icon->setTag(choice);
    }
    working.IconIndex = GetIconChoiceNumber(choice);
    return true;
}

// Lists the components of one type after a "(None)" entry. Slot 0 of CustomJcts is passed over, as
// are empty slots, and no entry is chosen at the end.
void FillCustomComponentCombo(platform::ui::ComboBox& combo, int16_t jctType) {
    combo.Clear();
    combo.AddItem("(None)");
    for (size_t i = 1; i < JunctionsProgramState().CustomJcts.size(); ++i)
        if (JunctionsProgramState().CustomJcts[i] && JunctionsProgramState().CustomJcts[i]->JctType == jctType) combo.AddItem(JunctionsProgramState().CustomJcts[i]->CustomName);
    combo.setListIndex(-1);
}

void ClearCustomComponentChoice(platform::ui::ComboBox& combo) {
    // An empty text or "(None)" means there is nothing to take back, so the beep below sounds only
    // when a choice was really refused.
    if (combo.text().empty() || combo.text() == "(None)") return;
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i) == "(None)") {
            combo.setListIndex(i);
            break;
        }
    platform::Beep();
}

// The active scenario knows its parent by name, so the name is first turned into an index and then
// into the scenario. The result is 0 when there is no manager, no active scenario, no parent name
// or no scenario found for it.
int16_t ParentJunctionIndex(const Model& model, int16_t jctNumber) {
    const auto& scenarios = model.Files().ScenarioManager;
    if (!scenarios) return 0;
    const CScenario* current = scenarios->ActiveScenario();
    if (!current || current->Parent.empty()) return 0;
    const CScenario* parent = scenarios->Scenario(scenarios->GetScenarioIndex(current->Parent));
    return parent ? parent->FindScenarioArrayIndex(1, jctNumber, 1) : int16_t{0};
}

}  // namespace Junction
