// The global annotation edit's choice of properties: the template annotation shown in the copy-data window, whose
// ticked rows name the property groups the dialog then copies to every annotation it edits.
#include "ui/workspace/WorkspaceAtWork.h"

#include "workspace/CAnnotation.h"
#include "platform/ui/Grid.h"
#include "ui/common/PipeSameAsForm.h"
#include "ui/workspace/AnnotationDialogData.h"

namespace {

class AnnotationGridSource : public EditGridSource {
public:
    AnnotationGridSource(Model model, const CAnnotation& annotation) : model_(model), annotation_(annotation) {}
    void FillEditGrid(platform::ui::Grid& grid) const override {
        WORKMOD::FillAnnotationEditGrid(annotation_, grid, CurrentScenarioPath(model_));
    }

private:
    Model model_;
    const CAnnotation& annotation_;
};

}  // namespace

bool WorkspaceAtWork::ChooseAnnotationProperties(platform::ui::Form& owner, const CAnnotation& source,
                                                 std::vector<int16_t>& tickedGroupCodes) {
    tickedGroupCodes.clear();
    PipeSameAsForm chooser(model_);
    chooser.Load();
    chooser.OtherObjIndex = 0;
    const AnnotationGridSource grid(model_, source);
    chooser.ShowAnnotationSameAs(owner, grid);
    const bool chosen = !chooser.Cancelled;
    if (chosen) {
        // Group rows carry -1; only a ticked property row names something to copy.
        const platform::ui::Grid& rows = chooser.GRD_SpecificPipeChanges;
        for (int r = 0; r < rows.rows(); ++r)
            if (rows.rowData(r) >= 0 && rows.cellCheck(r, 1) == platform::ui::flexChecked)
                tickedGroupCodes.push_back(static_cast<int16_t>(rows.rowData(r)));
    }
    if (chooser.isLoaded()) chooser.Unload();
    return chosen;
}
