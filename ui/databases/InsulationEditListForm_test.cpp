// The insulation list window over an internal and a local user database.
#include "ui/databases/InsulationEditListForm.h"

#include <gtest/gtest.h>

#include "foundation/FoundationState.h"

#include <filesystem>

#include "fluids/RawDataUnits.h"
#include "fluids/dialogs/FluidGraphForm.h"
#include "platform/canvas/Renderer.h"
#include "platform/system/HtmlHelp.h"
#include "fluids/dialogs/NameForm.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"
#include "model/pipes/EngineeringDatabases.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "units/UnitsTestFixture.h"
#include "model/pipes/PipesState.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

using namespace platform::ui;

namespace {

const std::string kTestData = std::string(STRAVO_TESTDATA_DIR) + "/databases/";

class TwoDatabases : public EngineeringDatabases {
public:
    std::string internal, user;
    int16_t NumDatabases() const override { return 2; }
    std::string FileName(int16_t d) const override { return d == 1 ? internal : user; }
    DBSourceType SourceType(int16_t d) const override {
        return d == 1 ? DBSourceType::InternalDefault : DBSourceType::LocalUser;
    }
    bool IsDBFieldConnected(int16_t, int16_t section) const override { return section == DBSection::InsulationData; }
};

class InsulationList : public UnitsTest {
protected:
    InsulationList() : converter_(&RawDataUnits::Converter()) {
        std::filesystem::copy_file(kTestData + "user.dat", folder / "user.dat");
        databases.internal = kTestData + "internal.dat";
        databases.user = (folder / "user.dat").string();
        LoadInsulationLibrary();
        form.Load();
        form.Show();
    }
    ~InsulationList() override {
        form.Unload();
        PipesState().Insulations.assign(1, CInsulation{});
        PipesState().NumInsulations = 0;
    }
    std::string userFile() const { return testsupport::readWholeFile(folder / "user.dat"); }
    std::string entries() const {
        std::string out;
        for (int i = 0; i < form.LST_Insulation.listCount(); ++i) out += form.LST_Insulation.list(i) + ";";
        return out;
    }

    testsupport::TempFolder folder{"stravo-insulist"};
    TwoDatabases databases;
    EngineeringDatabasesLink::Scoped link{&databases};
    Link<RawDataUnitConverter>::Scoped converter_;
    InsulationEditListForm form{testsupport::UnitFamiliesOfItsOwn()};
};

TEST_F(InsulationList, InternalInsulationIsReadOnlyAndListsItsData) {
    ASSERT_EQ(entries(), "Mineral Wool;Test Foam;Test Board;");
    form.LST_Insulation.user().choose("Mineral Wool");
    EXPECT_TRUE(form.LBL_ReadOnly.visible());
    EXPECT_FALSE(form.BTN_DeleteInsulation.enabled());
    EXPECT_FALSE(form.BTN_ChangeInsulationName.enabled());
    EXPECT_FALSE(form.BTN_ChangeInsulationConstants.enabled());
    ASSERT_GE(form.LST_Properties.listCount(), 13);
    EXPECT_EQ(form.LST_Properties.list(0), "Max Temperature= 400 (deg. F)");
    EXPECT_EQ(form.LST_Properties.list(4), "Rho = 4 (lbm/ft3)");
    EXPECT_EQ(form.LST_Properties.list(8), "k (Btu/hr-ft-F) vs. Temperature (deg. F)");
    EXPECT_EQ(form.LST_Properties.list(11), "b= \t5E-05");

    form.LST_Insulation.user().choose("Test Foam");
    EXPECT_FALSE(form.LBL_ReadOnly.visible());
    EXPECT_TRUE(form.BTN_DeleteInsulation.enabled());
}

// A developer (error tolerance off) may open the program's own read-only insulation for change; in the normal mode
// F10 does nothing.
TEST_F(InsulationList, DeveloperModeF10OpensReadOnlyInsulationForChange) {
    constexpr int kF10 = 121;
    form.LST_Insulation.user().choose("Mineral Wool");
    ASSERT_FALSE(form.BTN_ChangeInsulationConstants.enabled());
    form.user().key(kF10);
    EXPECT_FALSE(form.BTN_ChangeInsulationConstants.enabled());

    const std::string internalBefore = testsupport::readWholeFile(databases.internal);
    struct DeveloperMode {
        DeveloperMode() { FoundationState().ExeMode = false; }
        ~DeveloperMode() { FoundationState().ExeMode = true; }
    } developer;
    form.user().key(kF10);
    EXPECT_TRUE(form.BTN_ChangeInsulationConstants.enabled());
    {
        TestScript script;
        script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
            EXPECT_EQ(f.TXT_Name.text(), "Mineral Wool");
            f.BTN_Cancel.user().click();
        });
        form.BTN_ChangeInsulationConstants.user().click();
        EXPECT_TRUE(script.done());
    }
    // Leaving the dialog selects the entry again, which disables the button of a read-only entry; F10 reopens it.
    EXPECT_FALSE(form.BTN_ChangeInsulationConstants.enabled());
    form.user().key(kF10);
    EXPECT_TRUE(form.BTN_ChangeInsulationConstants.enabled());
    EXPECT_EQ(testsupport::readWholeFile(databases.internal), internalBefore);
}

