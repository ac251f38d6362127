/*
 * Tests three engine data helpers: a read-only view over a shared map, a pair of key and value
 * lists that stand for a dictionary during serialization, and a writer that stores a line in
 * encrypted form. The view is checked against changes made through its owner, and the lists by
 * setting them by hand and rebuilding. OnBeforeSerialize fills the lists and OnAfterDeserialize
 * fills the dictionary, so one of them has to run before its result is read. The writer's files
 * are polled for, since they may not be complete when the call returns.
 */
#include "engine/data/FileOperate.h"
#include "engine/data/ReadOnlyDictionary.h"
#include "engine/data/Serialization.h"
#include "net/codec/EncryptionAlgorithm.h"
#include "support/ScopedSettings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(ReadOnlyDictionary, ReadsThroughAndRefusesEveryChange) {
    auto owner = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}});
    ReadOnlyDictionary<std::string, int> view(owner);
    (*owner)["b"] = 2;  // a change made by the owner shows at once
    EXPECT_TRUE(view.ContainsKey("b"));
    EXPECT_EQ(view.Count(), owner->size());
    EXPECT_EQ(view["b"], 2);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("z", value));
    // Unlike std::map, a lookup of a missing key throws and inserts nothing, which the comparison
    // of the whole map at the end confirms.
    EXPECT_THROW(view["z"], std::out_of_range);
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));
    // Three slots for two entries: copying from index 1 fills slots 1 and 2 in key order and
    // leaves slot 0 alone.
    std::vector<std::pair<std::string, int>> copy(3);
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy[2], (std::pair<std::string, int>{"b", 2}));
    EXPECT_EQ(copy[1], (std::pair<std::string, int>{"a", 1}));
    // Index 2 leaves one slot for two entries. Index 4 lies past the end of three slots, where an
    // unsigned 3 - 4 would wrap to a huge amount of room.
    for (std::size_t index : {2u, 4u}) {
        try {
            view.CopyTo(copy, index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "the array is too small for the dictionary");
        }
    }
    EXPECT_TRUE(view.IsReadOnly());

    const std::vector<std::function<void()>> changes = {
        [&] { view.Add("c", 3); }, [&] { view.Add({"c", 3}); },
        [&] { view.Remove("a"); }, [&] { view.Remove(std::pair<const std::string, int>{"a", 1}); },
        [&] { view.Clear(); },     [&] { view.Set("a", 9); },
    };
    for (const auto& change : changes) {
        try {
            change();
            ADD_FAILURE() << "a change went through";
        } catch (const NotSupportedException& error) {
            EXPECT_STREQ(error.what(), "This dictionary is read-only");
        }
    }
    // The refused calls must also leave the shared map as it was, not just throw.
    EXPECT_EQ(*owner, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(Serialization, KeepsListsAndRebuildsDictionariesFromTheShorterList) {
    Serialization<int> list({1, 2});
    EXPECT_EQ(list.ToList(), (std::vector<int>{1, 2}));

    Serialization<std::string, int> empty({});
    empty.OnBeforeSerialize();
    EXPECT_TRUE(empty.keys.empty());
    EXPECT_TRUE(empty.values.empty());

    Serialization<std::string, int> dictionary({{"x", 1}, {"y", 2}});
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keys, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(dictionary.values, (std::vector<int>{1, 2}));
    // Three keys but two values: pairing stops at the shorter list, so "c" is dropped.
    dictionary.keys = {"a", "b", "c"};
    dictionary.values = {7, 8};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.ToDictionary(), (std::map<std::string, int>{{"a", 7}, {"b", 8}}));
    // The values are still {7, 8}. With the key repeated, the first pair wins and 8 is discarded.
    dictionary.keys = {"a", "a"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.ToDictionary(), (std::map<std::string, int>{{"a", 7}}));
}

TEST(FileOperate, TwoQuickWritesLeaveTwoFilesEachWithItsOwnLine) {
    testing_support::ScopedSettings key(
        nlohmann::json{{"cipher_key", "TestKeyTestKeyTestKeyTestKeyTes!"}});
    testing_support::TempFolder folder;
    FileOperate::WriteFileByLine(folder.Path().string(), "one.txt", "first text");
    FileOperate::WriteFileByLine(folder.Path().string(), "two.txt", "second text");
    // Builds the expected file content with the same cipher call and settings, so the comparison
    // relies on equal text encrypting to equal output.
    auto line = [](const std::string& text) {
        return Net::EncryptionAlgorithm::myEncrypt(text) + "\n";
    };
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Stops as soon as both files match. After ten seconds it gives up, and the expectations below
    // report what is wrong.
    while ((folder.Read("one.txt") != line("first text") ||
            folder.Read("two.txt") != line("second text")) &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(folder.Read("one.txt"), line("first text"));
    EXPECT_EQ(folder.Read("two.txt"), line("second text"));
    EXPECT_EQ(FileOperate::name, "two.txt");
}

}  // namespace
