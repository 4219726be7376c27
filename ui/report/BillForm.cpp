// The bill of materials: the pipe block, the sections of junctions and fittings, and the window, printout and
// text file made of them.
#include "ui/report/BillForm.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "ui/report/PrinterForm.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

using platform::ui::Event;
using platform::ui::EventArgs;

namespace {

// Junction type codes.
enum : int16_t {
    // The values also serve as indexes into the per-type arrays of the junction list,
    // NumJctsOfType and JctsOfType, so they cannot be renumbered here alone.
    kBranch = 1, kTank = 2, kAreaChange = 5, kBend = 6, kTeeWye = 7, kValve = 8, kControlValve = 9, kCheckValve = 10,
    kDeadEnd = 11, kOrifice = 12, kVenturi = 13, kScreen = 14, kHeatExchanger = 15, kSpray = 16, kCompressor = 17,
    kGeneralComponent = 20, kReliefValve = 21, kThreeWayValve = 27,
};

constexpr int kBillHelpTopic = 504;

// An item of a section: its text and the inner diameter (feet) of its pipe, by which items are ordered.
struct Item {
    std::string text;
    // Stays 0 for items that are not ordered by pipe, such as branches, pumps and reservoirs.
    double diameter = 0.0;
};

std::string plainSingle(float value) { return CommonNumbers::fileTextOfSingle(value); }

// PipeAt takes a position in the pipe list, not a pipe number, so the number is translated first.
// The result can be null, which addJunction checks.
const CPipe* pipeByNumber(const Model& model, int16_t number) { return model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), number)); }

// The diameter as entered, in the pipe's own units. Since items are grouped by text, a 12 inch
// pipe and a 1 foot pipe make two groups, although both sort as 1 foot.
std::string pipeKey(const CPipe& pipe) { return plainSingle(pipe.ID()) + " " + pipe.IDUnits(); }

// The per-type lists count from 1, so slot 0 is passed over. An unknown type gives an empty list
// and empty slots are skipped. The pointers still belong to the model and must not be kept beyond
// it.
std::vector<CJctCommon*> junctionsOfType(const Model& model, int16_t type) {
    std::vector<CJctCommon*> list;
    if (type < 0 || static_cast<size_t>(type) >= model.JunctionList().NumJctsOfType.size()) return list;
    const auto& all = model.JunctionList().JctsOfType[static_cast<size_t>(type)];
    for (int16_t i = 1; i <= model.JunctionList().NumJctsOfType[static_cast<size_t>(type)] && static_cast<size_t>(i) < all.size(); ++i)
        if (all[static_cast<size_t>(i)]) list.push_back(all[static_cast<size_t>(i)].get());
    return list;
}

// Goes by the stored count alone, so it can be true where junctionsOfType, which skips empty
// slots, finds nothing.
bool exists(const Model& model, int16_t type) {
    return type >= 0 && static_cast<size_t>(type) < model.JunctionList().NumJctsOfType.size() && model.JunctionList().NumJctsOfType[static_cast<size_t>(type)] > 0;
}

// The item of a junction on the pipe at position `leg` (its first pipe unless a section names another leg).
void addJunction(const Model& model, std::vector<Item>& items, const CJctCommon& jct, int16_t leg = 1,
                 bool withCustomName = true) {
    const CPipe* pipe = pipeByNumber(model, jct.PipeNumber(leg));
    if (pipe == nullptr) return;  // a junction without that pipe is left out
    std::string text = pipeKey(*pipe);
    // "None" is the stored mark for a junction without a custom name. A real name becomes part of
    // the text, so junctions on equal pipes but with different names are counted in separate
    // groups.
    if (withCustomName && jct.CustomName != "None") text += " " + jct.CustomName;
    items.push_back({text, pipe->IDFeet(0)});
}

// The fittings of a category (and, unless empty, of a catalog type) on every pipe, one item per unit.
template <class Pred>
void addFittings(const Model& model, std::vector<Item>& items, int32_t category, Pred accepts) {
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        const CPipe* pipe = model.PipeAt(p);
        if (pipe == nullptr) continue;
        const CPipeAddLoss& losses = pipe->AddLossObj();
        for (int32_t e = 1; e <= losses.NumAddLosses(); ++e) {
            // The category is tested first, so accepts sees only entries of the wanted category.
            if (losses.LossCategory(e) != category || !accepts(losses, e)) continue;
            // An entry with quantity 3 adds three equal items, which addGroups later folds into
            // one line with count 3. A quantity of 0 adds nothing.
            for (int16_t q = 0; q < losses.Quantity(e); ++q) items.push_back({pipeKey(*pipe), pipe->IDFeet(0)});
        }
    }
}