TEST_F(InsulationList, InsulationMissingFromItsFileIsReported) {
    TestScript script;
    script.expectMessage("Could not find Insulation in database.");
    folder.write("user.dat", "[INSULATION DATA]\nNumber= 0\n");
    form.LST_Insulation.user().choose("Test Board");
    EXPECT_EQ(form.LST_Properties.listCount(), 0);
    EXPECT_TRUE(script.done());
}

TEST_F(InsulationList, RenameRefusesACaseOnlyChangeAndWritesAnAcceptedOne) {
    TestScript script;
    script.onModal<NameForm>([](NameForm& names) {
        EXPECT_EQ(names.caption(), "Custom Insulation Name");
        EXPECT_EQ(names.TXT_Name.text(), "Test Foam");
        names.TXT_Name.setText("TEST FOAM");
        names.BTN_OK.user().click();
    });
    script.expectMessage("That name is already being used for a Insulation.");
    script.onModal<NameForm>([](NameForm& names) {
        names.TXT_Name.setText("Foam Glass");
        names.BTN_OK.user().click();
    });
    form.LST_Insulation.user().choose("Test Foam");
    form.BTN_ChangeInsulationName.user().click();
    EXPECT_EQ(entries(), "Mineral Wool;Test Foam;Test Board;");
    form.BTN_ChangeInsulationName.user().click();
    EXPECT_EQ(entries(), "Mineral Wool;Foam Glass;Test Board;");
    EXPECT_EQ(form.LST_Insulation.list(form.LST_Insulation.listIndex()), "Foam Glass");
    EXPECT_NE(userFile().find("\nFoam Glass,1,deg. C,"), std::string::npos);
    EXPECT_TRUE(script.done());
}

TEST_F(InsulationList, DeleteAsksThenRemovesTheLineAndTheEntry) {
    TestScript script;
    script.expectMessage("Deleting Insulation 'Test Foam' will remove from the user data file all data on this "
                         "Insulation. Are sure you want to delete this Insulation?")
        .answer(platform::vbCancel);
    script.expectMessage("Deleting Insulation 'Test Foam'").answer(platform::vbOK);
    form.LST_Insulation.user().choose("Test Foam");
    form.BTN_DeleteInsulation.user().click();
    EXPECT_NE(userFile().find("Test Foam"), std::string::npos);
    form.BTN_DeleteInsulation.user().click();
    EXPECT_EQ(userFile().find("Test Foam"), std::string::npos);
    EXPECT_NE(userFile().find("[INSULATION DATA]\nNumber= 1\nTest Board,"), std::string::npos);
    EXPECT_EQ(entries(), "Mineral Wool;Test Board;");
    EXPECT_TRUE(script.done());
}

}  // namespace

