/*
 * Exercises the pipe dialog against a small in-memory material catalog by acting as its user:
 * choosing list entries, typing, clicking buttons and pressing keys. The fixture fills the shared
 * pipe state with steel and PVC, and each test adds pipes to the model, opens a fresh form on one
 * of them, and compares the form's texts and then the stored pipe. A second fixture extends the
 * first with friction data sets, an optimizer size range and an already confirmed pipe. The
 * catalog and unit preferences are shared state, so the fixture has to set them up before a form
 * is opened. Values travel from catalog to controls on a choice, and from controls to the model on
 * an accepted OK.
 */
#include "ui/dialogs/pipe/PipeForm.h"
#include "foundation/ScopedValue.h"
#include "files/Model.h"

#include "files/settings/OptionSections.h"

#include "files/settings/SettingsState.h"
#include "foundation/NumberText.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/PipeSizingLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "ui/common/Junction.h"
#include "ui/common/OptimizerLinks.h"
#include "units/ParameterUnitPreferences.h"

#include "platform/ui/TestScript.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::ui;

namespace catalogtests {

// A small catalog: steel in two sizes (the 2 inch size lacks an "XS" entry but has "XXS" first) and one PVC size.
class PipeFormCatalogTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFormCatalogTest() {
        // The highlighting test presses F2 once to turn marking on and once more to turn it off,
        // so it depends on starting from the off state.
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
        model.PipeGroups().NewObjectPrefs = NewObjectPreferences{};
        // The preferred unit is shared beyond this fixture. It is saved here and put back by the
        // destructor, so that tests running later see the unit they expect.
        savedDiameterUnit_ = Units::ActiveParameterPreferences().PreferredUnits[Units::DiameterUnits];
        // With inches preferred, catalog diameters entered in inches appear with their own digits,
        // for example 1.049, and the text comparisons need no conversion.
        Units::ActiveParameterPreferences().PreferredUnits[Units::DiameterUnits] = "inches";
        CPipeMaterial& steel = material("Steel");
        addType(steel, "1 inch", "STD", 1.049f);
        // Insertion order matters in this catalog: the 2 inch size gets "XXS" before "STD", and
        // the tests rely on that order both for the schedule rule and for telling a list position
        // from a catalog position.
        addType(steel, "1 inch", "XS", 0.957f);
        addType(steel, "1 inch", "XXS", 0.599f);
        addType(steel, "2 inch", "XXS", 1.503f);
        addType(steel, "2 inch", "STD", 2.067f);
        CPipeMaterial& pvc = material("PVC");
        addType(pvc, "2 inch", "SCH 40", 2.0f);
    }
    ~PipeFormCatalogTest() override {
        model.PipeGroups().NewObjectPrefs = NewObjectPreferences{};
        Units::ActiveParameterPreferences().PreferredUnits[Units::DiameterUnits] = savedDiameterUnit_;
    }
    std::string savedDiameterUnit_;

    // Appends a material and sets the count to one less than the container's size, because entry 0
    // is not counted. Steel is therefore entry 1 and PVC entry 2, which is how the tests reach
    // them. The returned reference points into the container, so callers finish with it before
    // adding another material.
    CPipeMaterial& material(const std::string& name) {
        PipesState().PipeMaterials.emplace_back();
        PipesState().NumPipeMaterials = static_cast<int16_t>(PipesState().PipeMaterials.size() - 1);
        PipesState().PipeMaterials.back().Name(name);
        return PipesState().PipeMaterials.back();
    }
    void addType(CPipeMaterial& m, const std::string& size, const std::string& type, float idInches) {
        int16_t s = m.GetSizeIndex(size);
        // An index of zero or less means the size is not there yet. Reusing an existing size lets
        // several calls with "1 inch" collect their types under one entry instead of creating
        // duplicates.
        if (s <= 0) s = m.AddNewSize(size);
        CPipeSize& sz = m.PipeSize(s);
        const int16_t t = sz.AddNewType(type);
        sz.PipeType(t).ID = idInches;
        sz.PipeType(t).IDUnits = "inches";
    }

