// The System Properties dialog changing the fluid of the model's boundary junctions.
#include "model/junctions/views/JunctionFluidNames.h"

#include <gtest/gtest.h>

#include "fluids/dialogs/SystemPropertiesForm.h"
#include "fluids/dialogs/SystemPropertiesFormTestSupport.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "fluids/SystemProperties.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctTestSupport.h"
#include "platform/ui/TestScript.h"
#include "model/junctions/JunctionsState.h"

namespace {

class JunctionFluidsDialog : public dialogs_test::DialogTest {
protected:
    JunctionFluidsDialog() {
        const int16_t types[] = {code(JctTypeCode::Branch), code(JctTypeCode::AssignedFlow), code(JctTypeCode::Tank)};
        junctions.Junctions.assign(4, nullptr);
        for (int16_t i = 1; i <= 3; ++i) {
            auto jct = std::make_shared<CJctCommon>();
            jct->SetLoadFlagForObj(true);
            jct->InitializeJctType(types[i - 1]);
            jct->Number(i);
            jct->JctIndex(i);
            jct->SetLoadFlagForObj(false);
            junctions.Junctions[static_cast<size_t>(i)] = jct;
        }
        junctions.NumJcts = 3;
    }
    // The junctions of the dialog's model, which the view is handed.
    JunctionsModelModuleState junctions;
    // The system properties of the same model, which the dialog edits.
    SystemPropertiesRecord properties;
    // Its unit families, whose units the dialog's lists offer.
    Units::UnitsModelModuleState units = builtFamilies();
    static Units::UnitsModelModuleState builtFamilies() {
        Units::UnitsModelModuleState families;
        Units::BuildUnitFamilies(families);
        return families;
    }
    template <class T>
    T& at(int index) {
        return *dynamic_cast<T*>(junctions.Junctions[static_cast<size_t>(index)]->SpecificJunctionType());
    }
    void openAndPressOK() {
        script.onModal<SystemPropertiesForm>([](SystemPropertiesForm& form) { form.BTN_OK.user().click(); });
        SystemPropertiesForm form(properties, units);
        form.Show(platform::ui::vbModal);
        if (form.isLoaded()) form.Unload();
    }

    FakePipes pipes;
    JunctionFluidNames names{junctions};
    platform::ui::TestScript script;

private:
    JctTypeFactory::Scoped branchMaker_{code(JctTypeCode::Branch), &MakeJctBranch};
    JctTypeFactory::Scoped flowMaker_{code(JctTypeCode::AssignedFlow), &MakeJctFlowKnown};
    JctTypeFactory::Scoped tankMaker_{code(JctTypeCode::Tank), &MakeJctTank};
    Link<JctPipeAccess>::Scoped pipesLink_{&pipes};
    Link<SystemPropertiesFormLinks::ModelJunctions>::Scoped namesLink_{&names};
};

}  // namespace

TEST_F(JunctionFluidsDialog, WithoutFluidsTheBoundaryJunctionsLoseTheirFluid) {
    at<CJctBranch>(1).Fluidname = "Methane";
    at<CJctFlowKnown>(2).Fluidname = "Methane";
    at<CJctTank>(3).Fluidname = "Methane";
    junctions.Junctions[2]->Defined = true;
    openAndPressOK();
    EXPECT_EQ(at<CJctBranch>(1).Fluidname, "None");
    EXPECT_EQ(at<CJctFlowKnown>(2).Fluidname, "None");
    EXPECT_EQ(at<CJctTank>(3).Fluidname, "None");
    EXPECT_FALSE(junctions.Junctions[2]->Defined);
}
