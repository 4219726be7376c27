// Output module utilities.
#include "ui/output/OutputModuleUtilities.h"

#include "foundation/Version.h"

namespace OUTPUT {

bool IsThermalModelActive() { return true; }

std::string GetModelWindowTitle() { return Version::Texts().AppTitle + " Model"; }

}  // namespace OUTPUT
