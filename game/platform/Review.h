#pragma once
// The store's review prompt, opened by the Java activity.

namespace ext {

class Review {
public:
    static void popupShow();
};

}  // namespace ext

extern "C" void ReviewGoogleReviewJni();