// Gives an empty text when there is no loss manager or the entry is not in the catalog, so such an
// entry matches no named type.
std::string catalogType(const CPipeAddLoss& losses, int32_t entry) {
    if (!PipesState().AddLossMgr) return {};
    const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(losses.LossIndex(entry));
    return item != nullptr ? item->AddLossType : std::string();
}

// The type name must match the catalog's spelling exactly, upper and lower case included.
void addFittingsOfType(const Model& model, std::vector<Item>& items, int32_t category, const std::string& type) {
    addFittings(model, items, category, [&](const CPipeAddLoss& losses, int32_t e) { return catalogType(losses, e) == type; });
}

// Makes the same walk that fills the sections, so an entry with quantity 0, or on a missing pipe,
// does not count as a fitting.
bool anyFitting(const Model& model, int32_t category) {
    std::vector<Item> items;
    addFittings(model, items, category, [](const CPipeAddLoss&, int32_t) { return true; });
    return !items.empty();
}

// The catalog type names of a category (positions 1 on; position 0 is "User Specified").
std::vector<std::string> typeNames(int32_t category) {
    std::vector<std::string> names;
    if (!PipesState().AddLossMgr) return names;
    const CAddLossCategory* c = PipesState().AddLossMgr->AddLossCategory(category);
    if (c == nullptr) return names;
    for (int32_t i = 1; i <= c->NumTypes(); ++i) names.push_back(c->TypeName(i));
    return names;
}

// The sort is stable, so items on pipes of equal diameter stay in the order they were collected:
// junctions first, then fittings.
void sortByDiameter(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.diameter < b.diameter; });
}

// Runs of equal texts as group lines; an empty text as a blank line.
void addGroups(std::vector<BillLine>& lines, const std::vector<std::string>& texts, BillLine::Kind kind) {
    // Only neighbours are merged, so the order of the texts matters: A, A, B, A gives A with 2, B
    // with 1 and A with 1. Callers therefore sort beforehand.
    for (size_t i = 0; i < texts.size();) {
        size_t j = i;
        while (j < texts.size() && texts[j] == texts[i]) ++j;
        // A run of empty texts becomes a single blank line and its count is dropped.
        if (texts[i].empty())
            lines.push_back({BillLine::Blank, {}, 0, {}});
        else
            lines.push_back({kind, texts[i], static_cast<int32_t>(j - i), {}});
        i = j;
    }
}

// A section being written: its title waits for the first items when it is written only with items.
class Section {
public:
    // With onlyWithItems false the title is written at once and stands even if no list follows.
    // The section keeps a reference to lines, which must outlive it.
    Section(std::vector<BillLine>& lines, std::string title, bool onlyWithItems, std::string fileTitle = {})
        : lines_(lines), title_(std::move(title)), fileTitle_(std::move(fileTitle)) {
        if (!onlyWithItems) writeTitle();
    }
    // A subsection (empty name: the section's own list) with its items, when it has any.
    void list(const std::string& subtitle, std::vector<Item> items, bool byDiameter = true) {
        // Returns before writeTitle, so an empty list brings out neither a waiting title nor a
        // subtitle.
        if (items.empty()) return;
        writeTitle();
        if (byDiameter) sortByDiameter(items);
        if (!subtitle.empty()) lines_.push_back({BillLine::Subtitle, subtitle, 0, {}});
        // Counts single items, before equal ones are folded into groups: three items in two groups
        // still give a total of 3.
        lines_.push_back({BillLine::Count, {}, static_cast<int32_t>(items.size()), {}});
        std::vector<std::string> texts;
        texts.reserve(items.size());
        for (const Item& item : items) texts.push_back(item.text);
        addGroups(lines_, texts, BillLine::Group);
    }

private:
    void writeTitle() {
        // Each call to list() asks for the title; the flag lets it out once, with its blank line
        // in front.
        if (written_) return;
        written_ = true;
        lines_.push_back({BillLine::Blank, {}, 0, {}});
        lines_.push_back({BillLine::Title, title_, 0, fileTitle_});
    }
    std::vector<BillLine>& lines_;
    std::string title_, fileTitle_;
    bool written_ = false;
};

