#include "units/UnitName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "units/UnitCatalogue.h"

using Units::UnitName;

TEST(UnitName, EveryCatalogueUnitTextComesBackAsGiven) {
    std::set<std::uint32_t> codes;
    int names = 0;
    for (const UnitCatalogue::CatalogueFamily& family : UnitCatalogue::Families())
        for (const UnitCatalogue::CatalogueUnit& unit : family.Units) {
            const UnitName name(unit.Name);
            EXPECT_EQ(name.str(), unit.Name);
            EXPECT_EQ(UnitName(std::string(unit.Name)), name) << unit.Name;
            codes.insert(name.code());
            ++names;
        }
    EXPECT_GT(names, 300);
    // One code per distinct text: the catalogue repeats a few names across families, never a code for two texts.
    std::set<std::string> distinct;
    for (const UnitCatalogue::CatalogueFamily& family : UnitCatalogue::Families())
        for (const UnitCatalogue::CatalogueUnit& unit : family.Units) distinct.insert(unit.Name);
    EXPECT_EQ(codes.size(), distinct.size());
}
