package org.vela2dx.plugin;

import java.util.Hashtable;
import java.util.TreeMap;

/** The desktop's analytics plug-in. Nothing leaves the device: every report is appended to "analytics.log". */
public final class TalkingDataQX implements Plugin {
    private final Journal reports = new Journal("analytics.log");

    @Override
    public int type() {
        return TYPE_ANALYTICS;
    }

    @Override
    public void configDeveloperInfo(Hashtable<String, String> settings) {
        reports.note("start", new TreeMap<>(settings));
    }

    public void onInitQXData(int isUserNew, int tvMode, String areaId, String areaName, String serverId,
                             String serverName, String channelName, String deviceCode, String appId) {
        reports.note("init", isUserNew, tvMode, areaId, areaName, serverId, serverName, channelName, deviceCode, appId);
    }

    public void onPlayerAccountQXData(int failed, int isNewPlayer, String userName, String userId, String accountKind,
                                      String userType, String areaId, String areaName, String serverId,
                                      String serverName, String channelName, String role, String level) {
        reports.note("login", failed, isNewPlayer, userName, userId, accountKind, userType, areaId, areaName, serverId,
                     serverName, channelName, role, level);
    }

    public void onLoginOutQXData() {
        reports.note("logout");
    }

    public void onEventSingleQXData(String event) {
        reports.note("event", event);
    }

    public void onEventDoubleQXData(String event, String label) {
        reports.note("event", event, label);
    }

    public void onEventMapQXData(String event, String label, String entries) {
        reports.note("event", event, label, entries);
    }

    public void onGameBegin(String game) {
        reports.note("game", game);
    }

    public void onGameTask(String a, String b, String c, String d) {
        reports.note("task", a, b, c, d);
    }

    public void onCostSilver(String a, String b) {
        reports.note("cost", a, b);
    }
}