template <class T>
T* typed(CJctCommon& jct, int16_t type) {
    // Gives null when the junction's object is not a T, so callers must test the result before
    // reading its fields.
    return dynamic_cast<T*>(jct.TypedObject(type));
}

// Sections with a subsection per catalog type of a category, position 0 ("User Specified") first.
void typedSections(const Model& model, Section& section, int32_t category, std::vector<Item> userSpecified,
                   const std::function<void(const std::string&, std::vector<Item>&)>& junctionsOfTypeName,
                   const std::vector<std::string>& skipped = {}) {
    section.list("User Specified", std::move(userSpecified));
    for (const std::string& name : typeNames(category)) {
        // Leaves out types that the caller lists in sections of their own, so that they are not
        // counted twice.
        if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
        std::vector<Item> items;
        // Must run before the fittings are added: the elbow callback assigns a new list to items
        // and would wipe out anything already there.
        junctionsOfTypeName(name, items);
        addFittingsOfType(model, items, category, name);
        section.list(name, std::move(items));
    }
}

std::vector<Item> junctionItems(const Model& model, int16_t type, bool withCustomName = true) {
    std::vector<Item> items;
    for (CJctCommon* j : junctionsOfType(model, type)) addJunction(model, items, *j, 1, withCustomName);
    return items;
}

void namedJunctions(const Model& model, std::vector<BillLine>& lines, int16_t type, const std::string& title,
                    const std::string& fileTitle) {
    if (!exists(model, type)) return;
    Section section(lines, title, false, fileTitle);
    std::vector<Item> items;
    // No pipe is looked up here, so unlike in addJunction a junction without one is still listed.
    for (CJctCommon* j : junctionsOfType(model, type)) items.push_back({j->CustomName != "None" ? j->CustomName.str() : j->Name(), 0.0});
    // Sorting by text puts equal names side by side for grouping; list() is then told not to
    // reorder by diameter.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.text < b.text; });
    section.list({}, std::move(items), false);
}

}  // namespace

namespace BILL {

// Writes one block per kind of pipe: first those with a material, keyed by material, size and
// type, then those without, keyed by diameter. Each block has its key, the number of pipes, the
// total length, the groups of equal lengths and a blank line.
std::vector<BillLine> CollectPipes(const Model& model) {
    std::vector<const CPipe*> pipes;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p)
        if (const CPipe* pipe = model.PipeAt(p)) pipes.push_back(pipe);
    // Sorted by length before anything is grouped, so that each block lists its lengths from short
    // to long with equal ones next to each other for addGroups. The comparison is in feet because
    // pipes may use different units.
    std::stable_sort(pipes.begin(), pipes.end(),
                     [](const CPipe* a, const CPipe* b) { return a->LengthTotalFeet() < b->LengthTotalFeet(); });
    auto keyOf = [](const CPipe& p) {
        return p.Material == "None" ? pipeKey(p) : p.Material + " " + p.Size + " " + p.MaterialType;
    };
    std::vector<std::string> materialKeys, diameterKeys;
    // Kept in inches and read only to order the diameter keys; every key gets its value when it is
    // first seen, so the lookups in the sort add nothing to the map.
    std::map<std::string, double> firstDiameter;
    for (const CPipe* p : pipes) {
        const std::string key = keyOf(*p);
        auto& keys = p->Material == "None" ? diameterKeys : materialKeys;
        // Keeps one copy of each key; the pipes themselves are matched to it again in block.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
            firstDiameter[key] = p->IDFeet(0) * 12.0;
        }
    }
    std::sort(materialKeys.begin(), materialKeys.end());
    // Diameter keys are ordered by number, since as text a key starting with 10 would come before
    // one starting with 2.
    std::stable_sort(diameterKeys.begin(), diameterKeys.end(),
                     [&](const std::string& a, const std::string& b) { return firstDiameter[a] < firstDiameter[b]; });
    std::string unit = Units::ActiveParameterPreferences().PreferredUnits[Units::LengthUnits];
    if (unit.empty()) unit = "feet";  // no preferences read yet: lengths stay in the units they are kept in
    const float factor = Units::GetLengthFactorFromFeet(unit);
    std::vector<BillLine> lines;
    auto block = [&](const std::string& key, bool material) {
        std::vector<std::string> lengths;
        double total = 0.0;
        for (const CPipe* p : pipes) {
            // Tests the material flag as well as the key, so a pipe without material cannot land
            // in a material block whose key happens to read the same.
            if ((p->Material != "None") != material || keyOf(*p) != key) continue;
            // The total is in the preferred unit, while each length below keeps its pipe's own.
            // Two pipes of 10 feet with inches preferred give a total of 240 inches above lengths
            // still shown in feet.
            total += static_cast<double>(p->LengthTotalFeet()) * factor;
            lengths.push_back(plainSingle(p->LengthTotal()) + " " + p->LengthUnits());
        }
        lines.push_back({BillLine::PipeKey, material ? key : "Diameter: " + key + " (unspecified material)", 0, {}});
        lines.push_back({BillLine::PipeCount, {}, static_cast<int32_t>(lengths.size()), {}});
        // The lengths are singles: their sum is shown to a single's digits, not to those the double sum picked up.
        lines.push_back({BillLine::PipeLength, plainSingle(static_cast<float>(total)) + " " + unit, 0, {}});
        addGroups(lines, lengths, BillLine::LengthGroup);
        lines.push_back({BillLine::Blank, {}, 0, {}});
    };
    for (const std::string& key : materialKeys) block(key, true);
    for (const std::string& key : diameterKeys) block(key, false);
    return lines;
}

