/*
 * Answers review requests and launches for the desktop and for tests. Each call leaves its answer
 * in a frame queue, and Tick delivers it. On the desktop a request hands out a token and a launch
 * spends it, while the recording double ignores tokens and answers from its script.
 */
#include "platform/services/InAppReview.h"

#include <algorithm>

#include "platform/base/Log.h"

const char* ReviewErrorName(ReviewError error) {
    switch (error) {
        case ReviewError::NoError:
            return "NoError";
        case ReviewError::Unavailable:
            return "Unavailable";
        case ReviewError::NetworkError:
            return "NetworkError";
        case ReviewError::InvalidRequest:
            return "InvalidRequest";
        case ReviewError::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

void DesktopInAppReview::RequestReviewFlow(RequestDone done) {
    Log::Info("[InAppRate] desktop: review flow requested");
    // Tokens start at 1, so a default ReviewInfo, whose token is 0, matches no grant.
    int token = nextToken++;
    granted.push_back(token);
    answers.Later([token, done = std::move(done)] {
        if (done) done(ReviewError::NoError, ReviewInfo{token});
    });
}

void DesktopInAppReview::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    // Each request's info launches once, as on the phone.
    auto it = std::find(granted.begin(), granted.end(), info.token);
    // Holds for a token that was not granted or is already spent: launching token 1 twice answers
    // NoError, then InvalidRequest, even within one frame.
    ReviewError error = ReviewError::InvalidRequest;
    if (it != granted.end()) {
        granted.erase(it);
        error = ReviewError::NoError;
        Log::Info("[InAppRate] desktop: review flow shown (nothing to open here)");
    }
    answers.Later([error, done = std::move(done)] {
        if (done) done(error);
    });
}

void DesktopInAppReview::Tick(float) { answers.Tick(); }

void RecordingInAppReview::RequestReviewFlow(RequestDone done) {
    calls.push_back("Request");
    // The script is read when the answer is delivered, so a test can still change the error after
    // the call.
    answers.Later([this, done = std::move(done)] {
        if (done) done(script.requestError, ReviewInfo{script.requestError == ReviewError::NoError ? 1 : 0});
    });
}

void RecordingInAppReview::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
    calls.push_back("Launch");
    answers.Later([this, done = std::move(done)] {
        if (done) done(script.launchError);
    });
}

void RecordingInAppReview::Tick(float) { answers.Tick(); }
