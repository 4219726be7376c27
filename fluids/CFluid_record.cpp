// CFluid: the fluid record of each kind, its reading with older and shorter records, the database
// look-up and the sibling product's older fluid text.
#include <algorithm>
#include <fstream>

#include "fluids/CFluid.h"
#include "platform/LineReading.h"
#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"

namespace {

// Texts stand in a comma-separated record: their commas travel as character 21.
std::string protect(const std::string& text) { return CommonStrings::ConvertCommasToDelimiter(text, {}, true); }

std::string real(float value) { return CommonNumbers::fileTextOfSingle(value); }

// A curve or table whose record ends before its values do keeps its promised size up to this many values; a
// larger one is cut to what the record's remaining fields can fill. A short malformed line thus never grows into
// megabytes of zeros, however many such lines a model holds; a record that holds its values is never cut.
constexpr int64_t kShortRecordValues = 1024;

}  // namespace

// The field cursor through one record: "," separator, texts trimmed and their commas restored; a field
// that cannot be read leaves a number as it was.
struct CFluid::RecordReader {
    const std::string& record;
    int32_t pos = 1;

    explicit RecordReader(const std::string& text) : record(text) {}

    int16_t text(std::string& value) {
        int16_t status = 0;
        READMOD::ParseNextStringField(record, pos, 0, value, status, true);
        if (status == READMOD::kFieldRead) value = CommonStrings::ConvertDelimiterToCommas(value, true);
        return status;
    }
    int16_t skip() {
        std::string ignored;
        return text(ignored);
    }
    int16_t integer(int16_t& value) {
        int16_t status = 0;
        READMOD::ParseNextIntegerField(record, pos, 0, value, status);
        return status;
    }
    int16_t single(float& value) {
        int16_t status = 0;
        READMOD::ParseNextSingleField(record, pos, 0, value, status);
        return status;
    }
    // How many values the block read next may hold: the fields from the reader's position to the end of the
    // record, or kShortRecordValues when that is more.
    int64_t roomForValues() const { return std::max(kShortRecordValues, READMOD::CountFieldsFrom(record, pos)); }
};

// ---------------------------------------------------------------------------------------------
// Writing

void CFluid::writeCurveBlock(std::string& text, Curve c, const std::string& units) const {
    const CurveFit& fit = curves_[c];
    text += "," + std::to_string(fit.type) + "," + protect(units) + "," + std::to_string(fit.count);
    for (int32_t i = 0; i < fit.count; ++i) text += "," + real(constant(c, i));
}

void CFluid::writeTableBlock(std::string& text, const PressureTable& table, const std::string& units,
                             const std::string& pressureUnits) {
    text += "," + std::to_string(table.type) + "," + protect(units) + "," + protect(pressureUnits) + "," +
            std::to_string(table.numConstants) + "," + std::to_string(table.numCurves);
    for (int32_t k = 0; k < table.numCurves; ++k) {
        for (int32_t i = 0; i < table.numConstants; ++i) text += "," + real(table.constant(k, i));
        text += "," + real(table.numConstants > 0 ? table.pressure(k) : 0.0f);
    }
}

