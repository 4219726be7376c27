// Lines of a pipe size and type import file read under each geometry.
#include "model/pipes/MaterialImportLines.h"

#include <gtest/gtest.h>

#include "units/UnitsTestFixture.h"

namespace {

class MaterialImportLines : public UnitsTest {};

TEST_F(MaterialImportLines, AcceptedAndRefusedLines) {
    const struct {
        int16_t geometry;
        const char* delimiter;
        const char* line;
        const char* refused;
        const char* record;
    } cases[] = {
        {0, ",", " Steel,2 inch,40,2.067 ", "", "0,Steel,2 inch,40,2.067,feet,,,10,,0"},
        {0, ",", "Steel,2 inch,40,2.067,0.154", "", "0,Steel,2 inch,40,2.067,feet,0.154,feet,10,,0"},
        {0, ",", "Steel,2 inch,40,2.067,0", "wall thickness", ""},
        {0, ",", "Material,Size,Type,Diameter", "diameter", ""},
        {0, ",", "", "diameter", ""},
        {0, ",", "Steel,2 inch,40,999999", "diameter", ""},
        {0, ",", "Steel,2 inch,40,2,999999", "", "0,Steel,2 inch,40,2,feet,,,10,,0"},
        {0, " ", "Steel 2in 40", "diameter", ""},
        {0, " ", "Steel 2in  40 2", "", "0,Steel,2in,,40,feet,2,feet,10,,0"},
        {0, "\t", "Steel\t2 in\tSch 40\t2", "", "0,Steel,2 in,Sch 40,2,feet,,,10,,0"},
        {1, ",", "Ann,4 in,A,4,3", "", "1,Ann,4 in,A,1,feet,,,14,4,feet,3,feet,,0"},
        // No gap between the pipes: kept without a diameter.
        {1, ",", "Ann,4 in,A,4,4", "", "1,Ann,4 in,A,-1,feet,,,14,4,feet,4,feet,,0"},
        {1, ",", "Ann,4 in,A,4", "inner pipe OD", ""},
        {2, ",", "Oval,1,A,0.25,2,0.01", "", "2,Oval,1,A,0.5,feet,0.01,feet,14,0.25,feet2,2,feet,,0"},
        {2, ",", "Oval,1,A,0,2", "flow area", ""},
        {3, ",", "Coil,1,A,1,10", "", "3,Coil,1,A,1,feet,,,14,10,feet,0,,,0"},
        {3, ",", "Coil,1,A,1,-10", "coil diameter", ""},
        // A seventh field and more are ignored.
        {4, ",", "Duct,A,B,3,1.5,0.1,extra,more", "", "4,Duct,A,B,2,feet,0.1,feet,14,3,feet,1.5,feet,,0"},
        {4, ",", "Duct,A,B,3,1.5,x", "wall thickness", ""},
        {4, ",", "Duct,A,B,three,1.5", "duct width", ""},
    };
    for (const auto& c : cases) {
        MaterialImportSettings s;
        s.geometry = c.geometry;
        s.delimiter = c.delimiter;
        s.diameterUnits = s.wallThicknessUnits = "feet";
        s.areaUnits = "feet2";
        const MaterialImportLine line = ReadMaterialImportLine(c.line, s);
        EXPECT_EQ(line.refusedField, c.refused) << c.line;
        EXPECT_EQ(line.typeRecord, c.record) << c.line;
    }
}

TEST_F(MaterialImportLines, MaterialRecordCarriesTheFilesFrictionDataSet) {
    MaterialImportSettings s;
    s.diameterUnits = "inches";
    s.description = "Standard";
    s.frictionModel = 1;
    s.frictionValueText = "0.0018";
    s.frictionUnits = "inches";
    const MaterialImportLine line = ReadMaterialImportLine("Brass,1 inch,K,0.995", s);
    EXPECT_EQ(line.material, "Brass");
    EXPECT_EQ(MaterialImportRecord(line, s), "0,Brass,,,,,,,10,Standard,1,Standard,1,0.0018,inches");
}

}  // namespace
