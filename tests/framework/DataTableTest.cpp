// The framework's half of data tables: the binary reader and the asset framing of both forms,
// checked with a tiny row class of its own (the game's rows are tested with the game).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/data/BinaryReader.h"
#include "platform/framework/data/DataTable.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Text: "<ignored>\t<id>\t<word>"; binary: a 7-bit id and a text.
class WordRow final : public fw::TableRow {
public:
    bool ParseDataRow(std::string_view line, void*) override
    {
        const auto a = line.find('\t');
        if (a == std::string_view::npos) return false;
        const auto b = line.find('\t', a + 1);
        if (b == std::string_view::npos) return false;
        // The text between the two tabs; "x\t12\tword" has its tabs at 1 and 4 and yields "12".
        const std::string id(line.substr(a + 1, b - a - 1));
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return false;
        m_Id = std::stoi(id);
        // Everything after the second tab belongs to the word, further tabs included. The line
        // must arrive without its line end, or a '\r' would stay in the word.
        m_Word = std::string(line.substr(b + 1));
        return true;
    }
    bool ParseDataRow(std::span<const std::uint8_t> bytes, void*) override
    {
        fw::BinaryReader reader(bytes);
        m_Id = reader.Read7BitEncodedInt32();
        m_Word = reader.ReadString();
        // One check at the end is enough, because a failed read sticks. Bytes left over are not
        // looked at, so a record may be longer than what this row reads.
        return reader.Ok();
    }
    int Id() const override { return m_Id; }
    const std::string& Word() const { return m_Word; }

private:
    int m_Id = 0;
    std::string m_Word;
};

// Collects the words in table order, so one comparison covers content, count and order.
std::vector<std::string> Words(const fw::DataTable<WordRow>& table)
{
    std::vector<std::string> words;
    for (const WordRow* row : table.GetAllDataRows()) words.push_back(row->Word());
    return words;
}

TEST(BinaryReaderTest, SevenBitIntegers)
{
    struct Case {
        Bytes bytes;
        std::int32_t value;
    };
    // Each byte gives seven bits, lowest first, and its top bit says that another byte follows.
    // 0xAC 0x02 is 0x2C + (2 << 7) = 44 + 256 = 300. A fifth byte starts at bit 28, so 0x08 there
    // sets bit 31 alone and gives INT32_MIN.
    const std::vector<Case> cases = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x80, 0x01}, 128},
        {{0xAC, 0x02}, 300},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, INT32_MAX},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
        {{0x80, 0x80, 0x80, 0x80, 0x08}, INT32_MIN},
        // Bits that land above bit 31 are dropped.
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1},
        // A non-minimal encoding still reads.
        {{0x81, 0x80, 0x00}, 1},
    };
    for (const auto& c : cases) {
        fw::BinaryReader reader(c.bytes);
        EXPECT_EQ(reader.Read7BitEncodedInt32(), c.value);
        EXPECT_TRUE(reader.Ok()) << reader.Error();
        // The reader stops exactly after the last byte of the integer, so the next field starts in
        // the right place.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(BinaryReaderTest, MalformedSevenBitIntegersFail)
{
    const std::vector<Bytes> cases = {
        {},                                    // nothing to read
        {0x80},                                // continuation without a next byte
        {0xFF, 0xFF, 0xFF, 0xFF},              // four continuation bytes, then the end
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x00},  // a sixth byte is never read
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const auto& bytes : cases) {
        fw::BinaryReader reader(bytes);
        // A failed read returns zero, which is also a valid value; only Ok() tells the two apart.
        EXPECT_EQ(reader.Read7BitEncodedInt32(), 0);
        EXPECT_FALSE(reader.Ok());
        EXPECT_FALSE(reader.Error().empty());
    }
}

TEST(BinaryReaderTest, FixedSizeFieldsAreLittleEndianAndFailureSticks)
{
    // One byte for the boolean, 02 00 00 00 for the integer 2, 00 00 C0 3F for 0x3FC00000, which
    // is 1.5 as a float, and one last byte 5.
    const Bytes bytes = {0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F, 0x05};
    fw::BinaryReader reader(bytes);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadInt32(), 2);
    EXPECT_FLOAT_EQ(reader.ReadSingle(), 1.5f);
    EXPECT_EQ(reader.ReadByte(), 5);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.ReadInt32(), 0);  // past the end
    EXPECT_FALSE(reader.Ok());
    // A copy, so that the comparison after the next failing read is against the text as it was
    // here.
    const std::string first = reader.Error();
    EXPECT_EQ(reader.ReadInt64(), 0);
    EXPECT_EQ(reader.Error(), first);  // the first fault is the one reported
}

TEST(BinaryReaderTest, Strings)
{
    struct Case {
        Bytes bytes;
        bool ok;
        std::string text;
    };
    // The length in front is a 7-bit integer and counts bytes, not characters: the single
    // character in the third case has length 2.
    const std::vector<Case> cases = {
        {{0x00}, true, ""},
        {{0x03, 'a', 'b', 'c'}, true, "abc"},
        {{0x02, 0xC3, 0xA9}, true, "\xC3\xA9"},       // UTF-8 bytes are kept as they are
        {{0x04, 'a', 'b'}, false, ""},                // shorter than its count
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, false, ""},  // negative count
    };
    for (const auto& c : cases) {
        fw::BinaryReader reader(c.bytes);
        EXPECT_EQ(reader.ReadString(), c.text);
        EXPECT_EQ(reader.Ok(), c.ok);
    }
}

