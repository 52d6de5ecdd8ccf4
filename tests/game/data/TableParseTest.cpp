// The row grammar of both table forms, told on the game's own row classes.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/tables/BinaryReaderExtension.h"
#include "game/data/tables/BinaryRowWriter.h"
#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRHero.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLevelReward.h"
#include "game/data/tables/DRLocalization.h"
#include "game/data/tables/DRMusic.h"
#include "game/data/tables/DROnlineBox.h"
#include "game/data/tables/DRPurchaseShop.h"
#include "game/data/tables/DRScene.h"
#include "game/data/tables/DRSignIn.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRTryGun.h"
#include "game/data/tables/DRUISound.h"
#include "game/data/tables/DataRowRegistry.h"
#include "game/data/tables/DataTableExtension.h"
#include "game/data/tables/SoundId.h"
#include "game/data/tables/TextId.h"
#include "game/data/tables/UIFormId.h"
#include "platform/framework/data/DataTable.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A DRGun line: column 0, the id, then the 13 properties.
std::string GunLine(const std::string& id = "1001", const std::string& name = "Rifle",
                    const std::string& sound = "10002")
{
    // Column 0 is the one character 9, so `substr(2)` drops exactly that cell and its TAB. The 800
    // stands last, so cutting a default line at its last TAB leaves 14 of the 15 columns.
    // CellGrammar leans on both.
    return "9\t" + id + "\t" + name + "\t" + sound + "\t50\t1.2\t1\t5\t30\t0.5\t1.5\t4\t2.5\t3.2\t800";
}

// The type of the first argument picks the form: a `string_view` is parsed as a text line, a
// `span` as a binary record. Returns the row's own verdict; the values are then read from the row
// that was passed in.
template <class TRow>
bool ParseText(TRow& row, const std::string& line)
{
    // The call goes through the base reference, so the overloads are looked up in `fw::TableRow`,
    // whatever `ParseDataRow` overloads the row class itself declares or hides.
    return static_cast<fw::TableRow&>(row).ParseDataRow(std::string_view(line), nullptr);
}

template <class TRow>
bool ParseBytes(TRow& row, const Bytes& bytes)
{
    return static_cast<fw::TableRow&>(row).ParseDataRow(std::span<const std::uint8_t>(bytes), nullptr);
}

// The way back from `ParseBytes`: a row filled from text is turned into its binary record, so a
// test can compare the bytes or feed them to a second row. `WriteRecord` belongs to the row class,
// so the field order is the class's own.
template <class TRow>
Bytes Record(const TRow& row)
{
    BinaryRowWriter writer;
    TRow::WriteRecord(row, writer);
    return writer.Take();
}

TEST(TableNameTest, SplitsIntoRowClassAndTableName)
{
    struct Case {
        std::string name;
        bool ok;
        std::string rowClass;
        std::string tableName;
    };
    // A name may have one or two parts, split at the underscore. "Gun_Extra" gives the row class
    // from "Gun" and the table name "Extra"; "A_B_C" has three parts and is refused, as is the
    // empty name.
    const std::vector<Case> cases = {
        {"Gun", true, "game.DRGun", ""},  {"Gun_Extra", true, "game.DRGun", "Extra"},
        {"A_B_C", false, "", ""},         {"", false, "", ""},
        {"_Gun", true, "game.DR", "Gun"},  // composes the bare prefix, which names no row class
        {"Gun_", true, "game.DRGun", ""},  // an empty second part is no table name
        {"Gun__", false, "", ""},          // empty parts count: three parts
    };
    for (const auto& c : cases) {
        const auto parts = DataTableExtension::SplitTableName(c.name);
        ASSERT_EQ(parts.has_value(), c.ok) << c.name;
        // A refused name has no parts to compare, and the assertion above has already checked that
        // the refusal was expected.
        if (!parts) continue;
        EXPECT_EQ(parts->RowClassName, c.rowClass) << c.name;
        EXPECT_EQ(parts->TableName, c.tableName) << c.name;
    }
    EXPECT_NE(DataRowRegistry::Find("game.DRGun"), nullptr);
    // Splitting does not check that the row class exists. "_Gun" splits well, and the lookup of
    // the composed name is what finds nothing.
    EXPECT_EQ(DataRowRegistry::Find("game.DR"), nullptr);
    // The exact number of registered row classes: a class added to or dropped from the registry
    // has to change this count too.
    EXPECT_EQ(DataRowRegistry::All().size(), 21u);
}

