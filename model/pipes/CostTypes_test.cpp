#include "model/pipes/CostTypes.h"

#include <gtest/gtest.h>

TEST(CostTypes, NamesWithAndWithoutTheRecurrenceSuffix) {
    const std::tuple<int32_t, const char*, const char*> cases[] = {
        {1, "Material", "Material (NR)"},
        {2, "Installation", "Installation (NR)"},
        {3, "Maintenance", "Maintenance (R)"},
        {4, "Downtime Revenue Loss", "Downtime Revenue Loss (R)"},
        {9, "Operation", "Operation (R)"},
        {11, "Flow Volume", "Flow Volume"},
        {12, "Pipe Inner Surface Area", "Pipe Inner Surface Area"},
        {13, "Pipe Weight", "Pipe Weight"},
        {14, "Pipe and Fluid Weight", "Pipe and Fluid Weight"},
        {0, "", ""},
        {5, "", ""},
        {10, "", ""},
        {-1, "", ""},
    };
    for (const auto& [type, plain, suffixed] : cases) {
        EXPECT_EQ(Optimization::GetCostTypeName(type, 0), plain) << type;
        EXPECT_EQ(Optimization::GetCostTypeName(type, 1), suffixed) << type;
    }
}
