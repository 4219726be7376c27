/*
 * Drives the curve fit dialog in its compressor mode through scripted user actions. A test builds
 * a CJctCompressor, registers a handler on TestScript for the modal form, and then calls
 * ShowPumpData, which runs that handler while the dialog is open. The handler edits the grid,
 * clicks buttons and checks the form, and ends by closing it with OK or Cancel. What the dialog
 * decided is read from the form afterwards, and XferPumpDataFromForm is the separate step that
 * writes it back to the compressor. Handlers must be registered before ShowPumpData, and expected
 * messages before the action that raises them.
 */
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "model/compressors/CJctCompressor.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

#include "platform/print/PrintSystem.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"
#include "foundation/FoundationState.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

// The compressors of these tests are of no model: their curves take the built-in flow tolerance type.
const int16_t kNoModelsTolerance = FoundationModelSettings{}.FlowTolType;

// Gives ShowPumpData the owner form it takes as its first argument; no test reads anything back
// from it.
class CompressorDialog : public Form {
public:
    CompressorDialog() : Form("CompressorForm", "Compressor") {}
};

// Appends a configuration and fills it in through the index NumConfigs(), which works because
// configurations are numbered from 1 and the new one is last. The head curve gets three constants,
// of which 0 and 2 are written: 100 and -0.01, so the constant term is 100 and the squared term
// falls with flow. Constant 1 stays as AddPumpConfig left it. A speed or diameter of -1 means
// unspecified. Efficiency starts with no constants; tests that need that curve add it through the
// returned reference.
CCompressorConfiguration& addConfig(CJctCompressor& c, float rpm, float dia, const std::string& units) {
    c.AddPumpConfig();
    CCompressorConfiguration& cfg = *c.CompConfig(c.NumConfigs());
    cfg.RPM = rpm;
    cfg.ImpellerDia = dia;
    cfg.ImpellerDiaUnits = units;
    cfg.NumCurveFitConsts = 3;
    cfg.CurveFitConstant(0, 100.0f);
    cfg.CurveFitConstant(2, -0.01f);
    cfg.NumEffCurveFitConsts = 0;
    return cfg;
}

// Collects the texts of the configuration nodes in node number order. A node counts when it has no
// children and its parent is not 0; the second condition keeps a root without children out of the
// list.
std::vector<std::string> leafTexts(const TreeView& tree) {
    std::vector<std::string> texts;
    for (int n = 1; n <= tree.nodeCount(); ++n)
        if (tree.children(n).empty() && tree.parent(n) != 0) texts.push_back(tree.node(n).text);
    return texts;
}

// Returns the lowest numbered node whose text matches exactly, or 0 when there is none. Nodes
// count from 1, so 0 cannot be mistaken for a node.
int nodeWithText(const TreeView& tree, const std::string& text) {
    for (int n = 1; n <= tree.nodeCount(); ++n)
        if (tree.node(n).text == text) return n;
    return 0;
}

// Types one data row, counted from 1: flow in column 1, head in column 2, efficiency or power in
// column 3. An empty head or efficiency skips the cell instead of clearing it, so an earlier value
// in that cell would stay. A failed ASSERT_TRUE returns from this helper only, and the calling
// handler carries on.
void enter(CurveFitConfigurationForm& f, int row, const std::string& q, const std::string& h, const std::string& e) {
    ASSERT_TRUE(f.GRD_Data.user().edit(row, 1, q));
    if (!h.empty()) {
        ASSERT_TRUE(f.GRD_Data.user().edit(row, 2, h));
    }
    if (!e.empty()) {
        ASSERT_TRUE(f.GRD_Data.user().edit(row, 3, e));
    }
}

}  // namespace

