/*
 * Checks the allowlist that decides which tags, attributes, addresses and inline styles may stay
 * in stored markup. Tags and attribute names match in any case. An href or src value must also
 * pass the address check, and a style value the style check. The address check decodes character
 * references and looks past blanks and control characters before it judges, and the style check
 * decodes references too.
 */
#include "services/markup_allowlist.h"

#include <gtest/gtest.h>

#include <string>

namespace tavorin {
namespace {

// One value, and whether the check under test should accept it.
struct Case {
    std::string_view value;
    bool allowed;
};

TEST(MarkupAllowlist, AddressesKeepOnlyWebMailAndRelativeSchemes) {
    using namespace std::string_view_literals;
    // Only http, https and mailto pass, in any letter case, together with relative addresses,
    // including the empty one. The &amp; reference is accepted because it decodes to a known
    // character.
    const Case cases[] = {
        {"http://www.example.com/family/index.html", true},
        {"HTTPS://example.org/a?b=1&amp;c=2", true},
        {"mailto:ann@example.com", true},
        {"photos/grandpa.jpg", true},
        {"../people/p0000001.htm#I7", true},
        {"/tree/", true},
        {"?page=2", true},
        {"#top", true},
        {"", true},
        {"Tom&amp;Jerry.htm", true},
        {"page.htm?q=a:b", true},  // a colon after the path is not a scheme
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"vbscript:msgbox(1)", false},
        {"data:text/html;base64,PHNjcmlwdD4=", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        // Schemes hidden behind blanks, control characters and character references.
        {" javascript:alert(1)", false},
        {"java\tscript:alert(1)", false},
        {"java\nscript:alert(1)", false},
        {"\x01javascript:alert(1)", false},
        {"java\0script:alert(1)"sv, false},
        {"jav&#x61;script:alert(1)", false},
        {"jav&#97;script:alert(1)", false},
        {"jav&#0000097script:alert(1)", false},
        {"javascript&colon;alert(1)", false},
        {"javascript&#58;alert(1)", false},
        {"javascript&#x3A;alert(1)", false},
        {"java&Tab;script:alert(1)", false},
        {"java&NewLine;script:alert(1)", false},
        {"&#106;&#97;&#118;&#97;&#115;&#99;&#114;&#105;&#112;&#116;&#58;alert(1)", false},
        {"jav&#x09;ascript:alert(1)", false},
        // A reference this check cannot decode might be hiding the scheme.
        {"javascript&unknownname;alert(1)", false},
        {"page&unknownname;x.htm", false},
        // A scheme of a character beyond ASCII is no scheme a browser knows, but never one
        // of the three.
        {"\xEF\xBD\x8A" "avascript:alert(1)", false},
    };
    // Numeric references are decoded in decimal and hex, with or without a closing semicolon and
    // with leading zeros. Named ones such as &colon;, &Tab; and &NewLine; are decoded too, while
    // an unknown name rejects the whole address, even a relative one.
    for (const Case& c : cases) {
        EXPECT_EQ(IsAllowedAddress(c.value), c.allowed) << "address: " << c.value;
    }
}

// A style passes only as name: value declarations split by semicolons, and empty declarations are
// allowed. A missing or second colon, comments, backslash escapes, @ rules, '<', url(),
// expression(), calc() and the position, behavior, -moz-binding and content properties are
// rejected, while rgb() and !important pass.
TEST(MarkupAllowlist, StyleKeepsPlainDeclarationsOnly) {
    const Case cases[] = {
        {"text-align: left;", true},
        {"color: #481000;", true},
        {"color: rgb(72, 16, 0)", true},
        {"font-family: &quot;Times New Roman&quot;, serif; font-size: 12pt", true},
        {"margin: 0 0 0 1.5em; line-height: 115%; mso-bidi-font-weight: normal", true},
        {"font-weight: bold !important", true},
        {"border: 1px solid black; width: 50%", true},
        {"", true},
        {"  ;  ", true},
        {"background: url(http://evil.example/track.png)", false},
        {"background-color: url(x)", false},
        {"width: expression(alert(1))", false},
        {"color: red; @import 'http://evil.example/x.css'", false},
        {"color: \\72 ed", false},
        {"font-family: x</style><script>", false},
        {"color: red /* hidden */", false},
        {"position: fixed; top: 0", false},
        {"behavior: url(x.htc)", false},
        {"-moz-binding: url(x.xml#x)", false},
        {"color: red; content: 'x'", false},
        {"color: calc(1px)", false},
        {"color", false},
        {"color: red: blue", false},
        // The same, hidden behind character references.
        {"background: &#117;rl(x)", false},
        {"width: expr&#101;ssion(alert(1))", false},
        {"color: &bsol;72 ed", false},
        {"color: red&semi; position: fixed", false},
        {"color: &unknownname; red", false},
    };
    // References are decoded before the check, so &#117;rl( counts as url( and &semi; splits a
    // declaration; an unknown reference rejects the style.
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlainStyle(c.value), c.allowed) << "style: " << c.value;
    }
}

