/*
 * Exercises a tree of named nodes addressed by dotted paths, and the text value that each node can
 * hold. One lookup creates the nodes missing on its path and the other only searches; both can
 * start at a given node instead of the root. Values are stored as text and converted when read,
 * with the caller's default standing in for text that does not convert.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::DataNode;
using fw::DataNodeComponent;

// Lists names in the order the node returns its children, so comparisons also check that order.
std::vector<std::string> ChildNames(const DataNode& node)
{
    std::vector<std::string> names;
    for (const DataNode* child : node.GetAllChildren()) names.push_back(child->Name());
    return names;
}

TEST(DataNodeComponentTest, LookupByPathCreatesNodesAndKeepsChildOrder)
{
    DataNodeComponent tree;
    DataNode* coin = tree.GetOrAddNode("Player.Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->FullName(), "Player.Coin");
    EXPECT_EQ(tree.GetOrAddNode("Player.Coin"), coin) << "the same node again";
    tree.GetOrAddNode("Player.Zeta");
    tree.GetOrAddNode("Player.Alpha");
    DataNode* player = tree.GetNode("Player");
    ASSERT_NE(player, nullptr);
    // Children stay in the order they were added; sorted by name, "Alpha" would come first.
    EXPECT_EQ(ChildNames(*player), (std::vector<std::string>{"Coin", "Zeta", "Alpha"}));
    EXPECT_EQ(player->GetChild(2)->Name(), "Alpha");
    EXPECT_EQ(player->GetChild(3), nullptr);
    EXPECT_EQ(coin->Parent(), player);
}

TEST(DataNodeComponentTest, GetNodeNeverCreatesAndPathsMayStartAtANode)
{
    DataNodeComponent tree;
    EXPECT_EQ(tree.GetNode("A.B"), nullptr);
    EXPECT_EQ(tree.Root().ChildCount(), 0u);
    // An empty path names the starting node itself, here the root.
    EXPECT_EQ(tree.GetNode(""), &tree.Root());
    DataNode* a = tree.GetOrAddNode("A");
    // The path is relative to the given node: "B.C" from "A" gives "A.B.C", with "B" created on
    // the way.
    DataNode* c = tree.GetOrAddNode("B.C", a);
    EXPECT_EQ(tree.GetNode("A.B.C"), c);
    EXPECT_EQ(tree.GetNode("C", tree.GetNode("A.B")), c);
}

TEST(DataNodeComponentTest, MalformedPathsAndNamesAreRefused)
{
    DataNodeComponent tree;
    fw::LogCapture log;
    for (const char* path : {"A..B", ".A", "A.", "."}) {
        EXPECT_EQ(tree.GetOrAddNode(path), nullptr) << path;
        EXPECT_EQ(tree.GetNode(path), nullptr) << path;
    }
    EXPECT_EQ(tree.Root().GetOrAddChild("x.y"), nullptr);
    EXPECT_EQ(tree.Root().GetOrAddChild(""), nullptr);
    // Six is the four refused creating lookups plus the two refused child names; further errors
    // are accepted.
    EXPECT_GE(log.Count(fw::LogLevel::Error), 6u);
    // "A..B" and "A." begin with a valid piece, so a lookup that created nodes while still
    // checking the path would leave "A" behind.
    EXPECT_EQ(tree.Root().ChildCount(), 0u) << "a malformed path creates nothing";
}

TEST(DataNodeComponentTest, RemoveAndClear)
{
    DataNodeComponent tree;
    tree.GetOrAddNode("A.B.C")->SetString("deep");
    tree.GetOrAddNode("A.D");
    // Removes the whole subtree, so "A.B.C" goes with it while the sibling "D" stays.
    EXPECT_TRUE(tree.RemoveNode("A.B"));
    EXPECT_FALSE(tree.RemoveNode("A.B"));
    // The empty path means the root, which can not be removed.
    EXPECT_FALSE(tree.RemoveNode(""));
    EXPECT_EQ(tree.GetNode("A.B.C"), nullptr);
    EXPECT_EQ(ChildNames(*tree.GetNode("A")), (std::vector<std::string>{"D"}));
    tree.Clear();
    EXPECT_EQ(tree.Root().ChildCount(), 0u);
}

TEST(DataNodeTest, TypedValuesOverText)
{
    DataNode node("n");
    EXPECT_FALSE(node.HasValue());
    EXPECT_EQ(node.GetString(), "");
    EXPECT_EQ(node.GetString("fallback"), "fallback");
    EXPECT_EQ(node.GetInt(-1), -1);

    node.SetInt(-42);
    EXPECT_EQ(node.GetString(), "-42");
    EXPECT_EQ(node.GetInt(), -42);
    node.SetBool(true);
    EXPECT_EQ(node.GetString(), "True");
    node.SetFloat(0.1f);
    // Compared exactly and not within a tolerance, so the stored text must carry enough digits to
    // restore the same float.
    EXPECT_EQ(node.GetFloat(), 0.1f) << "floats round-trip";
    // Eight digits, still exact as a float; a text of six significant digits would lose the end of
    // it.
    node.SetFloat(12345678.0f);
    EXPECT_EQ(node.GetFloat(), 12345678.0f);

    struct Case {
        const char* text;
        bool asBool;
        int asInt;
    };
    // The getters below use false and 7 as defaults. Spaces around a number are accepted, so " 12
    // " gives 12, but "12abc" is refused as a whole and gives 7. As a bool only true and false in
    // either case, 1 and 0 count.
    const Case cases[] = {
        {"TRUE", true, 7},   {"false", false, 7}, {"1", true, 1}, {"0", false, 0},
        {" 12 ", false, 12}, {"12abc", false, 7}, {"", false, 7}, {"yes", false, 7},
    };
    for (const Case& c : cases) {
        node.SetString(c.text);
        EXPECT_EQ(node.GetBool(false), c.asBool) << c.text;
        EXPECT_EQ(node.GetInt(7), c.asInt) << c.text;
    }
    node.ClearValue();
    EXPECT_FALSE(node.HasValue());
}

}  // namespace
