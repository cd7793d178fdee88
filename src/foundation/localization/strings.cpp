/*
 * Loads the game's texts from comma-separated tables and looks them up by id. A list file names
 * the tables; each is split into rows, checked against its header and merged into one map that
 * holds a single language, chosen while the table is parsed. The language must therefore be set
 * before the tables are loaded. All state belongs to the running app, so an app must exist before
 * any lookup or load. Mistakes in the files throw `LocalizationError`, while an unknown id only
 * logs a warning and yields a placeholder text.
 */
#include "foundation/localization/strings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/data/json.h"
#include "engine/data/log.h"

namespace nest {

namespace {

// The `is_transparent` mark, here and in `std::equal_to<>`, lets the maps be searched with a
// `string_view` without building a string for each lookup. It relies on a string and a view of the
// same text having equal hashes, which the standard guarantees.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

/// Where a key was read, for the message about a second one.
struct Origin {
    std::string file;
    int line = 0;
};

// `origins` has the same keys as `translations` and is needed only to report ids defined twice.
// `missing` is a real string because Get returns a reference and needs something lasting to refer
// to.
struct StringsState {
    TextMap<std::string> translations;
    TextMap<Origin> origins;
    std::unordered_set<std::string, TextHash, std::equal_to<>> warned;
    std::string language = Strings::SystemLanguage();
    const std::string missing{Strings::kMissingText};
};

StringsState& S() {
    return App::Current().Static<StringsState>();
}

/// One record of a table: its cells and the line it starts on.
struct Row {
    std::vector<std::string> cells;
    int line = 0;
};

[[noreturn]] void Fail(const std::filesystem::path& file, int line, std::string_view reason) {
    throw LocalizationError(fmt::format("{}:{}: {}", file.string(), line, reason));
}

/// Splits comma-separated text into rows. A quoted cell may hold commas, line breaks and doubled
/// quotes; a quote anywhere else is a mistake. Line ends may be CR LF; blank lines are skipped.
std::vector<Row> SplitRows(std::string_view text, const std::filesystem::path& file) {
    // A UTF-8 byte order mark would otherwise become part of the first column's name, and "id"
    // would not be found.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Row> rows;
    Row row;
    std::string cell;
    int line = 1;
    row.line = 1;
    // Tells a blank line from a row whose cells are empty: a comma or a pair of quotes counts as
    // content, even though it adds no characters.
    bool rowHasText = false;
    std::size_t i = 0;
    // Callers advance `line` past the break before ending a row, so the new row starts with the
    // right number. A blank line still gets one empty cell here, but the row is then dropped.
    const auto endRow = [&] {
        row.cells.push_back(std::move(cell));
        cell.clear();
        if (rowHasText) rows.push_back(std::move(row));
        row = Row{{}, line};
        rowHasText = false;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            if (!cell.empty()) Fail(file, line, "a quote inside a cell that does not start with one");
            // Kept because `line` moves on with each break inside the quotes, and the error should
            // point to where the cell was opened.
            const int quoteLine = line;
            ++i;
            for (;;) {
                if (i >= text.size()) Fail(file, quoteLine, "a quoted cell that never ends");
                if (text[i] == '"') {
                    // Two quotes in a row stand for one and do not close the cell: "say ""hi"",
                    // please" is read as say "hi", please.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                cell += text[i++];
            }
            rowHasText = true;
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                Fail(file, line, "text after the closing quote of a cell");
            continue;
        }
        if (c == ',') {
            row.cells.push_back(std::move(cell));
            cell.clear();
            rowHasText = true;
            ++i;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += c == '\r' ? 2 : 1;
            ++line;
            endRow();
        } else {
            cell += c;
            rowHasText = true;
            ++i;
        }
    }
    // Finishes a last row that has no line break after it. If the text did end with a break, the
    // row is empty and is dropped.
    endRow();
    return rows;
}

bool HasSpaceAround(std::string_view text) {
    // The casts matter: `isspace` is undefined for negative values, which bytes of non-ASCII
    // letters can be where char is signed.
    return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                             std::isspace(static_cast<unsigned char>(text.back())));
}

/// The two-letter code of a locale name such as `pt_BR.UTF-8` or `de_DE@euro`; empty for C and POSIX.
std::string LanguageOfLocale(std::string_view locale) {
    // Without any of these marks `end` is `npos`, and the whole name is taken.
    const std::size_t end = locale.find_first_of("_.@");
    std::string code;
    for (char c : locale.substr(0, end))
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (code == "c" || code == "posix") code.clear();
    return code;
}

}  // namespace

const std::string& Strings::Get(std::string_view keyword) {
    StringsState& s = S();
    // The returned reference stays valid while more tables load, since an `unordered_map` does not
    // move its elements when it grows and nothing here erases them.
    if (const auto found = s.translations.find(keyword); found != s.translations.end()) return found->second;
    // The insertion succeeds only the first time, so a text asked for every frame is reported
    // once.
    if (s.warned.emplace(keyword).second)
        LogWarning("Localization error: Could not find id key for requested keyword: \"{}\"", keyword);
    return s.missing;
}

