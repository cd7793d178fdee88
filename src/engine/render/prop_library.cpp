/*
 * Turns JSON descriptions of props into one painted mesh. PropFileReader checks the text and
 * produces a tree of PropPart with its shape meshes already built, PropLibrary keeps the tree
 * under the prop's name, and PropBuilder walks it, handing a matrix and paint down to each part.
 * Mistakes inside one file surface while it is read; a missing or circular include surfaces on the
 * walk, since reading a file does not open the props it names. After a build, the openness
 * measured for each vertex is multiplied into its alpha.
 */
#include "engine/render/prop_library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/data/json_files.h"
#include "engine/render/mesh_occlusion.h"
#include "engine/render/prop_error.h"
#include "engine/render/shapes.h"

namespace nest {

using Json = nlohmann::json;

namespace {

/// How far away a prop's parts still shade each other, in metres.
constexpr float kOcclusionReach = 0.25f;

/// A colour as a file gives it: a palette slot or a fixed sRGB colour.
struct PropPaint {
    std::string slot;  // empty: `color` is fixed
    glm::vec3 color{1.0f};
};

// One node of the tree. It may hold a shape or an include, never both, and children besides
// either; with neither it only groups its children.
struct PropPart {
    std::shared_ptr<const Mesh> shape;  // a shape part
    std::string include;                // a part that is another prop
    std::string field;                  // where the part is in its file, for errors found later
    std::vector<PropPart> children;
    glm::mat4 local{1.0f};
    std::optional<PropPaint> paint;
    // Empty means the file did not give the field and the value from around the part applies,
    // which differs from giving the default: a shade of 1 undoes a parent's 0.5.
    std::optional<float> shade, occlusion, glow;
    int count = 1;
    // Offset and turn (in degrees) from one copy to the next; copy 0 gets neither.
    glm::vec3 step{0.0f};
    glm::vec3 turn{0.0f};
    std::vector<PropPaint> colors;
    // The first entry leaves the part as it is, and ReadMirror adds to it. The part is built once
    // per mirror and copy, so four mirrors with a count of 3 make 12.
    std::vector<glm::vec3> mirrors{glm::vec3(1.0f)};
};

/// What a part hands down to its children when they name no paint of their own.
struct InheritedPaint {
    // Empty at the root. It must be set by the time a shape is appended, which ReadPart ensures by
    // refusing unpainted shapes.
    std::optional<PropPaint> paint;
    float shade = 1.0f;
    float occlusion = 1.0f;
    float glow = 0.0f;
};

// The matrix is Z * Y * X, so a point turns about x first, then y, then z. Swapping the calls
// would change the pose of any part rotated about more than one axis.
glm::mat4 EulerMatrix(glm::vec3 degrees) {
    glm::mat4 m(1.0f);
    m = glm::rotate(m, glm::radians(degrees.z), glm::vec3(0, 0, 1));
    m = glm::rotate(m, glm::radians(degrees.y), glm::vec3(0, 1, 0));
    return glm::rotate(m, glm::radians(degrees.x), glm::vec3(1, 0, 0));
}

/// Reads one prop file, failing with the file, the field and the reason at the first problem.
class PropFileReader {
public:
    explicit PropFileReader(std::string file) : file_(std::move(file)) {}

    std::vector<PropPart> Read(const std::string& text) {
        Json root;
        try {
            root = Json::parse(text);
        } catch (const Json::parse_error& e) {
            // The library's message starts with a bracketed id such as
            // "[json.exception.parse_error.101] "; skipping past the bracket and the space leaves
            // the readable part.
            const std::string what = e.what();
            Fail("", "not valid JSON (" + what.substr(what.find(']') + 2) + ")");
        }
        if (!root.is_object()) Fail("", "must be an object with \"parts\"");
        CheckKeys(root, "", {"parts", "note"});
        const Json* parts = Find(root, "parts");
        if (!parts) Fail("parts", "is missing");
        // False because nothing around the top-level parts can paint them.
        return ReadParts(*parts, "parts", false);
    }