// A single stored configuration with neither speed nor diameter opens in method 0, the simple one,
// with its stored constants already loaded.
TEST(CurveFitCompressorMode, OneConfigurationWithoutASpeedOpensSimple) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    addConfig(comp, -1.0f, -1.0f, "None");
    comp.CurrentConfig = 1;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.ConfigurationMethod, 0);
        EXPECT_TRUE(f.OPT_ConfigurationMethod[0].value());
        EXPECT_TRUE(f.OPT_ConfigurationMethod[0].enabled());
        EXPECT_EQ(f.NumConfigs, 1);
        EXPECT_EQ(f.ConfigurationStatus, 4);
        EXPECT_EQ(f.NumConstants[1], 3);
        // The constant index comes first and counts from 0, the curve number comes second and
        // counts from 1: this is the squared term of curve 1, the head curve.
        EXPECT_EQ(f.Constant(2, 1), -0.01f);
        EXPECT_EQ(f.GRD_Constants.textMatrix(0, 1), "COMP./FAN CURVE");
        EXPECT_EQ(f.GRD_Data.cols(), 4);
        // The tint belongs to the efficiency column alone. The head column is checked too, so that
        // tinting the whole row would fail.
        EXPECT_EQ(f.GRD_Data.cell(2, 3).backColor, 0xC0FFC0);
        EXPECT_NE(f.GRD_Data.cell(2, 2).backColor, 0xC0FFC0);
        EXPECT_TRUE(f.LBL_OptionalData.visible());
        // One configuration needs no tree to choose from.
        EXPECT_FALSE(f.TVW_PumpConfigs.visible());
        EXPECT_FALSE(f.BTN_Create.visible());
        f.BTN_Cancel.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    EXPECT_TRUE(form.Cancelled);
}

// Two configurations share 3600 RPM and have no diameter, so their leaves would read the same; the
// second one gets a number. Both leaves come before the 1800 RPM one although configuration 3 was
// added last, because the tree groups by speed.
TEST(CurveFitCompressorMode, SpeedsOpenMultipleWithATreeNumberingUnspecifiedDiameters) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    addConfig(comp, 3600, -1, "None");
    addConfig(comp, 1800, 10, "inches");
    addConfig(comp, 3600, -1, "None");
    comp.CurrentConfig = 2;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.ConfigurationMethod, 1);
        // With several configurations stored, the simple method can no longer be chosen.
        EXPECT_FALSE(f.OPT_ConfigurationMethod[0].enabled());
        EXPECT_EQ(f.TVW_PumpConfigs.node(1).text, "Blower");
        EXPECT_EQ(leafTexts(f.TVW_PumpConfigs),
                  (std::vector<std::string>{"Unspecified Dia", "Unspecified Dia. 2", "10 inches"}));
        EXPECT_NE(nodeWithText(f.TVW_PumpConfigs, "3600 RPM"), 0);
        // CurrentConfig was set to 2, the 1800 RPM configuration, so its leaf is the one selected
        // on opening.
        EXPECT_EQ(f.TVW_PumpConfigs.node(f.TVW_PumpConfigs.selectedItem()).text, "10 inches");
        EXPECT_TRUE(f.TVW_PumpConfigs.visible());
        EXPECT_EQ(platform::ui::layoutProblems(f), std::vector<std::string>{});
        // A speed node clears the entry.
        f.TVW_PumpConfigs.user().click(nodeWithText(f.TVW_PumpConfigs, "3600 RPM"));
        EXPECT_EQ(f.CurrentConfigIndex, 0);
        EXPECT_FALSE(f.GRD_Data.enabled());
        f.TVW_PumpConfigs.user().click(nodeWithText(f.TVW_PumpConfigs, "Unspecified Dia. 2"));
        // The 2 in the leaf text counts equal labels under a speed and is not the configuration
        // number: this leaf is configuration 3.
        EXPECT_EQ(f.CurrentConfigIndex, 3);
        EXPECT_EQ(f.CMB_RPM.text(), "3600");
        EXPECT_EQ(f.CMB_ImpellerDia.text(), "Unspecified");
        EXPECT_EQ(f.ConfigurationStatus, 4);
        f.BTN_OK.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    EXPECT_FALSE(form.Cancelled);
}

