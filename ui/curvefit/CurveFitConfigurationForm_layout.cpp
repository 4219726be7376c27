// The curve-fit window's layout and what each mode shows of it. The compressor's configurations stand at the
// left; over the tabs what describes the curve (the configuration, or the material's temperature range) and the
// units of its axes; the data tab puts the table at the left and the fit at the right, each graph has a tab of its
// own with its buttons below it.
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {

constexpr int kGraphWidth = 6600;
constexpr int kGraphHeight = 3900;
constexpr int kListWidth = 3000;
constexpr int kUnitWidth = 1500;
// Two entries and the list's own edges, as the toolkit draws them.
constexpr int kShortListHeight = 810;

}  // namespace

void CurveFitConfigurationForm::layOutDialog() {
    LayoutNode configurations = column({frame(FRM_ConfigurationMethod, each(OPT_ConfigurationMethod)),
                                        item(LBL_ConfigsDefined), item(TVW_PumpConfigs, kListWidth, 4800),
                                        row({item(BTN_Create), item(BTN_Delete)})});
    configurations.growX = false;
    LayoutNode described = row({frame(FRM_Optional, {field(LBL_ConfigName, TXT_ConfigName),
                                                     field(LBL_RPM, CMB_RPM),
                                                     field(LBL_ImpellerDia, CMB_ImpellerDia, &CMB_ImpellerDiaUnits)}),
                                column({field(LBL_Name, TXT_Name),
                                        frame(FRM_Independent, {field(LBL_MaxTemp, TXT_MaxTemp),
                                                                field(LBL_MinTemp, TXT_MinTemp),
                                                                item(CMB_TemperatureUnits)})}),
                                item(GRD_ParameterUnits, 3600, 900)});
    LayoutNode units = row({frame(FRM_Flow, {row({column(each(OPT_Flow)), item(CMB_FlowUnits)})}),
                            frame(FRM_PressureParameters, {row({column(each(OPT_Pressure)), item(CMB_PressureUnits)})}),
                            frame(FRM_EffPower, {row({column(each(OPT_EffPower)), item(CMB_EffPowerUnits)})})});

    std::vector<LayoutNode> pages;
    pages.push_back(column(
        {row({column({row({item(LBL_RawData), grow(space(0, 0), true, false), item(LBL_OptionalData),
                                 item(BTN_CreateQuadratic)}),
                            item(GRD_Data, 3600, 3900),
                      item(BTN_EditGrid)}),
              column({item(LBL_CurveFitType), item(LST_CurveFitType, kListWidth, kShortListHeight),
                      field(LBL_CurveOrder, CMB_CurveOrder), item(LBL_CurveFitComponents),
                      item(LST_CurveFitComponents, kListWidth, kShortListHeight), item(BTN_PerformCurveFit),
                      item(GRD_Constants, kListWidth, 1650), item(IMG_Equation, kListWidth, 600)})})}));
    // The unit labels read the flow list's unit, which is chosen after the layout: they keep room for the longest.
    pages.push_back(column({frame(FRM_Runout, {row({item(TXT_RunoutFlowRate), item(LBL_RunOutUnits, kUnitWidth, -1)})}),
                            frame(FRM_BEP, {item(OPT_BEP[0]), row({item(OPT_BEP[1]), item(TXT_BEP),
                                                                   item(LBL_BEPUnits, kUnitWidth, -1)})}),
                            frame(FRM_PipeDensity, {row({item(TXT_MaterialDensity), item(CMB_MaterialDensityUnits)}),
                                                    item(BTN_DensityConversion)})}));
    for (int g : GRA_Curve.indexes()) {
        std::vector<LayoutNode> under;
        if (TXT_MaxAxisValue.exists(g)) under.push_back(field(LBL_MaxAxisValue[g], TXT_MaxAxisValue[g]));
        if (BTN_Graph.exists(g)) under.push_back(item(BTN_Graph[g]));
        under.push_back(item(BTN_PrintGraph[g]));
        under.push_back(item(BTN_CustomGraph[g]));
        pages.push_back(column({item(GRA_Curve[g], kGraphWidth, kGraphHeight), row(std::move(under))}));
    }
    declareLayout(*this, column({row({std::move(configurations),
                                      column({std::move(described), std::move(units), tabs(TAB_Data, std::move(pages)),
                                              row({item(LBL_ConfigurationStatus, 5400, 510), item(BTN_Accept)})})}),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}

void CurveFitConfigurationForm::ShowConfigurationTree(bool shown) {
    for (Control* c : std::initializer_list<Control*>{&LBL_ConfigsDefined, &TVW_PumpConfigs, &BTN_Create, &BTN_Delete})
        c->setVisible(shown);
}

void CurveFitConfigurationForm::ShowPartsOfMode(CurveFitMode mode) {
    const bool compressor = mode == CurveFitMode::Compressor;
    const bool properties = mode == CurveFitMode::PipeMaterial || mode == CurveFitMode::Insulation;
    ShowConfigurationTree(false);
    for (Control* c : std::initializer_list<Control*>{&FRM_ConfigurationMethod, &FRM_Optional, &FRM_EffPower,
                                                       &FRM_Runout, &FRM_BEP, &BTN_Accept})
        c->setVisible(compressor);
    for (Control* c : std::initializer_list<Control*>{&FRM_Independent, &FRM_PipeDensity, &GRD_ParameterUnits})
        c->setVisible(properties);
    FRM_Flow.setVisible(!properties);
    FRM_PressureParameters.setVisible(!properties);
    // Only a loss curve may take the velocity or the Reynolds number as its flow parameter.
    OPT_Flow[2].setVisible(mode == CurveFitMode::JunctionLoss);
    OPT_Flow[3].setVisible(mode == CurveFitMode::JunctionLoss);
    LBL_Name.setVisible(mode == CurveFitMode::Insulation);
    TXT_Name.setVisible(mode == CurveFitMode::Insulation);
    for (int i : TXT_MaxAxisValue.indexes()) {
        TXT_MaxAxisValue[i].setVisible(!properties);
        LBL_MaxAxisValue[i].setVisible(!properties);
        BTN_Graph[i].setVisible(!properties);
    }

    // The graph tabs of the compressor's curves and of the material's properties follow their data (the opening
    // operations show those that have some); a single curve's graph tab stands from the opening.
    std::vector<std::string> captions;
    std::vector<int> shown;
    auto single = [&](const char* subject) {
        captions = {std::string("  ") + subject + " &Data  ", "", "", std::string("  ") + subject + " &Graph  "};
        shown = {0, 3};
    };
    switch (mode) {
        case CurveFitMode::Compressor:
            captions = {"  Compressor/Fan &Data  ", "  O&ptional Data  ", "  Combined &Graph  ",
                        std::string("  ") + (SelectedPressureOption() == 0 ? "Head Rise" : "Pressure Rise") + " Graph  ",
                        std::string("  ") + (OPT_EffPower[1].value() ? "Power" : "Efficiency") + " Graph  "};
            shown = {0, 1};
            break;
        case CurveFitMode::PipeMaterial:
        case CurveFitMode::Insulation:
            captions = {mode == CurveFitMode::PipeMaterial ? "  Material Property &Data  " : "  Insulation Property &Data  ",
                        "  Density &Data  ", "  Thermal Conductivity  "};
            shown = {0, 1};
            break;
        case CurveFitMode::HeatRate: single("Heat Rate"); break;
        case CurveFitMode::ReliefValveCv: single("Cv"); break;
        default: single("Junction"); break;
    }
    for (int t = 0; t < TAB_Data.tabs(); ++t) {
        if (t < static_cast<int>(captions.size()) && !captions[static_cast<std::size_t>(t)].empty())
            TAB_Data.setTabCaption(t, captions[static_cast<std::size_t>(t)]);
        TAB_Data.setTabVisible(t, std::find(shown.begin(), shown.end(), t) != shown.end());
    }
    TAB_Data.setTab(0);
}
