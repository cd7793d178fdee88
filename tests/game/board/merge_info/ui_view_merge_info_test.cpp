// The merge-chain view: one card per level with arrows between them, question marks for levels not
// seen yet, and below either what a generator level creates or which generators make the kind.
#include <gtest/gtest.h>

#include "board/generators/generator_data.h"
#include "board/merge_info/item_info_window_ui.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/persistence/player_data.h"
#include "tests/game/board/generators/piece_kinds_fixture.h"

namespace nest {
namespace {

class MergeInfoTest : public testing::PieceKindsTest {
protected:
    UIViewMergeInfo& View() { return *UIViewMergeInfo::Instance(); }
    // Hidden cards are collected too, so an index here is the card's place in the container and a
    // test can check that surplus cards are switched off.
    static std::vector<ItemInfoWindowUI*> Cards(const Handle<RectTransform>& container) {
        std::vector<ItemInfoWindowUI*> cards;
        for (Object* child : container->GetObject().Children())
            if (auto* card = child->GetComponent<ItemInfoWindowUI>()) cards.push_back(card);
        return cards;
    }
    static bool Shown(ItemInfoWindowUI* card) { return card->GetObject().ActiveSelf(); }
    static bool Question(ItemInfoWindowUI* card) { return card->QuestionMark->ActiveSelf(); }
    static bool Arrow(ItemInfoWindowUI* card) { return card->Arrow->ActiveSelf(); }
    const PieceData& Data(MergeType type) { return *MergePieceController::Instance().GetPieceData(type); }
    // Looks at the header text's parent, as that is the object switched on and off.
    bool HeaderShown() { return View().HeaderText->GetObject().Parent()->ActiveSelf(); }
};

TEST_F(MergeInfoTest, TheChainShowsOneCardPerLevelWithArrowsWithinEachRow) {
    const PieceData& box = Data(MergeType::BoxItem);
    const int length = static_cast<int>(box.Info.size());
    // Levels are stored from 0, so 2 means that the cards reading 1, 2 and 3 are known and the
    // question marks start at index 3.
    PersistentData::Data().MergeLevels[MergeType::BoxItem].MaxLevelReached = 2;
    UIViewMergeInfo::DisplayMergeInfo(&box, 1);
    Frames(2);
    ASSERT_TRUE(UIViewMergeInfo::IsOpen());
    // The upper-case group name is the key of the text, and the text found is put in upper case
    // again for the title.
    EXPECT_EQ(View().TitleText->text, ToUpper(Strings::Get(ToUpper(box.GroupName))));
    const auto cards = Cards(View().Grid);
    ASSERT_GE(static_cast<int>(cards.size()), length);
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        SCOPED_TRACE(i);
        // The grid may hold more cards than the chain has levels. The surplus must be hidden, and
        // its other fields are not looked at.
        EXPECT_EQ(Shown(cards[i]), i < length);
        if (i >= length) continue;
        EXPECT_EQ(cards[i]->LevelText->text, std::to_string(i + 1));
        // Four cards make a row. Index 3 ends the first row and has no arrow, index 4 starts the
        // next, and the last level has none wherever it falls.
        const bool rowEnd = i % 4 == 3 || i + 1 == length;
        EXPECT_EQ(Arrow(cards[i]), !rowEnd);
        EXPECT_EQ(Question(cards[i]), i > 2) << "levels 1 to 3 have been reached";
    }
    // The level passed to DisplayMergeInfo is the highlighted card, here index 1, while its
    // neighbour keeps the plain colour.
    EXPECT_EQ(cards[1]->Window->color, cards[1]->HighLightColor);
    EXPECT_EQ(cards[0]->Window->color, cards[0]->StartColor);
}

TEST_F(MergeInfoTest, LookingAnUnseenLevelUpShowsItAndCountsItAsSeen) {
    const PieceData& box = Data(MergeType::BoxItem);
    UIViewMergeInfo::DisplayMergeInfo(&box, 6);
    Frames(1);
    EXPECT_FALSE(Question(Cards(View().Grid)[6]));
    // The view takes levels from 0 and HasSeenItem takes shown levels from 1, so level 6 in the
    // call above is 7 here.
    EXPECT_TRUE(MergePieceController::Instance().HasSeenItem(MergeType::BoxItem, 7));

    UIViewMergeInfo::DisplayMergeInfo(&box, 0);
    Frames(1);
    const auto cards = Cards(View().Grid);
    EXPECT_FALSE(Question(cards[6])) << "seen from now on";
    // Looking up one level marks that level only. The one beneath it stays unknown.
    EXPECT_TRUE(Question(cards[5]));
}

TEST_F(MergeInfoTest, CreatedByListsEachLevelOfTheUnlockedGeneratorsOnTheBoardOnce) {
    const PieceData& box = Data(MergeType::BoxItem);
    UIViewMergeInfo::DisplayMergeInfo(&box, 0);
    Frames(1);
    EXPECT_TRUE(HeaderShown());
    EXPECT_EQ(View().HeaderText->text, Strings::Get("CREATED_BY"));
    auto created = Cards(View().CreatedByContainer);
    // With no generator to list, the first card stays as a question mark in place of an empty row.
    EXPECT_TRUE(Shown(created[0]) && Question(created[0])) << "no generator on the board";
    for (std::size_t k = 1; k < created.size(); ++k) EXPECT_FALSE(Shown(created[k]));

    // Two generators of one level, one a level higher and one webbed at a third level. If the
    // first level were 3, the cards would read 4 and 5: the duplicate adds nothing, and a webbed
    // one wrongly counted would show up as a third card.
    const int level = GeneratorLevel(box.MainGeneratorType);
    Put(box.MainGeneratorType, level, 0, 0);
    Put(box.MainGeneratorType, level, 1, 0);
    Put(box.MainGeneratorType, level + 1, 2, 0);
    Put(box.MainGeneratorType, level + 2, 3, 0, LockState::Web);
    UIViewMergeInfo::DisplayMergeInfo(&box, 0);
    Frames(1);
    // Collected again after the second display, so the checks use the cards as they stand now.
    created = Cards(View().CreatedByContainer);
    ASSERT_TRUE(Shown(created[0]) && Shown(created[1]));
    EXPECT_FALSE(Shown(created[2])) << "the webbed generator does not count";
    EXPECT_EQ(created[0]->LevelText->text, std::to_string(level + 1));
    EXPECT_EQ(created[1]->LevelText->text, std::to_string(level + 2));
    EXPECT_FALSE(Question(created[0]) || Question(created[1])) << "always shown, seen or not";
    // These cards are alternatives and not steps of a chain, so no arrow joins them.
    EXPECT_FALSE(Arrow(created[0]));
}

TEST_F(MergeInfoTest, AGeneratorLevelListsWhatItCreates) {
    const PieceData& gen = Data(MergeType::BoxGen);
    const int level = GeneratorLevel(MergeType::BoxGen);
    // The expected list comes from the same spawn table that the generator level refers to, so the
    // test follows the design data when the table changes.
    const auto& table = gen.GeneratorSpawnDb->GetData(gen.Info[level].GeneratorDataId).SpawnChances;
    UIViewMergeInfo::DisplayMergeInfo(&gen, level);
    Frames(1);
    EXPECT_EQ(View().HeaderText->text, Strings::Get("CREATES"));
    // Both lists share one header, so the other container has to be off.
    EXPECT_FALSE(View().CreatedByContainer->GetObject().ActiveSelf());
    const auto creates = Cards(View().CreatesContainer);
    for (std::size_t k = 0; k < creates.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Shown(creates[k]), k < table.size());
        if (k >= table.size()) continue;
        // Cards follow the order of the table, whose levels count from 0 while the cards count
        // from 1.
        EXPECT_EQ(creates[k]->LevelText->text, std::to_string(table[k].Level + 1));
        EXPECT_FALSE(Arrow(creates[k]));
    }
}

TEST_F(MergeInfoTest, AKindWithoutAGeneratorShowsOnlyItsChain) {
    const PieceData& cooler = Data(MergeType::CoolerGen);
    // Preconditions on the design data: no generator makes this kind, and its first level creates
    // nothing. If the data changes, the test stops here instead of failing on the header.
    ASSERT_EQ(cooler.MainGeneratorType, MergeType::None);
    ASSERT_FALSE(cooler.Info[0].IsGenerator);
    UIViewMergeInfo::DisplayMergeInfo(&cooler, 0);
    Frames(1);
    EXPECT_TRUE(UIViewMergeInfo::IsOpen());
    EXPECT_FALSE(HeaderShown());
    EXPECT_FALSE(View().CreatedByContainer->GetObject().ActiveSelf());
    EXPECT_FALSE(View().CreatesContainer->GetObject().ActiveSelf());

    // Closed first, so that the view being closed after the null call shows that null does not
    // open it.
    UIViewMergeInfo::Close();
    Frames(1);
    UIViewMergeInfo::DisplayMergeInfo(nullptr, 0);
    EXPECT_FALSE(UIViewMergeInfo::IsOpen());
}

}  // namespace
}  // namespace nest