// Deletes the middle one of three configurations, so that one number stays, one disappears and one
// moves down.
TEST(CurveFitCompressorMode, DeleteAsksAndNoStillClearsTheEntryAndYesRemapsTheNumbers) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    addConfig(comp, 3600, -1, "None");
    addConfig(comp, 1800, 10, "inches");
    addConfig(comp, 1200, 8, "inches");
    comp.CurrentConfig = 2;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([&script](CurveFitConfigurationForm& f) {
        const int leaf = nodeWithText(f.TVW_PumpConfigs, "10 inches");
        f.TVW_PumpConfigs.user().click(leaf);
        // The question names the speed and the diameter of the selected leaf. Answering No keeps
        // all three configurations.
        script.expectMessage("Are you sure you want to delete the following configuration?\n   1800 RPM\n   10 inches")
            .answer(vbNo);
        f.BTN_Delete.user().click();
        EXPECT_EQ(f.NumConfigs, 3);
        // Even after No the selection is dropped: index 0 means no configuration is current, and
        // the grid is disabled until a leaf is clicked again.
        EXPECT_EQ(f.CurrentConfigIndex, 0);
        EXPECT_FALSE(f.GRD_Data.enabled());

        // The leaf has to be selected again, since the refused deletion left nothing current to
        // delete.
        f.TVW_PumpConfigs.user().click(nodeWithText(f.TVW_PumpConfigs, "10 inches"));
        // A fragment of the message is enough for the match; the full wording was already checked
        // above.
        script.expectMessage("1800 RPM").answer(vbYes);
        f.BTN_Delete.user().click();
        EXPECT_EQ(f.NumConfigs, 2);
        f.BTN_OK.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    // NewConfigNumber maps a number from before the dialog to the one after it: 1 stays 1, the
    // deleted 2 gives 0, and 3 moves down to 2. OrigainalConfigIndex goes the other way, so 2
    // gives 3, and a number beyond the remaining two, such as 5, gives 0.
    EXPECT_EQ(form.NewConfigNumber(1), 1);
    EXPECT_EQ(form.NewConfigNumber(2), 0);
    EXPECT_EQ(form.NewConfigNumber(3), 2);
    EXPECT_EQ(form.OrigainalConfigIndex(2), 3);
    EXPECT_EQ(form.OrigainalConfigIndex(5), 0);
    EXPECT_EQ(form.ConfigRawData(3), nullptr);

    // The transfer itself raises this message, because the compressor's current configuration was
    // 2 and that number now maps to 0. It must therefore be expected before the call.
    script.expectMessage("The current configuration has been deleted. Please choose another pump configuration.");
    form.XferPumpDataFromForm(comp);
    EXPECT_EQ(comp.NumConfigs(), 2);
    EXPECT_EQ(comp.CurrentConfig, 0);
    // The 1200 RPM configuration was number 3 and now sits at 2, which shows that the compressor's
    // list was closed up and not left with a gap.
    EXPECT_EQ(comp.CompConfig(2)->RPM, 1200.0f);
}

// Speed and diameter together identify a configuration. The entry first repeats the stored 1800
// RPM and 10 inches, then changes only the speed and is accepted.
TEST(CurveFitCompressorMode, CreatingADuplicateSpeedAndDiameterIsRefused) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    addConfig(comp, 1800, 10, "inches");
    addConfig(comp, 3600, 10, "inches");
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([&script](CurveFitConfigurationForm& f) {
        f.BTN_Create.user().click();
        // Status 1 is an entry whose data has not been curve fit yet.
        EXPECT_EQ(f.ConfigurationStatus, 1);
        f.CMB_RPM.user().type("1800");
        f.CMB_ImpellerDia.user().type("10");
        f.CMB_ImpellerDiaUnits.user().choose("inches");
        enter(f, 1, "0", "100", "");
        enter(f, 2, "10", "90", "");
        enter(f, 3, "20", "60", "");
        script.expectMessage("The RPM and Impeller Diameter specified is already configured");
        f.BTN_Accept_Click();
        // The refusal adds nothing but keeps the entry open, so the three points typed above are
        // still there for the second attempt.
        EXPECT_EQ(f.NumConfigs, 2);

        f.CMB_RPM.user().type("1200");
        f.BTN_Accept_Click();
        EXPECT_EQ(f.NumConfigs, 3);
        EXPECT_EQ(f.ConfigurationStatus, 0);
        // Configs counts from 0, so index 2 is the third configuration. Its three constants show
        // that accepting also ran the fit, as the fit button was never pressed.
        EXPECT_EQ(f.Configs[2].RPM, 1200.0f);
        EXPECT_EQ(f.Configs[2].NumCurveFitConsts, 3);
        EXPECT_EQ(leafTexts(f.TVW_PumpConfigs).size(), 3u);
        f.BTN_OK.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    // CurrentConfig was not set in this test. Number 0, which stands for no earlier configuration,
    // leads to the one just created, number 3.
    EXPECT_EQ(form.NewConfigNumber(0), 3);
}

// The check looks at the largest efficiency entered. With 50, 120 and 40 it is 120, above the
// limit of 100; with 0.5, 0.8 and 0.2 it is 0.8, which suggests fractions were typed in place of
// percentages.
TEST(CurveFitCompressorMode, EfficiencyChecksAskAboveOneHundredAndAtMostOnePercent) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([&script](CurveFitConfigurationForm& f) {
        ASSERT_TRUE(f.OPT_EffPower[0].value());
        const std::string unit = f.CMB_EffPowerUnits.text();
        // The limits and both messages below are in percent, so the test stops here if another
        // unit is preset.
        ASSERT_EQ(unit, "Percent");
        enter(f, 1, "0", "100", "50");
        enter(f, 2, "10", "90", "120");
        enter(f, 3, "20", "60", "40");
        script.expectMessage("The maximum pump efficiency entered is 120%. The largest possible value is 100%. Do you "
                             "want to continue?")
            .cancel();
        f.BTN_PerformCurveFit.user().click();
        // Cancelling the question abandons the whole fit: the head curve gets no constants either,
        // although its own data is fine.
        EXPECT_EQ(f.NumConstants[1], 0);
        // Called with false while 120 is still in the grid, the check reports failure, and no
        // message is expected for it.
        EXPECT_FALSE(f.CheckEfficiencyData(false));

        // Only the efficiency column is replaced; flows and heads stay from the first attempt.
        f.GRD_Data.user().edit(1, 3, "0.5");
        f.GRD_Data.user().edit(2, 3, "0.8");
        f.GRD_Data.user().edit(3, 3, "0.2");
        script.expectMessage("The maximum pump efficiency entered is 0.8%. Typical pump efficiencies are much larger "
                             "than this. Do you want to continue?")
            .answer(vbOK);
        f.BTN_PerformCurveFit.user().click();
        // Accepting the low maximum lets the fit go on, and both the head curve and the efficiency
        // curve get three constants.
        EXPECT_EQ(f.NumConstants[1], 3);
        EXPECT_EQ(f.NumConstants[2], 3);
        f.BTN_Cancel.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
}

// The graph's upper flow limit comes from where the fitted head reaches zero, or from the run-out
// flow when one is given, and is rounded up to a round number.
TEST(CurveFitCompressorMode, GraphLimitFromTheZeroCrossingOrTheRunout) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        // dH = 100 - x^2 / 1911.38 crosses zero at 437.2.
        const float c2 = -100.0f / (437.2f * 437.2f);
        // The three points lie exactly on the parabola, so the fit recovers it. 1e4 and 4e4 are
        // the squares of the flows 100 and 200, giving heads of about 94.77 and 79.07.
        enter(f, 1, "0", "100", "");
        enter(f, 2, "100", std::to_string(100.0f + c2 * 1e4f), "");
        enter(f, 3, "200", std::to_string(100.0f + c2 * 4e4f), "");
        f.BTN_PerformCurveFit.user().click();
        // The crossing at 437.2 goes up to the next hundred, 500.
        EXPECT_EQ(f.GraphMaxX, 500.0f);

        // Overwrites the first result with a value no fit would give, so the limit checked below
        // must come from the second fit.
        f.GraphMaxX = -1.0f;
        f.TXT_RunoutFlowRate.setText("12345");
        f.TAB_Data.user().choose(0);  // the fit brought its graph forward
        f.BTN_PerformCurveFit.user().click();
        // The run-out flow of 12345 wins over the crossing at 437.2, since the curve data has not
        // changed. It goes up to the next thousand, 13000.
        EXPECT_EQ(f.GraphMaxX, 13000.0f);
        f.BTN_Cancel.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
}

TEST(CurveFitCompressorMode, OkQuestionsByStatusInTheMultipleMethod) {
    // A null question means OK must close without asking, as for status 3. The same answer has
    // different effects: No keeps the dialog open when the data is not fit yet (status 1), but
    // closes it when the fit is merely not accepted (status 2), where Cancel is the answer that
    // stays.
    struct Case {
        int16_t status;
        const char* question;
        MsgBoxResult answer;
        bool closes;
    } cases[] = {
        {1, "The current data has not been curve fit yet. Do you want to curve fit and accept the data before "
            "continuing?", vbNo, false},
        {2, "The current data has not been accepted yet. Do you want to accept the data before continuing?",
         vbCancel, false},
        {2, "The current data has not been accepted yet.", vbNo, true},
        {3, nullptr, vbOK, true},
    };
    for (const Case& c : cases) {
        TestScript script;
        CompressorDialog owner;
        CJctCompressor comp;
        // Speed and diameter are both given here, unlike the -1 pair of the simple method test,
        // because the questions belong to the multiple method.
        addConfig(comp, 3600, 10, "inches");
        comp.CurrentConfig = 1;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& f) {
            // Sets the status directly, so each question is tested without first entering data
            // that leads to it.
            f.SetConfigurationStatus(c.status);
            if (c.question) script.expectMessage(c.question).answer(c.answer);
            f.BTN_OK.user().click();
            EXPECT_EQ(f.visible(), !c.closes) << c.status;
            // A dialog that stayed open still has to be closed, or ShowPumpData would not return.
            // This click is also why Cancelled must be the opposite of closes below.
            if (f.visible()) f.BTN_Cancel.user().click();
        });
        form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
        EXPECT_EQ(form.Cancelled, !c.closes) << c.status;
    }
}

