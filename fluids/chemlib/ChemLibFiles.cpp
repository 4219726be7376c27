// Reading the chemical library's data files: the shared tables and one component into the current component.
#include "fluids/chemlib/ChemLibFiles.h"
#include "platform/LineReading.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <span>

#include "fluids/chemlib/ChemLibThermo.h"
#include "platform/RecordFile.h"

namespace ChemLib {

namespace {

std::string errorReading(const std::filesystem::path& file) {
    return "Error reading " + file.string();
}

// Reads `count` records of one kind from record `first`; all of them must exist.
template <class T>
bool readRecords(const std::filesystem::path& file, int length, long first, int count, T* out, std::string& error) {
    platform::RecordFile records;
    if (count < 0 || records.open(file, length, platform::RecordFile::Access::Read) != platform::kFileOk ||
        !records.readRecords(first, std::span<T>(out, static_cast<size_t>(count)))) {
        error = errorReading(file);
        return false;
    }
    return true;
}

std::filesystem::path inFolder(const char* name) {
    return std::filesystem::path(moduleState().dataFolder) / name;
}

// Splits a CPUC value line at commas, blanks and tabs.
std::vector<std::string> valueTokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : line) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\r') {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

bool parseNumber(const std::string& token, float& value) {
    double d = 0;
    const char* begin = token.data();
    const char* end = begin + token.size();
    if (!token.empty() && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, d);
    if (ec != std::errc() || ptr != end || !std::isfinite(d)) return false;
    value = static_cast<float>(d);
    return true;
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// Reads every section of "CPUC.DTR": a header line without commas, then exactly the section's values.
bool readCpuc(const std::filesystem::path& file, std::vector<std::vector<float>>& sections, std::string& error) {
    std::ifstream in = platform::openRegularFile(file);
    if (!in) {
        error = errorReading(file);
        return false;
    }
    std::string line;
    // A line beyond any the table holds is a damaged file, reported as such.
    const auto readLine = [&in](std::string& text) {
        try {
            return platform::readBoundedLine(in, text);
        } catch (const platform::LineTooLong&) {
            return false;
        }
    };
    for (const CpucSection& section : cpucSections()) {
        do {
            if (!readLine(line)) {
                error = errorReading(file);
                return false;
            }
        } while (isBlank(line));
        if (line.find(',') != std::string::npos) {
            error = errorReading(file);
            return false;
        }
        std::vector<float> values;
        while (static_cast<int>(values.size()) < section.values) {
            if (!readLine(line)) {
                error = errorReading(file);
                return false;
            }
            for (const std::string& token : valueTokens(line)) {
                float value = 0;
                if (static_cast<int>(values.size()) >= section.values || !parseNumber(token, value)) {
                    error = errorReading(file);
                    return false;
                }
                values.push_back(value);
            }
        }
        sections.push_back(std::move(values));
    }
    return true;
}

}  // namespace

std::string generalizedTableFile(Quantity quantity, int fluid) {
    return std::string(kQuantityNames[static_cast<int>(quantity)]) + std::to_string(fluid) + ".DTR";
}

const std::vector<CpucSection>& cpucSections() {
    static const std::vector<CpucSection> sections = {{1, 24},  {2, 7},  {3, 8},   {4, 70}, {5, 8},  {6, 50},
                                                      {7, 35},  {8, 22}, {9, 44},  {9, 44}, {9, 44}, {10, 8},
                                                      {11, 18}, {12, 9}, {13, 28}, {14, 22}};
    return sections;
}

void appendInteger(std::string& bytes, int16_t value) { platform::appendLittleEndian(bytes, value); }

void appendReal(std::string& bytes, float value) { platform::appendLittleEndian(bytes, value); }

void appendText(std::string& bytes, const std::string& text) {
    std::string padded = text.substr(0, kTextRecordLength);
    padded.resize(kTextRecordLength, ' ');
    bytes += padded;
}

bool readIntegerRecords(const std::filesystem::path& file, long first, int count, int16_t* out, std::string& error) {
    return readRecords(file, kIntegerRecordLength, first, count, out, error);
}

bool readRealRecords(const std::filesystem::path& file, long first, int count, float* out, std::string& error) {
    return readRecords(file, kRealRecordLength, first, count, out, error);
}

bool readTextRecords(const std::filesystem::path& file, long first, int count, std::string* out, std::string& error) {
    return readRecords(file, kTextRecordLength, first, count, out, error);
}

bool LoadLibraryTables(const std::filesystem::path& folder) {
    ModuleState& st = moduleState();
    LibraryTables tables;
    std::vector<std::vector<float>> sections;
    if (!readCpuc(folder / "CPUC.DTR", sections, st.lastError)) {
        st.tables.loaded = false;
        return false;
    }
    const std::vector<float>& trGrid = sections[5];
    const std::vector<float>& prGrid = sections[6];
    std::copy(trGrid.begin(), trGrid.end(), tables.reducedTemperatures.begin());
    std::copy(prGrid.begin(), prGrid.end(), tables.reducedPressures.begin());
    for (size_t i = 1; i < trGrid.size(); ++i) {
        if (!(trGrid[i] > trGrid[i - 1])) {
            st.lastError = errorReading(folder / "CPUC.DTR");
            st.tables.loaded = false;
            return false;
        }
    }
    for (size_t i = 1; i < prGrid.size(); ++i) {
        if (!(prGrid[i] > prGrid[i - 1])) {
            st.lastError = errorReading(folder / "CPUC.DTR");
            st.tables.loaded = false;
            return false;
        }
    }

    const std::vector<float>& cond = sections[14];
    std::copy(cond.begin(), cond.begin() + 4, tables.condA.begin());
    std::copy(cond.begin() + 4, cond.begin() + 8, tables.condB.begin());
    std::copy(cond.begin() + 17, cond.begin() + 24, tables.condJ.begin());
    std::copy(cond.begin() + 24, cond.begin() + 28, tables.condE.begin());

    const std::vector<float>& visc = sections[15];
    std::copy(visc.begin(), visc.begin() + 7, tables.viscU.begin());
    tables.viscGamma0 = visc[7];
    tables.viscA1 = visc[8];
    tables.viscA2 = visc[9];
    tables.viscGammaA = visc[10];
    tables.viscB1 = visc[11];
    tables.viscB2 = visc[12];
    tables.viscC1 = visc[13];
    tables.viscC2 = visc[14];
    tables.viscGammaC = visc[15];
    tables.viscD1 = visc[16];
    tables.viscD2 = visc[17];
    tables.viscGammaD = visc[18];
    tables.viscF1 = visc[19];
    tables.viscF2 = visc[20];
    tables.viscGammaF = visc[21];

    for (int q = 0; q < kQuantities; ++q) {
        for (int fluid = 1; fluid <= kReferenceFluids; ++fluid) {
            std::vector<float>& table = tables.generalized[q * kReferenceFluids + fluid - 1];
            table.assign(kGeneralizedRecords, 0.0f);
            const auto file = folder / generalizedTableFile(static_cast<Quantity>(q), fluid);
            if (!readRealRecords(file, 1, kGeneralizedRecords, table.data(), st.lastError)) {
                st.tables.loaded = false;
                return false;
            }
        }
    }
    tables.loaded = true;
    st.tables = std::move(tables);
    return true;
}

void deriveCurrentConstants(Component& cur) {
    cur.ROverMW = static_cast<float>(R / cur.MW);
    cur.deltaT = (cur.Tmax - cur.Tmin) / 10.0f;
    cur.omega = static_cast<float>(-0.434294 * std::log(SaturationPressure(cur, 0.7 * cur.Tc) / cur.Pc) - 1.0);
    cur.liquidDensityAt08Tc = static_cast<float>(SaturatedLiquidDensity(cur, 0.8 * cur.Tc));
    cur.liquidVolumeAt08Tc = cur.liquidDensityAt08Tc != 0 ? 1.0f / cur.liquidDensityAt08Tc : 0.0f;
    const double zL = cur.Pc * cur.liquidVolumeAt08Tc * cur.MW / (R * cur.Tc);
    const double w = cur.omega;
    cur.polarParameter = static_cast<float>(std::fabs(w) > 0.344 ? 6.68 - 4.15 * w + 2.8 * w * w - 50.0 * zL
                                                                 : 5.973 - 2.464 * w - 45.05 * zL);
    if (cur.polarFlag != 0) {
        cur.w2 = cur.polarParameter;
        cur.w1 = static_cast<float>(w / 0.3978 - 0.344 * cur.polarParameter / 0.3978);
        cur.w0 = 1.0f - cur.w1 - cur.w2;
    } else {
        cur.w1 = static_cast<float>(w / 0.3978);
        cur.w0 = 1.0f - cur.w1;
        cur.w2 = 0.0f;
    }
    cur.Zc = static_cast<float>(cur.Pc * cur.Vc * cur.MW / (R * cur.Tc));
}

bool LoadComponent(MixtureModuleState& mixture) {
    ModuleState& st = moduleState();
    const int n = mixture.currentNumber;
    std::string& error = st.lastError;
    if (n < 1 || n > kHighestComponentNumber) {
        error = "Error reading CP0.DTR: component " + std::to_string(n) + " is not a library number";
        mixture.currentUsable = false;
        return false;
    }

    std::array<int16_t, kCP0Records> flags{};
    if (!readIntegerRecords(inFolder("CP0.DTR"), static_cast<long>(kCP0Records) * (n - 1) + 1, kCP0Records,
                            flags.data(), error)) {
        mixture.currentUsable = false;
        return false;
    }
    if (flags[4] != 1) {
        error = "Error reading CP0.DTR: component " + std::to_string(n) + " has no data";
        mixture.currentUsable = false;
        return false;
    }

    Component c;
    c.classCode = flags[0];
    c.polarityClass = flags[1];
    c.polarFlag = flags[2];
    c.unusedFlag = flags[3];
    c.dataFlag = flags[4];

    std::array<float, kCP1Records> constants{};
    if (!readRealRecords(inFolder("CP1.DTR"), static_cast<long>(kCP1Records) * (n - 1) + 1, kCP1Records,
                         constants.data(), error)) {
        mixture.currentUsable = false;
        return false;
    }
    c.MW = constants[0];
    c.Tmin = constants[1];
    c.Tmax = constants[2];
    c.Tc = constants[5];
    c.Pc = constants[6];
    c.Vc = constants[7];

    std::array<Table11*, 10> tables = {&c.CP2,  &c.CP3,  &c.CP4,  &c.CP5,  &c.CP7,
                                       &c.CP8A, &c.CP8B, &c.CP8C, &c.CP30, &c.CP31};
    for (size_t t = 0; t < tables.size(); ++t) {
        if (!readRealRecords(inFolder(kComponentTableFiles[t]), static_cast<long>(kTablePoints) * (n - 1) + 1,
                             kTablePoints, tables[t]->data(), error)) {
            mixture.currentUsable = false;
            return false;
        }
    }

    // Constants that the formulas divide by must be physical; a zero or an infinity here is a damaged record.
    const auto physical = [](float v) { return v > 0 && std::isfinite(v); };
    if (!physical(c.MW) || !physical(c.Tc) || !physical(c.Pc) || !physical(c.Vc) || !std::isfinite(c.Tmin) ||
        !std::isfinite(c.Tmax) || !(c.Tmax > c.Tmin)) {
        error = "Error reading CP1.DTR: component " + std::to_string(n) + " has invalid constants";
        mixture.currentUsable = false;
        return false;
    }

    if (c.classCode <= 13) {
        std::array<float, kZeroRecords> zero{};
        if (!readRealRecords(inFolder("ZERO.DTR"), static_cast<long>(kZeroRecords) * (n - 1) + 1, kZeroRecords,
                             zero.data(), error)) {
            mixture.currentUsable = false;
            return false;
        }
        c.reference = {zero[0], zero[1], zero[2], zero[3], zero[4], zero[5]};
    }

    std::array<float, 8> storedMixture{};
    if (c.classCode == 16) {
        if (n < kFirstStoredMixture) {
            error = "Error reading CP21.DTR: component " + std::to_string(n) + " is not a stored mixture";
            mixture.currentUsable = false;
            return false;
        }
        if (!readRealRecords(inFolder("CP21.DTR"), static_cast<long>(kCP21Records) * (n - kFirstStoredMixture) + 5, 8,
                             storedMixture.data(), error)) {
            mixture.currentUsable = false;
            return false;
        }
    }

    // The component's derived constants are computed on the current component itself, since the saturation
    // and table routines work on it.
    mixture.current = c;
    Component& cur = mixture.current;
    deriveCurrentConstants(cur);
    if (!std::isfinite(cur.omega) || !std::isfinite(cur.polarParameter)) {
        error = "Error reading CP7.DTR: component " + std::to_string(n) + " has an unusable vapour-pressure table";
        mixture.currentUsable = false;
        return false;
    }
    cur.viscosity = {cur.Tc, cur.Pc, cur.Vc, cur.Zc};
    cur.conductivity = cur.viscosity;

    // Class codes 14, 15 and above 17 have neither limits nor a reference state of their own in the data's
    // scheme; rather than inherit another component's, they get the limits of the ordinary classes and a
    // computed reference state.
    if (cur.classCode > 13) SetReferenceState(mixture);
    cur.Pmax = 20.0f * cur.Pc;
    cur.Pmin = 100.0f;
    if (cur.Tmin < cur.Tc) {
        const double psat = SaturationPressure(cur, cur.Tmin);
        if (psat < cur.Pmin) cur.Pmin = static_cast<float>(psat);
    }
    if (cur.classCode == 16) {
        cur.viscosity = {storedMixture[0], storedMixture[1], storedMixture[2], storedMixture[3]};
        cur.conductivity = {storedMixture[4], storedMixture[5], storedMixture[6], storedMixture[7]};
    }
    mixture.currentUsable = true;
    return true;
}

}  // namespace ChemLib
