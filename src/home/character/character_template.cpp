/*
 * Turns a character's JSON file into a checked definition with finished meshes, then builds live
 * objects from it as often as asked. The constructor hands the text to `CharacterReader`, which
 * fills a `CharacterDefinition` and throws `DataError` at the first problem. `Instantiate` walks
 * the groups in file order, which is why a parent must be listed before its children, then sets up
 * the face, the clips and the fidget control. It only reads the definition, so the copies share
 * its meshes while each has its own rig and animator.
 */
#include "home/character/character_template.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/json.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_error.h"
#include "engine/render/prop_library.h"
#include "engine/render/prop_palette.h"
#include "engine/tween/animator.h"
#include "home/character/animation_control.h"
#include "home/character/character_motions.h"
#include "home/character/character_rig.h"
#include "home/character/facial_expressions.h"

namespace nest {

namespace {

/// Darkness of the soft patch under a part that touches the floor.
constexpr float kContactShadow = 0.45f;
/// A part whose lowest point is this close to the floor stands on it, in metres.
constexpr float kFloorReach = 0.03f;
/// Rows and columns of the face's curved patch.
constexpr int kFaceGrid = 24;
/// How far the face stands off the head, so that the head's own facets never show through.
constexpr float kFaceLift = 0.0025f;
/// Skin and cloth take a broad, soft highlight.
constexpr float kShininess = 10.0f;
constexpr float kSpecular = 0.06f;

}  // namespace

// One body part that moves on its own. `parent` is an index into the definition's groups, lower
// than the part's own, or -1 for a part placed directly under the root. `pivot` is the joint in
// model space, not relative to the parent; `Instantiate` works out the difference.
struct CharacterGroup {
    std::string name;
    CharacterPart part = CharacterPart::Body;
    int parent = -1;
    glm::vec3 pivot{0.0f};
    /// In the part's own space, its joint at the origin.
    std::shared_ptr<const Mesh> mesh;
    // Decides whether the part gets a contact shadow.
    bool onFloor = false;
};

// The patch that carries the face picture, in the space of the part at index `group`, so that it
// moves with that part.
struct CharacterFace {
    int group = -1;
    std::shared_ptr<const Mesh> mesh;
};

// Everything one character file gives. `face` stays empty when the file has no "face" field, and
// such a model is still valid.
struct CharacterDefinition {
    std::string name;
    std::string idle;
    std::string fidget;
    std::vector<CharacterGroup> groups;
    std::optional<CharacterFace> face;
};

namespace {

/// Reads one character file, failing with the file, the field and the reason at the first problem.
class CharacterReader {
public:
    CharacterReader(std::string file, PropLibrary& props, std::filesystem::path faceFolder)
        : file_(std::move(file)), props_(props), faceFolder_(std::move(faceFolder)) {}

    CharacterDefinition Read(const std::string& text, std::string name) {
        JsonError error;
        const std::optional<JsonValue> parsed = JsonValue::Parse(text, &error);
        if (!parsed) Fail("", "not valid JSON (" + error.ToString() + ")");
        const JsonValue& root = *parsed;
        if (!root.IsObject()) Fail("", "must be an object with \"groups\"");
        CheckKeys(root, "", {"note", "idle", "fidget", "groups", "face"});

        CharacterDefinition definition;
        definition.name = std::move(name);
        definition.idle = Choice(root, "idle", CharacterMotions::kIdles);
        definition.fidget = Choice(root, "fidget", CharacterMotions::kFidgets);

        const JsonValue* groups = root.Find("groups");
        if (!groups) Fail("groups", "is missing");
        if (!groups->IsArray() || groups->Size() == 0)
            Fail("groups", "must be a non-empty list of body parts");
        // Each call sees only the parts already read, so a reference to a later part fails. This
        // order is what lets `Instantiate` create the objects in a single pass.
        for (std::size_t i = 0; i < groups->Size(); ++i)
            definition.groups.push_back(
                ReadGroup(groups->Items()[i], fmt::format("groups[{}]", i), definition));
        // Arms and legs may be left out, but not these two. `ReadFace` relies on the head being
        // there when the face names no part.
        for (std::string_view needed : {"body", "head"})
            if (FindGroup(definition, needed) < 0)
                Fail("groups", fmt::format("needs a part named \"{}\"", needed));

        // Read last, because the face may sit on any part and needs that part's pivot.
        if (const JsonValue* face = root.Find("face")) definition.face = ReadFace(*face, "face", definition);
        return definition;
    }

private:
    // Does not return, so the code after a failed check can use the value without testing it
    // again.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw DataError(file_, field, reason);
    }