// Starts without any configuration and enters the rows in the flow order 20, 0, 10, with one
// efficiency and one head left blank. The kept raw data must be sorted by flow and must still hold
// the incomplete rows.
TEST(CurveFitCompressorMode, NewCurveInTheSimpleMethodIsKeptInAscendingFlowWithUnsetHeads) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.ConfigurationMethod, 0);
        enter(f, 1, "20", "60", "70");
        enter(f, 2, "0", "100", "");
        enter(f, 3, "10", "", "80");
        // Each curve has only two values, heads at 0 and 20 and efficiencies at 10 and 20. That is
        // enough for a straight line but not for a second order fit, which needs three.
        f.CMB_CurveOrder.user().choose("1");
        f.BTN_OK.user().click();
    });
    // Pressing OK in the handler raises this question, because the data was never fit. Registering
    // it here is early enough, since the handler runs only inside ShowPumpData.
    script.expectMessage("Do you want to curve fit").answer(vbYes);
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    ASSERT_FALSE(form.Cancelled);
    ASSERT_EQ(form.NumConfigs, 1);
    const auto raw = form.ConfigRawData(1);
    ASSERT_TRUE(raw);
    ASSERT_EQ(raw->NumDataPoints(), 3);
    EXPECT_EQ(raw->XValue(1), 0.0f);
    EXPECT_EQ(raw->XValue(2), 10.0f);
    // Point 2 is the row with flow 10, whose head was left blank. Points and curves both count
    // from 1, and a value that is not above kPresentAbove marks a missing one, so a gap is not
    // read as a head of zero.
    EXPECT_LT(raw->YValue(2, 1), CRawDataSet::kPresentAbove);
    EXPECT_EQ(raw->YValue(2, 2), 80.0f);
    EXPECT_EQ(raw->YUnits(2), form.CMB_EffPowerUnits.text());
    form.XferPumpDataFromForm(comp);
    ASSERT_EQ(comp.NumConfigs(), 1);
    // Order 1 gives two constants, the intercept and the slope. The compressor had no
    // configuration before, and the transfer also makes the new one current.
    EXPECT_EQ(comp.CompConfig(1)->NumCurveFitConsts, 2);
    EXPECT_EQ(comp.CurrentConfig, 1);
}

