#include "ui/output/OutputModuleUtilities.h"

#include "foundation/Version.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputModuleUtilities, ThermalResultsAndTitle) {
    EXPECT_TRUE(OUTPUT::IsThermalModelActive());
    Version::SetVersionInfo();
    EXPECT_EQ(OUTPUT::GetModelWindowTitle(), Version::Texts().AppTitle + " Model");
    EXPECT_NE(OUTPUT::GetModelWindowTitle().find("Stravo Model"), std::string::npos);
}

}  // namespace
