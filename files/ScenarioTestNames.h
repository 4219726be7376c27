// The name every scenario tree of the scenario tests grows from.
#pragma once

#include <string>

namespace scenariotest {

inline const std::string kBase = "Base Scenario";

}  // namespace scenariotest