// Prints the head graph into a temporary folder and reads the text of the PDF back. The constants
// it looks for are the 100 and -0.01 that addConfig stores.
TEST(CurveFitCompressorMode, PrintedGraphCarriesTheEquationAndTheConstants) {
    namespace fs = std::filesystem;
    testsupport::TempFolder folder;
    platform::print::ScopedPrintSystem printers({{"Desk", {}}}, folder.path().string());
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    addConfig(comp, -1, -1, "None");
    comp.CurrentConfig = 1;
    // Pressure type 0 makes the equation read dH; with type 1 the curve is named dP.
    comp.PressureType = 0;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        f.TAB_Data.user().choose(3);  // the head curve's own graph
        f.BTN_PrintGraph[1].user().click();
        f.BTN_Cancel.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    // The file is found by its extension, so the test does not depend on the name the print job
    // gives it.
    std::string pdfPath;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().extension() == ".pdf") pdfPath = entry.path().string();
    ASSERT_FALSE(pdfPath.empty());
    // The conversion needs an external program. Without it the test is skipped, but only after the
    // check that a PDF was produced.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: text not read back";
    const std::string textPath = pdfPath + ".txt";
    // The layout option keeps text that shares a line on the page together, which the search for
    // strings such as "A = 100" relies on. The single quotes let the path contain spaces.
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdfPath + "' '" + textPath + "'").c_str()), 0);
    const std::string pdf = testsupport::readWholeFile(textPath);
    for (const char* text : {"Junction Name: Blower", "Junction Type: Compressor/Fan",
                             "Equation: dH = a + bQ + cQ^2 + dQ^3 + eQ^4", "Constants for compressor/fan curve:",
                             "A = 100", "C = -0.01"})
        EXPECT_NE(pdf.find(text), std::string::npos) << text;
}

