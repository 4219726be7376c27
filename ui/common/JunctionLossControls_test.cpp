// The loss-model controls of the junction dialogs and the Nominal Diameter window.
#include "ui/common/DiameterForm.h"
#include "model/pipes/NewObjectPreferences.h"
#include "files/Model.h"
#include "ui/common/Junction.h"

#include "model/junctions/JctTestSupport.h"
#include "model/pipes/CPipeMaterial.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestScript.h"
#include "units/controls/UnitLists.h"
#include "model/pipes/PipesState.h"
#include "testsupport/OnTheDocumentsModel.h"
#include "testsupport/UnitFamiliesBuilt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace jlc {

using namespace platform;
using namespace platform::ui;

class LossDialog : public Form, public Junction::JunctionDialog {
public:
    LossDialog() : Form("LossDialog") {}
    Form& DialogForm() override { return *this; }
    int32_t FormUsage() const override { return 0; }
    void FormUsage(int32_t) override {}
    void PositionForm(float, float) override {}
    void ShowCustomJctEdit(Form&, int16_t) override {}
    Model DialogModel() const override { return OpenModel(); }

    Grid GRD_LossMultiplier{this, "GRD_LossMultiplier"};
    Label LBL_OptionalColor{this, "LBL_OptionalColor"};
    ComboBox CMB_MultiplierDiameterUnits{this, "CMB_MultiplierDiameterUnits"};
    ControlArray<OptionButton> OPT_Loss{this, "OPT_Loss", {0, 1, 2}};
    ComboBox CMB_BaseAreaType{this, "CMB_BaseAreaType"};
    Label LBL_BaseArea{this, "LBL_BaseArea"};
    TextBox TXT_UserBaseArea{this, "TXT_UserBaseArea"};
    ComboBox CMB_UserBaseAreaUnits{this, "CMB_UserBaseAreaUnits"};
    CommandButton BTN_Constants{this, "BTN_Constants"};
    TextBox TXT_Loss{this, "TXT_Loss"};
    Label LBL_Loss{this, "LBL_Loss"};
    ControlArray<Label> LBL_ConnectedPipe{this, "LBL_ConnectedPipe", {0, 1}};
};

class LossControls : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    LossControls() {
        dialog.GRD_LossMultiplier.setRows(5);
        dialog.GRD_LossMultiplier.setCols(6);
    }
    void working(int16_t jctType) {
        dialog.FormJctObj = std::make_shared<CJctCommon>();
        dialog.FormJctObj->InitializeJctType(jctType);
    }
    std::vector<std::string> headings() {
        std::vector<std::string> out;
        for (int c = 1; c < dialog.GRD_LossMultiplier.cols(); ++c)
            out.push_back(dialog.GRD_LossMultiplier.colHidden(c) ? "-" : dialog.GRD_LossMultiplier.textMatrix(0, c));
        return out;
    }
    TestScript script;
    LossDialog dialog;
};

TEST_F(LossControls, MultipliersComeFromTheRowMarkedOne) {
    Grid& g = dialog.GRD_LossMultiplier;
    const char* values[] = {"10", "20", "5"};
    for (int r = 1; r <= 3; ++r) g.setTextMatrix(r, 3, values[r - 1]);
    g.setTextMatrix(3, 2, "1");
    Junction::CalcLossMultipliers(g, "diameter", 2, 3);
    EXPECT_EQ(g.textMatrix(1, 2), "2.00");
    EXPECT_EQ(g.textMatrix(2, 2), "4.00");
    EXPECT_EQ(g.textMatrix(3, 2), "1");
    EXPECT_EQ(g.textMatrix(4, 2), "");
    // "1.0" marks no base row, and neither does a base of 0: the user is told and nothing changes.
    for (const char* base : {"5", "0"}) {
        g.setTextMatrix(3, 2, std::string(base) == "5" ? "1.0" : "1");
        g.setTextMatrix(3, 3, base);
        g.setTextMatrix(1, 2, "x");
        script.expectMessage("No base cost found. Cannot calculate multipliers.\n\nTo calculate multipliers, a base cost "
                             "is obtained from the table row which has a multiplier of '1' in the Multiplier column and a "
                             "non-zero cost in the adjacent cost column.");
        Junction::CalcLossMultipliers(g, "cost", 2, 3);
        EXPECT_EQ(g.textMatrix(1, 2), "x") << base;
    }
}