// The sections come out in the order of the code. Each is tried only if the model has junctions of
// its type or, where it takes fittings, any fitting of its loss category. Sections whose test can
// pass without a matching item hold their title back until there is one.
std::vector<BillLine> CollectSections(const Model& model) {
    std::vector<BillLine> lines;
    // Elbows.
    if (exists(model, kBend) || anyFitting(model, 1)) {
        Section s(lines, "Elbows", false);
        auto bends = [&model](int16_t elbowType) {
            std::vector<Item> items;
            // A junction whose object is not an elbow, or whose elbow type is another one, is
            // passed over.
            for (CJctCommon* j : junctionsOfType(model, kBend))
                if (auto* bend = typed<CJctElbow>(*j, kBend); bend != nullptr && bend->ElbowType() == elbowType) addJunction(model, items, *j);
            return items;
        };
        typedSections(model, s, 1, bends(BendModel::UserSpecified), [&](const std::string& name, std::vector<Item>& items) {
            // Only these three catalog names have matching bend junctions; under any other name
            // just the fittings are listed.
            if (name == "Standard Threaded") items = bends(BendModel::StandardElbow);
            else if (name == "Mitre") items = bends(BendModel::Mitre);
            else if (name == "Smooth Flanged") items = bends(BendModel::SmoothBend);
        });
    }
    // Tees and wyes.
    if (exists(model, kTeeWye) || anyFitting(model, 6)) {
        // Category 6 is shared with Screens and General Components, so the test above also passes
        // for a model with nothing but screen fittings. The title therefore waits for items.
        Section s(lines, "Tees and Wyes", true);
        std::vector<Item> items;
        for (CJctCommon* j : junctionsOfType(model, kTeeWye)) {
            auto* tee = typed<CJctTeeWye>(*j, kTeeWye);
            if (tee == nullptr) continue;
            // Picks the leg whose pipe gives the diameter: types 0 and 1 use leg 1, type 2 uses
            // leg 2 and type 3 uses leg 3. Any other type gives 0 and the junction is left out.
            const int16_t leg = tee->TYType <= 1 && tee->TYType >= 0 ? 1 : (tee->TYType == 2 || tee->TYType == 3 ? tee->TYType : 0);
            if (leg > 0) addJunction(model, items, *j, leg, false);
        }
        addFittingsOfType(model, items, 6, "Tee");
        s.list({}, std::move(items));
    }
    // Branches, by their number of pipes.
    if (exists(model, kBranch)) {
        Section s(lines, "Branches", false);
        std::vector<std::pair<int, std::string>> branches;
        for (CJctCommon* j : junctionsOfType(model, kBranch))
            branches.push_back({j->NumberOfPipes(), std::to_string(j->NumberOfPipes()) + " pipe branch"});
        // Sorted by the number, not the text, so "10 pipe branch" comes after "9 pipe branch";
        // equal counts end up together for grouping.
        std::stable_sort(branches.begin(), branches.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Item> items;
        for (const auto& b : branches) items.push_back({b.second, 0.0});
        s.list({}, std::move(items), false);
    }
    // The false leaves out custom names, so dead ends are grouped by diameter alone.
    if (exists(model, kDeadEnd)) Section(lines, "Dead Ends", false).list({}, junctionItems(model, kDeadEnd, false));
    if (exists(model, kSpray)) Section(lines, "Spray Discharge Exits", false).list({}, junctionItems(model, kSpray));
    if (exists(model, kValve) || anyFitting(model, 2)) {
        Section s(lines, "Valves", false);
        // All valve junctions go under "User Specified", whatever their name; the callback is
        // empty, so the catalog types hold fittings only.
        typedSections(model, s, 2, junctionItems(model, kValve), [](const std::string&, std::vector<Item>&) {});
    }
    if (exists(model, kControlValve)) {
        Section s(lines, "Control Valves", true);
        const char* const names[] = {"PRV's", "PSV's", "FCV's"};
        // The loop number is both the ValveType looked for and the index into names, so the order
        // of names must follow the type values. A valve of another type is not listed.
        for (int16_t kind = 0; kind < 3; ++kind) {
            std::vector<Item> items;
            for (CJctCommon* j : junctionsOfType(model, kControlValve))
                if (auto* v = typed<CJctControlValve>(*j, kControlValve); v != nullptr && v->ValveType == kind) addJunction(model, items, *j);
            s.list(names[kind], std::move(items));
        }
    }
    if (exists(model, kCheckValve) || anyFitting(model, 3)) {
        Section s(lines, "Check Valves", false);
        // Works as for valves: the junctions come under "User Specified" and the catalog types
        // hold fittings only.
        typedSections(model, s, 3, junctionItems(model, kCheckValve), [](const std::string&, std::vector<Item>&) {});
    }
    if (exists(model, kThreeWayValve)) Section(lines, "Three-Way Valves", false).list({}, junctionItems(model, kThreeWayValve));
    if (exists(model, kReliefValve)) {
        Section s(lines, "Relief Valves", false);
        const std::pair<int16_t, const char*> kinds[] = {{ReliefValveKind::Internal, "Relief Valves Internal"},
                                                         {ReliefValveKind::AtExit, "Relief Valves at Exit"}};
        for (const auto& [kind, name] : kinds) {
            std::vector<Item> items;
            // Valves of a kind not in the table above are not listed, though the section title is
            // already written.
            for (CJctCommon* j : junctionsOfType(model, kReliefValve))
                if (auto* v = typed<CJctReliefValve>(*j, kReliefValve); v != nullptr && v->ValveType == kind) addJunction(model, items, *j);
            s.list(name, std::move(items));
        }
    }
    if (exists(model, kOrifice) || anyFitting(model, 4)) {
        Section s(lines, "Orifices", false);
        std::vector<Item> items = junctionItems(model, kOrifice);
        // Fittings of category 4 are taken whatever their catalog type and join the orifice
        // junctions in one list, sorted together by diameter.
        addFittings(model, items, 4, [](const CPipeAddLoss&, int32_t) { return true; });
        s.list({}, std::move(items));
    }
    if (exists(model, kScreen) || anyFitting(model, 6)) {
        // The title waits for items, as category 6 may hold only tees or general components.
        Section s(lines, "Screens", true);
        std::vector<Item> items = junctionItems(model, kScreen);
        addFittingsOfType(model, items, 6, "Screen");
        s.list({}, std::move(items));
    }
    if (exists(model, kVenturi)) Section(lines, "Venturis", false).list({}, junctionItems(model, kVenturi));
    if (exists(model, kAreaChange) || anyFitting(model, 0)) {
        Section s(lines, "Area Changes", true);
        for (const auto& [transition, name] : {std::pair<int16_t, const char*>{AreaChangeTransition::Contraction, "Contractions"},
                                               std::pair<int16_t, const char*>{AreaChangeTransition::Expansion, "Expansions"}}) {
            std::vector<Item> items;
            for (CJctCommon* j : junctionsOfType(model, kAreaChange))
                if (auto* a = typed<CJctAreaChange>(*j, kAreaChange); a != nullptr && a->Transition == transition) addJunction(model, items, *j);
            const bool contraction = transition == AreaChangeTransition::Contraction;
            addFittings(model, items, 0, [&](const CPipeAddLoss& losses, int32_t e) {
                const int32_t id = losses.LossID(e);
                // Splits the fittings of category 0 by loss ID: 1 and 3 are contractions, 2 and 4
                // expansions. An entry with any other ID appears in neither list.
                return contraction ? (id == 1 || id == 3) : (id == 2 || id == 4);
            });
            s.list(name, std::move(items));
        }
    }
    if (exists(model, kHeatExchanger)) Section(lines, "Heat Exchangers", false).list({}, junctionItems(model, kHeatExchanger));
    if (exists(model, kGeneralComponent) || anyFitting(model, 6)) {
        Section s(lines, "General Components", true);
        // Screen and Tee are skipped because they have their own sections above, filled from the
        // same category 6.
        typedSections(model, s, 6, junctionItems(model, kGeneralComponent), [](const std::string&, std::vector<Item>&) {}, {"Screen", "Tee"});
    }
    // The first title is for the window and the printout, the second replaces it in the text file.
    namedJunctions(model, lines, kCompressor, "Pumps", "Compressor/Fans");
    namedJunctions(model, lines, kTank, "Reservoirs", "Tanks");
    return lines;
}

std::vector<BillLine> BuildBill(const Model& model) {
    // The loss manager is set up first, because the sections read its categories and type names.
    // The bill is built anew from the model on each call, so window, printout and export each make
    // their own.
    if (PipesState().AddLossMgr) PipesState().AddLossMgr->SetupAddLossInfo();
    std::vector<BillLine> lines = CollectPipes(model);
    std::vector<BillLine> sections = CollectSections(model);
    lines.insert(lines.end(), sections.begin(), sections.end());
    return lines;
}

// Gives the line as the list window shows it. Pipe keys, titles and subtitles fall to the default
// and are shown as they stand.
std::string WindowText(const BillLine& line) {
    switch (line.kind) {
    case BillLine::Blank: return " ";
    case BillLine::Count: return "Total= " + std::to_string(line.count);
    case BillLine::PipeCount: return "Number of Pipe Segments= " + std::to_string(line.count);
    case BillLine::PipeLength: return "Total Length of Pipe= " + line.text;
    case BillLine::Group:
    case BillLine::LengthGroup: return "\t" + line.text + "\t" + std::to_string(line.count);
    default: return line.text;
    }
}

// Differs from the window only in group lines and in titles with a file title. A group of 3 with
// the text "4 inches" is "\t4 inches\t3" in the window and ",4 inches,3" in the file.
std::string FileText(const BillLine& line) {
    switch (line.kind) {
    case BillLine::Group:
    case BillLine::LengthGroup: return "," + line.text + "," + std::to_string(line.count);
    case BillLine::Title: return line.fileText.empty() ? line.text : line.fileText;
    default: return WindowText(line);
    }
}

}  // namespace BILL

