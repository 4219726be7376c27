// The wall layers' thickness bookkeeping, their record and completeness, and the wall temperature profile.
#include "model/pipes/CHTResistance.h"

#include <algorithm>
#include <cmath>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/ScenarioMerge.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "units/UnitsConversion.h"

namespace {

bool defined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

// An inside insulation layer without a thickness still has to say that it lies inside: its thickness field
// then carries the unset marker.
constexpr double kUnsetThicknessMarker = -0.9e30;

std::string real(float value) { return CommonNumbers::fileTextOfSingle(value); }
std::string flag(bool value) { return value ? "-1" : "0"; }

bool isInsulation(int16_t kind) { return kind >= HTLayerKind::Insulation1 && kind <= HTLayerKind::Insulation3; }

// The name inside the last pair of parentheses: a catalog insulation data set names its insulation there.
std::string lastParenthesised(const std::string& text) {
    const size_t open = text.rfind('(');
    if (open == std::string::npos) return {};
    const size_t close = text.find(')', open);
    if (close == std::string::npos) return {};
    return TextBasics::trimmed(text.substr(open + 1, close - open - 1));
}

bool knownInsulation(const std::string& name) { return defined(name) && PIPEMod::IsInsulationNameKnown(name); }

}  // namespace

void CHTResistance::Thickness(float value) {
    if (value == thickness_) return;
    thickness_ = value;
    solverThickness_ = value;
    if (defined(thicknessUnits_)) {
        thicknessFeet_ = value * Units::GetLengthFactorToFeet(thicknessUnits_);
        solverThicknessFeet_ = thicknessFeet_;
    }
}

void CHTResistance::ThicknessUnits(const std::string& units) {
    if (units == thicknessUnits_) return;
    thicknessUnits_ = units;
    solverThicknessUnits_ = units;
    if (defined(units)) {
        thicknessFeet_ = thickness_ * Units::GetLengthFactorToFeet(units);
        solverThicknessFeet_ = thicknessFeet_;
    }
}

void CHTResistance::SolverThickness(float value) {
    if (value == solverThickness_ || !defined(solverThicknessUnits_)) return;
    solverThickness_ = value;
    solverThicknessFeet_ = value * Units::GetLengthFactorToFeet(solverThicknessUnits_);
}

// The catalog update sets the solver's thickness first and its units after, and expects the feet value to
// follow the new units.
void CHTResistance::SolverThicknessUnits(const std::string& units) {
    if (units == solverThicknessUnits_ || !defined(solverThicknessUnits_)) return;
    solverThicknessUnits_ = units;
    if (defined(units)) solverThicknessFeet_ = solverThickness_ * Units::GetLengthFactorToFeet(units);
}

float CHTResistance::ThicknessFeet(int32_t basis) const {
    if (basis == 0) return thicknessFeet_;
    if (basis == 1) return solverThicknessFeet_;
    return 0;
}

void CHTResistance::ConductivitySourceName(const std::string& name) {
    conductivitySourceName_ = name;
    SolverConductivitySourceName = name;
}

std::string CHTResistance::BuildData() const {
    std::string text = std::to_string(ResistanceType) + "," + std::to_string(LayerRecordVersion) + "," + flag(Applied);
    if (ResistanceType == HTLayerKind::InternalConvection) {
        text += "," + real(HTAreaRatio) + "," + std::to_string(ConductivitySourceType) + "," + real(ConvectionCoeff);
    } else if (ResistanceType >= HTLayerKind::PipeWall && ResistanceType <= HTLayerKind::Insulation3) {
        std::string thickness;
        if (!InternalResistanceFlag) thickness = real(thickness_);
        else if (thickness_ != 0) thickness = real(-thickness_);
        else thickness = CommonNumbers::fileTextOfNumber(kUnsetThicknessMarker);
        text += "," + thickness + "," + real(HTAreaRatio) + "," + std::to_string(ConductivitySourceType) + ",";
        text += ConductivitySourceType != 0 ? TextBasics::trimmed(conductivitySourceName_) : real(Conductivity);
    } else if (ResistanceType == HTLayerKind::ExternalConvection) {
        text += "," + real(thickness_) + "," + real(HTAreaRatio) + "," + real(ConvectionCoeff);
    }
    return text;
}

