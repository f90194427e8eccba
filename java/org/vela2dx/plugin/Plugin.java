package org.vela2dx.plugin;

import java.util.Hashtable;

/**
 * What every plug-in has. The native side finds all further methods by name, and skips those that are missing. A
 * plug-in lives in this package and has a constructor without arguments.
 */
public interface Plugin {
    int TYPE_ADS = 1;
    int TYPE_PUSH = 7;
    int TYPE_PAY = 8;
    int TYPE_ANALYTICS = 9;
    int TYPE_SYSTEM_FUNCTIONS = 10;

    /** Decides which protocol the native side speaks with it. */
    int type();

    default void setDebugMode(boolean on) {}

    /** The provider's settings. They may hold keys, so they are not for the log. */
    default void configDeveloperInfo(Hashtable<String, String> settings) {}
}
