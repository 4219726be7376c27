#include "model/components/LossCurveTitles.h"

#include "foundation/NumberText.h"
#include "model/compressors/ComponentLossData.h"

namespace LossCurveTitles {

std::string ListSeparator() { return CommonNumbers::GetDecimalSeparator() == ',' ? ":" : ","; }

std::string JoinedConstants(const ComponentLossData& loss, int16_t count) {
    std::string text;
    for (int16_t i = 0; i < count; ++i)
        text += (i ? ListSeparator() : std::string()) + CommonNumbers::textOfSingle(loss.CurveFitConstant(i));
    return text;
}

}  // namespace LossCurveTitles
