// Thermal property data of the catalog materials and the insulations, each number with its source.
#include "tools/pipecatalog/ThermalCatalog.h"

#include <cmath>
#include <cstdio>

#include "tools/pipecatalog/DataFileSections.h"

namespace ThermalCatalog {

namespace {

// F. P. Incropera, D. P. DeWitt, T. L. Bergman, A. S. Lavine, "Fundamentals of Heat and Mass Transfer", 6th ed.
// (2007), Appendix A, Table A.1 (metallic solids): density and specific heat at 300 K, conductivity at 300, 400,
// 600, 800 and 1000 K.
const std::vector<MaterialThermalTable> kMaterials = {
    // Plain carbon steel (Mn <= 1 %, Si <= 0.1 %).
    {"Steel", 7854, 0.434, {{300, 60.5}, {400, 56.7}, {600, 48.0}, {800, 39.2}, {1000, 30.0}}},
    // AISI 304.
    {"Stainless Steel", 7900, 0.477, {{300, 14.9}, {400, 16.6}, {600, 19.8}, {800, 22.6}, {1000, 25.4}}},
    // Pure copper.
    {"Copper", 8933, 0.385, {{300, 401}, {400, 393}, {600, 379}, {800, 366}, {1000, 352}}},
    // Galvanized sheet duct: the zinc coat (some 20 micrometres) is too thin to count, so the steel is the plain
    // carbon steel above. Building handbooks give 45 to 50 W/m-K for "steel" (CIBSE Guide A (2006) Table 3.36:
    // 45; EN 12524 (2000) Table 1: 50); the table used for the steel pipes is kept.
    {"Galvanized Steel Duct", 7854, 0.434, {{300, 60.5}, {400, 56.7}, {600, 48.0}, {800, 39.2}, {1000, 30.0}}},
    // EN 12524 (2000), Building materials and products - Hygrothermal properties - Tabulated design values,
    // Table 1 (the same values in EN ISO 10456:2007, Table 3), design values at 10 C (283 K). Rigid PVC: 1390
    // kg/m3, 0.17 W/m-K, 900 J/kg-K; CIBSE Guide A (2006) Table 3.36 gives 1380, 0.16 and 1000.
    {"PVC", 1390, 0.900, {{283, 0.17}}},
    // Same table, polyethylene of high density (pipe grades PE 80 and PE 100): 980 kg/m3, 0.50 W/m-K, 1800
    // J/kg-K; low density polyethylene is listed with 920, 0.33 and 2200.
    {"Polyethylene", 980, 1.800, {{283, 0.50}}},
};

// The same book, Appendix A, Table A.3 (common materials: insulation, board and slab; formed in place), values at
// 300 K: density, conductivity and specific heat.
const std::vector<MaterialThermalTable> kInsulations = {
    {"Cellular Glass", 145, 1.000, {{300, 0.058}}},
    // Glass fiber, organic bonded board.
    {"Glass Fibre", 105, 0.795, {{300, 0.036}}},
    // Urethane, two-part mixture, rigid foam.
    {"PUR Foam", 70, 1.045, {{300, 0.026}}},
    // Pipe insulations by their ASTM material specifications: the maximum apparent thermal conductivity the
    // specification allows at each mean temperature, the value a designer checks a heat loss with (a product's
    // own data sheet lies at or below it). 1 Btu-in/h-ft2-F = 0.1442279 W/m-K.
    // ASTM C547, Mineral Fiber Pipe Insulation, Type I (molded, to 850 F): 0.25, 0.31 and 0.38 Btu-in/h-ft2-F
    // at mean 100, 200 and 300 F. ASHRAE 90.1-2016 Table 6.8.3-1 sizes pipe insulation for 0.22 to 0.28 at 100 F
    // and 0.29 to 0.31 at 200 F; data sheets of molded pipe sections give about 0.24, 0.28 and 0.34. Density 128
    // kg/m3 (8 lb/ft3), within the 96 to 192 kg/m3 of mineral fibre blanket in Incropera Table A.3; specific heat
    // 1030 J/kg-K, mineral wool in EN ISO 10456:2007 Table 4. Neither enters a steady-state resistance.
    {"Mineral Wool", 128, 1.030, {{310.93, 0.036057}, {366.48, 0.044711}, {422.04, 0.054807}}},
    // ASTM C533, Calcium Silicate Block and Pipe Thermal Insulation, Type I (to 1200 F, at most 15 lb/ft3 =
    // 240 kg/m3): 0.41 Btu-in/h-ft2-F at mean 100 F; Types IA and II allow 0.50 (0.072 W/m-K). EN 14306 quotes
    // 0.063 W/m-K at 10 C for calcium silicate board. Specific heat 1000 J/kg-K as for the mineral insulations
    // (cellular glass) of EN ISO 10456:2007 Table 4.
    {"Calcium Silicate", 240, 1.000, {{310.93, 0.059133}}},
    // ASTM C534, Preformed Flexible Elastomeric Cellular Thermal Insulation in Sheet and Tubular Form, Grade 1
    // (to 220 F): 0.26 and 0.28 Btu-in/h-ft2-F at mean 0 and 75 F (0.21 at -100 F, left out so that the fit
    // stays a straight line over the service range). EN 12524 (2000) Table 1 lists foam rubber with 60 to 80
    // kg/m3, 0.06 W/m-K and 1500 J/kg-K, of which the density (70) and specific heat are taken.
    {"Elastomeric Foam", 70, 1.500, {{255.37, 0.037499}, {297.04, 0.040384}}},
};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    std::string result = text;
    // File form: an exponent as the number-text service writes it ("E+29", "E-05").
    const size_t e = result.find('e');
    if (e != std::string::npos) {
        std::string exponent = result.substr(e + 1);
        const char sign = exponent[0] == '-' ? '-' : '+';
        if (exponent[0] == '-' || exponent[0] == '+') exponent.erase(0, 1);
        while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
        result = result.substr(0, e) + "E" + sign + exponent;
    }
    return result;
}

}  // namespace

