#include "html/initial_letter_groups.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

constexpr const char* kAAcute = "\xC3\x81";  // Á
constexpr const char* kEAcute = "\xC3\x89";  // É

TEST(InitialLetterGroups, FoldsMarkedInitialNextToItsPlainLetter) {
    InitialLetterGroups groups;
    groups.Add("A", "A");
    groups.Add(kAAcute, "A");
    groups.Add("B", "B");
    groups.Finish();
    EXPECT_EQ(groups.GroupLetterOf(kAAcute), "A");
    EXPECT_EQ(groups.GroupLetterOf("A"), "A");
    EXPECT_EQ(groups.GroupLetterOf("B"), "B");
}

TEST(InitialLetterGroups, FoldsWhenThePlainLetterFollows) {
    InitialLetterGroups groups;
    groups.Add(kAAcute, "A");
    groups.Add("A", "A");
    groups.Finish();
    EXPECT_EQ(groups.GroupLetterOf(kAAcute), "A");
}

TEST(InitialLetterGroups, KeepsMarkedInitialWithoutPlainLetterAlone) {
    InitialLetterGroups groups;
    groups.Add("D", "D");
    groups.Add(kEAcute, "E");
    groups.Add("F", "F");
    groups.Finish();
    EXPECT_EQ(groups.GroupLetterOf(kEAcute), kEAcute);
}

TEST(InitialLetterGroups, WalkStopsAtADifferentIndexLetter) {
    InitialLetterGroups groups;
    groups.Add(kEAcute, "E");
    groups.Add("F", "F");
    groups.Add("E", "E");
    groups.Finish();
    EXPECT_EQ(groups.GroupLetterOf(kEAcute), kEAcute);
}

TEST(InitialLetterGroups, RepeatedInitialRewritesLaterIndexLetters) {
    // E, É, F, then E again: F's index letter becomes E, so É's run reaches E through F.
    InitialLetterGroups groups;
    groups.Add("F", "F");
    groups.Add(kEAcute, "E");
    groups.Add("G", "G");
    groups.Add("E", "E");
    groups.Add("F", "F");
    // Pairs now: (F,F) (É,F) (G,F) (E,F): É's index letter was rewritten to F, and the
    // run of index letter F holds the initial F, so É folds under F.
    groups.Finish();
    EXPECT_EQ(groups.GroupLetterOf(kEAcute), "F");
    EXPECT_EQ(groups.GroupLetterOf("E"), "F");
    EXPECT_EQ(groups.GroupLetterOf("G"), "F");
    EXPECT_EQ(groups.GroupLetterOf("F"), "F");
}

TEST(InitialLetterGroups, UnknownAndEmptyInitialsMapToThemselves) {
    InitialLetterGroups groups;
    groups.Add("", "");
    groups.Add("A", "A");
    groups.Finish();
    EXPECT_EQ(groups.GroupLetterOf(""), "");
    EXPECT_EQ(groups.GroupLetterOf("Z"), "Z");
}

}  // namespace
}  // namespace tavorin