TEST(TableCellTest, Scalars)
{
    struct IntCase {
        const char* text;
        std::optional<int> value;
    };
    // Outer spaces are dropped and a sign must touch its digits. Both ends of the 32-bit range are
    // accepted, while 2147483648, one past the top, is refused and not wrapped to a negative
    // number.
    for (const IntCase& c : std::vector<IntCase>{{"12", 12},
                                                 {" 12 ", 12},
                                                 {"+7", 7},
                                                 {"-7", -7},
                                                 {"2147483647", INT32_MAX},
                                                 {"-2147483648", INT32_MIN},
                                                 {"2147483648", std::nullopt},
                                                 {"", std::nullopt},
                                                 {"1.5", std::nullopt},
                                                 {"12a", std::nullopt},
                                                 {"- 1", std::nullopt},
                                                 {"0x10", std::nullopt},
                                                 {"99999999999999999999999", std::nullopt}}) {
        // The optionals themselves are compared, so a refused cell must be `nullopt`; a parser
        // that answered 0 for "" or "12a" would fail here.
        EXPECT_EQ(DataTableExtension::ParseInt32(c.text), c.value) << c.text;
    }
    struct FloatCase {
        const char* text;
        std::optional<float> value;
    };
    // The accepted values, such as 0.25 and 1000, have exact binary forms, so plain equality is
    // enough. "1e99" lies beyond the float range (about 3.4e38) and is refused, not turned into
    // infinity.
    for (const FloatCase& c : std::vector<FloatCase>{{"1.5", 1.5f},
                                                     {" -0.25 ", -0.25f},
                                                     {"+3", 3.0f},
                                                     {"1e3", 1000.0f},
                                                     {".5", 0.5f},
                                                     {"2.5E-1", 0.25f},
                                                     {"", std::nullopt},
                                                     {"abc", std::nullopt},
                                                     {"inf", std::nullopt},
                                                     {"nan", std::nullopt},
                                                     {"1,5", std::nullopt},
                                                     {"1e99", std::nullopt}}) {
        EXPECT_EQ(DataTableExtension::ParseSingle(c.text), c.value) << c.text;
    }
    struct BoolCase {
        const char* text;
        std::optional<bool> value;
    };
    // Letter case and outer spaces do not matter, but the word must be complete. The digits 1 and
    // 0 are no booleans, which is why a row with "1" in a boolean cell fails as a whole in
    // BooleansAndArraysInRows.
    for (const BoolCase& c : std::vector<BoolCase>{{"true", true},
                                                   {"TRUE", true},
                                                   {"False", false},
                                                   {" fAlSe ", false},
                                                   {"1", std::nullopt},
                                                   {"0", std::nullopt},
                                                   {"", std::nullopt},
                                                   {"yes", std::nullopt},
                                                   {"truee", std::nullopt}}) {
        EXPECT_EQ(DataTableExtension::ParseBoolean(c.text), c.value) << c.text;
    }
}

