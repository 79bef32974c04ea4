#pragma once

#include <string_view>

namespace tavorin {

// How a child belongs to a family, from the PEDI line under a person's FAMC line. Stored as
// an int in the links of both sides; any value other than the three below counts as birth.
inline constexpr int kPedigreeBirth = 0;
inline constexpr int kPedigreeAdopted = 1;
inline constexpr int kPedigreeFoster = 2;
inline constexpr int kPedigreeSealing = 3;

// The pedigree code of a PEDI value: "adopted" 1, "foster" 2, "sealing" 3, compared exactly
// (lower case). Any other value gives -1, which callers read as "leave the pedigree as it was".
int PedigreeFromValue(std::string_view value);

// The child-line label of a pedigree on the people pages: " [Adopted]", " [Fostered]",
// " [Sealed]", or empty for birth and unknown codes.
std::string_view PedigreeLabel(int pedigree);

}  // namespace tavorin
