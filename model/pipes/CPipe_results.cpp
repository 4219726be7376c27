// The pipe's end values from the last solution, its concentrations, and its results and optimization archive
// lines kept with each scenario.
#include <algorithm>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeSizingLinks.h"

namespace {

constexpr int32_t kComma = 0;
// Written as the second field of each optimization line. Both readers step over it without
// comparing, so they rely on the order of the fields staying as it is written.
constexpr int16_t kOptimizationLineVersion = 1;
// The two kinds pick the cost lists, and pipe costs come before fittings costs in the line. Writer
// and reader must keep that order, as nothing in the line says which block is which.
constexpr int16_t kPipeCosts = 2;
constexpr int16_t kFittingsCosts = 5;
constexpr double kUnsolvedPressurePsia = 14.7;

std::string dbl(double value) { return CommonNumbers::fileTextOfNumber(value); }
std::string single(float value) { return CommonNumbers::fileTextOfSingle(value); }

// The archived end values, inlet then outlet of each.
constexpr CPipe::EndValue kArchivedEndValues[] = {
    CPipe::EndValue::PressureStag, CPipe::EndValue::TemperatureStag, CPipe::EndValue::EnthalpyStag,
    CPipe::EndValue::ASonic,       CPipe::EndValue::Gamma,           CPipe::EndValue::MachNumber,
    CPipe::EndValue::Rg,           CPipe::EndValue::Z};

// A cursor over one comma-separated line: each call reads the next field and moves position on, so
// the order of calls is the layout. A value passed in goes to the parser as the starting value,
// and whatever is there afterwards is returned; status is not looked at. The text is held by
// reference and must outlive the cursor.
struct Fields {
    const std::string& text;
    int32_t position = 1;
    int16_t status = 0;
    int16_t integer(int16_t value = 0) {
        READMOD::ParseNextIntegerField(text, position, kComma, value, status);
        return value;
    }
    float single(float value = 0) {
        READMOD::ParseNextSingleField(text, position, kComma, value, status);
        return value;
    }
    double dbl(double value = 0) {
        READMOD::ParseNextDoubleField(text, position, kComma, value, status);
        return value;
    }
    std::string str() {
        std::string value;
        READMOD::ParseNextStringField(text, position, kComma, value, status, true);
        return value;
    }
    // A count from the line held to what the rest of the line can still hold.
    int16_t count(int32_t fieldsPerItem) {
        // A count of 200 with 9 fields left and 3 fields per item gives 9 / 3 = 3. Zero and
        // negative counts give 0, so the result can size a list directly.
        const int16_t value = integer();
        if (value <= 0) return 0;
        const int64_t fit = READMOD::CountFieldsFrom(text, position) / std::max(fieldsPerItem, 1);
        // The smaller of the two is at most the int16_t just read, so the cast cannot cut anything
        // off.
        return static_cast<int16_t>(std::min<int64_t>(value, fit));
    }
};

// 2 becomes "2+", while 0 and -1 stay "0" and "-1".
std::string stepCount(int16_t count) { return count >= 1 ? std::to_string(count) + "+" : std::to_string(count); }

}  // namespace

double CPipe::OutputPipePressureAverage(int32_t SectionNumber) const {
    const double inlet = OutputPressureStag(1);
    const double outlet = OutputPressureStag(2);
    // Both ends are zero after ClearOutput, so a pipe without a solution reports 14.7 psia and not
    // zero pressure.
    if (inlet + outlet == 0) return kUnsolvedPressurePsia;
    // A negative section number asks for the mean of the whole pipe, as does a wall without
    // sections, which would otherwise mean dividing by zero.
    if (SectionNumber < 0) return (inlet + outlet) / 2;
    const int32_t sections = PipeWallHT.NumSections();
    if (sections <= 0) return (inlet + outlet) / 2;
    // Linear from inlet to outlet, with the outlet reached at twice the number of sections. With
    // 100 at the inlet, 80 at the outlet and 10 sections, section 10 gives 100 - 20 * 10 / 20 = 90
    // and section 20 gives 80.
    return inlet + (outlet - inlet) * SectionNumber / (2.0 * sections);
}

void CPipe::ClearOutput() {
    // Only the end values and the flow are reset. Concentrations, statuses and the values kept by
    // SaveRecentOutputToTempVars stay, so those can still be loaded after a clear.
    for (auto& pair : endValues_) pair = {0, 0};
    OutputFlowPipe = 0;
}

void CPipe::SaveRecentOutputToTempVars() {
    // The places are fixed: flow, two pressures, two temperatures. LoadRecentOutputFromTempVars
    // reads them by index, so the order must change in both or in neither.
    recentOutput_ = {OutputFlowPipe, OutputPressureStag(1), OutputPressureStag(2), OutputTemperatureStag(1),
                     OutputTemperatureStag(2)};
}

