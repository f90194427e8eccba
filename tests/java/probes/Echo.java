package probes;

import java.util.Hashtable;

/** Hands back what native code gives it. */
public final class Echo {
    public static String text(String text) {
        return text;
    }

    public static Hashtable<String, String> table(Hashtable<String, String> table) {
        return table;
    }

    public String describe(boolean flag, int number, float fraction, byte[] bytes, String text) {
        return flag + " " + number + " " + fraction + " " + bytes.length + " " + text.length();
    }

    public static int fail() {
        throw new IllegalStateException("thrown on purpose");
    }
}