TEST_F(LossControls, TableLayoutsPerDialog) {
    const struct {
        int16_t type;
        int option;
        bool value;
        const char* name;
        bool pair, valve;
        std::vector<std::string> headings;
        bool legend;
    } cases[] = {
        {8, 0, true, "Cv", true, true, {"Diameter", "Loss Mult.", "Cv", "Xt Mult.", "Xt", "FL Mult.", "FL", "ID Mult.", "ID"}, true},
        {21, 0, true, "Cv", true, true, {"Diameter", "Loss Mult.", "Cv", "CdA Mult.", "CdA", "FL Mult.", "FL", "ID Mult.", "ID"}, true},
        {8, 1, true, "K", true, false, {"Diameter", "Loss Mult.", "K", "CdA Mult.", "CdA"}, true},
        {15, 2, false, "K", false, false, {"Diameter", "Loss Mult.", "-", "-", "-"}, false},
    };
    for (const auto& c : cases) {
        working(c.type);
        dialog.OPT_Loss[c.option].setValue(true);
        Junction::SetupLossMultiplierGrid(dialog, c.value, c.name, c.pair, c.valve);
        EXPECT_EQ(headings(), c.headings) << c.type << " " << c.option;
        EXPECT_EQ(dialog.LBL_OptionalColor.visible(), c.legend);
        if (c.legend) {
            EXPECT_EQ(dialog.GRD_LossMultiplier.cellBackColor(1, 3), 0xC0FFC0);
        }
        EXPECT_EQ(dialog.GRD_LossMultiplier.textMatrix(4, 0), "4");
        EXPECT_EQ(dialog.GRD_LossMultiplier.colWidth(2), std::max(825, dialog.GRD_LossMultiplier.headingWidth(2)));
    }
}

TEST_F(LossControls, BaseAreaChoicesLabelsAndRatio) {
    working(6);
    Junction::FillBaseAreaTypeCombo(dialog.CMB_BaseAreaType);
    ASSERT_EQ(dialog.CMB_BaseAreaType.listCount(), 4);
    EXPECT_EQ(dialog.CMB_BaseAreaType.text(), "Default - Upstream Pipe");
    EXPECT_EQ(dialog.CMB_BaseAreaType.itemData(3), 3);
    EXPECT_EQ(Junction::GetBaseAreaTypeText(4), "");
    dialog.FormJctObj->AddPipe(7, false, true);  // one pipe, entering
    dialog.CMB_BaseAreaType.setListIndex(1);
    Junction::UpdateBaseAreaLabel(dialog);
    EXPECT_EQ(dialog.LBL_BaseArea.caption(), "Base Area: Unspecified");
    dialog.CMB_BaseAreaType.setListIndex(0);
    Junction::UpdateBaseAreaLabel(dialog);  // pipe 7 is not in the model
    EXPECT_EQ(dialog.LBL_BaseArea.caption(), "Base Area from Pipe 7: Unspecified");
    dialog.CMB_BaseAreaType.setListIndex(2);
    Junction::ShowConnectedPipes(dialog, true);  // the pipe labels, and the base-area label with them
    EXPECT_EQ(dialog.LBL_ConnectedPipe[0].caption(), "7");
    EXPECT_EQ(dialog.LBL_ConnectedPipe[1].caption(), "None");
    EXPECT_EQ(dialog.LBL_BaseArea.caption(), "Base Area: User Specified");
    EXPECT_FLOAT_EQ(Junction::GetBaseAreaFromDialog(dialog), 1.0f);  // no upstream pipe in the model

    Junction::SetLossConstantsControls(dialog, 1);
    EXPECT_TRUE(dialog.BTN_Constants.visible());
    EXPECT_FALSE(dialog.TXT_Loss.visible());
    Junction::SetLossConstantsControls(dialog, 0);
    EXPECT_FALSE(dialog.BTN_Constants.enabled());
    EXPECT_TRUE(dialog.LBL_Loss.enabled());
}

// A small catalog: steel 2 in with the schedules STD and 80, and a plastic without sizes.
class DiameterPicking : public LossControls {
protected:
    // The model in use, whose pipe preferences the tests set.
    const Model model = OpenModel();
    DiameterPicking() : saved_(PipesState().PipeMaterials), savedCount_(PipesState().NumPipeMaterials) {
        PipesState().PipeMaterials.assign(1, CPipeMaterial());
        add("Steel", {{"2 in", {{"STD", 2.067f}, {"80", 1.939f}}}, {"3 in", {{"80", 2.9f}}}});
        add("steel", {{"2 in", {{"80", 1.939f}}}, {"3 in", {{"40", 3.068f}}}});
        add("Plastic", {});
    }
    ~DiameterPicking() override {
        PipesState().PipeMaterials = saved_;
        PipesState().NumPipeMaterials = savedCount_;
    }
    using Types = std::vector<std::pair<std::string, float>>;
    void add(const std::string& name, const std::vector<std::pair<std::string, Types>>& sizes) {
        CPipeMaterial m;
        m.Name(name);
        for (const auto& [size, types] : sizes) {
            CPipeSize& s = m.PipeSize(m.AddNewSize(size));
            for (const auto& [type, id] : types) {
                CPipeType& t = s.PipeType(s.AddNewType(type));
                t.ID = id;
                t.IDUnits = "inches";
            }
        }
        PipesState().PipeMaterials.push_back(m);
        PipesState().NumPipeMaterials = static_cast<int16_t>(PipesState().PipeMaterials.size() - 1);
    }

private:
    std::vector<CPipeMaterial> saved_;
    int16_t savedCount_;
};

