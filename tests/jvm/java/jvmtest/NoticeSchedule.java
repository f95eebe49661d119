package jvmtest;

import java.util.ArrayList;
import java.util.List;

/**
 * The local notifications the game books when it goes to the background, worked out
 * from the settings' "notice" section, the time of the pause, the random numbers drawn
 * and the shields in stock: the daily reminder at the next 21:00 (tag 555), then a
 * warning for each of the first three raids to come that falls between 08:00 and 21:59
 * (tags 1 to 3), hours taken at UTC+9. Each raid interval is (r mod notice_time) +
 * notice_time_sum for an unsigned random r; the first raid comes two intervals after
 * the pause, each later one an interval plus 180 s after the one before.
 */
final class NoticeSchedule {
    private static final long JAPAN_OFFSET = 9 * 3600;
    static final String SHOW = "org/gameshell/cpp/AppActivity showLocalNotification (Ljava/lang/String;II)V";

    private NoticeSchedule() {}

    /** The bookings as JavaSide describes them; `draws` must hold background-raid_count + 1 values. */
    static List<String> bookings(SettingsFile settings, long now, int[] draws, int shields) {
        int span = settings.integer("notice/notice_time");
        int fixed = settings.integer("notice/notice_time_sum");
        int raids = settings.integer("notice/background-raid_count");
        Check.equal(raids + 1, draws.length, "random numbers for the raids drawn at the pause");

        List<String> bookings = new ArrayList<>();
        bookings.add(booking(settings.text("notice/routine_notice_text"), secondsUntilHour(now, 21), 555));
        long t = interval(draws[0], span, fixed);
        for (int raid = 1; raid <= raids; ++raid) {
            t += interval(draws[raid], span, fixed);
            long hour = Math.floorMod(Math.floorDiv(now + t + JAPAN_OFFSET, 3600), 24);
            if (raid <= 3 && hour >= 8 && hour <= 21) {
                String text = settings.text(shields < raid ? "notice/notice_text" : "notice/notice_text_item");
                bookings.add(booking(text, t, raid));
            }
            t += 180;
        }
        return bookings;
    }

    private static long interval(int random, int span, int fixed) {
        return Integer.toUnsignedLong(random) % span + fixed;
    }

    private static long secondsUntilHour(long now, int target) {
        long x = now + JAPAN_OFFSET;
        long hour = Math.floorMod(Math.floorDiv(x, 3600), 24);
        long minute = Math.floorMod(Math.floorDiv(x, 60), 60);
        long second = Math.floorMod(x, 60);
        long hours = hour < target ? target - hour - 1 : target - hour + 23;
        return hours * 3600 + (59 - minute) * 60 + (60 - second);
    }

    private static String booking(String text, long delay, int tag) {
        return SHOW + " " + JavaSide.quote(text) + " " + delay + " " + tag;
    }
}
