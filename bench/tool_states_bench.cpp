// The tool states of the main window's command bar over the whole built-in layout: an update for the window whose
// tools are already set (it compares and writes nothing) against a switch between two windows.
#include <benchmark/benchmark.h>

#include "ui/shell/CommandTable.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"

namespace {

MDI_Form& mainWindowWithLayout() {
    static MDI_Form* main = [] {
        MDI_Form& form = SHELL::CreateMainWindow();
        SHELL::BuildBuiltInLayout(form.ABR_Main);
        return &form;
    }();
    return *main;
}

void BM_UpdateUnchanged(benchmark::State& state) {
    mainWindowWithLayout();
    PRIMARY::UpdateMenusForWindow(1);
    for (auto _ : state) PRIMARY::UpdateMenusForWindow(1);
}
BENCHMARK(BM_UpdateUnchanged);

void BM_WindowSwitch(benchmark::State& state) {
    mainWindowWithLayout();
    int16_t window = 1;
    for (auto _ : state) {
        window = window == 1 ? int16_t{3} : int16_t{1};
        PRIMARY::UpdateMenusForWindow(window);
    }
}
BENCHMARK(BM_WindowSwitch);

}  // namespace

BENCHMARK_MAIN();
