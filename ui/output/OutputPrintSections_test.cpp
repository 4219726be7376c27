#include "ui/output/OutputPrintSections.h"

#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "ui/common/OptimizerLinks.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

class OutputPrintSectionsTest : public UnitsTest {
protected:
    OutputPrintSectionsTest() { form.Show(); }
    OutputForm form{OpenModel()};
};

TEST_F(OutputPrintSectionsTest, ControlBehindEachSection) {
    struct Case {
        int16_t type, index;
        platform::ui::TabStrip* tabs;
        platform::ui::Grid* grid;
        platform::ui::ListBox* list;
        int16_t special;
    };
    const Case cases[] = {
        {2, 17, &form.TBS_OutputJunctions, form.GRD_JunctionOutput(10), nullptr, 0},
        {2, 7, &form.TBS_OutputJunctions, nullptr, nullptr, 0},
        {1, 9, &form.TBS_OutputPipes, nullptr, nullptr, 0},
        {0, 0, &form.TBS_OutputGeneral, nullptr, nullptr, -1},
        {1, 2, &form.TBS_OutputPipes, &form.GRD_PipeInternal, nullptr, -1},
        {1, 1, &form.TBS_OutputPipes, &form.GRD_PipeInternal, nullptr, 0},
        {0, 4, &form.TBS_OutputGeneral, form.GRD_Summary(1), nullptr, 0},
        {0, 14, &form.TBS_OutputGeneral, form.GRD_Summary(11), nullptr, 0},
        {0, 2, &form.TBS_OutputGeneral, nullptr, &form.LST_GeneralWarnings, 0},
        {0, 17, &form.TBS_OutputGeneral, nullptr, &form.LST_EventMessagesByTime, 0},
        {0, 20, &form.TBS_OutputGeneral, nullptr, nullptr, 0},
        {2, 3, &form.TBS_OutputJunctions, form.GRD_JctConstraints(17), nullptr, 0},
        {2, 5, &form.TBS_OutputJunctions, form.GRD_JctConstraints(0), nullptr, 0},
        {3, 0, nullptr, nullptr, nullptr, 0},
        {4, 0, nullptr, nullptr, nullptr, 0},
    };
    ASSERT_NE(form.GRD_JunctionOutput(10), nullptr);
    for (const Case& c : cases) {
        const SectionControls got = GetOutputControl(form, c.type, c.index);
        EXPECT_EQ(got.TabStrip1, c.tabs) << c.type << "," << c.index;
        EXPECT_EQ(got.Grid1, c.grid) << c.type << "," << c.index;
        EXPECT_EQ(got.List1, c.list) << c.type << "," << c.index;
        EXPECT_EQ(got.Special, c.special) << c.type << "," << c.index;
    }
}

TEST(OutputPrintFormat, ListsAndDefaults) {
    const OutputPrintFormat f;
    EXPECT_EQ(f.NumPrintFormatGeneral, 20);
    EXPECT_EQ(f.NumPrintFormatPipe, 9);
    EXPECT_EQ(f.NumPrintFormatJunction, 35);
    EXPECT_EQ(f.NumPrintFormatSpecial, 4);
    EXPECT_EQ(f.PrintFormatGeneralName(0), "Model Reference Information");
    EXPECT_EQ(f.PrintFormatGeneralControlType(0), kSectionNoControl);
    EXPECT_EQ(f.PrintFormatGeneralControlType(17), kSectionListBox);
    EXPECT_EQ(f.PrintFormatGeneralName(19), "VQK Goals");
    for (int i = 0; i < f.NumPrintFormatGeneral; ++i) EXPECT_EQ(f.PrintFormatGeneralUse(i), -1) << i;
    EXPECT_EQ(f.PrintFormatPipeUse(0), -1);
    EXPECT_EQ(f.PrintFormatPipeUse(1), 0);
    EXPECT_EQ(f.PrintFormatPipeName(2), "Internal Pipe Results Table (All Pipes)");
    EXPECT_EQ(f.PrintFormatJunctionName(1), "Junction Loss Table");
    EXPECT_EQ(f.PrintFormatJunctionName(8), COMPDATA::GetJunctionTypeName(1) + " Table");
    EXPECT_EQ(f.PrintFormatJunctionName(17), COMPDATA::GetJunctionTypeName(10) + " Table");
    EXPECT_EQ(f.PrintFormatJunctionUse(17), 0);
    EXPECT_EQ(f.PrintFormatJunctionControlType(34), kSectionGrid);
    EXPECT_EQ(f.PrintFormatSpecialName(3), "Cost Database Summary");
    EXPECT_EQ(f.PrintFormatSpecialUse(0), 0);
    EXPECT_EQ(f.PrintFormatSpecialControlType(0), kSectionListBox);
    EXPECT_EQ(f.PrintReference, -1);
    // Out of range reads nothing and writes nowhere.
    EXPECT_EQ(f.PrintFormatGeneralName(20), "");
    EXPECT_EQ(f.PrintFormatPipeUse(-1), 0);
}

