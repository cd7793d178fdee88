/*
 * Checks the preference store against the file it writes, both through a bare DataFolder and
 * through a whole app that restarts. Values set on a store reach the disk at Save, and a new store
 * on the same folder reads them back. The tests therefore compare the file's exact text as well as
 * what a second store returns.
 */
#include "engine/data/preferences.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app_test.h"
#include "engine/data/data_folder.h"
#include "temp_folder.h"

namespace nest {
namespace {

/// Runs beside an app, so that the errors logged are checked, on a folder of its own.
class PreferencesTest : public testing::AppTest {
protected:
    // Must stay above folder, whose initializer calls temp.Path(); members are built in the order
    // they are declared.
    test::TempFolder temp;
    DataFolder folder{temp.Path()};
};

TEST_F(PreferencesTest, KeysAreTypedAndSurviveASave) {
    {
        Preferences prefs(folder);
        EXPECT_EQ(prefs.GetInt("missing", 9), 9);
        prefs.SetInt("level", 3);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Ann");
        prefs.SetString("changed", "text");
        prefs.SetInt("changed", 1);  // a key has one type at a time
        // A NaN is not stored, so HasKey stays false below.
        prefs.SetFloat("nan", NAN);
        // Reading a key as another type gives the fallback and converts nothing, even from int to
        // float.
        EXPECT_EQ(prefs.GetFloat("level", -1), -1);
        EXPECT_EQ(prefs.GetString("level", "none"), "none");
        EXPECT_EQ(prefs.GetInt("volume", -1), -1);
        EXPECT_FALSE(prefs.HasKey("nan"));
        ASSERT_TRUE(prefs.Save());
    }
    // Keys come out sorted, not in the order they were set: "changed" stands before "level".
    EXPECT_EQ(folder.Read(Preferences::kFileName),
              R"({"ints":{"changed":1,"level":3},"floats":{"volume":0.1},"strings":{"name":"Ann"}})");

    Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("name"), "Ann");
    EXPECT_EQ(prefs.GetInt("changed"), 1);
    EXPECT_EQ(prefs.GetString("changed", "gone"), "gone");

    prefs.DeleteKey("level");
    EXPECT_FALSE(prefs.HasKey("level"));
    EXPECT_TRUE(prefs.HasKey("name"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("name"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(folder.Read(Preferences::kFileName), "{}");
}

TEST_F(PreferencesTest, SavesOnlyWhenSomethingChanged) {
    Preferences prefs(folder);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // With the file gone, a second write would show up as a new file.
    folder.Remove(Preferences::kFileName);

    prefs.SetInt("a", 1);  // the same value is no change
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(folder.Exists(Preferences::kFileName));

    prefs.SetInt("a", 2);
    folder.FailWritesForTesting(ENOSPC);
    // The error has to be announced before the Save that logs it, and the failure lasts until it
    // is reset with 0.
    ExpectError("Could not save");
    EXPECT_FALSE(prefs.Save());
    folder.FailWritesForTesting(0);
    EXPECT_TRUE(prefs.Save());  // still owed after the failure
    EXPECT_EQ(Preferences(folder).GetInt("a"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Three kinds of damage: text cut short, a value of the wrong type, and valid JSON that is not
    // an object.
    for (const std::string damaged : {R"({"ints":{"a":1},"floats")", R"({"ints":{"a":"one"}})", "[]"}) {
        ASSERT_TRUE(folder.WriteAtomic(Preferences::kFileName, damaged));
        ExpectError("Preferences.json is damaged");
        Preferences prefs(folder);
        EXPECT_FALSE(prefs.HasKey("a")) << damaged;
        EXPECT_EQ(folder.Read(Preferences::kDamagedFileName), damaged);
        // No key was set, yet the save still writes: after damage the store owes the disk a fresh
        // file.
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(folder.Read(Preferences::kFileName), "{}");
    }
}

TEST_F(PreferencesTest, TheAppKeepsItsPreferencesAcrossARestart) {
    GetApp().GetPreferences().SetString("language", "de");
    // Save is not called here, so the value lasts only if the restart itself writes it.
    Restart();
    EXPECT_EQ(GetApp().GetPreferences().GetString("language"), "de");

    ASSERT_TRUE(GetApp().GetDataFolder().WriteAtomic(Preferences::kFileName, "{oops"));
    Restart();
    // Column 2 is the "o" after the brace, where a quoted key had to start.
    ExpectError("Preferences.json is damaged (line 1, column 2: ");
    EXPECT_FALSE(GetApp().GetPreferences().HasKey("language"));
}

}  // namespace
}  // namespace nest