std::string CFluid::BuildData() const {
    const std::string head = protect(Fluidname) + "," + std::to_string(FluidType);
    if (FluidType == 2 || FluidType == 3) {
        std::string text = head + "," + real(MaxTemp) + "," + real(MinTemp) + "," + protect(TemperatureUnits) + "," +
                           std::to_string(CPMixtureNumber);
        if (mixture_.empty()) {
            text += ",1," + protect(Fluidname) + "," + protect(FluidNameAlias) + "," + std::to_string(CPFluid_IR) +
                    ",1";
            return text;
        }
        text += "," + std::to_string(mixture_.size());
        for (const auto& component : mixture_) {
            const CCPMixture empty;
            const CCPMixture& m = component ? *component : empty;
            text += "," + protect(m.Fluidname) + "," + protect(m.FluidNameAlias) + "," + std::to_string(m.Fluid_IR) +
                    "," + real(m.MixtureFraction);
        }
        return text;
    }
    if (FluidType != 1) return head + "," + protect(FluidNameAlias);

    std::string text = head + "," + protect(FluidNameAlias) + "," + std::to_string(IndependentVariableType) + "," +
                       protect(TemperatureUnits) + "," + real(MaxTemp) + "," + real(MinTemp) + "," +
                       real(MolecularWeight) + "," + real(Z) + "," + real(TC) + "," + protect(TcUnits) + "," +
                       real(PC) + "," + protect(PcUnits) + "," + real(AcentricFactor) + ",0,0";
    writeCurveBlock(text, kDensity, DensityUnits);
    writeCurveBlock(text, kViscosity, ViscosityUnits);
    writeCurveBlock(text, kVaporPressure, VaporPressureUnits);
    writeCurveBlock(text, kSpecificHeat, SpecificHeatUnits);
    writeCurveBlock(text, kThermalConductivity, ThermalConductivityUnits);
    writeTableBlock(text, enthalpy_, EnthalpyUnits, Pressure_EnthalpyUnits);
    text += "," + protect(FileName) + "," + real(RefTemp) + "," + real(RefEnthalpy) + "," + protect(RefEnthalpyUnits);
    // Without a set object the count is written as 0, whatever the fluid holds.
    const int16_t rawSets = rawData_ ? numRawDataSets_ : int16_t{0};
    text += "," + std::to_string(rawSets);
    if (rawSets > 0) {
        const std::string key = rawData_->RefKey.empty() ? std::string("None") : protect(rawData_->RefKey);
        text += "," + key + rawData_->BuildDataSetData(false);
    }
    writeCurveBlock(text, kBulkModulus, BulkModulusUnits);
    writeCurveBlock(text, kRigidityCoef, RigidityCoefUnits);
    writeCurveBlock(text, kYieldStress, YieldStressUnits);
    writeTableBlock(text, densityTable_, DensityTableUnits, Pressure_DensityUnits);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Reading

void CFluid::ParseData(const std::string& text) {
    ClearAllMixtures();
    RecordReader head(text);
    head.skip();
    head.integer(FluidType);
    RecordReader in(text);
    if (FluidType == 1)
        readPropertyDataRecord(in);
    else if (FluidType == 2 || FluidType == 3)
        readChemicalLibraryRecord(in);
    else
        readNameOnlyRecord(in);
}

void CFluid::readNameOnlyRecord(RecordReader& in) {
    in.text(Fluidname);
    in.integer(FluidType);
    in.text(FluidNameAlias);
}

void CFluid::readCurveBlock(RecordReader& in, Curve c, std::string& units) {
    int16_t type = curves_[c].type;
    in.integer(type);
    setCurveType(c, type);
    if (type == 0) setCurveType(c, kPolynomial);
    in.text(units);
    int16_t count = curves_[c].count;
    in.integer(count);
    resetCoefficients(c, static_cast<int32_t>(std::min<int64_t>(count, in.roomForValues())));
    for (int32_t i = 0; i < curves_[c].count; ++i) in.single(curves_[c].coefficients[i]);
}

void CFluid::readTableBlock(RecordReader& in, PressureTable& table, std::string& units, std::string& pressureUnits,
                            bool densityTable) {
    auto setType = [&](int16_t v) {
        if (densityTable)
            SetDensityTableCurveFitType(v);
        else
            SetEnthalpyCurveFitType(v);
    };
    int16_t type = table.type;
    in.integer(type);
    setType(type);
    if (type == 0) setType(kPolynomial);
    in.text(units);
    in.text(pressureUnits);
    int16_t constants = table.numConstants;
    int16_t curves = table.numCurves;
    in.integer(constants);
    in.integer(curves);
    const int64_t perCurve = static_cast<int64_t>(std::max<int16_t>(constants, 0)) + 1;
    const int64_t room = in.roomForValues();
    if (curves > 0 && curves * perCurve > room) curves = static_cast<int16_t>(room / perCurve);
    table.reDim(curves, constants);
    for (int32_t k = 0; k < table.numCurves; ++k) {
        for (int32_t i = 0; i < table.numConstants; ++i) {
            float value = 0.0f;
            in.single(value);
            table.setConstant(k, i, value);
        }
        float pressure = 0.0f;
        in.single(pressure);
        table.setPressure(k, pressure);
    }
}

void CFluid::readRangeAndConstants(RecordReader& in) {
    in.single(MaxTemp);
    in.single(MinTemp);
    in.single(MolecularWeight);
    in.single(Z);
    in.single(TC);
    in.text(TcUnits);
    in.single(PC);
    in.text(PcUnits);
    in.single(AcentricFactor);
}

void CFluid::readPropertyDataRecord(RecordReader& in) {
    in.text(Fluidname);
    in.integer(FluidType);
    in.text(FluidNameAlias);
    in.integer(IndependentVariableType);
    in.text(TemperatureUnits);
    readRangeAndConstants(in);
    in.integer(StateModel_NOTUSED);
    in.integer(EnthalpyModel_NOTUSED);
    readCurveBlock(in, kDensity, DensityUnits);
    readCurveBlock(in, kViscosity, ViscosityUnits);
    readCurveBlock(in, kVaporPressure, VaporPressureUnits);
    readCurveBlock(in, kSpecificHeat, SpecificHeatUnits);
    readCurveBlock(in, kThermalConductivity, ThermalConductivityUnits);
    readTableBlock(in, enthalpy_, EnthalpyUnits, Pressure_EnthalpyUnits, false);
    in.text(FileName);
    in.single(RefTemp);
    in.single(RefEnthalpy);
    in.text(RefEnthalpyUnits);

    int16_t rawSets = 0;
    if (in.integer(rawSets) != READMOD::kFieldRead || rawSets < 1) {
        DestroyRawDataSet();
    } else {
        auto set = std::make_shared<CRawDataSet>();
        set->ParseDataSetData(in.record, in.pos, true);
        rawData_ = std::move(set);
        numRawDataSets_ = rawSets;
    }

    // An older record ends here: the last three single-curve blocks and the density table are empty.
    const int32_t blocksStart = in.pos;
    int16_t probe = 0;
    if (in.integer(probe) != READMOD::kFieldRead) {
        BulkModulusUnits = "None";
        RigidityCoefUnits = "None";
        YieldStressUnits = "None";
        resetCoefficients(kBulkModulus, 0);
        resetCoefficients(kRigidityCoef, 0);
        resetCoefficients(kYieldStress, 0);
    } else {
        in.pos = blocksStart;
        readCurveBlock(in, kBulkModulus, BulkModulusUnits);
        readCurveBlock(in, kRigidityCoef, RigidityCoefUnits);
        readCurveBlock(in, kYieldStress, YieldStressUnits);
    }

    const int32_t tableStart = in.pos;
    if (in.integer(probe) != READMOD::kFieldRead) {
        SetDensityTableCurveFitType(kPolynomial);
        DensityTableUnits = "None";
        Pressure_DensityUnits = "None";
        densityTable_.reDim(0, 0);
    } else {
        in.pos = tableStart;
        readTableBlock(in, densityTable_, DensityTableUnits, Pressure_DensityUnits, true);
    }
}

void CFluid::readChemicalLibraryRecord(RecordReader& in) {
    in.text(Fluidname);
    in.integer(FluidType);
    in.single(MaxTemp);
    in.single(MinTemp);
    in.text(TemperatureUnits);
    in.integer(CPMixtureNumber);
    int16_t count = 0;
    in.integer(count);
    if (count != 1 || CPMixtureNumber != 0) {
        // Name, alias, library index and fraction: four fields a component.
        const int64_t components = std::min<int64_t>(count, in.roomForValues() / 4);
        for (int32_t k = 1; k <= components; ++k) {
            auto component = std::make_shared<CCPMixture>();
            in.text(component->Fluidname);
            in.text(component->FluidNameAlias);
            in.integer(component->Fluid_IR);
            in.single(component->MixtureFraction);
            mixture_.push_back(std::move(component));
        }
        return;
    }
    in.skip();
    in.text(FluidNameAlias);
    in.integer(CPFluid_IR);
}

// ---------------------------------------------------------------------------------------------
// The database look-up

int16_t ScanFluidDatabaseRecords(int16_t dbSourceNum, const std::function<bool(const std::string& line)>& matchRecord) {
    const FluidDatabases* link = Link<FluidDatabases>::get();
    std::ifstream file;
    if (link != nullptr) file = platform::openRegularFile(link->DatabaseFileName(dbSourceNum));
    if (!file.is_open()) return 2;
    int16_t status = 0;
    READMOD::FindFileSection(file, link->FluidSectionHeader(), status, false, false);
    if (status != 0) return status;
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(file, "Number", count, status, false);
    if (status != 0) return status;
    std::string line;
    try {
        for (int32_t i = 1; i <= count && platform::readBoundedLine(file, line); ++i) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            if (matchRecord(line)) return 0;
        }
    } catch (const platform::LineTooLong&) {
        return 2;
    }
    return 1;
}

