#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nest {

/// A text table that cannot be read; the message names the file, the line and the reason.
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's texts by key. Each feature keeps its own table, `data/text/<feature>.csv`, with a
/// header `id,en` and later one more column per language (`fr`, `de`, `zh`...); `data/text/files.json`
/// lists the tables. A cell holding a comma, a quote or a line break is quoted, with quotes doubled.
///
/// The language is the system's (LC_ALL, LC_MESSAGES, LANG); a table without that column, or with an
/// empty cell in it, gives the English text. Keys are case-sensitive.
class Strings {
public:
    /// What a key that no table holds shows.
    static constexpr std::string_view kMissingText = "<err-localization>";
    static constexpr std::string_view kEnglish = "en";

    /// The text of `keyword`; `kMissingText` (and a warning, once per key) when no table holds it.
    /// The reference stays valid while the app runs.
    static const std::string& Get(std::string_view keyword);
    static bool Has(std::string_view keyword);
    /// How many keys the tables hold.
    static std::size_t Count();

    /// Reads every table that the list file names (a JSON object `{"tables": ["common.csv", ...]}`,
    /// paths relative to the list's folder), in its order. Throws `LocalizationError`.
    static void LoadTables(const std::filesystem::path& listFile);
    /// Adds one table's texts. Throws `LocalizationError` for a missing or bad file or a key that an
    /// earlier table holds; nothing of a bad file is added.
    static void ParseStringsFile(const std::filesystem::path& file);
    /// The same for a table's text; `file` serves only in messages.
    static void ParseStrings(std::string_view text, const std::filesystem::path& file);

    /// The language the texts are read in: a two-letter code, "en" by default.
    static const std::string& Language();
    /// Reads the tables loaded from now on in `code` (for development builds and tests).
    static void SetLanguage(std::string code);
    /// The system's language from the environment as a two-letter code; "en" when none is set.
    static std::string SystemLanguage();
};

}  // namespace nest
