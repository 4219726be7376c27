#include "ui/output/OutputColumns.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/OutputParamCatalogue.h"
#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"
#include "units/UnitsTestFixture.h"
#include "testsupport/OpenModelUnitFamilies.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace {

using platform::ui::ComboBox;
using platform::ui::Grid;

// 100 twips per character, whatever the font, so that widths can be counted by hand; the pad is 200.
class CountingMetrics : public platform::ui::TextMetrics {
public:
    int textWidth(const std::string& text, const platform::ui::Font&) const override {
        return 100 * static_cast<int>(text.size());
    }
    int textHeight(const std::string&, const platform::ui::Font&) const override { return 240; }
};

class OutputColumns : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();
    // Its families, which the units lists are filled from.
    testsupport::OpenModelUnitFamilies families_;

    OutputColumns() {
        platform::ui::screen().setTextMetrics(std::make_shared<CountingMetrics>());
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        grid.setCols(3);
        grid.setRows(3);
    }
    ~OutputColumns() override {
        platform::ui::screen().setTextMetrics(std::make_shared<platform::ui::FixedTextMetrics>());
        model.Files().OutputControl = OutputControlRecord{};
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    }
    Grid grid{nullptr, "GRD_Output"};
};

TEST_F(OutputColumns, WidthIsTheWidestLinePlusThePad) {
    const struct {
        const char* header;
        const char* data1;
        const char* data2;
        float headerOnly, withData;
    } cases[] = {
        {"P Static In\r\n(psia)", "12.5", "3", 1300, 1300},
        {"  Cv  ", "1234567890123", "", 400, 1500},
        {"Non-Recur\r\nSub Total\r\n(thousands $)", " 7 ", "", 1500, 1500},
        {"", "", "", 200, 200},
    };
    for (const auto& c : cases) {
        grid.setTextMatrix(0, 1, c.header);
        grid.setTextMatrix(1, 1, c.data1);
        grid.setTextMatrix(2, 1, c.data2);
        EXPECT_EQ(OUTPUT::GetHeaderColumnWidth(grid, 1, true), c.headerOnly) << c.header;
        EXPECT_EQ(OUTPUT::GetHeaderColumnWidth(grid, 1, false), c.withData) << c.header;
    }
    EXPECT_EQ(OUTPUT::GetHeaderColumnWidth(grid, 9, false), 0.0f);
}

TEST_F(OutputColumns, HeadersWithAndWithoutWrapping) {
    COutputParam& flowIn = model.Files().PipeOutputParams.Params[1];  // "Vol. Flow In"
    flowIn.Units = "ft3/sec";
    COutputParam& mach = model.Files().PipeOutputParams.Params[83];  // "Mach # In", no units
    grid.setTextMatrix(1, 1, "1");
    grid.setTextMatrix(1, 2, "123456789012345");

    model.Files().OutputControl.WrapHeaders = 0;
    OUTPUT::SetOutputGridHeaders(OpenModel(), grid, {&flowIn, &mach});
    EXPECT_EQ(grid.rowHeight(0), 425);
    EXPECT_EQ(grid.rowHeight(1), 225);
    EXPECT_EQ(grid.textMatrix(0, 1), "Vol. Flow In\r\n(ft3/sec)");
    EXPECT_EQ(grid.colWidth(1), 1400);
    EXPECT_EQ(grid.textMatrix(0, 2), "Mach # In");
    EXPECT_EQ(grid.colWidth(2), 1700);

    model.Files().OutputControl.WrapHeaders = 1;
    OUTPUT::SetOutputGridHeaders(OpenModel(), grid, {&flowIn, &mach});
    EXPECT_EQ(grid.rowHeight(0), 625);
    // Narrow data: the name breaks in two lines ("Vol.", "Flow In") and the column fits the widest line.
    EXPECT_EQ(grid.textMatrix(0, 1), "Vol.\r\nFlow In\r\n(ft3/sec)");
    EXPECT_EQ(grid.colWidth(1), 1100);
    // Wide data: the name stays whole.
    EXPECT_EQ(grid.textMatrix(0, 2), "Mach # In");
    EXPECT_EQ(grid.colWidth(2), 1700);
}

// In the face the screen shows them in, the three lines of a wrapped heading fit its row, whatever height the window
// sets for it.
TEST_F(OutputColumns, WrappedHeadingsFitTheirRowInTheScreenFont) {
    platform::ui::screen().setTextMetrics(std::make_shared<platform::canvas::ScreenTextMetrics>());
    COutputParam& flowIn = model.Files().PipeOutputParams.Params[1];  // "Vol. Flow In"
    flowIn.Units = "ft3/sec";
    grid.setTextMatrix(1, 1, "1");
    model.Files().OutputControl.WrapHeaders = 1;
    OUTPUT::SetOutputGridHeaders(OpenModel(), grid, {&flowIn});
    ASSERT_EQ(grid.textMatrix(0, 1), "Vol.\r\nFlow In\r\n(ft3/sec)");
    const platform::ui::Font& font = grid.font();
    const int line = platform::ui::screen().textHeight("Flow In", font);
    EXPECT_GE(grid.rowHeight(0), 3 * line) << "a line is " << line << " twips";
    EXPECT_GE(grid.rowHeight(0), OUTPUT::kWrappedHeaderRowHeight);
    EXPECT_GE(grid.colWidth(1), platform::ui::screen().textWidth("(ft3/sec)", font));
}

TEST_F(OutputColumns, UnitsComboListsTheFamilyAndSelectsTheGivenUnit) {
    ComboBox combo{nullptr, "CMB_Units"};
    preferences.PreferredUnits[Units::PressureUnits] = "psia";
    OUTPUT::FillPipeUnitsCombo(OpenModel(), combo, 8, "kPa");
    ASSERT_GT(combo.listCount(), 1);
    EXPECT_EQ(combo.text(), "kPa");
    OUTPUT::FillJunctionUnitsCombo(OpenModel(), combo, 1, "feet/sec");  // not a pressure unit: the preferred one stays
    EXPECT_EQ(combo.text(), "psia");
    OUTPUT::FillPipeTransientUnitsCombo(OpenModel(), combo, 8, "None");
    EXPECT_EQ(combo.text(), "psia");
    OUTPUT::FillJunctionTransientUnitsCombo(OpenModel(), combo, 40, "psia");  // the name: no units
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.text(), "") << "a parameter without units shows no unit, not the last one's";
    OUTPUT::FillPipeUnitsCombo(OpenModel(), combo, 16, "psia");  // undefined entry
    EXPECT_EQ(combo.listCount(), 0);
    OUTPUT::FillPipeUnitsCombo(OpenModel(), combo, 500, "psia");
    EXPECT_EQ(combo.listCount(), 0);
}

}  // namespace
