// The fluid property graph window.
#include "fluids/dialogs/FluidGraphForm.h"

#include <array>
#include <string>
#include <vector>

#include "fluids/FluidCatalogue.h"
#include "fluids/FluidEquations.h"
#include "foundation/AppGlobals.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "platform/print/SystemPrinter.h"
#include "platform/ui/LayoutLists.h"
#include "platform/ui/Screen.h"
#include "foundation/controls/DialogShell.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

// Values below this end the curve: the evaluation failed or left the fluid's data.
constexpr float kLowestValue = -9999.0f;

struct Choice {
    std::string symbol;
    std::string units;
    std::string yTitle;
    int16_t curveFitType = 0;
    std::array<float, 5> coefficients{};
    std::string equation;
    int16_t rawColumn = 0;
};

Choice describeChoice(const CFluid& f, int choice) {
    Choice c;
    auto polynomialOf = [&](auto coefficient) {
        for (int i = 0; i <= 4; ++i) c.coefficients[static_cast<size_t>(i)] = coefficient(i);
    };
    switch (choice) {
    case 1:
        c = {"Mu", f.ViscosityUnits, "Mu (" + f.ViscosityUnits + ")", f.ViscosityCurveFitType(), {}, f.ViscosityEquation, 2};
        polynomialOf([&](int i) { return f.ViscosityConstant(i); });
        break;
    case 2:
        c = {"Cp", f.SpecificHeatUnits, "Cp (" + f.SpecificHeatUnits + ")", f.SpecificHeatCurveFitType(), {}, f.SpecificHeatEquation, 3};
        polynomialOf([&](int i) { return f.SpecificHeatConstant(i); });
        break;
    case 3:
        c = {"kt", f.ThermalConductivityUnits, "kt (" + f.ThermalConductivityUnits + ")", f.ThermalConductivityCurveFitType(), {},
             f.ThermalConductivityEquation, 4};
        polynomialOf([&](int i) { return f.ThermalConductivityConstant(i); });
        break;
    default:
        if (choice >= 100 && choice < 200) {
            const int k = choice - 100;
            c = {"h", f.EnthalpyUnits, "Enthalpy (" + f.EnthalpyUnits + ")", f.EnthalpyCurveFitType(), {}, {}, 0};
            polynomialOf([&](int i) { return f.EnthalpyConstant(k, i); });
        } else if (choice >= 200 && choice < 300) {
            const int j = choice - 200;
            c = {"Rho", f.DensityTableUnits, "Density (" + f.DensityTableUnits + ")", f.DensityTableCurveFitType(), {}, {}, 0};
            polynomialOf([&](int i) { return f.DensityTableConstant(j, i); });
        }
        break;
    }
    return c;
}

std::string curveKindName(int16_t type) {
    switch (type) {
    case CFluid::kPolynomial: return "Polynomial";
    case CFluid::kEquation: return "General Equation";
    case CFluid::kRawData: return "X-Y Interpolated Data";
    default: return {};
    }
}

float polynomialValue(const std::array<float, 5>& c, float x) {
    float sum = 0.0f;
    float power = 1.0f;
    for (float coefficient : c) {
        sum += coefficient * power;
        power *= x;
    }
    return sum;
}

// "Show Origin" checked draws the y axis from zero.
auto yAxisStyleOf(const CheckBox& showOrigin) {
    return showOrigin.value() == vbChecked ? platform::graph::kAxisIncludeOrigin : platform::graph::kAxisAuto;
}

}  // namespace