void CHTResistance::ParseData(const std::string& text, int32_t& position) {
    int16_t status = 0;
    READMOD::ParseNextIntegerField(text, position, 0, ResistanceType, status);
    READMOD::ParseNextIntegerField(text, position, 0, LayerRecordVersion, status);
    READMOD::ParseNextBooleanField(text, position, 0, Applied, status);
    if (ResistanceType == HTLayerKind::InternalConvection) {
        READMOD::ParseNextSingleField(text, position, 0, HTAreaRatio, status);
        READMOD::ParseNextIntegerField(text, position, 0, ConductivitySourceType, status);
        READMOD::ParseNextSingleField(text, position, 0, ConvectionCoeff, status);
    } else if (ResistanceType >= HTLayerKind::PipeWall && ResistanceType <= HTLayerKind::Insulation3) {
        float thickness = thickness_;
        READMOD::ParseNextSingleField(text, position, 0, thickness, status);
        Thickness(thickness);
        READMOD::ParseNextSingleField(text, position, 0, HTAreaRatio, status);
        READMOD::ParseNextIntegerField(text, position, 0, ConductivitySourceType, status);
        if (ConductivitySourceType != 0) {
            std::string name;
            READMOD::ParseNextStringField(text, position, 0, name, status, true);
            ConductivitySourceName(name);
            Conductivity = 0;
        } else {
            READMOD::ParseNextSingleField(text, position, 0, Conductivity, status);
            ConductivitySourceName("None");
        }
        if (isInsulation(ResistanceType)) {
            if (thickness_ < 0) {
                InternalResistanceFlag = true;
                Thickness(thickness_ == static_cast<float>(kUnsetThicknessMarker) ? 0.0f : -thickness_);
            } else {
                InternalResistanceFlag = false;
            }
        }
    } else if (ResistanceType == HTLayerKind::ExternalConvection) {
        float thickness = thickness_;
        READMOD::ParseNextSingleField(text, position, 0, thickness, status);
        Thickness(thickness);
        READMOD::ParseNextSingleField(text, position, 0, HTAreaRatio, status);
        READMOD::ParseNextSingleField(text, position, 0, ConvectionCoeff, status);
    }
}

void CHTResistance::CopyMeFrom(const CHTResistance& other) {
    int32_t position = 1;
    ParseData(other.BuildData(), position);
    InternalResistanceFlag = other.InternalResistanceFlag;
    SolverThickness(thickness_);
    SolverConductivitySourceName = conductivitySourceName_;
}

bool CHTResistance::IsHTResistanceDefined() const {
    if (!Applied) return true;
    switch (ResistanceType) {
    case HTLayerKind::InternalConvection:
        return !(HTAreaRatio <= 0 || (ConvectionCoeff <= 0 && ConductivitySourceType == 0));
    case HTLayerKind::PipeWall:
    case HTLayerKind::Insulation1:
    case HTLayerKind::Insulation2:
    case HTLayerKind::Insulation3: {
        const bool ok = HTAreaRatio > 0 && thickness_ > 0;
        if (ConductivitySourceType == 0) return Conductivity > 0 && ok;
        if (isInsulation(ResistanceType) && ConductivitySourceType == 2 && !knownInsulation(conductivitySourceName_))
            return false;
        if (ResistanceType == HTLayerKind::PipeWall || ConductivitySourceType != 1) return ok;
        return ok && knownInsulation(lastParenthesised(conductivitySourceName_));
    }
    case HTLayerKind::ExternalConvection:
        return ConvectionCoeff > 0 && HTAreaRatio > 0;
    default:
        return true;
    }
}

// --- scenario data ---

namespace {

int16_t layerFieldCount(int16_t kind) {
    if (kind == HTLayerKind::InternalConvection || kind == HTLayerKind::ExternalConvection) return 6;
    if (kind >= HTLayerKind::PipeWall && kind <= HTLayerKind::Insulation3) return 7;
    return 0;
}

void markLayerOrigin(CPipe* originPipe, int16_t slot, const std::string& scenarioName) {
    if (originPipe) originPipe->SetDataOrigin(slot, scenarioName);
}

}  // namespace

