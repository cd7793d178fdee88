#pragma once

namespace nest::album_page {

/// The album sits under the top bar (30), so the counters and flying gems stay in sight.
inline constexpr int kAlbumSortOrder = 24;
/// Each tab's own screen draws its page one order above the album.
inline constexpr int kPageSortOrder = 25;
/// The page rectangle, in layout units inset from the canvas's edges (1080 across): below the tab
/// headers, above the album's bottom edge.
inline constexpr float kPageInsetLeft = 70.0f;
inline constexpr float kPageInsetRight = 70.0f;
inline constexpr float kPageInsetTop = 690.0f;
inline constexpr float kPageInsetBottom = 170.0f;

}  // namespace nest::album_page