    /// A list of parts alone, found at `at` of the file.
    std::vector<PropPart> ReadList(std::string_view text, const std::string& at) {
        // The root here is the list itself, without the object and "parts" key of a prop file.
        // With `at` as the prefix, an error in the first part reads like `at[0].radius`.
        Json list;
        try {
            list = Json::parse(text);
        } catch (const Json::parse_error& e) {
            const std::string what = e.what();
            Fail(at, "not valid JSON (" + what.substr(what.find(']') + 2) + ")");
        }
        return ReadParts(list, at, false);
    }

private:
    // Being noreturn lets callers use a pointer or optional straight after the check that calls
    // this.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw DataError(file_, field, reason);
    }

    // The top level has an empty path, so its keys get no leading dot; "parts[2]" and "radius"
    // give "parts[2].radius".
    static std::string Join(const std::string& at, const std::string& key) {
        return at.empty() ? key : at + "." + key;
    }

    // The pointer refers into `object` and lives no longer than it. A key whose value is JSON null
    // is still found, so it fails the caller's type check instead of taking the fallback.
    static const Json* Find(const Json& object, const char* key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // Refusing unknown keys makes a misspelt optional field an error; otherwise its fallback would
    // be used silently.
    void CheckKeys(const Json& object, const std::string& at,
                   std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : object.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                Fail(Join(at, key), "is not a field here");
    }

    // An empty fallback makes the field required. Both limits are inclusive, and the fallback
    // itself is not checked against them.
    float Number(const Json& object, const std::string& at, const char* key, std::optional<float> fallback,
                 float min, float max) const {
        const Json* value = Find(object, key);
        if (!value) {
            if (!fallback) Fail(Join(at, key), "is missing");
            return *fallback;
        }
        if (!value->is_number()) Fail(Join(at, key), "must be a number");
        const auto number = value->get<double>();
        // Tested as a double, before narrowing, so a value too large for a float is refused and
        // never converted.
        if (!std::isfinite(number) || number < min || number > max)
            Fail(Join(at, key), fmt::format("must be from {} to {}", min, max));
        return static_cast<float>(number);
    }

    int Integer(const Json& object, const std::string& at, const char* key, int fallback, int min,
                int max) const {
        const Json* value = Find(object, key);
        if (!value) return fallback;
        // A number written as 3.0 is stored as floating point and is refused too.
        if (!value->is_number_integer()) Fail(Join(at, key), "must be a whole number");
        // Read wider than int so that 5000000000 fails the range test instead of wrapping into it.
        const auto number = value->get<long long>();
        if (number < min || number > max) Fail(Join(at, key), fmt::format("must be from {} to {}", min, max));
        return static_cast<int>(number);
    }

    bool Bool(const Json& object, const std::string& at, const char* key, bool fallback) const {
        const Json* value = Find(object, key);
        if (!value) return fallback;
        if (!value->is_boolean()) Fail(Join(at, key), "must be true or false");
        return value->get<bool>();
    }

    // Needs exactly N numbers, and one range covers all of them; a caller whose components have
    // different limits must check further, as the lathe profile does.
    template <int N>
    glm::vec<N, float> Vector(const Json& value, const std::string& field, float min, float max) const {
        if (!value.is_array() || value.size() != N)
            Fail(field, fmt::format("must be a list of {} numbers", N));
        glm::vec<N, float> out;
        for (int i = 0; i < N; ++i) {
            if (!value[i].is_number()) Fail(field, fmt::format("must be a list of {} numbers", N));
            const auto number = value[i].get<double>();
            if (!std::isfinite(number) || number < min || number > max)
                Fail(field, fmt::format("numbers must be from {} to {}", min, max));
            out[i] = static_cast<float>(number);
        }
        return out;
    }

    glm::vec3 Vec3(const Json& object, const std::string& at, const char* key, glm::vec3 fallback, float min,
                   float max) const {
        const Json* value = Find(object, key);
        return value ? Vector<3>(*value, Join(at, key), min, max) : fallback;
    }

    // A leading '#' decides: "#ff8800" is parsed as a fixed colour, while other text, the empty
    // string included, must be a known slot.
    PropPaint Paint(const Json& value, const std::string& field) const {
        if (!value.is_string()) Fail(field, "must be \"#rrggbb\" or a palette slot name");
        const auto text = value.get<std::string>();
        if (!text.empty() && text[0] == '#') {
            const auto color = PropPalette::ParseHex(text);
            if (!color) Fail(field, "\"" + text + "\" is not a colour of the form #rrggbb");
            return {.color = *color};
        }
        if (!PropPalette::IsSlot(text)) {
            std::string slots;
            for (std::string_view slot : PropPalette::kSlots)
                slots += (slots.empty() ? "" : ", ") + std::string(slot);
            Fail(field, "\"" + text + "\" is not a palette slot (" + slots + ")");
        }
        // Keeps the slot's name and not its colour, so that one loaded definition can be built in
        // different palettes.
        return {.slot = text};
    }

    // `painted` tells whether a part around this list already supplies a colour. An empty list is
    // an error, also for "children".
    std::vector<PropPart> ReadParts(const Json& value, const std::string& at, bool painted) const {
        if (!value.is_array() || value.empty()) Fail(at, "must be a non-empty list of parts");
        std::vector<PropPart> parts;
        for (std::size_t i = 0; i < value.size(); ++i)
            parts.push_back(ReadPart(value[i], fmt::format("{}[{}]", at, i), painted));
        return parts;
    }

    // Reads the placement and paint first, then the children, then the shape or include. `painted`
    // is a copy, so a colour here counts for this part and those below it but not for its
    // siblings.
    PropPart ReadPart(const Json& object, const std::string& at, bool painted) const {
        if (!object.is_object()) Fail(at, "must be an object");
        PropPart part;
        part.field = at;
        const glm::vec3 position = Vec3(object, at, "position", glm::vec3(0.0f), -100.0f, 100.0f);
        const glm::vec3 rotation = Vec3(object, at, "rotation", glm::vec3(0.0f), -3600.0f, 3600.0f);
        const glm::vec3 scale = Vec3(object, at, "scale", glm::vec3(1.0f), 1e-3f, 1000.0f);
        // Applied from right to left: scale about the part's own origin, then rotate, then move,
        // so the position is not scaled by the part itself.
        part.local = glm::translate(glm::mat4(1.0f), position) * EulerMatrix(rotation) *
                     glm::scale(glm::mat4(1.0f), scale);
        if (const Json* color = Find(object, "color")) part.paint = Paint(*color, Join(at, "color"));
        // The key is looked up first so that an absent field stays empty. The `{}` is an empty
        // fallback, never used here.
        if (Find(object, "shade")) part.shade = Number(object, at, "shade", {}, 0.0f, 4.0f);
        if (Find(object, "occlusion")) part.occlusion = Number(object, at, "occlusion", {}, 0.0f, 1.0f);
        if (Find(object, "glow")) part.glow = Number(object, at, "glow", {}, 0.0f, 1.0f);
        painted = painted || part.paint.has_value();
        // Must come before the children are read, because repeat colours count as paint for them
        // as well.
        ReadRepeat(object, at, part);
        painted = painted || !part.colors.empty();
        ReadMirror(object, at, part);

        const Json* shape = Find(object, "shape");
        const Json* prop = Find(object, "prop");
        const Json* children = Find(object, "children");
        if (shape && prop) Fail(at, "has both \"shape\" and \"prop\"; a part is one or the other");
        if (!shape && !prop && !children) Fail(at, "needs a \"shape\", a \"prop\" or \"children\"");
        if (children) part.children = ReadParts(*children, Join(at, "children"), painted);
        if (prop) {
            CheckKeys(object, at,
                      {"prop", "children", "position", "rotation", "scale", "repeat", "mirror", "note",
                       "color", "shade", "occlusion", "glow"});
            if (!prop->is_string() || prop->get<std::string>().empty())
                Fail(Join(at, "prop"), "must be a prop's name");
            // The name is not looked up yet; PropBuilder does that. No colour is demanded either,
            // as every shape in the included file must be painted within that file. A colour given
            // here therefore reaches this part's children but not the included shapes.
            part.include = prop->get<std::string>();
            // Points at the name itself, so a later error about the include reads `parts[0].prop`.
            part.field = Join(at, "prop");
        } else if (shape) {
            // Built while reading, so bad dimensions fail at load time, and reused by each later
            // build.
            part.shape = std::make_shared<const Mesh>(ReadShape(object, at, *shape));
            if (!painted) Fail(Join(at, "color"), "is missing (here or on a part around it)");
        } else {
            CheckKeys(object, at,
                      {"children", "position", "rotation", "scale", "repeat", "mirror", "note", "color",
                       "shade", "occlusion", "glow"});
        }
        return part;
    }

    // Without "repeat" the part keeps its count of 1. The count includes the original, so 4 means
    // four copies in all, not four more.
    void ReadRepeat(const Json& object, const std::string& at, PropPart& part) const {
        const Json* repeat = Find(object, "repeat");
        if (!repeat) return;
        const std::string field = Join(at, "repeat");
        if (!repeat->is_object()) Fail(field, "must be an object with \"count\"");
        CheckKeys(*repeat, field, {"count", "step", "rotate", "colors"});
        if (!Find(*repeat, "count")) Fail(Join(field, "count"), "is missing");
        part.count = Integer(*repeat, field, "count", 1, 1, 200);
        part.step = Vec3(*repeat, field, "step", glm::vec3(0.0f), -100.0f, 100.0f);
        part.turn = Vec3(*repeat, field, "rotate", glm::vec3(0.0f), -360.0f, 360.0f);
        if (const Json* colors = Find(*repeat, "colors")) {
            const std::string colorsField = Join(field, "colors");
            if (!colors->is_array() || colors->empty())
                Fail(colorsField, "must be a non-empty list of colours");
            // The list may be shorter or longer than the count; the builder cycles through it.
            for (std::size_t i = 0; i < colors->size(); ++i)
                part.colors.push_back(Paint((*colors)[i], fmt::format("{}[{}]", colorsField, i)));
        }
    }

    void ReadMirror(const Json& object, const std::string& at, PropPart& part) const {
        const Json* mirror = Find(object, "mirror");
        if (!mirror) return;
        // A value that is not a string becomes empty text, which the next test refuses.
        const std::string text = mirror->is_string() ? mirror->get<std::string>() : "";
        if (text != "x" && text != "z" && text != "xz")
            Fail(Join(at, "mirror"), "must be \"x\", \"z\" or \"xz\"");
        // Matches "x" and "xz" alike. "x" ends with two entries; "xz" ends with four: as it is,
        // flipped in x, in z and in both.
        if (text.find('x') != std::string::npos) part.mirrors.push_back({-1, 1, 1});
        if (text == "z") part.mirrors.push_back({1, 1, -1});
        if (text == "xz") part.mirrors.insert(part.mirrors.end(), {{1, 1, -1}, {-1, 1, -1}});
    }

    // Each branch checks the keys before it reads a value, then passes the checked numbers to the
    // matching generator. Adding a field to a shape means naming it in that branch's `keys` call,
    // or files that use it are refused.
    Mesh ReadShape(const Json& object, const std::string& at, const Json& shape) const {
        const std::string shapeField = Join(at, "shape");
        if (!shape.is_string()) Fail(shapeField, "must be a shape's name");
        const auto name = shape.get<std::string>();
        // Accepts the fields common to all shape parts plus the shape's own, so "tube" on a sphere
        // is an error that names the sphere.
        const auto keys = [&](std::initializer_list<std::string_view> own) {
            std::vector<std::string_view> allowed = {"shape", "children", "position", "rotation",
                                                     "scale", "color",    "shade",    "occlusion",
                                                     "glow",  "repeat",   "mirror",   "note"};
            allowed.insert(allowed.end(), own.begin(), own.end());
            for (const auto& [key, value] : object.items())
                if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                    Fail(Join(at, key), "is not a field of a " + name);
        };
        constexpr float kBig = 100.0f, kTiny = 1e-4f;
        if (name == "roundedBox") {
            keys({"size", "radius", "segments"});
            if (!Find(object, "size")) Fail(Join(at, "size"), "is missing");
            const glm::vec3 size = Vec3(object, at, "size", {}, kTiny, kBig);
            const float radius = Number(object, at, "radius", 0.0f, 0.0f, kBig);
            // The slack allows for float rounding when the radius is exactly half a side: with
            // sides 1, 0.4 and 0.6, a radius of 0.2 passes and 0.21 fails.
            if (radius * 2.0f > std::min({size.x, size.y, size.z}) * 1.0001f)
                Fail(Join(at, "radius"), "must be at most half the smallest side");
            return shapes::RoundedBox(size, radius, Integer(object, at, "segments", 3, 1, 16));
        }
        if (name == "cylinder") {
            keys({"radius", "radiusTop", "radiusBottom", "height", "segments", "caps", "bevel",
                  "bevelSegments"});
            // Either one radius for both ends or two separate ones. With no "radius" both others
            // are required, and either may be 0, which "radius" may not.
            const bool single = Find(object, "radius") != nullptr;
            if (single && (Find(object, "radiusTop") || Find(object, "radiusBottom")))
                Fail(Join(at, "radius"), "give either \"radius\" or \"radiusTop\" and \"radiusBottom\"");
            shapes::CylinderParams params;
            params.radiusBottom = single ? Number(object, at, "radius", {}, kTiny, kBig)
                                         : Number(object, at, "radiusBottom", {}, 0.0f, kBig);
            params.radiusTop = single ? params.radiusBottom : Number(object, at, "radiusTop", {}, 0.0f, kBig);
            params.height = Number(object, at, "height", {}, kTiny, kBig);
            params.segments = Integer(object, at, "segments", 24, 3, 128);
            params.caps = Bool(object, at, "caps", true);
            params.bevel = Number(object, at, "bevel", 0.0f, 0.0f, kBig);
            params.bevelSegments = Integer(object, at, "bevelSegments", 3, 1, 16);
            return shapes::Cylinder(params);
        }
        if (name == "cone") {
            keys({"radius", "height", "segments"});
            return shapes::Cone(Number(object, at, "radius", {}, kTiny, kBig),
                                Number(object, at, "height", {}, kTiny, kBig),
                                Integer(object, at, "segments", 24, 3, 128));
        }
        if (name == "sphere") {
            keys({"radius", "segments", "bottom", "top", "sweep"});
            const float bottom = Number(object, at, "bottom", -90.0f, -90.0f, 90.0f);
            const float top = Number(object, at, "top", 90.0f, -90.0f, 90.0f);
            // Equal angles would leave no band of surface between them, so they are refused too.
            // By default the angles span -90 to 90, the full height.
            if (top <= bottom) Fail(Join(at, "top"), "must be above \"bottom\"");
            return shapes::Sphere(Number(object, at, "radius", {}, kTiny, kBig),
                                  Integer(object, at, "segments", 24, 4, 128), bottom, top,
                                  Number(object, at, "sweep", 360.0f, 1.0f, 360.0f));
        }
        if (name == "lathe") {
            keys({"profile", "segments", "sweep", "crease"});
            const Json* profile = Find(object, "profile");
            const std::string field = Join(at, "profile");
            if (!profile) Fail(field, "is missing");
            if (!profile->is_array() || profile->size() < 2)
                Fail(field, "must be a list of at least 2 [radius, height] points");
            std::vector<glm::vec2> points;
            for (std::size_t i = 0; i < profile->size(); ++i)
                points.push_back(Vector<2>((*profile)[i], fmt::format("{}[{}]", field, i), -kBig, kBig));
            // Vector's range had to admit negative heights, so the radii get their own test: [0.1,
            // -2] is fine and [-0.1, 2] is not.
            for (std::size_t i = 0; i < points.size(); ++i)
                if (points[i].x < 0.0f) Fail(fmt::format("{}[{}]", field, i), "a radius cannot be negative");
            return shapes::Lathe(points, Integer(object, at, "segments", 24, 3, 128),
                                 Number(object, at, "sweep", 360.0f, 1.0f, 360.0f),
                                 Number(object, at, "crease", shapes::kDefaultCreaseDegrees, 0.0f, 180.0f));
        }
        if (name == "torus") {
            keys({"radius", "tube", "segments", "tubeSegments", "sweep"});
            const float radius = Number(object, at, "radius", {}, kTiny, kBig);
            const float tube = Number(object, at, "tube", {}, kTiny, kBig);
            // Equality is allowed; the hole in the middle then closes to a point.
            if (tube > radius) Fail(Join(at, "tube"), "must be at most \"radius\"");
            return shapes::Torus(radius, tube, Integer(object, at, "segments", 32, 3, 128),
                                 Integer(object, at, "tubeSegments", 12, 3, 64),
                                 Number(object, at, "sweep", 360.0f, 1.0f, 360.0f));
        }
        if (name == "plane") {
            keys({"size"});
            const Json* size = Find(object, "size");
            if (!size) Fail(Join(at, "size"), "is missing");
            return shapes::Plane(Vector<2>(*size, Join(at, "size"), kTiny, kBig));
        }
        Fail(shapeField,
             "\"" + name + "\" is not a shape (roundedBox, cylinder, cone, sphere, lathe, torus, plane)");
    }

    std::string file_;
};

}  // namespace

// Declared in the header, so it has to stay outside the unnamed namespaces. The file path is kept
// for errors found after reading.
struct PropDefinition {
    std::string file;
    std::vector<PropPart> parts;
};

namespace {

/// Walks a prop's tree, appending its painted shapes to `out` (or, with no `out`, only checking
/// that every prop it includes exists and none includes itself).
class PropBuilder {
public:
    /// Null when there is no such prop.
    using Loader = std::function<const PropDefinition*(const std::string&)>;
    // `palette` may be null only when `out` is null as well, since it is used only when a shape is
    // appended. Both are borrowed and must outlive the builder.
    PropBuilder(Loader load, const PropPalette* palette, Mesh* out)
        : load_(std::move(load)), palette_(palette), out_(out) {}