    // Replaces any earlier form with a new one, so what it shows comes from the model and not from
    // controls left over from the last opening. The pipe index and usage are set before Show, and
    // control returns to the test with the form still open.
    void open(int16_t index) {
        form = std::make_unique<PipeForm>(OpenModel());
        form->CurrentPipeIndex = index;
        form->FormUsage(0);
        form->Show();
    }

    // Null until the first open(). It stays readable after OK or Cancel, which is why tests can
    // still ask whether the form is visible.
    std::unique_ptr<PipeForm> form;
};

TEST_F(PipeFormCatalogTest, MaterialSizeAndTypeCascadeWithTheScheduleRule) {
    addPipe(1);
    open(1);
    EXPECT_EQ(form->CMB_Material.text(), "(Unspecified)");
    // Without a material there are no catalog sizes to choose from, so the size list starts
    // disabled.
    EXPECT_FALSE(form->CMB_Size.enabled());
    form->CMB_Material.user().choose("Steel");
    EXPECT_EQ(form->CMB_Size.text(), "1 inch");
    EXPECT_EQ(form->CMB_Type.text(), "STD");  // steel without an earlier type takes STD
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "1.049");
    // A diameter taken from the catalog is locked against typing; it changes through the type or
    // the unit instead.
    EXPECT_TRUE(form->TXT_InnerDiameter.locked());
    form->CMB_Type.user().choose("XS");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "0.957");
    form->CMB_Size.user().choose("2 inch");
    EXPECT_EQ(form->CMB_Type.text(), "XXS");  // no "XS" entry: the first containing it
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "1.503");
    form->TXT_Length.user().type("10");
    form->CMB_Length.user().choose("feet");
    form->BTN_OK.user().click();
    // An accepted OK hides the form, while a refused one leaves it open. Stopping here with the
    // last message shows the reason, instead of a series of misleading mismatches in the stored
    // pipe.
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    CPipe& p = model.PipeList().Pipes[1];
    // Friction was not entered in the dialog, so it is set on the model before the snapshot below.
    // The reopened dialog then has to carry it through unchanged as well.
    p.Roughness(0.00015f); p.RoughnessUnits("feet");
    EXPECT_EQ(p.Material, "Steel");
    EXPECT_EQ(p.Size, "2 inch");
    EXPECT_EQ(p.MaterialType, "XXS");
    EXPECT_FLOAT_EQ(p.ID(), 1.503f);
    EXPECT_EQ(p.IDUnits(), "inches");

    // Opened again, the catalog choice is shown as stored and confirming it changes nothing.
    const std::string before = p.BuildData();
    open(1);
    EXPECT_EQ(form->CMB_Type.text(), "XXS");
    form->BTN_OK.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
}

TEST_F(PipeFormCatalogTest, ACatalogDiameterFollowsItsUnitAndATypedOneKeepsItsNumber) {
    addPipe(1);
    open(1);
    // PVC has a single size with a single type, so choosing the material alone settles the size,
    // type and diameter.
    form->CMB_Material.user().choose("PVC");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "2");
    form->CMB_InnerDiameterUnits.user().choose("feet");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "0.1666667");  // 2 in / 12

    // Leaving the catalog makes the number the user's own. Changing the unit then corrects what
    // the number means, so 2 inches becomes 2 feet, whereas the catalog's 2 inches was converted
    // to 0.1666667 feet.
    form->CMB_Material.user().choose("(Unspecified)");
    form->CMB_InnerDiameterUnits.user().choose("inches");
    form->TXT_InnerDiameter.user().type("2");
    form->CMB_InnerDiameterUnits.user().choose("feet");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "2");
}

