package jvmtest;

import eng.EngineHost;
import java.nio.file.Path;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import org.gameshell.cpp.AppActivity;

/**
 * The game library's contract with the app's Java side, run in a real JVM: each
 * scenario loads libemberfox.so, drives it only through the engine host's natives and
 * the activity's native callbacks, and checks what reaches the Java side (the calls into
 * the stand-in classes and the engine's log). A save the scenario needs is made before
 * it runs, and what it leaves in the save is checked after it, by the runner script.
 *
 * <p>Usage: ContractTest SCENARIO ASSETS_DIR DATA_DIR. Prints "ok SCENARIO", or "FAIL"
 * with what was expected, the calls and the end of the log, and exits with 1.
 */
public final class ContractTest {
    static final String ACTIVITY = "org/gameshell/cpp/AppActivity";
    static final String COBALTO = "jp/foxden/Cobalto/Cobalto";
    // Outside the basic plane: U+25771, the unit of 10^24 among the game's number words.
    static final String BEYOND_THE_BASIC_PLANE = new String(Character.toChars(0x25771));
    // An address where nothing listens: the ad-settings request fails at once.
    static final String NO_SERVICE = "http://127.0.0.1:1";
    static final int UTC_PLUS_NINE = 9 * 3600;

    private final Path assets;
    private final Path data;
    private final TestDevice device;

    private ContractTest(Path assets, Path data) {
        this.assets = assets;
        this.data = data;
        device = new TestDevice(japanTime(2024, 1, 15, 12, 0, 0), UTC_PLUS_NINE);
    }

    public static void main(String[] args) {
        if (args.length != 3) {
            System.out.println("usage: ContractTest SCENARIO ASSETS_DIR DATA_DIR");
            System.exit(2);
        }
        ContractTest test = new ContractTest(Path.of(args[1]), Path.of(args[2]));
        try {
            test.run(args[0]);
        } catch (Throwable failure) {
            System.out.println("FAIL " + args[0] + ": " + failure);
            if (failure.getCause() != null) System.out.println("  caused by " + failure.getCause());
            test.report();
            System.exit(1);
        }
        System.out.println("ok " + args[0]);
    }

    private void run(String scenario) throws Exception {
        switch (scenario) {
            case "launch_after_the_tutorial" -> launchAfterTheTutorial();
            case "door_and_ranking" -> doorAndRanking();
            case "pause_and_resume" -> pauseAndResume();
            case "share_from_another_thread" -> shareFromAnotherThread();
            case "java_methods_that_throw" -> javaMethodsThatThrow();
            case "missing_class" -> missingSdkMethods(List.of(), List.of("getVersionNo", "getUniqueId"));
            case "missing_method" -> missingSdkMethods(List.of("getVersionNo"), List.of("getUniqueId"));
            case "many_calls" -> manyCalls();
            case "calls_the_host_refuses" -> callsTheHostRefuses();
            default -> throw new AssertionError("no scenario " + scenario);
        }
    }

