/*
 * Copies the model's pipes and junctions into private objects and later writes them back over the
 * live ones. Live lists count from 1 and the saved vectors from 0, so saved entry i belongs to
 * live entry i + 1. The lists must therefore keep their order between save and restore. Restoring
 * also drops the copies, so each restore needs a save before it.
 */
#include "model/junctions/CBackup.h"

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace {

// Level 2 carries everything but the connections and the pipe ends: the live objects keep their places.
constexpr int16_t kSnapshotCopyLevel = 2;

}  // namespace

CBackup::CBackup() = default;
CBackup::~CBackup() = default;

void CBackup::SaveObjects(const PipeListModuleState& pipes, const JunctionsModelModuleState& junctions, int32_t backupType) {
    if (pipesToo(backupType)) {
        pipes_.clear();
        for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i) {
            auto copy = std::make_unique<CPipe>();
            copy->ThisIsATempObj = true;
            copy->CopyMeFrom(pipes.Pipes[static_cast<size_t>(i)], kSnapshotCopyLevel);
            pipes_.push_back(std::move(copy));
        }
    }
    if (jctsToo(backupType)) {
        jcts_.clear();
        for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
            const auto& live = junctions.Junctions[static_cast<size_t>(i)];
            // An empty slot still gets a blank copy: skipping it would shift every later junction
            // onto the wrong index.
            auto copy = std::make_unique<CJctCommon>();
            copy->ThisIsATempObj = true;
            if (live) {
                copy->SetLoadFlagForObj(true);
                // The copy needs the type object of the live junction before the data is copied
                // over.
                copy->InitializeJctType(live->JctType);
                copy->SetLoadFlagForObj(false);
                // The copy stands in no list, so it references no curve of any model's sets.
                copy->CopyMeFrom(*live, kSnapshotCopyLevel, nullptr);
            }
            jcts_.push_back(std::move(copy));
        }
    }
}

void CBackup::RestoreObjects(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, CRawDataManager* rawData,
                             int32_t backupType) {
    if (pipesToo(backupType))
        for (size_t i = 0; i < pipes_.size() && i + 1 < pipes.Pipes.size(); ++i)
            pipes.Pipes[i + 1].CopyMeFrom(*pipes_[i], kSnapshotCopyLevel);
    // The loop ends at the shorter of the two lists, and slots that are empty now are passed over.
    if (jctsToo(backupType))
        for (size_t i = 0; i < jcts_.size() && i + 1 < junctions.Junctions.size(); ++i)
            if (junctions.Junctions[i + 1]) junctions.Junctions[i + 1]->CopyMeFrom(*jcts_[i], kSnapshotCopyLevel, rawData);
    ReleaseObjects(backupType);
}

void CBackup::ReleaseObjects(int32_t backupType) {
    if (pipesToo(backupType)) pipes_.clear();
    if (jctsToo(backupType)) jcts_.clear();
}