TEST_F(PipeFormCatalogTest, AChoiceMissingFromTheCatalogIsToldAndKeptAsStored) {
    // Each case fails one level deeper than the one before: unknown material, known material with
    // an unknown size, known size with an unknown type. The last field holds the part of the
    // message that differs between them.
    struct Case { const char* material; const char* size; const char* type; const char* told; };
    const Case cases[] = {
        {"Copper", "1 inch", "K", "Pipe material 'Copper' not found in pipe material database."},
        {"Steel", "9 inch", "STD", "Pipe size '9 inch' for material 'Steel' not found in pipe material database."},
        {"Steel", "1 inch", "SCH 160", "Pipe type/schedule 'SCH 160' for material size 'Steel 1 inch' not found in pipe "
                                       "material database."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        CPipe& p = addPipe(1);
        p.Material = c.material;
        p.Size = c.size;
        p.MaterialType = c.type;
        p.ID(1.0f);
        p.IDUnits("inches");
        // Messages accumulate across the loop, so they are cleared before opening. Exactly one is
        // expected, meaning a missing material must not also be reported as a missing size and
        // type.
        answers->messages.clear();
        open(1);
        ASSERT_EQ(answers->messages.size(), 1u);
        EXPECT_EQ(answers->messages[0].text,
                  std::string(c.told) + " The pipe keeps it as stored unless you choose another material.\n\n"
                  "The cause is that the original pipe material database is no longer connected. To reestablish the "
                  "pipe material connection to the database, cancel the Pipe Specifications window and connect to the "
                  "original database in Database Manager.");
        // The list cannot show a material the catalog lacks, so it reads "(Unspecified)" although
        // the pipe still holds the stored name. The stored diameter remains visible.
        EXPECT_EQ(form->CMB_Material.text(), "(Unspecified)");
        EXPECT_EQ(form->TXT_InnerDiameter.text(), "1");
        // OK with another value changed keeps the stored choice: the model loses nothing it held.
        form->TXT_Length.user().type("10");
        form->CMB_Length.user().choose("feet");
        form->BTN_OK.user().click();
        ASSERT_FALSE(form->visible()) << answers->lastMessage();
        const CPipe& kept = model.PipeList().Pipes[1];
        EXPECT_EQ(kept.Material, c.material);
        EXPECT_EQ(kept.Size, c.size);
        EXPECT_EQ(kept.MaterialType, c.type);
        EXPECT_FLOAT_EQ(kept.ID(), 1.0f);
        // Unspecified chosen by the person (after a look at another material) replaces it.
        open(1);
        // The list already reads "(Unspecified)" when the form opens. Going through PVC makes the
        // second choice a real change by the user, which the dialog must tell apart from the text
        // it put there itself.
        form->CMB_Material.user().choose("PVC");
        form->CMB_Material.user().choose("(Unspecified)");
        form->BTN_OK.user().click();
        ASSERT_FALSE(form->visible()) << answers->lastMessage();
        // An unspecified material is stored as the word "None", not as the text shown in the list.
        EXPECT_EQ(model.PipeList().Pipes[1].Material, "None");
        // Leaves just entry 0, so that addPipe(1) in the next round starts again from a pipe at
        // index 1 without the previous case's values.
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
    }
}

TEST_F(PipeFormCatalogTest, ANewPipeTakesTheDefaultOrTheLastMaterial) {
    addPipe(1);
    addPipe(2);
    model.PipeGroups().NewObjectPrefs.DefaultMaterial = "Steel";
    open(1);
    EXPECT_EQ(form->CMB_Material.text(), "Steel");
    EXPECT_EQ(form->CMB_Size.text(), "1 inch");
    // Cancelling leaves pipe 1 without a material, so it still counts as new when the next
    // preference is tried on it.
    form->BTN_Cancel.user().click();

    model.PipeGroups().NewObjectPrefs.DefaultMaterial = "None";
    open(1);
    EXPECT_EQ(form->CMB_Material.text(), "(Unspecified)");
    form->BTN_Cancel.user().click();

    // With this flag set, a confirmed material is remembered in LastMaterial and takes precedence
    // for the next new pipe, even though DefaultMaterial is still "None". Pipe 2 shows the effect,
    // since pipe 1 now has a material of its own.
    model.PipeGroups().NewObjectPrefs.UseLastPipe = -1;
    open(1);
    form->CMB_Material.user().choose("PVC");
    form->TXT_Length.user().type("10");
    form->CMB_Length.user().choose("feet");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs.LastMaterial, "PVC");
    open(2);
    EXPECT_EQ(form->CMB_Material.text(), "PVC");
    EXPECT_EQ(form->CMB_Size.text(), "2 inch");
    EXPECT_EQ(form->CMB_Type.text(), "SCH 40");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "2");
}

