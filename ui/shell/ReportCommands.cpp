// The menu commands of the Visual Report and Graph Results windows: the report's control window, legend and
// fonts, annotation creation, and the graph's own customising and formatting windows.
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/graphs/GraphForm.h"
#include "ui/graphs/GraphFormattingForm.h"
#include "ui/report/VisualForm.h"
#include "ui/report/VisualOptionsForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShownRunResults.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

namespace {

using namespace SHELL::MenuSteps;

constexpr int32_t kVisualReportControlTool = 1202;
constexpr int32_t kLegendTool = 471;
constexpr int16_t kLegendSwitch = 3;
constexpr int16_t kInLegendBit = 3;

VisualForm* visualReport() { return dynamic_cast<VisualForm*>(PRIMARY::GetPrimaryWindowForm(5)); }
GraphForm* graphResults() { return dynamic_cast<GraphForm*>(PRIMARY::GetPrimaryWindowForm(4)); }

void rebuildVisualReport() {
    if (VisualForm* report = visualReport()) GRAPHICS::BuildVisualReportLabels(OpenModel(), *report, true, -1);
}

}  // namespace

void MDI_Form::MNU_VisualReportTool(int32_t toolId) {
    const Model model = OpenModel();
    if (PRIMARY::IsToolEnabled(kVisualReportControlTool) == 0) {
        platform::Beep();
        return;
    }
    VisualReportFont& font = model.Files().VisualReportControl.DataFont;
    switch (toolId) {
    case kLegendTool: {
        PRIMARY::ToggleToolCheck(kLegendTool);
        const bool on = PRIMARY::IsToolChecked(kLegendTool) != 0;
        model.Files().VisualReportControl.ShowOptions[kLegendSwitch] = on ? int16_t{-1} : int16_t{0};
        CommonNumbers::SetBitFlag(on ? 1 : 0, kInLegendBit, model.Files().VisualReportControl.ColorMapOptions);
        break;
    }
    case 472: {
        platform::ui::Font chosen;
        chosen.name = font.Name;
        chosen.size = font.Size;
        chosen.bold = font.Bold != 0;
        chosen.italic = font.Italic != 0;
        int16_t cancelled = 0;
        DIALOG::ShowFontDialog(chosen, cancelled);
        if (cancelled != 0) return;
        font.Name = chosen.name;
        font.Size = chosen.size;
        font.Bold = chosen.bold ? int16_t{-1} : int16_t{0};
        font.Italic = chosen.italic ? int16_t{-1} : int16_t{0};
        break;
    }
    case 473: font.Size += 1.0f; break;
    case 474: font.Size -= 1.0f; break;
    default: return;
    }
    rebuildVisualReport();
}

void MDI_Form::MNU_ViewVisualReport() {
    const Model model = OpenModel();
    if (model.PipeList().NumPipes == 0 && model.JunctionList().NumJcts == 0) {
        Warn("There are no pipes or junctions to show.");
        return;
    }
    VisualForm* report = visualReport();
    if (report == nullptr) return;
    VisualOptionsForm options(model, *report);
    SelectSpecial::RunResults shown = ShownRunResults();
    options.SpecialResults = &shown;
    showModal(options);
    if (options.isLoaded()) options.Unload();
}

void MDI_Form::MNU_EditCreateAnnotation() {
    VisualForm* report = visualReport();
    if (report == nullptr) return;
    report->AnnotationCreationEnabled(!report->AnnotationCreationEnabled());
    if (!report->AnnotationCreationEnabled()) return;
    report->UnSelectAllAnnotations();
    GRAPHICS::DrawVisualReport(OpenModel(), *report, -1);
}

void MDI_Form::MNU_OptionsCustomizeGraph() {
    GraphForm* graph = graphResults();
    platform::graph::GraphCustomizer* customizer = Link<platform::graph::GraphCustomizer>::get();
    if (graph != nullptr && customizer != nullptr) customizer->Customize(graph->GRA_Data);
}

void MDI_Form::MNU_OptionsGraphFormatting() {
    GraphForm* graph = graphResults();
    if (graph == nullptr) return;
    GraphFormattingForm formatting(graph->GRA_Data, graph->model().WorkspacePrefs());
    showModal(formatting);
    if (formatting.isLoaded()) formatting.Unload();
}
