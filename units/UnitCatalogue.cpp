// The built-in unit catalogue, transcribed unit by unit. Factors are to the family's base unit; squares,
// cubes and fifth powers of length factors and quotients of constants are evaluated in double.
#include "units/UnitCatalogue.h"

#include <string_view>

#include "foundation/TextBasics.h"

namespace UnitCatalogue {

namespace {

// Squares a length factor to get the matching area factor: one metre is 3.28084 feet, so meters2
// is sq(3.28084), about 10.7639 feet2. Per-area units divide by the same square, so kW/m2 is
// 0.94781712 / 10.7639, about 0.08806 Btu/s-ft2. The resistance table also squares time factors,
// where sq(3600) is 12960000 seconds squared in an hour squared. It has to stay constexpr because
// the tables calling it are constexpr and accept only constant expressions. A length factor typed
// differently here than in the length table would make areas and lengths disagree.
constexpr double sq(double x) { return x * x; }
// Turns a length factor into a volume factor, for example cube(3.28084), about 35.3147 feet3 in a
// cubic metre. The argument must be the plain length factor in feet, not one that is already
// squared or cubed. A millilitre is a cubic centimetre, so ml and cm3 both use cube(0.0328084),
// about 3.5315e-5, and must change together. The result carries the rounding of its argument three
// times over: cube(0.08333333) lands slightly below the exact 1/1728, so a computed factor and a
// typed literal for the same quantity can differ in the last digits.
constexpr double cube(double x) { return x * x * x; }
constexpr double pow5(double x) { return x * x * x * x * x; }
// Btu per kilojoule: the International Table Btu (1055.05585262 J), the one the enthalpy and specific heat units use
// too, so that a power in kW is the mass flow times the enthalpy change in kJ/kg.
constexpr double kBtuPerKJ = 0.94781712;

// Family 0, "Length Units", base "feet"
constexpr CatalogueUnit kFamily0[] = {
    {"cm",          2, 1, FactorKind::Plain, 0.0328084, "Centimeters"},
    {"feet",        1, 1, FactorKind::Plain, 1, "Feet"},
    {"inches",      1, 1, FactorKind::Plain, 0.08333333, "Inches"},
    {"km",          2, 1, FactorKind::Plain, 3280.84, "Kilometers"},
    {"meters",      2, 1, FactorKind::Plain, 3.28084, "Meters"},
    {"microinches", 1, 1, FactorKind::Plain, 8.333333e-8, "One-millionth of an inch"},
    {"miles",       1, 1, FactorKind::Plain, 5280, "Miles"},
    {"mm",          2, 1, FactorKind::Plain, 0.00328084, "Millimeters"},
};
// Family 1, "Area Units", base "feet2"
constexpr CatalogueUnit kFamily1[] = {
    {"cm2",     2, 1, FactorKind::Plain, sq(0.0328084), "Square Centimeters"},
    {"feet2",   1, 1, FactorKind::Plain, 1, "Square Feet"},
    {"inches2", 1, 1, FactorKind::Plain, sq(0.08333333), "Square Inches"},
    {"meters2", 2, 1, FactorKind::Plain, sq(3.28084), "Square Meters"},
    {"mm2",     2, 1, FactorKind::Plain, sq(0.00328084), "Square Millimeters"},
};
// Family 2, "Volume Units", base "feet3"
constexpr CatalogueUnit kFamily2[] = {
    {"acre-ft", 1, 1, FactorKind::Plain, 43560, "Acre Feet"},
    {"barrels", 1, 1, FactorKind::Plain, 5.614426, "Barrels"},
    {"cm3",     2, 1, FactorKind::Plain, cube(0.0328084), "Cubic Centimeters"},
    {"feet3",   1, 1, FactorKind::Plain, 1, "Cubic Feet"},
    {"gal",     1, 1, FactorKind::Plain, 0.1336806, "Gallons"},
    {"gal-UK",  1, 1, FactorKind::Plain, 0.1605504, "U.K. Gallons"},
    {"inches3", 1, 1, FactorKind::Plain, cube(0.08333333), "Cubic Inches"},
    {"liter",   2, 1, FactorKind::Plain, 0.03531467, "Liters"},
    {"meters3", 2, 1, FactorKind::Plain, cube(3.28084), "Cubic Meters"},
    {"ml",      2, 1, FactorKind::Plain, cube(0.0328084), "Milliliters"},
    {"mm3",     2, 1, FactorKind::Plain, cube(0.00328084), "Cubic Millimeters"},
};
// Family 3, "Velocity Units", base "feet/sec"
constexpr CatalogueUnit kFamily3[] = {
    {"cm/hr",      2, 1, FactorKind::Plain, 9.113444e-6, "Centimeters per Hour"},
    {"cm/min",     2, 1, FactorKind::Plain, 0.00054680667, "Centimeters per Minute"},
    {"cm/sec",     2, 1, FactorKind::Plain, 0.0328084, "Centimeters per Second"},
    {"feet/day",   1, 1, FactorKind::Plain, 0.000011574074, "Feet per Day"},
    {"feet/hr",    1, 1, FactorKind::Plain, 0.00027777778, "Feet per Hour"},
    {"feet/min",   1, 1, FactorKind::Plain, 0.016666668, "Feet per Minute"},
    {"feet/sec",   1, 1, FactorKind::Plain, 1, "Feet per Second"},
    {"inches/min", 1, 1, FactorKind::Plain, 0.0013888888, "Inches per Minute"},
    {"inches/sec", 1, 1, FactorKind::Plain, 0.08333333, "Inches per Second"},
    {"km/day",     2, 1, FactorKind::Plain, 0.037972685, "Kilometers per Day"},
    {"km/hr",      2, 1, FactorKind::Plain, 0.91134447, "Kilometers per Hour"},
    {"km/min",     2, 1, FactorKind::Plain, 54.680668, "Kilometers per Minute"},
    {"km/sec",     2, 1, FactorKind::Plain, 3280.84, "Kilometers per Second"},
    {"meters/day", 2, 1, FactorKind::Plain, 0.000037972684, "Meters per Day"},
    {"meters/hr",  2, 1, FactorKind::Plain, 0.0009113444, "Meters per Hour"},
    {"meters/min", 2, 1, FactorKind::Plain, 0.054680668, "Meters per Minute"},
    {"meters/sec", 2, 1, FactorKind::Plain, 3.28084, "Meters per Second"},
    {"miles/day",  1, 1, FactorKind::Plain, 0.06111111, "Miles per Day"},
    {"miles/hr",   1, 1, FactorKind::Plain, 1.4666667, "Miles per Hour"},
};
// Family 4, "Volumetric Flow Rate Units", base "ft3/sec"
constexpr CatalogueUnit kFamily4[] = {
    {"acre-ft/day", 1, 0, FactorKind::Plain, 0.50416666, "Acre-Feet per Day"},
    {"acre-ft/hr",  1, 0, FactorKind::Plain, 12.1, "Acre-Feet per Hour"},
    {"acre-ft/min", 1, 0, FactorKind::Plain, 726, "Acre-Feet per Minute"},
    {"acre-ft/sec", 1, 0, FactorKind::Plain, 43560, "Acre-Feet per Second"},
    {"barrels/day", 1, 0, FactorKind::Plain, 0.00006498178, "Barrels per Day"},
    {"barrels/hr",  1, 0, FactorKind::Plain, 0.0015595627, "Barrels per Hour"},
    {"barrels/min", 1, 0, FactorKind::Plain, 0.093573764, "Barrels per Minute"},
    {"barrels/sec", 1, 0, FactorKind::Plain, 5.614426, "Barrels per Second"},
    {"cm3/hr",      2, 1, FactorKind::Plain, 9.80963e-9, "Cubic Centimeters per Hour"},
    {"cm3/min",     2, 1, FactorKind::Plain, 5.8857785e-7, "Cubic Centimeters per Minute"},
    {"cm3/sec",     2, 1, FactorKind::Plain, 0.00003531467, "Cubic Centimeters per Second"},
    {"ft3/day",     1, 1, FactorKind::Plain, 0.000011574074, "Cubic Feet per Day"},
    {"ft3/hr",      1, 1, FactorKind::Plain, 0.00027777778, "Cubic Feet per Hour"},
    {"ft3/min",     1, 1, FactorKind::Plain, 0.016666668, "Cubic Feet per Minute"},
    {"ft3/sec",     1, 1, FactorKind::Plain, 1, "Cubic Feet per Second"},
    {"gal-UK/day",  1, 0, FactorKind::Plain, 1.8582223e-6, "U.K. Gallons per Day"},
    {"gal-UK/hr",   1, 0, FactorKind::Plain, 0.000044597335, "U.K. Gallons per Hour"},
    {"gal-UK/min",  1, 0, FactorKind::Plain, 0.00267584, "U.K. Gallons per Minute"},
    {"gal-UK/sec",  1, 0, FactorKind::Plain, 0.1605504, "U.K. Gallons per Second"},
    {"gal/day",     1, 0, FactorKind::Plain, 1.5472292e-6, "Gallons per Day"},
    {"gal/hr",      1, 0, FactorKind::Plain, 0.0000371335, "Gallons per Hour"},
    {"gal/min",     1, 1, FactorKind::Plain, 0.00222801, "Gallons per Minute"},
    {"gal/sec",     1, 1, FactorKind::Plain, 0.1336806, "Gallons per Second"},
    {"in3/hr",      1, 1, FactorKind::Plain, 1.6075103e-7, "Cubic Inches per Hour"},
    {"in3/min",     1, 1, FactorKind::Plain, 9.645061e-6, "Cubic Inches per Minute"},
    {"in3/sec",     1, 1, FactorKind::Plain, 0.0005787037, "Cubic Inches per Second"},
    {"liter/hr",    2, 1, FactorKind::Plain, 9.809631e-6, "Liters per Hour"},
    {"liter/min",   2, 1, FactorKind::Plain, 0.0005885778, "Liters per Minute"},
    {"liter/sec",   2, 1, FactorKind::Plain, 0.03531467, "Liters per Second"},
    {"m3/day",      2, 1, FactorKind::Plain, 0.0004087346, "Cubic Meters per Day"},
    {"m3/hr",       2, 1, FactorKind::Plain, 0.009809631, "Cubic Meters per Hour"},
    {"m3/min",      2, 1, FactorKind::Plain, 0.5885778, "Cubic Meters per Minute"},
    {"m3/sec",      2, 1, FactorKind::Plain, 35.31467, "Cubic Meters per Second"},
    {"mm3/hr",      2, 1, FactorKind::Plain, 9.8096305e-12, "Cubic Millimeters per Hour"},
    {"mm3/min",     2, 1, FactorKind::Plain, 5.8857785e-10, "Cubic Millimeters per Minute"},
    {"mm3/sec",     2, 1, FactorKind::Plain, 3.531467e-8, "Cubic Millimeters per Second"},
};
// Family 5, "Mass Flow Rate Units", base "lbm/sec"
constexpr CatalogueUnit kFamily5[] = {
    {"gram/min",  2, 1, FactorKind::Plain, 0.000036743717, "Grams per Minute"},
    {"gram/sec",  2, 1, FactorKind::Plain, 0.002204623, "Grams per Second"},
    {"kg/day",    2, 1, FactorKind::Plain, 0.00002551647, "Kilograms per Day"},
    {"kg/hr",     2, 1, FactorKind::Plain, 0.0006123953, "Kilograms per Hour"},
    {"kg/min",    2, 1, FactorKind::Plain, 0.036743715, "Kilograms per Minute"},
    {"kg/sec",    2, 1, FactorKind::Plain, 2.204623, "Kilograms per Second"},
    {"lbm/day",   1, 1, FactorKind::Plain, 0.000011574074, "Pounds Mass  per Day"},
    {"lbm/hr",    1, 1, FactorKind::Plain, 0.00027777778, "Pounds Mass  per Hour"},
    {"lbm/min",   1, 1, FactorKind::Plain, 0.016666668, "Pounds Mass  per Minute"},
    {"lbm/sec",   1, 1, FactorKind::Plain, 1, "Pounds Mass per Second"},
    {"m-ton/day", 1, 1, FactorKind::Plain, 0.025516469, "Metric Tons  per Day"},
    {"m-ton/hr",  1, 1, FactorKind::Plain, 0.6123953, "Metric Tons  per Hour"},
    {"m-ton/min", 1, 1, FactorKind::Plain, 36.743717, "Metric Tons  per Minute"},
    {"m-ton/sec", 1, 1, FactorKind::Plain, 2204.623, "Metric Tons per Second"},
    {"MMNcfd",    1, 1, FactorKind::StandardFlow, 0, "Millions of cubic feet per day at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"MMNcfh",    1, 1, FactorKind::StandardFlow, 0, "Millions of cubic feet per hour at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"MMNm3/d",   2, 1, FactorKind::StandardFlow, 0, "Millions of cubic meters per day at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"MMNm3/h",   2, 1, FactorKind::StandardFlow, 0, "Millions of cubic meters per hour at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"MMscfd",    1, 1, FactorKind::StandardFlow, 0, "Millions of cubic feet per day at STP Conditions as defined in System Properties window"},
    {"MMscfh",    1, 1, FactorKind::StandardFlow, 0, "Millions of cubic feet per hour at STP Conditions as defined in System Properties window"},
    {"MMsm3/d",   2, 1, FactorKind::StandardFlow, 0, "Millions of cubic meters per day at STP Conditions as defined in System Properties window"},
    {"MMsm3/h",   2, 1, FactorKind::StandardFlow, 0, "Millions of cubic meters per hour at STP Conditions as defined in System Properties window"},
    {"Ncfd",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per day at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"Ncfh",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per hour at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"Ncfm",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per minute at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"Ncfs",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per second at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"Nm3/d",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per day at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"Nm3/h",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per hour at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"Nm3/m",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per minute at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"Nm3/s",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per second at Normal Conditions (P=1 atm and T=0 deg. C)"},
    {"scfd",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per day at STP Conditions as defined in System Properties window"},
    {"scfh",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per hour at STP Conditions as defined in System Properties window"},
    {"scfm",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per minute at STP Conditions as defined in System Properties window"},
    {"scfs",      1, 1, FactorKind::StandardFlow, 0, "Cubic feet per second at STP Conditions as defined in System Properties window"},
    {"slug/day",  1, 1, FactorKind::Plain, 0.00037238473, "Slug per Day"},
    {"slug/hr",   1, 1, FactorKind::Plain, 0.008937233, "Slug per Hour"},
    {"slug/min",  1, 1, FactorKind::Plain, 0.536234, "Slug per Minute"},
    {"slug/sec",  1, 1, FactorKind::Plain, 32.17404, "Slug per Second"},
    {"sm3/d",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per day at STP Conditions as defined in System Properties window"},
    {"sm3/h",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per hour at STP Conditions as defined in System Properties window"},
    {"sm3/m",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per minute at STP Conditions as defined in System Properties window"},
    {"sm3/s",     2, 1, FactorKind::StandardFlow, 0, "Cubic meters per second at STP Conditions as defined in System Properties window"},
    {"ton/day",   1, 1, FactorKind::Plain, 0.023148147, "Ton per Day"},
    {"ton/hr",    1, 1, FactorKind::Plain, 0.5555556, "Ton per Hour"},
    {"ton/min",   1, 1, FactorKind::Plain, 33.333332, "Ton per Minute"},
    {"ton/sec",   1, 1, FactorKind::Plain, 2000, "Ton per Second"},
};
// Family 6, "Pressure Units", base "psia"
constexpr CatalogueUnit kFamily6[] = {
    {"atm",              0, 1, FactorKind::Plain, 14.69598, "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)"},
    {"bar",              0, 1, FactorKind::Plain, 14.50377, "Bars Absolute"},
    {"barG",             0, 1, FactorKind::Gauge, 14.50377, "Bars Gage"},
    {"cm H2O std.",      2, 1, FactorKind::Plain, 0.0142229535, "Centimeters of Water Column Absolute at Standard Temperature and Pressure"},
    {"cm H2O std. (g)",  2, 1, FactorKind::Gauge, 0.0142229535, "Centimeters of Water Column Gage at Standard Temperature and Pressure"},
    {"dyn/cm2",          2, 1, FactorKind::Plain, 1.450377e-5, "Dynes per Square Centimeter Absolute"},
    {"dyn/cm2 (g)",      2, 1, FactorKind::Gauge, 1.450377e-5, "Dynes per Square Centimeter Gage"},
    {"ft. H2O std.",     1, 1, FactorKind::Plain, 0.4335275, "Feet of Water Column Absolute at Standard Temperature and Pressure"},
    {"ft. H2O std. (g)", 1, 1, FactorKind::Gauge, 0.4335275, "Feet of Water Column Gage at Standard Temperature and Pressure"},
    {"in. H2O std.",     1, 1, FactorKind::Plain, 0.0361263, "Inches of Water Column Absolute at Standard Temperature and Pressure"},
    {"in. H2O std. (g)", 1, 1, FactorKind::Gauge, 0.0361263, "Inches of Water Column Gage at Standard Temperature and Pressure"},
    {"in. Hg",           1, 1, FactorKind::Plain, 0.4911548, "Inches of Mercury Absolute"},
    {"in. Hg (g)",       1, 1, FactorKind::Gauge, 0.4911548, "Inches of Mercury Gage"},
    {"kg/cm2",           2, 1, FactorKind::Plain, 14.2223, "Kilograms per Square Centimeter Absolute"},
    {"kg/cm2 (g)",       2, 1, FactorKind::Gauge, 14.2223, "Kilograms per Square Centimeter Gage"},
    {"kPa",              2, 1, FactorKind::Plain, 0.1450377, "Kilopascals Absolute"},
    {"kPa (g)",          2, 1, FactorKind::Gauge, 0.1450377, "Kilopascals Gage"},
    {"m H2O std.",       2, 1, FactorKind::Plain, 1.4222953, "Meters of Water Column Absolute at Standard Temperature and Pressure"},
    {"m H2O std. (g)",   2, 1, FactorKind::Gauge, 1.4222953, "Meters of Water Column Gage at Standard Temperature and Pressure"},
    {"mbar",             0, 1, FactorKind::Plain, 0.01450377, "Millibars Absolute"},
    {"mbarG",            0, 1, FactorKind::Gauge, 0.01450377, "Millibars Gage"},
    {"mm H2O std.",      2, 1, FactorKind::Plain, 0.0014222953, "Millimeters of Water Column Absolute at Standard Temperature and Pressure"},
    {"mm H2O std. (g)",  2, 1, FactorKind::Gauge, 0.0014222953, "Millimeters of Water Column Gage at Standard Temperature and Pressure"},
    {"mm Hg",            2, 1, FactorKind::Plain, 0.01933678, "Millimeters of Mercury Absolute"},
    {"mm Hg (g)",        2, 1, FactorKind::Gauge, 0.01933678, "Millimeters of Mercury Gage"},
    {"MPa",              2, 1, FactorKind::Plain, 145.0377, "Megapascals Absolute"},
    {"MPa (g)",          2, 1, FactorKind::Gauge, 145.0377, "Megapascals Gage"},
    {"Pascals",          2, 1, FactorKind::Plain, 0.0001450377, "Pascals Absolute"},
    {"Pascals (g)",      2, 1, FactorKind::Gauge, 0.0001450377, "Pascals Gage"},
    {"psfa",             1, 1, FactorKind::Plain, 0.006944444, "Pounds Force per Square Foot Absolute"},
    {"psfg",             1, 1, FactorKind::Gauge, 0.006944444, "Pounds Force per Square Foot Gage"},
    {"psia",             1, 1, FactorKind::Plain, 1, "Pounds Force per Square Inch Absolute"},
    {"psig",             1, 1, FactorKind::Gauge, 1, "Pounds Force per Square Inch Gage"},
};
// Family 7, "Temperature Units", base "deg. F"
constexpr CatalogueUnit kFamily7[] = {
    {"deg. C", 2, 1, FactorKind::Temperature, 0, "Degrees Celsius"},
    {"deg. F", 1, 1, FactorKind::Temperature, 0, "Degrees F"},
    {"deg. K", 2, 1, FactorKind::Temperature, 0, "Degrees Kelvin"},
    {"deg. R", 1, 1, FactorKind::Temperature, 0, "Degrees Rankine"},
};
// Family 8, "Density Units", base "lbm/ft3"
constexpr CatalogueUnit kFamily8[] = {
    {"gram/cm3",   2, 1, FactorKind::Plain, 62.427967, "Grams per Cubic Centimeter"},
    {"gram/liter", 2, 1, FactorKind::Plain, 0.062427964, "Grams per Liter"},
    {"kg/cm3",     2, 1, FactorKind::Plain, 62427.965, "Kilograms per Cubic Centimeter"},
    {"kg/liter",   2, 1, FactorKind::Plain, 62.427967, "Kilograms per Liter"},
    {"kg/m3",      2, 1, FactorKind::Plain, 0.062427964, "Kilograms per Cubic Meter"},
    {"lbm/ft3",    1, 1, FactorKind::Plain, 1, "Pounds Mass per Cubic Foot"},
    {"lbm/gal",    1, 1, FactorKind::Plain, 7.480517, "Pounds Mass per Gallon"},
    {"lbm/in3",    1, 1, FactorKind::Plain, 1728, "Pounds Mass per Cubic Inch"},
    {"S.G. air",   0, 0, FactorKind::AirDensity, 0, "Specific Gravity of Air"},
    {"S.G. water", 0, 0, FactorKind::Plain, 62.375, "Specific Gravity of Water"},
    {"slug/ft3",   1, 1, FactorKind::Plain, 32.17404, "Slug per Cubic Foot"},
};
// Family 9, "Power Units", base "Btu/s"
constexpr CatalogueUnit kFamily9[] = {
    {"Btu/day",    1, 1, FactorKind::Plain, 0.000011574074, "British Thermal Units per Day"},
    {"Btu/hr",     1, 1, FactorKind::Plain, 0.00027777778, "British Thermal Units per Hour"},
    {"Btu/min",    1, 1, FactorKind::Plain, 0.016666668, "British Thermal Units per Minute"},
    {"Btu/s",      1, 1, FactorKind::Plain, 1, "British Thermal Units per Second"},
    {"cal/day",    2, 1, FactorKind::Plain, 4.5925926e-8, "Calories per Day"},
    {"cal/hr",     2, 1, FactorKind::Plain, 1.1022222e-6, "Calories per Hour"},
    {"cal/min",    2, 1, FactorKind::Plain, 0.00006613333, "Calories per Minute"},
    {"cal/s",      2, 1, FactorKind::Plain, 0.003968, "Calories per Second"},
    {"ft-lbf/day", 1, 1, FactorKind::Plain, 1.4873466e-8, "Foot Pound Force per Day"},
    {"ft-lbf/hr",  1, 1, FactorKind::Plain, 3.5696317e-7, "Foot Pound Force per Hour"},
    {"ft-lbf/min", 1, 1, FactorKind::Plain, 0.00002141779, "Foot Pound Force per Minute"},
    {"ft-lbf/s",   1, 1, FactorKind::Plain, 0.0012850674, "Foot Pound Force per Second"},
    {"hp",         1, 1, FactorKind::Plain, 0.7069, "Horsepower"},
    {"kcal/day",   2, 1, FactorKind::Plain, 0.000045925924, "Kilocalories per Day"},
    {"kcal/hr",    2, 1, FactorKind::Plain, 0.0011022222, "Kilocalories per Hour"},
    {"kcal/min",   2, 1, FactorKind::Plain, 0.066133335, "Kilocalories per Minute"},
    {"kcal/s",     2, 1, FactorKind::Plain, 3.968, "Kilocalories per Second"},
    {"kJ/day",     2, 1, FactorKind::Plain, 0.000010970106, "Kilojoules per Day"},
    {"kJ/hr",      2, 1, FactorKind::Plain, 0.00026328253, "Kilojoules per Hour"},
    {"kW",         2, 1, FactorKind::Plain, kBtuPerKJ, "Kilowatts"},
    {"MW",         2, 1, FactorKind::Plain, kBtuPerKJ * 1000, "Megawatts"},
    {"W",          2, 1, FactorKind::Plain, kBtuPerKJ / 1000, "Watts"},
};
// Family 10, "Diameter Units", base "feet"
constexpr CatalogueUnit kFamily10[] = {
    {"cm",          2, 1, FactorKind::Plain, 0.0328084, "Centimeters"},
    {"feet",        1, 1, FactorKind::Plain, 1, "Feet"},
    {"inches",      1, 1, FactorKind::Plain, 0.08333333, "Inches"},
    {"meters",      2, 1, FactorKind::Plain, 3.28084, "Meters"},
    {"microinches", 1, 1, FactorKind::Plain, 8.333333e-8, "One-millionth of an inch"},
    {"mm",          2, 1, FactorKind::Plain, 0.00328084, "Millimeters"},
};
// Family 11, "Pressure Differential Units", base "psid"
constexpr CatalogueUnit kFamily11[] = {
    {"atm",          0, 1, FactorKind::Plain, 14.69598, "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)"},
    {"bar",          0, 1, FactorKind::Plain, 14.50377, "Bars Absolute"},
    {"cm H2O std.",  2, 1, FactorKind::Plain, 0.0142229535, "Centimeters of Water Column at Standard Temperature and Pressure"},
    {"dyn/cm2",      2, 1, FactorKind::Plain, 1.450377e-5, "Dynes per Square Centimeter"},
    {"ft. H2O std.", 1, 1, FactorKind::Plain, 0.4335275, "Feet of Water Column at Standard Temperature and Pressure"},
    {"in. H2O std.", 1, 1, FactorKind::Plain, 0.0361263, "Inches of Water Column at Standard Temperature and Pressure"},
    {"in. Hg",       1, 1, FactorKind::Plain, 0.4911548, "Inches of Mercury"},
    {"kg/cm2",       2, 1, FactorKind::Plain, 14.2223, "Kilograms per Square Centimeter"},
    {"kPa",          2, 1, FactorKind::Plain, 0.1450377, "Kilopascals"},
    {"m H2O std.",   2, 1, FactorKind::Plain, 1.4222953, "Meters of Water Column at Standard Temperature and Pressure"},
    {"mbar",         0, 1, FactorKind::Plain, 0.01450377, "Millibars Absolute"},
    {"mm H2O std.",  2, 1, FactorKind::Plain, 0.0014222953, "Millimeters of Water Column at Standard Temperature and Pressure"},
    {"mm Hg",        2, 1, FactorKind::Plain, 0.01933678, "Millimeters of Mercury"},
    {"MPa",          2, 1, FactorKind::Plain, 145.0377, "Megapascals"},
    {"Pascals",      2, 1, FactorKind::Plain, 0.0001450377, "Pascals"},
    {"psfd",         1, 1, FactorKind::Plain, 0.006944444, "Pounds Force per Square Foot Differential"},
    {"psid",         1, 1, FactorKind::Plain, 1, "Pounds Force per Square Inch Differential"},
};
// Family 12, "Pressure Absolute Units", base "psia"
constexpr CatalogueUnit kFamily12[] = {
    {"atm",          0, 1, FactorKind::Plain, 14.69598, "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)"},
    {"bar",          0, 1, FactorKind::Plain, 14.50377, "Bars Absolute"},
    {"cm H2O std.",  2, 1, FactorKind::Plain, 0.0142229535, "Centimeters of Water Column at Standard Temperature and Pressure"},
    {"dyn/cm2",      2, 1, FactorKind::Plain, 1.450377e-5, "Dynes per Square Centimeter"},
    {"ft. H2O std.", 1, 1, FactorKind::Plain, 0.4335275, "Feet of Water Column at Standard Temperature and Pressure"},
    {"in. H2O std.", 1, 1, FactorKind::Plain, 0.0361263, "Inches of Water Column at Standard Temperature and Pressure"},
    {"in. Hg",       1, 1, FactorKind::Plain, 0.4911548, "Inches of Mercury"},
    {"kg/cm2",       2, 1, FactorKind::Plain, 14.2223, "Kilograms per Square Centimeter"},
    {"kPa",          2, 1, FactorKind::Plain, 0.1450377, "Kilopascals"},
    {"m H2O std.",   2, 1, FactorKind::Plain, 1.4222953, "Meters of Water Column at Standard Temperature and Pressure"},
    {"mbar",         0, 1, FactorKind::Plain, 0.01450377, "Millibars Absolute"},
    {"mm H2O std.",  2, 1, FactorKind::Plain, 0.0014222953, "Millimeters of Water Column at Standard Temperature and Pressure"},
    {"mm Hg",        2, 1, FactorKind::Plain, 0.01933678, "Milimeters of Mercury"},
    {"MPa",          2, 1, FactorKind::Plain, 145.0377, "Megapascals"},
    {"Pascals",      2, 1, FactorKind::Plain, 0.0001450377, "Pascals"},
    {"psfa",         1, 1, FactorKind::Plain, 0.006944444, "Pounds Force per Square Foot Absolute"},
    {"psia",         1, 1, FactorKind::Plain, 1, "Pounds Force per Square Inch Absolute"},
};
// Family 13, "Pressure Gradient Units", base "psi/ft"
constexpr CatalogueUnit kFamily13[] = {
    {"bar/m",         2, 1, FactorKind::Plain, 4.420749, "Bars per Meter of Pipe"},
    {"kPa/100 m",     2, 1, FactorKind::Plain, 0.0004420749, "Kilopascals per 100 Meters of Pipe"},
    {"kPa/m",         2, 1, FactorKind::Plain, 0.04420749, "Kilopascals per Meter of Pipe"},
    {"MPa/100 m",     2, 1, FactorKind::Plain, 0.4420749, "Megapascals per 100 Meters of Pipe"},
    {"MPa/m",         2, 1, FactorKind::Plain, 44.20749, "Megapascals per Meter of Pipe"},
    {"Pascals/100 m", 2, 1, FactorKind::Plain, 4.420749e-7, "Pascals per 100 Meters of Pipe"},
    {"Pascals/m",     2, 1, FactorKind::Plain, 0.00004420749, "Pascals per Meter of Pipe"},
    {"psf/100 ft",    1, 1, FactorKind::Plain, 0.00006944444, "Pounds Force per Square Foot per 100 Feet of Pipe"},
    {"psf/ft",        1, 1, FactorKind::Plain, 0.006944444, "Pounds Force per Square Foot per Foot of Pipe"},
    {"psf/in",        1, 1, FactorKind::Plain, 0.08333333, "Pounds Force per Square Foot per Inch of Pipe"},
    {"psi/100 ft",    1, 1, FactorKind::Plain, 0.01, "Pounds Force per Square Inch per 100 Feet of Pipe"},
    {"psi/ft",        1, 1, FactorKind::Plain, 1, "Pounds Force per Square Inch per Foot of Pipe"},
    {"psi/in",        1, 1, FactorKind::Plain, 12.000001, "Pounds Force per Square Foot Inch Inch of Pipe"},
};
// Family 14, "Heat Flux Units", base "Btu/s-ft2"
constexpr CatalogueUnit kFamily14[] = {
    {"Btu/hr-ft2", 1, 1, FactorKind::Plain, 0.00027777778, "British Thermal Units per Hour per Square Foot"},
    {"Btu/hr-in2", 1, 1, FactorKind::Plain, 0.0002777777777777778 / sq(0.08333333), "British Thermal Units per Hour per Square Inch"},
    {"Btu/s-ft2",  1, 1, FactorKind::Plain, 1, "British Thermal Units per Second per Square Foot"},
    {"Btu/s-in2",  1, 1, FactorKind::Plain, 1 / sq(0.08333333), "British Thermal Units per Second per Square Inch"},
    {"kJ/hr-cm2",  2, 1, FactorKind::Plain, 0.0002632825333333333 / sq(0.0328084), "Kilojoules per Hour per Square Centimeter"},
    {"kJ/hr-m2",   2, 1, FactorKind::Plain, 0.0002632825333333333 / sq(3.28084), "Kilojoules per Hour per Square Meter"},
    {"kW/cm2",     2, 1, FactorKind::Plain, kBtuPerKJ / sq(0.0328084), "Kilowatts per Square Centimeter"},
    {"kW/m2",      2, 1, FactorKind::Plain, kBtuPerKJ / sq(3.28084), "Kilowatts per Square Meter"},
    {"lbf/s-ft",   1, 1, FactorKind::Plain, 0.0012850674, "Pounds Force per Second per Square Foot"},
    {"lbf/s-in",   1, 1, FactorKind::Plain, 0.01542081, "Pounds Force per Second per Square Inch"},
    {"MW/cm2",     2, 1, FactorKind::Plain, kBtuPerKJ * 1000 / sq(0.0328084), "Megawatts per Square Centimeter"},
    {"MW/m2",      2, 1, FactorKind::Plain, kBtuPerKJ * 1000 / sq(3.28084), "Megawatts per Square Meter"},
    {"W/cm2",      2, 1, FactorKind::Plain, kBtuPerKJ / 1000 / sq(0.0328084), "Watts per Square Centimeter"},
    {"W/m2",       2, 1, FactorKind::Plain, kBtuPerKJ / 1000 / sq(3.28084), "Watts per Square Meter"},
};
// Family 15, "Conductivity Units", base "Btu/hr-ft-R"
constexpr CatalogueUnit kFamily15[] = {
    {"Btu-in/s-ft2-R", 1, 1, FactorKind::Plain, 300, "British Thermal Units Inch per Second per Square Foot per Degree Rankine"},
    {"Btu/hr-ft-R",    1, 1, FactorKind::Plain, 1, "British Thermal Units per Hour per Foot per Degree Rankine"},
    {"Btu/s-ft-R",     1, 1, FactorKind::Plain, 3600, "British Thermal Units per Second per Foot per Degree Rankine"},
    {"cal/s-cm-K",     2, 1, FactorKind::Plain, 241.88927, "Calories per Second per Centimeter per Degree Kelvin"},
    {"kW/m-K",         2, 1, FactorKind::Plain, kBtuPerKJ * 3600 / (3.28084 * 1.8), "Kilowatts per mMeter per Degree Kelvin"},
    {"lbf/hr-R",       1, 1, FactorKind::Plain, 0.0012850674, "Pound Force per Hour per Degree Rankine"},
    {"lbf/s-R",        1, 1, FactorKind::Plain, 4.6262426, "Pound Force per Second per Degree Rankine"},
    {"W/m-K",          2, 1, FactorKind::Plain, kBtuPerKJ * 3.6 / (3.28084 * 1.8), "Watts per Meter per Degree Kelvin"},
};
// Family 16, "Specific Heat Units", base "Btu/lbm-R"
constexpr CatalogueUnit kFamily16[] = {
    {"Btu/lbm-R",    1, 1, FactorKind::Plain, 1, "British Thermal Units per Pound Mass per Degree Rankine"},
    {"cal/g-K",      2, 1, FactorKind::Plain, 0.999919, "Calories per Gram per Degree Kelvin"},
    {"ft-lbf/lbm-R", 1, 1, FactorKind::Plain, 0.0012850674, "Foot Pound Force per Pound Mass per Degree Rankine"},
    {"kJ/kg-K",      2, 1, FactorKind::Plain, 0.23884585, "Kilojoules per kilogram per Degree Kelvin"},
};
// Family 17, "Convection Coefficient Units", base "Btu/hr-ft2-R"
constexpr CatalogueUnit kFamily17[] = {
    {"Btu/hr-ft2-R", 1, 1, FactorKind::Plain, 1, "British Thermal Units per Hour per Square Foot per Degree Rankine"},
    {"Btu/s-ft2-R",  1, 1, FactorKind::Plain, 3600, "British Thermal Units per Second per Square Foot per Degree Rankine"},
    {"kW/m2-K",      2, 1, FactorKind::Plain, 2 * kBtuPerKJ * 1000 / sq(3.28084), "Kilowatts per Square Meter per Degree Kelvin"},
    {"W/m2-K",       2, 1, FactorKind::Plain, 2 * kBtuPerKJ / sq(3.28084), "Watts per Square Meter per Degree Kelvin"},
};
// Family 18, "Resistance Units", base "sec2/ft5"
constexpr CatalogueUnit kFamily18[] = {
    {"hr2/cm5",  2, 1, FactorKind::Plain, sq(3600) / pow5(0.0328084), "Hours Squared per Centimeters to the Fifth"},
    {"hr2/ft5",  1, 1, FactorKind::Plain, sq(3600), "Hours Squared per Feet to the Fifth"},
    {"hr2/in5",  1, 1, FactorKind::Plain, sq(3600) / pow5(0.08333333), "Hours Squared per Inches to the Fifth"},
    {"hr2/m5",   2, 1, FactorKind::Plain, sq(3600) / pow5(3.28084), "Hours Squared per Meters to the Fifth"},
    {"min2/cm5", 2, 1, FactorKind::Plain, sq(60) / pow5(0.0328084), "Minutes Squared per Centimeters to the Fifth"},
    {"min2/ft5", 1, 1, FactorKind::Plain, sq(60), "Minutes Squared per Feet to the Fifth"},
    {"min2/in5", 1, 1, FactorKind::Plain, sq(60) / pow5(0.08333333), "Minutes Squared per Inches to the Fifth"},
    {"min2/m5",  2, 1, FactorKind::Plain, sq(60) / pow5(3.28084), "Minutes Squared per Meters to the Fifth"},
    {"sec2/cm5", 2, 1, FactorKind::Plain, 1 / pow5(0.0328084), "Seconds Squared per Centimeters to the Fifth"},
    {"sec2/ft5", 1, 1, FactorKind::Plain, 1, "Seconds Squared per Feet to the Fifth"},
    {"sec2/in5", 1, 1, FactorKind::Plain, 1 / pow5(0.08333333), "Seconds Squared per Inches to the Fifth"},
    {"sec2/m5",  2, 1, FactorKind::Plain, 1 / pow5(3.28084), "Seconds Squared per Meters to the Fifth"},
};
// Family 19, "Viscosity Units", base "lbm/s-ft"
constexpr CatalogueUnit kFamily19[] = {
    {"centipoise", 0, 1, FactorKind::Plain, 0.00067197, "Centipoise"},
    {"kg/sec-cm",  2, 1, FactorKind::Plain, 67.19691, "Kilograms per Second per Centimeter"},
    {"kg/sec-m",   2, 1, FactorKind::Plain, 0.67196906, "Kilograms per Second per Meter"},
    {"kg/sec-mm",  2, 1, FactorKind::Plain, 671.96906, "Kilograms per Second per millimeter"},
    {"lbf-hr/ft2", 1, 1, FactorKind::Plain, 115826.546875, "Pound Force Hour per Square Foot"},
    {"lbf-hr/in2", 1, 1, FactorKind::Plain, 16679024, "Pound Force Hour per Square Inch"},
    {"lbf-s/ft2",  1, 1, FactorKind::Plain, 32.17404, "Pound Force Second per Square Foot"},
    {"lbf-s/in2",  1, 1, FactorKind::Plain, 4633.062, "Pound Force Second per Square Inch"},
    {"lbm/hr-ft",  1, 1, FactorKind::Plain, 0.00027777778, "Pound Mass per Hour per Foot"},
    {"lbm/hr-in",  1, 1, FactorKind::Plain, 0.0033333334, "Pound Mass per Hour per Inch"},
    {"lbm/s-ft",   1, 1, FactorKind::Plain, 1, "Pound Mass per Second per Foot"},
    {"lbm/s-in",   1, 1, FactorKind::Plain, 12.000001, "Pound Mass per Second per Inch"},
    {"Pa-sec",     2, 1, FactorKind::Plain, 0.67196906, "Pascal Seconds"},
    {"poise",      0, 1, FactorKind::Plain, 0.067197, "Poise"},
};
// Family 20, "Monetary Units", base "U.S. Dollars"
constexpr CatalogueUnit kFamily20[] = {
    {"U.S. Dollars", 0, 1, FactorKind::Plain, 1, "U.S. Dollars"},
};
// Family 21, "Enthalpy Units", base "Btu/lbm"
constexpr CatalogueUnit kFamily21[] = {
    {"Btu/lbm",    1, 1, FactorKind::Plain, 1, "British Thermal Units per Pound Mass"},
    {"ft-lbf/lbm", 1, 1, FactorKind::Plain, 0.0012850674, "Foot Pound Force per Pound Mass"},
    {"kJ/kg",      2, 1, FactorKind::Plain, 0.42992255, "Kilojoule per Kilogram"},
};
// Family 22, "Percent/Fractional Units", base "Decimal"
constexpr CatalogueUnit kFamily22[] = {
    {"Decimal", 0, 1, FactorKind::Plain, 1, "Decimal"},
    {"Percent", 0, 1, FactorKind::Plain, 0.01, "Percent"},
};
// Family 23, "Thermal Resistance Units", base "hr-R/Btu"
constexpr CatalogueUnit kFamily23[] = {
    {"hr-R/Btu", 1, 1, FactorKind::Plain, 1, "Hour Degree Rankine per British Thermal Unit"},
    {"K/kW",     2, 1, FactorKind::Plain, 1.8 / (kBtuPerKJ * 3600), "Degree Kelvin per Kilowatt"},
    {"K/W",      2, 1, FactorKind::Plain, 1.8 / (kBtuPerKJ / 1000 * 3600), "Degree Kelvin per Watt"},
    {"s-R/Btu",  1, 1, FactorKind::Plain, 0.00027777778, "Second Degree Rankine per British Thermal Unit"},
};
// Family 24, "Time Units", base "seconds"
constexpr CatalogueUnit kFamily24[] = {
    {"days",    0, 1, FactorKind::Plain, 86400, "Days"},
    {"hours",   0, 1, FactorKind::Plain, 3600, "Hours"},
    {"minutes", 0, 1, FactorKind::Plain, 60, "Minutes"},
    {"seconds", 0, 1, FactorKind::Plain, 1, "Seconds"},
    {"years",   0, 1, FactorKind::Plain, 31536000, "Years"},
};
// Family 25, "Heat Rate", base "Btu/s"
constexpr CatalogueUnit kFamily25[] = {
    {"Btu/day",    1, 1, FactorKind::Plain, 0.000011574074, "British Thermal Units per Day"},
    {"Btu/hr",     1, 1, FactorKind::Plain, 0.00027777778, "British Thermal Units per Hour"},
    {"Btu/min",    1, 1, FactorKind::Plain, 0.016666668, "British Thermal Units per Minute"},
    {"Btu/s",      1, 1, FactorKind::Plain, 1, "British Thermal Units per Second"},
    {"cal/day",    2, 1, FactorKind::Plain, 4.5925926e-8, "Calories per Day"},
    {"cal/hr",     2, 1, FactorKind::Plain, 1.1022222e-6, "Calories per Hour"},
    {"cal/min",    2, 1, FactorKind::Plain, 0.00006613333, "Calories per Minute"},
    {"cal/s",      2, 1, FactorKind::Plain, 0.003968, "Calories per Second"},
    {"ft-lbf/day", 1, 1, FactorKind::Plain, 1.4873466e-8, "Foot Pound Force per Day"},
    {"ft-lbf/hr",  1, 1, FactorKind::Plain, 3.5696317e-7, "Foot Pound Force per Hour"},
    {"ft-lbf/min", 1, 1, FactorKind::Plain, 0.00002141779, "Foot Pound Force per Minute"},
    {"ft-lbf/s",   1, 1, FactorKind::Plain, 0.0012850674, "Foot Pound Force per Second"},
    {"hp",         1, 1, FactorKind::Plain, 0.7069, "Horsepower"},
    {"kcal/day",   2, 1, FactorKind::Plain, 0.000045925924, "Kilocalories per Day"},
    {"kcal/hr",    2, 1, FactorKind::Plain, 0.0011022222, "Kilocalories per Hour"},
    {"kcal/min",   2, 1, FactorKind::Plain, 0.066133335, "Kilocalories per Minute"},
    {"kcal/s",     2, 1, FactorKind::Plain, 3.968, "Kilocalories per Second"},
    {"kJ/day",     2, 1, FactorKind::Plain, 0.000010970106, "Kilojoules per Day"},
    {"kJ/hr",      2, 1, FactorKind::Plain, 0.00026328253, "Kilojoules per Hour"},
    {"kW",         2, 1, FactorKind::Plain, kBtuPerKJ, "Kilowatts"},
    {"MW",         2, 1, FactorKind::Plain, kBtuPerKJ * 1000, "Megawatts"},
    {"W",          2, 1, FactorKind::Plain, kBtuPerKJ / 1000, "Watts"},
};
// Family 26, "Temperature Differential Units", base "deg. F"
constexpr CatalogueUnit kFamily26[] = {
    {"deg. C", 2, 1, FactorKind::Plain, 1.8, "Degrees Celsius"},
    {"deg. F", 1, 1, FactorKind::Plain, 1, "Degrees F"},
    {"deg. K", 2, 1, FactorKind::Plain, 1.8, "Degrees Kelvin"},
    {"deg. R", 1, 1, FactorKind::Plain, 1, "Degrees Rankine"},
};
// Family 27, "Weight per Length Units", base "lbm/ft"
constexpr CatalogueUnit kFamily27[] = {
    {"kg/cm",  2, 1, FactorKind::Plain, 67.19691, "Kilograms per centimeter"},
    {"kg/m",   2, 1, FactorKind::Plain, 0.67196906, "Kilograms per meter"},
    {"lbm/ft", 1, 1, FactorKind::Plain, 1, "Pounds mass per foot"},
    {"lbm/in", 1, 1, FactorKind::Plain, 12.000001, "Pounds mass per inch"},
};
// Family 28, "Mass Units", base "lbm"
constexpr CatalogueUnit kFamily28[] = {
    {"g",     2, 1, FactorKind::Plain, 0.002204623, "Grams"},
    {"kg",    2, 1, FactorKind::Plain, 2.204623, "Kilograms"},
    {"lbm",   1, 1, FactorKind::Plain, 1, "Pounds mass"},
    {"m-ton", 2, 1, FactorKind::Plain, 2204.623, "Metric Tons"},
    {"ton",   1, 1, FactorKind::Plain, 2000, "Tons"},
};
// Family 29, "Energy Units", base "kW-hr"
constexpr CatalogueUnit kFamily29[] = {
    {"Btu",   1, 1, FactorKind::Plain, 0.00029307106, "British Thermal Units"},
    {"cal",   2, 1, FactorKind::Plain, 0.00029307106 / 252.01613, "Calories"},
    {"hp-hr", 1, 1, FactorKind::Plain, 0.00029307106 * 0.7069 * 3600, "Horsepower hours"},
    {"kcal",  2, 1, FactorKind::Plain, 0.00029307106 / 0.25201613, "Kilocalories"},
    {"kJ",    2, 1, FactorKind::Plain, 0.00027777778, "Kilojoules"},
    {"kW-hr", 0, 1, FactorKind::Plain, 1, "Kilowatt hours"},
    {"MJ",    2, 1, FactorKind::Plain, 0.2777778, "Megajoules"},
    {"MW-hr", 0, 1, FactorKind::Plain, 1000, "Megawatt hours"},
    {"W-hr",  0, 1, FactorKind::Plain, 0.001, "Watt hours"},
};
// Family 30, "Head Gradient Units", base "ft/100 ft"
constexpr CatalogueUnit kFamily30[] = {
    {"ft/100 ft", 1, 1, FactorKind::Plain, 0.01, "Feet of head lost per 100 feet of pipe length"},
    {"ft/ft",     1, 1, FactorKind::Plain, 1, "Feet of head lost per foot of pipe"},
    {"m/100 m",   2, 1, FactorKind::Plain, 0.01, "Meters of head lost per 100 meters of pipe length"},
    {"m/m",       2, 1, FactorKind::Plain, 1, "Meters of head lost per meter of pipe"},
};
// Family 31, "Valve Cv Units", base "gpm/psid^0.5"
constexpr CatalogueUnit kFamily31[] = {
    {"gpm/psid^0.5", 0, 1, FactorKind::Plain, 1, "Valve liquid Cv in gallons per minute per square root of psid"},
};
// Family 32, "Inertia Units", base "lbm-ft2"
constexpr CatalogueUnit kFamily32[] = {
    {"kg-m2",   2, 1, FactorKind::NoConversion, 0, "Kilograms meters squared"},
    {"lbm-ft2", 1, 1, FactorKind::NoConversion, 0, "Pounds mass feet squared"},
    {"lbm-in2", 1, 1, FactorKind::NoConversion, 0, "Pounds mass inches squared"},
};
// Family 33, "Torque Units", base "lbf-ft"
constexpr CatalogueUnit kFamily33[] = {
    {"kg-m",   2, 1, FactorKind::NoConversion, 0, "Kilogram meter"},
    {"lbf-ft", 1, 1, FactorKind::NoConversion, 0, "Pounds force feet"},
    {"lbf-in", 1, 1, FactorKind::NoConversion, 0, "Pounds force inch"},
    {"N-m",    2, 1, FactorKind::NoConversion, 0, "Newton meter"},
};
// Family 34, "Specific Volume Units", base "ft3/lbm"
constexpr CatalogueUnit kFamily34[] = {
    {"cm3/gram",   2, 1, FactorKind::Plain, 0.016018461, "Cubic Centimeters per Gram"},
    {"cm3/kg",     2, 1, FactorKind::Plain, 0.000016018463, "Cubic Centimeters per Kilogram"},
    {"ft3/lbm",    1, 1, FactorKind::Plain, 1, "Cubic Feet per Pound Mass"},
    {"ft3/slug",   1, 1, FactorKind::Plain, 0.03108096, "Cubic Feet per Slug"},
    {"gal/lbm",    1, 1, FactorKind::Plain, 0.1336806, "Gallons per Pound Mass"},
    {"in3/lbm",    1, 1, FactorKind::Plain, 0.0005787037, "Cubic Inches per Pounds Mass"},
    {"liter/gram", 2, 1, FactorKind::Plain, 16.018461, "Liters per Gram"},
    {"liter/kg",   2, 1, FactorKind::Plain, 0.016018461, "Liters per Kilogram"},
    {"m3/kg",      2, 1, FactorKind::Plain, 16.018461, "Cubic Meters per Kilogram"},
};
// Family 35, "Time Long Units", base "hours"
constexpr CatalogueUnit kFamily35[] = {
    {"days",    0, 1, FactorKind::Plain, 24, "Days"},
    {"hours",   0, 1, FactorKind::Plain, 1, "Hours"},
    {"minutes", 0, 1, FactorKind::Plain, 0.016666668, "Minutes"},
    {"seconds", 0, 1, FactorKind::Plain, 0.00027777778, "Seconds"},
    {"years",   0, 1, FactorKind::Plain, 8760, "Years"},
};
// Family 36, "Force Units", base "lbf"
constexpr CatalogueUnit kFamily36[] = {
    {"kgf", 2, 1, FactorKind::Plain, 2.204623, "Kilogram Force"},
    {"kip", 1, 1, FactorKind::Plain, 1000, "Kilopounds Force"},
    {"kN",  2, 1, FactorKind::Plain, 224.73221, "Kilonewtons"},
    {"lbf", 1, 1, FactorKind::Plain, 1, "Pounds Force"},
    {"N",   2, 1, FactorKind::Plain, 0.2247322, "Newtons"},
};

// The position of a row is the family number that FindUnit takes, so row 6 must stay the pressure
// family and pair with kFamily6. Inserting or moving a row renumbers those after it and makes
// existing numbers select other units. A row too many fails to compile, while a row too few
// compiles if the elements can be built from empty braces, leaving blank families at the end. The
// three unit names in a row are spelled as in its own table, and the second and third may differ:
// power has base Btu/s, then hp, then kW.
constexpr CatalogueFamily kFamilies[NumberOfFamilies] = {
    {"Length Units", "feet", "feet", "meters", 1, kFamily0},
    {"Area Units", "feet2", "feet2", "meters2", 1, kFamily1},
    {"Volume Units", "feet3", "feet3", "meters3", 1, kFamily2},
    {"Velocity Units", "feet/sec", "feet/sec", "meters/sec", 1, kFamily3},
    {"Volumetric Flow Rate Units", "ft3/sec", "ft3/sec", "m3/sec", 1, kFamily4},
    {"Mass Flow Rate Units", "lbm/sec", "lbm/sec", "kg/sec", 1, kFamily5},
    {"Pressure Units", "psia", "psia", "MPa", 1, kFamily6},
    {"Temperature Units", "deg. F", "deg. F", "deg. C", 1, kFamily7},
    {"Density Units", "lbm/ft3", "lbm/ft3", "kg/m3", 1, kFamily8},
    {"Power Units", "Btu/s", "hp", "kW", 1, kFamily9},
    {"Diameter Units", "feet", "inches", "cm", 1, kFamily10},
    {"Pressure Differential Units", "psid", "psid", "MPa", 1, kFamily11},
    {"Pressure Absolute Units", "psia", "psia", "MPa", 1, kFamily12},
    {"Pressure Gradient Units", "psi/ft", "psi/100 ft", "kPa/m", 1, kFamily13},
    {"Heat Flux Units", "Btu/s-ft2", "Btu/s-ft2", "kW/m2", 1, kFamily14},
    {"Conductivity Units", "Btu/hr-ft-R", "Btu/hr-ft-R", "W/m-K", 1, kFamily15},
    {"Specific Heat Units", "Btu/lbm-R", "Btu/lbm-R", "kJ/kg-K", 1, kFamily16},
    {"Convection Coefficient Units", "Btu/hr-ft2-R", "Btu/hr-ft2-R", "W/m2-K", 1, kFamily17},
    {"Resistance Units", "sec2/ft5", "sec2/ft5", "sec2/m5", 1, kFamily18},
    {"Viscosity Units", "lbm/s-ft", "lbm/hr-ft", "kg/sec-m", 1, kFamily19},
    {"Monetary Units", "U.S. Dollars", "U.S. Dollars", "U.S. Dollars", 1, kFamily20},
    {"Enthalpy Units", "Btu/lbm", "Btu/lbm", "kJ/kg", 1, kFamily21},
    {"Percent/Fractional Units", "Decimal", "Percent", "Percent", 1, kFamily22},
    {"Thermal Resistance Units", "hr-R/Btu", "hr-R/Btu", "K/W", 1, kFamily23},
    {"Time Units", "seconds", "seconds", "seconds", 1, kFamily24},
    {"Heat Rate", "Btu/s", "Btu/s", "kW", 1, kFamily25},
    {"Temperature Differential Units", "deg. F", "deg. F", "deg. C", 1, kFamily26},
    {"Weight per Length Units", "lbm/ft", "lbm/ft", "kg/m", 1, kFamily27},
    {"Mass Units", "lbm", "lbm", "kg", 1, kFamily28},
    {"Energy Units", "kW-hr", "kW-hr", "kW-hr", 1, kFamily29},
    {"Head Gradient Units", "ft/100 ft", "ft/100 ft", "m/100 m", 1, kFamily30},
    {"Valve Cv Units", "gpm/psid^0.5", "gpm/psid^0.5", "gpm/psid^0.5", 1, kFamily31},
    {"Inertia Units", "lbm-ft2", "lbm-ft2", "kg-m2", 0, kFamily32},
    {"Torque Units", "lbf-ft", "lbf-ft", "N-m", 0, kFamily33},
    {"Specific Volume Units", "ft3/lbm", "ft3/lbm", "m3/kg", 1, kFamily34},
    {"Time Long Units", "hours", "years", "years", 1, kFamily35},
    {"Force Units", "lbf", "lbf", "N", 0, kFamily36},
};

}  // namespace

// Hands out a read-only view of the table itself, with no copying or allocation. The table is a
// constexpr object with static storage, so the view and pointers to its elements stay valid for
// the whole run, and it can be read even while other static objects are being initialised. An
// index into the span is the same family number that FindUnit accepts, and the span holds
// NumberOfFamilies elements. Tables differ in length from one family to the next, from a single
// row for money to dozens for mass flow, so loop over the units of each family by its own range.
std::span<const CatalogueFamily> Families() { return kFamilies; }

// Finds a unit by its short name within one family and returns a pointer into the static table,
// which the caller must not free. The family matters because names repeat with other meanings:
// days is 86400 in family 24 but 24 in family 35, and deg. C is a Temperature entry in family 7
// but a plain 1.8 in family 26. Look at the factor kind of the result before using its factor:
// Temperature, StandardFlow, AirDensity and NoConversion rows hold 0, and a Gauge row holds the
// same factor as its absolute partner, as barG and bar both have 14.50377.
const CatalogueUnit* FindUnit(int family, const char* unitText, std::size_t length) {
    // Must come before the table is indexed, since reading outside kFamilies is undefined
    // behaviour. Both halves are needed: the parameter is a signed int, so -1 can arrive, and the
    // upper test uses >= because an index equal to NumberOfFamilies is already one past the last
    // row. For a rejected number the function returns before the text is touched, so unitText and
    // length play no part in the result. A caller can therefore pass a number that means no
    // family, such as -1, and get null back.
    if (family < 0 || family >= NumberOfFamilies) return nullptr;
    // Wraps exactly length characters without copying, so the text needs no terminating zero and
    // may be a slice of a longer line, but that many characters must be readable until the search
    // ends. The length decides which unit is meant: the first 3 characters of "kPa (g)" give kPa,
    // the absolute unit, while all 7 give the gage one. Characters inside the length, such as a
    // trailing blank or an embedded zero, are part of the view and reach the comparison. A length
    // of zero makes an empty view, which is valid even with a null pointer.
    const std::string_view text(unitText, length);
    // Walks the rows in table order and stops at the first name that matches without regard to
    // case, so FindUnit(6, "PSIG", 4) passes psia and returns the psig row. Two names in one
    // family that differ only in case would leave the later one unreachable: an mW row placed
    // after MW could not be found, and mW would give megawatts. Only the short name is compared,
    // not the description, so "Kilowatts" does not find kW. The loop variable must remain a
    // reference, because the address returned below has to point into the table and not at a copy
    // that dies with the loop.
    for (const CatalogueUnit& unit : kFamilies[family].Units)
        if (TextBasics::equalsIgnoringCase(unit.Name, text)) return &unit;
    // Reached when no row of this family has the name, even if another family does: psid is found
    // in family 11 but not in family 6, and psig is found in family 6 but not in the absolute
    // family 12. There is no fallback to the base unit or to a neighbouring family, so a caller
    // must test for null before reading a factor. The value is the same as for a family number out
    // of range, so a caller who needs to tell the two cases apart has to check the number
    // beforehand.
    return nullptr;
}

}  // namespace UnitCatalogue
