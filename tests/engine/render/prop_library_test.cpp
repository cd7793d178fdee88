/*
 * Builds meshes from prop descriptions in JSON and checks their size, colours and triangle counts,
 * or the error that a bad description raises. Most tests write small files to a temporary folder
 * and open a library on it; one goes through the props shipped with the source. Files have to be
 * written before the library that reads them is made. Colours are compared exactly, so the
 * expected values are chosen or computed to match to the last bit.
 */
#include "engine/render/prop_library.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/render/prop_error.h"
#include "engine/render/shapes.h"

namespace nest {
namespace {

/// A prop folder of its own for each test.
class PropLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/nest-props-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // library looks for it.
        std::ofstream(folder_ / (name + ".json")) << text;
    }
    // Errors are compared with this string, so it must spell the path just as the library does,
    // from the same folder.
    std::string PathOf(const std::string& name) const { return (folder_ / (name + ".json")).string(); }

    std::filesystem::path folder_;
};

// Collects the distinct colours of a mesh. Alpha is left out because it holds the shade of
// creases, which would otherwise turn one paint into many colours.
std::set<glm::vec3, bool (*)(const glm::vec3&, const glm::vec3&)> Colors(const Mesh& mesh) {
    std::set<glm::vec3, bool (*)(const glm::vec3&, const glm::vec3&)> colors(
        [](const glm::vec3& a, const glm::vec3& b) {
            // glm vectors have no less-than operator, so the set orders them by x, then y, then z.
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        });
    for (const MeshVertex& v : mesh.Vertices()) colors.insert(glm::vec3(v.color));
    return colors;
}

/// Taller than any room's walls, for the garden's tree; a prop beyond it is a slip of units.
constexpr float kTallestProp = 3.5f;

TEST(PropSamples, EveryShippedPropLoadsAndStandsOnTheFloor) {
    PropLibrary library(NEST_SOURCE_DATA_DIR "/props");
    ASSERT_NO_THROW(library.LoadAll());
    const std::vector<std::string> names = library.Names();
    for (const char* expected : {"cot", "armchair", "floor_lamp", "bookcase", "rug", "potted_plant"})
        EXPECT_TRUE(library.Has(expected)) << expected;
    const PropPalette palette;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Mesh mesh = library.BuildProp(name, palette);
        // An assertion rather than an expectation: the checks below mean little for a nearly empty
        // mesh. It ends the whole test, so props later in the list are then not looked at.
        ASSERT_GT(mesh.TriangleCount(), 100u);
        const MeshBounds b = mesh.Bounds();
        EXPECT_NEAR(b.min.y, 0.0f, 0.01f);
        // The middle may be off by a tenth of the width and a little more: a prop 1 wide may be
        // 0.11 to one side.
        EXPECT_LT(std::abs(b.Center().x), 0.1f * b.Size().x + 0.01f);
        EXPECT_LT(b.Size().y, kTallestProp);
        // Detailed enough to tell apart: several different colours, and some creases in shade.
        EXPECT_GE(Colors(mesh).size(), 2u);
        float darkest = 1.0f;
        // Alpha 1 is unshaded, so at least one vertex has to fall below 0.8 for the prop to count
        // as having creases.
        for (const MeshVertex& v : mesh.Vertices()) darkest = std::min(darkest, v.color.a);
        EXPECT_LT(darkest, 0.8f);
    }
}

// A named slot takes its colour from the palette given to the build, a hex colour stays as
// written, and shade scales the result.
TEST_F(PropLibraryTest, FillsPaletteSlotsAndKeepsFixedColours) {
    Write("stool", R"({"parts": [
        {"shape": "cylinder", "radius": 0.2, "height": 0.05, "position": [0, 0.45, 0], "color": "wood"},
        {"shape": "cylinder", "radius": 0.02, "height": 0.45, "position": [0.12, 0.225, 0], "color": "#204060",
         "mirror": "x"},
        {"shape": "sphere", "radius": 0.05, "position": [0, 0.5, 0], "color": "accent", "shade": 0.5}
    ]})");
    PropLibrary library(folder_);
    PropPalette palette;
    ASSERT_TRUE(palette.Set("wood", {0.5f, 0.25f, 0.125f}));
    ASSERT_TRUE(palette.Set("accent", {0.8f, 0.6f, 0.4f}));
    const auto colors = Colors(library.BuildProp("stool", palette));
    // Wood, the fixed blue and the shaded accent. The mirrored leg repeats the blue and adds no
    // colour of its own.
    EXPECT_EQ(colors.size(), 3u);
    EXPECT_TRUE(colors.contains({0.5f, 0.25f, 0.125f}));
    EXPECT_TRUE(colors.contains(glm::vec3(0x20, 0x40, 0x60) / 255.0f));
    // Accent times shade: 0.8, 0.6 and 0.4 halved. Halving a float is exact, so the lookup can ask
    // for equal values.
    EXPECT_TRUE(colors.contains({0.4f, 0.3f, 0.2f}));

    // The same library builds again with another palette, so paint from the first build must not
    // stick to the prop.
    PropPalette other;
    other.Set("wood", {0.1f, 0.9f, 0.1f});
    EXPECT_TRUE(Colors(library.BuildProp("stool", other)).contains({0.1f, 0.9f, 0.1f}));
}