TEST_F(PipeFormCatalogTest, FrictionDataSetsOfTheTypeAreChosenKeptAndLoadDefaultReturnsToTheTypesDefault) {
    // Steel 1 inch STD: an absolute roughness set (the default) and a friction-factor set.
    CPipeMaterial& steel = PipesState().PipeMaterials[1];
    CPipeType& std40 = steel.PipeSize(steel.GetSizeIndex("1 inch")).PipeType(1);
    // The text carries two data sets: Commercial with type 0 and 0.0018 inches, and Smooth with
    // type 4 and 0.02 without a length unit. The assertions below read the same values back
    // through the dialog and the stored pipe.
    std40.AddFrictionModels("0,Steel,1 inch,STD,1.049,inches,0.133,inches,10,Commercial,2,Commercial,0,0.0018,inches,"
                            "Smooth,4,0.02,None,1,,0",
                            1);
    ASSERT_EQ(std40.NumFrictionDataSets(), 2);
    addPipe(1);
    open(1);
    form->CMB_Material.user().choose("Steel");
    ASSERT_EQ(form->CMB_Type.text(), "STD");
    form->OPT_FrictionDatabase[1].user().click();
    ASSERT_EQ(form->CMB_FrictionDatabase.listCount(), 2);
    EXPECT_EQ(form->CMB_FrictionDatabase.text(), "Commercial");
    EXPECT_EQ(form->TXT_Friction.text(), "0.0018");  // inches, the preferred diameter unit
    EXPECT_EQ(form->CMB_FrictionUnits.text(), "inches");
    form->CMB_FrictionDatabase.user().choose("Smooth");
    EXPECT_EQ(form->TXT_Friction.text(), "0.02");
    // The chosen data set fixes the kind of friction value, so the type list is reduced to that
    // single entry.
    EXPECT_EQ(form->CMB_FrictionType.listCount(), 1);
    form->TXT_Length.user().type("10");
    form->CMB_Length.user().choose("feet");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessDB(), "Smooth");
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessType(), 4);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Roughness(), 0.02f);

    // This round trip guards the set that is not the default: reopening must find Smooth again by
    // its stored name, and confirming must not slip back to Commercial.
    const std::string before = model.PipeList().Pipes[1].BuildData();
    open(1);
    EXPECT_EQ(form->CMB_FrictionDatabase.text(), "Smooth");
    EXPECT_EQ(form->CMB_FrictionDatabase.listCount(), 2);
    form->BTN_OK.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);

    open(1);
    form->BTN_LoadDefaultFrictionDataSet.user().click();
    EXPECT_EQ(form->CMB_FrictionDatabase.text(), "Commercial");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessDB(), "Commercial");
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessType(), 0);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Roughness(), 0.0018f);
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessUnits(), "inches");
}

