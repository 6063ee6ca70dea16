/*
 * Exercises the key-value store behind Prefs from both ends: values set and read through its
 * static calls, and the prefs.json file they end up in. The fixture's base opens a store on an
 * empty folder before each test, so a test can set keys, save, then close and open again to stand
 * for the next run of the game. Other tests write the file by hand, or make writes fail through
 * the hook in SaveFiles, and then look at the values, the folder and the log together. Because the
 * store is shared static state, it has to be closed before it is opened on the same folder again.
 */
#include <cmath>
#include <limits>

#include "platform/runtime/DumpSections.h"
#include "storage_test_support.h"

namespace {
class PrefsTest : public SaveFolderTest {
protected:
    std::filesystem::path File() const { return dir / "prefs.json"; }
    // Close comes first so that Open has to read the values back from the file. Close also writes
    // unsaved changes, so a test that is about Save must check Save's own result before calling
    // this.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(dir);
    }
};

TEST_F(PrefsTest, TypesAndDefaults) {
    Prefs::SetInt("coinsCollected", 1250);
    Prefs::SetFloat("musicVolume", 0.35f);
    Prefs::SetString("gameLangStr", "en");

    // Missing keys answer the caller's default, or the store's own.
    EXPECT_EQ(Prefs::GetInt("LevelVisible_7"), 0);
    // The same missing key is asked twice with different defaults, which also shows that answering
    // a default does not store it: the first answer of 0 is not there for the second call.
    EXPECT_EQ(Prefs::GetInt("LevelVisible_7", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("volVolume"), 0.f);
    EXPECT_EQ(Prefs::GetFloat("volVolume", 1.f), 1.f);
    EXPECT_EQ(Prefs::GetString("SaveString"), "");
    EXPECT_EQ(Prefs::GetString("SaveString", "empty"), "empty");

    // The defaults here differ from the stored values on purpose, so a read that wrongly fell back
    // to its default would show.
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 7), 1250);
    EXPECT_EQ(Prefs::GetFloat("musicVolume", 7), 0.35f);
    EXPECT_EQ(Prefs::GetString("gameLangStr", "ru"), "en");

    // A key read as another kind than it was stored answers the default, and still exists.
    EXPECT_EQ(Prefs::GetFloat("coinsCollected", 9.5f), 9.5f);
    EXPECT_EQ(Prefs::GetString("coinsCollected", "x"), "x");
    EXPECT_EQ(Prefs::GetInt("musicVolume", 3), 3);
    EXPECT_EQ(Prefs::GetInt("gameLangStr", 4), 4);
    EXPECT_TRUE(Prefs::HasKey("coinsCollected"));

    // Setting another kind replaces the key's kind.
    Prefs::SetFloat("coinsCollected", 2.5f);
    // The key held 1250 as an int before. If the old int were kept beside the new float, this read
    // would answer 1250 instead of the default.
    EXPECT_EQ(Prefs::GetInt("coinsCollected", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("coinsCollected"), 2.5f);

    Prefs::DeleteKey("coinsCollected");
    EXPECT_FALSE(Prefs::HasKey("coinsCollected"));
    EXPECT_TRUE(Prefs::HasKey("musicVolume"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("musicVolume"));
    EXPECT_FALSE(Prefs::HasKey("gameLangStr"));
}

TEST_F(PrefsTest, SavedValuesComeBackExactlyInTheNextRun) {
    // One third has no finite decimal form, so the exact comparison after reopening fails if the
    // file keeps too few digits.
    const float third = 1.f / 3.f;
    Prefs::SetInt("Item_SildraCupcake", -3);
    Prefs::SetInt("big", std::numeric_limits<int>::max());
    Prefs::SetFloat("third", third);
    Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no literal for infinity or NaN, so these two need a form of their own in the file
    // to survive a save.
    Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("gameLangStr", "Язык \"ru\"\n\t");
    Prefs::SetString("", "an empty key is a key too");
    // Keys come from level data: a key that looks like a path is just a key.
    Prefs::SetInt("../../outside", 1);
    ASSERT_TRUE(Prefs::Save());
    Reopen();

    EXPECT_EQ(Prefs::GetInt("Item_SildraCupcake"), -3);
    EXPECT_EQ(Prefs::GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetFloat("third"), third);
    EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, hence isnan. The default of 1 makes a lost key fail the
    // check, since 1 is a number.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1)));
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "Язык \"ru\"\n\t");
    EXPECT_EQ(Prefs::GetString(""), "an empty key is a key too");
    EXPECT_EQ(Prefs::GetInt("../../outside"), 1);
    // The kinds survive too: an int stays an int, not a number that reads as either.
    EXPECT_EQ(Prefs::GetFloat("Item_SildraCupcake", 5.f), 5.f);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    int writes = 0;
    // The hook is called for a write and answers whether that write should fail. Answering false
    // lets it go ahead, so here it merely counts.
    SaveFiles::SetWriteFault([&](const std::filesystem::path&) {
        ++writes;
        return false;
    });
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(writes, 0) << "nothing to write in a fresh store";

    Prefs::SetInt("firstLoad", 100);
    Prefs::SetFloat("musicVolume", 1.f);
    Prefs::Save();
    EXPECT_EQ(writes, 1);

    // The settings record writes the same values back on every read.
    for (int i = 0; i < 10; ++i) {
        Prefs::SetInt("firstLoad", 100);
        Prefs::SetFloat("musicVolume", 1.f);
        Prefs::DeleteKey("never-stored");
        Prefs::Save();
    }
    // Ten rounds of setting equal values and deleting a key that was not there leave the count at
    // 1: a change is judged by the value, not by the call.
    EXPECT_EQ(writes, 1);

    Prefs::SetInt("firstLoad", 101);
    Prefs::Save();
    EXPECT_EQ(writes, 2);
    Prefs::DeleteKey("firstLoad");
    Prefs::Save();
    EXPECT_EQ(writes, 3);
}