    // The launch of a player whose tutorial is behind them: the notifications of the last
    // pause are cancelled, the screen view is sent, then the ad-mediation settings are
    // asked for with the SDK's version and device id, and their reply loads the ads.
    private void launchAfterTheTutorial() throws Exception {
        String reply = "{\"status\":200,"
                + "\"1\":[{\"ad_network_id\":\"5\",\"frequency\":\"100\"}],"
                + "\"3\":[{\"ad_network_id\":\"5\",\"frequency\":\"30\"},{\"ad_network_id\":\"0\",\"frequency\":\"0\"},"
                + "{\"ad_network_id\":\"7\",\"frequency\":\"10\"}]}";
        try (AdSettingsServer service = new AdSettingsServer(reply)) {
            SettingsFile.read(assets.resolve("settings.plist")).setText("app/AD_SETTINGS_URL", service.address())
                    .writeAsServerSettings(data);
            String version = "1.0." + BEYOND_THE_BASIC_PLANE + "版";
            String deviceId = "端末-" + BEYOND_THE_BASIC_PLANE;
            JavaSide.answer("getVersionNo", version);
            JavaSide.answer("getUniqueId", deviceId);
            JavaSide.answer("getApiLevel", 33);
            Phone phone = new Phone(assets, data, device);

            Check.that(phone.launch(), "finishLaunching answered true");
            List<String> expected = launchCalls();
            expected.add(COBALTO + " getVersionNo ()Ljava/lang/String;");
            expected.add(COBALTO + " getUniqueId ()Ljava/lang/String;");
            Check.lines(expected, JavaSide.described(), "the Java calls of the launch handler");

            AdSettingsServer.Request request = service.awaitRequest();
            Check.equal("/cobalto/Applications/getInfo", request.path(), "the ad-settings request's path");
            Check.equal(Map.of("unique_id", deviceId, "platform_id", "2", "version_no", version), request.query(),
                    "the ad-settings request's query, the Java side's texts intact");
            Check.equal("application/json; charset=utf-8", request.contentType(), "the request's content type");

            phone.framesUntil(() -> JavaSide.called("getApiLevel"), 100, "the ad-settings reply");
            phone.frames(Phone.FRAMES_TO_THE_HOME_SCREEN);
            expected.add(ACTIVITY + " getApiLevel ()I");
            // Interstitial slots 0 and 2 have a network; slot 1 has none.
            expected.add(ACTIVITY + " loadIntersAd ()V");
            expected.add(ACTIVITY + " loadIntersAd ()V");
            expected.add(ACTIVITY + " loadBannerAd ()V");
            Check.lines(expected, JavaSide.described(), "the Java calls from the launch to the home screen");
        }
        List<TestDevice.LogLine> appInit =
                device.log().stream().filter(line -> line.tag().equals("main")).toList();
        Check.equal(1, appInit.size(), "lines of the app-init entry on the platform log");
        Check.equal(3, appInit.get(0).priority(), "the app-init line's priority (debug)");
        Check.equal(1L, device.countLines("Cobalto:VersionNo:1.0." + BEYOND_THE_BASIC_PLANE + "版"),
                "the version from Java, logged intact");
        Check.equal(1L, device.countLines("apiLevel33"), "the API level from Java, logged");
    }

    // Door taps delivered as native touches raise the stored counts; the ranking button
    // sends them as 64-bit scores. The save (tests/jvm/saves) starts with tap_count
    // 5,000,000,000 and fecundity 300,000,000.5; the runner checks the counts after.
    private void doorAndRanking() {
        Phone phone = new Phone(assets, data, device);
        phone.launchToTheHomeScreen();
        phone.tap(Phone.DOOR);
        phone.tap(Phone.DOOR);
        // A finger that starts on the door, slides off sideways and is taken away is no tap.
        EngineHost.touchBegan(3, Phone.DOOR.x(), Phone.DOOR.y());
        EngineHost.touchMoved(3, Phone.BESIDE_THE_DOOR.x(), Phone.BESIDE_THE_DOOR.y());
        EngineHost.touchCancelled(3, Phone.BESIDE_THE_DOOR.x(), Phone.BESIDE_THE_DOOR.y());
        phone.frames(1);
        // Another finger, its own id.
        EngineHost.touchBegan(5, Phone.DOOR.x(), Phone.DOOR.y());
        EngineHost.touchEnded(5, Phone.DOOR.x(), Phone.DOOR.y());
        phone.frames(1);

        JavaSide.clearCalls();
        phone.tap(Phone.RANKING_BUTTON);
        Check.lines(List.of(ACTIVITY + " sendRanking (Ljava/lang/String;Ljava/lang/String;JJ)V \"fecundity\" \"door_tap\""
                                + " 3000000005 5000000003",
                        ACTIVITY + " presentRanking ()V"),
                JavaSide.described(), "the ranking button's calls: fecundity x 10 and the tap count, both past 2^31");
        Check.equal(List.of("fecundity", "door_tap", 3_000_000_005L, 5_000_000_003L), JavaSide.calls().get(0).args(),
                "the scores as Java longs");
        // Into the background, as a phone does before its app is stopped: the save is written.
        EngineHost.pause();
    }

