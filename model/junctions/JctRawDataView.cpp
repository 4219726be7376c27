#include "model/junctions/JctRawDataView.h"

void JctRawDataView::CopyMeFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t copyLevel) {
    if (auto* view = dynamic_cast<const JctRawDataView*>(&other))
        jct_.CopyMeFrom(view->Junction(), copyLevel, &rawData);
}

void JctRawDataView::CopyCompressorConfigFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t config) {
    if (auto* view = dynamic_cast<const JctRawDataView*>(&other))
        jct_.CopyCompressorConfigFrom(&rawData, view->Junction(), config);
}
