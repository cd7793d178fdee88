// The text tables: reading them, checking them, and looking texts up by key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "app_test.h"
#include "engine/data/json.h"
#include "foundation/localization/strings.h"

namespace nest {
namespace {

// Gives text tables to Strings and checks the texts that come back or the error that names what is
// wrong. ParseStrings takes a table's text with the file name to use in messages, while LoadTables
// reads a JSON list and then the tables it names; tests write such files under their own data
// folder or use the shipped ones. Tables read in one test add up, so a later one can clash with
// the keys of an earlier one. Errors arrive as LocalizationError, whose message ErrorOf turns into
// a plain string.
class StringsTest : public testing::AppTest {
protected:
    std::filesystem::path Write(const std::string& name, std::string_view text) {
        const std::filesystem::path path = dataDir_ / "text" / name;
        // The name may hold a folder, as in board/board.csv, and opening a file for writing does
        // not create one.
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the line ends as given. The unnamed stream closes at the end of this
        // statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    /// The message of the error that reading `text` as a table gives; empty when it reads.
    static std::string ErrorOf(std::string_view text, const std::string& file = "shop.csv") {
        // Only LocalizationError is turned into text; another kind of exception passes through and
        // fails the test.
        try {
            Strings::ParseStrings(text, file);
        } catch (const LocalizationError& e) {
            return e.what();
        }
        return {};
    }
    // A missing log gives an empty string, so the searches in it find nothing.
    std::string LogText() const {
        std::ifstream in(dataDir_ / "logs" / "game.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(StringsTest, KeysAreExactAndAMissingOneShowsTheMarkerWithOneWarning) {
    Strings::ParseStrings("id,en\nOK,Okay\nBOARD_FULL,The board is full!\n", "common.csv");
    EXPECT_EQ(Strings::Get("OK"), "Okay");
    EXPECT_EQ(Strings::Get("BOARD_FULL"), "The board is full!");
    // Neither case nor spaces are forgiven: "ok" and "OK " both miss the key "OK".
    EXPECT_EQ(Strings::Get("ok"), Strings::kMissingText);
    EXPECT_EQ(Strings::Get("OK "), Strings::kMissingText);
    // Asked for twice on purpose, so that the log can show one warning for two misses.
    EXPECT_EQ(Strings::Get("RECHARGING"), Strings::kMissingText);
    EXPECT_EQ(Strings::Get("RECHARGING"), Strings::kMissingText);
    // The missed lookups add no entries; the two keys of the table are all there is.
    EXPECT_EQ(Strings::Count(), 2u);

    const std::string log = LogText();
    const std::string warning = "Could not find id key for requested keyword: \"RECHARGING\"";
    const std::size_t first = log.find(warning);
    ASSERT_NE(first, std::string::npos);
    // The search starts one past the first hit, so it would find a second copy of the warning.
    EXPECT_EQ(log.find(warning, first + 1), std::string::npos);
    // The limit of one warning holds per key: the earlier miss of "ok" has its own.
    EXPECT_NE(log.find("requested keyword: \"ok\""), std::string::npos);
}

TEST_F(StringsTest, CellsMayBeQuotedAndLineEndsMayBeWindowsOnes) {
    // The text opens with a UTF-8 byte order mark, which has to be dropped or the first header
    // cell would not read as id.
    Strings::ParseStrings(
        "\xEF\xBB\xBFid,en\r\n"
        "COMMA,\"One, two\"\r\n"
        "QUOTE,\"Say \"\"hi\"\"\"\r\n"
        "LINES,\"First\nSecond\"\r\n"
        "\r\n"
        "EMPTY,\r\n"
        "SPACES,  kept as written  \r\n"
        "LAST,no line end",
        "text.csv");
    EXPECT_EQ(Strings::Get("COMMA"), "One, two");
    EXPECT_EQ(Strings::Get("QUOTE"), "Say \"hi\"");
    // The line break inside the quotes belongs to the cell and does not end the row.
    EXPECT_EQ(Strings::Get("LINES"), "First\nSecond");
    // An empty cell in the English column is a real, empty text and not a missing key.
    EXPECT_EQ(Strings::Get("EMPTY"), "");
    EXPECT_EQ(Strings::Get("SPACES"), "  kept as written  ");
    EXPECT_EQ(Strings::Get("LAST"), "no line end");
    // COMMA, QUOTE, LINES, EMPTY, SPACES and LAST; the blank line between the rows counts for
    // nothing.
    EXPECT_EQ(Strings::Count(), 6u);
}

TEST_F(StringsTest, TheSystemLanguageIsReadWithEnglishForWhatATableLacks) {
    Strings::SetLanguage("fr");
    Strings::ParseStrings("id,en,fr,de\nHELLO,Hello,Bonjour,Hallo\nPLAY,Play,,Spielen\n", "home.csv");
    Strings::ParseStrings("id,en\nSHOP,Shop\n", "shop.csv");
    // Columns are found by their header names, so id need not come first.
    Strings::ParseStrings("fr,id,en\nAu revoir,BYE,Bye\n", "bye.csv");
    EXPECT_EQ(Strings::Get("HELLO"), "Bonjour");
    EXPECT_EQ(Strings::Get("PLAY"), "Play");  // not yet translated
    EXPECT_EQ(Strings::Get("SHOP"), "Shop");  // a table without French
    EXPECT_EQ(Strings::Get("BYE"), "Au revoir");
}

TEST_F(StringsTest, TheLanguageComesFromTheLocaleVariablesInTheirOrder) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value counts as unset, so
    // {"", "", "es_ES@euro"} gives es, but "C" is a choice of its own and gives en even with de_DE
    // in LANG. Of a locale name only the language part is kept: pt_BR.UTF-8 becomes pt.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, "fr_CA", "de_DE.UTF-8", "fr"},
        {"pt_BR.UTF-8", "fr_CA", "de_DE.UTF-8", "pt"},
        {"", "", "es_ES@euro", "es"},
        {"C", nullptr, "de_DE", "en"},
        {"POSIX", nullptr, nullptr, "en"},
        {"C.UTF-8", nullptr, nullptr, "en"},
        {"zh_TW.UTF-8", nullptr, nullptr, "zh"},  // both Chinese scripts read one column
        {"zh_CN", nullptr, nullptr, "zh"},
    };
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The environment belongs to the whole process, so its values are kept for later; an empty
    // optional marks a variable that was not set, which differs from one set to "".
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* value = std::getenv(names[i])) saved[i] = value;
    for (const Case& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        // A null pointer removes the variable and "" sets it empty, so the cases can tell the two
        // apart.
        for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(Strings::SystemLanguage(), c.language)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
    }
    // Reached even when a case fails, because EXPECT_EQ lets the loop go on.
    for (int i = 0; i < 3; ++i) saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
}

TEST_F(StringsTest, BadTablesNameTheFileTheLineAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "shop.csv:1: no header row"},
        {"key,en\nOK,Okay\n", "shop.csv:1: the header has no \"id\" column"},
        {"id,fr\nOK,Oui\n", "shop.csv:1: the header has no \"en\" column"},
        {"id,en,en\nOK,Okay,Okay\n", "shop.csv:1: column \"en\" appears twice"},
        {"id,en\nOK,Okay\nBUY,Buy\nOK,Fine\n", "shop.csv:4: the id \"OK\" is already on line 2"},
        {"id,en\nOK,Okay,extra\n", "shop.csv:2: 3 cells where the header has 2"},
        {"id,en\nOK\n", "shop.csv:2: 1 cells where the header has 2"},
        {"id,en\n,Nameless\n", "shop.csv:2: the id is empty"},
        {"id,en\n OK,Okay\n", "shop.csv:2: the id \" OK\" has spaces around it"},
        {"id,en\nOK,\"Okay\nBUY,Buy\n", "shop.csv:2: a quoted cell that never ends"},
        {"id,en\nOK,Say \"hi\"\n", "shop.csv:2: a quote inside a cell"},
        {"id,en\nOK,\"Okay\" then\n", "shop.csv:2: text after the closing quote"},
        {"id,en\nA,\"two\nlines\"\nB,x,y\n", "shop.csv:4: 3 cells"},  // lines count inside quotes
    };
    // Looks for the text anywhere in the message, so a case may give just its beginning, as the
    // last one does.
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.text).find(c.error), std::string::npos) << ErrorOf(c.text);
    // Some of these tables have good rows before the bad one, and even those are not kept.
    EXPECT_EQ(Strings::Count(), 0u);  // nothing of a bad table is added
}

