/*
 * Checks that both SetString forms of TemplateStringSetter replace the whole target, with a length
 * cutting the source and nullptr giving empty text, and that StringSetterGetter keeps an embedded
 * NUL when a length is given.
 */
#include "services/string_setter.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(StringSetter, BothFormsReplaceTheWholeText) {
    std::string target = "old text";
    TemplateStringSetter<> setter(target);
    setter.SetString("abcdef", 3);
    EXPECT_EQ(target, "abc");
    setter.SetString("xy");
    EXPECT_EQ(target, "xy");
    EXPECT_EQ(setter.GetString(), "xy");
    setter.SetString(nullptr);
    EXPECT_EQ(target, "");

    StringSetterGetter own("start");
    own.SetString(std::string("a\0b", 3).c_str(), 3);
    EXPECT_EQ(own.Text(), std::string("a\0b", 3));
}

}  // namespace
}  // namespace tavorin
