#include "app/AdvancedFeatureSwitches.h"

namespace StartUp {

AdvancedFeatureSwitches& AdvancedFeatureSwitches::Instance() {
    static AdvancedFeatureSwitches switches;
    return switches;
}

}  // namespace StartUp
