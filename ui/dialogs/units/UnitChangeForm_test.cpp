// The "Change Units" dialog driven as the Output window and a user drive it.
#include "ui/dialogs/units/UnitChangeForm.h"

#include "platform/Link.h"

#include <map>
#include <memory>

#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "units/UnitsTestFixture.h"
#include "units/UnitsConversion.h"
#include "fluids/FluidsState.h"
#include "fluids/chemlib/ChemLibState.h"

using namespace platform::ui;

namespace {

// An output parameter whose headings name its current unit, as the output layer builds them.
class FakeParam : public OutputParamUnits {
public:
    FakeParam(std::string name, int16_t family, std::string unit) : name_(std::move(name)), family_(family), unit_(std::move(unit)) {}
    std::string Units() const override { return unit_; }
    void SetUnits(const std::string& unit) override { unit_ = unit; }
    int16_t UnitType() const override { return family_; }
    std::string Description() const override { return name_ + " of the object"; }
    std::string HeaderText() const override { return name_ + "\n(" + unit_ + ")"; }
    std::string HeaderNoUnits() const override { return name_; }
    std::string HeaderText3Lines() const override { return name_ + "\n\n(" + unit_ + ")"; }
    std::string HeaderText2LineFeeds() const override { return name_ + "\n\n(" + unit_ + ") "; }

private:
    std::string name_;
    int16_t family_;
    std::string unit_;
};

class FakeOutput : public UnitChangeOutputWindow {
public:
    std::map<std::pair<int, int>, FakeParam*> params;  // (table kind, index)
    Grid pipeGrid{nullptr, "GRD_PipeOutput"};
    std::map<int, std::unique_ptr<Grid>> junctionGrids;
    std::vector<int> tabTags;
    bool wrap = false;
    int arranged = 0;