    // The name stays on the stack while its parts are walked, so the stack holds just the chain of
    // props now open. Popping it afterwards lets one prop be included twice side by side.
    void Walk(const std::string& name, const PropDefinition& definition, const glm::mat4& parent,
              const InheritedPaint& paint) {
        stack_.push_back(name);
        for (const PropPart& part : definition.parts) WalkPart(definition, part, parent, paint);
        stack_.pop_back();
    }

private:
    // `paint` is a copy, so what this part changes reaches its copies and children but not the
    // parts next to it.
    void WalkPart(const PropDefinition& definition, const PropPart& part, const glm::mat4& parent,
                  InheritedPaint paint) {
        if (part.paint) paint.paint = part.paint;
        if (part.shade) paint.shade = *part.shade;
        // Occlusion multiplies down the tree, 0.5 inside 0.5 giving 0.25, whereas shade and glow
        // replace the inherited value.
        if (part.occlusion) paint.occlusion *= *part.occlusion;
        if (part.glow) paint.glow = *part.glow;
        const PropDefinition* included = nullptr;
        if (!part.include.empty()) {
            // Tested before descending, or the recursion would not end. If a includes b and b
            // includes a, the stack is a, b when b's part names a, and the error points at b's
            // file.
            if (std::find(stack_.begin(), stack_.end(), part.include) != stack_.end())
                throw DataError(definition.file, part.field, "\"" + part.include + "\" includes itself");
            // Looked up once for all copies. The pointer stays good while deeper includes load,
            // because the library's map owns each definition through a unique_ptr.
            included = load_(part.include);
            if (!included)
                throw DataError(definition.file, part.field, "there is no prop \"" + part.include + "\"");
        }
        for (const glm::vec3& mirror : part.mirrors) {
            for (int i = 0; i < part.count; ++i) {
                InheritedPaint copyPaint = paint;
                // These take precedence over the part's own colour. With 3 colours copy 4 takes
                // index 1, the second one, and the cycle starts again for each mirror.
                if (!part.colors.empty())
                    copyPaint.paint = part.colors[static_cast<std::size_t>(i) % part.colors.size()];
                const float n = static_cast<float>(i);
                // Read from right to left: the part is placed, turned about the parent's origin,
                // shifted, mirrored, then put in the parent's space. As the turn follows the
                // placement, a part set off-centre repeats around a ring. As the mirror follows
                // the step, copy 2 with a step of 0.3 in x shifts by 0.6, and its mirror image by
                // -0.6.
                const glm::mat4 m = parent * glm::scale(glm::mat4(1.0f), mirror) *
                                    glm::translate(glm::mat4(1.0f), part.step * n) *
                                    EulerMatrix(part.turn * n) * part.local;
                if (part.shape && out_) AppendShape(*part.shape, m, copyPaint);
                // The included parts are walked with their own definition and the children below
                // with this one, so each error names the file that holds the part.
                if (included) Walk(part.include, *included, m, copyPaint);
                for (const PropPart& child : part.children) WalkPart(definition, child, m, copyPaint);
            }
        }
    }