    // Builds the field path shown in errors: "groups[1]" and "pivot" give "groups[1].pivot", while
    // an empty `at` gives the key alone.
    static std::string Join(const std::string& at, std::string_view key) {
        return at.empty() ? std::string(key) : at + "." + std::string(key);
    }

    // Refuses unknown keys, so that a misspelt optional field, such as "ofset" for "offset", stops
    // the load instead of quietly taking the default. "note" is allowed at each level but not
    // read, which leaves room for remarks.
    void CheckKeys(const JsonValue& object, const std::string& at,
                   std::initializer_list<std::string_view> allowed) const {
        for (const JsonValue::Member& member : object.Members())
            if (std::find(allowed.begin(), allowed.end(), member.key) == allowed.end())
                Fail(Join(at, member.key), "is not a field here");
    }

    // Requires `key` to hold one of `choices`. `CharacterMotions` plays its last motion for a name
    // it does not know, so without this check a typing error in "idle" would simply show the
    // standing idle.
    template <std::size_t N>
    std::string Choice(const JsonValue& object, const char* key,
                       const std::array<std::string_view, N>& choices) const {
        const JsonValue* value = object.Find(key);
        if (!value) Fail(key, "is missing");
        const std::string* text = value->GetString();
        if (!text || std::find(choices.begin(), choices.end(), *text) == choices.end()) {
            std::string names;
            for (std::string_view choice : choices)
                names += (names.empty() ? "" : ", ") + std::string(choice);
            Fail(key, "must be one of " + names);
        }
        return *text;
    }

    // Reads exactly N numbers, each from `min` to `max` inclusive. The fallback stands in only for
    // an absent field; one that is present but malformed still fails.
    template <int N>
    glm::vec<N, float> Vector(const JsonValue& object, const std::string& at, const char* key, float min,
                              float max, std::optional<glm::vec<N, float>> fallback = std::nullopt) const {
        const std::string field = Join(at, key);
        const JsonValue* value = object.Find(key);
        if (!value) {
            if (!fallback) Fail(field, "is missing");
            return *fallback;
        }
        if (!value->IsArray() || value->Size() != N)
            Fail(field, fmt::format("must be a list of {} numbers", N));
        glm::vec<N, float> out;
        for (int i = 0; i < N; ++i) {
            const std::optional<double> number = value->Items()[i].GetDouble();
            if (!number) Fail(field, fmt::format("must be a list of {} numbers", N));
            // The finite test is needed as well as the range, since a NaN would pass both
            // comparisons.
            if (!std::isfinite(*number) || *number < min || *number > max)
                Fail(field, fmt::format("numbers must be from {} to {}", min, max));
            out[i] = static_cast<float>(*number);
        }
        return out;
    }

    static int FindGroup(const CharacterDefinition& definition, std::string_view name) {
        for (std::size_t i = 0; i < definition.groups.size(); ++i)
            if (definition.groups[i].name == name) return static_cast<int>(i);
        return -1;
    }

    /// The index of an earlier part named by `key`.
    int EarlierGroup(const JsonValue& object, const std::string& at, const char* key,
                     const CharacterDefinition& definition) const {
        // Callers must have seen that `key` is present, as the result of `Find` is used directly.
        // The part being read is not in `definition` yet, so it cannot name itself and parents
        // cannot form a loop.
        const std::string* name = object.Find(key)->GetString();
        if (!name) Fail(Join(at, key), "must be the name of a part");
        const int index = FindGroup(definition, *name);
        if (index < 0) Fail(Join(at, key), "\"" + *name + "\" is not a part listed before this one");
        return index;
    }

