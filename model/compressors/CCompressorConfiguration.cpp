// CCompressorConfiguration: defaults, the data-existence tests and the configuration record.
#include "model/compressors/CCompressorConfiguration.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "model/junctions/JctRecordFields.h"
#include "foundation/FoundationState.h"

#include <cstdlib>

// Holds one curve configuration, tells whether its efficiency and NPSH curves carry data, and
// turns it into a run of record fields and back. For those two curves a fit type of 1 means the
// constants array and 2 means the raw data set that RawDataFileName names. BuildData and ParseData
// must list the fields in the same order, since the reader goes by position. A new configuration
// copies RunoutFlowType from the program-wide preferences, so a later change of preference does
// not reach it.
CCompressorConfiguration::CCompressorConfiguration() : RunoutFlowType(CompressorsState().CompressorPreferences.FlowRate) {}

std::shared_ptr<CRawDataSet> CCompressorConfiguration::DataSet(const CRawDataManager* rawData) const {
    if (!rawData || !CommonStrings::IsStringDefined(RawDataFileName)) return nullptr;
    const int32_t index = rawData->GetDataSetIndex(RawDataFileName);
    // An index of 0 or below counts as not found, so an unknown name gives null.
    return index > 0 ? rawData->RawDataSet(index) : nullptr;
}

bool CCompressorConfiguration::EfficiencyDataExists(const CRawDataManager* rawData) const {
    // The lookup is made for type 2 alone; for type 1 the constants decide and the null goes
    // unused.
    return EfficiencyDataExistsInSet(EffCurveFitType == 2 ? DataSet(rawData).get() : nullptr);
}

bool CCompressorConfiguration::EfficiencyDataExistsInSet(const CRawDataSet* dataSet) const {
    if (EffCurveFitType == 1) {
        // The count is a public field and may exceed the array, hence the second bound. One
        // constant above zero is enough: {0, 0.8, -0.01} gives true, {0, -0.2, 0} gives false.
        for (int16_t i = 0; i < NumEffCurveFitConsts && i < kMaxConsts; ++i)
            if (eff_[static_cast<size_t>(i)] > 0.0f) return true;
        return false;
    }
    // Y group 2 carries efficiency or power, so a set with the rise in group 1 alone does not
    // pass.
    if (EffCurveFitType == 2) return dataSet && dataSet->NumYGroups() >= 2 && dataSet->NumValidYDataPoints(2) > 0;
    return false;
}

bool CCompressorConfiguration::NPSHDataExists() const {
    if (NPSHCurveFitType == 1) {
        for (int16_t i = 0; i < NumNPSHCurveFitConsts && i < kMaxConsts; ++i)
            if (npsh_[static_cast<size_t>(i)] > 0.0f) return true;
        return false;
    }
    // There is no manager to ask here, so a defined name is enough; the set itself is not looked
    // up.
    return NPSHCurveFitType == 2 && CommonStrings::IsStringDefined(RawDataFileName);
}

// RawDataFileName stays the target's own, so a fit type of 2 copied here refers to the target's
// data set and not to the source's.
void CCompressorConfiguration::CopyCurveConstantsFrom(const CCompressorConfiguration& source) {
    CurveFitType = source.CurveFitType;
    NumCurveFitConsts = source.NumCurveFitConsts;
    curve_ = source.curve_;
    NPSHCurveFitType = source.NPSHCurveFitType;
    NumNPSHCurveFitConsts = source.NumNPSHCurveFitConsts;
    npsh_ = source.npsh_;
    EffCurveFitType = source.EffCurveFitType;
    NumEffCurveFitConsts = source.NumEffCurveFitConsts;
    eff_ = source.eff_;
}

