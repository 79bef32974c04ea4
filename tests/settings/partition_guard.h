/*
 * Sets the four partition values one test needs and puts back the values it found when it goes out
 * of scope. The member initialisers read the current values before the constructor body overwrites
 * them, so the destructor restores exactly what was in force at construction. Copying is deleted,
 * so no second object can restore the same saved values again.
 */
#pragma once

#include "settings/partition_options.h"

namespace tavorin::testing {

// Sets the partition values for one test and restores the earlier ones afterwards.
class PartitionGuard {
  public:
    PartitionGuard(int individualsPerFile, int indexBlockSize, int indexBlocksPerFile, bool flat)
        : individualsPerFile_(GetIndividualsPerFile()),
          indexBlockSize_(GetIndexBlockSize()),
          indexBlocksPerFile_(GetIndexBlocksPerFile()),
          flat_(GetUseFlatDirectoryStructure()) {
        SetIndividualsPerFile(individualsPerFile);
        SetIndexBlockSize(indexBlockSize);
        SetIndexBlocksPerFile(indexBlocksPerFile);
        SetUseFlatDirectoryStructure(flat);
    }
    ~PartitionGuard() {
        SetIndividualsPerFile(individualsPerFile_);
        SetIndexBlockSize(indexBlockSize_);
        SetIndexBlocksPerFile(indexBlocksPerFile_);
        SetUseFlatDirectoryStructure(flat_);
    }
    PartitionGuard(const PartitionGuard&) = delete;
    PartitionGuard& operator=(const PartitionGuard&) = delete;

  private:
    int individualsPerFile_;
    int indexBlockSize_;
    int indexBlocksPerFile_;
    bool flat_;
};

}  // namespace tavorin::testing
