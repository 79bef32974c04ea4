/*
 * Checks that each escaping appender changes only what could close its own context: attribute text
 * turns double quotes into &quot;, title text turns < into &lt;, and comment text puts a space
 * between hyphens, while accents, ampersands and other markup stay as given.
 */
#include "services/page_text_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace tavorin {
namespace {

struct Case {
    std::string_view input;
    std::string_view attribute;
    std::string_view title;
    std::string_view comment;
};

TEST(PageTextEscapes, EachPlaceEscapesOnlyWhatCanEndIt) {
    const Case cases[] = {
        {"ŠŤASTNÁ", "ŠŤASTNÁ", "ŠŤASTNÁ", "ŠŤASTNÁ"},
        {"O\"Brien", "O&quot;Brien", "O\"Brien", "O\"Brien"},
        {"\"\"", "&quot;&quot;", "\"\"", "\"\""},
        {"a</TITLE><script>", "a</TITLE><script>", "a&lt;/TITLE>&lt;script>", "a</TITLE><script>"},
        {"old--tree.ged", "old--tree.ged", "old--tree.ged", "old- -tree.ged"},
        {"x-->y", "x-->y", "x-->y", "x- ->y"},
        {"---", "---", "---", "- - -"},
        {"a-b-", "a-b-", "a-b-", "a-b-"},
        {"& <b> -", "& <b> -", "& &lt;b> -", "& <b> -"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // The attribute string starts as "[" to show that the appender adds to the existing text
        // instead of replacing it.
        std::string attribute = "[";
        AppendAttributeText(c.input, attribute);
        EXPECT_EQ(attribute, "[" + std::string(c.attribute)) << c.input;
        std::string title;
        AppendTitleText(c.input, title);
        EXPECT_EQ(title, c.title) << c.input;
        std::string comment;
        AppendCommentText(c.input, comment);
        EXPECT_EQ(comment, c.comment) << c.input;
        // Each run of hyphens is split, so "---" becomes "- - -" and no pair is left anywhere.
        EXPECT_EQ(comment.find("--"), std::string::npos) << c.input;
    }
}

}  // namespace
}  // namespace tavorin