    CharacterGroup ReadGroup(const JsonValue& object, const std::string& at,
                             const CharacterDefinition& definition) {
        if (!object.IsObject()) Fail(at, "must be an object");
        CheckKeys(object, at, {"name", "parent", "pivot", "parts", "mirror", "note"});
        CharacterGroup group;
        const JsonValue* name = object.Find("name");
        if (!name) Fail(Join(at, "name"), "is missing");
        const std::string* text = name->GetString();
        const auto& names = CharacterRig::kPartNames;
        const auto known = text ? std::find(names.begin(), names.end(), *text) : names.end();
        if (known == names.end()) {
            std::string list;
            for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
            Fail(Join(at, "name"), "must be one of " + list);
        }
        group.name = *text;
        // `kPartNames` follows the order of `CharacterPart`, so the position found is the enum's
        // value: "leftArm" is at index 2, which is `CharacterPart::LeftArm`. Reordering one
        // without the other would pose the wrong limbs.
        group.part = static_cast<CharacterPart>(known - names.begin());
        if (FindGroup(definition, group.name) >= 0)
            Fail(Join(at, "name"), "\"" + group.name + "\" is listed twice");

        // A mirrored part copies an earlier one, flipped left to right, so any field of its own
        // that could contradict the copy is refused.
        if (object.Find("mirror")) {
            for (const char* own : {"parts", "pivot", "parent"})
                if (object.Find(own))
                    Fail(Join(at, own),
                         "a mirrored part takes its parts, pivot and parent from the other side");
            const CharacterGroup& other = definition.groups[EarlierGroup(object, at, "mirror", definition)];
            group.parent = other.parent;
            // A left arm with its joint at (0.2, 0.6, 0) gives a right arm with its joint at
            // (-0.2, 0.6, 0).
            group.pivot = other.pivot * glm::vec3(-1.0f, 1.0f, 1.0f);
            Mesh mirrored;
            // The other mesh already has its joint at the origin, so flipping x there fits the
            // flipped pivot with no further shift.
            mirrored.Append(*other.mesh, glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)));
            group.mesh = std::make_shared<const Mesh>(std::move(mirrored));
            group.onFloor = other.onFloor;
            return group;
        }

