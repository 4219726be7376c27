// The Database menu's component, fittings and compressor suggestion windows, the pipe segment manager, the
// developer's conversion of tees into branches and the visual report's centring after a fit.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "files/ModelFile.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionServices.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "ui/compressor/LibrarySuggestionSources.h"
#include "ui/dialogs/edit/EditComponentForm.h"
#include "ui/dialogs/pipe/AddLossEditForm.h"
#include "ui/dialogs/pipe/PipeSegmentForm.h"
#include "ui/report/VisualForm.h"
#include "ui/shell/ExportCommands.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/WORKMOD.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/run/RunState.h"
#include "document/DocumentRun.h"

namespace {

constexpr int16_t kTeeType = 7;
constexpr int16_t kBranchType = 1;

using Procedure = void (*)(MDI_Form&, int32_t);

// Built at the first call and kept. The keys are the procedure names RunOpenerProcedure is given,
// so they must match letter for letter. These four ignore the number passed with them.
const std::map<std::string, Procedure>& openerProcedures() {
    static const std::map<std::string, Procedure> table = {
        {"MNU_DatabaseComponent", [](MDI_Form& m, int32_t) { m.MNU_DatabaseComponent(); }},
        {"MNU_DatabaseFittings", [](MDI_Form& m, int32_t) { m.MNU_DatabaseFittings(); }},
        {"MNU_DatabaseSuggestCompressor", [](MDI_Form& m, int32_t) { m.MNU_DatabaseSuggestCompressor(); }},
        {"MNU_ArrangeSegmentManager", [](MDI_Form& m, int32_t) { m.MNU_ArrangeSegmentManager(); }},
    };
    return table;
}

// A value the results hold (the unset markers lie far below every real value).
bool isSet(double value) { return std::isfinite(value) && value > COMMON::GetSentinelValue(0, true); }

// The suggestion window's bases read from the last solution.
class SolvedOperatingPoints final : public CompressorSuggestions::OperatingPointSource {
public:
    explicit SolvedOperatingPoints(Model model) : model_(model) {}
    // Reads the results anew at each question, so an answer follows the solution held at that
    // moment.
    CompressorSuggestions::OperatingPoint OperatingPointOf(int16_t jctIndex) override {
        return SHELL::SolvedOperatingPoint(model_, jctIndex);
    }

private:
    Model model_;
};

// The junction at the position made a branch in place: its number, place and common data stay, its type object
// and its type list entry are a branch's, and its picture is the toolbox's branch picture.
void convertToBranch(const Model& model, int16_t position) {
    CJctCommon* tee = model.JunctionAt(position);
    if (tee == nullptr) return;
    // Taken while the tee is still in the list: its picture is looked up by them after the branch
    // has replaced it, and the tee pointer is not used past its removal.
    const int16_t oldIcon = tee->IconIndex, rotation = tee->IconRotation, number = tee->Number();
    if (CJctType* type = tee->SpecificJunctionType()) type->ReleaseFromModel(model.JunctionList());
    COMPDATA::RemoveJunctionFromTypeArray(model.JunctionList(), position, true);
    int16_t type = kBranchType, status = 0;
    COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, type, true, status);
    CJctCommon* branch = model.JunctionAt(position);
    if (branch == nullptr) return;
    // Without the picture link the conversion still stands; only the icons are left alone. The old
    // icon goes under the tee's type before the branch's is loaded.
    if (JctIconPictures* pictures = Link<JctIconPictures>::get()) {
        if (pictures->IconsInManager()) pictures->RemoveJctIcon(number, kTeeType, oldIcon, rotation, false);
        pictures->LoadJctIconPicture(*branch);
    }
}

}  // namespace

namespace SHELL {

bool RunOpenerProcedure(MDI_Form& main, const std::string& procedure, int32_t argument) {
    const auto found = openerProcedures().find(procedure);
    // False tells the caller that the name is not in this table and nothing has run.
    if (found == openerProcedures().end()) return false;
    found->second(main, argument);
    return true;
}

void ConvertTeesToBranches(const Model& model, bool selectedOnly) {
    // The positions are gathered before any conversion, so the loops over the selection and the
    // junction list do not run while a conversion is changing the model.
    std::vector<int16_t> positions;
    if (selectedOnly) {
        // The selection counts from 1, so slot 0 is not read; the size test stops the loop if the
        // count runs past the array.
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts && static_cast<size_t>(i) < WORKMOD::WorkspaceState().SelectedJcts.size(); ++i)
            positions.push_back(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
    } else {
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) positions.push_back(i);
    }
    bool converted = false;
    for (const int16_t position : positions) {
        const CJctCommon* j = model.JunctionAt(position);
        if (j == nullptr) continue;
        // With junctions 3 and 5 selected and 3 a tee, 5 brings a message and 3 is still
        // converted. In the run over the whole model other types are passed over without a word.
        if (j->JctType != kTeeType) {
            if (selectedOnly)
                platform::MsgBox("Tee junction not selected as Junction J" + std::to_string(j->Number()), platform::vbOKOnly,
                                 Version::Texts().AppTitle);
            continue;
        }
        convertToBranch(model, position);
        converted = true;
    }
    // With no tee found the connections, the saved flag and the drawing stay as they were.
    if (!converted) return;
    // The new branch has no pipes of its own until the connections are found again.
    COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), false);
    model.Document().ModelSavedFlag(0);
    MenuSteps::RedrawWorkspace();
}

