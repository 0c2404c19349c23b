// The help pages of data/help: every page has a title, every link leads to a page and an anchor that exist,
// no page runs a script or loads anything from outside, every page is reached from the contents, and the
// build's data folder holds the same files the program opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixture_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path source_help_folder = fs::path(ZOLM_TEST_SOURCE_DIR) / "data" / "help";
const fs::path built_help_folder = fs::path(ZOLM_BUILD_DATA_DIR) / "help";

std::string Read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The only entity the pages put into attribute values.
std::string Decoded(std::string value)
{
    for (size_t at = value.find("&amp;"); at != std::string::npos; at = value.find("&amp;", at + 1))
        value.replace(at, 5, "&");
    return value;
}

struct Tag {
    std::string name;                               // lower case
    std::map<std::string, std::string> attributes;  // lower-case names
};

// The start tags of a page in order; comments, end tags and the document type are passed over. Enough
// HTML for the plain pages this folder holds: quoted or bare attribute values, no script bodies.
std::vector<Tag> Start_tags(const std::string& html)
{
    std::vector<Tag> tags;
    size_t i = 0;
    while ((i = html.find('<', i)) != std::string::npos) {
        if (html.compare(i, 4, "<!--") == 0) {
            const size_t end = html.find("-->", i);
            if (end == std::string::npos)
                break;
            i = end + 3;
            continue;
        }
        ++i;
        if (i >= html.size() || html[i] == '/' || html[i] == '!') {
            i = html.find('>', i);
            continue;
        }
        Tag tag;
        while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) != 0))
            tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++])));
        while (i < html.size() && html[i] != '>') {
            if (std::isspace(static_cast<unsigned char>(html[i])) != 0 || html[i] == '/') {
                ++i;
                continue;
            }
            std::string key;
            while (i < html.size() && html[i] != '=' && html[i] != '>' && html[i] != '/' &&
                   std::isspace(static_cast<unsigned char>(html[i])) == 0)
                key += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++])));
            std::string value;
            if (i < html.size() && html[i] == '=') {
                ++i;
                if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                    const char quote = html[i++];
                    const size_t end = html.find(quote, i);
                    value = html.substr(i, end - i);
                    i = end == std::string::npos ? html.size() : end + 1;
                } else {
                    while (i < html.size() && html[i] != '>' && std::isspace(static_cast<unsigned char>(html[i])) == 0)
                        value += html[i++];
                }
            }
            tag.attributes[key] = Decoded(value);
        }
        tags.push_back(tag);
    }
    return tags;
}

std::string Title_of(const std::string& html)
{
    const std::string lower = Lower(html);
    const size_t open = lower.find("<title>");
    const size_t close = lower.find("</title>");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {};
    return Trimmed(html.substr(open + 7, close - open - 7));
}

// Targets a link may name by "#anchor": the id of any element, and the name of an <a>.
std::set<std::string> Anchors_of(const std::vector<Tag>& tags)
{
    std::set<std::string> anchors;
    for (const Tag& tag : tags) {
        if (auto id = tag.attributes.find("id"); id != tag.attributes.end())
            anchors.insert(id->second);
        if (auto name = tag.attributes.find("name"); tag.name == "a" && name != tag.attributes.end())
            anchors.insert(name->second);
    }
    return anchors;
}

bool Outside_link(const std::string& target)
{
    return target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 || target.rfind("mailto:", 0) == 0;
}

// Every href and src of `page` in `folder`: one line per target that does not resolve. Outside links are
// allowed and not followed; a local target must be a file of the folder itself, and "#anchor" must name an
// id (or an <a> name) of the page it points into.
std::vector<std::string> Broken_links(const fs::path& folder, const std::string& page)
{
    std::vector<std::string> broken;
    for (const Tag& tag : Start_tags(Read_text(folder / page)))
        for (const char* attribute : {"href", "src"}) {
            const auto found = tag.attributes.find(attribute);
            if (found == tag.attributes.end() || Outside_link(found->second))
                continue;
            const std::string& target = found->second;
            const size_t hash = target.find('#');
            const std::string file = hash == std::string::npos ? target : target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? std::string() : target.substr(hash + 1);
            const std::string target_page = file.empty() ? page : file;
            if (target_page.find('/') != std::string::npos || target_page.find('\\') != std::string::npos ||
                !fs::is_regular_file(folder / target_page)) {
                broken.push_back(target + ": no such file");
                continue;
            }
            if (hash != std::string::npos &&
                Anchors_of(Start_tags(Read_text(folder / target_page))).count(anchor) == 0)
                broken.push_back(target + ": no such anchor");
        }
    return broken;
}