    // Going to the background books the daily reminder and the raid warnings with the
    // settings' Japanese texts (here with a character outside the basic plane), their
    // delays and tags; coming back cancels them all.
    private void pauseAndResume() {
        String extra = BEYOND_THE_BASIC_PLANE;
        SettingsFile original = SettingsFile.read(assets.resolve("settings.plist"));
        original.setText("notice/routine_notice_text", original.text("notice/routine_notice_text") + extra)
                .setText("notice/notice_text", extra + original.text("notice/notice_text"))
                .setText("notice/notice_text_item", original.text("notice/notice_text_item") + extra + "！")
                .setText("app/AD_SETTINGS_URL", NO_SERVICE)
                .writeAsServerSettings(data);
        SettingsFile settings = SettingsFile.ofGame(assets, data);
        Phone phone = new Phone(assets, data, device);
        phone.launchToTheHomeScreen();

        // 05:30:00 at UTC+9. The raids come at 07:30 (too early for a warning), 09:03 and
        // 10:34; the save holds 2 shields, so raid 2 is stopped and raid 3 is not.
        long pausedAt = japanTime(2024, 1, 15, 5, 30, 0);
        int[] draws = {0, 0, 1800, -1};
        device.setTime(pausedAt);
        device.queueRandom(draws);
        JavaSide.clearCalls();
        EngineHost.pause();
        List<String> expected = NoticeSchedule.bookings(settings, pausedAt, draws, 2);
        Check.equal(List.of("555", "2", "3"), expected.stream().map(line -> line.substring(line.lastIndexOf(' ') + 1))
                .toList(), "the tags this case books");
        Check.lines(expected, JavaSide.described(), "the notifications booked by the pause");
        Check.equal(0, device.queuedRandomLeft(), "random numbers left unused by the pause");

        device.advance(600);
        JavaSide.clearCalls();
        EngineHost.resume();
        List<String> cancels = cancelCalls(settings.integer("notice/local_notice_count"));
        Check.lines(cancels, JavaSide.described(), "the cancellations of the resume");
        phone.frames(60);
    }

    // The activity reports a finished share from a thread of its own: the library logs
    // on that thread and hands the work to the game thread, which does it at its next
    // frame (the shop, running, starts the share boost). Before the launch there is
    // nothing to hand it to.
    private void shareFromAnotherThread() throws InterruptedException {
        Phone phone = new Phone(assets, data, device);
        String back = "シェアポップアップ閉じてアプリ画面に戻ってきた";
        AppActivity.postShareNotification();
        Check.equal(1L, device.countLines("share callback before the engine has started"),
                "the early share callback is dropped with a log line");

        phone.launchToTheHomeScreen();
        phone.tap(Phone.SHOP_TAB_WITHOUT_ADS);
        phone.frames(10);
        int before = device.log().size();
        Thread share = new Thread(AppActivity::postShareNotification, "share-sheet");
        share.start();
        share.join();
        List<TestDevice.LogLine> onTheSharingThread = device.log().subList(before, device.log().size());
        Check.equal(List.of(back), onTheSharingThread.stream().map(TestDevice.LogLine::message).toList(),
                "what the callback does on the sharing thread");
        Check.equal("share-sheet", onTheSharingThread.get(0).thread(), "the thread of the callback's log line");

        int beforeFrame = device.log().size();
        phone.frames(1);
        List<TestDevice.LogLine> inTheFrame = device.log().subList(beforeFrame, device.log().size());
        List<String> gameThreadWork = new ArrayList<>();
        for (TestDevice.LogLine line : inTheFrame) {
            if (line.message().equals("share callback") || line.message().equals("boost start")) {
                Check.equal("main", line.thread(), "the thread of \"" + line.message() + "\"");
                gameThreadWork.add(line.message());
            }
        }
        Check.equal(List.of("share callback", "boost start"), gameThreadWork,
                "the share-finished work, in the next frame, on the game thread");

        int beforeVideo = device.log().size();
        Thread video = new Thread(AppActivity::unityAdsCallBack, "video-ad");
        video.start();
        video.join();
        phone.frames(1);
        Check.equal(List.of(back), device.messages().subList(beforeVideo, device.log().size()),
                "the video callback only logs");
        EngineHost.pause();
    }

