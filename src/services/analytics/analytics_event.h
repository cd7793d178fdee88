#pragma once

#include <string>

#include "engine/data/json.h"

namespace nest {

/// A named event with its parameters in the order they were added. Values may be numbers, bools,
/// texts, nested objects (`JsonValue::MakeObject`) and product records (`AnalyticsProduct`).
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name) : name_(std::move(name)), params_(JsonValue::MakeObject()) {}

    AnalyticsEvent& Add(std::string key, JsonValue value) {
        params_.Set(std::move(key), std::move(value));
        return *this;
    }

    const std::string& Name() const { return name_; }
    const JsonValue& Params() const { return params_; }

private:
    std::string name_;
    JsonValue params_;
};

}  // namespace nest
