#pragma once

#include <string>

namespace tavorin {

// The values the main window passes to `IFamilyTree::Export`, in their fixed order. The export
// keeps its own copies of the strings for the whole run.
struct ExportOptions {
    // Write a descendant chart for each individual.
    bool IncludeDescendentChart = false;
    // Put descendant charts on pages of their own instead of the individual's page.
    bool SeparateDescendentChart = false;
    // Generations shown in a descendant chart.
    int NumDescendentGenerations = 0;
    // Write an ancestor chart for each individual.
    bool IncludeAncestorChart = false;
    // Put ancestor charts on pages of their own.
    bool SeparateAncestorChart = false;
    // Generations shown in an ancestor chart.
    int NumAncestorGenerations = 0;
    // Write notes pages and relationship-notes pages.
    bool IncludeNotes = false;
    // Output folder; empty means paths relative to the current folder.
    std::string Folder;
    // Address of the site's home page; empty for none.
    std::string HomePage;
    // Contact address; empty for none.
    std::string EMailAddress;
    // Put a style-sheet link in every page head.
    bool IncludeStyleSheetRef = false;
    // The style sheet's address: absolute (http:// or https://) or relative to the output folder.
    std::string StyleSheetName;
    // Spaces of indentation per generation in ancestor charts.
    unsigned int AncestorIndent = 0;
    // Spaces of indentation per generation in descendant charts.
    unsigned int DescendentIndent = 0;
    // Show the places of birth and death in the index of people.
    bool IncludePlaceOfBirthInIndex = false;

    // What the site shows of people who count as living (gedcom/living_status.h): 0 everything,
    // 1 their names only, 2 nothing ("Living" where a relative's entry or a chart names them).
    int LivingPeople = 0;
    // An event more than this many years ago makes a person count as deceased.
    int LivingYears = 100;
    // The year that counts as now for the rule; 0 takes it from the system clock. Tests and
    // benchmarks set it, so that their sites do not change with the calendar.
    int CurrentYear = 0;

    // Write Tavorin's own style sheet (tavorin.css) into the site and link every page to it,
    // with a viewport declaration for phones. A style sheet of the user's own
    // (IncludeStyleSheetRef with a StyleSheetName) wins: it is linked and nothing is written.
    bool BundledStyle = false;
    // Write the search page (search.htm), its script and the name index, linked from the
    // surname list.
    bool SearchPage = false;
};

}  // namespace tavorin
