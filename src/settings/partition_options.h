#pragma once

// The program-wide values that partition the exported people into page files and choose the
// folder layout. The settings loader sets them at start-up and the options sheet changes them;
// until then they hold the initial values noted below. Used from the user-interface thread only.

namespace tavorin {

// The partition values of one export, copied together (ExportSettings): how people are
// divided into page files, and where the files go.
struct PageLayout {
    int individualsPerFile = 20;  // people per page (and per chart and notes page), >= 1
    int indexBlockSize = 20;      // people per block of the index, >= 1
    int indexBlocksPerFile = 5;   // blocks per index page, >= 1
    bool flat = false;            // every page in the output folder itself, no sub-folders
};

// The program-wide values below as they are now.
PageLayout CurrentPageLayout();

// The three counts divide sort positions, so they are never below 1: a setter given 0 or a
// negative number stores 1.

// Individuals per people page (and per chart and notes page). Initially 20.
int GetIndividualsPerFile();
void SetIndividualsPerFile(int count);

// Individuals per block of the index of people. Initially 20.
int GetIndexBlockSize();
void SetIndexBlockSize(int count);

// Blocks per index page. Initially 5.
int GetIndexBlocksPerFile();
void SetIndexBlocksPerFile(int count);

// True: every page goes into the output folder itself instead of its kind's sub-folder.
// Initially false.
bool GetUseFlatDirectoryStructure();
void SetUseFlatDirectoryStructure(bool flat);

}  // namespace tavorin