// One size range set of steel: 1 inch XS, then 2 inch STD and XXS (in that order, the catalog's being XXS, STD).
struct SteelRangeSets : OptimizerSets, PipeSizeRangeSets {
    // The order differs from the catalog on purpose. A test can thereby detect a dialog that uses
    // a position in this list as an index into the catalog's types.
    std::vector<PipeSizeRangeMember> members{{"1 inch", "XS"}, {"2 inch", "STD"}, {"2 inch", "XXS"}};
    std::vector<std::string> PipeSizeRangeNames(const Model&) const override { return {"Small steel"}; }
    std::vector<std::string> PipeConstraintSetNames(const Model&) const override { return {}; }
    bool DependentDesignCasesEnabled(const Model&) const override { return true; }
    // The comparison's bool becomes the index: 1 for the one known set and 0 for any other name.
    int16_t FindPipeSizeRangeIndex(const std::string& setName) const override { return setName == "Small steel"; }
    // Answers false even for real members. A dialog that recognises the pipe's choice as part of
    // the range must therefore find it through NumMembers and Member.
    bool IsSizeInPipeSizeRange(const std::string&, const std::string&, const std::string&,
                               const std::string&) const override {
        return false;
    }
    bool IsContinuous(int16_t) const override { return false; }
    int16_t Geometry(int16_t) const override { return 0; }
    int16_t NumMembers(int16_t) const override { return static_cast<int16_t>(members.size()); }
    std::string Material(int16_t) const override { return "Steel"; }
    std::vector<std::string> CostDatabases(int16_t) const override { return {}; }
    void UniquePipeIndex(int16_t, int16_t, int16_t) override {}
    // Members are numbered from 1, so member 1 reads element 0. Member 0 would become a huge
    // unsigned index, and at() throws instead of reading outside the list.
    PipeSizeRangeMember Member(int16_t, int16_t member) const override {
        return members.at(static_cast<size_t>(member - 1));
    }
};

// Returns the entries in display order, so comparing the result checks the order as well as the
// content.
std::vector<std::string> listTexts(const ComboBox& combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo.listCount(); ++i) texts.push_back(combo.list(i));
    return texts;
}

TEST_F(PipeFormCatalogTest, AnotherMaterialBringsTheDefaultFrictionDataSetOfItsType) {
    CPipeMaterial& steel = PipesState().PipeMaterials[1];
    steel.PipeSize(steel.GetSizeIndex("1 inch"))
        .PipeType(1)
        .AddFrictionModels("0,Steel,1 inch,STD,1.049,inches,0.133,inches,10,Commercial,1,Commercial,0,0.0018,inches,1,,0", 1);
    CPipeMaterial& pvc = PipesState().PipeMaterials[2];
    pvc.PipeSize(1).PipeType(1).AddFrictionModels(
        "0,PVC,2 inch,SCH 40,2,inches,0.15,inches,10,Plastic,2,Plastic,0,0.00006,inches,Smooth,4,0.015,None,1,,0", 1);
    // The pipe is built directly in the model with values matching the steel catalog entry. It
    // already has a length, so the test can go straight to changing the material.
    CPipe& p = addPipe(1);
    p.Material = "Steel";
    p.Size = "1 inch";
    p.MaterialType = "STD";
    p.ID(1.049f);
    p.IDUnits("inches");
    p.RoughnessType(0);
    p.Roughness(0.0018f);
    p.RoughnessUnits("inches");
    p.RoughnessDB("Commercial");
    p.LengthUnits("feet");
    p.AddLengthSegment(10, 0);
    open(1);
    ASSERT_EQ(form->CMB_FrictionDatabase.text(), "Commercial");
    form->CMB_Material.user().choose("PVC");
    ASSERT_EQ(form->CMB_Type.text(), "SCH 40");
    EXPECT_EQ(listTexts(form->CMB_FrictionDatabase), (std::vector<std::string>{"Plastic", "Smooth"}));
    // The pipe's former set, Commercial, does not exist for PVC, so the new type's default
    // replaces it rather than the old name or roughness being kept.
    EXPECT_EQ(form->CMB_FrictionDatabase.text(), "Plastic");
    EXPECT_TRUE(form->OPT_FrictionDatabase[1].value());
    // Compared as a number because so small a value may be written in exponent form.
    EXPECT_FLOAT_EQ(CommonNumbers::ParseSingle(form->TXT_Friction.text()), 0.00006f);
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessDB(), "Plastic");
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Roughness(), 0.00006f);

    // A new pipe, with no friction yet, gets the default set of the type chosen.
    addPipe(2);
    open(2);
    // The empty friction field is the precondition here: it separates filling in a missing value
    // from the replacement tested above.
    ASSERT_TRUE(form->TXT_Friction.text().empty());
    form->CMB_Material.user().choose("PVC");
    EXPECT_TRUE(form->OPT_FrictionDatabase[1].value());
    EXPECT_EQ(form->CMB_FrictionDatabase.text(), "Plastic");
    form->BTN_Cancel.user().click();
}

