#pragma once

#include <functional>
#include <string>

namespace nest {

class Object;
class Scene;

/// A recipe for a tree of objects, copied as often as needed (pool copies, cards, effects).
/// The recipe fills a fresh root object; Awake runs once it returns, so it may set fields freely.
class Template {
public:
    using Fill = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Fill fill) : name_(std::move(name)), fill_(std::move(fill)) {}

    explicit operator bool() const { return static_cast<bool>(fill_); }
    const std::string& Name() const { return name_; }
    /// Builds a copy under `parent` (null: a root of `scene`).
    Object& Instantiate(Scene& scene, Object* parent = nullptr) const;
    Object& Instantiate(Object& parent) const;

private:
    std::string name_;
    Fill fill_;
};

}  // namespace nest