// A junction with several pipes on a side (a branch) names every one of them, in connection order.
TEST_F(LossControls, EveryConnectedPipeIsNamedOnItsSide) {
    working(6);
    dialog.FormJctObj->AddPipe(7, false, true);   // entering
    dialog.FormJctObj->AddPipe(-8, false, true);  // leaving
    dialog.FormJctObj->AddPipe(-9, false, true);  // leaving
    Junction::ShowConnectedPipes(dialog, false);
    EXPECT_EQ(dialog.LBL_ConnectedPipe[0].caption(), "7");
    EXPECT_EQ(dialog.LBL_ConnectedPipe[1].caption(), "8, 9");
}

TEST_F(DiameterPicking, TheChosenDiameterGoesIntoTheCellInTheTablesUnit) {
    working(8);
    Units::FillDiameterUnitsList(model.ModelUnits(), dialog.CMB_MultiplierDiameterUnits);
    ASSERT_TRUE(Junction::SelectListedUnit(dialog.CMB_MultiplierDiameterUnits, "feet"));
    Grid& g = dialog.GRD_LossMultiplier;
    g.select(2, 2);
    script.expectMessage("The cursor must be in the diameter column in order to insert a diameter.");
    Junction::InsertDiameterFromMaterial(dialog);
    g.select(2, 1);
    script.onModal<DiameterForm>([](DiameterForm& f) {
        EXPECT_EQ(f.CMB_Material.text(), "Steel");
        EXPECT_EQ(f.CMB_Type.text(), "STD");
        EXPECT_EQ(f.TXT_InnerDiameter.text(), "2.067");
        EXPECT_EQ(f.CMB_InnerDiameterUnits.text(), "inches");
        f.BTN_OK.user().click();
    });
    Junction::InsertDiameterFromMaterial(dialog);
    EXPECT_NEAR(std::stod(g.textMatrix(2, 1)), 2.067 / 12, 1e-6);
    // Cancel leaves the cell.
    script.onModal<DiameterForm>([](DiameterForm& f) { f.BTN_Cancel.user().click(); });
    g.select(3, 1);
    Junction::InsertDiameterFromMaterial(dialog);
    EXPECT_EQ(g.textMatrix(3, 1), "");
    PipesState().NumPipeMaterials = 0;
    script.expectMessage("There are no materials in the pipe material database from which to choose.");
    Junction::InsertDiameterFromMaterial(dialog);
}

TEST_F(DiameterPicking, WithoutAnUpstreamPipeTheLastPipeEnteredIsPreselected) {
    working(8);
    Units::FillDiameterUnitsList(model.ModelUnits(), dialog.CMB_MultiplierDiameterUnits);
    ASSERT_TRUE(Junction::SelectListedUnit(dialog.CMB_MultiplierDiameterUnits, "inches"));
    dialog.GRD_LossMultiplier.select(1, 1);
    model.PipeGroups().NewObjectPrefs.UseLastPipe = -1;
    model.PipeGroups().NewObjectPrefs.LastMaterial = "steel";
    model.PipeGroups().NewObjectPrefs.LastSize = "3 in";
    model.PipeGroups().NewObjectPrefs.LastType = "40";
    script.onModal<DiameterForm>([](DiameterForm& f) {
        EXPECT_EQ(f.CMB_Material.text(), "steel");
        EXPECT_EQ(f.CMB_Size.text(), "3 in");
        EXPECT_EQ(f.CMB_Type.text(), "40");
        f.BTN_OK.user().click();
    });
    Junction::InsertDiameterFromMaterial(dialog);
    EXPECT_EQ(dialog.GRD_LossMultiplier.textMatrix(1, 1), "3.068");
    // A last pipe the catalog does not hold, or the switch off, falls back to steel.
    for (const auto& [use, size] : {std::pair<int16_t, const char*>{-1, "9 in"}, {0, "3 in"}}) {
        model.PipeGroups().NewObjectPrefs.UseLastPipe = use;
        model.PipeGroups().NewObjectPrefs.LastSize = size;
        script.onModal<DiameterForm>([](DiameterForm& f) {
            EXPECT_EQ(f.CMB_Material.text(), "Steel");
            f.BTN_Cancel.user().click();
        });
        Junction::InsertDiameterFromMaterial(dialog);
    }
    // Asked to ignore the last pipe, the window starts on steel even with the switch on.
    model.PipeGroups().NewObjectPrefs.UseLastPipe = -1;
    model.PipeGroups().NewObjectPrefs.LastSize = "3 in";
    script.onModal<DiameterForm>([](DiameterForm& f) {
        EXPECT_EQ(f.CMB_Material.text(), "Steel");
        f.BTN_Cancel.user().click();
    });
    Junction::InsertDiameterFromMaterial(dialog, false);
    EXPECT_TRUE(script.done());
    model.PipeGroups().NewObjectPrefs = NewObjectPreferences{};
}

