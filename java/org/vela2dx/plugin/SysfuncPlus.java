package org.vela2dx.plugin;

import com.qx.desktop.Folders;
import com.qx.desktop.Storage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.Path;

/** The desktop's system functions. It has no installer and no telephone. */
public final class SysfuncPlus implements Plugin {
    private static final int SMS_UNAVAILABLE = 2;

    private final Storage texts = new Storage("plugin-storage");
    private final Journal installs = new Journal("install-requests.log");

    @Override
    public int type() {
        return TYPE_SYSTEM_FUNCTIONS;
    }

    public void SaveStringData(String key, byte[] value) {
        texts.save(key, value);
    }

    public String LoadStringData(String key) {
        return texts.load(key);
    }

    public void RemoveData(String key) {
        texts.remove(key);
    }

    /** The request is noted; the file is never opened, let alone run. */
    public void installApk(String path) {
        installs.note("installApk", path);
    }

    /** Only a file that really lies in the writable folder goes, whatever dots or links the path holds. */
    public void deleteApk(String path) {
        try {
            Path writable = Folders.writable().toRealPath();
            Path file = writable.resolve(path);
            if (Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS) && file.toRealPath().startsWith(writable))
                Files.delete(file);
        } catch (IOException | InvalidPathException problem) {
            System.err.println("SysfuncPlus: " + problem);
        }
    }

    public String getPhoneNumber() {
        return "";
    }

    public int sendSms(String number, String text) {
        return SMS_UNAVAILABLE;
    }
}