TEST_F(PipeFormCatalogTest, OptimizingOnASizeRangeOffersOnlyItsMaterialSizesAndTypes) {
    // Declared before the two scoped links that hold its address, so it is destroyed after them.
    // The same object serves both interfaces.
    SteelRangeSets sets;
    OptimizerSetsLink::Scoped namesScope{&sets};
    const ScopedValue<PipeSizeRangeSets*> rangeScope{model.PipeList().RangeSets, &sets};
    addPipe(1);
    open(1);
    // The optimization options are on page 5 and the size lists on page 0, so the page is changed
    // before the controls on it are used.
    form->TAB_Specs.user().choose(5);
    form->OPT_Optimize[1].user().click();
    // The pipe's own choice is not in the set: its middle member (3 / 2 = member 1) is taken.
    EXPECT_EQ(listTexts(form->CMB_Material), std::vector<std::string>{"Steel"});
    EXPECT_EQ(form->CMB_Size.text(), "1 inch");
    EXPECT_EQ(form->CMB_Type.text(), "XS");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "0.957");
    EXPECT_EQ(form->FRM_Size.caption(), "Size  (From Optimization Size Range)");
    EXPECT_EQ(listTexts(form->CMB_Size), (std::vector<std::string>{"1 inch", "2 inch"}));
    form->TAB_Specs.user().choose(0);
    form->CMB_Size.user().choose("2 inch");
    EXPECT_EQ(listTexts(form->CMB_Type), (std::vector<std::string>{"STD", "XXS"}));
    // "XXS" is second in this list but first in the catalog. Looking it up by list position would
    // give the STD diameter, 2.067, instead of 1.503.
    form->CMB_Type.user().choose("XXS");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "1.503");  // the catalog entry of that type, whatever its list place

    // Without optimization the whole catalog is back and the choice stays.
    form->TAB_Specs.user().choose(5);
    // The user picked 2 inch XXS while the range was active, so it counts as their own choice and
    // survives the return to the full catalog.
    form->OPT_Optimize[0].user().click();
    EXPECT_EQ(listTexts(form->CMB_Material), (std::vector<std::string>{"(Unspecified)", "Steel", "PVC"}));
    EXPECT_EQ(form->CMB_Material.text(), "Steel");
    EXPECT_EQ(form->CMB_Size.text(), "2 inch");
    EXPECT_EQ(form->CMB_Type.text(), "XXS");
    EXPECT_EQ(form->FRM_Size.caption(), "Size");
}

TEST_F(PipeFormCatalogTest, AChoiceInsideTheRangeKeepsItsTypedRoughness) {
    SteelRangeSets sets;
    OptimizerSetsLink::Scoped namesScope{&sets};
    const ScopedValue<PipeSizeRangeSets*> rangeScope{model.PipeList().RangeSets, &sets};
    addPipe(1);
    open(1);
    form->CMB_Material.user().choose("Steel");
    form->CMB_Size.user().choose("2 inch");
    // 2 inch STD is member 2, while the fallback for a choice outside the range would be member 1.
    // Seeing it unchanged afterwards proves that the choice was recognised and not replaced.
    form->CMB_Type.user().choose("STD");
    // This catalog's steel has no friction data sets, so the dialog remains on a typed roughness.
    ASSERT_TRUE(form->OPT_FrictionDatabase[0].value());
    form->TXT_Friction.user().type("0.002");
    form->CMB_FrictionUnits.user().choose("inches");
    form->TAB_Specs.user().choose(5);
    form->OPT_Optimize[1].user().click();
    EXPECT_EQ(listTexts(form->CMB_Material), std::vector<std::string>{"Steel"});
    EXPECT_EQ(form->CMB_Size.text(), "2 inch");
    EXPECT_EQ(form->CMB_Type.text(), "STD");
    EXPECT_EQ(form->TXT_Friction.text(), "0.002");
    EXPECT_EQ(form->CMB_FrictionUnits.text(), "inches");
    form->TAB_Specs.user().choose(0);
    form->TXT_Length.user().type("10");
    form->CMB_Length.user().choose("feet");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].MaterialType, "STD");
    EXPECT_EQ(model.PipeList().Pipes[1].PipeSizeRangeName, "Small steel");
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Roughness(), 0.002f);
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessUnits(), "inches");
}

