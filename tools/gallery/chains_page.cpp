/*
 * Draws the merge chains as sheets of cards, to check pictures, names and layout by eye. Sheets()
 * fixes which chains share a sheet; BuildChainsPage stacks one band per chain, and BuildCard lays
 * that band's cards out in lines of five. ChainHeight and BuildCard use the same constants, so the
 * space reserved for a band matches what is drawn in it. Mistakes in the table or the catalogue
 * are logged, and the page is still drawn.
 */
#include "tools/gallery/chains_page.h"

#include <fmt/format.h>

#include <set>
#include <vector>

#include "board/merge/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"

namespace nest {

namespace {

constexpr float kWidth = 1080;
// The 16:9 screen is the shorter one: every sheet fits its 1920 units.
constexpr float kSheetHeight = 1920;
constexpr float kMargin = 18;
// Five cards a line leave a name the width of "Skateboard" at the smallest text size.
constexpr int kCardsPerLine = 5;
constexpr float kCardWidth = (kWidth - 2 * kMargin) / kCardsPerLine;
constexpr float kCardGap = 8;
constexpr float kPicture = 96;
constexpr float kPictureTop = 8;
constexpr float kLevelHeight = 40;
// Three lines of the smallest text: "Golden / Rainbow / Tub" needs them all.
constexpr float kNameHeight = 114;
// 8 + 96 + 40 + 114 + 6 + 8 = 272 units a line. The 6 is the space under the name, and the last 8
// is the gap between lines, which BuildCard takes off again.
constexpr float kLineHeight = kPictureTop + kPicture + kLevelHeight + kNameHeight + 6 + kCardGap;
constexpr float kHeaderHeight = 50;
constexpr float kChainGap = 8;

// Sheets of related chains, each short enough for the 16:9 screen: a chain of eleven cards takes
// three lines, one of six to ten two, one of five or fewer one.
const std::vector<std::vector<MergeType>>& Sheets() {
    static const std::vector<std::vector<MergeType>> sheets = {
        {MergeType::CoolerItem, MergeType::BoxItem},
        {MergeType::PresentItem, MergeType::StrollerItem, MergeType::KeyItem},
        {MergeType::CleanerItem, MergeType::FitnessItem, MergeType::TrapItem},
        {MergeType::ScienceItem, MergeType::MedicineItem, MergeType::TrashItem},
        {MergeType::StrollerItemRare, MergeType::CoolerItemRare},
        {MergeType::CleanerItemRare, MergeType::BoxItemRare},
        {MergeType::PresentItemRare, MergeType::FitnessItemRare, MergeType::ScienceItemRare},
        {MergeType::PizzaItem, MergeType::SeasonalItem, MergeType::SeasonalGen},
        {MergeType::DuplicateItemBooster, MergeType::GeneratorRefillBooster, MergeType::SplitBooster},
        {MergeType::CoolerGen, MergeType::BoxGen, MergeType::StrollerGen},
        {MergeType::PresentGen, MergeType::CleanerGen, MergeType::FitnessGen},
        {MergeType::ScienceGen, MergeType::HouseGen, MergeType::KeyGen},
        {MergeType::TrashGen, MergeType::TokenGen, MergeType::EventToken},
        {MergeType::Coins, MergeType::Gems, MergeType::Energy, MergeType::TreasureTutorial},
        {MergeType::TreasureWoodenChest, MergeType::TreasureFancy, MergeType::TreasureJar},
        {MergeType::TreasureEvent, MergeType::TreasureHA},
    };
    return sheets;
}

/// One card: what a level looks like, its shown number and its name.
struct Card {
    // Sprite name handed to AddPicture.
    std::string picture;
    std::string level;
    std::string name;
};

// Gives one card per level in order, and a second, "open" card right after each treasure level.
// Three treasure levels therefore make six cards and need two lines.
std::vector<Card> Cards(const PieceData& piece) {
    std::vector<Card> cards;
    for (std::size_t level = 0; level < piece.Info.size(); ++level) {
        const PieceInfo& info = piece.Info[level];
        const std::string shown = fmt::format("Lv {}", level + 1);
        cards.push_back({info.Icon, shown, Strings::Get(info.Name)});
        if (info.IsTreasure)
            cards.push_back({info.TreasureOpenSprite, shown + " open", Strings::Get(info.Name)});
    }
    return cards;
}

float ChainHeight(const PieceData& piece) {
    // Counts cards rather than levels, because treasures make two each. The division rounds up: 11
    // cards give 15 / 5 = 3 lines, and the band is then 50 + 3 * 272 + 8 = 874 high.
    const int lines = (static_cast<int>(Cards(piece).size()) + kCardsPerLine - 1) / kCardsPerLine;
    return kHeaderHeight + lines * kLineHeight + kChainGap;
}

// `index` is the card's place in its chain, and `top` the distance from the band's top to the
// first line.
void BuildCard(RectTransform& band, const Card& card, int index, float top) {
    const Theme& theme = Theme::Get();
    const float width = kCardWidth - kCardGap;
    RectTransform& rect = AddUiChild(band, "Level", {width, kLineHeight - kCardGap});
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    const int column = index % kCardsPerLine;
    const int line = index / kCardsPerLine;
    rect.anchoredPosition = {kMargin + (column + 0.5f) * kCardWidth, -top - (line + 0.5f) * kLineHeight};
    AddShape(rect, theme.colors.creamShade, 18, 3, theme.colors.creamLine);

    RectTransform& picture = AddUiChild(rect, "Picture", {kPicture, kPicture});
    picture.anchorMin = picture.anchorMax = {0.5f, 1.0f};
    picture.anchoredPosition = {0, -kPictureTop - kPicture * 0.5f};
    AddPicture(picture, card.picture, kPicture);

    // The text stays clear of the card's rounded border.
    const float textWidth = width - 14;
    // Distance already used from the card's top: 104 below the picture and 144 below the level.
    // The name then ends at 258, 6 units above the card's lower edge at 264.
    float y = kPictureTop + kPicture;
    Handle<Text> level = BuildBodyText(rect, card.level, {textWidth, kLevelHeight});
    level->Rect().anchorMin = level->Rect().anchorMax = {0.5f, 1.0f};
    level->Rect().anchoredPosition = {0, -y - kLevelHeight * 0.5f};
    y += kLevelHeight;
    Handle<Text> name = BuildCaption(rect, card.name, {textWidth, kNameHeight});
    name->Rect().anchorMin = name->Rect().anchorMax = {0.5f, 1.0f};
    name->Rect().anchoredPosition = {0, -y - kNameHeight * 0.5f};
}

}  // namespace

void BuildChainsPage(Scene& scene, int sheet) {
    App& app = scene.GetApp();
    const Theme& theme = Theme::Get(app);
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    Catalogue::Load();
    // The check covers the whole table, so doing it on the first sheet alone is enough and avoids
    // the same errors on each page.
    if (sheet == 0) {
        // Every chain must be on some sheet, and on one only.
        std::set<MergeType> shown;
        for (const std::vector<MergeType>& kinds : Sheets())
            for (MergeType type : kinds)
                if (!shown.insert(type).second) LogError("{} is on two sheets", MergeTypeName(type));
        // The number of sheets is also held in kChainSheets, so adding or removing a row here
        // means changing that constant too.
        if (Sheets().size() != kChainSheets) LogError("the gallery registers {} chain sheets", kChainSheets);
        for (const PieceData* piece : Catalogue::All())
            if (!shown.contains(piece->Type)) LogError("{} is on no sheet", MergeTypeName(piece->Type));
    }

    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor = theme.colors.cream;
    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.0f;
    auto& canvas = root.AddComponent<RectTransform>();

    // Running distance from the canvas top to the next band.
    float top = kMargin;
    // `sheet` counts from 0; at() throws for one outside the table.
    for (MergeType type : Sheets().at(static_cast<std::size_t>(sheet))) {
        const PieceData* piece = Catalogue::Find(type);
        if (!piece) {
            LogError("{} has no catalogue entry", MergeTypeName(type));
            // A chain without an entry takes no space: `top` stays put and the next band moves up.
            continue;
        }
        const float height = ChainHeight(*piece);
        RectTransform& band = AddUiChild(canvas, MergeTypeName(type), {kWidth, height});
        band.anchorMin = band.anchorMax = {0.5f, 1.0f};
        band.anchoredPosition = {0, -top - height * 0.5f};

        Handle<Text> title =
            BuildBodyText(band, fmt::format("{}  ({})", Strings::Get(piece->GroupName), MergeTypeName(type)),
                          {kWidth - 2 * kMargin, kHeaderHeight});
        title->Rect().anchorMin = title->Rect().anchorMax = {0.5f, 1.0f};
        title->Rect().anchoredPosition = {0, -kHeaderHeight * 0.5f};

        const std::vector<Card> cards = Cards(*piece);
        // The cards start kHeaderHeight down the band, just below its title.
        for (std::size_t i = 0; i < cards.size(); ++i)
            BuildCard(band, cards[i], static_cast<int>(i), kHeaderHeight);
        top += height;
    }
    // Adds the lower margin to the space used. Two chains of eleven cards come to 18 + 2 * 874 +
    // 18 = 1784 and fit; a third chain of even one line, 330 more, would not.
    if (top + kMargin > kSheetHeight) LogError("chain sheet {} is too tall for 16:9", sheet + 1);
}

}  // namespace nest