// The attribute is judged against its tag, and for style, href and src its value is judged too.
// Here href is kept only on a and src only on img, each with its address checked, and style goes
// through IsPlainStyle. Event handlers, target, formaction and xmlns are rejected, and color
// passes on font but not on span.
TEST(MarkupAllowlist, AttributesFollowTheirTag) {
    struct AttributeCase {
        std::string_view tag;
        std::string_view attribute;
        std::string_view value;
        bool allowed;
    };
    const AttributeCase cases[] = {
        {"p", "dir", "ltr", true},
        {"DIV", "ID", "j1", true},
        {"span", "class", "x", true},
        {"p", "style", "text-align: left;", true},
        {"p", "style", "background: url(x)", false},
        {"a", "HREF", "http://example.com/", true},
        {"a", "href", "javascript:x", false},
        {"a", "name", "top", true},
        {"a", "target", "_blank", false},
        {"img", "src", "photo.jpg", true},
        {"img", "src", "javascript:x", false},
        {"img", "width", "120", true},
        {"img", "onerror", "alert(1)", false},
        {"p", "href", "http://example.com/", false},
        {"p", "src", "x.jpg", false},
        {"font", "face", "Arial", true},
        {"span", "color", "red", false},
        {"td", "colspan", "2", true},
        {"table", "cellpadding", "2", true},
        {"table", "background", "x.jpg", false},
        {"b", "onclick", "alert(1)", false},
        {"b", "onmouseover", "alert(1)", false},
        {"b", "formaction", "x", false},
        {"b", "xmlns", "x", false},
    };
    for (const AttributeCase& c : cases) {
        EXPECT_EQ(IsAllowedAttribute(c.tag, c.attribute, c.value), c.allowed)
            << c.tag << " " << c.attribute << "=" << c.value;
    }
}

// Formatting and layout tags pass in any letter case, and h1 and h6 pass while h7 does not.
// Script, style, embedding, form and document-level tags are rejected, as are the empty name and a
// long unknown name.
TEST(MarkupAllowlist, TagsAreFormattingOnly) {
    for (std::string_view tag :
         {"b",          "I",   "u",    "s",     "em",  "strong", "small", "big", "sup",
          "sub",        "tt",  "font", "span",  "div", "br",     "p",     "hr",  "center",
          "blockquote", "pre", "ul",   "ol",    "li",  "dl",     "dt",    "dd",  "table",
          "tr",         "td",  "th",   "tbody", "a",   "IMG",    "h1",    "h6"}) {
        EXPECT_TRUE(IsAllowedTag(tag)) << tag;
    }
    for (std::string_view tag :
         {"script", "SCRIPT",    "style",  "iframe",   "object",
          "embed",  "form",      "input",  "meta",     "link",
          "base",   "svg",       "math",   "textarea", "button",
          "select", "title",     "body",   "html",     "head",
          "frame",  "frameset",  "applet", "noscript", "template",
          "xmp",    "plaintext", "h7",     "",         "averyveryveryverylongtagname"}) {
        EXPECT_FALSE(IsAllowedTag(tag)) << tag;
    }
}

}  // namespace
}  // namespace tavorin