    OutputParamUnits* OutputParameter(int16_t objType, int16_t, int16_t index) override {
        auto at = params.find({objType, index});
        return at == params.end() ? nullptr : at->second;
    }
    Grid* OutputGrid(int16_t objType, int16_t) override { return objType == 2 ? &pipeGrid : nullptr; }
    int JunctionTabCount() const override { return static_cast<int>(tabTags.size()); }
    int JunctionTabTag(int tab) const override { return tabTags.at(static_cast<size_t>(tab - 1)); }
    Grid* JunctionGrid(int gridIndex) override { return junctionGrids.at(gridIndex).get(); }
    // Each character is 100 twips; a margin of 200.
    int GetHeaderColumnWidth(Grid& grid, int col, bool headingOnly) override {
        size_t widest = 0;
        for (int row = 0; row < (headingOnly ? 1 : grid.rows()); ++row) {
            const std::string& text = grid.textMatrix(row, col);
            size_t start = 0;
            while (start <= text.size()) {
                size_t end = text.find('\n', start);
                if (end == std::string::npos) end = text.size();
                widest = std::max(widest, end - start);
                start = end + 1;
            }
        }
        return static_cast<int>(widest) * 100 + 200;
    }
    void ArrangeOutputWindow() override { ++arranged; }
    bool WrapHeaders() const override { return wrap; }
    int16_t NumberFormatSetting() const override { return 4; }
    bool TracksConcentrations() const override { return tracking; }
    int16_t NumberOfTableFluids() const override { return tracking ? 2 : 0; }
    int16_t FluidDatabaseSource() const override { return fluidSource; }
    ChemLib::MixtureModuleState& Mixture() override { return mixture; }
    ChemLib::ObjectConcentrations& Concentrations() override { return *concentrations; }
    const Units::UnitsModelModuleState& ModelUnits() const override { return *units; }
    Units::ReferenceDensities ReferenceDensities() const override { return densities; }
    // The shown run's gas at the standard and normal conditions; none without a run.
    Units::ReferenceDensities densities;
    // The unit families of the shown model.
    const Units::UnitsModelModuleState* units = nullptr;
    // The shown run's mixture and its objects' concentrations.
    ChemLib::MixtureModuleState mixture;
    ChemLib::ObjectConcentrations* concentrations = nullptr;
    bool tracking = false;
    int16_t fluidSource = FluidSource::FluidDatabase;
};

void fillColumn(Grid& grid, int col, const std::vector<std::string>& cells) {
    grid.setCols(std::max(grid.cols(), col + 1));
    grid.setRows(static_cast<int>(cells.size()) + 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        grid.setTextMatrix(static_cast<int>(i) + 1, col, cells[i]);
        grid.setRowData(static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    }
}

std::vector<std::string> column(const Grid& grid, int col) {
    std::vector<std::string> cells;
    for (int row = 1; row < grid.rows(); ++row) cells.push_back(grid.textMatrix(row, col));
    return cells;
}

class UnitChangeFormTest : public UnitsTest {
protected:
    FakeOutput output;
    FakeParam pressure{"Pressure Static Inlet", Units::PressureUnits, "psia"};
    FakeParam temperature{"Temperature Inlet", Units::TemperatureUnits, "deg. F"};
    FakeParam length{"Length", Units::LengthUnits, "feet"};

    UnitChangeFormTest() {
        output.units = &units;
        output.params[{2, 3}] = &pressure;
        output.params[{2, 4}] = &temperature;
        output.params[{2, 5}] = &length;
        output.params[{1, 7}] = &length;
    }

    // The Output window's opening for the pipe table: the double-clicked column is current.
    void openOnPipeColumn(int parameter, int col) {
        output.pipeGrid.setCurrentCol(col);
        UnitChangeForm form(output);
        form.Load();
        form.ApplyTo(0);
        form.ObjType(2);
        form.OutputParameter = static_cast<int16_t>(parameter);
        form.TabIndex = 0;
        form.ChangeColumn = static_cast<int16_t>(col);
        output.pipeGrid.setCurrentRow(0);
        form.Show(vbModal);
        if (form.isLoaded()) form.Unload();
    }
    void openOnJunctionColumn(int16_t applyTo, int16_t tab, int col, int16_t parameter = 7) {
        UnitChangeForm form(output);
        form.Load();
        form.ApplyTo(applyTo);
        form.ObjType(1);
        form.OutputParameter = parameter;
        form.TabIndex = tab;
        form.ChangeColumn = static_cast<int16_t>(col);
        form.Show(vbModal);
        if (form.isLoaded()) form.Unload();
    }
    float atmosphere() const { return conditions.AtmosphericPressureSolver; }
};

// The heading a column shows (three lines where headings wrap) and the description stand whole above the list.
TEST_F(UnitChangeFormTest, TheHeadingAndDescriptionStandWholeAboveTheList) {
    TestScript script;
    script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
        form.LBL_Grid.setCaption("Pressure\nStatic Inlet\n(psia)");
        const Label* labels[] = {&form.LBL_Grid, &form.LBL_Description};
        int below = 0;
        for (const Label* label : labels) {
            EXPECT_TRUE(label->visible()) << label->name();
            EXPECT_GE(label->top(), below) << label->name();
            EXPECT_GE(label->height(), screen().textHeight(label->caption(), label->font())) << label->name();
            below = label->top() + label->height();
        }
        EXPECT_LE(below, form.LST_Units.top());
        form.BTN_Cancel.user().click();
    });
    fillColumn(output.pipeGrid, 2, {"100"});
    openOnPipeColumn(3, 2);
}

TEST_F(UnitChangeFormTest, ActivationListsTheFamilyAndSelectsTheColumnUnit) {
    TestScript script;
    preferences.PreferredUnits[Units::PressureUnits] = "bar";
    script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
        EXPECT_EQ(form.caption(), "Change Units");
        EXPECT_EQ(form.LBL_Grid.caption(), "Pressure Static Inlet\n(psia)");
        EXPECT_EQ(form.LBL_Description.caption(), "Pressure Static Inlet of the object");
        EXPECT_GE(form.LST_Units.indexOf("psig"), 0);
        ASSERT_GE(form.LST_Units.listIndex(), 0);
        EXPECT_EQ(form.LST_Units.list(form.LST_Units.listIndex()), "psia");
        EXPECT_FALSE(form.FRA_ApplyTo.visible());
        form.BTN_UsePreferred.user().click();
        EXPECT_EQ(form.LST_Units.list(form.LST_Units.listIndex()), "bar");
        EXPECT_TRUE(form.visible());
        form.BTN_Cancel.user().click();
    });
    fillColumn(output.pipeGrid, 2, {"100"});
    openOnPipeColumn(3, 2);
}

