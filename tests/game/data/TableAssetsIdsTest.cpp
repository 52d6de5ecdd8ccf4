// The id tables hold exactly the members of their enums, and the fixed ids the game asks for exist.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/tables/DREntity.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLocalization.h"
#include "game/data/tables/DRMission.h"
#include "game/data/tables/DRMusic.h"
#include "game/data/tables/DRPurchaseShop.h"
#include "game/data/tables/DRSignIn.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRUIForm.h"
#include "game/data/tables/DRUISound.h"
#include "game/data/tables/MusicId.h"
#include "game/data/tables/SoundId.h"
#include "game/data/tables/TextId.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "tests/game/data/TableAssetsSupport.h"

namespace game {
namespace {

using namespace table_assets;

TEST(TableAssetsTest, IdTablesHoldEveryMember)
{
    EXPECT_EQ(Ids(Load<DRUIForm>("UIForm")), MemberValues(UIFormIdMembers()));
    EXPECT_EQ(Ids(Load<DRSound>("Sound")), MemberValues(SoundIdMembers()));
    EXPECT_EQ(Ids(Load<DRUISound>("UISound")), MemberValues(UISoundIdMembers()));
    EXPECT_EQ(Ids(Load<DRMusic>("Music")), MemberValues(MusicIdMembers()));
    EXPECT_EQ(Ids(Load<DRPurchaseShop>("PurchaseShop")), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));

    const auto signIn = Load<DRSignIn>("SignIn");
    EXPECT_EQ(Ids(signIn), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    for (const DRSignIn* day : signIn->GetAllDataRows()) EXPECT_EQ(day->GFRewardType(), 0);

    // Besides the text ids, the texts hold the level names, keyed by the level rows' NameId.
    std::set<int> levelNames;
    const auto levels = Load<DRLevel>("Level");
    for (const DRLevel* level : levels->GetAllDataRows()) levelNames.insert(level->NameId());
    const auto texts = Load<DRLocalization>("Localization");
    std::set<int> textIds;
    for (int id : Ids(texts))
        if (!levelNames.contains(id)) textIds.insert(id);
    EXPECT_EQ(textIds, MemberValues(TextIdMembers(), true));
    for (const DRLocalization* row : texts->GetAllDataRows()) {
        SCOPED_TRACE(row->Id());
        if (!levelNames.contains(row->Id())) {
            EXPECT_EQ(row->EnumName(), ToString(static_cast<TextId>(row->Id())));
        }
        if (row->Id() == 0) continue;  // None has no text
        for (const std::string* language :
             {&row->English(), &row->ChineseSimplified(), &row->Russian(), &row->ChineseTraditional(),
              &row->Portuguese(), &row->Spanish(), &row->Thai(), &row->Korean(), &row->Japanese(), &row->Indonesian(),
              &row->German(), &row->Vietnamese()}) {
            EXPECT_FALSE(language->empty());
        }
    }

    // The shared effects and bullets the game shows by fixed id.
    const auto entities = Ids(Load<DREntity>("Entity"));
    for (const int id : {1, 201, 10001, 10002, 10004, 20001, 20002, 30001}) EXPECT_TRUE(entities.contains(id)) << id;

    // One row per task type, the last of them closing the day.
    const auto missions = Load<DRMission>("Mission");
    EXPECT_EQ(Ids(missions), (std::set<int>{1, 2, 3, 4, 5, 6}));
    int closing = 0;
    for (const DRMission* m : missions->GetAllDataRows()) closing += m->GFLastMission() == 1 ? 1 : 0;
    EXPECT_EQ(closing, 1);
}

}  // namespace
}  // namespace game
