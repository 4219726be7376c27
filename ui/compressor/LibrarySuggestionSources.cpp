#include "ui/compressor/LibrarySuggestionSources.h"

#include "foundation/CRawDataSet.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/EngineeringDatabases.h"

#include <algorithm>

using namespace CompressorSuggestions;

std::vector<SuggestionSources::Basis> LibrarySuggestionSources::BasisCompressors() {
    std::vector<Basis> bases;
    for (size_t i = 1; i < Junctions.size() && i <= static_cast<size_t>(NumJcts); ++i) {
        const CJctCommon* jct = Junctions[i].get();
        if (!jct || jct->JctType != CJctCompressor::kTypeCode || jct->SpecialCondition() != 0) continue;
        bases.push_back({static_cast<int16_t>(i), jct->NumberAndName(true, 3, false)});
    }
    std::stable_sort(bases.begin(), bases.end(), [](const Basis& a, const Basis& b) {
        return Junctions[static_cast<size_t>(a.JctIndex)]->Number() < Junctions[static_cast<size_t>(b.JctIndex)]->Number();
    });
    return bases;
}

std::vector<Candidate> LibrarySuggestionSources::Candidates(const OperatingPoint& point, std::vector<Source>& sources) {
    loaded_.clear();
    candidates_.clear();
    std::vector<Candidate> all;
    const EngineeringDatabases* databases = Link<EngineeringDatabases>::get();
    for (size_t e = 1; e < CustomJcts.size(); ++e) {
        CCustomJct* entry = CustomJcts[e].get();
        if (!entry || entry->JctType != CJctCompressor::kTypeCode) continue;
        int16_t error = 0;
        entry->SetUpCustomData(error, "");
        auto* compressor = dynamic_cast<CJctCompressor*>(entry->InternalJctObj());
        // A component that cannot be read is left out of the search rather than ending it.
        if (error != 0 || !compressor) {
            entry->UnloadCustomData();
            continue;
        }
        Loaded loaded{entry->InternalJctObjShared(), {}};
        std::vector<const CRawDataSet*> tables;
        for (int16_t k = 1; k <= compressor->NumConfigs(); ++k) {
            loaded.tables.push_back(entry->RawDataSet(k));
            tables.push_back(loaded.tables.back().get());
        }
        const std::string file = databases && entry->DBSourceNum > 0 ? databases->FileName(entry->DBSourceNum) : "";
        for (const Candidate& c : CandidatesOf(*compressor, entry->CustomName, tables, point)) {
            all.push_back(c);
            sources.push_back({"", file});
            candidates_.emplace_back(loaded_.size(), c.Config);
        }
        loaded_.push_back(std::move(loaded));
        entry->UnloadCustomData();
    }
    return all;
}

CJctCompressor* LibrarySuggestionSources::CandidateCompressor(int candidate, const CRawDataSet*& rawData) {
    rawData = nullptr;
    if (candidate < 0 || static_cast<size_t>(candidate) >= candidates_.size()) return nullptr;
    const auto [component, config] = candidates_[static_cast<size_t>(candidate)];
    Loaded& loaded = loaded_[component];
    auto* compressor = dynamic_cast<CJctCompressor*>(loaded.compressor.get());
    if (!compressor) return nullptr;
    compressor->CurrentConfig = config;
    if (config >= 1 && static_cast<size_t>(config) <= loaded.tables.size())
        rawData = loaded.tables[static_cast<size_t>(config - 1)].get();
    return compressor;
}