TEST_F(UnitChangeFormTest, ApplyToFrameOnlyForJunctionTablesAndTheDialogShrinksWithoutIt) {
    UnitChangeForm junctions(output);
    junctions.ObjType(1);
    junctions.Show();
    // Loaded first, as the Output window opens it: the dialog is laid out with the frame, then closes up without it.
    UnitChangeForm pipes(output);
    pipes.Load();
    pipes.ObjType(2);
    EXPECT_TRUE(junctions.FRA_ApplyTo.visible());
    EXPECT_FALSE(pipes.FRA_ApplyTo.visible());
    EXPECT_EQ(junctions.height() - pipes.height(), pipes.FRA_ApplyTo.height());
    pipes.ObjType(25);
    EXPECT_EQ(junctions.height() - pipes.height(), pipes.FRA_ApplyTo.height());
    junctions.ApplyTo(1);
    EXPECT_TRUE(junctions.OPT_ApplyTo[1].value());
    junctions.OPT_ApplyTo[0].user().click();
    EXPECT_EQ(junctions.ApplyTo(), 0);
    EXPECT_EQ(junctions.FRA_ApplyTo.caption(), "Apply Unit Changes To:");
    junctions.Unload();
}

TEST_F(UnitChangeFormTest, PressureToGaugeSubtractsTheAtmosphereAndKeepsRemarks) {
    TestScript script;
    fillColumn(output.pipeGrid, 2, {"100", "No Solution", "50.5", "N/A", "See Optimization", "", "See General", "See Losses"});
    script.onModal<UnitChangeForm>([](UnitChangeForm& form) {
        form.LST_Units.user().choose("psig");
        form.BTN_OK.user().click();
    });
    openOnPipeColumn(3, 2);
    const auto cells = column(output.pipeGrid, 2);
    EXPECT_NEAR(CommonNumbers::ParseDouble(cells[0]), 100 - atmosphere(), 0.01);
    EXPECT_NEAR(CommonNumbers::ParseDouble(cells[2]), 50.5 - atmosphere(), 0.01);
    EXPECT_EQ(cells[1], "No Solution");
    EXPECT_EQ(cells[3], "N/A");
    EXPECT_EQ(cells[4], "See Optimization");
    EXPECT_EQ(cells[5], "");
    EXPECT_EQ(cells[6], "See General");
    EXPECT_EQ(cells[7], "See Losses");
    EXPECT_EQ(pressure.Units(), "psig");
    EXPECT_EQ(output.pipeGrid.textMatrix(0, 2), "Pressure Static Inlet\n(psig)");
    EXPECT_EQ(output.pipeGrid.colWidth(2), 21 * 100 + 200);
    EXPECT_EQ(output.arranged, 1);
}

TEST_F(UnitChangeFormTest, TemperatureAndFactorFamiliesConvert) {
    struct Case {
        int parameter;
        std::string newUnit, cell;
        double expected, tolerance;
    };
    const Case cases[] = {
        {4, "deg. C", "212", 100.0, 0.01},
        {4, "deg. R", "0", 491.67, 0.05},  // the column now shows deg. C
        {5, "meters", "100", 30.48, 0.001},
    };
    for (const Case& c : cases) {
        TestScript script;
        fillColumn(output.pipeGrid, 1, {c.cell});
        script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
            form.LST_Units.user().doubleClick(form.LST_Units.indexOf(c.newUnit));
        });
        openOnPipeColumn(c.parameter, 1);
        EXPECT_NEAR(CommonNumbers::ParseDouble(output.pipeGrid.textMatrix(1, 1)), c.expected, c.tolerance) << c.newUnit;
    }
    EXPECT_EQ(temperature.Units(), "deg. R");
    EXPECT_EQ(length.Units(), "meters");
}