void CPipe::LoadRecentOutputFromTempVars() {
    // Just these five values go back. The other end values, such as enthalpy and Mach number, keep
    // what they held before the call.
    OutputFlowPipe = recentOutput_[0];
    OutputPressureStag(1, recentOutput_[1]);
    OutputPressureStag(2, recentOutput_[2]);
    OutputTemperatureStag(1, recentOutput_[3]);
    OutputTemperatureStag(2, recentOutput_[4]);
}

void CPipe::InitializeConcentrations(int16_t count) {
    // A negative count is taken as 0. Both lists get the same size and lose their old values, so a
    // saved set does not survive this call.
    const size_t size = static_cast<size_t>(std::max<int16_t>(count, 0));
    concentrations_.assign(size, 0.0);
    savedConcentrations_.assign(size, 0.0);
}

double CPipe::OutputConc(int16_t FluidNumber) const {
    // Fluids are numbered from 1. A number outside the list reads as 0 here, and the setter
    // ignores it, so setting a value does not grow the list.
    if (FluidNumber < 1 || FluidNumber > NumConcentrations()) return 0;
    return concentrations_[static_cast<size_t>(FluidNumber - 1)];
}

void CPipe::OutputConc(int16_t FluidNumber, double value) {
    if (FluidNumber < 1 || FluidNumber > NumConcentrations()) return;
    concentrations_[static_cast<size_t>(FluidNumber - 1)] = value;
}

double CPipe::GetSavedConc(int16_t FluidNumber) const {
    if (FluidNumber < 1 || FluidNumber > static_cast<int32_t>(savedConcentrations_.size())) return 0;
    return savedConcentrations_[static_cast<size_t>(FluidNumber - 1)];
}

void CPipe::SaveRestoreConcentrations(int16_t Action) {
    // Resized before the action, so a restore cannot change the number of concentrations; fluids
    // added since the save come back as 0. Action 0 saves, 1 restores, 2 zeroes the saved set, and
    // other values do no more than this resize.
    savedConcentrations_.resize(concentrations_.size(), 0.0);
    if (Action == 0) savedConcentrations_ = concentrations_;
    else if (Action == 1) concentrations_ = savedConcentrations_;
    else if (Action == 2) std::fill(savedConcentrations_.begin(), savedConcentrations_.end(), 0.0);
}

std::string CPipe::ArchiveOutput() const {
    // Every pipe of a run is archived: its fields are appended in place, with no text made for each comma.
    std::string line;
    line.reserve(512);
    const auto field = [&line](const std::string& text) {
        line += ',';
        line += text;
    };
    line += std::to_string(Number());
    field(dbl(OutputFlowPipe));
    // Eight values with two ends each make 16 fields. With the number and the flow before them,
    // the count of concentrations is field 19. The order of the table is part of the line's
    // layout, and UnarchiveOutput walks the same table.
    for (EndValue which : kArchivedEndValues) {
        field(dbl(endValue(which, 1)));
        field(dbl(endValue(which, 2)));
    }
    field(std::to_string(NumConcentrations()));
    for (double value : concentrations_) field(dbl(value));
    field(std::to_string(ModelStatus));
    field(std::to_string(ChokeStatus));
    // Without heat transfer a single 0 fills the place of the wall block, because the reader hands
    // over to PipeWallHT at this point in either case.
    field(HeatTransferModel != 0 ? PipeWallHT.ArchiveOutput() : std::string("0"));
    return line;
}

void CPipe::UnarchiveOutput(const std::string& ArchiveString) {
    Fields f{ArchiveString};
    // The pipe number is read past and not compared, so the caller must hand each pipe its own
    // line.
    f.integer();
    OutputFlowPipe = f.dbl(OutputFlowPipe);
    for (EndValue which : kArchivedEndValues) {
        endValue(which, 1, f.dbl(endValue(which, 1)));
        endValue(which, 2, f.dbl(endValue(which, 2)));
    }
    // The lists must be sized before the loop, since OutputConc drops values for numbers beyond
    // them. This also clears the saved concentrations.
    InitializeConcentrations(f.count(1));
    for (int16_t i = 1; i <= NumConcentrations(); ++i) OutputConc(i, f.dbl());
    ModelStatus = f.integer(ModelStatus);
    // Held to the int16_t range before the cast: a status of 40000 becomes 32767 and does not wrap
    // to -25536.
    ChokeStatus = f.integer(static_cast<int16_t>(std::clamp<int32_t>(ChokeStatus, -32768, 32767)));
    // The wall reads on in the same line from where the cursor stands, so the fields before it
    // must all have been consumed.
    PipeWallHT.UnarchiveOutput(ArchiveString, f.position);
}

