package org.vela2dx.plugin;

import java.util.Hashtable;

/** How a payment plug-in tells the game that a payment or a login has ended. Any thread may. */
public final class PayWrapper {
    public static final int SUCCESS = 0;
    public static final int FAIL = 1;
    public static final int CANCEL = 2;
    public static final int TIMEOUT = 3;

    private PayWrapper() {}

    /** The player is shown the message of a payment that did not succeed. */
    public static void onPayResult(Plugin plugin, int code, String message) {
        nativeOnPayResult(PluginWrapper.classNameOf(plugin), code, message);
    }

    public static void onLoginResult(Plugin plugin, int code, Hashtable<String, String> info) {
        nativeOnLoginResult(PluginWrapper.classNameOf(plugin), code, info);
    }

    private static native void nativeOnPayResult(String className, int code, String message);

    private static native void nativeOnLoginResult(String className, int code, Hashtable<String, String> info);
}
