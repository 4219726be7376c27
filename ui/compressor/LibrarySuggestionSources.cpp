#include "ui/compressor/LibrarySuggestionSources.h"

#include "foundation/CRawDataSet.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionList.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/DatabaseSections.h"
#include "files/databases/Databases.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

using namespace CompressorSuggestions;

std::vector<SuggestionSources::Basis> LibrarySuggestionSources::BasisCompressors() {
    std::vector<Basis> bases;
    for (size_t i = 1; i < model_.JunctionList().Junctions.size() && i <= static_cast<size_t>(model_.JunctionList().NumJcts); ++i) {
        const CJctCommon* jct = model_.JunctionList().Junctions[i].get();
        if (!jct || jct->JctType != CJctCompressor::kTypeCode || jct->SpecialCondition() != 0) continue;
        bases.push_back({static_cast<int16_t>(i), jct->NumberAndName(true, 3, false)});
    }
    std::stable_sort(bases.begin(), bases.end(), [this](const Basis& a, const Basis& b) {
        return model_.JunctionList().Junctions[static_cast<size_t>(a.JctIndex)]->Number() < model_.JunctionList().Junctions[static_cast<size_t>(b.JctIndex)]->Number();
    });
    return bases;
}

std::vector<AvailableDatabaseEntry> LibrarySuggestionSources::ListDatabases() {
    return CUSTOM::ListAvailableDatabases(1);
}

bool LibrarySuggestionSources::SelectListedDatabase(const std::vector<AvailableDatabaseEntry>& listed,
                                                    std::string& path) {
    DatabaseSelectionForm selection;
    selection.Load();
    selection.DBLoadType = 1;
    selection.ShowStaticDBLevel = 3;
    selection.LoadBDListFromExisting(listed);
    // Files that are not listed are the "Other External" choice.
    selection.BTN_Browse.setVisible(false);
    selection.Show(platform::ui::vbModal);
    const bool chosen = !selection.Cancelled;
    if (chosen) path = selection.SelectedDBFilename == "None" ? std::string() : selection.SelectedDBFilename;
    selection.Unload();
    return chosen;
}

void LibrarySuggestionSources::loadFile(const std::string& file, int16_t database, bool singleFile,
                                        const std::string& loadFile, const Source& source) {
    std::vector<std::string> lines;
    if (!CUSTOM::ReadDatabaseLines(file, lines)) return;
    const int32_t at = CUSTOM::FindHeadingLine(lines, CUSTOM::AvailableComponentHeading(CJctCompressor::kTypeCode));
    if (at < 0) return;
    std::vector<std::shared_ptr<CCustomJct>> components;
    CUSTOM::ReadCustomNameList(lines, static_cast<size_t>(at), database, CJctCompressor::kTypeCode, components);
    for (const auto& entry : components) {
        if (singleFile) entry->DBSourceNum = 3;
        int16_t error = 0;
        entry->SetUpCustomData(error, loadFile);
        auto* compressor = dynamic_cast<CJctCompressor*>(entry->InternalJctObj());
        // A component that cannot be read is left out of the search rather than ending it.
        if (error == 0 && compressor) {
            Loaded loaded{entry->CustomName, entry->InternalJctObjShared(), {}, source};
            for (int16_t k = 1; k <= compressor->NumConfigs(); ++k) loaded.tables.push_back(entry->RawDataSet(k));
            loaded_.push_back(std::move(loaded));
        }
        entry->UnloadCustomData();
    }
}

void LibrarySuggestionSources::LoadCandidates(const DatabaseChoice& choice) {
    loaded_.clear();
    candidates_.clear();
    auto listed = [&choice](int16_t number) -> Source {
        if (number < 1 || static_cast<size_t>(number) > choice.Listed.size()) return {};
        const AvailableDatabaseEntry& entry = choice.Listed[static_cast<size_t>(number - 1)];
        return {entry.Description, entry.Path};
    };
    switch (choice.SourceType) {
    case 0:
    case 3:
        if (choice.Database) {
            const std::string& file = choice.Database->FileName;
            Source source{choice.Database->Description, file};
            if (choice.SourceType == 0 && choice.DatabaseNum > 0) source = listed(choice.DatabaseNum);
            loadFile(file, choice.DatabaseNum, true, file, source);
        }
        break;
    case 1:
        for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d) {
            const CDatabaseObject& db = DatabasesState().Databases(d);
            if (db.DBCategory != DatabaseCategory::Engineering || !db.IsDBFieldConnected(DatabaseSection::Components))
                continue;
            loadFile(db.FileName, d, false, "", {db.Description, db.FileName});
        }
        break;
    case 2:
        // The local user database is connected at position 2 under the same file.
        if (choice.Database) loadFile(choice.Database->FileName, 2, false, choice.Database->FileName, listed(2));
        break;
    case 4:
        for (size_t i = 0; i < choice.Listed.size(); ++i) {
            const int16_t number = static_cast<int16_t>(i + 1);
            loadFile(choice.Listed[i].Path, number, false, choice.Listed[i].Path, listed(number));
        }
        break;
    default:
        break;
    }
}

std::vector<Candidate> LibrarySuggestionSources::Candidates(const OperatingPoint& point, std::vector<Source>& sources) {
    candidates_.clear();
    std::vector<Candidate> all;
    for (size_t l = 0; l < loaded_.size(); ++l) {
        const Loaded& loaded = loaded_[l];
        auto* compressor = dynamic_cast<CJctCompressor*>(loaded.compressor.get());
        if (!compressor) continue;
        std::vector<const CRawDataSet*> tables;
        for (const auto& table : loaded.tables) tables.push_back(table.get());
        for (const Candidate& c : CandidatesOf(*compressor, loaded.name, tables, point)) {
            all.push_back(c);
            sources.push_back(loaded.source);
            candidates_.emplace_back(l, c.Config);
        }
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