        // With no "parent" the index stays -1 and the part goes under the root.
        if (object.Find("parent")) group.parent = EarlierGroup(object, at, "parent", definition);
        group.pivot = Vector<3>(object, at, "pivot", -10.0f, 10.0f);
        const JsonValue* parts = object.Find("parts");
        if (!parts) Fail(Join(at, "parts"), "is missing");
        PropPalette palette;
        const Mesh built = props_.BuildParts(parts->Dump(), file_, Join(at, "parts"), palette);
        // Measured before the shift to the joint, while heights still count from the model's
        // floor: a lowest point at 0.01 touches it, one at 0.05 does not. The empty mesh is ruled
        // out first, as it has no lowest point.
        group.onFloor = !built.Vertices().empty() && built.Bounds().min.y < kFloorReach;
        Mesh local;
        // Puts the joint at the origin, so that the rig's rotations turn the part about its joint.
        // With a pivot at height 0.6, a vertex at 0.5 moves to -0.1.
        local.Append(built, glm::translate(glm::mat4(1.0f), -group.pivot));
        group.mesh = std::make_shared<const Mesh>(std::move(local));
        return group;
    }

    CharacterFace ReadFace(const JsonValue& object, const std::string& at,
                           const CharacterDefinition& definition) {
        if (!object.IsObject()) Fail(at, "must be an object");
        CheckKeys(object, at, {"group", "center", "radius", "size", "offset", "color", "note"});
        CharacterFace face;
        face.group = object.Find("group") ? EarlierGroup(object, at, "group", definition)
                                          : FindGroup(definition, "head");
        const glm::vec3 center = Vector<3>(object, at, "center", -10.0f, 10.0f);
        const glm::vec3 radius = Vector<3>(object, at, "radius", 0.01f, 10.0f);
        const glm::vec2 size = Vector<2>(object, at, "size", 0.01f, 10.0f);
        const glm::vec2 offset = Vector<2>(object, at, "offset", -10.0f, 10.0f, glm::vec2(0.0f));
        const JsonValue* color = object.Find("color");
        if (!color) Fail(Join(at, "color"), "is missing");
        const std::string* hex = color->GetString();
        // A value that is not a string and a string that does not parse both leave `skin` empty,
        // so one message serves for both.
        const std::optional<glm::vec3> skin = hex ? PropPalette::ParseHex(*hex) : std::nullopt;
        if (!skin) Fail(Join(at, "color"), "must be a colour of the form #rrggbb");
        // "radius" is half the head's extent: with a radius.x of 0.2 the picture may be up to 0.4
        // wide and its centre up to 0.1 to either side. Its corners can still fall outside the
        // head's outline; `FaceMesh` leaves those cells out.
        if (size.x > radius.x * 2.0f || size.y > radius.y * 2.0f)
            Fail(Join(at, "size"), "the picture cannot be wider or taller than the head (\"radius\")");
        if (std::abs(offset.x) > radius.x * 0.5f || std::abs(offset.y) > radius.y * 0.5f)
            Fail(Join(at, "offset"), "the picture's centre must lie on the front of the head");
        // Checked at load, so that a missing picture is reported with the character file. Blink
        // pictures are optional and are looked for only in `Instantiate`.
        for (std::string_view picture : FacialExpressions::kNames) {
            const std::filesystem::path path = faceFolder_ / (std::string(picture) + ".svg");
            if (!std::filesystem::is_regular_file(path)) Fail(at, "needs the face picture " + path.string());
        }
        // The centre is given in model space, but the patch hangs from the part's object, whose
        // origin is its pivot.
        face.mesh = std::make_shared<const Mesh>(
            FaceMesh(center - definition.groups[face.group].pivot, radius, size, offset, *skin));
        return face;
    }

    /// The front of the head's ellipsoid under the picture's rectangle, a little off the surface,
    /// with uv across the rectangle (v downwards).
    static Mesh FaceMesh(glm::vec3 center, glm::vec3 radius, glm::vec2 size, glm::vec2 offset,
                         glm::vec3 skin) {
        Mesh mesh;
        // 24 cells in a row need 25 vertices, as neighbours share their edges.
        constexpr int kSide = kFaceGrid + 1;
        std::vector<bool> inside(kSide * kSide);
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const glm::vec2 uv(static_cast<float>(column) / kFaceGrid,
                                   static_cast<float>(row) / kFaceGrid);
                const float x = offset.x + (uv.x - 0.5f) * size.x;
                // v runs down while y runs up: for a height of 0.2 and no offset, v = 0 gives y =
                // 0.1 and v = 1 gives y = -0.1.
                const float y = offset.y + (0.5f - uv.y) * size.y;
                // The squared distance from the centre as seen from the front, scaled so that the
                // outline is at 1. With a radius.x of 0.2, the point x = 0.1, y = 0 gives 0.25,
                // and its depth is then about 0.87 of radius.z.
                const float across = (x / radius.x) * (x / radius.x) + (y / radius.y) * (y / radius.y);
                // Stops just short of the outline, where the surface turns edge-on to the front.
                inside[row * kSide + column] = across < 0.985f;
                // Beyond the outline the root's argument would be negative, so it is held at 0.
                // Those vertices are still added, because the triangle indices count on a full
                // grid.
                const float z = radius.z * std::sqrt(std::max(0.0f, 1.0f - across));
                // Dividing by the squared radii gives the ellipsoid's true normal; the plain
                // direction from the centre would be right only for a sphere. The vector has some
                // length at every grid point, since z is 0 only where x or y is not.
                const glm::vec3 normal = glm::normalize(glm::vec3(x, y, z) / (radius * radius));
                MeshVertex vertex;
                vertex.position = center + glm::vec3(x, y, z) + normal * kFaceLift;
                vertex.normal = normal;
                vertex.color = glm::vec4(skin, 1.0f);
                vertex.uv = uv;
                mesh.AddVertex(vertex);
            }
        }
        const auto at = [](int row, int column) { return static_cast<std::uint32_t>(row * kSide + column); };
        for (int row = 0; row < kFaceGrid; ++row) {
            for (int column = 0; column < kFaceGrid; ++column) {
                // Rows run downwards, so a is the cell's top left corner, b the bottom left, c the
                // bottom right and d the top right.
                const std::uint32_t a = at(row, column), b = at(row + 1, column), c = at(row + 1, column + 1),
                                    d = at(row, column + 1);
                // One corner outside drops the whole cell, so no triangle reaches a vertex whose
                // depth was held at 0.
                if (!inside[a] || !inside[b] || !inside[c] || !inside[d]) continue;
                // Counter-clockwise seen from the front (+z): down the left edge, then across.
                mesh.AddTriangle(a, b, c);
                mesh.AddTriangle(a, c, d);
            }
        }
        return mesh;
    }

    std::string file_;
    PropLibrary& props_;
    std::filesystem::path faceFolder_;
};

}  // namespace

