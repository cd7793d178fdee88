#pragma once

#include <string>

namespace nest {

/// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace nest