    // Java methods of each result kind that throw: the exception is cleared, logged in
    // one line, and the call answers its default; the game goes on calling Java.
    private void javaMethodsThatThrow() {
        JavaSide.throwFrom("trackView", new IllegalStateException("analytics is down"));
        JavaSide.throwFrom("getVersionNo", new UnsupportedOperationException("no version"));
        JavaSide.throwFrom("getApiLevel", new SecurityException("no API level"));
        Phone phone = launchPastTheAdSettings();

        List<String> expected = launchCalls();
        expected.add(COBALTO + " getVersionNo ()Ljava/lang/String;");
        expected.add(COBALTO + " getUniqueId ()Ljava/lang/String;");
        expected.add(ACTIVITY + " getApiLevel ()I");
        Check.lines(expected, JavaSide.described(), "the calls, each made after the one before threw");
        expectOneLine("java: " + ACTIVITY + ".trackView threw java.lang.IllegalStateException: analytics is down");
        expectOneLine("java: " + COBALTO + ".getVersionNo threw java.lang.UnsupportedOperationException: no version");
        expectOneLine("java: " + ACTIVITY + ".getApiLevel threw java.lang.SecurityException: no API level");
        Check.equal(3L, device.countLines("threw"), "lines about a Java exception");
        expectOneLine("Cobalto:VersionNo:");
        Check.that(device.messages().contains("apiLevel0"), "API level 0 after the throw");
        phone.frames(Phone.FRAMES_TO_THE_HOME_SCREEN);
    }

    // The ad-mediation SDK's methods that the app lacks (the class itself for the
    // missing_class scenario, getUniqueId for missing_method): each logged once, "" for
    // an answer, and JNI left without a pending exception, so the launch goes on.
    private void missingSdkMethods(List<String> present, List<String> missing) {
        Phone phone = launchPastTheAdSettings();
        List<String> expected = launchCalls();
        for (String method : present) expected.add(COBALTO + " " + method + " ()Ljava/lang/String;");
        expected.add(ACTIVITY + " getApiLevel ()I");
        Check.lines(expected, JavaSide.described(), "the calls with the SDK's methods " + present + " only");
        for (String method : missing) {
            expectOneLine("java: static method " + COBALTO + "." + method + "()Ljava/lang/String; not found");
        }
        Check.equal((long) missing.size(), device.countLines("not found"), "lines about a missing method");
        expectOneLine("Cobalto:VersionNo:" + (present.contains("getVersionNo") ? "0.9.0" : ""));
        phone.frames(Phone.FRAMES_TO_THE_HOME_SCREEN);
    }

    // 50,000 taps on the ranking button delivered in one frame: 100,000 calls into Java
    // (and their log lines) inside one native call. A local reference kept by any of them
    // would grow the frame's table past what -Xcheck:jni accepts.
    private void manyCalls() {
        final int taps = 50_000;
        Phone phone = new Phone(assets, data, device);
        phone.launchToTheHomeScreen();
        JavaSide.clearCalls();
        for (int i = 0; i < taps; ++i) {
            EngineHost.touchBegan(0, Phone.RANKING_BUTTON.x(), Phone.RANKING_BUTTON.y());
            EngineHost.touchEnded(0, Phone.RANKING_BUTTON.x(), Phone.RANKING_BUTTON.y());
        }
        phone.frames(1);
        List<JavaSide.Call> calls = JavaSide.calls();
        Check.equal(2 * taps, calls.size(), "Java calls in the frame");
        for (int i = 0; i < calls.size(); ++i) {
            Check.equal(i % 2 == 0 ? "sendRanking" : "presentRanking", calls.get(i).method(), "call " + i);
        }
        Check.equal(3L * taps, device.countLines("LobiSDK:"), "the ranking's log lines");
    }