std::string CHTResistance::BuildConfigScenarioData(int16_t actionType, int32_t& position,
                                                   const std::string& scenarioString, int32_t& parentPosition,
                                                   const std::string& parentString, int32_t separatorCode,
                                                   int16_t& overallDataSource, const std::string& scenarioName,
                                                   int16_t examineScenarioOnly, CPipe* originPipe) const {
    using namespace CommonStrings;
    std::string out;
    auto readChild = [&](std::string& field) {
        int16_t status = 0;
        READMOD::ParseNextStringField(scenarioString, position, separatorCode, field, status, true);
        return status;
    };
    auto readParent = [&](std::string& field) {
        int16_t status = 0;
        READMOD::ParseNextStringField(parentString, parentPosition, separatorCode, field, status, true);
        return status;
    };

    if (examineScenarioOnly == 1) {
        std::string field;
        readChild(field);
        out += "," + field;
        const int16_t count = layerFieldCount(CommonNumbers::ParseInteger(field));
        for (int16_t i = 1; i < count; ++i) {
            readChild(field);
            out += "," + field;
        }
        // The scratch pipe's slot 0 records nothing; kept so that both paths mark the scenario alike.
        if (actionType == kComposeWithOriginAction) markLayerOrigin(originPipe, 0, scenarioName);
        overallDataSource = 1;
        return out;
    }

    int16_t source = 0, ownData = 0;
    bool fromChild = false;
    std::string child, parent;
    const int16_t childStatus = readChild(child);
    const int16_t parentStatus = readParent(parent);
    MergeScenarioField(actionType, out, child, parent, source, ownData, childStatus, parentStatus, kMergeOrdinary);
    if (source == kFromChild) {
        fromChild = true;
        if (actionType == kComposeWithOriginAction) markLayerOrigin(originPipe, kPipeDataSlot, scenarioName);
    }
    const int16_t parentKind = CommonNumbers::ParseInteger(parent);
    const int16_t childKind = childStatus == READMOD::kFieldRead ? CommonNumbers::ParseInteger(child) : parentKind;
    if (childKind != parentKind) {
        std::string field;
        for (int16_t i = 1; i < layerFieldCount(childKind); ++i) {
            readChild(field);
            out += "," + field;
        }
        for (int16_t i = 1; i < layerFieldCount(parentKind); ++i) readParent(field);
        if (actionType == kComposeWithOriginAction) markLayerOrigin(originPipe, kPipeDataSlot, scenarioName);
        fromChild = true;
    } else {
        for (int16_t i = 1; i < layerFieldCount(childKind); ++i) {
            const int16_t cs = readChild(child);
            const int16_t ps = readParent(parent);
            source = 0;
            MergeScenarioField(actionType, out, child, parent, source, ownData, cs, ps, kMergeOrdinary);
            if (source == kFromChild) {
                fromChild = true;
                if (actionType == kComposeWithOriginAction) markLayerOrigin(originPipe, kPipeDataSlot, scenarioName);
            }
        }
    }
    if (fromChild || ownData == 1) overallDataSource = 1;
    return out;
}

// --- wall temperature profile ---

void CPipeWallHT::CreateSections(int32_t count, bool KeepOldData) {
    if (count <= 0) {
        profile_.clear();
        numSections_ = 0;
        return;
    }
    const size_t size = static_cast<size_t>(count + 1) * (kRadialNodes + 1);
    if (!KeepOldData) profile_.assign(size, 0.0);
    else profile_.resize(size, 0.0);
    numSections_ = count;
}

void CPipeWallHT::CountSections(int32_t count) {
    std::vector<double>().swap(profile_);
    numSections_ = count > 0 ? count : 0;
}

double CPipeWallHT::TempProfile(int32_t RadialNode, int32_t AxialNode) const {
    if (RadialNode < 0 || RadialNode > kRadialNodes || AxialNode < 0 || AxialNode > numSections_) return 0;
    if (profile_.empty()) return kUnset;
    return profile_[static_cast<size_t>(AxialNode) * (kRadialNodes + 1) + RadialNode];
}

void CPipeWallHT::TempProfile(int32_t RadialNode, int32_t AxialNode, double value) {
    if (RadialNode < 0 || RadialNode > kRadialNodes || AxialNode < 0 || AxialNode > numSections_) return;
    if (profile_.empty()) profile_.assign(static_cast<size_t>(numSections_ + 1) * (kRadialNodes + 1), kUnset);
    profile_[static_cast<size_t>(AxialNode) * (kRadialNodes + 1) + RadialNode] = value;
}

std::string CPipeWallHT::ArchiveOutput() const {
    std::string text = std::to_string(numSections_);
    if (numSections_ <= 0) return text;
    text += "," + std::to_string(kRadialNodes);
    const std::string unset = "," + CommonNumbers::fileTextOfNumber(kUnset);
    if (profile_.empty())
        for (int32_t place = 0; place < (numSections_ + 1) * (kRadialNodes + 1); ++place) text += unset;
    for (double value : profile_) text += "," + CommonNumbers::fileTextOfNumber(value);
    return text;
}

void CPipeWallHT::UnarchiveOutput(const std::string& text, int32_t& position) {
    int16_t status = 0;
    int32_t count = 0;
    READMOD::ParseNextLongField(text, position, 0, count, status);
    if (status == READMOD::kFieldError || status == READMOD::kPastEnd || count <= 0) return;
    // A damaged count cannot claim more sections than the text still holds.
    const int64_t fieldsLeft = READMOD::CountFieldsFrom(text, position);
    const int64_t fitting = (fieldsLeft - 1) / (kRadialNodes + 1) - 1;
    if (count > fitting) count = static_cast<int32_t>(std::max<int64_t>(fitting, 1));
    CreateSections(count, false);
    int16_t radialCount = 0;
    READMOD::ParseNextIntegerField(text, position, 0, radialCount, status);
    for (int32_t axial = 0; axial <= numSections_; ++axial)
        for (int32_t radial = 0; radial <= kRadialNodes; ++radial) {
            double value = 0;
            READMOD::ParseNextDoubleField(text, position, 0, value, status);
            TempProfile(radial, axial, value);
        }
    // A pipe not marched through its wall archives its count and unset places: restored without their room.
    if (std::all_of(profile_.begin(), profile_.end(), [](double value) { return value == kUnset; }))
        CountSections(numSections_);
}
