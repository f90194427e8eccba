package com.qx.desktop;

import com.qx.sysfunc.SysFunc;

/** Stands where a television box has the application's activity: it loads the game and lends it the main thread. */
public final class Launcher {
    private Launcher() {}

    public static void main(String[] arguments) {
        System.loadLibrary("pelliquo");
        System.exit(run(arguments));
    }

    /** Plays until the player quits, and gives the process's exit status. */
    private static native int run(String[] arguments);

    /** The native host calls this once it has read its options, before the game starts. */
    private static void startDevice(String dataFolder, String writableFolder) {
        System.setProperty(Folders.DATA, dataFolder);
        System.setProperty(Folders.WRITABLE, writableFolder);
        new SysFunc().Register();
    }
}
