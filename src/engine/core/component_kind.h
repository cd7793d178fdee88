#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace nest {

/// One concrete component class, and which types its components can be seen as.
///
/// Component lookups ask every component of an object whether it is a T, many times a frame; a
/// dynamic_cast answers by walking the class tree and comparing type names. The answer depends on
/// the two types alone, so it is worked out once per pair and kept here.
class ComponentKind {
public:
    /// Set once the base class's empty Update (LateUpdate) has run for a component of this kind:
    /// the class has none of its own, and the frame stops calling it for any of them.
    bool inheritsUpdate = false;
    bool inheritsLateUpdate = false;

    /// Whether `component`, whose concrete class this kind is, is a T: that class, a base of it or
    /// an interface it implements.
    template <class T, class C>
    bool Is(const C& component) {
        const std::type_info* target = &typeid(T);
        for (const Answer& answer : answers_)
            if (answer.target == target) return answer.is;
        const bool is = dynamic_cast<const T*>(&component) != nullptr;
        answers_.push_back({target, is});
        return is;
    }

private:
    // Keyed by the type's record: two records for one type (across shared libraries) only cost a
    // second entry with the same answer, while two types never share one.
    struct Answer {
        const std::type_info* target;
        bool is;
    };
    std::vector<Answer> answers_;
};

/// The kinds met so far, one per concrete component class; the application's behaviours hold it.
class ComponentKinds {
public:
    /// The kind of `type`, made on first use; it lives as long as this.
    ComponentKind& Of(const std::type_info& type) { return kinds_[std::type_index(type)]; }

private:
    std::unordered_map<std::type_index, ComponentKind> kinds_;
};

}  // namespace nest
