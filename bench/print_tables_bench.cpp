// Printing an Output window's pipe table of n pipes and 20 columns into a PDF: the table document built in the
// print control (column groups, row blocks, page headers and numbers) and written out. The time per page should
// stay flat as the table grows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Link.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tabs.h"
#include "ui/output/TextExport.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"

namespace {

constexpr int kColumns = 20;

// An Output window holding one pipe table.
class PipeTableWindow : public PrintSectionWindow {
public:
    // The tab strip and the grid take the form's address, so form_ has to stay declared before
    // them: members are built in declaration order and destroyed in reverse.
    explicit PipeTableWindow(int pipes) : form_("PipeTableWindow"), tabs_(&form_, "TBS"), grid_(&form_, "GRD") {
        tabs_.Add(-1, "Pipes", "Pipes");
        // One row and one column more than the data, as row 0 holds the headings and column 0 the
        // pipe numbers.
        grid_.setRows(pipes + 1);
        grid_.setCols(kColumns + 1);
        grid_.setTextMatrix(0, 0, "Pipe");
        for (int c = 1; c <= kColumns; ++c) grid_.setTextMatrix(0, c, "Parameter " + std::to_string(c) + "\r\n(units)");
        for (int r = 1; r <= pipes; ++r) {
            grid_.setTextMatrix(r, 0, std::to_string(r));
            // The text varies in value and width but is the same in every run: row 150, column 3
            // gives 1050 % 1000 = 50 and so the text 50.3.
            for (int c = 1; c <= kColumns; ++c) grid_.setTextMatrix(r, c, std::to_string(r * 7 % 1000) + "." + std::to_string(c));
        }
    }
    // Only kind 1 has a section, and sectionControls hands out the grid for that same kind; the
    // two must agree.
    int sectionCount(int16_t kind) const override { return kind == 1 ? 1 : 0; }
    std::string sectionName(int16_t, int) const override { return "Pipes"; }
    bool sectionUse(int16_t, int) const override { return true; }
    int32_t sectionControlType(int16_t, int) const override { return 2; }
    SectionControls sectionControls(int16_t kind, int) override {
        SectionControls c;
        c.TabStrip1 = &tabs_;
        if (kind == 1) c.Grid1 = &grid_;
        return c;
    }
    std::string referenceText() const override { return {}; }

private:
    platform::ui::Form form_;
    platform::ui::TabStrip tabs_;
    platform::ui::Grid grid_;
};

// Stands in for the program around the print code. It offers the Output window as the active one
// and the only one with sections, and has no graph or pictures, so the print covers the table
// alone.
class OutputOnly : public PrinterMod::PrintSurroundings {
public:
    explicit OutputOnly(PrintSectionWindow& window) : window_(window) {}
    int16_t ActivePrimaryWindow() override { return PrinterMod::kOutput; }
    PrinterMod::TableWindowPrint TableWindow(int16_t window) override {
        PrinterMod::TableWindowPrint t;
        if (window == PrinterMod::kOutput) t.Sections = &window_;
        return t;
    }
    std::shared_ptr<const platform::canvas::DisplayList> GraphPicture() override { return nullptr; }
    PrinterMod::PicturePrinter* Pictures() override { return nullptr; }
    void ShowMainWindow(bool) override {}

private:
    PrintSectionWindow& window_;
};

void BM_PrintOutputTable(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    PipeTableWindow window(pipes);
    OutputOnly around(window);
    // The link holds the address of around, which in turn refers to window, so both are declared
    // earlier and outlive it. The scope takes the link back at the end of the benchmark.
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    const std::string pdf = (std::filesystem::temp_directory_path() / "stravo_print_tables_bench.pdf").string();
    int pages = 0;
    for (auto _ : state) {
        // The options are set again in every iteration because the form is unloaded at the end of
        // the one before.
        PrinterForm& form = PrinterMod::LoadPrinterForm(OpenModel());
        form.Options.PrimaryWindow = PrinterMod::kOutput;
        form.SendTo(1);
        form.Options.ExportFileName = pdf;
        PrinterMod::PrintPrimaryWindow(OpenModel(), false);
        // The pages are counted with the clock stopped, since this builds the document a second
        // time; only the print into the PDF is timed.
        state.PauseTiming();
        PrinterForm& count = PrinterMod::LoadPrinterForm(OpenModel());
        count.Options.PrimaryWindow = PrinterMod::kOutput;
        PrinterMod::RebuildDocument(count);
        pages = count.vsPrinter.PageCount();
        PrinterMod::UnloadPrinterForm();
        state.ResumeTiming();
    }
    // Every iteration writes to the same path, so one removal after the loop clears up.
    std::filesystem::remove(pdf);
    state.counters["pages"] = pages;
    // The page count comes from the last iteration but holds for all of them, as the table never
    // changes. Inverting the rate gives seconds per page: 2 iterations of 50 pages in 1 s make
    // 0.01 s.
    state.counters["per_page"] = benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The iteration count is fixed at two, so the library does not search for one by repeating this
// slow print.
BENCHMARK(BM_PrintOutputTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
