package org.vela2dx.plugin;

/** Creates plug-ins for the native side, which knows them by their class names in slash form. */
public final class PluginWrapper {
    private PluginWrapper() {}

    /** A new plug-in of that class, or null if this application has none. */
    public static Object initPlugin(String className) {
        try {
            Class<?> type = Class.forName(className.replace('/', '.'));
            return type.asSubclass(Plugin.class).getDeclaredConstructor().newInstance();
        } catch (ClassNotFoundException absent) {
            return null;
        } catch (ReflectiveOperationException | ClassCastException problem) {
            System.err.println("PluginWrapper: cannot create " + className + ": " + problem);
            return null;
        }
    }

    public static int getPluginType(Object plugin) {
        return ((Plugin)plugin).type();
    }

    static String classNameOf(Plugin plugin) {
        return plugin.getClass().getName().replace('.', '/');
    }
}