TEST(DataTableTest, TextFramingSkipsCommentsAndEmptyLinesAndAcceptsEveryLineEnd)
{
    // The header passes only because it starts with '#'; as a row it would fail, since "Id" is not
    // a number. A lone '\r' after "two" ends its line just as "\r\n" and "\n" do.
    const std::string text =
        "#\tId\tWord\n"
        "\n"
        "x\t1\tone\r\n"
        "\r\n"
        "x\t2\ttwo\r"
        "x\t3\tthree\n"
        "# a comment\n"
        "x\t4\tfour";  // no line end at all
    fw::DataTable<WordRow> table;
    std::string error;
    ASSERT_TRUE(table.ParseText(text, nullptr, error)) << error;
    EXPECT_EQ(Words(table), (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(table.Count(), 4);
    EXPECT_TRUE(table.HasDataRow(3));
    EXPECT_EQ(table.GetDataRow(2)->Word(), "two");
    EXPECT_EQ(table.GetDataRow(5), nullptr);
}

TEST(DataTableTest, BadTextLineFailsTheWholeTableAndNamesTheLine)
{
    fw::DataTable<WordRow> table;
    std::string error;
    ASSERT_TRUE(table.ParseText("x\t1\tone\n", nullptr, error));
    EXPECT_FALSE(table.ParseText("x\t2\ttwo\n# note\nx\tbad\tthree\nx\t4\tfour\n", nullptr, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(error.find("x\tbad\tthree"), std::string::npos) << error;
    // Nothing of the failed asset was added: the table still holds what it had.
    EXPECT_EQ(Words(table), std::vector<std::string>{"one"});
}

TEST(DataTableTest, DuplicateIdsKeepFileOrderAndTheFirstRowAnswersById)
{
    fw::DataTable<WordRow> table;
    std::string error;
    // A repeated id is not an error. Both rows with id 7 are kept, but lookup by id finds only the
    // first, so the second has to be reached by a search or by going through all rows.
    ASSERT_TRUE(table.ParseText("x\t7\tfirst\nx\t8\tother\nx\t7\tsecond\n", nullptr, error));
    EXPECT_EQ(Words(table), (std::vector<std::string>{"first", "other", "second"}));
    EXPECT_EQ(table.GetDataRow(7)->Word(), "first");
    EXPECT_EQ(table.DuplicateIds(), std::vector<int>{7});
    const WordRow* found = table.FindDataRow([](const WordRow& row) { return row.Word() == "second"; });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Id(), 7);
    table.RemoveAllDataRows();
    EXPECT_EQ(table.Count(), 0);
    // The lookup by id must be emptied together with the rows, or id 7 would still be found.
    EXPECT_FALSE(table.HasDataRow(7));
}

TEST(DataTableTest, BinaryFraming)
{
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
        std::vector<std::string> words;
    };
    // A record is a 7-bit length followed by that many bytes. In the third case the length is 5
    // and the row reads 3, so the next record is found from the length and not from where the row
    // stopped. In the seventh the first record is good, yet its row is not kept because the next
    // length breaks off.
    const std::vector<Case> cases = {
        {"empty asset", {}, true, {}},
        {"two records", {0x03, 0x01, 0x01, 'a', 0x04, 0x02, 0x02, 'b', 'c'}, true, {"a", "bc"}},
        {"record longer than its row reads", {0x05, 0x01, 0x01, 'a', 0xEE, 0xEE}, true, {"a"}},
        {"record shorter than its row reads", {0x02, 0x01, 0x05}, false, {}},
        {"length beyond the asset", {0x09, 0x01, 0x00}, false, {}},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}, false, {}},
        {"length cut short", {0x03, 0x01, 0x01, 'a', 0x80}, false, {}},
        {"zero-length record", {0x00}, false, {}},
    };
    for (const auto& c : cases) {
        fw::DataTable<WordRow> table;
        std::string error;
        EXPECT_EQ(table.ParseBinary(c.bytes, nullptr, error), c.ok) << c.what << ": " << error;
        EXPECT_EQ(Words(table), c.words) << c.what;
        // The error text is filled exactly when parsing fails.
        EXPECT_EQ(error.empty(), c.ok) << c.what;
    }
}

TEST(DataTableTest, NamesAndRowType)
{
    const fw::DataTable<WordRow> plain;
    const fw::DataTable<WordRow> named("Extra");
    EXPECT_EQ(plain.Name(), "");
    EXPECT_EQ(named.Name(), "Extra");
    EXPECT_EQ(named.RowType(), std::type_index(typeid(WordRow)));
    // Only the end of the full name is looked for, as what precedes the row type's own name may
    // depend on how the type is spelled.
    EXPECT_NE(named.FullName().find("WordRow.Extra"), std::string::npos) << named.FullName();
}

}  // namespace
