#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Image;
class Object;
class RoundedRect;
class Text;
struct PieceData;

/// One level card of a merge chain: the level's picture (or a question mark while unseen), its
/// number, and an arrow towards the next card.
class ItemInfoWindowUI : public Component {
public:
    Handle<RoundedRect> Window;
    Handle<Image> Icon;
    Handle<Text> LevelText;
    Handle<Object> QuestionMark;
    Handle<Object> Arrow;
    glm::vec4 StartColor{1, 1, 1, 1};
    glm::vec4 HighLightColor{1, 1, 1, 1};

    /// Fills the card for the 1-based `level` of `data`. Unseen levels show a question mark unless
    /// highlighted or `overwriteShow`; a highlighted unseen level is marked seen.
    void Show(int level, const PieceData& data, bool highlighted, bool overwriteShow);
    void ShowQuestion();
};

}  // namespace nest