    void AppendShape(const Mesh& shape, const glm::mat4& m, const InheritedPaint& paint) {
        const PropPaint& p = *paint.paint;  // loading lets no unpainted shape through
        // Shade may go up to 4, so the result is clamped: a channel of 0.5 at shade 4 would be 2
        // and becomes 1.
        const glm::vec3 color = glm::clamp((p.slot.empty() ? p.color : palette_->Get(p.slot)) * paint.shade,
                                           glm::vec3(0.0f), glm::vec3(1.0f));
        // The shape belongs to the loaded definition and serves other copies and palettes, so a
        // copy is painted.
        Mesh painted = shape;
        painted.Paint(color, paint.occlusion, paint.glow);
        out_->Append(painted, m);
    }

    Loader load_;
    const PropPalette* palette_;
    Mesh* out_;
    std::vector<std::string> stack_;
};

}  // namespace

PropLibrary::PropLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Defined here because destroying the map's unique_ptrs needs the full PropDefinition, which the
// header only declares.
PropLibrary::~PropLibrary() = default;

std::vector<std::string> PropLibrary::Names() const {
    return JsonFileStems(folder_);
}

// Does not read the file, so true does not mean that the prop will load.
bool PropLibrary::Has(std::string_view name) const {
    return loaded_.contains(name) ||
           std::filesystem::is_regular_file(folder_ / (std::string(name) + ".json"));
}

// With no output mesh the walk only resolves includes. The first problem throws and ends the loop;
// props read before it stay cached.
void PropLibrary::LoadAll() {
    for (const std::string& name : Names()) {
        PropBuilder checker([this](const std::string& n) { return Find(n); }, nullptr, nullptr);
        checker.Walk(name, Load(name), glm::mat4(1.0f), {});
    }
}

// Builds the mesh anew on each call, while the definition and the occlusion come from the caches
// after the first.
Mesh PropLibrary::BuildProp(std::string_view name, const PropPalette& palette) {
    Mesh mesh;
    const std::string key(name);
    PropBuilder builder([this](const std::string& n) { return Find(n); }, &palette, &mesh);
    builder.Walk(key, Load(key), glm::mat4(1.0f), {});
    auto open = occlusion_.find(key);
    // Keyed by name alone. That holds because the loaded definition fixes the vertices and their
    // order, and the palette changes only colours.
    if (open == occlusion_.end())
        open = occlusion_.emplace(key, MeasureOcclusion(mesh, kOcclusionReach)).first;
    auto& vertices = mesh.Vertices();
    // Relies on one openness value per vertex, in the same order. It multiplies what is there, so
    // an alpha of 0.8 with openness 0.5 ends at 0.4.
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].color.a *= open->second[i];
    return mesh;
}