BillForm::BillForm(Model model) : platform::ui::Form("BillForm", "Bill of Materials"), model_(model) {
    BTN_Print.setCaption("&Print");
    BTN_Export.setCaption("&Export As...");
    BTN_Cancel.setCaption("&Close");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // The bill is built while the window loads; afterwards the pointer goes back from the
    // hourglass that ShowBillOfMaterials set.
    on(Event::Load, [this](EventArgs&) {
        FillBillList();
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    });
    BTN_Print.on(Event::Click, [this](EventArgs&) { BTN_Print_Click(); });
    BTN_Export.on(Event::Click, [this](EventArgs&) { BTN_Export_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
    // Captures nothing, so the button and the F1 handler can each hold their own copy.
    auto help = [] {
        try {
            platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kBillHelpTopic);
        } catch (...) {
            // Help is a convenience: a failing viewer must not end the window.
        }
    };
    BTN_Help.on(Event::Click, [help](EventArgs&) { help(); });
    // Lets the form see keys before the focused control does, so F1 also works from within the
    // list.
    setKeyPreview(true);
    on(Event::KeyDown, [help](EventArgs& args) {
        if (args.keyCode == platform::ui::vbKeyF1) help();
    });
    // The bill is read down a long list: room for a line of the widest section and a screenful of lines, and more
    // when the window is made larger.
    using namespace platform::ui;
    declareLayout(*this, column({grow(item(LST_Data, 7800, 6000)),
                                 buttons({&BTN_Print, &BTN_Export, &BTN_Cancel, &BTN_Help})}));
}

// Every entry is kept, however long the bill.
void BillForm::FillBillList() {
    // Cleared first, so that filling again replaces the bill instead of adding to it.
    LST_Data.Clear();
    for (const BillLine& line : BILL::BuildBill(model_)) LST_Data.AddItem(BILL::WindowText(line));
}

void BillForm::BTN_Export_Click() {
    CMDialog.Flags = 2054;
    CMDialog.DialogTitle = "Export As";
    CMDialog.Filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
    CMDialog.DefaultExt = "txt";
    CMDialog.FileName = "*.txt";
    // Makes Cancel arrive as an exception, which the handler below tells apart from real errors by
    // its number.
    CMDialog.CancelError = true;
    try {
        CMDialog.ShowSave();
    } catch (const platform::ui::CommonDialogError& error) {
        // Cancel ends the export without a message and leaves the window open, as does the error
        // path below.
        if (error.number() == platform::ui::cdlCancel) return;
        platform::Beep();
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + std::string(error.what()),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    {
        platform::ui::HourglassPointer hourglass;
        Hide();
        platform::TextFile file;
        // Anything but 0 means the file could not be opened. The message then names the file, and
        // the window is closed all the same.
        if (file.open(CMDialog.FileName, platform::TextFile::Mode::Output) != 0) {
            platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + CMDialog.FileName,
                             platform::vbExclamation, Version::Texts().AppTitle);
        } else {
            for (const BillLine& line : BILL::BuildBill(model_)) file.writeLine(BILL::FileText(line));
            file.close();
        }
    }
    Unload();
}

void BillForm::BTN_Print_Click() {
    std::vector<BillLine> lines;
    {
        // The block limits the hourglass to building the bill; the lines are declared outside it
        // because the printing below needs them.
        platform::ui::HourglassPointer hourglass;
        Hide();
        lines = BILL::BuildBill(model_);
    }
    // preview and c refer to the loaded printer form, so neither may be used after
    // UnloadPrinterForm.
    PrinterForm& preview = PrinterMod::LoadPrinterForm(model_);
    platform::print::PrintControl& c = preview.vsPrinter;
    c.Preview = false;
    c.DocName = kDocumentName;
    c.Footer = "|(%d)";
    preview.Options.PrimaryWindow = 0;  // no table page header
    if (c.StartDoc()) {
        const double m = c.MarginLeft();
        // Sets the position anew for each line, as group lines move it, and turns underlining off
        // again so that it does not carry over to the next text.
        auto atLeft = [&](const std::string& text, bool underline) {
            c.CurrentX(m);
            c.FontUnderline(underline);
            c.Paragraph(text);
            c.FontUnderline(false);
        };
        atLeft("Project: " + model_.Files().OutputControl.AnalysisTitle, false);
        atLeft(" ", false);
        for (const BillLine& line : lines) {
            switch (line.kind) {
            case BillLine::PipeKey:
            case BillLine::Title: atLeft(line.text, true); break;
            case BillLine::Group:
            case BillLine::LengthGroup: {
                c.CurrentX(2.0 * m);
                c.Text(line.text);
                // The text starts at 2 margins and the count stands at 7. A text that runs past 7
                // gets its count on the next line, so the two do not overprint.
                if (line.kind == BillLine::Group && c.CurrentX() > 7.0 * m) {
                    c.Paragraph("");
                }
                c.CurrentX(7.0 * m);
                c.Paragraph("(" + std::to_string(line.count) + ")");
                break;
            }
            default: atLeft(BILL::WindowText(line), false); break;
            }
        }
        c.EndDoc();
    }
    // Reached also when StartDoc fails, so the printer form does not stay loaded.
    PrinterMod::UnloadPrinterForm();
    Unload();
}

namespace MAINCOMMANDS {

void ShowBillOfMaterials(const Model& model) {
    // Shown while the bill is built; the form's Load handler sets the pointer back.
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    BillForm bill(model);
    // Shown modally, so the local bill form lives until the user has closed the window.
    bill.Show(platform::ui::vbModal, platform::ui::mainForm());
}

}  // namespace MAINCOMMANDS