// Runs once with flashing on and once with a count of 0, which must keep the timer from starting
// at all.
TEST(CurveFitCompressorMode, ChoosingMultipleConfigurationsFlashesCreateUntilItIsPressed) {
    for (int16_t flashes : {4, 0}) {
        // This preference is global to the test program, so it is put back to its default after
        // the loop; otherwise later tests would inherit the last count, 0.
        FoundationState().ButtonFlashPrefs.NumFlashes = flashes;
        TestScript script;
        CompressorDialog owner;
        CJctCompressor comp;
        addConfig(comp, -1.0f, -1.0f, "None");
        comp.CurrentConfig = 1;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([flashes](CurveFitConfigurationForm& f) {
            EXPECT_FALSE(f.TIM_ButtonFlash.isRunning());
            f.OPT_ConfigurationMethod[1].user().click();
            EXPECT_EQ(f.TIM_ButtonFlash.isRunning(), flashes > 0);
            if (flashes > 0) {
                // Time is simulated, so advancing the clock by 250 fires the timer once without
                // waiting, and the flash count becomes 1.
                virtualClock().advance(250);
                EXPECT_EQ(f.BTN_Create.backColor(), 0xC0FFFF);
                EXPECT_EQ(f.CreateFlashCount(), 1);
                // Pressing the button while it is highlighted must both stop the timer and restore
                // the normal colour; stopping alone would leave the highlight in place.
                f.BTN_Create.user().click();
                EXPECT_FALSE(f.TIM_ButtonFlash.isRunning());
                EXPECT_EQ(f.BTN_Create.backColor(), vbButtonFace);
            }
            f.BTN_Cancel.user().click();
        });
        form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    }
    FoundationState().ButtonFlashPrefs = ButtonFlashPreferences{};
}

// A stored diameter keeps its number and its unit even when the active unit system does not list
// that unit. 250 stays 250 for both mm and inches, with no conversion, while psia is a pressure
// unit, so the same 250 is shown as unspecified.
TEST(CurveFitCompressorMode, ADiameterInAUnitTheListHidesIsShownAndOneOfAnotherFamilyIsUnspecified) {
    ParameterUnitPreferences& prefs = Units::ActiveParameterPreferences();
    // The active preferences are shared, so the unit system is saved here and restored on the last
    // line. An ASSERT added in between would return early and leave the changed system to later
    // tests.
    const int16_t system = prefs.UnitSystem;
    prefs.UnitSystem = 1;
    const struct {
        const char* unit;
        const char* diameter;
    } cases[] = {{"mm", "250"}, {"inches", "250"}, {"psia", "Unspecified"}};
    for (const auto& c : cases) {
        TestScript script;
        CompressorDialog owner;
        CJctCompressor comp;
        addConfig(comp, -1.0f, 250.0f, c.unit);
        comp.CurrentConfig = 1;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([&c](CurveFitConfigurationForm& f) {
            EXPECT_EQ(f.CMB_ImpellerDia.text(), c.diameter) << c.unit;
            // The comparison goes through std::string because comparing two char pointers would
            // compare addresses. The unit is checked only where a diameter is shown.
            if (std::string(c.diameter) != "Unspecified") {
                EXPECT_EQ(f.CMB_ImpellerDiaUnits.text(), c.unit);
            }
            f.BTN_Cancel.user().click();
        });
        form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    }
    prefs.UnitSystem = system;
}