// The window shows a model with a currency of its own, which the model in use lacks: the dialog lists that
// currency and converts the column by it (1 crown = 2 dollars).
TEST_F(UnitChangeFormTest, AColumnTakesACurrencyOfTheShownModelsOwn) {
    CUnitFamily& money = units.UnitFamilies[Units::MonetaryUnits];
    money.AddUnitType("Crowns", UnitSystemBoth, UnitShown, "", UnitCustom);
    money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 2.0f;
    FakeParam cost{"Cost", Units::MonetaryUnits, "U.S. Dollars"};
    output.params[{2, 6}] = &cost;
    fillColumn(output.pipeGrid, 1, {"10", "3"});
    TestScript script;
    bool listed = false;
    script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
        listed = form.LST_Units.indexOf("Crowns") >= 0;
        form.LST_Units.user().doubleClick(form.LST_Units.indexOf("Crowns"));
    });
    openOnPipeColumn(6, 1);
    EXPECT_TRUE(listed);
    EXPECT_EQ(cost.Units(), "Crowns");
    EXPECT_NEAR(CommonNumbers::ParseDouble(output.pipeGrid.textMatrix(1, 1)), 5.0, 1e-6);
    EXPECT_NEAR(CommonNumbers::ParseDouble(output.pipeGrid.textMatrix(2, 1)), 1.5, 1e-6);
    EXPECT_EQ(warnings(), 0) << lastWarning();
}

TEST_F(UnitChangeFormTest, WrappedHeadingsFollowTheCellWidth) {
    output.wrap = true;
    for (bool wideCells : {false, true}) {
        TestScript script;
        length.SetUnits("feet");
        fillColumn(output.pipeGrid, 1, {wideCells ? "12345678901" : "1"});
        script.onModal<UnitChangeForm>([](UnitChangeForm& form) {
            form.LST_Units.user().choose("feet");
            form.BTN_OK.user().click();
        });
        openOnPipeColumn(5, 1);
        EXPECT_EQ(output.pipeGrid.textMatrix(0, 1), wideCells ? length.HeaderText2LineFeeds() : length.HeaderText3Lines());
    }
}

TEST_F(UnitChangeFormTest, CancelAndCloseBoxLeaveTableAndParameterAlone) {
    const std::vector<std::string> cells{"100", "No Solution"};
    for (int way = 0; way < 3; ++way) {
        TestScript script;
        fillColumn(output.pipeGrid, 2, cells);
        output.pipeGrid.setTextMatrix(0, 2, "heading");
        script.onModal<UnitChangeForm>([way](UnitChangeForm& form) {
            form.LST_Units.user().choose("psig");
            if (way == 0) form.BTN_Cancel.user().click();
            if (way == 1) form.user().close();
            if (way == 2) form.user().pressEscape();
        });
        openOnPipeColumn(3, 2);
        EXPECT_EQ(column(output.pipeGrid, 2), cells);
        EXPECT_EQ(output.pipeGrid.textMatrix(0, 2), "heading");
        EXPECT_EQ(pressure.Units(), "psia");
    }
    EXPECT_EQ(output.arranged, 0);
}

// Each pipe row's own mixture is made current for a standard-flow conversion; but a window has no run's gas to weigh
// the volumes with, so the conversion is refused as an unknown unit, row by row, and the values stay as they were.
TEST_F(UnitChangeFormTest, StandardFlowWithConcentrationTrackingTakesEachRowsMixtureAndIsRefusedWithoutARun) {
    FakeParam flow{"Mass Flow Rate", Units::MassFlowRateUnits, "lbm/sec"};
    output.params[{2, 9}] = &flow;
    output.tracking = true;
    output.fluidSource = FluidSource::ChemicalLibrary;
    ChemLib::InitChemMixture(output.mixture, std::string(STRAVO_SOURCE_DIR) + "/data/ChemLib Data", {1, 14}, 2);  // methane, nitrogen
    std::vector<std::pair<int, int>> densityCalls;
    // The system properties name the library; pipe 1 carries methane, pipe 2 nitrogen (mass fractions).
    struct LayersAbove : ChemLib::SystemSettings, ChemLib::ObjectConcentrations {
        explicit LayersAbove(std::vector<std::pair<int, int>>& calls) : densityCalls(calls) {}
        bool ChemicalLibraryIsSource() const override { return true; }
        int InterpolationType() const override { return ChemLib::kAccuracyStandard; }
        bool ConcentrationChanged(int16_t, int16_t) override { return true; }
        double OutputConcentration(int16_t pipe, int16_t, int i) override { return (pipe == 1) == (i == 1) ? 1.0 : 0.0; }
        void ComputeStandardDensity(int16_t pipe, int16_t kind) override { densityCalls.emplace_back(pipe, kind); }
        std::vector<std::pair<int, int>>& densityCalls;
    } above(densityCalls);
    auto settingsLink = std::make_unique<Link<ChemLib::SystemSettings>::Scoped>(&above);
    output.concentrations = &above;

    TestScript script;
    fillColumn(output.pipeGrid, 1, {"1", "1"});
    script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
        form.LST_Units.user().choose("scfm");
        for (int row = 1; row <= 2; ++row) script.expectMessage().answer(platform::vbOK);
        form.BTN_OK.user().click();
    });
    openOnPipeColumn(9, 1);
    settingsLink.reset();
    ChemLib::ResetChemLib(output.mixture);

    EXPECT_EQ(densityCalls, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    ASSERT_EQ(script.messages().size(), 2u);
    for (const auto& message : script.messages())
        EXPECT_EQ(message.text, Units::unknownUnitMessage("mass flow rate", "scfm"));
    for (int row = 1; row <= 2; ++row)
        EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble(output.pipeGrid.textMatrix(row, 1)), 1.0) << row;
}

