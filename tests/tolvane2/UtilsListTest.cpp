/*
 * Checks the list helpers of Utils on plain values and on shared pointers. Adding, removing and
 * the set operations all rest on ==, which for shared pointers compares addresses and not
 * contents. The expected lists also fix the order and the treatment of repeats, blanks and nulls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/Utils.h"

using tolvane2::Utils;
using Strings = std::vector<std::string>;

namespace {

TEST(UtilsLists, AddRemoveContain) {
    Strings list{"a", "b"};
    // Already present, so nothing is added; the flag two calls down puts a new value in front.
    Utils::addToVector(list, "b");
    Utils::addToVector(list, "c");
    Utils::addToVector(list, "z", true);
    EXPECT_EQ(list, (Strings{"z", "a", "b", "c"}));
    // One candidate found is enough.
    EXPECT_TRUE(Utils::vectorContains(list, "q", "c"));
    EXPECT_FALSE(Utils::vectorContains(list, "q", "r"));

    Strings twice{"a", "b", "a"};
    // Only the first of the equal entries goes.
    EXPECT_EQ(Utils::removeFromVector("a", twice), std::optional<std::string>("a"));
    EXPECT_EQ(twice, (Strings{"b", "a"}));
    EXPECT_EQ(Utils::removeFromVector("q", twice), std::nullopt);

    Strings copy = Utils::cloneVector(twice);
    Utils::clearVector(twice);
    EXPECT_TRUE(twice.empty());
    EXPECT_EQ(copy, (Strings{"b", "a"}));
}

TEST(UtilsLists, ObjectsCompareByIdentity) {
    auto first = std::make_shared<std::string>("same");
    auto lookalike = std::make_shared<std::string>("same");
    std::vector<std::shared_ptr<std::string>> list;
    Utils::addToVector(list, first);
    Utils::addToVector(list, nullptr);
    Utils::addToVector(list, lookalike);
    Utils::addToVector(list, first);
    // The null and the repeated pointer were not added, but the lookalike was.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Utils::removeFromVector(lookalike, list), lookalike);
    EXPECT_EQ(Utils::removeFromVector(lookalike, list), nullptr);
    EXPECT_EQ(list.front(), first);
}

TEST(UtilsLists, UnionAndIntersection) {
    // The first list stays as it is, repeats included; values from the second join once, if new.
    EXPECT_EQ(Utils::unionVectors(Strings{"a", "b"}, Strings{"b", "c", "c"}), (Strings{"a", "b", "c"}));
    EXPECT_EQ(Utils::unionVectors(Strings{"a", "a"}, Strings{"a"}), (Strings{"a", "a"}));
    // Order and repeats come from the first list; empty and blank strings are dropped though both
    // lists hold them.
    EXPECT_EQ(Utils::intersection(Strings{"a", "", " ", "b", "a", "c"}, Strings{"c", "a", "", " "}),
              (Strings{"a", "a", "c"}));
    auto x = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> withMissing{nullptr, x, std::make_shared<int>(1)};
    EXPECT_EQ(Utils::intersection(withMissing, {x, nullptr}), (std::vector<std::shared_ptr<int>>{x}));
    EXPECT_EQ(Utils::intersection(std::vector<int>{3, 1, 3}, {3}), (std::vector<int>{3, 3}));
}

}  // namespace
