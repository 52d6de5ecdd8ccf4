// The resource version list and the codec: the text round-trips, and every name a server could
// use to reach outside the read-write folder, or any malformed line, is refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceVersionList.h"

namespace {

using fw::ResourceVersionEntry;
using fw::ResourceVersionList;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(VersionListTest, TextRoundTripsAndFindsByName)
{
    ResourceVersionList list(7);
    ASSERT_EQ(list.Add({"tables/Gun.txt", 120, -5, 80, 2147483647, {}}), "");
    ASSERT_EQ(list.Add({"prefabs/guns/AWM.json", 0, 0, 8, -2147483648, {"ondemand", "guns"}}), "");
    const std::string text = list.ToText();
    EXPECT_EQ(text,
              "longshot-resource-list 1\n"
              "internal-resource-version 7\n"
              "tables/Gun.txt\t120\t-5\t80\t2147483647\t\n"
              "prefabs/guns/AWM.json\t0\t0\t8\t-2147483648\tondemand,guns\n");
    std::string error;
    const auto parsed = ResourceVersionList::Parse(text, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(*parsed, list);
    ASSERT_NE(parsed->Find("prefabs/guns/AWM.json"), nullptr);
    EXPECT_TRUE(parsed->Find("prefabs/guns/AWM.json")->InGroup("ondemand"));
    EXPECT_EQ(parsed->Find("tables/gun.txt"), nullptr);

    const auto empty = ResourceVersionList::Parse("longshot-resource-list 1\ninternal-resource-version -3\n", error);
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(empty->Count(), 0u);
    EXPECT_EQ(empty->InternalResourceVersion(), -3);
}

TEST(VersionListTest, NamesThatCouldLeaveTheFolderAreRefused)
{
    const std::string refused[] = {
        "../x", "a/../../x", "..",  ".",    "./a", "/etc/passwd",  "a\\..\\x", "a//b",
        "a/",   "",          "a b", "a\tb", "x\n", "na\xc3\xafve", "C:x",      std::string(513, 'a')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_NE(ResourceVersionList::CheckResourceName(name), "");
        ResourceVersionList list;
        EXPECT_NE(list.Add({name, 1, 1, 1, 1, {}}), "");
        EXPECT_EQ(list.Count(), 0u);
    }
    const std::string accepted[] = {"a", "tables/Gun.txt", "a.b-c_d/e..f", std::string(512, 'a')};
    for (const std::string& name : accepted) {
        EXPECT_EQ(ResourceVersionList::CheckResourceName(name), "") << name;
    }
}

TEST(VersionListTest, MalformedTextIsRefusedWithItsLine)
{
    const std::string head = "longshot-resource-list 1\ninternal-resource-version 1\n";
    struct Case {
        std::string text;
        const char* line;  // the line the error names
    };
    const Case cases[] = {
        {"", nullptr},
        {head + "a\t1\t1\t1\t1\t", nullptr},  // no final line break
        {"longshot-resource-list 2\ninternal-resource-version 1\n", "line 1"},
        {"longshot-resource-list 1\n", "line 1"},
        {"longshot-resource-list 1\ninternal-resource-version x\n", "line 2"},
        {"longshot-resource-list 1\ninternal-resource-version 2147483648\n", "line 2"},
        {head + "a\t1\t1\t1\t1\n", "line 3"},
        {head + "a\t1\t1\t1\t1\t\textra\n", "line 3"},
        {head + "a\t-1\t1\t1\t1\t\n", "line 3"},
        {head + "a\t1\t1\t+1\t1\t\n", "line 3"},
        {head + "a\t1\t1\t1\t0x10\t\n", "line 3"},
        {head + "a\t1\t1\t1\t1\tgroup.with.dots\n", "line 3"},
        {head + "a\t1\t1\t1\t1\tok,\n", "line 3"},
        {head + "a\t1\t1\t1\t1\t\n\n", "line 4"},
        {head + "a\t1\t1\t1\t1\t\na\t2\t2\t2\t2\t\n", "line 4"},
        {head + "../x\t1\t1\t1\t1\t\n", "line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ResourceVersionList::Parse(c.text, error));
        EXPECT_FALSE(error.empty());
        if (c.line != nullptr) {
            EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
        }
    }
}

TEST(VersionListTest, InflatingIsBoundedByThePromisedLength)
{
    const std::vector<std::uint8_t> plain = Bytes(std::string(10000, 'z') + "end");
    const std::vector<std::uint8_t> packed = fw::ResourceCodec::Compress(plain);
    ASSERT_FALSE(packed.empty());
    std::vector<std::uint8_t> out;
    EXPECT_EQ(fw::ResourceCodec::Inflate(packed, static_cast<std::int64_t>(plain.size()), out), "");
    EXPECT_EQ(out, plain);

    std::vector<std::uint8_t> trailing = packed;
    trailing.push_back(0);
    std::vector<std::uint8_t> cut(packed.begin(), packed.end() - 4);
    std::vector<std::uint8_t> damaged = packed;
    damaged[packed.size() / 2] ^= 0xff;
    const struct {
        const std::vector<std::uint8_t>* bytes;
        std::int64_t length;
    } refused[] = {{&packed, 100},     {&packed, static_cast<std::int64_t>(plain.size()) + 1},
                   {&trailing, 10003}, {&cut, 10003},
                   {&damaged, 10003},  {&plain, 10003},
                   {&packed, -1}};
    for (const auto& r : refused) {
        EXPECT_NE(fw::ResourceCodec::Inflate(*r.bytes, r.length, out), "");
    }
    EXPECT_EQ(fw::ResourceCodec::HashCode(Bytes("123456789")), static_cast<std::int32_t>(0xCBF43926u));
}

}  // namespace