TEST_F(PipeFormCatalogTest, HighlightingLeavesACatalogDiameterAloneAndMarksATypedRoughness) {
    addPipe(1);
    open(1);
    form->CMB_Material.user().choose("Steel");
    ASSERT_TRUE(form->OPT_FrictionDatabase[0].value());
    const int32_t lit = Junction::GetHighlightBackColor();
    // The diameter comes from the catalog and is locked, so its colour before the key press is the
    // one it has to keep.
    const int32_t before = form->TXT_InnerDiameter.backColor();
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_InnerDiameter.backColor(), before);
    EXPECT_EQ(form->TXT_Friction.backColor(), lit);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_InnerDiameter.backColor(), vbButtonFace);
    EXPECT_EQ(form->TXT_Friction.backColor(), vbWindowBackground);
}

// Steel 1, 2 and 3 inch "40"; the 3 inch size also has "STD". Every type offers the material's friction data set,
// kept in feet while the dialog shows diameters in inches.
class PipeFormSizeRangeTest : public PipeFormCatalogTest {
protected:
    // The base fixture has already built the catalog, and the range links below are initialized
    // before this body runs, so the form opened here sees both. The existing steel sizes gain "40"
    // as an additional type, and 3 inch is a new size.
    PipeFormSizeRangeTest() {
        // With three members the middle one is 3 / 2 = 1, so the dialog offers 1 inch "40" to a
        // pipe outside the range.
        sets.members = {{"1 inch", "40"}, {"2 inch", "40"}, {"3 inch", "40"}};
        CPipeMaterial& steel = PipesState().PipeMaterials[1];
        addType(steel, "1 inch", "40", 1.049f);
        addType(steel, "2 inch", "40", 2.067f);
        addType(steel, "3 inch", "40", 3.068f);
        addType(steel, "3 inch", "STD", 3.068f);
        // Sizes and types are counted from 1. The loops also cover the types added by the base
        // fixture, so changing size or type in a test does not take the data set away.
        for (int16_t s = 1; s <= steel.NumSizes(); ++s)
            for (int16_t t = 1; t <= steel.PipeSize(s).NumTypes(); ++t)
                steel.PipeSize(s).PipeType(t).AddFrictionModels(
                    "0,Steel,x,x,1,inches,0.1,inches,10,Commercial Steel,1,Commercial Steel,0,0.00015,feet,1,,0", 1);
        // The engineer's pipe: 3 inch STD outside the range, its diameter shown in feet, the data set's roughness
        // in feet.
        addPipe(1);
        open(1);
        form->CMB_Material.user().choose("Steel");
        form->CMB_Size.user().choose("3 inch");
        form->CMB_Type.user().choose("STD");
        form->CMB_InnerDiameterUnits.user().choose("feet");
        form->OPT_FrictionDatabase[1].user().click();
        // The set's 0.00015 feet is first shown in the preferred inches, as 0.0018. Choosing feet
        // converts it back, because a data set's roughness follows its unit.
        form->CMB_FrictionUnits.user().choose("feet");
        form->TXT_Length.user().type("10");
        form->CMB_Length.user().choose("feet");
        // Fatal assertions cannot be used in a constructor, so the first test checks at its start
        // that this OK stored the expected pipe.
        form->BTN_OK.user().click();
        pipe = model.PipeList().Pipes[1].BuildData();
    }
    // Option 1 limits the choices to the range and option 0 lifts the limit. The form is left on
    // page 5, so a test that goes on to the size lists must return to page 0.
    void optimize(int option) {
        form->TAB_Specs.user().choose(5);
        form->OPT_Optimize[option].user().click();
    }
    // Reads the stored pipe, formatting its numbers as text so they can be compared with literals.
    // It includes the data set's name, which shown() leaves out.
    static std::vector<std::string> crossSection(const CPipe& p) {
        return {p.Size,      p.MaterialType,     CommonNumbers::textOfSingle(p.ID()), p.IDUnits(), p.RoughnessDB(),
                CommonNumbers::textOfSingle(p.Roughness()), p.RoughnessUnits()};
    }
    // Reads the open form's controls, units included, so a converted number and a merely
    // relabelled one give different results.
    std::vector<std::string> shown() const {
        return {form->CMB_Size.text(), form->CMB_Type.text(), form->TXT_InnerDiameter.text(),
                form->CMB_InnerDiameterUnits.text(), form->TXT_Friction.text(), form->CMB_FrictionUnits.text()};
    }

