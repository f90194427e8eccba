package org.vela2dx.plugin;

import java.util.Hashtable;
import java.util.TreeMap;

/**
 * The desktop's payment channel, number 25: a sandbox that charges nothing and grants every payment. Like a real
 * provider it takes a moment, and answers from a thread of its own.
 */
public final class IAPSMSTV implements Plugin {
    private static final long PAYMENT_MILLIS = 800;

    private final Journal payments = new Journal("sandbox-payments.log");

    @Override
    public int type() {
        return TYPE_PAY;
    }

    public void payForProduct(Hashtable<String, String> product) {
        payments.note("payForProduct", new TreeMap<>(product));
        Thread provider = new Thread(this::grantPayment, "sandbox payment");
        provider.setDaemon(true);
        provider.start();
    }

    /** The sandbox has no accounts. */
    public void pluginLogin(Hashtable<String, String> info) {
        PayWrapper.onLoginResult(this, PayWrapper.FAIL, new Hashtable<>());
    }

    private void grantPayment() {
        try {
            Thread.sleep(PAYMENT_MILLIS);
            PayWrapper.onPayResult(this, PayWrapper.SUCCESS, "支付成功");
        } catch (InterruptedException stopped) {
            PayWrapper.onPayResult(this, PayWrapper.CANCEL, "取消支付");
        }
    }
}