std::vector<std::string> Help_pages()
{
    std::vector<std::string> pages;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(source_help_folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".html")
            pages.push_back(entry.path().filename().string());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// A well-formed UTF-8 byte sequence (no overlong forms, no surrogates, nothing above U+10FFFF).
bool Valid_utf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        if ((byte & 0xE0) == 0xC0) {
            length = 2;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string Test_name(const testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    return name;
}

}

TEST(HelpPages, ContentsPageAndStyleSheetAreShipped)
{
    ASSERT_TRUE(fs::is_regular_file(source_help_folder / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(built_help_folder / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(built_help_folder / "help.css"));
    // Every page of the help is a page the contents leads to, so there are as many as it names.
    EXPECT_GE(Help_pages().size(), 10u);
}

TEST(HelpPages, EveryFileOfTheFolderIsCopiedUnchangedIntoTheDataFolder)
{
    // The program reads the pages from the build's data folder; a page left out of the copy list would be
    // missing there while the source folder still has it.
    for (const auto& entry : fs::directory_iterator(source_help_folder)) {
        const std::string name = entry.path().filename().string();
        ASSERT_TRUE(fs::is_regular_file(built_help_folder / name)) << name;
        EXPECT_EQ(Read_text(built_help_folder / name), Read_text(entry.path())) << name;
    }
}

TEST(HelpPages, EveryPageIsReachedFromTheContents)
{
    std::set<std::string> linked;
    for (const Tag& tag : Start_tags(Read_text(source_help_folder / "index.html")))
        if (auto href = tag.attributes.find("href"); tag.name == "a" && href != tag.attributes.end())
            linked.insert(href->second.substr(0, href->second.find('#')));
    for (const std::string& page : Help_pages())
        if (page != "index.html") {
            EXPECT_EQ(linked.count(page), 1u) << page;
        }
}

// The link check on small fixture pages: it must find the faults a page can have, not only pass.
struct Link_case {
    const char* label;
    const char* page;  // body of a.html; b.html, s.css and a.html's own anchors are fixed
    size_t broken;
};

class HelpLinkCheck : public testing::TestWithParam<Link_case> {};

TEST_P(HelpLinkCheck, FindsEveryBrokenTarget)
{
    const Link_case& c = GetParam();
    Fixture_folder folder;
    folder.write_text("b.html", R"(<html><head><title>B</title></head><body>
<h2 id="part">Part</h2><p><a name="old-style"></a>Text</p></body></html>)");
    folder.write_text("s.css", "body { color: black; }");
    folder.write_text("a.html", std::string(R"(<html><head><title>A</title></head><body><h1 id="top">A</h1>)") +
                                    c.page + "</body></html>");
    const std::vector<std::string> broken = Broken_links(folder.path(), "a.html");
    EXPECT_EQ(broken.size(), c.broken) << c.label << ": " << testing::PrintToString(broken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLinkCheck,
    testing::Values(Link_case{"page", R"(<a href="b.html">b</a>)", 0},
                    Link_case{"missing page", R"(<a href="c.html">c</a>)", 1},
                    Link_case{"anchor by id", R"(<a href="b.html#part">b</a>)", 0},
                    Link_case{"anchor by a name", R"(<a href='b.html#old-style'>b</a>)", 0},
                    Link_case{"missing anchor", R"(<a href="b.html#whole">b</a>)", 1},
                    Link_case{"anchor of the page itself", R"(<a href="#top">top</a> <a href="#nowhere">x</a>)", 1},
                    Link_case{"outside links are not followed",
                              R"(<a href="https://example.org/x#y">w</a> <a href="mailto:a@b.c">m</a>)", 0},
                    Link_case{"style sheet", R"(<link rel="stylesheet" type="text/css" href="s.css">)", 0},
                    Link_case{"picture that is not there", R"(<img src="p.png" alt="p">)", 1},
                    Link_case{"path out of the folder", R"(<a href="../b.html">b</a> <a href="sub/b.html">b</a>)", 2},
                    Link_case{"comment is no link", R"(<!-- <a href="c.html">c</a> -->)", 0}),
    [](const testing::TestParamInfo<Link_case>& info) {
        std::string name;
        for (const char* p = info.param.label; *p != '\0'; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
        return name;
    });

class HelpPage : public testing::TestWithParam<std::string> {};

TEST_P(HelpPage, HasATitle)
{
    EXPECT_FALSE(Title_of(Read_text(source_help_folder / GetParam())).empty());
}

TEST_P(HelpPage, EveryLinkResolvesToAPageAndAnchor)
{
    const std::vector<std::string> broken = Broken_links(source_help_folder, GetParam());
    EXPECT_TRUE(broken.empty()) << testing::PrintToString(broken);
    // A page without a single link would pass unchecked: each one leads at least back to the contents.
    size_t links = 0;
    for (const Tag& tag : Start_tags(Read_text(source_help_folder / GetParam())))
        links += tag.name == "a" && tag.attributes.count("href") != 0 ? 1 : 0;
    EXPECT_GE(links, 1u);
}

TEST_P(HelpPage, IdsAreUnique)
{
    std::set<std::string> seen;
    for (const Tag& tag : Start_tags(Read_text(source_help_folder / GetParam())))
        if (auto id = tag.attributes.find("id"); id != tag.attributes.end()) {
            EXPECT_TRUE(seen.insert(id->second).second) << "id " << id->second << " twice";
        }
}

TEST_P(HelpPage, IsPlainUtf8WithoutScriptsOrOutsideResources)
{
    const std::string html = Read_text(source_help_folder / GetParam());
    EXPECT_TRUE(Valid_utf8(html));
    bool declares_utf8 = false;
    for (const Tag& tag : Start_tags(html)) {
        EXPECT_TRUE(tag.name != "script" && tag.name != "iframe" && tag.name != "object" && tag.name != "embed")
            << "<" << tag.name << ">";
        for (const auto& [name, value] : tag.attributes)
            EXPECT_FALSE(name.rfind("on", 0) == 0) << "event attribute " << name << " in <" << tag.name << ">";
        if (tag.name == "link" || tag.name == "img")
            for (const char* attribute : {"href", "src"}) {
                if (auto target = tag.attributes.find(attribute); target != tag.attributes.end()) {
                    EXPECT_FALSE(Outside_link(target->second)) << target->second;
                }
            }
        if (auto charset = tag.attributes.find("charset"); tag.name == "meta" && charset != tag.attributes.end())
            declares_utf8 = declares_utf8 || Lower(charset->second) == "utf-8";
    }
    EXPECT_TRUE(declares_utf8);
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpPage, testing::ValuesIn(Help_pages()), Test_name);