TEST_F(StringsTest, AKeyThatAnEarlierTableHoldsStopsTheLoad) {
    Strings::ParseStrings("id,en\nOK,Okay\n", "common.csv");
    // BUY is fine and comes before the clash, yet it is not added: a table goes in whole or not at
    // all, and the earlier text of OK stays.
    EXPECT_EQ(ErrorOf("id,en\nBUY,Buy\nOK,Fine\n"), "shop.csv:3: the id \"OK\" is already in common.csv:2");
    EXPECT_FALSE(Strings::Has("BUY"));
    EXPECT_EQ(Strings::Get("OK"), "Okay");
}

TEST_F(StringsTest, TheListNamesTheTablesInOrder) {
    Write("common.csv", "id,en\nOK,Okay\n");
    Write("board/board.csv", "id,en\nBOARD_FULL,Full\n");
    // The names in the list are relative to the folder of the list itself.
    const auto list = Write("files.json", R"({"tables": ["common.csv", "board/board.csv"]})");
    Strings::LoadTables(list);
    EXPECT_EQ(Strings::Get("OK"), "Okay");
    EXPECT_EQ(Strings::Get("BOARD_FULL"), "Full");

    struct Case {
        const char* list;
        const char* error;
    };
    const Case cases[] = {
        {R"({"tables": ["missing.csv"]})", "missing.csv: the text table cannot be read"},
        {R"({"tables": [""]})", "files.json: tables[0]: must be a file name"},
        {R"({"tables": "common.csv"})", "files.json: tables: must be a list"},
        {R"({"tables": [)", "files.json: line 1"},
    };
    for (const Case& c : cases) {
        // Overwrites the good list in place, so the path in list now leads to the bad one.
        Write("files.json", c.list);
        try {
            Strings::LoadTables(list);
            // Reached only when the load did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.list;
        } catch (const LocalizationError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // A list that does not exist gives the same type of error as a bad one.
    EXPECT_THROW(Strings::LoadTables(dataDir_ / "nowhere.json"), LocalizationError);
}

TEST_F(StringsTest, TheShippedTablesAreAllListedAndRead) {
    const std::filesystem::path text = std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text";
    // A bad table or a key held by two tables would throw here and fail the test, so this one call
    // checks the whole shipped set.
    Strings::LoadTables(text / "files.json");
    EXPECT_EQ(Strings::Get("OK"), "OK");
    EXPECT_EQ(Strings::Get("ERROR"), "Error");

    std::ifstream in(text / "files.json");
    std::stringstream json;
    json << in.rdbuf();
    std::set<std::string> listed;
    const std::optional<JsonValue> list = JsonValue::Parse(json.str());
    // The results are used without checks because LoadTables has already accepted the same file,
    // with tables as a list of names.
    for (const JsonValue& name : list->Find("tables")->Items()) listed.insert(*name.GetString());
    // Goes the other way, from the disk to the list, to catch a table that was added but never
    // listed and so would never load.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(text)) {
        if (entry.path().extension() != ".csv") continue;
        // Compared as a path relative to the text folder, the form in which the list names its
        // tables.
        EXPECT_TRUE(listed.contains(std::filesystem::relative(entry.path(), text).string()))
            << entry.path() << " is not in files.json";
    }
}

}  // namespace
}  // namespace nest
