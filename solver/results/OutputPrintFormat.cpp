// The Output window's print section lists.
#include "solver/results/OutputPrintFormat.h"

#include "model/junctions/JctType.h"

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

OutputPrintFormat& ProgramPrintFormat() {
    // Deliberately outlives every run: the print choices are the user's, not a run's.
    static OutputPrintFormat format;
    return format;
}
