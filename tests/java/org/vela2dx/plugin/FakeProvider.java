package org.vela2dx.plugin;

import java.util.Hashtable;
import java.util.TreeMap;

/** Stands in for a provider's plug-in. It notes every call in "providers.log" and answers only when a test says so. */
public abstract class FakeProvider implements Plugin {
    private static final Journal calls = new Journal("providers.log");
    private static FakeProvider lastCalled;

    @Override
    public int type() {
        return TYPE_PAY;
    }

    @Override
    public void configDeveloperInfo(Hashtable<String, String> settings) {
        note("config", new TreeMap<>(settings));
    }

    public void payForProduct(Hashtable<String, String> product) {
        note("pay", new TreeMap<>(product));
    }

    public void pluginLogin(Hashtable<String, String> info) {
        note("login", new TreeMap<>(info));
    }

    public void exitGame() {
        note("exitGame", "");
    }

    public void greet(String first, String second) {
        note("greet", first + "+" + second);
    }

    final void note(String call, Object argument) {
        lastCalled = this;
        calls.note(getClass().getSimpleName(), call, argument);
    }

    // Each answers in the name of the plug-in that was called last, from another thread, and waits for that thread.

    static void endPayment(int code, String message) throws InterruptedException {
        fromAnotherThread(() -> PayWrapper.onPayResult(lastCalled, code, message));
    }

    static void endLogin(int code, Hashtable<String, String> info) throws InterruptedException {
        fromAnotherThread(() -> PayWrapper.onLoginResult(lastCalled, code, info));
    }

    static void push(Hashtable<String, String> info) throws InterruptedException {
        fromAnotherThread(() -> {
            PushWrapper.onBindResult(lastCalled, 4, info);
            PushWrapper.onNotificationResult(lastCalled, "标题", null, "more");
        });
    }

    private static void fromAnotherThread(Runnable report) throws InterruptedException {
        Thread thread = new Thread(report);
        thread.start();
        thread.join();
    }
}
