package probes;

import java.nio.charset.StandardCharsets;
import java.util.HashMap;
import java.util.Map;

/** A device whose clock and network a test sets, with its storage in memory. */
public final class ClockedDevice {
    private static final Map<String, String> texts = new HashMap<>();
    private static int[] now = {2024, 3, 9, 10, 0, 0};
    private static boolean online = true;

    public native void Register();

    public static void setTime(int day, int hour, int minute, int second) {
        now = new int[] {2024, 3, day, hour, minute, second};
    }

    /** From now on the device cannot tell the time, and says so with six zeros. */
    public static void stopClock() {
        now = new int[6];
    }

    public static void setOnline(boolean value) {
        online = value;
    }

    public static int[] GetCurCalendar() {
        return now;
    }

    public static int[] GetCurNet() {
        return new int[] {online ? 1 : 0};
    }

    public static String GetInfoFormJava(int code) {
        return "1.0.3";
    }

    public static void SaveSDData(String name, byte[] text) {
        texts.put(name, new String(text, StandardCharsets.UTF_8));
    }

    public static String LoadSDData(String name) {
        return texts.get(name);
    }
}