namespace {

TEST_F(InsulationList, AddedInsulationIsWrittenAndSelectedByName) {
    TestScript script;
    script.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& f) {
        f.TXT_Name.user().type("Glass Fibre");
        f.CMB_TemperatureUnits.user().choose("deg. F");
        f.TXT_MaxTemp.user().type("300");
        f.TXT_MinTemp.user().type("0");
        // The constants as a finished fit leaves them (the fit itself is the curve-fit dialog's own business).
        ASSERT_TRUE(f.GRD_ParameterUnits.user().chooseListItem(1, 1, "W/m-K"));
        f.CurveFitTypes[1] = CurveFit::Polynomial;
        f.NumConstants[1] = 2;
        f.Constant(0, 1) = 0.02f;
        f.Constant(1, 1) = 0.0001f;
        f.TAB_Data.setTab(1);  // the density stands on its own tab
        f.TXT_MaterialDensity.user().type("6");
        f.BTN_OK.user().click();
    });
    form.BTN_AddInsulation.user().click();
    // The re-read library puts the user database's entries in file order; the list follows it.
    EXPECT_EQ(entries(), "Mineral Wool;Test Foam;Test Board;Glass Fibre;");
    ASSERT_GE(form.LST_Insulation.listIndex(), 0);
    EXPECT_EQ(form.LST_Insulation.list(form.LST_Insulation.listIndex()), "Glass Fibre");
    EXPECT_EQ(form.LST_Insulation.itemData(form.LST_Insulation.listIndex()), CUSTOM::FindInsulationByName("Glass Fibre"));
    EXPECT_EQ(form.LST_Properties.list(0), "Max Temperature= 300 (deg. F)");
    EXPECT_NE(userFile().find("[INSULATION DATA]\nNumber= 3\n"), std::string::npos);
    EXPECT_NE(userFile().find("\nGlass Fibre,1,deg. F,300,0,"), std::string::npos) << userFile();
    std::string shown;
    for (int i = 0; i < form.LST_Properties.listCount(); ++i) shown += form.LST_Properties.list(i) + "|";
    EXPECT_EQ(shown, "Max Temperature= 300 (deg. F)|Min Temperature= 0 (deg. F)|================================|"
                     "Density:|Rho = 6 (lbm/ft3)|================================|Thermal Conductivity:|Polynomial|"
                     "k (W/m-K) vs. Temperature (deg. F)|k(T) = a + bT + cT^2 + dT^3 + eT^4|a= \t0.02|b= \t0.0001|");
    EXPECT_TRUE(script.done());
}

TEST_F(InsulationList, CancelledAddChangesNothing) {
    TestScript script;
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) { f.BTN_Cancel.user().click(); });
    const std::string before = userFile();
    form.BTN_AddInsulation.user().click();
    EXPECT_EQ(userFile(), before);
    EXPECT_EQ(entries(), "Mineral Wool;Test Foam;Test Board;");
    EXPECT_TRUE(script.done());
}

}  // namespace

namespace {

TEST_F(InsulationList, ChangedDataIsWrittenOverTheOldLine) {
    TestScript script;
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Change Insulation Physical Properties");
        EXPECT_EQ(f.TXT_Name.text(), "Test Board");
        f.TXT_MaxTemp.setText("");
        f.TXT_MaxTemp.user().type("450");
        f.BTN_OK.user().click();
    });
    form.LST_Insulation.user().choose("Test Board");
    form.BTN_ChangeInsulationConstants.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_NE(userFile().find("\nTest Board,1,deg. F,450,0,"), std::string::npos) << userFile();
    EXPECT_EQ(userFile().find("\nTest Board,1,deg. F,400,"), std::string::npos);
    EXPECT_NE(userFile().find("[INSULATION DATA]\nNumber= 2\nTest Foam,"), std::string::npos);
    EXPECT_EQ(form.LST_Insulation.list(form.LST_Insulation.listIndex()), "Test Board");
    EXPECT_EQ(form.LST_Properties.list(0), "Max Temperature= 450 (deg. F)");
}

}  // namespace

