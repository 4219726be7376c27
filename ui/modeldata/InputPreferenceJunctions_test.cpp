#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/junctions/BoundaryTestSupport.h"
#include "files/Model.h"
#include "platform/ui/Script.h"
#include "platform/ui/WindowSystem.h"
#include "ui/modeldata/InputPreferenceForm.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

class InputPreferenceJunctionsTest : public testsupport::OnTheDocumentsModel<BoundaryTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    InputPreferenceJunctionsTest() {
        CreateTemplateJct();
        JunctionsProgramState().TemplateJct->SetMDDefaults();
    }
    void open(bool withJunctions) {
        if (withJunctions) {
            model.JunctionList().NumJctsOfType[static_cast<size_t>(code(JctTypeCode::Branch))] = 2;
            model.JunctionList().NumJctsOfType[static_cast<size_t>(code(JctTypeCode::Tank))] = 1;
        }
        form.Load();
        form.setVisible(true);
        form.LoadScenarioFormat();
    }
    const std::vector<int16_t>& columns(JctTypeCode type) const { return JunctionsProgramState().TemplateJct->TypedObject(code(type))->MDParams(); }
    static bool has(const std::vector<int16_t>& codes, int32_t c) {
        return std::find(codes.begin(), codes.end(), static_cast<int16_t>(c)) != codes.end();
    }

    platform::ui::Script script;
    InputPreferenceForm form{OpenModel()};
};

// The window system hears of every close: a window on screen ends its modal loop when told the form was hidden.
class HeardHidden : public platform::ui::WindowSystem {
public:
    void formHidden(platform::ui::Form&) override { ++hidden; }
    void formUnloaded(platform::ui::Form&) override { ++hidden; }
    int hidden = 0;
};

// Opened as the View menu opens it (loaded and shown, nothing more), the window lists the pipe parameters, the
// junction types of the model and the first type's parameters; Escape and Cancel close it on screen.
TEST_F(InputPreferenceJunctionsTest, OpenedItListsEveryParameterAndEscapeOrCancelClosesIt) {
    model.JunctionList().NumJctsOfType[static_cast<size_t>(code(JctTypeCode::Branch))] = 2;
    auto heard = std::make_shared<HeardHidden>();
    auto previous = platform::ui::setWindowSystem(heard);
    for (const char* close : {"Escape", "Cancel"}) {
        SCOPED_TRACE(close);
        heard->hidden = 0;
        InputPreferenceForm control(OpenModel());
        int pipeParameters = 0, types = 0, jctParameters = 0;
        script.onModal<InputPreferenceForm>([&](InputPreferenceForm& f) {
            pipeParameters = f.LST_PipeInputs.listCount();
            types = f.CMB_JunctionTypes.listCount();
            jctParameters = f.LST_JctInputs.listCount();
            if (std::string(close) == "Escape") f.user().pressEscape();
            else f.BTN_Cancel.user().click();
        });
        control.Load();
        control.Show(platform::ui::vbModal);
        EXPECT_GT(pipeParameters, 10);
        EXPECT_EQ(types, 1);
        EXPECT_GT(jctParameters, 2);
        EXPECT_TRUE(control.Cancelled);
        EXPECT_FALSE(control.visible());
        EXPECT_EQ(heard->hidden, 1);
        control.Unload();
    }
    platform::ui::setWindowSystem(previous);
}

TEST_F(InputPreferenceJunctionsTest, ChoosingAnotherTypeAppliesTheListShownSoFar) {
    open(true);
    ASSERT_EQ(form.CMB_JunctionTypes.listCount(), 2);
    EXPECT_EQ(form.CMB_JunctionTypes.itemData(0), code(JctTypeCode::Branch));
    platform::ui::ListBox& list = form.LST_JctInputs;
    ASSERT_GT(list.listCount(), 2);
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, i == 1);
    const int32_t kept = list.itemData(1);
    const std::vector<int16_t> tank = columns(JctTypeCode::Tank);
    form.CMB_JunctionTypes.setListIndex(1);
    form.CMB_JunctionTypes.user().click();
    EXPECT_EQ(columns(JctTypeCode::Branch), (std::vector<int16_t>{static_cast<int16_t>(kept)}));
    EXPECT_EQ(columns(JctTypeCode::Tank), tank);  // untouched until applied
}

TEST_F(InputPreferenceJunctionsTest, SetCommonCarriesTheCommonEntriesToEveryType) {
    open(true);
    platform::ui::ListBox& list = form.LST_JctInputs;
    int shown = -1;
    for (int i = 0; i < list.listCount() && shown < 0; ++i)
        if (list.selected(i)) shown = i;
    ASSERT_GE(shown, 0);
    ASSERT_LT(shown, 12);  // one of the entries common to every type
    const int32_t dropped = list.itemData(shown);
    list.setSelected(shown, false);
    form.BTN_SetCommon.user().click();
    EXPECT_FALSE(has(columns(JctTypeCode::Tank), dropped));
    EXPECT_FALSE(has(columns(JctTypeCode::Bend), dropped));
    EXPECT_FALSE(has(columns(JctTypeCode::Branch), dropped));
}

TEST_F(InputPreferenceJunctionsTest, WithoutJunctionsTheJunctionControlsAreDisabled) {
    open(false);
    EXPECT_EQ(form.CMB_JunctionTypes.listCount(), 0);
    EXPECT_FALSE(form.CMB_JunctionTypes.enabled());
    EXPECT_FALSE(form.LST_JctInputs.enabled());
    EXPECT_EQ(form.LST_JctInputs.listCount(), 0);
}

}  // namespace
