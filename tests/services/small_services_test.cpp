/*
 * Exercises the small local services through their interfaces: social login, store review,
 * haptics, crash keys and the clipboard. The fixture gives the services through S(), while Await
 * and FailureOf turn asynchronous calls into a result or an error code. The social test is one
 * sequence in which each step builds on the state left by the last, from start-up through a
 * cancelled and a successful login to a server session, a refresh and a logout.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/data_folder.h"
#include "service_test.h"
#include "services/crash/local_crash_reports.h"
#include "services/review/local_store_review.h"
#include "services/social/local_social_network.h"

namespace nest {
namespace {

using SmallServicesTest = testing::ServiceTest;

TEST_F(SmallServicesTest, TheSocialLoginAnswersAsTheSwitchSays) {
    SocialNetwork& social = S().GetSocial();
    EXPECT_FALSE(
        Await(social.LogInWithReadPermissions({"gaming_profile"})).error.empty());  // not initialised yet
    Await(social.Init());
    ASSERT_TRUE(social.IsInitialized());

    S().GetSwitches().SetFailing(ServiceName::Social, true);
    // While the switch is set to fail, the login comes back as cancelled and leaves nobody logged
    // in.
    const SocialLoginResult cancelled = Await(social.LogInWithReadPermissions({"gaming_profile"}));
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(social.IsLoggedIn());

    S().GetSwitches().SetFailing(ServiceName::Social, false);
    const SocialLoginResult result = Await(social.LogInWithReadPermissions({"gaming_profile"}));
    // An ASSERT, because the lines below dereference the token and must not run without one.
    ASSERT_TRUE(result.accessToken);
    EXPECT_TRUE(social.IsLoggedIn());
    EXPECT_EQ(result.accessToken->permissions, std::vector<std::string>{"gaming_profile"});
    EXPECT_EQ(result.rawResult.find(result.accessToken->tokenString), std::string::npos);
    EXPECT_EQ(LocalSocialNetwork::UserOfToken(result.accessToken->tokenString), result.accessToken->userId);

    // The game server knows whose token it is: the same person on every device.
    auto client = S().GetServer().CreateClient(S().GetSettings().server);
    auto session = Await(client->AuthenticateSocial(result.accessToken->tokenString));
    EXPECT_TRUE(session->created);
    EXPECT_EQ(Await(client->GetAccount(session)).socialId, result.accessToken->userId);

    // Copied before the refresh, so that the old string is still there to compare with the new
    // one.
    const std::string before = social.CurrentAccessToken()->tokenString;
    EXPECT_NE(Await(social.RefreshCurrentAccessToken()).tokenString, before);
    social.LogOut();
    EXPECT_FALSE(social.CurrentAccessToken());
    EXPECT_EQ(FailureOf(social.RefreshCurrentAccessToken()), ServiceErrorCode::Unauthenticated);
}

TEST_F(SmallServicesTest, ReviewHapticsCrashKeysAndClipboardRecordWhatTheyWereAsked) {
    StoreReview& review = S().GetStoreReview();
    const ReviewTicket ticket = Await(review.RequestReviewFlow());
    // Asking for the flow only yields a ticket; the count goes from 0 to 1 at the launch.
    EXPECT_EQ(review.TimesLaunched(), 0);
    Await(review.LaunchReviewFlow(ticket));
    EXPECT_EQ(review.TimesLaunched(), 1);
    EXPECT_EQ(FailureOf(review.LaunchReviewFlow({})), ServiceErrorCode::InvalidArgument);

    Haptics& haptics = S().GetHaptics();
    EXPECT_FALSE(haptics.LastPattern());
    haptics.Play(HapticPattern::SoftImpact);
    haptics.Play(HapticPattern::Success);
    EXPECT_EQ(haptics.LastPattern(), HapticPattern::Success);

    CrashReports& crashes = S().GetCrashReports();
    crashes.SetCustomKey("current_level", "4");
    crashes.SetCustomKey("current_level", "5");
    EXPECT_EQ(crashes.GetCustomKey("current_level"), "5");
    EXPECT_FALSE(crashes.GetCustomKey("other"));
    // Compares the whole file text: "5" has replaced "4" under the one key, and the key that was
    // only read has left no entry.
    EXPECT_EQ(GetApp().GetDataFolder().Read(LocalCrashReports::kFileName),
              R"({"user_id":"","keys":{"current_level":"5"}})");

    S().GetClipboard().SetText("a1b2-user-id");
    EXPECT_EQ(S().GetClipboard().GetText(), "a1b2-user-id");
}

TEST_F(SmallServicesTest, StartingTwiceKeepsTheSameServices) {
    Services& first = S();
    // Compares addresses, so a second start must hand back the very same object, not an equal one.
    EXPECT_EQ(&StartServices(), &first);
    EXPECT_TRUE(first.Started());
}

}  // namespace
}  // namespace nest