FluidGraphForm::FluidGraphForm() : Form("FluidGraphForm", "Graph Parameter") {
    CHK_YAxisStyle.setCaption("&Show Origin");
    CHK_YAxisStyle.setValue(vbChecked);
    BTN_Print.setCaption("&Print Graph");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    CHK_YAxisStyle.setTabIndex(0);
    BTN_Print.setTabIndex(1);
    BTN_Close.setTabIndex(2);
    // The fluid, the data and the formula over the graph, the formula's constants on one line.
    std::vector<LayoutNode> constants;
    for (int i = 3; i <= 7; ++i) constants.push_back(item(LBL_Text[i], 1800, -1));
    declareLayout(*this, column({wide(item(LBL_Text[0]), 9000), wide(item(LBL_Text[1]), 9000), wide(item(LBL_Text[2]), 9000),
                                 row(std::move(constants)), grow(item(GRA_Curve, 9000, 5400)),
                                 row({item(CHK_YAxisStyle), item(BTN_Print), grow(space(0, 0), true, false),
                                      buttons({&BTN_Close})})}));

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    CHK_YAxisStyle.on(Event::Click, [this](EventArgs&) { CHK_YAxisStyle_Click(); });
    BTN_Print.on(Event::Click, [this](EventArgs&) { BTN_Print_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
}

void FluidGraphForm::Form_Load() {
    for (int i : LBL_Text.indexes()) LBL_Text[i].setCaption("");
    GRA_Curve.GraphType = platform::graph::kGraphLine;
    GRA_Curve.GraphStyle = platform::graph::kStyleLines;
    CommonControls::CenterFormOnMain(*this);
}

bool FluidGraphForm::DrawGraph(const CFluid& fluid, int choice) {
    LBL_Text[0].setCaption(fluid.Fluidname);
    GRA_Curve.DataReset(platform::graph::kResetAll);
    GRA_Curve.NumSets(1);

    const bool temperature = fluid.IndependentVariableType == 0;
    const std::string x = temperature ? "Temperature (" + fluid.TemperatureUnits + ")"
                                      : FLUID::GetIndependentVariableName(fluid.IndependentVariableType, 1, 0) + " (%)";
    const std::string s = temperature ? "T" : "Solids";
    const Choice c = describeChoice(fluid, choice);

    LBL_Text[1].setCaption(curveKindName(c.curveFitType) + ", " + c.symbol + " (" + c.units + ") vs. " + x);
    if (c.curveFitType == CFluid::kPolynomial) {
        LBL_Text[2].setCaption(c.symbol + "(" + s + ") = a + b" + s + " + c" + s + "^2 + d" + s + "^3 + e" + s + "^4");
        static constexpr const char* kLetters[] = {"a: ", "b: ", "c: ", "d: ", "e: "};
        for (int i = 0; i <= 4; ++i)
            LBL_Text[3 + i].setCaption(kLetters[i] + CommonNumbers::textOfSingle(c.coefficients[static_cast<size_t>(i)]));
    } else if (c.curveFitType == CFluid::kEquation) {
        if (choice == 1) LBL_Text[2].setCaption("Mu(T) = " + c.equation);
        if (choice == 2) LBL_Text[2].setCaption("Cp(T) = " + c.equation);
        if (choice == 3) LBL_Text[2].setCaption("kt(" + s + ") = " + c.equation);
    }
    GRA_Curve.LeftTitle = c.yTitle;
    GRA_Curve.BottomTitle = x;
    GRA_Curve.XAxisStyle = platform::graph::kAxisUser;
    GRA_Curve.XAxisMin = fluid.MinTemp;
    GRA_Curve.XAxisMax = fluid.MaxTemp;

    const int intervals = FoundationState().MaxDataPointsInTables > 0 ? FoundationState().MaxDataPointsInTables : 50;
    const int points = intervals + 1;
    const float step = (fluid.MaxTemp - fluid.MinTemp - 0.000001f) / static_cast<float>(intervals);
    std::vector<float> xs;
    std::vector<float> ys;
    float xValue = fluid.MinTemp;
    float y = 0.0f;
    // Never more than the points of the graph: a step too small to move x in single precision would
    // otherwise never reach the end of the range.
    while (static_cast<int>(xs.size()) < points && (step >= 0 ? xValue <= fluid.MaxTemp : xValue >= fluid.MaxTemp)) {
        switch (c.curveFitType) {
        case CFluid::kRawData:
            y = fluid.RawDataSet() ? fluid.RawDataSet()->GetInterpolatedValue(xValue, c.rawColumn, true, false) : 0.0f;
            break;
        case CFluid::kPolynomial: y = polynomialValue(c.coefficients, xValue); break;
        case CFluid::kEquation: y = FluidEquations::EvaluateEquation(c.equation, xValue); break;
        default: y = 0.0f; break;
        }
        if (y < kLowestValue) break;
        xs.push_back(xValue);
        ys.push_back(y);
        xValue += step;
    }
    while (static_cast<int>(xs.size()) < points) {
        xs.push_back(xValue);
        ys.push_back(y);
    }

    // The axis follows the box as it stands: it starts checked, so the first drawing includes the origin.
    YAxisStyleFromShowOrigin();
    GRA_Curve.NumPoints(points);
    GRA_Curve.AutoInc = false;
    GRA_Curve.ThisSet(1);
    for (int i = 1; i <= points; ++i) {
        GRA_Curve.ThisPoint(i);
        GRA_Curve.XPosData(xs[static_cast<size_t>(i - 1)]);
        GRA_Curve.GraphData(ys[static_cast<size_t>(i - 1)]);
    }
    if (!(y > kLowestValue)) return false;
    GRA_Curve.DrawMode(platform::graph::kDrawDraw);
    return true;
}

void FluidGraphForm::YAxisStyleFromShowOrigin() { GRA_Curve.YAxisStyle = yAxisStyleOf(CHK_YAxisStyle); }

void FluidGraphForm::CHK_YAxisStyle_Click() {
    YAxisStyleFromShowOrigin();
    GRA_Curve.DrawMode(platform::graph::kDrawDraw);
}

void FluidGraphForm::BTN_Print_Click() {
    GRA_Curve.DrawMode(platform::graph::kDrawPrint);
    platform::print::SystemPrinter& printer = platform::print::Printer();
    printer.FontSize(7);
    bool first = true;
    for (int i = 0; i <= 7; ++i) {
        const std::string& line = LBL_Text[i].caption();
        if (line.empty()) continue;
        if (first) printer.CurrentY(720);
        first = false;
        printer.CurrentX(720);
        printer.Print(line);
    }
    printer.EndDoc();
    screen().setMousePointer(vbDefault);
}

void FluidGraphForm::BTN_Close_Click() { Unload(); }
