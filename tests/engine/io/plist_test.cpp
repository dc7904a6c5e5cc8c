/*
 * Checks the conversion between plist XML and sf::Value in both directions. Reading tests build a
 * document as text, pass it to parsePlist and look at the resulting tree, or at the error text
 * when no value comes back. Writing tests start from a Value and either read the output back for
 * comparison or expect a refusal. Files go to the shared temp folder with the process id in their
 * names, so test processes running side by side do not collide.
 */
#include "engine/io/plist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

// Callers supply only what goes inside <plist>. That also lets them pass nothing or two roots,
// which the reader must reject.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(Plist, ReadsEveryKind) {
    auto v = sf::parsePlist(wrap(R"(<dict>
        <key>name</key><string>Star &amp; Co ★</string>
        <key>n</key><integer> -42 </integer>
        <key>big</key><integer>9000000000</integer>
        <key>r</key><real>2.5</real>
        <key>yes</key><true/>
        <key>no</key><false/>
        <key>blank</key><string> </string>
        <key>when</key><date>2024-03-05T00:00:00Z</date>
        <key>bytes</key><data>aGk=</data>
        <key>list</key><array><integer>1</integer><string>2</string><dict/></array>
      </dict>)"),
                            "test");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["name"].asString(), "Star & Co ★");
    // The spaces around -42 are ignored for a number, while the blank string further down must
    // keep its single space.
    EXPECT_EQ((*v)["n"].asInt(), -42);
    // Above 2147483647, so it has to be held and read as 64 bits.
    EXPECT_EQ((*v)["big"].asInt64(), 9000000000LL);
    EXPECT_DOUBLE_EQ((*v)["r"].asDouble(), 2.5);
    EXPECT_TRUE((*v)["yes"].asBool());
    // The fallback passed is true, so getting false proves the element was read and not defaulted.
    EXPECT_FALSE((*v)["no"].asBool(true));
    EXPECT_EQ((*v)["blank"].asString(), " ");
    EXPECT_EQ((*v)["when"].asString(), "2024-03-05T00:00:00Z");
    // Base64 data arrives decoded, as a string of its bytes, while the date above stays as
    // written.
    EXPECT_EQ((*v)["bytes"].asString(), "hi");
    ASSERT_EQ((*v)["list"].size(), 3u);
    EXPECT_EQ((*v)["list"][1].text(), "2");
    EXPECT_TRUE((*v)["list"][2].isDict());
    // Missing keys and indexes read as null, never crash.
    EXPECT_TRUE((*v)["absent"]["deeper"][7].isNull());
}

// Opens all the arrays before closing them: a depth of 2 gives <array><array></array></array>.
std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<array>";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return s;
}

// Inputs: broken documents. Expected: no value and an error that names the fault.
TEST(Plist, RejectsBadInputWithAReason) {
    // reason is a fragment to find in the error, so the rest of the wording may change. The
    // 20-digit integer is past the 64-bit range, and 300 nested arrays must meet the depth limit.
    struct Case {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "not valid XML"},
        {"<plist><dict><key>a</key>", "not valid XML"},
        {"<root><dict/></root>", "not <plist>"},
        {wrap(""), "empty"},
        {wrap("<dict/><dict/>"), "more than one"},
        {wrap("<dict><string>a</string></dict>"), "expected <key>"},
        {wrap("<dict><key>a</key></dict>"), "without a value"},
        {wrap("<integer>12x</integer>"), "bad integer"},
        {wrap("<integer>99999999999999999999</integer>"), "bad integer"},
        {wrap("<real>abc</real>"), "bad real"},
        {wrap("<data>!!</data>"), "bad base64"},
        {wrap("<blob/>"), "unknown element"},
        {wrap(nested(300)), "nesting"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto v = sf::parsePlist(c.text, "case", &error);
        // Cut to 80 characters because the nested case alone is 300 * 15 = 4500 characters of
        // arrays.
        EXPECT_FALSE(v) << c.text.substr(0, 80);
        EXPECT_NE(error.find(c.reason), std::string::npos)
            << "input: " << c.text.substr(0, 80) << "\nexpected reason: " << c.reason << "\nactual: " << error;
    }
}

TEST(Plist, WriteThenReadGivesTheSameValue) {
    sf::Value root;
    auto& d = root.dict();
    d["text"] = sf::Value("a < b & c > d \"q\" 'x' ünï");
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    d["neg"] = sf::Value(-2147483647 - 1);
    // 0.1 has no exact binary form, so the comparison below holds only if the written digits read
    // back as the same double.
    d["real"] = sf::Value(0.1);
    d["flag"] = sf::Value(true);
    sf::Value::Array rows;
    rows.push_back(sf::Value(sf::Value::Dict{{"lv", sf::Value(1)}, {"score", sf::Value(1000)}}));
    // An empty array must come back as an array, not as null or a missing row.
    rows.push_back(sf::Value(sf::Value::Array{}));
    d["configList"] = sf::Value(rows);

    std::string text;
    ASSERT_TRUE(sf::plistToString(root, text));
    auto back = sf::parsePlist(text, "round trip");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, root);

    std::string path = ::testing::TempDir() + "plist_rt_" + std::to_string(::getpid()) + ".plist";
    ASSERT_TRUE(sf::writePlist(root, path));
    auto fromFile = sf::readPlist(path);
    // Removed before the ASSERT, which would leave the test and the file behind if the read had
    // failed.
    std::filesystem::remove(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(*fromFile, root);
}

// Inputs: texts XML 1.0 cannot carry. Expected: the writer refuses them and writes no file,
// where it once wrote a file standard readers reject.
TEST(Plist, TextXmlCannotCarryIsNotWritten) {
    // The nul case gives its length (3 + 1 + 1 = 5) so that the bytes after the nul are part of
    // the string.
    const std::string bad[] = {std::string("bell\x07"), std::string("nul\0x", 5), "esc\x1b[0m", "\xff\xfe", "\xed\xa0\x80",
                               "\xef\xbf\xbe"};
    for (const std::string& text : bad) {
        // Keys and string values are written as different elements, so each text is tried in both
        // places.
        for (bool asKey : {false, true}) {
            sf::Value root;
            if (asKey) {
                root.dict()[text] = sf::Value(1);
            } else {
                root.dict()["k"] = sf::Value(text);
            }
            std::string out;
            std::string error;
            EXPECT_FALSE(sf::plistToString(root, out, &error)) << testing::PrintToString(text);
            EXPECT_NE(error.find("XML cannot carry"), std::string::npos) << error;
            const std::string path = ::testing::TempDir() + "plist_bad_" + std::to_string(::getpid()) + ".plist";
            EXPECT_FALSE(sf::writePlist(root, path));
            // The refusal must come before anything is created: not even an empty or partial file
            // may remain at the path.
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
    // Tab, line ends and any well-formed character still go through.
    std::string out;
    EXPECT_TRUE(sf::plistToString(sf::Value(sf::Value::Dict{{"k", sf::Value("a\tb\nc \xe2\x98\x85 \xf0\x9f\x98\x80")}}), out));
}

TEST(Plist, MissingFileIsNothing) {
    // A file that cannot be opened gives an empty result, as a broken document does, so callers
    // have one check for both.
    EXPECT_FALSE(sf::readPlist("/nonexistent/folder/none.plist"));
}

}  // namespace