CharacterTemplate::CharacterTemplate(const std::filesystem::path& file, PropLibrary& props,
                                     const std::filesystem::path& faceFolder) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string(), "", "there is no such character file");
    std::stringstream text;
    text << in.rdbuf();
    // The model takes its name from the file, not from a field: `baby.json` gives "baby".
    definition_ = std::make_unique<CharacterDefinition>(
        CharacterReader(file.string(), props, faceFolder).Read(text.str(), file.stem().string()));
}

// The destructor and the moves are defined here because `CharacterDefinition` is complete only in
// this file, and a unique_ptr needs the full type to destroy it. A moved-from template has no
// definition, so it may only be destroyed or assigned to.
CharacterTemplate::~CharacterTemplate() = default;
CharacterTemplate::CharacterTemplate(CharacterTemplate&&) noexcept = default;
CharacterTemplate& CharacterTemplate::operator=(CharacterTemplate&&) noexcept = default;

const std::string& CharacterTemplate::Name() const {
    return definition_->name;
}

bool CharacterTemplate::HasFace() const {
    return definition_->face.has_value();
}

Object& CharacterTemplate::Instantiate(Object& parent) const {
    const CharacterDefinition& d = *definition_;
    App& app = parent.GetScene().GetApp();
    ConstructionScope scope(app);
    Object& root = parent.CreateChild(d.name);
    auto& rig = root.AddComponent<CharacterRig>();

    // Runs parallel to `d.groups`, so a group's `parent` index finds its object here.
    std::vector<Object*> parts;
    for (const CharacterGroup& group : d.groups) {
        Object& host = group.parent < 0 ? root : *parts[group.parent];
        Object& part = host.CreateChild(group.name);
        // Pivots are in model space but a local position counts from the parent's joint: an arm at
        // height 0.6 on a body with its pivot at 0.25 gets 0.35.
        const glm::vec3 joint = group.parent < 0 ? glm::vec3(0.0f) : d.groups[group.parent].pivot;
        part.GetTransform().localPosition = group.pivot - joint;
        auto& renderer = part.AddComponent<MeshRenderer>();
        renderer.mesh = group.mesh;
        renderer.contactShadow = group.onFloor ? kContactShadow : 0.0f;
        renderer.material.shininess = kShininess;
        renderer.material.specular = kSpecular;
        // Must come after the position is set, because the rig takes the pose it finds as the rest
        // pose and works from it each frame.
        rig.SetPart(group.part, part.GetTransform());
        parts.push_back(&part);
    }

    // Added even without a face, so that each character's root has the component; its lists then
    // stay empty.
    auto& faces = root.AddComponent<FacialExpressions>();
    if (d.face) {
        Object& face = parts[d.face->group]->CreateChild("Face");
        auto& renderer = face.AddComponent<MeshRenderer>();
        renderer.mesh = d.face->mesh;
        renderer.castShadows = false;
        renderer.material.shininess = kShininess;
        renderer.material.specular = kSpecular;
        faces.Renderer = renderer;
        Assets& assets = app.GetAssets();
        for (std::string_view name : FacialExpressions::kNames) {
            const std::string picture = "faces/" + std::string(name);
            faces.Textures.push_back(&assets.GetSprite(picture, kFacePixels));
            // A missing blink picture takes a null entry, which keeps both lists in the order of
            // `kNames` with the same index for the same expression.
            faces.BlinkTextures.push_back(assets.HasSprite(picture + "_blink")
                                              ? &assets.GetSprite(picture + "_blink", kFacePixels)
                                              : nullptr);
        }
        faces.ChangeExpression(Expressions::Smile);
    }

    auto& animator = root.AddComponent<Animator>();
    // The clips write to `rig` by reference, so they are made for each copy and must not outlive
    // its rig. The fidget is given the idle's name too, so that it can start and end in that
    // idle's first pose.
    animator.AddClip(CharacterMotions::Idle(d.idle, rig))
        .AddClip(CharacterMotions::Fidget(d.fidget, d.idle, rig))
        .OnTrigger("", std::string(AnimationControl::kFidgetTrigger),
                   std::string(CharacterMotions::kFidgetClip))
        .AfterEnd(std::string(CharacterMotions::kFidgetClip), std::string(CharacterMotions::kIdleClip));
    // Comes after the animator, which its `Awake` looks up on this object. Its own list is left
    // empty, so `PlayFidget` uses that animator.
    root.AddComponent<AnimationControl>();
    return root;
}

}  // namespace nest