// After a run the window's mass flows convert into standard volumes with the run's gas: 1 lbm/sec of a gas of
// 0.05 lbm/ft3 at standard conditions is 1200 scfm, and back.
TEST_F(UnitChangeFormTest, StandardFlowConvertsWithTheShownRunsReferenceDensities) {
    FakeParam flow{"Mass Flow Rate", Units::MassFlowRateUnits, "lbm/sec"};
    output.params[{2, 9}] = &flow;
    output.densities = {0.05f, 0.0625f};
    for (const auto& [target, expected] : {std::pair{"scfm", 1200.0}, std::pair{"lbm/sec", 1.0}}) {
        const std::string unit = target;
        TestScript script;
        fillColumn(output.pipeGrid, 1, {flow.Units() == "lbm/sec" ? "1" : "1200"});
        script.onModal<UnitChangeForm>([&](UnitChangeForm& form) { form.LST_Units.user().doubleClick(form.LST_Units.indexOf(unit)); });
        openOnPipeColumn(9, 1);
        EXPECT_TRUE(script.messages().empty()) << unit;
        EXPECT_NEAR(CommonNumbers::ParseDouble(output.pipeGrid.textMatrix(1, 1)), expected, expected * 1e-4) << unit;
    }
}

class JunctionTablesTest : public UnitChangeFormTest {
protected:
    JunctionTablesTest() {
        // Three junction tabs: grids 1 and 2, and a tab without grid; column 3 holds lengths in feet.
        output.tabTags = {1, -1, 2};
        for (int g : {1, 2}) {
            auto grid = std::make_unique<Grid>(nullptr, "GRD_JunctionOutput", g);
            fillColumn(*grid, 3, {"10", "See General"});
            grid->setColData(3, Units::GetUnitIndexInFamily(units, Units::LengthUnits, "feet"));
            output.junctionGrids[g] = std::move(grid);
        }
    }
    Grid& grid(int g) { return *output.junctionGrids.at(g); }
};

TEST_F(JunctionTablesTest, CurrentTableOnlyKeepsTheParameterUnit) {
    TestScript script;
    script.onModal<UnitChangeForm>([](UnitChangeForm& form) {
        EXPECT_TRUE(form.FRA_ApplyTo.visible());
        EXPECT_TRUE(form.OPT_ApplyTo[0].value());
        form.LST_Units.user().choose("meters");
        form.BTN_OK.user().click();
    });
    openOnJunctionColumn(0, 3, 3);  // tab 3 holds grid 2
    EXPECT_NEAR(CommonNumbers::ParseDouble(grid(2).textMatrix(1, 3)), 3.048, 1e-3);
    EXPECT_EQ(grid(2).textMatrix(2, 3), "See General");
    EXPECT_EQ(grid(2).colData(3), Units::GetUnitIndexInFamily(units, Units::LengthUnits, "meters"));
    EXPECT_EQ(grid(1).textMatrix(1, 3), "10");
    EXPECT_EQ(grid(1).colData(3), Units::GetUnitIndexInFamily(units, Units::LengthUnits, "feet"));
    EXPECT_EQ(length.Units(), "feet");
}

