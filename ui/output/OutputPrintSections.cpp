#include "ui/output/OutputPrintSections.h"

#include "ui/common/OptimizerLinks.h"
#include "ui/output/OutputForm.h"

SectionControls GetOutputControl(OutputForm& form, int16_t SectionType, int16_t Index) {
    SectionControls c;
    switch (SectionType) {
    case 0:
        c.TabStrip1 = &form.TBS_OutputGeneral;
        switch (Index) {
        case 0: c.Special = -1; break;
        case 1: c.List1 = &form.LST_GeneralOutput; break;
        case 2: c.List1 = &form.LST_GeneralWarnings; break;
        case 3: c.List1 = &form.LST_SonicChoking; break;
        case 16: c.List1 = &form.LST_EventMessagesByJct; break;
        case 17: c.List1 = &form.LST_EventMessagesByTime; break;
        case 15: c.Grid1 = &form.GRD_CostReport; break;
        case 18: c.Grid1 = &form.GRD_VQKVariables; break;
        case 19: c.Grid1 = &form.GRD_VQKGoals; break;
        default:
            if (Index >= 4 && Index <= 14) c.Grid1 = form.GRD_Summary(Index - 3);
            break;
        }
        break;
    case 1:
        c.TabStrip1 = &form.TBS_OutputPipes;
        switch (Index) {
        case 0: c.Grid1 = &form.GRD_PipeOutput; break;
        case 1: c.Grid1 = &form.GRD_PipeInternal; break;
        case 2:
            c.Grid1 = &form.GRD_PipeInternal;
            c.Special = -1;
            break;
        case 3: c.Grid1 = &form.GRD_TransientPipeOutput; break;
        case 4: c.Grid1 = &form.GRD_PipeOptOutput; break;
        case 5: c.Grid1 = &form.GRD_PipeConstraints; break;
        case 6: c.Grid1 = &form.GRD_PipeDBSource; break;
        case 7: c.Grid1 = &form.GRD_PipeComposition; break;
        case 8: c.Grid1 = &form.GRD_PipeHeatTransfer; break;
        default: break;
        }
        break;
    case 2:
        c.TabStrip1 = &form.TBS_OutputJunctions;
        switch (Index) {
        case 0: c.Grid1 = form.GRD_JunctionOutput(0); break;
        case 1: c.Grid1 = &form.GRD_JunctionLoss; break;
        case 2: c.Grid1 = &form.GRD_JunctionTransient; break;
        case 3: c.Grid1 = form.GRD_JctConstraints(17); break;
        case 4: c.Grid1 = form.GRD_JctConstraints(9); break;
        case 5: c.Grid1 = form.GRD_JctConstraints(0); break;
        case 6: c.Grid1 = &form.GRD_JunctionDBSource; break;
        default:
            if (Index >= OutputPrintFormat::kFirstJunctionTypeSection) c.Grid1 = form.GRD_JunctionOutput(Index - 7);
            break;
        }
        break;
    case 3:
        if (OptimizationSummary* summary = OptimizationSummaryLink::get())
            c.List1 = summary->SummaryList(form.model(), Index);
        break;
    default: break;
    }
    return c;
}
