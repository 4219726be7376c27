// Run summary and leg texts of a scenario's result archive.
#include "solver/results/RunArchive.h"

#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

namespace SOLVMOD {

namespace {

constexpr int32_t kComma = 0;

// Appends fields: the first without a leading ",".
class FieldWriter {
public:
    explicit FieldWriter(std::string& text) : text_(text) { text_.clear(); }
    FieldWriter& text(const std::string& value) { return add(value); }
    FieldWriter& single(float value) { return add(CommonNumbers::fileTextOfSingle(value)); }
    FieldWriter& real(double value) { return add(CommonNumbers::fileTextOfNumber(value)); }
    FieldWriter& integer(int64_t value) { return add(std::to_string(value)); }

private:
    FieldWriter& add(const std::string& field) {
        if (!first_) text_ += ",";
        first_ = false;
        text_ += field;
        return *this;
    }
    std::string& text_;
    bool first_ = true;
};

void writeRunFigures(std::string& builder, const RunSummaryRecord& run) {
    FieldWriter(builder)
        .text(run.RunDateText)
        .single(run.ElapsedRunTime)
        .integer(run.WarningLevel)
        .integer(run.PressureIterations)
        .integer(run.EnthalpyIterations)
        .integer(run.FlowIterations)
        .integer(run.ConcentrationIterations)
        .integer(run.OptimizationCalls)
        .single(run.LoweredFlowRelaxation)
        .single(run.LoweredFlowTolerance);
}

void readRunFigures(const std::string& text, RunSummaryRecord& run) {
    int32_t start = 1;
    int16_t status = 0;
    READMOD::ParseNextStringField(text, start, kComma, run.RunDateText, status, true);
    READMOD::ParseNextSingleField(text, start, kComma, run.ElapsedRunTime, status);
    run.WarningLevel = 0;
    READMOD::ParseNextIntegerField(text, start, kComma, run.WarningLevel, status);
    for (int32_t* counter : {&run.PressureIterations, &run.EnthalpyIterations, &run.FlowIterations,
                             &run.ConcentrationIterations, &run.OptimizationCalls})
        READMOD::ParseNextLongField(text, start, kComma, *counter, status);
    for (float* lowered : {&run.LoweredFlowRelaxation, &run.LoweredFlowTolerance}) {
        float value = 0.0f;
        READMOD::ParseNextSingleField(text, start, kComma, value, status);
        *lowered = status == READMOD::kFieldRead && value > 0.0f ? value : -1.0f;
    }
}

// Each line goes with its length first, so a line may hold ",".
void writeRunWarnings(std::string& builder, const RunSummaryRecord& run) {
    FieldWriter fields(builder);
    fields.integer(static_cast<int64_t>(run.SpecialStateMessages.size()));
    for (const std::string& line : run.SpecialStateMessages)
        fields.integer(static_cast<int64_t>(line.size())).text(line);
}

void readRunWarnings(const std::string& text, RunSummaryRecord& run) {
    int32_t start = 1;
    int16_t status = 0;
    int32_t count = 0;
    READMOD::ParseNextLongField(text, start, kComma, count, status);
    if (count <= 0) return;
    // A count the text cannot hold is a damaged archive: never size the list past one line per character.
    const int32_t lines = std::min<int64_t>(count, static_cast<int64_t>(text.size()));
    run.SpecialStateMessages.assign(static_cast<size_t>(lines), std::string());
    for (std::string& line : run.SpecialStateMessages) {
        int32_t length = 0;
        READMOD::ParseNextLongField(text, start, kComma, length, status);
        const int64_t lastChar = static_cast<int64_t>(start) + length - 1;
        if (length <= 0 || lastChar > static_cast<int64_t>(text.size())) {
            start += 1;
            continue;
        }
        line = text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
        start += length + 1;
    }
}

bool validLeg(int32_t legIndex, size_t legListSize) {
    return legIndex >= 1 && static_cast<size_t>(legIndex) < legListSize;
}

}  // namespace

void ArchiveRunSummary(int16_t kind, std::string& builder, const RunSummaryRecord& run) {
    builder.clear();
    switch (static_cast<RunSummaryKind>(kind)) {
    case RunSummaryKind::RunFigures: writeRunFigures(builder, run); break;
    case RunSummaryKind::RunWarnings: writeRunWarnings(builder, run); break;
    case RunSummaryKind::Optimization:
        if (OptimizerArchive* optimizer = Link<OptimizerArchive>::get(); optimizer && optimizer->OptimizationActive())
            builder = optimizer->WriteOptimizerState();
        break;
    }
}

void UnarchiveRunSummary(int16_t kind, const std::string& builder, RunSummaryRecord& run) {
    switch (static_cast<RunSummaryKind>(kind)) {
    case RunSummaryKind::RunFigures: readRunFigures(builder, run); break;
    case RunSummaryKind::RunWarnings: readRunWarnings(builder, run); break;
    case RunSummaryKind::Optimization:
        if (OptimizerArchive* optimizer = Link<OptimizerArchive>::get(); optimizer && optimizer->OptimizationActive())
            optimizer->ReadOptimizerState(builder);
        break;
    }
}

void ArchiveLegData(int32_t legIndex, std::string& builder, const std::vector<CLegObject>& legs) {
    if (!validLeg(legIndex, legs.size())) return;
    const CLegObject& leg = legs[static_cast<size_t>(legIndex)];
    FieldWriter(builder).real(leg.FlowLeg).real(leg.RLeg).integer(leg.ChokeStatus).real(leg.RLegChoke);
}

void UnarchiveLegData(int32_t legIndex, const std::string& builder, std::vector<CLegObject>& legs) {
    if (!validLeg(legIndex, legs.size())) return;
    CLegObject& leg = legs[static_cast<size_t>(legIndex)];
    int32_t start = 1;
    int16_t status = 0;
    int16_t choke = 0;
    READMOD::ParseNextDoubleField(builder, start, kComma, leg.FlowLeg, status);
    READMOD::ParseNextDoubleField(builder, start, kComma, leg.RLeg, status);
    READMOD::ParseNextIntegerField(builder, start, kComma, choke, status);
    leg.ChokeStatus = choke;
    READMOD::ParseNextDoubleField(builder, start, kComma, leg.RLegChoke, status);
}

}  // namespace SOLVMOD
