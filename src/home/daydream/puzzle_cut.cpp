#include "home/daydream/puzzle_cut.h"

#include <algorithm>
#include <array>

#include "engine/data/random.h"
#include "home/daydream/day_dream_data.h"

namespace nest {

namespace {

/// Points per curve of a tab: enough for a smooth rim at the largest size a piece is drawn.
constexpr int kCurveSteps = 14;
/// A tab's reach and the room kept for it, in shares of the shorter side of a cell.
constexpr float kTabReach = 0.23f;
constexpr float kMarginShare = 0.28f;
/// How far a tab may stray from the middle of its edge (share of the edge) and grow or shrink.
constexpr float kCentreJitter = 0.06f;
constexpr float kSizeJitter = 0.1f;

struct Cubic {
    glm::vec2 c1, c2, end;
};

/// One tab from its left foot to its right foot, about its middle, in shares of a cell's shorter
/// side: along the edge and out of it. The neck narrows before the round head bulges wider.
constexpr glm::vec2 kTabStart{-0.12f, 0.0f};
constexpr std::array<Cubic, 4> kTab{{
    {{-0.09f, 0.0f}, {-0.06f, 0.04f}, {-0.09f, 0.07f}},
    {{-0.13f, 0.12f}, {-0.15f, kTabReach}, {0.0f, kTabReach}},
    {{0.15f, kTabReach}, {0.13f, 0.12f}, {0.09f, 0.07f}},
    {{0.06f, 0.04f}, {0.09f, 0.0f}, {0.12f, 0.0f}},
}};

glm::vec2 Bezier(glm::vec2 p0, const Cubic& c, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * c.c1 + 3 * u * t * t * c.c2 + t * t * t * c.end;
}

/// An edge from `from` to `to`; `side` +1 puts the tab to the left of the direction of travel
/// (seen with y down: towards -normal), -1 to the right, 0 leaves it straight.
std::vector<glm::vec2> Edge(glm::vec2 from, glm::vec2 to, int side, float unit, Random& random) {
    std::vector<glm::vec2> points{from};
    if (side == 0) {
        points.push_back(to);
        return points;
    }
    const glm::vec2 along = to - from;
    const glm::vec2 dir = glm::normalize(along);
    const glm::vec2 out = glm::vec2(dir.y, -dir.x) * static_cast<float>(side);
    const float centre = 0.5f + random.Range(-kCentreJitter, kCentreJitter);
    const float scale = unit * (1 + random.Range(-kSizeJitter, kSizeJitter));
    const glm::vec2 middle = from + along * centre;
    auto place = [&](glm::vec2 p) { return middle + dir * (p.x * scale) + out * (p.y * scale); };
    glm::vec2 last = kTabStart;
    points.push_back(place(last));
    for (const Cubic& curve : kTab) {
        for (int step = 1; step <= kCurveSteps; ++step)
            points.push_back(place(Bezier(last, curve, static_cast<float>(step) / kCurveSteps)));
        last = curve.end;
    }
    points.push_back(to);
    return points;
}

void AppendForward(std::vector<glm::vec2>& outline, const std::vector<glm::vec2>& edge) {
    outline.insert(outline.end(), edge.begin(), edge.end() - 1);
}
void AppendBackward(std::vector<glm::vec2>& outline, const std::vector<glm::vec2>& edge) {
    outline.insert(outline.end(), edge.rbegin(), edge.rend() - 1);
}

}  // namespace

PuzzleCut PuzzleCut::Make(int size, std::uint64_t seed, glm::vec2 picture) {
    PuzzleCut cut;
    const auto [cols, rows] = daydream_data::GridOf(size);
    if (cols == 0) return cut;
    cut.cols = cols;
    cut.rows = rows;
    cut.picture = picture;
    cut.cell = picture / glm::vec2(cols, rows);
    const float unit = std::min(cut.cell.x, cut.cell.y);
    cut.margin = unit * kMarginShare;
    Random random(seed + 1);  // seed 0 would draw from the device

    auto corner = [&](int c, int r) { return glm::vec2(c, r) * cut.cell; };
    auto side = [&random] { return random.Chance(0.5f) ? 1 : -1; };
    // horizontal[r][c]: the edge along the top of row r, left to right; vertical[r][c]: the edge
    // along the left of column c, top to bottom.
    std::vector<std::vector<std::vector<glm::vec2>>> horizontal(rows + 1), vertical(rows);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int tab = r == 0 || r == rows ? 0 : side();
            horizontal[r].push_back(Edge(corner(c, r), corner(c + 1, r), tab, unit, random));
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const int tab = c == 0 || c == cols ? 0 : side();
            vertical[r].push_back(Edge(corner(c, r), corner(c, r + 1), tab, unit, random));
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::vector<glm::vec2> outline;
            AppendForward(outline, horizontal[r][c]);
            AppendForward(outline, vertical[r][c + 1]);
            AppendBackward(outline, horizontal[r + 1][c]);
            AppendBackward(outline, vertical[r][c]);
            cut.outlines.push_back(std::move(outline));
        }
    return cut;
}

glm::vec4 PuzzleCut::CellRect(int piece) const {
    const glm::vec2 at = glm::vec2(piece % cols, piece / cols) * cell;
    return {at, at + cell};
}

glm::vec4 PuzzleCut::PieceRect(int piece) const {
    const glm::vec4 rect = CellRect(piece);
    return rect + glm::vec4(-margin, -margin, margin, margin);
}

glm::vec2 PuzzleCut::CellCentre(int piece) const {
    const glm::vec4 rect = CellRect(piece);
    return (glm::vec2(rect.x, rect.y) + glm::vec2(rect.z, rect.w)) * 0.5f;
}

bool InsideOutline(const std::vector<glm::vec2>& outline, glm::vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace nest