void CPipe::appendCostBlock(std::string& line, int16_t kind) const {
    // The list is used without a null check, so kind must be one that has a list, as the two
    // constants passed here do.
    const auto& list = *costList(kind);
    line += "," + std::to_string(list.size());
    // Three fields per entry, the number the reader passes to count. Commas in the descriptions
    // are swapped for a delimiter, as they would otherwise split the field; the reader swaps them
    // back.
    for (const CostEntry& entry : list)
        line += "," + std::to_string(entry.type) + "," + dbl(entry.amount) + "," +
                CommonStrings::ConvertCommasToDelimiter(entry.descriptions, {}, true);
}

std::string CPipe::ArchiveOptimizationOutput(const PipeOptimizedSize& design) const {
    // The flag in the third field tells a reader which layout follows. For flags other than 0, 1,
    // 2 and 5 the line ends after these three fields.
    std::string line = std::to_string(Number()) + "," + std::to_string(kOptimizationLineVersion) + "," +
                       std::to_string(OptimizeFlag);
    auto statusBlock = [&] {
        // Without status columns the block is still two fields, 0 and 0, whatever the number of
        // constraints, so the reader can rely on finding both counts.
        if (statusColumns_ == 0) {
            line += ",0,0";
            return;
        }
        line += "," + std::to_string(NumConstraints()) + "," + std::to_string(statusColumns_);
        for (int16_t i = 1; i <= NumConstraints(); ++i)
            for (int16_t j = 1; j <= statusColumns_; ++j) line += "," + std::to_string(ContinousConstraintStatus(i, j));
    };
    if (OptimizeFlag == 0) {
        statusBlock();
    } else if (OptimizeFlag == 1 || OptimizeFlag == 5) {
        // The section, size and type come from the design handed in, while geometry, material and
        // link data are the pipe's own.
        line += "," + single(design.Section.IDFeet) + "," + single(design.Section.AreaFeet2) + "," + std::to_string(geometry_);
        line += "," + TextBasics::trimmed(Material) + "," + TextBasics::trimmed(design.Size) + "," +
                TextBasics::trimmed(design.MaterialType) + "," + std::to_string(LinkData);
        line += "," + single(ContinuousDiaFt) + "," + single(ContinuousWidthFt) + "," + single(ContinuousHeightFt);
        line += "," + std::to_string(DiaNumDiscreteFromCont) + "," + std::to_string(WidthNumDiscreteFromCont) + "," +
                std::to_string(HeightNumDiscreteFromCont);
        appendCostBlock(line, kPipeCosts);
        appendCostBlock(line, kFittingsCosts);
        statusBlock();
    } else if (OptimizeFlag == 2) {
        appendCostBlock(line, kPipeCosts);
        appendCostBlock(line, kFittingsCosts);
        statusBlock();
    }
    return line;
}

