#pragma once
// The player's hearts (the point balance the class and shop screens spend) and the
// stock of the consumable charge items, each an int of the store's point table that
// is saved as soon as it is set. The wallet does not check what callers store: they
// read the balance, compare it with the price and set the balance minus the price.

namespace common {

class PointManager {
public:
    // The heart balance, item "point"; 0 when never set.
    static int getPoint();
    static void setPoint(int n);
    // The stock of charge item n, item "upitem%02d".
    static int getItemCount(int n);
    static void setItemCount(int n, int count);

    // Hooks of an outside reward-point service that the game does not use: the first
    // only logs, the second logs and posts the notification "hoge" (which nothing
    // observes), the third does nothing.
    static void postPointUpdateNotification();
    static void purchaseBuilderBack();
    static void initNotification(int, bool);
};

}  // namespace common