// Puts one prop inside another in each supported way, then checks by count and bounds that every
// copy landed where it should.
TEST_F(PropLibraryTest, NestsPropsGroupsRepeatsAndMirrors) {
    Write(
        "knob",
        R"({"parts": [{"shape": "sphere", "radius": 0.1, "segments": 8, "position": [0, 0.1, 0], "color": "metal"}]})");
    Write("bar", R"({"parts": [
        {"color": "wood", "position": [0, 1, 0], "children": [
            {"shape": "roundedBox", "size": [1, 0.1, 0.1], "radius": 0.02},
            {"prop": "knob", "position": [0.5, 0, 0], "scale": [0.5, 0.5, 0.5], "mirror": "x"}
        ]},
        {"prop": "knob", "position": [-2, 0, 0], "repeat": {"count": 3, "step": [1, 0, 0]}}
    ]})");
    PropLibrary library(folder_);
    const PropPalette palette;
    const Mesh knob = library.BuildProp("knob", palette);
    const Mesh bar = library.BuildProp("bar", palette);
    // One box and five knobs: two mirrored at the bar's ends, three repeated beside it.
    EXPECT_EQ(bar.TriangleCount(),
              shapes::RoundedBox({1, 0.1f, 0.1f}, 0.02f, 3).TriangleCount() + 5 * knob.TriangleCount());
    const MeshBounds b = bar.Bounds();
    // The repeated knobs stand at x -2, -1 and 0, each with radius 0.1, so the leftmost point is
    // -2 - 0.1.
    EXPECT_NEAR(b.min.x, -2.1f, 1e-4f);  // the first repeated knob
    // The knob at 0.5 is scaled by half, so its radius is 0.05.
    EXPECT_NEAR(b.max.x, 0.55f, 1e-4f);  // a half-size knob at the bar's end
    // The knob's top is at 0.2 in its own file, which is halved to 0.1 and lifted by the group's
    // 1. The box reaches only 1.05.
    EXPECT_NEAR(b.max.y, 1.1f, 1e-4f);   // the group's lift reaches its children
    // The group's wood colours the box but does not replace the metal of the knobs inside it.
    EXPECT_EQ(Colors(bar).size(), 2u);   // the knobs keep their own paint
}

// Colour and glow pass from a group to its children one by one, and a child's own value wins. A
// glow of 0 counts as a value, not as left out.
TEST_F(PropLibraryTest, ChildrenInheritPaintTheyDoNotName) {
    Write("lamp", R"({"parts": [{"color": "glow", "glow": 0.5, "children": [
        {"shape": "sphere", "radius": 0.1},
        {"shape": "sphere", "radius": 0.1, "position": [1, 0, 0], "color": "#ff0000", "glow": 0}
    ]}]})");
    PropLibrary library(folder_);
    const PropPalette palette;
    const Mesh mesh = library.BuildProp("lamp", palette);
    for (const MeshVertex& v : mesh.Vertices()) {
        // The spheres have radius 0.1 and centres at x 0 and 1, so 0.5 separates their vertices
        // cleanly.
        if (v.position.x > 0.5f) {
            EXPECT_EQ(glm::vec3(v.color), glm::vec3(1, 0, 0));
            EXPECT_EQ(v.glow, 0.0f);
        } else {
            EXPECT_EQ(glm::vec3(v.color), palette.Get("glow"));
            EXPECT_EQ(v.glow, 0.5f);
        }
    }
}

// One broken description and the error expected for it. The field is a path with indices from 0,
// and is empty when the fault concerns the file as a whole.
struct BadProp {
    const char* text;
    const char* field;
    const char* reason;  // part of it
};