TEST_F(PrefsTest, FullDiskKeepsThePreviousStore) {
    Prefs::SetInt("coinsCollected", 10);
    ASSERT_TRUE(Prefs::Save());
    // The bytes of the last good save, to compare with the file after the failed one.
    const std::string before = FileText(File());

    SaveFiles::SetWriteFault([](const std::filesystem::path&) { return true; });
    Prefs::SetInt("coinsCollected", 20);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(FileText(File()), before);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"prefs.json"}) << "no half-written temporary left";
    EXPECT_TRUE(Logged(Log::Level::Error, "prefs.json"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 20) << "the game plays on with its values";

    // Once there is room again the pending change is written.
    SaveFiles::SetWriteFault(nullptr);
    // A failed Save must leave the change marked as unsaved. If it were forgotten, this call would
    // find nothing to do and 20 would not reach the file.
    EXPECT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 20);
}

TEST_F(PrefsTest, QuitWritesUnsavedChanges) {
    Prefs::SetInt("lastOpenLevel", 4);
    // No Save was called, so the 4 can reach the next Open only if Close writes it.
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("lastOpenLevel"), 4);

    // Wiping everything is a change too: the next run must not find the old values.
    Prefs::DeleteAll();
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_FALSE(Prefs::HasKey("lastOpenLevel"));
}

