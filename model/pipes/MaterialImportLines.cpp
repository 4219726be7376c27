#include "model/pipes/MaterialImportLines.h"

#include <array>

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "units/UnitsConversion.h"

namespace {

const char* const kAbsent = "999999";

std::string fileNumber(float value) { return CommonNumbers::fileTextOfSingle(value); }

}  // namespace

MaterialImportLine ReadMaterialImportLine(std::string_view text, const MaterialImportSettings& s) {
    std::array<std::string, 7> field;
    field.fill(kAbsent);
    std::string rest = TextBasics::trimmed(std::string(text));
    const std::string delimiter = s.delimiter.empty() ? std::string(",") : s.delimiter;
    for (int f = 1; f <= 6; ++f) {
        const size_t at = rest.find(delimiter);
        if (at == std::string::npos) {
            field[static_cast<size_t>(f)] = rest;
            break;
        }
        field[static_cast<size_t>(f)] = rest.substr(0, at);
        rest.erase(0, at + delimiter.size());
    }
    auto present = [&](int f) { return field[static_cast<size_t>(f)] != kAbsent; };
    auto number = [&](int f) { return present(f) ? CommonNumbers::ParseSingle(field[static_cast<size_t>(f)], true) : 0.0f; };
    const int16_t g = s.geometry >= 0 && s.geometry <= 4 ? s.geometry : 0;

    MaterialImportLine out;
    static const char* const kFirst[] = {"diameter", "outer pipe ID", "flow area", "diameter", "duct width"};
    static const char* const kSecond[] = {"wall thickness", "inner pipe OD", "wetted perimeter", "coil diameter",
                                          "duct height"};
    if (!present(4) || !(number(4) > 0)) {
        out.refusedField = kFirst[g];
        return out;
    }
    if (g == 0 ? present(5) && !(number(5) > 0) : !present(5) || !(number(5) > 0)) {
        out.refusedField = kSecond[g];
        return out;
    }
    if (present(6) && !(number(6) > 0)) {
        out.refusedField = "wall thickness";
        return out;
    }

    auto name = [&](int f) {
        return TextBasics::trimmed(CommonStrings::ReplaceLineBreaksWithSpaces(field[static_cast<size_t>(f)]));
    };
    out.material = name(1);
    out.size = name(2);
    out.type = name(3);
    const float toFeet = Units::GetLengthFactorToFeet(s.diameterUnits);
    const float fromFeet = Units::GetLengthFactorFromFeet(s.diameterUnits);
    float d = number(4), d1 = 0, d2 = 0;
    std::string u1 = s.diameterUnits, u2 = s.diameterUnits;
    switch (g) {
    case 3:
        d1 = number(5);
        u2.clear();
        break;
    case 1:
        d1 = number(4);
        d2 = number(5);
        d = (d2 < d1 ? (d1 - d2) * toFeet : -1.0f) * fromFeet;
        break;
    case 2: {
        d1 = number(4);
        d2 = number(5);
        u1 = s.areaUnits;
        const float perimeterFeet = d2 * toFeet;
        d = 4.0f * d1 * Units::GetAreaFactorToSquareFeet(s.areaUnits) / perimeterFeet * fromFeet;
        break;
    }
    case 4:
        d1 = number(4);
        d2 = number(5);
        d = 2.0f * d1 * toFeet * d2 * toFeet / ((d1 + d2) * toFeet) * fromFeet;
        break;
    default: break;
    }
    const int wallField = g == 0 ? 5 : 6;
    const float w = present(wallField) ? number(wallField) : -1.0f;

    std::string r = std::to_string(g) + "," + out.material + "," + out.size + "," + out.type + "," + fileNumber(d) +
                    "," + s.diameterUnits + ",";
    r += w > 0 ? fileNumber(w) + "," + s.wallThicknessUnits + "," : ",,";
    r += g == 0 ? "10" : "14";
    if (g != 0) r += "," + fileNumber(d1) + "," + u1 + "," + fileNumber(d2) + "," + u2;
    r += ",,0";
    out.typeRecord = r;
    return out;
}

std::string MaterialImportRecord(const MaterialImportLine& line, const MaterialImportSettings& s) {
    return std::to_string(s.geometry) + "," + line.material + ",,,,,,,10," + s.description + ",1," + s.description +
           "," + std::to_string(s.frictionModel) + "," + s.frictionValueText + "," + s.frictionUnits;
}