TEST(OutputPrintFormat, UseIsWritableAndClearKeepsIgnoreEmpty) {
    OutputPrintFormat f;
    f.PrintFormatPipeUse(3, -1);
    f.PrintFormatPipeUse(99, -1);
    EXPECT_EQ(f.PrintFormatPipeUse(3), -1);
    f.PrintIgnoreEmpty = -1;
    f.PrintSectionNewPage = -1;
    f.PrintModelDataExtra = -1;
    f.ClearAllOutputPrintOptions();
    EXPECT_EQ(f.PrintReference, 0);
    EXPECT_EQ(f.PrintSectionNewPage, 0);
    EXPECT_EQ(f.PrintModelDataExtra, 0);
    EXPECT_EQ(f.PrintIgnoreEmpty, -1);
}

TEST_F(OutputPrintSectionsTest, EverySectionOfTheListsMapsToAControlOfItsKind) {
    OutputPrintFormat format;
    const struct { int16_t type; int16_t count; } lists[] = {
        {0, format.NumPrintFormatGeneral}, {1, format.NumPrintFormatPipe}, {2, format.NumPrintFormatJunction}};
    for (const auto& list : lists) {
        for (int16_t i = 0; i < list.count; ++i) {
            const int32_t kind = list.type == 0   ? format.PrintFormatGeneralControlType(i)
                                 : list.type == 1 ? format.PrintFormatPipeControlType(i)
                                                  : format.PrintFormatJunctionControlType(i);
            const SectionControls controls = GetOutputControl(form, list.type, i);
            EXPECT_NE(controls.TabStrip1, nullptr) << list.type << "/" << i;
            // The junction composition section has no grid of its own; per-type sections exist only for the
            // junction types the program offers.
            const bool perType = list.type == 2 && i >= OutputPrintFormat::kFirstJunctionTypeSection;
            if (list.type == 2 && i == 7) continue;
            if (perType && !Version::IsJctTypeAvailable(static_cast<int16_t>(i - 7))) {
                EXPECT_EQ(controls.Grid1, nullptr) << i;
                continue;
            }
            if (kind == kSectionGrid) {
                EXPECT_NE(controls.Grid1, nullptr) << list.type << "/" << i;
            } else if (kind == kSectionListBox) {
                EXPECT_NE(controls.List1, nullptr) << list.type << "/" << i;
            } else {
                EXPECT_EQ(controls.Special, -1) << list.type << "/" << i;
            }
        }
    }
}

TEST_F(OutputPrintSectionsTest, SpecialSectionsAreTheOptimizationSummarysLists) {
    struct SummaryLists : OptimizationSummary {
        platform::ui::ListBox list{nullptr, "LST_Summary"};
        std::vector<int16_t> asked;
        void ShowOptimizationSummary(const Model&, platform::ui::Form&) override {}
        platform::ui::ListBox* SummaryList(const Model&, int16_t index) override {
            asked.push_back(index);
            return index <= 3 ? &list : nullptr;
        }
    } summary;
    Link<OptimizationSummary>::Scoped summaryLink{&summary};
    EXPECT_EQ(GetOutputControl(form, 3, 2).List1, &summary.list);
    EXPECT_EQ(GetOutputControl(form, 3, 7).List1, nullptr);
    EXPECT_EQ(summary.asked, (std::vector<int16_t>{2, 7}));
}

}  // namespace