TEST_F(DiameterPicking, HydraulicDiameterOfTheGeometries) {
    DiameterForm f(OpenModel().ModelUnits());
    f.Load();
    script.expectMessage("Could not find pipe material in user database:");
    f.CMB_Material.setListIndex(0);
    // The geometry handler as the pipe dialog's: captions, units and what may be typed.
    const struct {
        int16_t code;
        const char* first;
        const char* second;
        const char* d1;
        const char* u1;
        const char* d2;
        const char* u2;
        const char* diameter;  // inches
    } cases[] = {
        // 2 W H / (W + H) = 2 * 4 * 6 / 10
        {4, "Duct Width:", "Duct Height:", "4", "inches", "6", "inches", "4.8"},
        // outer ID - inner OD
        {1, "&Outer Pipe ID:", "Inn&er Pipe OD:", "3", "inches", "1", "inches", "2"},
        // 4 A / P = 4 * 2 in2 / 4 in
        {2, "Flo&w Area:", "W&etted Perimeter:", "2", "inches2", "4", "inches", "2"},
    };
    for (const auto& c : cases) {
        f.CMB_Geometry.Clear();
        f.CMB_Geometry.AddItem("geometry");
        f.CMB_Geometry.setItemData(0, c.code);
        f.CMB_Geometry.setListIndex(0);
        EXPECT_EQ(f.LBL_InnerDiameter.caption(), "Hydraulic &Diameter:") << c.code;
        EXPECT_EQ(f.LBL_NonCylinder1.caption(), c.first) << c.code;
        EXPECT_EQ(f.LBL_NonCylinder2.caption(), c.second) << c.code;
        Units::FillDiameterUnitsList(OpenModel().ModelUnits(), f.CMB_InnerDiameterUnits);
        ASSERT_TRUE(Junction::SelectListedUnit(f.CMB_InnerDiameterUnits, "inches"));
        f.TXT_NonCylinder1.setText(c.d1);
        ASSERT_TRUE(Junction::SelectListedUnit(f.CMB_NonCylinder1Units, c.u1)) << c.u1;
        f.TXT_NonCylinder2.setText(c.d2);
        ASSERT_TRUE(Junction::SelectListedUnit(f.CMB_NonCylinder2Units, c.u2));
        f.CalculateHydraulicDiameter();
        EXPECT_EQ(f.TXT_InnerDiameter.text(), c.diameter) << c.code;
    }
    // An annulus whose inner pipe does not fit is told and shows no diameter.
    f.CMB_Geometry.setItemData(0, 1);
    f.CMB_Geometry.setListIndex(-1);
    f.CMB_Geometry.setListIndex(0);
    f.TXT_NonCylinder1.setText("1");
    f.TXT_NonCylinder2.setText("2");
    script.expectMessage("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
    f.CalculateHydraulicDiameter();
    EXPECT_EQ(f.TXT_InnerDiameter.text(), "");
    f.Unload();
}

TEST_F(DiameterPicking, TheCatalogCascade) {
    DiameterForm f(OpenModel().ModelUnits());
    f.Load();
    ASSERT_EQ(f.CMB_Material.list(0), "(Unspecified)");
    script.expectMessage("Could not find pipe material in user database:");
    f.CMB_Material.setListIndex(0);
    EXPECT_EQ(f.CMB_Geometry.text(), "Cylindrical Pipe");
    EXPECT_EQ(f.CMB_Size.listCount(), 0);
    // Steel, 2 in, 80; then 3 in lacks nothing, and back at 2 in the 80 stays.
    f.CMB_Material.setListIndex(1);
    EXPECT_EQ(f.CMB_Type.text(), "STD");
    f.CMB_Type.setListIndex(1);
    f.CMB_Size.setListIndex(1);
    EXPECT_EQ(f.CMB_Type.text(), "80");
    EXPECT_EQ(f.TXT_InnerDiameter.text(), "2.9");
    // Only "Steel" written so falls back to STD; "steel" takes the first type instead.
    f.CMB_Material.setListIndex(2);
    f.CMB_Size.setListIndex(1);
    EXPECT_EQ(f.CMB_Type.text(), "40");
    f.Unload();
}

}  // namespace jlc
