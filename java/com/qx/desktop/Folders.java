package com.qx.desktop;

import java.nio.file.Path;

/** Where this device keeps things. The native host sets both properties once it has read its options. */
public final class Folders {
    private Folders() {}

    /** The folder given with --data. */
    public static Path data() {
        return Path.of(System.getProperty("pelliquo.data"));
    }

    /** The part of it that the game itself writes to, where its downloads land. */
    public static Path writable() {
        return Path.of(System.getProperty("pelliquo.writable"));
    }
}
