// The raw data sets' unit converter on the units layer.
#include "fluids/RawDataUnits.h"

#include "units/UnitCatalogue.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace RawDataUnits {

namespace {

class UnitsLayerConverter : public RawDataUnitConverter {
public:
    // A data set's values convert by the catalogue's factors, so its units are looked up there.
    int FindUnitFamilyOfUnit(const std::string& unit) const override { return Units::FindBuiltInUnitFamily(unit); }
    UnitConversionKind ConversionKind(int family) const override {
        switch (family) {
        case Units::PressureUnits:
        case Units::PressureDifferentialUnits:
        case Units::PressureAbsoluteUnits: return UnitConversionKind::Pressure;
        case Units::TemperatureUnits: return UnitConversionKind::Temperature;
        default: return UnitConversionKind::Factor;
        }
    }
    std::string BaseUnit(int family) const override {
        // Every model's families keep the catalogue's base units.
        const auto catalogue = UnitCatalogue::Families();
        if (family < 0 || family >= static_cast<int>(catalogue.size())) return {};
        return catalogue[static_cast<size_t>(family)].BaseUnit;
    }
    float ConvertPressure(float value, const std::string& fromUnit, const std::string& toUnit) const override {
        return Units::ConvertPressure(value, fromUnit, toUnit);
    }
    float ConvertTemperature(float value, const std::string& fromUnit, const std::string& toUnit) const override {
        return Units::ConvertTemperature(value, fromUnit, toUnit);
    }
    float GetUnitConversionFactor(int family, const std::string& fromUnit, const std::string& toUnit) const override {
        return Units::GetUnitConversionFactor(family, fromUnit, toUnit);
    }
};

}  // namespace

RawDataUnitConverter& Converter() {
    static UnitsLayerConverter converter;
    return converter;
}

}  // namespace RawDataUnits
