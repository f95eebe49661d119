package jp.foxden.Cobalto;

import jvmtest.JavaSide;

/** The ad-mediation SDK's helper: the app's version and the device's id, as the test sets them. */
public final class Cobalto {
    private Cobalto() {}

    public static String getVersionNo() { return JavaSide.reply("1.0.0"); }

    public static String getUniqueId() { return JavaSide.reply("device-0"); }
}