TEST_F(PrefsTest, DamagedStoreIsSetAsideAndReported) {
    Prefs::SetInt("coinsCollected", 999);
    Prefs::SetString("gameLangStr", "de");
    ASSERT_TRUE(Prefs::Save());
    const std::string good = FileText(File());
    // Closed before the cases replace the file, so that the open store with its 999 plays no part
    // in them.
    Prefs::Close();

    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not json", "coinsCollected=999"},
        {"wrong kind inside", R"({"ints": {"coinsCollected": "999"}})"},
        {"not an object", "[1, 2, 3]"},
        // Numbers the store cannot hold are never cut to fit: 4294967297 must not come back as 1.
        {"int beyond 32 bits", R"({"ints": {"coinsCollected": 4294967297}})"},
        {"int below the int range", R"({"ints": {"coinsCollected": -2147483649}})"},
        {"int beyond 64 bits", R"({"ints": {"coinsCollected": 18446744073709551615}})"},
        {"float where an int goes", R"({"ints": {"coinsCollected": 1e308}})"},
        {"float beyond the float range", R"({"floats": {"musicVolume": 1e39}})"},
        {"number beyond the double range", R"({"floats": {"musicVolume": 1e999}})"},
        // Nested a hundred thousand deep, a value would exhaust the stack as it is read or copied.
        {"deeply nested value",
         R"({"strings": {"x": )" + std::string(200000, '[') + std::string(200000, ']') + "}}"},
        {"nested section", R"({"ints": {"a": {"b": 1}}})"},
    };
    // Counts along with the number the store appends. Files set aside earlier stay in the folder,
    // so the first case ends up in prefs.json.damaged-1, the second in prefs.json.damaged-2, and
    // so on: a new case needs no number of its own.
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        SaveFiles::WriteAtomic(File(), c.text);
        // Drops the warning logged for the case before, which would otherwise satisfy the check
        // below.
        lines.clear();
        Prefs::Open(dir);
        EXPECT_FALSE(Prefs::HasKey("coinsCollected")) << c.what;
        // The default differs from the "de" saved at the start, so neither that value nor a
        // half-read one from the truncated file can pass.
        EXPECT_EQ(Prefs::GetString("gameLangStr", "ru"), "ru") << c.what;
        auto aside = dir / ("prefs.json.damaged-" + std::to_string(n));
        EXPECT_EQ(FileText(aside), c.text) << c.what << ": the damaged store is kept, never emptied";
        EXPECT_FALSE(std::filesystem::exists(File())) << c.what;
        EXPECT_TRUE(Logged(Log::Level::Warning, "damaged")) << c.what;
        Prefs::Close();
    }

    // The game goes on from defaults and writes a fresh store.
    Prefs::Open(dir);
    Prefs::SetInt("coinsCollected", 1);
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 1);
}

TEST_F(PrefsTest, WholeIntRangeAndLargestFloatsStillLoad) {
    // The counterpart of the damaged cases: both ends of the int range and the largest finite
    // float, written out as a double, are still valid. One more, as in 2147483648, would be out of
    // range.
    SaveFiles::WriteAtomic(File(), R"({"ints": {"max": 2147483647, "min": -2147483648},
        "floats": {"big": 3.4028234663852886e38, "neg": -3.4028234663852886e38}})");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("big"), std::numeric_limits<float>::max());
    EXPECT_EQ(Prefs::GetFloat("neg"), -std::numeric_limits<float>::max());
    EXPECT_FALSE(Logged(Log::Level::Warning, "damaged"));
}

TEST_F(PrefsTest, ReadsComeFromMemory) {
    Prefs::SetInt("Item_Health", 2);
    Prefs::Save();
    // With the file gone, a read that went back to disk would answer 0 instead of 2.
    std::filesystem::remove(File());
    EXPECT_EQ(Prefs::GetInt("Item_Health"), 2);
}

TEST_F(PrefsTest, DumpShowsEveryKey) {
    Prefs::SetInt("IsRated", 1);
    Prefs::SetFloat("musicVolume", 0.5f);
    Prefs::SetString("gameLangStr", "fr");
    nlohmann::json dump;
    DumpSections::WriteAll(dump);
    // The dump is one flat object from key to value, without the sections by kind that the file
    // has. 0.5 is exact in both float and double, so the comparison needs no tolerance.
    EXPECT_EQ(dump["prefs"], (nlohmann::json{{"IsRated", 1}, {"musicVolume", 0.5}, {"gameLangStr", "fr"}}));
}
}  // namespace