CompressorSuggestions::OperatingPoint SolvedOperatingPoint(const Model& model, int16_t jctIndex) {
    // The operating point is the one the document shows, and only for a compressor of the model that run solved:
    // its results are read by junction index, which in another model names another junction.
    const SOLVMOD::NetworkRun run = DocumentRun().solveParts();
    CompressorSuggestions::OperatingPoint point;
    // Each early return hands back the point as it was constructed, so the caller gets no value
    // from another model's run or from an unsolved junction.
    if (!run.net.Source || !(*run.net.Source == model)) return point;
    const CJctCommon* j = model.JunctionAt(jctIndex);
    const auto* machine = j != nullptr ? dynamic_cast<const CJctCompressor*>(j->SpecificJunctionType()) : nullptr;
    if (machine == nullptr) return point;
    std::vector<double> loss;
    SOLVMOD::GetJunctionOutputValues(run, nullptr, loss, 6, "psid", jctIndex, 1, -1, 0, 0);
    std::vector<double> flow;
    int16_t fromFile = 0;
    SOLVMOD::GetCompressorOutputValues(run, nullptr, 1, {jctIndex}, flow, 1, "ft3/sec", 1, 1, -1, fromFile);
    const size_t at = static_cast<size_t>(jctIndex);
    // The losses are read by junction index, so for junction 4 the vector must hold at least 5
    // values; the flow, asked for a list of one, is read from slot 1.
    if (at >= loss.size() || flow.size() < 2 || !isSet(loss[at]) || !isSet(flow[1])) return point;
    // The results hold a loss, and a compressor's rise is a negative one: -25 psid gives a DeltaP
    // of 25.
    point.DeltaP = static_cast<float>(-loss[at]);
    point.Q = static_cast<float>(flow[1]);
    // The density is an extra: without the link Rho keeps its starting value while DeltaP and Q
    // still count. A negative or NaN density becomes 0, as std::max returns its first argument
    // when the comparison fails.
    if (const CompressorSolution* solution = Link<CompressorSolution>::get())
        point.Rho = std::max(0.0f, solution->PipeOutletDensity(SOLVMOD::HandleOf(run), *machine, 1));
    return point;
}

void CenterVisualReportOnObjects(const Model& model, VisualForm& report, int16_t mode) {
    std::vector<int16_t> pipes, jcts, annotations;
    int16_t numPipes = 0, numJcts = 0, numAnnotations = 0;
    WORKMOD::BuildPipeIndexList(model, mode, pipes, numPipes, false);
    WORKMOD::BuildJctIndexList(model, mode, jcts, numJcts, false);
    WORKMOD::BuildAnnotationIndexList(model, mode, annotations, numAnnotations);
    if (numPipes == 0 && numJcts == 0 && numAnnotations == 0) return;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    WORKMOD::GetObjectsExtents(model, pipes, numPipes, jcts, numJcts, annotations, numAnnotations, 13, minX, maxX, minY, maxY, 2,
                               true);
    // An inverted extent has no middle to centre on, so the bars stay where they are.
    if (minX > maxX || minY > maxY) return;
    const double scale = WORKMOD::WorkspaceState().ScrollScale;
    const auto centre = [scale](platform::ui::ScrollBar& bar, double c, double size) {
        // Each bar is judged by itself, so the report may be centred in one direction alone.
        if (!bar.visible()) return;
        // The bar's value is the left or top edge of the view. With a scale of 10, a centre of 50,
        // a view of 40 and a minimum of 0 it is 500 - 200 = 300. A centre of 15 would put the edge
        // at -5, so the bar goes to its minimum.
        const double v = scale * c - scale * size / 2 + bar.min();
        if (v > bar.max()) bar.setValue(bar.max());
        else if (c - size / 2 < 0) bar.setValue(bar.min());
        else bar.setValue(static_cast<int>(std::nearbyint(v)));
    };
    centre(report.HSC_VisualReport, (minX + maxX) / 2.0, report.Surface.ScaleWidth());
    centre(report.VSC_VisualReport, (minY + maxY) / 2.0, report.Surface.ScaleHeight());
}

}  // namespace SHELL

void MDI_Form::MNU_DatabaseComponent() { EditComponentForm::ShowForm(OpenModel()); }

void MDI_Form::MNU_DatabaseSuggestCompressor() {
    const Model model = OpenModel();
    // The order of these three matters: locals are destroyed in reverse, so the form goes first
    // and the sources and solved points outlast it.
    SolvedOperatingPoints solved(model);
    LibrarySuggestionSources sources(model, solved);
    CompressorSuggestForm form(sources);
    try {
        form.Show(platform::ui::vbModal);
    } catch (const platform::ui::ModalError&) {
        // No one is there to search.
    }
    if (form.isLoaded()) form.Unload();
}

void MDI_Form::MNU_DatabaseFittings() {
    AddLossEditForm form;
    form.Load();
    try {
        form.Show(platform::ui::vbModal, this);
    } catch (const platform::ui::ModalError&) {
        // No one is there to edit the catalog.
    }
    if (form.isLoaded()) form.Unload();
}

void MDI_Form::MNU_ArrangeSegmentManager() {
    const Model model = OpenModel();
    // Without a selected pipe no window opens and the saved flag is not touched.
    if (WORKMOD::WorkspaceState().NumSelectedPipes <= 0) return;
    PipeSegmentForm::ShowForm(model);
    model.Document().ModelSavedFlag(0);
}
