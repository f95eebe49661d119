#include "game/platform/Review.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

namespace ext {

void Review::popupShow() { ReviewGoogleReviewJni(); }

}  // namespace ext

extern "C" void ReviewGoogleReviewJni() {
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "ReviewGoogleReview", "()V");
}