TEST(TableCellTest, Arrays)
{
    struct Case {
        const char* text;
        std::optional<std::vector<int>> value;
    };
    // One bad piece refuses the whole array. "3,4," has three pieces, the last one empty, and an
    // empty piece is no integer. For the same reason an empty cell is a failure and not an array
    // of length 0.
    for (const Case& c : std::vector<Case>{{"3,4,5", std::vector<int>{3, 4, 5}},
                                           {"7", std::vector<int>{7}},
                                           {" 1 , -2 ", std::vector<int>{1, -2}},
                                           {"", std::nullopt},
                                           {"3,,5", std::nullopt},
                                           {"3,4,", std::nullopt},
                                           {",3", std::nullopt}}) {
        EXPECT_EQ(DataTableExtension::ParseInt32Array(c.text), c.value) << c.text;
    }
    EXPECT_EQ(DataTableExtension::ParseFloatArray("50,-30,0"), (std::vector<float>{50.0f, -30.0f, 0.0f}));
    EXPECT_EQ(DataTableExtension::ParseFloatArray(""), std::nullopt);
    // For texts an empty piece is a valid item, so "a,,b" has three items, and the empty cell
    // gives one empty text where the number arrays give `nullopt`.
    EXPECT_EQ(DataTableExtension::ParseStringArray("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(DataTableExtension::ParseStringArray(""), std::vector<std::string>{""});
}

TEST(TableCellTest, CompoundCells)
{
    EXPECT_EQ(DataTableExtension::ParseVector2("1,2,9"), eng::Vec2(1, 2));  // extra pieces ignored
    // Too few pieces fail, while the Vec2 case above shows that a surplus does not.
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2"), std::nullopt);
    EXPECT_EQ(DataTableExtension::ParseVector3("1,x,3"), std::nullopt);
    EXPECT_EQ(DataTableExtension::ParseVector4("1,2,3,4"), eng::Vec4(1, 2, 3, 4));
    // The pieces are taken as x, y, z, w and kept as they are. The length of (0,0,2,2) is about
    // 2.83, so normalising would show as 0.707 in z and w instead of 2.
    const auto q = DataTableExtension::ParseQuaternion("0,0,2,2");  // not normalised
    ASSERT_TRUE(q);
    EXPECT_EQ(q->z, 2.0f);
    EXPECT_EQ(q->w, 2.0f);
    EXPECT_EQ(DataTableExtension::ParseRect("1,2,30,40"), (TableRect{1, 2, 30, 40}));
    EXPECT_EQ(DataTableExtension::ParseColor("0.5,0.5,1,1"), eng::Vec4(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(DataTableExtension::ParseColor32("0,128,255,7"), (TableColor32{0, 128, 255, 7}));
    // Each channel must fit a byte. 256 is refused, not wrapped to 0, and -1 in the next case does
    // not become 255.
    EXPECT_EQ(DataTableExtension::ParseColor32("0,128,256,7"), std::nullopt);
    EXPECT_EQ(DataTableExtension::ParseColor32("0,-1,2,7"), std::nullopt);
}

TEST(TableTextRowTest, GunLineReadsItsColumnsInOrder)
{
    DRGun gun;
    ASSERT_TRUE(ParseText(gun, GunLine()));
    EXPECT_EQ(gun.Id(), 1001);
    EXPECT_EQ(gun.GunName(), "Rifle");
    EXPECT_EQ(gun.Sound(), 10002);
    EXPECT_EQ(gun.AttackValue(), 50.0f);
    EXPECT_EQ(gun.ShootIntervalTime(), 1.2f);
    EXPECT_EQ(gun.AimType(), 1);
    EXPECT_EQ(gun.Magazine(), 5);
    EXPECT_EQ(gun.VibrateValue(), 30);
    EXPECT_EQ(gun.Sentivity(), 0.5f);
    // This is the last cell of the line. The four cells before it (1.5, 4, 2.5, 3.2) are not
    // checked one by one, but a column skipped or read twice among them would put another value
    // here.
    EXPECT_EQ(gun.FieldOfFire(), 800.0f);
}

TEST(TableTextRowTest, CellGrammar)
{
    struct Case {
        const char* what;
        std::string line;
        bool ok;
        int id = 0;
        std::string name;
    };
    // Quotes are trimmed at the ends of a cell, however many stand there, and stay inside it.
    // Cells beyond the last column are tolerated while they are blank. TABs split before quotes
    // are looked at: the quoted TAB case makes 16 cells and puts `fle"` where the integer sound is
    // read.
    const std::vector<Case> cases = {
        {"first column is never read", "anything at all\t" + GunLine().substr(2), true, 1001, "Rifle"},
        {"quotes trimmed", GunLine("\"1001\"", "\"Rifle\""), true, 1001, "Rifle"},
        {"doubled quotes trimmed", GunLine("\"\"1001\"\"", "\"\"Rifle\"\"\""), true, 1001, "Rifle"},
        {"inner quotes stay", GunLine("1001", "Big \"Bertha\" X"), true, 1001, "Big \"Bertha\" X"},
        {"spaces around an integer", GunLine(" 1001 "), true, 1001, "Rifle"},
        {"spaces in a text stay", GunLine("1001", " Rifle "), true, 1001, " Rifle "},
        {"empty text", GunLine("1001", ""), true, 1001, ""},
        {"empty cells past the last column", GunLine() + "\t\t ", true, 1001, "Rifle"},
        {"a filled cell too many", GunLine() + "\t\textra", false, 0, ""},
        {"one column too few", GunLine().substr(0, GunLine().rfind('\t')), false, 0, ""},
        {"only four columns", "9\t1001\tRifle\t12", false, 0, ""},
        {"integer cell holds a float", GunLine("1001", "Rifle", "1.5"), false, 0, ""},
        {"empty id", GunLine(""), false, 0, ""},
        {"a quoted TAB still separates", "9\t1001\t\"Ri\tfle\"\t10002\t50\t1.2\t1\t5\t30\t0.5\t1.5\t4\t2.5\t3.2\t800",
         false, 0, ""},
    };
    for (const auto& c : cases) {
        // A new row for each case, so values left by an earlier line cannot pass for the result of
        // this one.
        DRGun gun;
        EXPECT_EQ(ParseText(gun, c.line), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(gun.Id(), c.id) << c.what;
            EXPECT_EQ(gun.GunName(), c.name) << c.what;
        }
    }
}

TEST(TableTextRowTest, BooleansAndArraysInRows)
{
    // Builds a line of 19 columns in which the gun ids stand in column 4 and the empty flag in
    // column 11. The closing "True" is the cell that `IsCanRefit` reads.
    const auto componentLine = [](const std::string& guns, const std::string& isEmpty) {
        return "x\t2001\tScope\t5\t" + guns + "\tscope_a\ticon_a\t2\t300\t1\t4\t" + isEmpty +
               "\t0\t2\t0\t0.3\t0\t0\tTrue";
    };
    struct Case {
        std::string guns;
        std::string isEmpty;
        bool ok;
        std::vector<int> ids;
        bool empty = false;
    };
    // A cell that does not parse fails the row, with no default put in its place: the last five
    // cases each spoil one cell of an otherwise good line.
    const std::vector<Case> cases = {
        {"101,102", "false", true, {101, 102}, false},
        {"7", "TRUE", true, {7}, true},
        {"3,4,5", "False", true, {3, 4, 5}, false},
        {"", "false", false, {}, false},
        {"3,,5", "false", false, {}, false},
        {"101", "1", false, {}, false},
        {"101", "0", false, {}, false},
        {"101", "", false, {}, false},
    };
    for (const auto& c : cases) {
        DRComponent component;
        const std::string line = componentLine(c.guns, c.isEmpty);
        ASSERT_EQ(ParseText(component, line), c.ok) << line;
        if (!c.ok) continue;
        EXPECT_EQ(component.ApplyToGunId(), c.ids);
        EXPECT_EQ(component.IsEmpty(), c.empty);
        EXPECT_TRUE(component.IsCanRefit());
    }
}

TEST(TableTextRowTest, LayoutsPlaceTheFirstProperty)
{
    // Layout B: column 2 is ignored, whatever it holds.
    DRLevel level;
    ASSERT_TRUE(ParseText(level, "#?\t7\tnot a number\t2\t1\t107\t12\t3\t90.5\t0\ttrue\tfalse"));
    // With column 2 passed over, the scene id comes from column 3, the time 90.5 from column 8 and
    // the kill-time flag from column 10.
    EXPECT_EQ(level.Id(), 7);
    EXPECT_EQ(level.SceneId(), 2);
    EXPECT_EQ(level.LevelTime(), 90.5f);
    EXPECT_TRUE(level.IsNeedKillTime());

    DRLevelReward reward;  // layout A: the reward stands in column 2
    ASSERT_TRUE(ParseText(reward, "x\t7\t450"));
    EXPECT_EQ(reward.FirstWinGold(), 450);

    DRSignIn day;
    ASSERT_TRUE(ParseText(day, "x\t3\t0\t2"));
    EXPECT_EQ(day.Id(), 3);
    // Here column 2 is a property: "x, 3, 0, 2" gives the type 0 from column 2 and the count 2
    // from column 3.
    EXPECT_EQ(day.GFRewardType(), 0);
    EXPECT_EQ(day.GFRewardCount(), 2);
    EXPECT_FALSE(ParseText(day, "x\t3\t0"));  // column 3 is read, so three columns fail

    DROnlineBox box;
    ASSERT_TRUE(ParseText(box, "x\t1\tdesc here\t1\t600\t1|2\t1|3~6\t40"));
    EXPECT_EQ(box.GFOnlineBoxDesc(), "desc here");
    // The "|" and "~" marks are no separators at this level; the cell is handed on as one text for
    // its user to split.
    EXPECT_EQ(box.GFRewardAds(), "1|3~6");
    EXPECT_EQ(box.GFRate(), 40);

    DRPurchaseShop product;  // column 2 ignored
    ASSERT_TRUE(ParseText(product, "x\t1\tignored\tcoins_small\tsku.small\t0.99\t5000"));
    EXPECT_EQ(product.ProductType(), "coins_small");
    EXPECT_EQ(product.CoinCount(), 5000);

    DRScene scene;
    ASSERT_TRUE(ParseText(scene, "x\t1\t-\tDesert\tScenes/Desert\t0\tmap\tres\t3\t50,-30,0\t1500\t800"));
    EXPECT_EQ(scene.LightAngle(), (std::vector<float>{50.0f, -30.0f, 0.0f}));
    // The same line with the angle cell left empty: an empty float array is refused, and the row
    // with it.
    EXPECT_FALSE(ParseText(scene, "x\t1\t-\tDesert\tScenes/Desert\t0\tmap\tres\t3\t\t1500\t800"));

    DRTryGun tryGun;
    // Two list styles in one row: "1,5" is an integer array and is split, while "2003|5001" is a
    // text column and stays whole.
    ASSERT_TRUE(ParseText(tryGun, "x\t1\t103\t1,5\t2003|5001\t10"));
    EXPECT_EQ(tryGun.GunPart(), (std::vector<int>{1, 5}));
    EXPECT_EQ(tryGun.ComponentId(), "2003|5001");

    DRHero hero;
    ASSERT_TRUE(ParseText(hero, "x\t1\t???\t1\tskin_1\tHeroName1\t10\t0.8\t0.1\thero_1\ticon_1\t0\t0\t1"));
    EXPECT_EQ(hero.EnityId(), 1);
    EXPECT_EQ(hero.EnumName(), "HeroName1");
    EXPECT_EQ(hero.Sort(), 1);

    DRLocalization text;  // an empty language cell stays empty
    // Two TABs in a row make an empty cell and are not merged. Were they merged, the languages
    // after the empty one would move one column to the left.
    ASSERT_TRUE(ParseText(text, "x\t35\t\tUnlockLevel\tUnlock at level {0}\t\tru\tzt\tpt\tes\tth\tko\tja\tid\tde\tvi"));
    EXPECT_EQ(text.English(), "Unlock at level {0}");
    EXPECT_EQ(text.ChineseSimplified(), "");
    EXPECT_EQ(text.Vietnamese(), "vi");
}

TEST(TableAudioRowTest, NumberedGroupFollowsIsMp3InBothForms)
{
    DRSound sound;
    ASSERT_TRUE(ParseText(sound, "x\t10023\tcolumn two\twind\t60\ttrue\t0.8\t1\t500\tTrue"));
    EXPECT_TRUE(sound.Loop());
    EXPECT_EQ(sound.SpatialBlend(), 1.0f);
    // The group holds one entry, which can be reached by its number, 3, or by its position, 0.
    EXPECT_EQ(sound.IsMpCount(), 1);
    EXPECT_TRUE(sound.GetIsMp(3));
    EXPECT_TRUE(sound.GetIsMpAt(0));
    // The number must exist in the group: asking for 1 throws instead of answering false, and so
    // does a position outside 0 to 0.
    EXPECT_THROW((void)sound.GetIsMp(1), std::out_of_range);
    EXPECT_THROW((void)sound.GetIsMpAt(1), std::out_of_range);
    EXPECT_THROW((void)sound.GetIsMpAt(-1), std::out_of_range);

    DRUISound ui;
    ASSERT_TRUE(ParseText(ui, "x\t10000\t\tui_button\t50\t1\tfalse"));
    EXPECT_FALSE(ui.GetIsMp(3));
    DRUISound fromBytes;
    // The row read from text is written as a record and read back into a new row, so the binary
    // parse must build the group by itself.
    ASSERT_TRUE(ParseBytes(fromBytes, Record(ui)));
    EXPECT_EQ(fromBytes.IsMpCount(), 1);
    EXPECT_FALSE(fromBytes.GetIsMp(3));

    // Parsing again rebuilds the group; it never grows.
    ASSERT_TRUE(ParseText(ui, "x\t10000\t\tui_button\t50\t1\ttrue"));
    // The same object had been filled with false before. The count shows that the old entry is
    // gone, and the value that the new one took its place.
    EXPECT_EQ(ui.IsMpCount(), 1);
    EXPECT_TRUE(ui.GetIsMpAt(0));
}

TEST(TableBinaryRowTest, RecordLayouts)
{
    // DRMusic: id, two texts, a boolean, a float.
    const Bytes music = {0x03, 0x01, 'm', 0x03, 'b', 'g', 'm', 0x01, 0x00, 0x00, 0x40, 0x3F};
    // The bytes in order: 03 is the id, 01 'm' and 03 'b' 'g' 'm' are texts led by their length,
    // and 01 is true. The last four are a little-endian float, 0x3F400000, which is 1.5 times
    // 2^-1, or 0.75.
    DRMusic row;
    ASSERT_TRUE(ParseBytes(row, music));
    EXPECT_EQ(row.Id(), 3);
    EXPECT_EQ(row.MusicName(), "m");
    EXPECT_EQ(row.AssetName(), "bgm");
    EXPECT_TRUE(row.IsMp3());
    EXPECT_EQ(row.Volume(), 0.75f);
    // Writing the row gives back the very bytes it was read from, so reader and writer agree on
    // the order and the width of the fields.
    EXPECT_EQ(Record(row), music);

    // DRPurchaseShop: id, two texts, a float, a 7-bit integer.
    const Bytes product = {0x07, 0x01, 'p', 0x01, 's', 0x00, 0x00, 0x80, 0x3F, 0xAC, 0x02};
    // The price bytes form 0x3F800000, which is 1.0. The coin count AC 02 has its low seven bits
    // first: 0x2C is 44, and 2 shifted by seven is 256, together 300.
    DRPurchaseShop shop;
    ASSERT_TRUE(ParseBytes(shop, product));
    EXPECT_EQ(shop.Price(), 1.0f);
    EXPECT_EQ(shop.CoinCount(), 300);

    // Integer arrays carry a 4-byte count and 4-byte items, not 7-bit integers.
    DRTryGun tryGun;
    ASSERT_TRUE(ParseText(tryGun, "x\t1\t103\t1,2\t2003|5001\t10"));
    const Bytes bytes = Record(tryGun);
    // The id 1 and the gun id 103 (0x67) take one byte each. Then come the 4-byte count 2, the
    // items 1 and 2 in four bytes each, the text length 9 with its characters, and 0x0A for the
    // final 10.
    const Bytes expected = {0x01, 0x67, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00,
                            0x00, 0x09, '2',  '0',  '0',  '3',  '|',  '5',  '0',  '0',  '1',  0x0A};
    EXPECT_EQ(bytes, expected);
}

TEST(TableBinaryRowTest, ShortLongAndMalformedRecords)
{
    DRGun source;
    ASSERT_TRUE(ParseText(source, GunLine("-1")));
    const Bytes record = Record(source);
    // A negative id takes the longest 7-bit form. The 32 set bits of -1 fill four groups of seven,
    // each with the continuation bit, and the 4 bits left over make 0x0F.
    ASSERT_EQ(Bytes(record.begin(), record.begin() + 5), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));

    DRGun longer;
    Bytes padded = record;
    padded.insert(padded.end(), {0xDE, 0xAD});
    ASSERT_TRUE(ParseBytes(longer, padded));  // bytes past the last field are ignored
    EXPECT_EQ(DRGun::Describe(longer), DRGun::Describe(source));

    // Tries each proper beginning of the record, from no bytes at all to one byte short. A field
    // cut off in the middle must fail the row and not be filled up with zeros.
    for (std::size_t cut = 0; cut < record.size(); ++cut) {
        DRGun shorter;
        EXPECT_FALSE(ParseBytes(shorter, Bytes(record.begin(), record.begin() + static_cast<long>(cut))))
            << "cut at " << cut;
    }

    // A 32-bit number needs at most five 7-bit bytes, so a fifth byte that still has its
    // continuation bit set makes the id invalid.
    Bytes badId = {0x80, 0x80, 0x80, 0x80, 0x80, 0x00};
    DRGun gun;
    EXPECT_FALSE(ParseBytes(gun, badId));

    // A negative array count fails the row; so does a count the record cannot hold.
    for (const Bytes& bytes : {Bytes{0x01, 0x67, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x0A},
                               Bytes{0x01, 0x67, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x0A}}) {
        // The first count is -1, the second 2147483647, which would need about 8 GB of items,
        // while two bytes follow it in the record. Both must be refused by the count, before the
        // fields after the array are read.
        DRTryGun row;
        EXPECT_FALSE(ParseBytes(row, bytes));
    }
}

TEST(TableBinaryRowTest, FurtherReaders)
{
    // One stream is filled here and read back below by different readers, so the writes and the
    // reads must stay in the same order: a reader that took a wrong number of bytes would spoil
    // the ones after it.
    BinaryRowWriter writer;
    // The item count that `ReadStringArray` takes ahead of the two texts.
    writer.WriteInt32(2);
    writer(std::string("a"));
    writer(std::string(""));
    writer(1.0f);
    writer(2.0f);
    writer.WriteBytes(Bytes{1, 2, 3, 4});
    writer.WriteBytes(Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});  // 0001-01-01
    writer.WriteBytes(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});  // before it
    const Bytes bytes = writer.Take();
    fw::BinaryReader reader(bytes);
    EXPECT_EQ(BinaryReaderExtension::ReadStringArray(reader), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(BinaryReaderExtension::ReadVector2(reader), eng::Vec2(1, 2));
    EXPECT_EQ(BinaryReaderExtension::ReadColor32(reader), (TableColor32{1, 2, 3, 4}));
    EXPECT_EQ(BinaryReaderExtension::ReadDateTime(reader).SinceEpoch.count(), 0);
    EXPECT_TRUE(reader.Ok());
    // The eight FF bytes are -1 as a signed number. The failure shows in the reader's state, not
    // in the returned value, so the state is checked before and after this call.
    BinaryReaderExtension::ReadDateTime(reader);
    EXPECT_FALSE(reader.Ok());

    // Two 4-byte integers with no count in front: this overload of `ReadInt32Array` takes the
    // number of items from its caller.
    const Bytes three = {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    fw::BinaryReader counted(three);
    EXPECT_EQ(BinaryReaderExtension::ReadInt32Array(counted, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(counted.Ok());
}

TEST(TableEnumTest, NamesAndValues)
{
    EXPECT_EQ(static_cast<int>(TextId::UnlockLevel), 35);
    EXPECT_EQ(static_cast<int>(TextId::BuyGun_Title), 141);
    // The member counts here and for the forms below are exact, so a member added to either enum
    // has to change them.
    EXPECT_EQ(TextIdMembers().size(), 142u);
    EXPECT_EQ(SoundIdFromName("battle_hitStone"), SoundId::battle_hitStone);
    EXPECT_EQ(static_cast<int>(SoundId::Reload_fire), 10029);
    EXPECT_EQ(SoundIdFromName("nope"), std::nullopt);
    EXPECT_EQ(ToString(UIFormId::UIBattleForm), "UIBattleForm");
    // A number without a member can still be cast to the enum; its name is then empty, and nothing
    // is thrown.
    EXPECT_EQ(ToString(static_cast<UIFormId>(1003)), "");
    EXPECT_EQ(UIFormIdMembers().size(), 33u);
}

}  // namespace
}  // namespace game
