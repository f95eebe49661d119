package jp.foxden.Cobalto;

import jvmtest.JavaSide;

/** An older ad-mediation SDK that has no getUniqueId. */
public final class Cobalto {
    private Cobalto() {}

    public static String getVersionNo() { return JavaSide.reply("0.9.0"); }
}
