package com.qx.desktop;

import java.nio.file.Path;

/** Where this device keeps things. Both are system properties, set before the game starts. */
public final class Folders {
    static final String DATA = "pelliquo.data";
    static final String WRITABLE = "pelliquo.writable";

    private Folders() {}

    /** The folder given with --data. */
    public static Path data() {
        return Path.of(System.getProperty(DATA));
    }

    /** The part of it that the game itself writes to, where its downloads land. */
    public static Path writable() {
        return Path.of(System.getProperty(WRITABLE));
    }
}
