/*
 * Follows log lines to the three places they can end up: the list of errors kept in memory,
 * standard error and the file. Errors are matched against expectations by a part of their text,
 * and what is left over on either side can be taken out once. The first tests build a `Log` of
 * their own. The last one goes through the free functions and an event, which find the log of the
 * running app.
 */
#include "engine/data/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app_test.h"
#include "engine/core/event.h"
#include "engine/data/data_folder.h"
#include "temp_folder.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a check that some text is absent proves
// something only beside one that finds text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogTest, KeepsErrorLinesAndSortsExpectedFromUnexpected) {
    Log log({}, false);
    log.ExpectError("disk full");
    log.Info("fine {}", 1);
    log.Warn("odd {}", 2);
    log.Error("write failed: disk full ({})", 3);
    log.Error("bad piece {}", 4);
    log.Error("late one");
    log.ExpectError("late");  // an expectation may follow its line
    log.ExpectError("never seen");

    // Expected errors count too. Only the list of unexpected ones leaves them out.
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_EQ(log.ErrorLines(),
              (std::vector<std::string>{"write failed: disk full (3)", "bad piece 4", "late one"}));
    EXPECT_EQ(log.TakeUnexpectedErrors(), std::vector<std::string>{"bad piece 4"});
    // Taking the list empties it, so the same error is not reported twice.
    EXPECT_TRUE(log.TakeUnexpectedErrors().empty());
    EXPECT_EQ(log.TakeUnmetExpectations(), std::vector<std::string>{"never seen"});

    log.ExpectError("twice");
    log.Error("twice");
    log.Error("twice");  // one expectation covers one line
    EXPECT_EQ(log.TakeUnexpectedErrors(), std::vector<std::string>{"twice"});
}

TEST(LogTest, WarnsOnStandardErrorWritesTheFileAndNeverStandardOutput) {
    test::TempFolder temp;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    {
        Log log({}, true);
        log.Info("only in the file");
        log.Warn("before the file");
        // Lines logged before this point are not written to the file afterwards.
        log.OpenFile(temp.Path() / "logs");
        log.Error("after {}", "opening");
        log.TakeUnexpectedErrors();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(err.find("warning: before the file"), std::string::npos) << err;
    EXPECT_EQ(err.find("only in the file"), std::string::npos) << err;  // the terminal hears of trouble only
    EXPECT_NE(err.find("error: after opening"), std::string::npos) << err;

    const std::string file = ReadFile(temp.Path() / "logs" / "game.log");
    EXPECT_EQ(file.find("before the file"), std::string::npos);
    EXPECT_NE(file.find("error: after opening"), std::string::npos) << file;
}

TEST(LogTest, TheFileIsCappedBySize) {
    test::TempFolder temp;
    Log log(temp.Path(), false);
    const std::string line(1000, 'x');
    // About 2.5 million bytes against a limit of 1,048,576 for each file, so the log has to move
    // on to a new file at least twice.
    for (int i = 0; i < 2500; ++i) log.Info("{}", line);
    EXPECT_LE(fs::file_size(temp.Path() / "game.log"), 1024u * 1024u);
    EXPECT_TRUE(fs::exists(temp.Path() / "game.1.log"));
    EXPECT_TRUE(fs::exists(temp.Path() / "game.2.log"));
    EXPECT_FALSE(fs::exists(temp.Path() / "game.4.log"));
}

TEST(LogTest, AFolderThatCannotHoldTheFileIsAnErrorLine) {
    test::TempFolder temp;
    // A plain file has the name the log folder needs, so the folder cannot be made.
    std::ofstream(temp.Path() / "logs") << "in the way";
    Log log({}, false);
    log.OpenFile(temp.Path() / "logs");
    const std::vector<std::string> errors = log.TakeUnexpectedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot write the log in"), std::string::npos) << errors[0];
    // The failed opening does not throw, and the log goes on without a file.
    log.Info("still logging");
}

TEST(LogTest, WithoutAnAppListenerExceptionsGoToStandardError) {
    ::testing::internal::CaptureStderr();
    Event<int> event;
    // A bare `Lifetime` is enough to own listeners. Neither a component nor an app is needed.
    Lifetime owner;
    int heard = 0;
    event.Add(owner, [](int) { throw std::runtime_error("boom"); });
    event.Add(owner, [&](int value) { heard = value; });
    event(5);
    detail::ReportListenerException("nowhere");  // no exception in flight: nothing to say
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(heard, 5);
    // Compares the whole output, so the call without an exception must have added nothing.
    EXPECT_EQ(err, "error: Exception in event listener: boom\n");
}

using LogAppTest = testing::AppTest;

TEST_F(LogAppTest, FreeFunctionsAndListenerExceptionsGoToTheRunningAppsLog) {
    Event<> event;
    Lifetime owner;
    event.Add(owner, [] { throw std::runtime_error("boom"); });
    event();
    LogError("free {}", 1);
    LogWarning("not an error");

    const std::vector<std::string> expected = {"Exception in event listener: boom", "free 1"};
    // The exact list also shows that the warning is not counted as an error.
    EXPECT_EQ(GetApp().GetLog().TakeUnexpectedErrors(), expected);
    // Read while the app is still running, so the lines must have reached the file already,
    // without waiting for the log to close.
    const std::string file = ReadFile(GetApp().GetDataFolder().Path("logs/game.log"));
    EXPECT_NE(file.find("warning: not an error"), std::string::npos) << file;
}

}  // namespace
}  // namespace nest