bool Strings::Has(std::string_view keyword) {
    return S().translations.contains(keyword);
}

std::size_t Strings::Count() {
    return S().translations.size();
}

void Strings::LoadTables(const std::filesystem::path& listFile) {
    std::ifstream in(listFile, std::ios::binary);
    if (!in) throw LocalizationError(listFile.string() + ": the list of text tables cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    JsonError error;
    const std::optional<JsonValue> json = JsonValue::Parse(text.str(), &error);
    if (!json) throw LocalizationError(listFile.string() + ": " + error.ToString());
    const JsonValue* tables = json->Find("tables");
    if (!tables || !tables->IsArray())
        throw LocalizationError(listFile.string() + ": tables: must be a list of table file names");
    // All names are checked before the first table is read. A table that fails later does not undo
    // the ones already added before it.
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < tables->Size(); ++i) {
        const std::string* name = tables->Items()[i].GetString();
        if (!name || name->empty())
            throw LocalizationError(fmt::format("{}: tables[{}]: must be a file name", listFile.string(), i));
        // Table names are relative to the folder of the list, not to the working directory.
        files.push_back(listFile.parent_path() / *name);
    }
    for (const auto& file : files) ParseStringsFile(file);
}

void Strings::ParseStringsFile(const std::filesystem::path& file) {
    // Binary mode hands over the bytes unchanged; SplitRows deals with both kinds of line end
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LocalizationError(file.string() + ": the text table cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    ParseStrings(text.str(), file);
}

void Strings::ParseStrings(std::string_view text, const std::filesystem::path& file) {
    StringsState& s = S();
    const std::vector<Row> rows = SplitRows(text, file);
    if (rows.empty()) Fail(file, 1, "no header row (id,en)");
    const Row& header = rows.front();
    int idColumn = -1, englishColumn = -1, languageColumn = -1;
    for (int i = 0; i < static_cast<int>(header.cells.size()); ++i) {
        const std::string& name = header.cells[i];
        for (int j = 0; j < i; ++j)
            if (header.cells[j] == name)
                Fail(file, header.line, fmt::format("column \"{}\" appears twice", name));
        if (name == "id") idColumn = i;
        if (name == kEnglish) englishColumn = i;
        // A language without a column of its own is no error: `languageColumn` stays -1 and the
        // English column is used.
        if (name == s.language) languageColumn = i;
    }
    if (idColumn < 0) Fail(file, header.line, "the header has no \"id\" column");
    if (englishColumn < 0) Fail(file, header.line, "the header has no \"en\" column");

    // Everything is checked before anything is added, so that a bad table adds nothing.
    std::vector<std::pair<std::string, std::string>> entries;
    TextMap<int> lines;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (row.cells.size() != header.cells.size())
            Fail(file, row.line,
                 fmt::format("{} cells where the header has {}", row.cells.size(), header.cells.size()));
        const std::string& key = row.cells[idColumn];
        if (key.empty()) Fail(file, row.line, "the id is empty");
        if (HasSpaceAround(key)) Fail(file, row.line, fmt::format("the id \"{}\" has spaces around it", key));
        if (const auto seen = lines.find(key); seen != lines.end())
            Fail(file, row.line, fmt::format("the id \"{}\" is already on line {}", key, seen->second));
        // Ids must be unique across all tables, not just within one, so parsing the same table a
        // second time fails at its first id.
        if (const auto earlier = s.origins.find(key); earlier != s.origins.end())
            Fail(file, row.line,
                 fmt::format("the id \"{}\" is already in {}:{}", key, earlier->second.file,
                             earlier->second.line));
        lines.emplace(key, row.line);
        const std::string& translated =
            languageColumn >= 0 ? row.cells[languageColumn] : row.cells[englishColumn];
        // An untranslated cell falls back to English: with the header id,en,de and the language
        // "de", the row play,Play, is stored as "Play". If English is empty too, the empty text is
        // stored and Has still finds the id.
        entries.emplace_back(key, translated.empty() ? row.cells[englishColumn] : translated);
    }
    for (auto& [key, value] : entries) {
        // This must come before the next line, which moves `key` away.
        s.origins.emplace(key, Origin{file.string(), lines.at(key)});
        s.translations.emplace(std::move(key), std::move(value));
    }
}

const std::string& Strings::Language() {
    return S().language;
}

// Texts already loaded keep the language they were parsed with; only tables parsed afterwards use
// the new code.
void Strings::SetLanguage(std::string code) {
    S().language = std::move(code);
}

// Reads nothing but the environment, because StringsState calls it while being constructed and
// going through S() would re-enter that construction.
std::string Strings::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code = LanguageOfLocale(value);
        // The first variable that is set and not empty decides, even when it names no language:
        // LC_ALL=C gives English although LANG may say de_DE.
        if (code.empty()) code = kEnglish;
        return code;
    }
    return std::string(kEnglish);
}

}  // namespace nest
