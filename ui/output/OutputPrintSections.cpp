#include "ui/output/OutputPrintSections.h"

#include "model/junctions/JctType.h"
#include "ui/output/OutputForm.h"

OutputPrintFormat::OutputPrintFormat() {
    const std::pair<const char*, int32_t> general[] = {
        {"Model Reference Information", kSectionNoControl},
        {"General", kSectionListBox},
        {"Warnings", kSectionListBox},
        {"Sonic Choking", kSectionListBox},
        {"Compressor/Fan Summary", kSectionGrid},
        {"Compressor/Fan Transient", kSectionGrid},
        {"Valve Summary", kSectionGrid},
        {"Valve Transient", kSectionGrid},
        {"Heat Exchanger Summary", kSectionGrid},
        {"Heat Exchanger Transient", kSectionGrid},
        {"Tank Summary", kSectionGrid},
        {"Tank Transient", kSectionGrid},
        {"Junction Deltas", kSectionGrid},
        {"Junction Deltas Transient", kSectionGrid},
        {"Solution Balance Summary", kSectionGrid},
        {"Cost Report", kSectionGrid},
        {"Event Messages By Jct", kSectionListBox},
        {"Event Messages By Time", kSectionListBox},
        {"VQK Variables", kSectionGrid},
        {"VQK Goals", kSectionGrid},
    };
    for (const auto& [name, type] : general) general_.push_back({name, -1, type});

    const std::pair<const char*, int16_t> pipe[] = {
        {"Pipe Output Table", -1},
        {"Internal Pipe Results Table (Currently Displayed Only)", 0},
        {"Internal Pipe Results Table (All Pipes)", 0},
        {"Pipe Transient Results", 0},
        {"Pipe Optimized Output Table", -1},
        {"Pipe Constraints", -1},
        {"Database Sources", -1},
        {"Composition", 0},
        {"Pipe Heat Transfer Table", 0},
    };
    for (const auto& [name, use] : pipe) pipe_.push_back({name, use, kSectionGrid});

    const std::pair<const char*, int16_t> junction[] = {
        {"All Junction Table", -1}, {"Junction Loss Table", -1}, {"Junction Transient Data", 0},
        {"Comp Constraints", -1},   {"CV Constraints", -1},      {"Jct Constraints", -1},
        {"Database Sources", -1},   {"Composition", 0},
    };
    for (const auto& [name, use] : junction) junction_.push_back({name, use, kSectionGrid});
    for (int16_t i = kFirstJunctionTypeSection; i <= 34; ++i)
        junction_.push_back({COMPDATA::GetJunctionTypeName(static_cast<int16_t>(i - 7)) + " Table", 0, kSectionGrid});

    for (const char* name : {"Constraint Set Summary", "Range Set Summary", "Linking Summary", "Cost Database Summary"})
        special_.push_back({name, 0, kSectionListBox});

    NumPrintFormatGeneral = static_cast<int16_t>(general_.size());
    NumPrintFormatPipe = static_cast<int16_t>(pipe_.size());
    NumPrintFormatJunction = static_cast<int16_t>(junction_.size());
    NumPrintFormatSpecial = static_cast<int16_t>(special_.size());
}

const PrintSection& OutputPrintFormat::at(const std::vector<PrintSection>& list, int index) {
    static const PrintSection none{"", 0, kSectionNoControl};
    if (index < 0 || index >= static_cast<int>(list.size())) return none;
    return list[static_cast<size_t>(index)];
}

void OutputPrintFormat::setUse(std::vector<PrintSection>& list, int index, int16_t use) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    list[static_cast<size_t>(index)].Use = use;
}

void OutputPrintFormat::ClearAllOutputPrintOptions() {
    PrintReference = 0;
    PrintSectionNewPage = 0;
    PrintModelDataExtra = 0;
}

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
    default: break;
    }
    return c;
}
