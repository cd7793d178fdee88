/*
 * Tries `DataFolder` against real temporary folders, from choosing the root to writing, locking
 * and failing. Most tests need no app and build the folder directly. The last ones run inside an
 * app, because a failed write reports its error to the running app's log. Opening a folder takes
 * its lock and clears leftovers, and destroying the object gives the lock back, so the scopes in
 * these tests decide who holds a folder at each moment.
 */
#include "engine/data/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "app_test.h"
#include "temp_folder.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// Sorted, because a directory iterator promises no order. It lists one level only, so the contents
// of subfolders do not appear.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps the pointer to the name without copying the text, so the name has to outlive the
    // object, as a string literal does. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the variable is changed, because `setenv` may invalidate the text that
        // `getenv` returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not left behind as an empty one.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, MakesAPrivateFolderWhereTheEnvironmentSays) {
    test::TempFolder temp;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (temp.Path() / "xdg").c_str());
        EXPECT_EQ(DataFolder::DefaultRoot(), temp.Path() / "xdg" / "nestgrove");
        // An empty path asks for the default root.
        DataFolder folder{std::filesystem::path()};
        EXPECT_EQ(folder.Root(), temp.Path() / "xdg" / "nestgrove");
        struct stat info {};
        ASSERT_EQ(::stat(folder.Root().c_str(), &info), 0);
        // The mask leaves only the permission bits: the owner may do everything, group and others
        // nothing.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    ScopedEnv relative("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    ScopedEnv home("HOME", temp.Path().c_str());
    EXPECT_EQ(DataFolder::DefaultRoot(), temp.Path() / ".local" / "share" / "nestgrove");
}

TEST(DataFolderTest, PathsMustStayInside) {
    test::TempFolder temp;
    // The empty last part adds a trailing separator, which the root must not keep.
    DataFolder folder(temp.Path() / "data" / "");
    EXPECT_EQ(folder.Root(), temp.Path() / "data");
    // The folder `a` does not exist, so the path has to be worked out without looking for it on
    // the disk.
    EXPECT_EQ(folder.Path("a/../b.json"), folder.Root() / "b.json");
    EXPECT_EQ(folder.Path(folder.Root() / "c"), folder.Root() / "c");
    // The last of these begins with the same characters as the root, "data", yet lies beside it.
    // Comparing the paths as plain text prefixes would let it in.
    for (const fs::path& escape : {fs::path("../x"), fs::path("a/../../x"), fs::path("/etc/passwd"),
                                   temp.Path() / "data-sibling" / "x"}) {
        EXPECT_THROW(folder.Path(escape), DataFolderError) << escape;
        EXPECT_THROW(folder.WriteAtomic(escape, "x"), DataFolderError) << escape;
    }
}

TEST(DataFolderTest, WritesReadsAndRemovesFiles) {
    test::TempFolder temp;
    DataFolder folder(temp.Path());
    EXPECT_FALSE(folder.Read("save.json"));
    EXPECT_TRUE(folder.WriteAtomic("save.json", "first"));
    // The length is given because the text holds a zero byte: 6 + 1 + 5 = 12. Built without it,
    // the string would end after "second".
    EXPECT_TRUE(folder.WriteAtomic("save.json", std::string("second\0bytes", 12)));
    EXPECT_TRUE(folder.WriteAtomic("events/deep/save.json", ""));
    EXPECT_EQ(folder.Read("save.json"), std::string("second\0bytes", 12));
    // An empty file reads as an empty string, which differs from the missing file above, where
    // there is no value at all.
    EXPECT_EQ(folder.Read("events/deep/save.json"), "");
    // The lock file belongs to the open folder. No temporary file remains after the three writes.
    EXPECT_EQ(FileNames(temp.Path()), (std::vector<std::string>{".lock", "events", "save.json"}));

    EXPECT_TRUE(folder.Exists("save.json"));
    EXPECT_TRUE(folder.Remove("save.json"));
    EXPECT_FALSE(folder.Exists("save.json"));
    EXPECT_FALSE(folder.Remove("save.json"));
}

