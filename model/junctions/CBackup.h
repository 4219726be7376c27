// CBackup: a full copy of every pipe, every junction or both, taken when a dialog starts applying changes to
// many objects, put back when the dialog is cancelled and dropped when it is confirmed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Declared only: the junction state holds a backup, and most of what reads that state never looks inside a copy.
class CJctCommon;
class CRawDataManager;
class CPipe;
struct JunctionsModelModuleState;
struct PipeListModuleState;

class CBackup {
public:
    // Out of line, where the copies' types are complete.
    CBackup();
    ~CBackup();
    CBackup(const CBackup&) = delete;
    CBackup& operator=(const CBackup&) = delete;

    // Backup types: 0 pipes, 1 junctions, 2 both; any other value does nothing. Restored into the lists handed,
    // which are the model's the copy was taken from; `rawData` is that model's sets, where the restored junctions'
    // curves are referenced again.
    void SaveObjects(const PipeListModuleState& pipes, const JunctionsModelModuleState& junctions, int32_t backupType);
    void RestoreObjects(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, CRawDataManager* rawData,
                        int32_t backupType);
    void ReleaseObjects(int32_t backupType);

    int16_t NumSavedPipes() const { return static_cast<int16_t>(pipes_.size()); }
    int16_t NumSavedJcts() const { return static_cast<int16_t>(jcts_.size()); }

private:
    static bool pipesToo(int32_t type) { return type == 0 || type == 2; }
    static bool jctsToo(int32_t type) { return type == 1 || type == 2; }

    std::vector<std::unique_ptr<CPipe>> pipes_;
    std::vector<std::unique_ptr<CJctCommon>> jcts_;
};

