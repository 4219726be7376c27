/*
 * Keeps the ordered list of output codes chosen for a pipe and converts it to and from
 * comma-separated text. Parsing and restoring clear the list and refill it through SetMDParam,
 * which ignores a code already present, so repeats collapse to the first. Positions count from 1,
 * and 0 means absent.
 */
#include <algorithm>

#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"

int16_t CPipe::MDParam(int16_t Index) const {
    return Index >= 1 && Index <= NumMDParams() ? mdParams_[static_cast<size_t>(Index - 1)] : int16_t{0};
}

int16_t CPipe::MDParamIndex(int16_t Param) const {
    const auto it = std::find(mdParams_.begin(), mdParams_.end(), Param);
    return it == mdParams_.end() ? int16_t{0} : static_cast<int16_t>(it - mdParams_.begin() + 1);
}

void CPipe::SetMDParam(int16_t Param, bool Selected) {
    const int16_t at = MDParamIndex(Param);
    if (Selected && at == 0) mdParams_.push_back(Param);
    else if (!Selected && at > 0) mdParams_.erase(mdParams_.begin() + (at - 1));
}

void CPipe::SetMDDefaults() { mdParams_ = {1, 10, 7, 9, 11, 13, 28, 40, 8, 4, 5, 6, 25, 26, 3}; }

std::string CPipe::BuildMDParams() const {
    std::string text = std::to_string(NumMDParams());
    for (const int16_t code : mdParams_) text += "," + std::to_string(code);
    return text;
}

// The field before the first comma, where BuildMDParams writes the count, is skipped and not
// compared: 2,7,9 gives codes 7 and 9.
void CPipe::ParseMDParams(const std::string& text) {
    ClearAllMDParams();
    size_t start = text.find(',');
    while (start != std::string::npos) {
        const size_t end = text.find(',', start + 1);
        const size_t length = end == std::string::npos ? std::string::npos : end - start - 1;
        const std::string field = text.substr(start + 1, length);
        const int16_t code = CommonNumbers::ParseInteger(field);
        if (code > 0) SetMDParam(code, true);
        start = end;
    }
}

// With ClearTempOnly the saved codes are discarded unused; either way the saved copy is gone
// afterwards.
void CPipe::ResetMDToTempSettings(bool ClearTempOnly) {
    if (!ClearTempOnly && mdParamsTemp_) {
        ClearAllMDParams();
        for (const int16_t code : *mdParamsTemp_) SetMDParam(code, true);
    }
    mdParamsTemp_.reset();
}

const std::vector<int16_t>& CPipe::TemplatePipeMDParams() { return PipeTemplateState().TemplatePipe.mdParams_; }
