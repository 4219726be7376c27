// The "Graph Parameter" window: one property of a library fluid drawn over the fluid's range of its
// independent variable, with caption lines naming the fluid, the data and the fitted formula.
#pragma once

#include "fluids/CFluid.h"
#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

class FluidGraphForm : public platform::ui::Form {
public:
    FluidGraphForm();

    // Fills the caption lines and computes the curve of a graph choice (1 viscosity, 2 specific heat,
    // 3 thermal conductivity, 100 + k enthalpy curve k, 200 + j density-table curve j). False when a value
    // below -9999 ended the computation: there is nothing to show.
    bool DrawGraph(const CFluid& fluid, int choice);

    // The y axis as "Show Origin" asks: from zero when it is checked (it starts checked), else fitted to the curve.
    void YAxisStyleFromShowOrigin();

    // The curve stands on the window: a graph control of the form, not a picture drawn only for printing.
    platform::graph::Graph GRA_Curve{this, "GRA_Curve"};
    platform::ui::ControlArray<platform::ui::Label> LBL_Text{this, "LBL_Text", {0, 1, 2, 3, 4, 5, 6, 7}};
    platform::ui::CheckBox CHK_YAxisStyle{this, "CHK_YAxisStyle"};
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};

private:
    void Form_Load();
    void CHK_YAxisStyle_Click();
    void BTN_Print_Click();
    void BTN_Close_Click();
};