// The layout follows the flag the line was written under: a line archived under one sizing mode and read after
// the pipe's mode changed must not be misread into the solver's sizes and costs.
void CPipe::UnarchiveOptimizationOutput(const std::string& ArchiveString) {
    Fields f{ArchiveString};
    f.integer();
    f.integer();
    // The starting value matches none of the branches below, so a line that yields no flag
    // restores nothing.
    const int16_t storedFlag = f.integer(-32768);
    auto costBlock = [&](int16_t kind) {
        const int16_t count = f.count(3);
        // The list gets its size first, because the loop then fills existing entries, numbered
        // from 1.
        ResetCostTypeAmounts(count, kind);
        for (int32_t i = 1; i <= count; ++i) {
            CostEntry* entry = costEntryAt(kind, i);
            entry->type = f.integer();
            entry->amount = f.single();
            entry->descriptions = CommonStrings::ConvertDelimiterToCommas(f.str(), true);
        }
    };
    auto statusBlock = [&] {
        const int16_t constraints = f.integer();
        const int16_t columns = f.integer();
        const int64_t fit = READMOD::CountFieldsFrom(ArchiveString, f.position);
        // The statuses are taken only if the pipe still has as many constraints as the line and
        // all of them fit: 2 constraints with 3 columns need 6 more fields. The product is formed
        // in 64 bits so that two large counts cannot overflow. A refused block is left unread,
        // which works because it is the last one in each layout.
        if (columns >= 1 && constraints == NumConstraints() && int64_t{constraints} * columns <= fit) {
            ResetContinousConstraintStatus(columns);
            for (int16_t i = 1; i <= constraints; ++i)
                for (int32_t j = 1; j <= columns; ++j) ContinousConstraintStatus(i, j, f.integer());
        } else {
            ResetContinousConstraintStatus(0);
        }
    };
    if (storedFlag == 1 || storedFlag == 5) {
        // The archived design is worked out as the optimizer's final one is, on a copy: restoring a scenario's
        // results leaves the pipe's own section, its junctions and fittings as they are.
        PipeSection archived = OwnSection();
        archived.IDFeet = f.single(archived.IDFeet);
        archived.AreaFeet2 = f.single(archived.AreaFeet2);
        // The archived geometry is passed over; the pipe's present geometry decides whether duct
        // sides are needed.
        f.integer();
        const std::string material = f.str();
        const std::string size = f.str();
        const std::string type = f.str();
        if (geometry_ == static_cast<int16_t>(PipeGeometry::RectangularDuct)) {
            // The line holds no duct sides, so they are looked up from the archived material, size
            // and type.
            archived.WidthFeet = CUSTOM::GetPipeNonCylinderDim1(material, size, type);
            archived.HeightFeet = CUSTOM::GetPipeNonCylinderDim2(material, size, type);
        }
        CPipe scratch = *this;
        scratch.PipeIndex = 0;
        // The order matters: the archived section goes in, the dependent values are worked out
        // from it, and the finished section is then read back into ArchivedOptimum.
        scratch.solverSection(archived);
        scratch.UpdateAreaAndDependents(DiameterBasis::Solver, true);
        ArchivedOptimum.Recorded = true;
        ArchivedOptimum.Section = scratch.solverSection();
        ArchivedOptimum.Size = size;
        ArchivedOptimum.MaterialType = type;
        ArchivedOptimum.DuctSidesSwapped = false;
        // The link value is stepped over and not restored, so the pipe keeps its own LinkData.
        f.integer();
        ContinuousDiaFt = f.single(ContinuousDiaFt);
        ContinuousWidthFt = f.single(ContinuousWidthFt);
        ContinuousHeightFt = f.single(ContinuousHeightFt);
        DiaNumDiscreteFromCont = f.integer(DiaNumDiscreteFromCont);
        WidthNumDiscreteFromCont = f.integer(WidthNumDiscreteFromCont);
        HeightNumDiscreteFromCont = f.integer(HeightNumDiscreteFromCont);
        costBlock(kPipeCosts);
        costBlock(kFittingsCosts);
        statusBlock();
    } else if (storedFlag == 2) {
        // A line written under flag 2 holds costs and statuses but no section, so ArchivedOptimum
        // keeps what it had.
        costBlock(kPipeCosts);
        costBlock(kFittingsCosts);
        statusBlock();
    } else if (storedFlag == 0) {
        statusBlock();
    }
}

std::string CPipe::GetOptArchiveOutputValue(const std::string& ArchiveString, int16_t InputType,
                                            bool& ReturnErrFlag) const {
    ReturnErrFlag = false;
    const std::string notApplicable = COMMON::GetNotApplicableText();
    // An unknown type returns the same text as a value that does not apply; only ReturnErrFlag
    // tells the two apart.
    const bool known = InputType == 1 || InputType == 2 || InputType == 3 || InputType == 7 ||
                       (InputType >= 14 && InputType <= 16);
    if (!known) {
        ReturnErrFlag = true;
        return notApplicable;
    }
    Fields f{ArchiveString};
    f.integer();
    f.integer();
    const int16_t storedFlag = f.integer(-32768);
    // Lines written under other flags have no size fields here, and reading on would take costs or
    // statuses for them.
    if (storedFlag != 1 && storedFlag != 5) return notApplicable;
    // From here the reads follow the order in ArchiveOptimizationOutput field by field. Unwanted
    // ones are still read, since the cursor only moves forward: first diameter and area, later the
    // three continuous dimensions.
    f.single();
    f.single();
    const int16_t geometry = f.integer();
    const std::string material = f.str();
    const std::string size = f.str();
    const std::string type = f.str();
    const int16_t link = f.integer();
    f.single();
    f.single();
    f.single();
    const int16_t diaSteps = f.integer();
    const int16_t widthSteps = f.integer();
    const int16_t heightSteps = f.integer();
    constexpr int16_t kDuct = static_cast<int16_t>(PipeGeometry::RectangularDuct);
    switch (InputType) {
    case 1: return material;
    case 2: return size;
    case 3: return type;
    case 7: {
        auto* texts = PipeLinkTextsLink::get();
        // The stored flag goes with the stored link, so the text fits the mode the line was
        // written under and not the pipe's present one. Without a link object the text is empty.
        return texts ? texts->GetPipeLinkText(storedFlag, link) : std::string();
    }
    // The geometry comes from the line, not from the pipe: diameter steps apply to geometry 0,
    // width and height steps to a rectangular duct.
    case 14: return geometry == 0 ? stepCount(diaSteps) : notApplicable;
    case 15: return geometry == kDuct ? stepCount(widthSteps) : notApplicable;
    // Only type 16 gets here, as other values were turned away at the top.
    default: return geometry == kDuct ? stepCount(heightSteps) : notApplicable;
    }
}