namespace {

TEST_F(InsulationList, ConductivityGraphOverTheTemperatureRangeRendersToPng) {
    const std::filesystem::path png = folder / "insulation.png";
    TestScript script;
    script.expectMessage("No Insulation is currently selected.");
    script.onModal<FluidGraphForm>([&](FluidGraphForm& graph) {
        EXPECT_EQ(graph.LBL_Text[0].caption(), "Mineral Wool");
        EXPECT_EQ(graph.LBL_Text[1].caption(), "Polynomial, k (Btu/hr-ft-F) vs. Temperature (deg. F)");
        EXPECT_EQ(graph.LBL_Text[2].caption(), "k(T) = a + bT + cT^2 + dT^3 + eT^4");
        EXPECT_EQ(graph.LBL_Text[3].caption(), "a: 0.02");
        EXPECT_EQ(graph.LBL_Text[4].caption(), "b: 5E-05");
        auto& g = graph.GRA_Curve;
        ASSERT_EQ(g.NumPoints(), 101);
        g.ThisSet(1);
        g.ThisPoint(51);
        EXPECT_NEAR(g.XPosData(), 200, 1e-3);
        EXPECT_NEAR(g.GraphData(), 0.02 + 5e-5 * 200, 1e-6);
        g.ThisPoint(101);
        EXPECT_LT(g.XPosData(), 400);
        ASSERT_TRUE(g.Picture());
        EXPECT_TRUE(platform::canvas::writePng(*g.Picture(), png.string()).ok);
        graph.BTN_Close.user().click();
    });
    EXPECT_EQ(form.CMB_GraphPropertyTypes.text(), "Thermal Conductivity");
    EXPECT_EQ(form.CMB_GraphPropertyTypes.listCount(), 1);
    form.BTN_Graph.user().click();
    form.LST_Insulation.user().choose("Mineral Wool");
    form.BTN_Graph.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

TEST_F(InsulationList, F1AndHelpOpenItsTopic) {
    platform::system::clearHelpRequests();
    form.user().key(vbKeyF1);
    form.BTN_Help.user().click();
    ASSERT_EQ(platform::system::helpRequests().size(), 2u);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 526);
    EXPECT_EQ(platform::system::helpRequests()[1].data, 526);
}

}  // namespace

namespace {

TEST_F(InsulationList, XYDataListsEveryPointOfItsTable) {
    CInsulation xy;
    xy.Name = "Glass Table";
    xy.TemperatureUnits = "deg. C";
    xy.MaxTemp = 100;
    xy.MinTemp = 0;
    xy.PropertyUnits(ThermalProperty::Conductivity, "W/m-K");
    xy.CurveFitType(ThermalProperty::Conductivity, CurveFit::XYData);
    CRawDataSet table;
    table.AddXYData(0.0f, 0.03f, 1, 0);
    table.AddXYData(100.0f, 0.05f, 1, 0);
    xy.CreateRawDataSet(table);
    folder.write("user.dat", "[INSULATION DATA]\nNumber= 1\n" + xy.BuildData() + "\n \n");
    LoadInsulationLibrary();
    form.Unload();
    form.Load();
    form.Show();
    form.LST_Insulation.user().choose("Glass Table");
    std::string shown;
    for (int i = 7; i < form.LST_Properties.listCount(); ++i) shown += form.LST_Properties.list(i) + "|";
    EXPECT_EQ(shown, "X-Y Interpolated Data|k (W/m-K) vs. Temperature (deg. C)|Num\tX Data\tY Data|1\t0\t0.03|"
                     "2\t100\t0.05|");
}

}  // namespace
