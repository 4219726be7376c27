// What the compressor search reads in the program: the model's compressors as bases and the compressor
// components of the chosen databases as candidates. The operating point of a basis comes from the last
// solution through the results layer's source.
#pragma once

#include "files/Model.h"
#include "ui/compressor/CompressorSuggestForm.h"

#include <memory>
#include <string>
#include <vector>

class CCustomJct;
class CJctType;

class LibrarySuggestionSources : public SuggestionSources {
public:
    LibrarySuggestionSources(Model model, CompressorSuggestions::OperatingPointSource& results)
        : model_(model), results_(results) {}

    std::vector<Basis> BasisCompressors() override;
    CompressorSuggestions::OperatingPoint OperatingPointOf(int16_t jctIndex) override {
        return results_.OperatingPointOf(jctIndex);
    }
    // The available databases from the internal default database on.
    std::vector<AvailableDatabaseEntry> ListDatabases() override;
    // The database selection window over the listed databases of the shared list and the user's directory.
    bool SelectListedDatabase(const std::vector<AvailableDatabaseEntry>& listed, std::string& path) override;
    // Reads the compressor section of each chosen database file: the connected engineering databases that supply
    // components, the local user database, every listed database, or the single file chosen.
    void LoadCandidates(const DatabaseChoice& choice) override;
    // Every loaded compressor on curves, one candidate per configuration.
    std::vector<CompressorSuggestions::Candidate> Candidates(const CompressorSuggestions::OperatingPoint& point,
                                                             std::vector<Source>& sources) override;
    CJctCompressor* CandidateCompressor(int candidate, const CRawDataSet*& rawData) override;

private:
    struct Loaded {
        std::string name;
        std::shared_ptr<CJctType> compressor;
        std::vector<std::shared_ptr<CRawDataSet>> tables;
        Source source;
    };
    // Reads the compressor section of the file into `loaded_`: each component numbered `database` (3 for a single
    // file, which is then named when loading) and read from `loadFile` (empty: from its connected database).
    void loadFile(const std::string& file, int16_t database, bool singleFile, const std::string& loadFile,
                  const Source& source);
    // The model whose compressors are the bases of a suggestion.
    Model model_;
    CompressorSuggestions::OperatingPointSource& results_;
    std::vector<Loaded> loaded_;
    // Per candidate: the loaded component and the configuration.
    std::vector<std::pair<size_t, int16_t>> candidates_;
};
