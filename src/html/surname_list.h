#pragma once

namespace tavorin {

struct ExportContext;

// Writes "surnames.htm" in the output folder on the main stream and closes it: every surname
// group once, under a heading per group letter, linked to the index block where the surname
// begins and followed by its count; the letters line above and below; links to the index, the
// home page and the e-mail address; the credit line. Needs the surname groups, sort positions
// and the finished letter groups.
void WriteSurnameList(ExportContext& context);

}  // namespace tavorin