    // Declaration order is part of the setup: the links take the address of the sets, so the sets
    // must be constructed first and destroyed last among these three.
    SteelRangeSets sets;
    OptimizerSetsLink::Scoped namesScope{&sets};
    const ScopedValue<PipeSizeRangeSets*> rangeScope{model.PipeList().RangeSets, &sets};
    std::string pipe;
};

TEST_F(PipeFormSizeRangeTest, TheEngineersChoiceAndRoughnessOutsideTheRangeComeBackWithoutOptimizing) {
    // The reference stays valid throughout the test, and an accepted OK writes into the same
    // element, so later checks through it see the new values.
    const CPipe& p = model.PipeList().Pipes[1];
    ASSERT_EQ(p.Size, "3 inch");
    ASSERT_EQ(p.RoughnessUnits(), "feet");
    ASSERT_FLOAT_EQ(p.Roughness(), 0.00015f);
    const std::vector<std::string> own{"3 inch", "STD", "0.2556666", "feet", "0.00015", "feet"};  // 3.068 in
    open(1);
    ASSERT_EQ(shown(), own);

    // Outside the range the set's middle member (3 / 2 = member 1) is offered; the data set's roughness keeps its
    // length in the pipe's unit.
    optimize(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"1 inch", "40", "1.049", "inches", "0.00015", "feet"}));
    // The 1 inch member was put forward by the dialog and not picked by the user, so leaving
    // optimization brings back the whole original cross-section, including its diameter in feet.
    optimize(0);
    EXPECT_EQ(shown(), own);
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(crossSection(p), (std::vector<std::string>{"3 inch", "STD", "0.2556666", "feet", "Commercial Steel",
                                                         "0.00015", "feet"}));
    // Leaving Optimize turns its cost in the objective into cost in the report.
    EXPECT_EQ(p.OptimizeFlag, 2);
    // Taken after that OK, so the cancel check below compares with the pipe as it is now stored.
    pipe = p.BuildData();

    // Cancel leaves the stored pipe whatever the tab showed.
    open(1);
    optimize(1);
    form->BTN_Cancel.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), pipe);

    // OK on the member stores it with the roughness it had, not the number of another unit.
    open(1);
    optimize(1);
    // Confirming without touching the lists accepts the offered member, so this time the
    // substitute does reach the model.
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(p.Size, "1 inch");
    EXPECT_EQ(p.MaterialType, "40");
    EXPECT_EQ(p.PipeSizeRangeName, "Small steel");
    EXPECT_FLOAT_EQ(p.Roughness(), 0.00015f);
    // The number and its unit have to agree: 0.00015 stored with inches would be a roughness
    // twelve times smaller.
    EXPECT_EQ(p.RoughnessUnits(), "feet");
}

TEST_F(PipeFormSizeRangeTest, AMemberChosenInTheRangeStandsWhenOptimizingIsLeft) {
    open(1);
    optimize(1);
    form->TAB_Specs.user().choose(0);
    // An explicit pick inside the range makes the member the user's choice. That is the difference
    // from the previous test, where the untouched offer was dropped on leaving. "40" follows
    // because it is the range's one type for this size.
    form->CMB_Size.user().choose("2 inch");
    optimize(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2 inch", "40", "2.067", "inches", "0.00015", "feet"}));
}

}  // namespace catalogtests
