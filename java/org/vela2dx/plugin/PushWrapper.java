package org.vela2dx.plugin;

import java.util.Hashtable;

/** How a push plug-in passes its service's news on to the game. Any thread may. */
public final class PushWrapper {
    private PushWrapper() {}

    public static void onBindResult(Plugin plugin, int code, Hashtable<String, String> info) {
        nativeOnBindResult(PluginWrapper.classNameOf(plugin), code, info);
    }

    public static void onNotificationResult(Plugin plugin, String first, String second, String third) {
        nativeOnNotificationResult(PluginWrapper.classNameOf(plugin), first, second, third);
    }

    private static native void nativeOnBindResult(String className, int code, Hashtable<String, String> info);

    private static native void nativeOnNotificationResult(String className, String first, String second, String third);
}