void CFluid::SetUpCustomData(int16_t& errFlag) {
    errFlag = ScanFluidDatabaseRecords(DBSourceNum, [this](const std::string& line) {
        RecordReader first(line);
        std::string name;
        first.text(name);
        if (name != Fluidname) return false;
        // A line is read as the record of the kind it says it is.
        ParseData(TextBasics::trimmed(line));
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// The sibling product's older fluid text

void CFluid::ReadInBrisel2FluidString(const std::string& text) {
    RecordReader in(text);
    in.text(Fluidname);
    in.text(TemperatureUnits);
    readRangeAndConstants(in);
    for (int k = 0; k < 3; ++k) in.skip();

    auto readFiveCoefficients = [&](Curve c, std::string& units) {
        setCurveType(c, kPolynomial);
        in.text(units);
        for (int32_t i = 0; i < 5; ++i) in.single(curves_[c].coefficients[i]);
        in.skip();
    };
    readFiveCoefficients(kViscosity, ViscosityUnits);
    readFiveCoefficients(kThermalConductivity, ThermalConductivityUnits);
    readFiveCoefficients(kSpecificHeat, SpecificHeatUnits);
    for (int k = 0; k < 7; ++k) in.skip();

    in.text(EnthalpyUnits);
    in.text(Pressure_EnthalpyUnits);
    in.single(RefEnthalpy);
    in.single(RefTemp);
    RefEnthalpyUnits = EnthalpyUnits;

    // Ten curves of five coefficients and a pressure. Curves without a non-zero coefficient hold no data;
    // the others are kept in their order at the front of the table, so that every curve counted is one
    // that holds data.
    SetEnthalpyCurveFitType(kPolynomial);
    enthalpy_.reDim(10, 5);
    int32_t kept = 0;
    for (int32_t k = 0; k < 10; ++k) {
        float values[6] = {0, 0, 0, 0, 0, 0};
        for (float& value : values) in.single(value);
        in.skip();
        const bool hasData = std::any_of(values, values + 5, [](float v) { return v != 0.0f; });
        if (!hasData) continue;
        for (int32_t i = 0; i < 5; ++i) enthalpy_.setConstant(kept, i, values[i]);
        enthalpy_.setPressure(kept, values[5]);
        ++kept;
    }
    enthalpy_.numCurves = static_cast<int16_t>(kept);
}
