// What the compressor search reads in the program: the model's compressors as bases and the compressor
// components of the loaded databases as candidates. The operating point of a basis comes from the last
// solution through the results layer's source.
#pragma once

#include "ui/compressor/CompressorSuggestForm.h"

#include <memory>
#include <string>
#include <vector>

class CJctType;

class LibrarySuggestionSources : public SuggestionSources {
public:
    explicit LibrarySuggestionSources(CompressorSuggestions::OperatingPointSource& results) : results_(results) {}

    std::vector<Basis> BasisCompressors() override;
    CompressorSuggestions::OperatingPoint OperatingPointOf(int16_t jctIndex) override {
        return results_.OperatingPointOf(jctIndex);
    }
    // Reads every compressor component of the loaded database list (CustomJcts) afresh.
    std::vector<CompressorSuggestions::Candidate> Candidates(const CompressorSuggestions::OperatingPoint& point,
                                                             std::vector<Source>& sources) override;
    CJctCompressor* CandidateCompressor(int candidate, const CRawDataSet*& rawData) override;

private:
    struct Loaded {
        std::shared_ptr<CJctType> compressor;
        std::vector<std::shared_ptr<CRawDataSet>> tables;
    };
    CompressorSuggestions::OperatingPointSource& results_;
    std::vector<Loaded> loaded_;
    // Per candidate: the loaded component and the configuration.
    std::vector<std::pair<size_t, int16_t>> candidates_;
};