// Draws the combined graph with and without an efficiency curve. The right axis title and the
// overlay legend must stay empty when there is no second curve.
TEST(CurveFitCompressorMode, TheCombinedGraphNumbersItsLegendAndTheSecondAxisAppearsWithEfficiencyData) {
    for (bool efficiency : {true, false}) {
        TestScript script;
        CompressorDialog owner;
        CJctCompressor comp;
        CCompressorConfiguration& cfg = addConfig(comp, -1.0f, -1.0f, "None");
        if (efficiency) {
            cfg.NumEffCurveFitConsts = 2;
            cfg.EffCurveFitConstant(0, 60.0f);
            cfg.EffCurveFitConstant(1, 0.5f);
        }
        comp.PressureType = 1;
        comp.CurrentConfig = 1;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([efficiency](CurveFitConfigurationForm& f) {
            f.TAB_Data.user().choose(2);  // the combined graph
            // The stored constants come without raw data points, so the axis maximum is typed in
            // before drawing.
            f.TXT_MaxAxisValue[0].user().type("100");
            f.BTN_Graph[0].user().click();
            platform::graph::Graph& g = f.GRA_Curve[0];
            // Selects the first data set, so the legend text read next is that of the pressure
            // curve.
            g.ThisSet(1);
            EXPECT_EQ(g.LegendText(), "dP");
            EXPECT_EQ(g.OverlayLegendText, efficiency ? "Eff." : "");
            EXPECT_EQ(g.RightTitle, efficiency ? "Efficiency (" + f.CMB_EffPowerUnits.text() + ")" : "");
            f.OPT_EffPower[1].user().click();
            // The caption of tab 4 follows the choice between power and efficiency in both passes,
            // so it does not depend on there being data. The spaces around the text are part of
            // the caption and of the comparison.
            EXPECT_EQ(f.TAB_Data.tab(4).caption, "  Power Graph  ");
            f.OPT_EffPower[0].user().click();
            EXPECT_EQ(f.TAB_Data.tab(4).caption, "  Efficiency Graph  ");
            f.BTN_Cancel.user().click();
        });
        form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    }
}

namespace {

// Lists the visible tabs by number in ascending order. Tabs count from 0, unlike tree nodes and
// grid rows.
std::vector<int> shownTabs(const TabDialog& tabs) {
    std::vector<int> shown;
    for (int t = 0; t < tabs.tabs(); ++t)
        if (tabs.tab(t).visible) shown.push_back(t);
    return shown;
}

}  // namespace

// A graph's tab appears as its curve gains data and goes when the data is cleared; the combined graph needs the
// pressure curve unless the curves are kept as interpolated points.
TEST(CurveFitCompressorMode, GraphTabsFollowTheCurvesThatHaveData) {
    // Tabs 0 and 1 hold the entry and stay visible throughout; 2 is the combined graph, 3 the head
    // graph and 4 the efficiency graph. The last two cases have the same data and differ only in
    // curve type: the polynomial lacks tab 2, the interpolated points have it.
    struct Case {
        const char* name;
        const char* head[3];
        const char* efficiency[3];
        int16_t type;
        std::vector<int> tabs;
    } cases[] = {
        {"head", {"100", "90", "60"}, {"", "", ""}, CurveFitType::Polynomial, {0, 1, 2, 3}},
        {"both", {"100", "90", "60"}, {"50", "70", "60"}, CurveFitType::Polynomial, {0, 1, 2, 3, 4}},
        {"efficiency alone", {"", "", ""}, {"50", "70", "60"}, CurveFitType::Polynomial, {0, 1, 4}},
        {"efficiency points alone", {"", "", ""}, {"50", "70", "60"}, CurveFitType::InterpolatedXY, {0, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure below, since the cases share the same checks.
        SCOPED_TRACE(c.name);
        TestScript script;
        CompressorDialog owner;
        CJctCompressor comp;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& f) {
            EXPECT_EQ(shownTabs(f.TAB_Data), (std::vector<int>{0, 1}));  // nothing to draw yet
            f.LST_CurveFitType.user().choose(c.type == CurveFitType::Polynomial ? "Polynomial" : "Interpolated X-Y Data");
            const char* const flows[] = {"0", "10", "20"};
            // Blank strings leave their cells untouched, so a case without heads or efficiencies
            // really has none in the grid.
            for (int r = 0; r < 3; ++r) enter(f, r + 1, flows[r], c.head[r], c.efficiency[r]);
            f.BTN_PerformCurveFit.user().click();
            EXPECT_EQ(shownTabs(f.TAB_Data), c.tabs);

            // Goes back to the data tab, as fitting may have moved to a graph, before the clear
            // command is given.
            f.TAB_Data.user().choose(0);
            script.expectMessage("Clear all raw data and curve fit data?").answer(vbOK);
            f.ABR_Local_Click(3);
            // Clearing removes the stored fit as well as the grid data, so every graph tab
            // disappears again.
            EXPECT_EQ(shownTabs(f.TAB_Data), (std::vector<int>{0, 1}));
            f.BTN_Cancel.user().click();
        });
        form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
        EXPECT_TRUE(script.done());
    }
}