std::span<const MaterialThermalTable> materialTables() { return kMaterials; }
std::span<const MaterialThermalTable> insulationTables() { return kInsulations; }

int fitDegree(const MaterialThermalTable& table) {
    const int points = static_cast<int>(table.conductivity.size());
    return points <= 1 ? 0 : std::min(points - 1, 2);
}

std::vector<double> fitConductivity(const std::vector<ConductivityPoint>& points, int degree) {
    const int n = degree + 1;
    // Normal equations in a scaled temperature (T / 1000) keep the system well conditioned.
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (const auto& p : points) {
        const double x = p.kelvin / 1000;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) a[i][j] += std::pow(x, i + j);
            a[i][n] += p.conductivity * std::pow(x, i);
        }
    }
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        std::swap(a[col], a[pivot]);
        for (int row = 0; row < n; ++row) {
            if (row == col) continue;
            const double factor = a[row][col] / a[col][col];
            for (int k = col; k <= n; ++k) a[row][k] -= factor * a[col][k];
        }
    }
    std::vector<double> coefficients(n);
    for (int i = 0; i < n; ++i) coefficients[i] = a[i][n] / a[i][i] / std::pow(1000.0, i);
    return coefficients;
}

std::string thermalFields(const MaterialThermalTable& table) {
    const auto& k = table.conductivity;
    const double low = k.front().kelvin, high = k.back().kelvin;
    std::string text = "deg. K," + number(high) + "," + number(low) + ",5";
    text += ",0,kg/m3,1,1," + number(table.density);
    const std::vector<double> fit = fitConductivity(k, fitDegree(table));
    text += ",1,W/m-K,1," + std::to_string(fit.size());
    for (double c : fit) text += "," + number(c);
    text += ",2,kJ/kg-K,1,1," + number(table.specificHeat);
    return text;
}

std::string materialThermalSuffix(const std::string& material) {
    for (const auto& table : kMaterials)
        if (material == table.material) return ",1," + thermalFields(table) + ",3,None,1,0,4,None,1,0,0";
    return {};
}

std::vector<std::string> insulationDataSection() {
    std::vector<std::string> section = {"[INSULATION DATA]", "Number= " + std::to_string(kInsulations.size())};
    for (const auto& table : kInsulations) {
        std::string fields = thermalFields(table);
        // An insulation carries three property blocks.
        fields.replace(fields.find(",5,0,"), 5, ",3,0,");
        section.push_back(std::string(table.material) + ",1," + fields + ",0");
    }
    section.push_back(" ");
    return section;
}

std::vector<std::string> thermalSourceNote() {
    return {
        "Thermal data: density, specific heat and conductivity k(T) as a polynomial in K fitted to the points of:",
        "Incropera, DeWitt, Bergman, Lavine, Fundamentals of Heat and Mass Transfer, 6th ed., Appendix A, Table",
        "A.1 (Steel and Galvanized Steel Duct: plain carbon steel; Stainless Steel: AISI 304; Copper: pure; 300",
        "to 1000 K) and Table A.3 (insulations at 300 K: Cellular Glass; Glass Fibre: organic bonded board; PUR",
        "Foam: urethane rigid foam); EN 12524 (2000), Table 1, design values at 283 K (PVC: rigid PVC, 0.17 W/m-K,",
        "0.16 in CIBSE Guide A Table 3.36; Polyethylene: high density, 0.50 W/m-K, 0.33 for low density); the",
        "maximum apparent conductivity of the ASTM material specifications (Mineral Wool: C547 Type I, 0.036 to",
        "0.055 W/m-K at 311 to 422 K, ASHRAE 90.1 Table 6.8.3-1 ranges at or below; Calcium Silicate: C533 Type I,",
        "0.059 W/m-K at 311 K, 0.063 in EN 14306; Elastomeric Foam: C534 Grade 1, 0.037 to 0.040 W/m-K at 255 to",
        "297 K, 0.06 for foam rubber in EN 12524).",
    };
}

bool writeThermalData(const std::filesystem::path& file, std::string& error) {
    return DataFile::replaceDataFileSection(file, "[INSULATION DATA]", insulationDataSection(), error) &&
           DataFile::replaceHeaderNote(file, "Thermal data:", thermalSourceNote(), error);
}

}  // namespace ThermalCatalog
