/*
 * Keeps the page-partition values as file-scope variables behind getters and setters;
 * CurrentPageLayout copies all four at once for an export.
 */
#include "settings/partition_options.h"

#include <algorithm>

namespace tavorin {

namespace {

int individualsPerFile = 20;
int indexBlockSize = 20;
int indexBlocksPerFile = 5;
bool useFlatDirectoryStructure = false;

}  // namespace

int GetIndividualsPerFile() {
    return individualsPerFile;
}
void SetIndividualsPerFile(int count) {
    // std::max keeps the count at 1 or more even when a caller bypasses the option table's range;
    // for example, 0 or -3 stores 1.
    individualsPerFile = std::max(count, 1);
}

int GetIndexBlockSize() {
    return indexBlockSize;
}
void SetIndexBlockSize(int count) {
    indexBlockSize = std::max(count, 1);
}

int GetIndexBlocksPerFile() {
    return indexBlocksPerFile;
}
void SetIndexBlocksPerFile(int count) {
    indexBlocksPerFile = std::max(count, 1);
}

PageLayout CurrentPageLayout() {
    return PageLayout{individualsPerFile, indexBlockSize, indexBlocksPerFile,
                      useFlatDirectoryStructure};
}

bool GetUseFlatDirectoryStructure() {
    return useFlatDirectoryStructure;
}
void SetUseFlatDirectoryStructure(bool flat) {
    useFlatDirectoryStructure = flat;
}

}  // namespace tavorin