// A stored configuration opens with the graphs of the curves it holds.
TEST(CurveFitCompressorMode, AStoredConfigurationOpensWithTheGraphTabsOfItsCurves) {
    // No fit is run here: the number of constants in the stored configuration alone decides which
    // tabs open. Two efficiency constants add tab 4.
    for (bool efficiency : {false, true}) {
        TestScript script;
        CompressorDialog owner;
        CJctCompressor comp;
        CCompressorConfiguration& cfg = addConfig(comp, -1.0f, -1.0f, "None");
        if (efficiency) {
            cfg.NumEffCurveFitConsts = 2;
            cfg.EffCurveFitConstant(0, 60.0f);
            cfg.EffCurveFitConstant(1, 0.5f);
        }
        comp.CurrentConfig = 1;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([efficiency](CurveFitConfigurationForm& f) {
            EXPECT_EQ(shownTabs(f.TAB_Data), efficiency ? (std::vector<int>{0, 1, 2, 3, 4}) : (std::vector<int>{0, 1, 2, 3}));
            f.BTN_Cancel.user().click();
        });
        form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
    }
}

// The run-out flow and the user's best efficiency point are flows: their labels name the flow list's unit.
TEST(CurveFitCompressorMode, RunoutAndBepLabelsNameTheFlowUnit) {
    TestScript script;
    CompressorDialog owner;
    CJctCompressor comp;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.LBL_RawData.caption(), "Raw Data:");
        ASSERT_FALSE(f.CMB_FlowUnits.text().empty());
        EXPECT_EQ(f.LBL_RunOutUnits.caption(), f.CMB_FlowUnits.text());
        f.OPT_Flow[1].user().click();
        // The second list entry is used below, so the list must hold at least two.
        ASSERT_GE(f.CMB_FlowUnits.listCount(), 2);
        // Choosing another unit shows that both labels follow a change and do not merely match the
        // unit they opened with.
        f.CMB_FlowUnits.user().choose(f.CMB_FlowUnits.list(1));
        EXPECT_EQ(f.LBL_RunOutUnits.caption(), f.CMB_FlowUnits.list(1));
        EXPECT_EQ(f.LBL_BEPUnits.caption(), f.CMB_FlowUnits.list(1));
        // The point's unit is greyed with its box while the point is calculated.
        f.TAB_Data.user().choose(1);
        EXPECT_FALSE(f.LBL_BEPUnits.enabled());
        // Option 1 lets the user type the best efficiency point, so the box and its unit become
        // usable together; option 0 returns to the calculated point and greys the unit again.
        f.OPT_BEP[1].user().click();
        EXPECT_TRUE(f.LBL_BEPUnits.enabled());
        EXPECT_TRUE(f.TXT_BEP.enabled());
        f.OPT_BEP[0].user().click();
        EXPECT_FALSE(f.LBL_BEPUnits.enabled());
        f.BTN_Cancel.user().click();
    });
    form.ShowPumpData(owner, "Blower", comp, nullptr, kNoModelsTolerance);
}
