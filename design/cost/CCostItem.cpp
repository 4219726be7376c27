#include "design/cost/CCostItem.h"

#include <algorithm>
#include <cmath>

#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "files/databases/Databases.h"
#include "foundation/Fields.h"
#include "foundation/TextBasics.h"
#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeSizingLinks.h"
#include "units/UnitsConversion.h"
#include "files/databases/DatabasesState.h"
#include "files/Model.h"
#include "model/pipes/PipesState.h"

namespace Optimization {

namespace {

// The period loop of the discounting runs once per rate period of the life; a life of millions of periods
// (a life in years at a rate per second) is a setting no one means, and is cut off rather than hang the run.
constexpr int64_t kMaxDiscountPeriods = 1000000;

bool isDefinedTableName(const std::string& name) { return CommonStrings::IsStringDefined(name); }

double divideOrZero(double numerator, double denominator) {
    return denominator != 0.0 && std::isfinite(denominator) ? numerator / denominator : 0.0;
}

std::string fileText(const std::string& text) { return CommonStrings::ConvertCommasToDelimiter(text); }
std::string number(float value) { return CommonNumbers::fileTextOfSingle(value); }

}  // namespace

double HoursPer(const std::string& unit) {
    if (!CommonStrings::IsStringDefined(unit)) return 0.0;
    return Units::GetTimeLongFactorToHours(unit);
}

double SystemLifeHours(const Model& model) {
    const CostSettingsRecord& settings = model.Files().CostSettings;
    const double life = static_cast<double>(settings.SystemLife) * HoursPer(settings.SystemLifeUnits);
    return std::isfinite(life) && life > 0.0 ? life : 0.0;
}

CCostItem::CCostItem() : kBaseCost_(std::make_shared<CRawDataSet>()) {}

int16_t CCostItem::AddQualifier(int32_t QualID, float QualVal, const std::string& QualString) {
    for (size_t i = 0; i < qualIds_.size(); ++i) {
        if (qualIds_[i] != QualID) continue;
        qualValues_[i] = QualVal;
        qualTexts_[i] = QualString;
        return static_cast<int16_t>(i + 1);
    }
    qualIds_.push_back(QualID);
    qualValues_.push_back(QualVal);
    qualTexts_.push_back(QualString);
    return NumQualifiers();
}

void CCostItem::ClearAllQualifiers() {
    qualIds_.clear();
    qualValues_.clear();
    qualTexts_.clear();
}

int32_t CCostItem::QualifierID(int16_t i) const {
    return i >= 1 && i <= NumQualifiers() ? qualIds_[static_cast<size_t>(i - 1)] : 0;
}
float CCostItem::QualifierValue(int16_t i) const {
    return i >= 1 && i <= NumQualifiers() ? qualValues_[static_cast<size_t>(i - 1)] : 0.0f;
}
std::string CCostItem::QualifierText(int16_t i) const {
    return i >= 1 && i <= NumQualifiers() ? qualTexts_[static_cast<size_t>(i - 1)] : std::string();
}

void CCostItem::CheckQualifiers(const Model& model, int16_t ObjIndex, std::string& ErrString) const {
    ErrString.clear();
    const CPipe* found = model.PipeAt(ObjIndex);
    if (!found) return;
    const CPipe& pipe = *found;
    const auto fail = [&](const char* text) {
        if (!ErrString.empty()) ErrString += ", ";
        ErrString += text + GetCostTypeName(CostType, 0);
    };
    for (int16_t q = 1; q <= NumQualifiers(); ++q) {
        const int32_t id = QualifierID(q);
        const double value = QualifierValue(q);
        if (id == 0) {
            const double length = pipe.LengthTotalFeet() * Units::GetLengthFactorFromFeet(QualifierText(q));
            if (length < 0.999 * value || length > 1.001 * value) fail("Pipe length has changed from Kbase Cost Data - ");
        } else if (id == 1) {
            const PipeSizeRangeSets* sets = model.PipeList().RangeSets;
            if (!sets) continue;
            const int16_t set = sets->FindPipeSizeRangeIndex(pipe.PipeSizeRangeName);
            if (set == 0) continue;
            const CRawDataSet& table = KBaseCost();
            for (int16_t m = 1; m <= sets->NumMembers(set); ++m) {
                const float size = static_cast<float>(sets->Member(set, m).IDFeet);
                bool found = false;
                for (int16_t p = 1; p <= table.NumDataPoints() && !found; ++p) found = table.XValue(p) == size;
                if (!found) {
                    fail("Pipe size range set used changed from Kbase Cost Data - ");
                    break;
                }
            }
        }
    }
}

int16_t CCostItem::GetMSTPartIndex(int16_t PartLocation, int16_t LocalSizeIndex) const {
    std::string material = MaterialName, size = MaterialSize, type = MaterialType;
    if (RefersToType == RefersTo::Pipe) {
        material = CommonStrings::GetListPart(1, RefersToName, 0);
        size = CommonStrings::GetListPart(2, RefersToName, 0);
        type = CommonStrings::GetListPart(3, RefersToName, 0);
    }
    const int16_t materialIndex = CUSTOM::FindPipeMaterialByName(TextBasics::trimmed(material));
    if (PartLocation == 1 || materialIndex <= 0 || static_cast<size_t>(materialIndex) >= PipesState().PipeMaterials.size())
        return PartLocation == 1 ? materialIndex : int16_t{0};
    const CPipeMaterial& catalog = PipesState().PipeMaterials[static_cast<size_t>(materialIndex)];
    int16_t sizeIndex = catalog.GetSizeIndex(TextBasics::trimmed(size));
    if (PartLocation == 2) return sizeIndex;
    if (sizeIndex == 0) sizeIndex = LocalSizeIndex;
    if (sizeIndex <= 0 || sizeIndex > catalog.NumSizes()) return 0;
    return catalog.PipeSize(sizeIndex).GetTypeIndex(TextBasics::trimmed(type));
}

int32_t CCostItem::multiplierNumber() const {
    if (CostType < 1 || CostType > 3) return 0;
    int32_t base = 0;
    if (RefersToType == RefersTo::Pipe) base = 1;
    else if (RefersToType == RefersTo::Junction) base = 4;
    else if (RefersToType == RefersTo::Fitting) base = 8;
    return base == 0 ? 0 : base + CostType - 1;
}

double CCostItem::GlobalMultiplier() const {
    const int32_t m = multiplierNumber();
    if (m == 0) return 1.0;
    const int16_t set = CostState().ScaleTableCostMgr.GetGlobalMultiplierIndex(CostFileName);
    if (set == 0) return 1.0;
    return CostState().ScaleTableCostMgr.GetGlobalMultiplierValue(static_cast<int16_t>(m), set);
}

double CCostItem::UserMultiplier() const {
    if (!DatabasesState().Databases.IsPosition(CostDBIndex)) return 1.0;
    const int32_t m = multiplierNumber();
    if (m < 1 || m > CDatabaseObject::NumUserCostMultipliers()) return 1.0;
    return DatabasesState().Databases(CostDBIndex).UserCostMultiplier(static_cast<int16_t>(m));
}

double CCostItem::serviceFraction(const Model& model, double L, int32_t timeStep) const {
    if (RefersToType != RefersTo::Energy || GroupIndex <= 0) return 1.0;
    const CCostGroup* group = CostState().EnergyCostMgr.CostGroup(GroupIndex);
    if (!group || group->GroupEndHrs == 0.0f) return 1.0;
    const double h = HoursPer(Dependent2Units);
    const double t0 = StartTime * h, t1 = StopTime * h;
    const double on = t1 - t0;
    const double P = static_cast<double>(group->GroupEndHrs) - group->GroupStartHrs;
    if (!(P > 0.0) || !std::isfinite(P)) return 1.0;
    if (timeStep < 0) {
        if (t0 > L) return 0.0;
        if (L / P > 10.0) return on / P;
        if (L <= 0.0) return 0.0;
        double A = 0.0;
        for (double t = t0; t < L; t += P) A += L < t + on ? L - t : on;
        return A / L;
    }
    // One step of an extended-time run: the share of the step during which the item is on.
    const double stop = model.Files().TransientControl.StopTimeSeconds / 3600.0;
    const double dt = model.Files().TransientControl.TimeStepSeconds / 3600.0;
    if (t0 > stop) return 0.0;
    if (!(dt > 0.0)) return on / P;
    if (dt > 10.0 * P) return on / P;
    const double begin = timeStep * dt, end = begin + dt;
    double overlap = 0.0;
    for (double n = std::floor((begin - t0 - on) / P); t0 + n * P < end; n += 1.0) {
        const double a = std::max(begin, t0 + n * P), b = std::min(end, t0 + n * P + on);
        if (b > a) overlap += b - a;
    }
    return std::clamp(overlap / dt, 0.0, 1.0);
}

float CCostItem::CalcCostItemValue(const Model& model, float IndependentValue, float SizeScaleValue,
                                   float ServiceStartTime, float ServiceEndTime, const std::string& ServiceTimeUnits,
                                   bool ForceToNextHighest, int32_t TimeStep) const {
    const double Q = IndependentValue, C = CostValue;
    const CostSettingsRecord& settings = model.Files().CostSettings;
    const double L = SystemLifeHours(model);

    // Base amount for the object's quantity.
    double B = 0.0;
    switch (CostPer) {
    case CostPer::Item: B = C; break;
    case CostPer::Time:
    case CostPer::TimePerItem: B = divideOrZero(Q * C, HoursPer(DependentUnits)); break;
    case CostPer::Length:
    case CostPer::Diameter: B = divideOrZero(Q * C, Units::GetLengthFactorToFeet(DependentUnits)); break;
    case CostPer::Mass: B = divideOrZero(Q * C, Units::GetMassFactorToLbm(DependentUnits)); break;
    case CostPer::Power:
        B = isDefinedTableName(SizeScaleTable) ? C
                                                : divideOrZero(Q * C, Units::GetPowerFactorToBtuPerSec(DependentUnits));
        break;
    case CostPer::Energy:
        B = divideOrZero(Q * C, Units::GetEnergyFactorToKilowattHour(DependentUnits)) * serviceFraction(model, L, TimeStep);
        break;
    case CostPer::TimePerLength:
        B = divideOrZero(divideOrZero(Q * C, HoursPer(DependentUnits)), Units::GetLengthFactorToFeet(Dependent2Units));
        break;
    case CostPer::TimePerMass:
        B = divideOrZero(divideOrZero(Q * C, HoursPer(DependentUnits)), Units::GetMassFactorToLbm(Dependent2Units));
        break;
    default: B = 0.0;
    }

    // Size factor.
    double S = 1.0;
    if (isDefinedTableName(SizeScaleTable)) {
        const int16_t t = CostState().ScaleTableCostMgr.GetScaleTableIndex(CostFileName, SizeScaleTable);
        if (CRawDataSet* table = t > 0 ? CostState().ScaleTableCostMgr.ScaleTableData(t) : nullptr) {
            double d = 1.0;
            switch (CostState().ScaleTableCostMgr.GetScaleTableType(t)) {
            case 1: d = Units::GetLengthFactorToFeet(table->XUnits); break;
            case 2: d = HoursPer(table->XUnits); break;
            case 3: d = Units::GetPowerFactorToBtuPerSec(table->XUnits); break;
            default: d = 1.0;
            }
            const double x = divideOrZero(SizeScaleValue, d);
            S = table->GetInterpolatedValue(static_cast<float>(x), 1, true, ForceToNextHighest);
            ScaleXValueUsed = table->ActualXValueUsed;
            if (S < kDefinedAbove) S = 1.0;
        }
    }

    // Time factor: the share of the life the object is in service, discounted to present worth.
    const double c = 1.0 + (static_cast<double>(settings.InterestRate) - settings.InflationRate) / 100.0;
    const double h = HoursPer(ServiceTimeUnits);
    double T = 1.0;
    if (IsRecurringUnitKind(CostPer)) {
        // No life, or a rate that makes money grow without bound, prices nothing.
        if (!(L > 0.0) || !(c > 0.0)) return 0.0f;
        const double P = c != 1.0 ? HoursPer(settings.RateUnits) : L;
        if (!(P > 0.0)) return 0.0f;
        CRawDataSet* timeTable = nullptr;
        if (isDefinedTableName(TimeScaleTable)) {
            const int16_t t = CostState().ScaleTableCostMgr.GetScaleTableIndex(CostFileName, TimeScaleTable);
            if (t > 0 && CostState().ScaleTableCostMgr.GetScaleTableType(t) == 2) timeTable = CostState().ScaleTableCostMgr.ScaleTableData(t);
        }
        double t0 = 0.0, f = 0.0;
        int64_t k = 0;
        if (ServiceStartTime != kUnsetTime) {
            t0 = ServiceStartTime * h;
            const double n = t0 / P;
            k = static_cast<int64_t>(std::clamp(std::floor(n), -1e15, 1e15));
            f = n - static_cast<double>(k);
            f = f <= 0.0 ? 0.0 : 1.0 - f;
        }
        const double te = ServiceEndTime != kUnsetTime ? std::min<double>(ServiceEndTime * h, L) : L;
        if (timeTable || c != 1.0) {
            const double xf = timeTable ? HoursPer(timeTable->XUnits) : P;
            if (!(xf > 0.0)) return 0.0f;
            double A = 0.0, t1 = t0;
            int64_t periods = 0;
            do {
                ++k;
                t1 = f != 0.0 ? t0 + P * f : t0 + P;
                double w = 1.0;
                if (t1 > te) {
                    w = (te - t0) / P;
                    --k;
                    t1 = te;
                }
                double s = 1.0;
                if (timeTable) {
                    s = timeTable->GetIntegratedValue(static_cast<float>(t0 / xf), static_cast<float>(t1 / xf), 1);
                    if (s < kDefinedAbove) s = 1.0;
                    else if (w < 1.0) s = divideOrZero(s, w);
                    else if (f > 0.0) s = s / f;
                }
                const double kk = static_cast<double>(k);
                if (f > 0.0) A += f * s / std::pow(c, kk + 1.0 - f);
                else if (w != 1.0) A += w * s / std::pow(c, kk + w);
                else A += s * (1.0 + c) / (2.0 * std::pow(c, kk));
                t0 = t1;
                f = 0.0;
            } while (t1 < te && ++periods < kMaxDiscountPeriods);
            T = A * xf / L;
        } else {
            const double fPrime = f > 0.0 ? f : 1.0;
            T = fPrime - (L - te) / L;
        }
    } else if (ServiceStartTime != kUnsetTime) {
        const double t0 = ServiceStartTime * h;
        if (t0 > L) T = 0.0;
        else if (c != 1.0) {
            if (!(c > 0.0)) return 0.0f;
            T = 1.0 / std::pow(c, divideOrZero(t0, HoursPer(settings.RateUnits)));
        }
    }

    const double R = B * S * T * GlobalMultiplier() * UserMultiplier();
    if (!(R > 0.0) || !std::isfinite(R)) return 0.0f;
    return Units::singleInRange(R);
}

float CCostItem::CalcKBaseCost(int16_t /*ObjIndex*/, int32_t ObjType, float SizeValue) const {
    double B = 0.0;
    if (ObjType == 1 || ObjType == 2)
        B = TableUsage != 0 ? KBaseCost().GetInterpolatedValue(SizeValue, 1, true, false) : CostValue;
    const double R = B * GlobalMultiplier() * UserMultiplier();
    if (!(R > 0.0) || !std::isfinite(R)) return 0.0f;
    return Units::singleInRange(R);
}

std::string CCostItem::BuildCostItemData() const {
    std::string line;
    const auto add = [&](const std::string& field) { line += "," + field; };
    if (IsKBaseCost) {
        line = ",0," + std::to_string(RefersToType) + "," + std::to_string(kBaseRecordVersion_);
        if (RefersToType == RefersTo::Junction) add(std::to_string(JctType));
        add(std::to_string(ObjTag));
        add(std::to_string(CostIDValue));
        for (int32_t part = 1; part <= 3; ++part) add(fileText(CommonStrings::GetListPart(part, RefersToName, 0)));
        add(std::to_string(NumQualifiers()));
        for (int16_t q = 1; q <= NumQualifiers(); ++q) {
            add(std::to_string(QualifierID(q)));
            add(number(QualifierValue(q)));
            add(fileText(QualifierText(q)));
        }
        if (CostValue > kUnsetTime) add(number(CostValue));
        else line += "," + KBaseCost().BuildDataSetData(true);
        return line;
    }
    if (RefersToType == RefersTo::Energy) {
        add(std::to_string(DataVersion));
        add(std::to_string(FormatType));
    } else if (RefersToType != RefersTo::Pipe) {
        add(fileText(MaterialName));
        add(fileText(MaterialSize));
        add(fileText(MaterialType));
    }
    add(fileText(Name));
    add(std::to_string(CostIDValue));
    add(fileText(IndependentUnits));
    add(fileText(DependentUnits));
    add(fileText(Dependent2Units));
    add(std::to_string(TableUsage));
    add(number(CostValue));
    add(fileText(SizeScaleTable));
    add(fileText(TimeScaleTable));
    if (RefersToType == RefersTo::Energy) {
        add(number(StartTime));
        add(number(StopTime));
    }
    return line;
}

}  // namespace Optimization
