#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace nest::Varnel {

namespace detail {
/// The text of a file of the content folder (`path` relative to it); nothing when there is none.
std::optional<std::string> ReadContent(const std::filesystem::path& path);
/// Whether a shipped text stands for no default: blank, or `null`.
bool IsEmptyDefault(std::string_view text);
}  // namespace detail

/// The shipped starting content of a stored record type T, read from the content folder.
template <class T>
class DefaultDataContainer {
public:
    /// Nothing when no default ships at `path` (relative to the content folder) or it holds `null`.
    /// Shipped data must be whole and right: any problem throws `RecordError` naming the path, the
    /// member and the reason.
    static std::optional<DefaultDataContainer> Read(const std::filesystem::path& path) {
        const std::optional<std::string> text = detail::ReadContent(path);
        if (!text || detail::IsEmptyDefault(*text)) return std::nullopt;
        try {
            return DefaultDataContainer{FromJsonStrict<T>(*text)};
        } catch (const RecordError& e) {
            throw RecordError(path.string() + ": " + e.what());
        }
    }

    const T& GetData() const { return data; }

    T data;
};

}  // namespace nest::Varnel
