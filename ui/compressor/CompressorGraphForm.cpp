/*
 * Shows a modal window that plots a compressor's pressure curve against flow, with an optional
 * power or efficiency overlay and a marker at the operating point. ShowForm loads the form, has
 * DrawCompressorCurves fill the graph control, then displays it. The drawing step first settles
 * the units and one multiplier each for flow, pressure and power, and everything taken from the
 * compressor configuration passes through these. The buttons act on the same graph control, so
 * they print, copy or customize whatever was last drawn.
 */
#include "ui/compressor/CompressorGraphForm.h"

#include "units/ParameterUnitPreferences.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "model/compressors/CJctCompressor.h"
#include "ui/common/GRAPHICS.h"
#include "units/UnitCatalogue.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>

using namespace platform;
using namespace platform::ui;

CompressorGraphForm::CompressorGraphForm() : Form("CompressorGraphForm", "Compressor/Fan Curve") {
    BTN_PrintGraph.setCaption("&Print");
    BTN_Copy.setCaption("Cop&y");
    BTN_CustomGraph.setCaption("Customize &Graph...");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    BTN_PrintGraph.on(Event::Click, [this](EventArgs&) { GRA_Compressor.DrawMode(graph::kDrawPrint); });
    BTN_Copy.on(Event::Click, [this](EventArgs&) { GRA_Compressor.DrawMode(graph::kDrawCopy); });
    BTN_CustomGraph.on(Event::Click, [this](EventArgs&) { GRA_Compressor.CustomizeDialog(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    on(Event::Unload, [this](EventArgs&) {
        // Focus returns to the main form only if one exists, is loaded and is not this form.
        if (Form* main = mainForm(); main && main != this && main->isLoaded()) main->SetForeground();
    });
}

// The limit of 80 leaves out the line break. The two prefixes take 29 characters, so both lines
// appear only while the names total 51 or fewer; otherwise the operating pump line is dropped and
// the first is cut at 80.
std::string CompressorGraphForm::GraphTitle(const std::string& customName, const std::string& operatingPump) {
    const std::string first = "Custom Pump: " + customName;
    const std::string second = "Operating Pump: " + operatingPump;
    if (first.size() + second.size() <= 80) return first + "\n" + second;
    return first.substr(0, 80);
}

void CompressorGraphForm::ShowForm() {
    Load();
    DrawCompressorCurves();
    GRA_Compressor.DrawMode(graph::kDrawDraw);
    Show(vbModal);
}

void CompressorGraphForm::DrawCompressorCurves() {
    // With no compressor or no current configuration the method returns before touching the graph,
    // and ShowForm still opens the window.
    if (!Compressor) return;
    CJctCompressor& comp = *Compressor;
    const CCompressorConfiguration* cfg = comp.CompConfig(comp.CurrentConfig);
    if (!cfg) return;
    const int points = std::max<int>(2, FoundationState().MaxDataPointsInTables + 1);
    const bool compressorMass = comp.FlowType == 1;
    // Source 1 plots in the compressor's own units, so the flow kind follows the compressor;
    // otherwise it follows the operating point.
    const bool plotMass = ParameterSource == 1 ? compressorMass : OperatingFlowType == 1;
    std::string flowUnit = comp.FlowUnits, pressureUnit = comp.PressureUnits, powerUnit = comp.PowerUnits;
    double flowFactor = 1.0, pressureFactor = 1.0, powerFactor = 1.0;
    if (ParameterSource == 0) {
        // The user's preferred units, or the family's English default where the preferences name none.
        auto preferred = [](int family) {
            const std::string unit = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
            return unit.empty() ? UnitCatalogue::Families()[static_cast<size_t>(family)].DefaultEnglish : unit;
        };
        flowUnit = preferred(plotMass ? Units::MassFlowRateUnits : Units::VolumetricFlowRateUnits);
        pressureUnit = preferred(Units::PressureDifferentialUnits);
        powerUnit = preferred(comp.PowerType == 1 ? Units::PowerUnits : Units::PercentFractionalUnits);
        // Converting the value 1 yields a plain multiplier, which works only for units that share
        // a zero point.
        pressureFactor = Units::ConvertPressure(1.0f, comp.PressureUnits, pressureUnit);
        // Between mass and volumetric flow through lbm/sec and ft3/sec and the operating density.
        const int fromFamily = compressorMass ? Units::MassFlowRateUnits : Units::VolumetricFlowRateUnits;
        const char* base = compressorMass ? "lbm/sec" : "ft3/sec";
        double toBase = Units::GetUnitConversionFactor(fromFamily, comp.FlowUnits, base);
        // Mass flow divided by density gives volume flow: 10 lbm/sec at 0.05 lbm/ft3 becomes 200
        // ft3/sec. The next line does the reverse.
        if (compressorMass && !plotMass) toBase = OperatingDensity > 0.0f ? toBase / OperatingDensity : 0.0;
        if (!compressorMass && plotMass) toBase *= OperatingDensity;
        flowFactor = toBase * Units::GetUnitConversionFactor(plotMass ? Units::MassFlowRateUnits : Units::VolumetricFlowRateUnits,
                                                             plotMass ? "lbm/sec" : "ft3/sec", flowUnit);
        powerFactor = Units::GetUnitConversionFactor(comp.PowerType == 1 ? Units::PowerUnits : Units::PercentFractionalUnits,
                                                     comp.PowerUnits, powerUnit);
    }
    float xMax = static_cast<float>(cfg->MaxGraphX * flowFactor);
    float xMin = 0.0f;
    // Zero here means that no runout flow is given.
    const float cutOff = cfg->RunoutFlow > 0.0f ? static_cast<float>(cfg->RunoutFlow * flowFactor) : 0.0f;
    graph::Graph& g = GRA_Compressor;
    g.DrawMode(graph::kDrawClear);
    g.DataReset(graph::kResetAll);
    g.NumSets(2);
    g.NumPoints(points);
    const bool effData = cfg->EfficiencyDataExistsInSet(RawData);
    g.OverlayUsed = effData;
    g.OverlaySymbolsOnly = false;
    g.AutoInc = false;
    g.ThisSet(1);
    g.SymbolData(graph::kSymbolNone);
    // Rescales polynomial coefficients so the curve accepts plotted flow directly: term i is
    // multiplied by the y factor and divided by flowFactor to the power i. With flow factor 2 and
    // y factor 3, 10 + 4Q becomes 30 + 6q; Q = 5 gives 30, and q = 10 gives 90, which is 30 times
    // 3.
    auto scaled = [&](auto get, int16_t n, double yFactor) {
        std::vector<float> c;
        for (int16_t i = 0; i < n; ++i) c.push_back(static_cast<float>(get(i) * yFactor / std::pow(flowFactor, i)));
        return c;
    };
    if (cfg->CurveFitType == 1) {
        const auto c = scaled([&](int16_t i) { return cfg->CurveFitConstant(i); }, cfg->NumCurveFitConsts, pressureFactor);
        GRAPHICS::PlotCurveFitLine(g, 1, cfg->NumCurveFitConsts, c, xMax, xMin, points, false, cutOff);
    } else if (cfg->CurveFitType == 2) {
        // Raw points are not a polynomial, so the plain factors are handed over instead of
        // rescaled coefficients.
        GRAPHICS::PlotRawDataSet(g, RawData, 1, false, static_cast<float>(flowFactor), static_cast<float>(pressureFactor));
    }
    // Taken before the overlay is plotted, so the peak sizes the marker's vertical line from the
    // pressure curve.
    double largestY = 0.0;
    for (int i = 1; i <= g.NumPoints(); ++i) {
        g.ThisPoint(i);
        largestY = std::max(largestY, g.GraphData());
    }
    // The operating point: lines from the left and from below meeting at it.
    const double span = cutOff > 0.0f ? cutOff : xMax;
    g.ThisSet(2);
    g.SymbolData(graph::kSymbolNone);
    // OperatingFlow and OperatingPressure get no factor here, so they must already be in the
    // plotted units. With a span of 1000 and a peak of 200, the marker starts 30 to the left and
    // ends 10 below the point.
    const double xs[] = {OperatingFlow - 0.03 * span, OperatingFlow, OperatingFlow};
    const double ys[] = {OperatingPressure, OperatingPressure, OperatingPressure - 0.05 * largestY};
    for (int i = 1; i <= g.NumPoints(); ++i) {
        g.ThisPoint(i);
        if (i <= 3) {
            g.XPosData(xs[i - 1]);
            g.GraphData(ys[i - 1]);
        }
        // Both sets share one point count, so set 2 hides everything past its three marker points.
        g.PointHidden(i > 3);
    }
    g.ThisSet(1);
    if (effData) {
        if (cfg->EffCurveFitType == 1) {
            const auto c = scaled([&](int16_t i) { return cfg->EffCurveFitConstant(i); }, cfg->NumEffCurveFitConsts,
                                  powerFactor);
            // Separate limits keep xMax out of this call, since it still selects the axis number
            // format below.
            float effMax = static_cast<float>(cfg->MaxGraphX * flowFactor), effMin = 0.0f;
            GRAPHICS::PlotCurveFitLine(g, 1, cfg->NumEffCurveFitConsts, c, effMax, effMin, points, true, cutOff);
        } else if (cfg->EffCurveFitType == 2) {
            GRAPHICS::PlotRawDataSet(g, RawData, 2, true, static_cast<float>(flowFactor), static_cast<float>(powerFactor));
        }
        g.RightTitle = std::string(comp.PowerType == 1 ? "Power" : "Efficiency") + " (" + powerUnit + ")";
        g.OverlayLegendText = comp.PowerType == 1 ? "Power" : "Eff.";
    }
    g.GraphTitle = GraphTitle(CustomName, OperatingPumpText);
    g.LabelXFormat = GRAPHICS::GetAxisNumberFormat(xMax);
    g.BottomTitle = std::string(plotMass ? "Mass Flow Rate" : "Volumetric Flow Rate") + " (" + flowUnit + ")";
    g.LeftTitle = std::string(comp.PressureType == 0 ? "Head" : "Pressure") + " (" + pressureUnit + ")";
    g.ThisSet(1);
    g.LegendText(comp.PressureType == 0 ? "dH" : "dP");
}
