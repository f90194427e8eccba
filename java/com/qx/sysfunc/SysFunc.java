package com.qx.sysfunc;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.qx.desktop.Storage;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.time.LocalDateTime;
import java.util.UUID;

/**
 * The device, as a desktop plays it. The game finds these methods by name and signature. What a desktop has no
 * hardware for is written to the log instead.
 */
public final class SysFunc {
    private static final String APP_NAME = "Pelliquo";
    private static final String PACKAGE_ID = "com.qx.pelliquo";
    private static final String VERSION = "1.0.0";
    private static final String SCREEN_INCHES = "42";
    /** A locally administered address: the real one would identify the player's computer to the server. */
    private static final String HARDWARE_ADDRESS = "02:00:00:00:00:00";

    private static final Storage texts = new Storage("storage");
    private static final Storage identity = new Storage("identity");

    /** Tells the game which class answers its questions. */
    public native void Register();

    public static int[] GetCurCalendar() {
        LocalDateTime now = LocalDateTime.now();
        return new int[] {now.getYear(), now.getMonthValue(), now.getDayOfMonth(),
                          now.getHour(), now.getMinute(),     now.getSecond()};
    }

    /** Always connected, since the local server is always in reach. */
    public static int[] GetCurNet() {
        return new int[] {1, 0, 0};
    }

    /** On the mains, like a television box. */
    public static int[] GetCurBattery() {
        return new int[] {0, 0, 0, 0};
    }

    public static void SaveSDData(String name, byte[] text) {
        texts.save(name, text);
    }

    public static String LoadSDData(String name) {
        return texts.load(name);
    }

    public static void SaveIntData(String name, int value) {
        texts.save(name, Integer.toString(value).getBytes(UTF_8));
    }

    public static String GetInfoFormJava(int code) {
        // clang-format off
        return switch (code) {
            case 1 -> PACKAGE_ID;
            case 2 -> VERSION;
            case 3 -> System.getProperty("os.version").split("-")[0];
            case 6 -> HARDWARE_ADDRESS;
            case 7 -> deviceId();
            case 8 -> SCREEN_INCHES;
            case 9 -> "127.0.0.1";
            default -> "";
        };
        // clang-format on
    }

    public static String GetAppName() {
        return APP_NAME;
    }

    public static String GetDeviceName() {
        return System.getProperty("os.name") + " desktop";
    }

    public static int getSimType() {
        return 0;
    }

    /** Web pages only: addresses come from outside, and other schemes would start other programs. */
    public static boolean CanOpenURL(String url) {
        return url.matches("https?://\\p{Graph}+");
    }

    public static void OpenURL(String url) {
        if (!CanOpenURL(url))
            return;
        String browser = System.getenv().getOrDefault("BROWSER", "xdg-open");
        try {
            new ProcessBuilder(browser, url).redirectOutput(Redirect.DISCARD).redirectError(Redirect.INHERIT).start();
        } catch (IOException problem) {
            log("cannot open a browser: " + problem.getMessage());
        }
    }

    public static void QuakeTimes(int milliseconds) {
        log("vibrate for " + milliseconds + " ms");
    }

    public static void SetSound(String name, String detail, int value) {
        log("sound " + name + " " + detail + " " + value);
    }

    public static void AddLoadingView(int first, int second, int third) {
        log("show the loading view " + first + " " + second + " " + third);
    }

    public static void RemoveLoadingView() {
        log("hide the loading view");
    }

    public static void CreateLocalNotification(String text, int delay, int id) {
        log("notification " + id + " after " + delay + ": " + text);
    }

    public static void InstallLocalAPK(String path) {
        log("asked to install " + path);
    }

    public static void DeleteUpdateAPK(String path) {
        log("asked to delete " + path);
    }

    /** Made once, at random. The server knows a player by it. */
    private static String deviceId() {
        String id = identity.load("device");
        if (id == null || id.isEmpty()) {
            id = UUID.randomUUID().toString().replace("-", "");
            identity.save("device", id.getBytes(UTF_8));
        }
        return id;
    }

    private static void log(String line) {
        System.err.println("SysFunc: " + line);
    }
}
