#include "ui/shell/ShellLinks.h"

#include <gtest/gtest.h>

#include "model/junctions/CJctCommon.h"
#include "platform/ui/Form.h"
#include "ui/common/CostApplicationLink.h"

namespace shellcostapplication {

class RecordedOpenings : public CostApplication {
public:
    std::vector<std::pair<int32_t, int16_t>> openings;
    void SetupForm(const Model&, int32_t objectType, int16_t objectIndex) override { openings.emplace_back(objectType, objectIndex); }
};

// A junction dialog's Cost Application button opens the manager for the scratch junction; without a manager nothing
// opens.
TEST(ShellCostApplication, AJunctionDialogOpensTheManagerForTheScratchJunction) {
    SHELL::DialogServices services;
    platform::ui::Form dialog("JunctionForm");
    CJctCommon scratch;
    services.ShowCostApplication(OpenModel(), dialog, 1, scratch);
    RecordedOpenings manager;
    Link<CostApplication>::Scoped link(&manager);
    services.ShowCostApplication(OpenModel(), dialog, 1, scratch);
    EXPECT_EQ(manager.openings, (std::vector<std::pair<int32_t, int16_t>>{{1, 0}}));
}

}  // namespace shellcostapplication