    // What the engine's host does not take: calls that need the engine before the launch,
    // the directories after it, a screen size below one pixel, a touch at no finite
    // place, and any call from a thread other than the one that launched. Each is one
    // log line; none changes what the game does.
    private void callsTheHostRefuses() throws InterruptedException {
        withoutTheAdService();
        Phone phone = new Phone(assets, data, device);
        EngineHost.runFrame();
        EngineHost.touchBegan(0, Phone.DOOR.x(), Phone.DOOR.y());
        EngineHost.pause();
        EngineHost.resume();
        Check.equal(List.of("EngineHost: runFrame before finishLaunching is ignored",
                        "EngineHost: a touch before finishLaunching is ignored",
                        "EngineHost: pause before finishLaunching is ignored",
                        "EngineHost: resume before finishLaunching is ignored"),
                device.messages(), "the log before the launch");
        EngineHost.setScreenSize(0, 1136);
        Check.equal(1L, device.countLines("screen size 0 x 1136 refused"), "the empty screen refused");

        launchPastTheAdSettings(phone);
        Check.that(!phone.launch(), "a second finishLaunching answers false");
        EngineHost.setWritableDirectory(data.resolve("elsewhere").toString());
        expectOneLine("EngineHost: the writable directory cannot change after the launch");
        EngineHost.touchBegan(0, Float.NaN, 10);
        expectOneLine("EngineHost: a touch at a position that is not finite is ignored");

        JavaSide.clearCalls();
        Thread stranger = new Thread(() -> {
            EngineHost.runFrame();
            EngineHost.pause();
        }, "stranger");
        stranger.start();
        stranger.join();
        expectOneLine("EngineHost: runFrame refused: called from a thread other than the game thread");
        expectOneLine("EngineHost: pause refused: called from a thread other than the game thread");
        Check.lines(List.of(), JavaSide.described(), "Java calls of the refused pause");
        // The game goes on: a pause from the game thread books the notifications.
        EngineHost.pause();
        Check.that(JavaSide.called("showLocalNotification"), "the pause from the game thread books notifications");
    }

    // The game's settings with an ad-settings address where nothing listens: the request
    // fails at once.
    private void withoutTheAdService() {
        SettingsFile.read(assets.resolve("settings.plist")).setText("app/AD_SETTINGS_URL", NO_SERVICE)
                .writeAsServerSettings(data);
    }

    // Launches without the ad service, and runs frames until the failed request is handled.
    private Phone launchPastTheAdSettings() {
        withoutTheAdService();
        Phone phone = new Phone(assets, data, device);
        launchPastTheAdSettings(phone);
        return phone;
    }

    private void launchPastTheAdSettings(Phone phone) {
        Check.that(phone.launch(), "finishLaunching answered true");
        phone.framesUntil(() -> JavaSide.called("getApiLevel"), 100, "the handling of the failed ad-settings request");
    }

    // The calls every launch after the tutorial starts with: the notifications of the
    // last pause cancelled (tags 1 to local_notice_count, then 555), then the screen view.
    private List<String> launchCalls() {
        List<String> calls = cancelCalls(SettingsFile.ofGame(assets, data).integer("notice/local_notice_count"));
        calls.add(ACTIVITY + " trackView (Ljava/lang/String;)V \"プレイ中\"");
        return calls;
    }

    private static List<String> cancelCalls(int raidTags) {
        List<String> calls = new ArrayList<>();
        for (int tag = 1; tag <= raidTags; ++tag) calls.add(ACTIVITY + " cancelLocalNotification (I)V " + tag);
        calls.add(ACTIVITY + " cancelLocalNotification (I)V 555");
        return calls;
    }

    private void expectOneLine(String text) {
        Check.equal(1L, device.log().stream().filter(line -> line.message().equals(text)).count(),
                "lines reading \"" + text + "\"");
    }

    private static long japanTime(int year, int month, int day, int hour, int minute, int second) {
        return ZonedDateTime.of(year, month, day, hour, minute, second, 0, ZoneOffset.ofHours(9)).toEpochSecond();
    }

    private void report() {
        List<String> calls = JavaSide.described();
        System.out.println("Java calls (" + calls.size() + "):");
        calls.stream().limit(60).forEach(call -> System.out.println("  " + call));
        List<TestDevice.LogLine> log = device.log();
        System.out.println("end of the log (" + log.size() + " lines):");
        log.subList(Math.max(0, log.size() - 40), log.size()).forEach(line -> System.out.println(
                "  [" + line.thread() + "] " + (line.tag().isEmpty() ? "" : "[" + line.tag() + "] ") + line.message()));
    }
}
