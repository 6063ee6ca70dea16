/*
 * Checks the two-step review flow: a request delivers a ReviewInfo, and a launch spends it.
 * Answers come on Tick, from the desktop service by its own rules and from the recording double by
 * its script.
 */
#include <optional>

#include "platform/services/InAppReview.h"
#include "storage_test_support.h"

namespace {
using InAppReviewTest = SaveFolderTest;

TEST_F(InAppReviewTest, DesktopRequestThenLaunchCompletesAndLogs) {
    DesktopInAppReview review;
    std::optional<ReviewError> requested, launched;
    ReviewInfo info;
    review.RequestReviewFlow([&](ReviewError e, const ReviewInfo& i) {
        requested = e;
        // Copied out of the callback because the launch needs it after the callback has returned.
        info = i;
    });
    EXPECT_FALSE(requested.has_value()) << "answers on a later frame";
    review.Tick(0);
    ASSERT_EQ(requested, ReviewError::NoError);
    review.LaunchReviewFlow(info, [&](ReviewError e) { launched = e; });
    review.Tick(0);
    EXPECT_EQ(launched, ReviewError::NoError);
    EXPECT_TRUE(Logged(Log::Level::Info, "[InAppRate]"));

    // The info is good for one launch; a second, or a made-up one, is an invalid request.
    for (ReviewInfo bad : {info, ReviewInfo{}}) {
        // Without the reset, the answer of the previous launch would still be there and could
        // satisfy the check for this one.
        launched.reset();
        review.LaunchReviewFlow(bad, [&](ReviewError e) { launched = e; });
        review.Tick(0);
        EXPECT_EQ(launched, ReviewError::InvalidRequest);
    }
    EXPECT_STREQ(ReviewErrorName(ReviewError::InvalidRequest), "InvalidRequest");
}

TEST_F(InAppReviewTest, RecordingDoubleAnswersWithScriptedErrors) {
    RecordingInAppReview review;
    review.script.requestError = ReviewError::NetworkError;
    review.script.launchError = ReviewError::Unavailable;
    std::optional<ReviewError> requested, launched;
    review.RequestReviewFlow([&](ReviewError e, const ReviewInfo&) { requested = e; });
    // The double does not check where the info came from: a made-up ReviewInfo{1} gets the
    // scripted error, not InvalidRequest. Both requests wait side by side and a single Tick
    // answers them.
    review.LaunchReviewFlow(ReviewInfo{1}, [&](ReviewError e) { launched = e; });
    EXPECT_FALSE(requested || launched);
    review.Tick(0);
    EXPECT_EQ(requested, ReviewError::NetworkError);
    EXPECT_EQ(launched, ReviewError::Unavailable);
    EXPECT_EQ(review.calls, (std::vector<std::string>{"Request", "Launch"}));
}
}  // namespace
