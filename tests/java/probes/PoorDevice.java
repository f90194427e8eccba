package probes;

import java.lang.ref.WeakReference;

/** A Java side that lacks most methods and answers the rest badly. */
public final class PoorDevice {
    private static WeakReference<PoorDevice> latest;

    public PoorDevice() {
        latest = new WeakReference<>(this);
    }

    public native void Register();

    public static boolean isStillHeld() {
        System.gc();
        return latest.get() != null;
    }

    public static int[] GetCurCalendar() {
        return null;
    }

    public static int[] GetCurNet() {
        return new int[] {7};
    }

    public static int[] GetCurBattery() {
        return new int[] {1, 2, 3, 4, 5, 6};
    }

    public static String GetAppName() {
        return "";
    }

    public static String LoadSDData(String name) {
        throw new IllegalStateException("thrown on purpose");
    }
}
