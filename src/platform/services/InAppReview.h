#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/FrameQueue.h"

enum class ReviewError { NoError, Unavailable, NetworkError, InvalidRequest, InternalError };
const char* ReviewErrorName(ReviewError error);

// What a granted review request hands to the launch; valid for one launch.
struct ReviewInfo {
    int token = 0;
};

// The store's in-app review: request the flow, then launch it with what the request gave.
class InAppReview {
public:
    using RequestDone = std::function<void(ReviewError, const ReviewInfo&)>;
    using LaunchDone = std::function<void(ReviewError)>;

    virtual ~InAppReview() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
    virtual void Tick(float /*unscaledDt*/) {}
};

// Opens nothing: logs and completes without error on a later frame.
class DesktopInAppReview : public InAppReview {
public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;
    void Tick(float unscaledDt) override;

private:
    int nextToken = 1;
    std::vector<int> granted;
    FrameQueue answers;
};

// Test double: records calls and answers with the scripted error codes.
class RecordingInAppReview : public InAppReview {
public:
    struct Script {
        ReviewError requestError = ReviewError::NoError;
        ReviewError launchError = ReviewError::NoError;
    } script;
    std::vector<std::string> calls;  // "Request", "Launch"

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;
    void Tick(float unscaledDt) override;

private:
    FrameQueue answers;
};