TEST(DataFolderTest, LeftoverTemporaryFilesGoWhenTheFolderIsOpened) {
    test::TempFolder temp;
    fs::create_directories(temp.Path() / "events");
    // Has to be there before the folder is opened, since that is when leftovers are cleared, in
    // subfolders too.
    std::ofstream(temp.Path() / "events" / ".save.json.tmp-Ab12Cd") << "half";
    std::ofstream(temp.Path() / "keep.json") << "whole";
    DataFolder folder(temp.Path());
    EXPECT_TRUE(fs::is_empty(temp.Path() / "events"));
    EXPECT_EQ(folder.Read("keep.json"), "whole");
}

/// Opens the folder in a child process: 0 when it was locked out with the right message, 1 when it got
/// the folder, 2 otherwise.
int OpenInChild(const fs::path& dir) {
    // The child leaves through `_exit`, so it never returns into the test run it was copied from
    // and does not run the exit handlers it inherited.
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 2;
        try {
            DataFolder folder(dir);
            code = 1;
        } catch (const DataFolderLockedError& e) {
            code = e.what() == "Another copy of Nestgrove is already using " + dir.string() + "." ? 0 : 2;
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended by a signal gives -1, which matches none of its own codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataFolderTest, OneProcessHoldsTheFolderAtATime) {
    test::TempFolder temp;
    {
        DataFolder folder(temp.Path());
        EXPECT_EQ(OpenInChild(temp.Path()), 0);
        EXPECT_THROW(DataFolder{temp.Path()}, DataFolderLockedError);  // within one process too
    }
    // The scope above has given up the lock, so the child now gets the folder. It gives it back in
    // turn, or the next line would throw.
    EXPECT_EQ(OpenInChild(temp.Path()), 1);
    DataFolder again(temp.Path());
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsAClearError) {
    test::TempFolder temp;
    std::ofstream(temp.Path() / "file") << "x";
    // In the first case the file stands where the folder should be, in the second where its parent
    // should be.
    for (const fs::path& dir : {temp.Path() / "file", temp.Path() / "file" / "data"}) {
        try {
            DataFolder folder(dir);
            FAIL() << dir;
        } catch (const DataFolderError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(dir.string()), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

/// Checks the errors logged, which go to the running app.
using DataFolderAppTest = testing::AppTest;

TEST_F(DataFolderAppTest, AFailedWriteLeavesTheOldFileAndNoTemporaryOneAndIsAnError) {
    test::TempFolder temp;
    DataFolder folder(temp.Path());
    ASSERT_TRUE(folder.WriteAtomic("save.json", "old"));

    folder.FailWritesForTesting(ENOSPC);
    // Expectations match a part of the line. The ending is the system's own text for `ENOSPC`.
    ExpectError("Could not save " + folder.Path("save.json").string() + ": No space left on device");
    ExpectError("Could not save " + folder.Path("new.json").string());
    EXPECT_FALSE(folder.WriteAtomic("save.json", std::string(10'000, 'n')));
    EXPECT_FALSE(folder.WriteAtomic("new.json", "never"));
    EXPECT_EQ(folder.Read("save.json"), "old");
    EXPECT_EQ(FileNames(temp.Path()), (std::vector<std::string>{".lock", "save.json"}));

    // Zero ends the forced failure, and the same folder object must be able to write again.
    folder.FailWritesForTesting(0);
    EXPECT_TRUE(folder.WriteAtomic("save.json", "new"));
    EXPECT_EQ(folder.Read("save.json"), "new");
}

TEST_F(DataFolderAppTest, TheRunningAppHoldsItsFolder) {
    EXPECT_THROW(DataFolder{GetApp().GetDataFolder().Root()}, DataFolderLockedError);
}

}  // namespace
}  // namespace nest