TEST_F(PropLibraryTest, ReportsEveryBadFileWithItsPathFieldAndReason) {
    // Each entry should have just the one fault it names, or another error could be raised first.
    // A box side of 0.2, for instance, allows a radius of at most 0.1, so 0.2 is refused. The
    // entry with repeat colours has no plain colour, yet the error must point at the second repeat
    // colour.
    const BadProp cases[] = {
        {R"({"parts": [)", "", "not valid JSON"},
        {R"([1, 2])", "", "must be an object"},
        {R"({"part": []})", "part", "is not a field"},
        {R"({})", "parts", "is missing"},
        {R"({"parts": []})", "parts", "non-empty list"},
        {R"({"parts": [{"shape": "blob", "color": "wood"}]})", "parts[0].shape", "\"blob\" is not a shape"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "colour": "wood"}]})", "parts[0].colour",
         "is not a field"},
        {R"({"parts": [{"shape": "sphere", "radius": 1}]})", "parts[0].color", "is missing"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "color": "teak"}]})", "parts[0].color",
         "\"teak\" is not a palette slot"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "color": "#12345"}]})", "parts[0].color", "#rrggbb"},
        {R"({"parts": [{"shape": "sphere", "color": "wood"}]})", "parts[0].radius", "is missing"},
        {R"({"parts": [{"shape": "sphere", "radius": -1, "color": "wood"}]})", "parts[0].radius",
         "must be from"},
        {R"({"parts": [{"shape": "sphere", "radius": "big", "color": "wood"}]})", "parts[0].radius",
         "must be a number"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "segments": 2.5, "color": "wood"}]})",
         "parts[0].segments", "whole number"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "segments": 1000, "color": "wood"}]})",
         "parts[0].segments", "must be from 4 to 128"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "bottom": 10, "top": 0, "color": "wood"}]})",
         "parts[0].top", "above"},
        {R"({"parts": [{"shape": "roundedBox", "size": [1, 2], "color": "wood"}]})", "parts[0].size",
         "list of 3 numbers"},
        {R"({"parts": [{"shape": "roundedBox", "size": [1, 1, 0.2], "radius": 0.2, "color": "wood"}]})",
         "parts[0].radius", "half the smallest side"},
        {R"({"parts": [{"shape": "cylinder", "radius": 1, "radiusTop": 1, "height": 1, "color": "wood"}]})",
         "parts[0].radius", "either"},
        {R"({"parts": [{"shape": "torus", "radius": 0.1, "tube": 0.2, "color": "wood"}]})", "parts[0].tube",
         "at most"},
        {R"({"parts": [{"shape": "lathe", "profile": [[0, 0], [-1, 1]], "color": "wood"}]})",
         "parts[0].profile[1]", "negative"},
        {R"({"parts": [{"shape": "lathe", "profile": [[0, 0]], "color": "wood"}]})", "parts[0].profile",
         "at least 2"},
        {R"({"parts": [{"shape": "plane", "size": [1, 1], "radius": 1, "color": "wood"}]})",
         "parts[0].radius", "is not a field of a plane"},
        {R"({"parts": [{"position": [0, 0, 0]}]})", "parts[0]", "needs a \"shape\""},
        {R"({"parts": [{"shape": "sphere", "prop": "cot", "radius": 1}]})", "parts[0]", "both"},
        {R"({"parts": [{"color": "wood", "children": [{"shape": "sphere", "radius": 1, "rotation": [0, 0]}]}]})",
         "parts[0].children[0].rotation", "list of 3 numbers"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "color": "wood", "repeat": {"step": [1, 0, 0]}}]})",
         "parts[0].repeat.count", "is missing"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "repeat": {"count": 2, "colors": ["wood", "mud"]}}]})",
         "parts[0].repeat.colors[1]", "\"mud\" is not a palette slot"},
        {R"({"parts": [{"shape": "sphere", "radius": 1, "color": "wood", "mirror": "y"}]})",
         "parts[0].mirror", "\"x\", \"z\" or \"xz\""},
        {R"({"parts": [{"prop": "nowhere"}]})", "parts[0].prop", "there is no prop \"nowhere\""},
        {R"({"parts": [{"prop": "bad"}]})", "parts[0].prop", "includes itself"},
    };
    for (const BadProp& c : cases) {
        SCOPED_TRACE(c.text);
        // The name matters: the last case includes "bad" and so refers to itself. Each pass
        // overwrites the file of the one before.
        Write("bad", c.text);
        // A new library for each case, so nothing read from the previous text can be reused.
        PropLibrary library(folder_);
        try {
            library.BuildProp("bad", PropPalette());
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), PathOf("bad"));
            EXPECT_EQ(e.Field(), c.field);
            // Only part of the reason is compared, so the wording around it can change without
            // touching the table.
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(PathOf("bad")), std::string::npos);
        }
    }
}

// The error must name the file that holds the fault, not the one that includes it, whichever of
// the two is loaded first.
TEST_F(PropLibraryTest, StartUpCheckFindsABadPropAnotherIncludes) {
    Write("good", R"({"parts": [{"prop": "broken"}]})");
    Write("broken", R"({"parts": [{"shape": "cone", "radius": 1, "height": 0, "color": "wood"}]})");
    PropLibrary library(folder_);
    try {
        library.LoadAll();
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), PathOf("broken"));
        EXPECT_EQ(e.Field(), "parts[0].height");
    }
    // A name with no file behind it raises the same error type rather than giving an empty mesh.
    EXPECT_THROW(library.BuildProp("missing", PropPalette()), DataError);
}

TEST(PropPalette, ParsesOnlyFullHexColours) {
    // 0x80 is 128, so the middle channel is 128 / 255, slightly more than a half.
    EXPECT_EQ(PropPalette::ParseHex("#ff8000"), glm::vec3(1.0f, 128 / 255.0f, 0.0f));
    for (const char* bad : {"ff8000", "#ff800", "#ff80001", "#gg8000", ""})
        EXPECT_FALSE(PropPalette::ParseHex(bad)) << bad;
    PropPalette palette;
    // The palette has a fixed set of slots; an unknown name is reported by the return value and
    // not added.
    EXPECT_FALSE(palette.Set("teak", {1, 1, 1}));
}

}  // namespace
}  // namespace nest