namespace {

std::string constsFields(const std::array<float, CCompressorConfiguration::kMaxConsts>& c, int16_t n) {
    std::string r = JctRecord::field(int32_t{n});
    for (int16_t i = 0; i < n && i < CCompressorConfiguration::kMaxConsts; ++i) r += JctRecord::field(c[static_cast<size_t>(i)]);
    return r;
}

// A count and its constants; a count beyond the five places still has its fields in the record, which are
// read and dropped so that the following fields stay in step.
void readConsts(JctRecord::Reader& read, std::array<float, CCompressorConfiguration::kMaxConsts>& c, int16_t& n) {
    int16_t count = n;
    read.integer(count);
    const int32_t wanted = read.count(static_cast<int16_t>(std::abs(static_cast<int32_t>(count))));
    // A negative count is taken by its size, so -3 reads as 3; a count of 7 is stored as 5.
    n = static_cast<int16_t>(std::min<int32_t>(std::abs(static_cast<int32_t>(count)), CCompressorConfiguration::kMaxConsts));
    for (int32_t i = 0; i < wanted; ++i) {
        // The present constant is the starting value for the read, and places beyond the count
        // keep what they held.
        float value = i < CCompressorConfiguration::kMaxConsts ? c[static_cast<size_t>(i)] : 0.0f;
        read.single(value);
        if (i < CCompressorConfiguration::kMaxConsts) c[static_cast<size_t>(i)] = value;
    }
}

}  // namespace

std::string CCompressorConfiguration::BuildData(int16_t BuildToVersionNum) const {
    using namespace JctRecord;
    std::string r;
    r.reserve(256);
    r += listField(ConfigName) + field(RPM) + field(ImpellerDia) + textField(ImpellerDiaUnits) + field(MaxGraphX) +
         field(int32_t{CurveFitType}) + constsFields(curve_, NumCurveFitConsts) + listField(RawDataFileName) +
         field(int32_t{NPSHCurveFitType}) + constsFields(npsh_, NumNPSHCurveFitConsts) + field(NPSHAffinityExponent) +
         field(NPSHMinAllowable) + field(int32_t{EffCurveFitType}) + constsFields(eff_, NumEffCurveFitConsts) +
         field(int32_t{RunoutFlowType}) + field(RunoutFlow) + textField(RunoutFlowUnits);
    // ParseData tests its version in the same way; the two conditions must change together.
    if (BuildToVersionNum > 0) r += field(BEPUser) + textField(BEPUserUnits);
    return r;
}

int32_t CCompressorConfiguration::NumRecordFields() const {
    // The 19 covers the single fields, the three counts and the BEP pair. With five constants in
    // each curve the total is 34.
    return 19 + NumCurveFitConsts + NumNPSHCurveFitConsts + NumEffCurveFitConsts;
}

void CCompressorConfiguration::ParseData(const std::string& DataString, int32_t& IPos, int16_t SepType,
                                         int16_t DataStringVersion, int16_t& ErrFlag) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    int16_t firstError = 0;
    // Reading goes on after an error so that IPos still moves through the record; the first
    // positive status is the one reported.
    auto note = [&] {
        if (firstError == 0 && read.status() > 0) firstError = read.status();
    };
    read.listText(ConfigName); note();
    read.single(RPM); note();
    read.single(ImpellerDia); note();
    read.text(ImpellerDiaUnits); note();
    read.single(MaxGraphX); note();
    read.integer(CurveFitType); note();
    readConsts(read, curve_, NumCurveFitConsts); note();
    read.listText(RawDataFileName); note();
    read.integer(NPSHCurveFitType); note();
    readConsts(read, npsh_, NumNPSHCurveFitConsts); note();
    read.single(NPSHAffinityExponent); note();
    read.single(NPSHMinAllowable); note();
    read.integer(EffCurveFitType); note();
    readConsts(read, eff_, NumEffCurveFitConsts); note();
    read.integer(RunoutFlowType); note();
    read.single(RunoutFlow); note();
    read.text(RunoutFlowUnits); note();
    if (DataStringVersion > 0) {
        read.single(BEPUser); note();
        read.text(BEPUserUnits); note();
    }
    ErrFlag = firstError;
}