TEST_F(JunctionTablesTest, AllTablesChangeEveryGridFromItsOwnUnit) {
    // Grid 1 already shows meters: each grid converts from the unit it holds.
    grid(1).setTextMatrix(1, 3, "2");
    grid(1).setColData(3, Units::GetUnitIndexInFamily(units, Units::LengthUnits, "meters"));
    TestScript script;
    script.onModal<UnitChangeForm>([](UnitChangeForm& form) {
        form.OPT_ApplyTo[1].user().click();
        form.LST_Units.user().choose("inches");
        form.BTN_OK.user().click();
    });
    openOnJunctionColumn(0, 1, 3);
    EXPECT_NEAR(CommonNumbers::ParseDouble(grid(1).textMatrix(1, 3)), 78.74, 0.01);
    EXPECT_NEAR(CommonNumbers::ParseDouble(grid(2).textMatrix(1, 3)), 120.0, 0.01);
    for (int g : {1, 2}) {
        EXPECT_EQ(grid(g).colData(3), Units::GetUnitIndexInFamily(units, Units::LengthUnits, "inches"));
        EXPECT_EQ(grid(g).textMatrix(0, 3), "Length\n(inches)");
    }
    EXPECT_EQ(length.Units(), "inches");
}

// The same pressures in the junction tables and the pipe table read alike after the same change; the expected
// figures from 1 psi = 6.894757 kPa (NIST SP 811) and the gauge zero of the atmosphere in force.
TEST_F(JunctionTablesTest, PressuresConvertAlikeInTheJunctionTablesAndThePipeTable) {
    FakeParam junctionPressure{"Pressure Static", Units::PressureUnits, "psia"};
    output.params[{1, 8}] = &junctionPressure;
    const struct {
        const char* unit;
        double first, second;
    } cases[] = {
        {"kPa", 100 * 6.894757, 20.5 * 6.894757},
        {"psig", 100 - 14.69595, 20.5 - 14.69595},
        {"psia", 100, 20.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Each change from the run's psia: the tables show four significant digits.
        pressure.SetUnits("psia");
        junctionPressure.SetUnits("psia");
        for (int g : {1, 2}) {
            fillColumn(grid(g), 4, {"100", "20.5"});
            grid(g).setColData(4, Units::GetUnitIndexInFamily(units, Units::PressureUnits, "psia"));
        }
        fillColumn(output.pipeGrid, 2, {"100", "20.5"});
        TestScript script;
        script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
            form.OPT_ApplyTo[1].user().click();
            form.LST_Units.user().choose(c.unit);
            form.BTN_OK.user().click();
        });
        openOnJunctionColumn(0, 1, 4, 8);
        script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
            form.LST_Units.user().choose(c.unit);
            form.BTN_OK.user().click();
        });
        openOnPipeColumn(3, 2);
        for (Grid* table : {&grid(1), &grid(2), &output.pipeGrid}) {
            const int col = table == &output.pipeGrid ? 2 : 4;
            EXPECT_NEAR(CommonNumbers::ParseDouble(table->textMatrix(1, col)), c.first, 5e-4 * c.first) << table->name();
            EXPECT_NEAR(CommonNumbers::ParseDouble(table->textMatrix(2, col)), c.second, 5e-4 * c.second) << table->name();
        }
    }
}

TEST_F(JunctionTablesTest, ConversionErrorWarnsAndStaysOpen) {
    TestScript script;
    script.onModal<UnitChangeForm>([&](UnitChangeForm& form) {
        form.LST_Units.user().choose("meters");
        script.expectMessage().answer(platform::vbOK);
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.visible());
        form.BTN_Cancel.user().click();
    });
    openOnJunctionColumn(0, 1, 9);  // a column the junction grids do not have
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
              "An error occurred changing units. Values shown in window may be in error. Rerun model to insure correct values.");
    EXPECT_EQ(script.messages()[0].style, platform::vbExclamation);
    EXPECT_EQ(script.messages()[0].title, Version::Texts().AppTitle);
    EXPECT_EQ(grid(1).textMatrix(1, 3), "10");
}

}  // namespace