// Nothing about the list itself is cached: every call parses the text and measures the occlusion
// again. Props it includes do go through the library's cache.
Mesh PropLibrary::BuildParts(std::string_view parts, const std::string& file, const std::string& field,
                             const PropPalette& palette) {
    PropDefinition definition{file, PropFileReader(file).ReadList(parts, field)};
    Mesh mesh;
    PropBuilder builder([this](const std::string& n) { return Find(n); }, &palette, &mesh);
    // The joined name only stands for the list at the bottom of the include stack.
    builder.Walk(file + "#" + field, definition, glm::mat4(1.0f), {});
    const std::vector<float> open = MeasureOcclusion(mesh, kOcclusionReach);
    auto& vertices = mesh.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].color.a *= open[i];
    return mesh;
}

// For a prop asked for directly, where no including part can be blamed. Includes go through Find
// instead, so that the error can name the part that asked.
const PropDefinition& PropLibrary::Load(const std::string& name) {
    const PropDefinition* definition = Find(name);
    if (!definition) throw DataError((folder_ / (name + ".json")).string(), "", "there is no such prop file");
    return *definition;
}

// The returned pointer stays valid as long as the library, since entries are never removed or
// replaced. A missing file is not remembered, so a later call looks for it again.
const PropDefinition* PropLibrary::Find(const std::string& name) {
    if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    const std::filesystem::path path = folder_ / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    auto definition = std::make_unique<PropDefinition>();
    definition->file = path.string();
    // Throws on a bad file before anything is stored, so the cache holds only definitions that
    // were read to the end.
    definition->parts = PropFileReader(path.string()).Read(text.str());
    return loaded_.emplace(name, std::move(definition)).first->second.get();
}

}  // namespace nest
