package com.zembrik.qv;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** All that the core and its activity know of each other. This one only notes what it is asked. */
final class Tumblestack {
    record Notification(String body, int delaySeconds) {}

    static final Map<Integer, Notification> scheduled = new TreeMap<>();
    static final List<Integer> cancelled = new ArrayList<>();
    static final List<String> rateAlert = new ArrayList<>();

    static {
        System.loadLibrary("tumblestack");
    }

    static native void nativeSetEnvironment(String assets, String writable, String language);
    static native boolean nativeInit(int width, int height);
    static native boolean nativeRender();
    static native void nativeTouchDown(int id, float x, float y);
    static native void nativeTouchMove(int id, float x, float y);
    static native void nativeTouchUp(int id, float x, float y);
    static native void nativeBack();
    static native void nativeOnPause();
    static native void nativeOnResume();
    static native void nativeForceExit();
    static native void nativeSetSoundEnabled(boolean enabled);
    static native void nativeSetBackMusicEnabled(boolean enabled);

    static void showLocalNotification(String body, int delaySeconds, int id) {
        scheduled.put(id, new Notification(body, delaySeconds));
    }

    static void cancelLocalNotification(int id) {
        scheduled.remove(id);
        cancelled.add(id);
    }

    static void showRateAlert(String message, String cancel, String yes, String dontAsk, String address) {
        rateAlert.addAll(List.of(message, cancel, yes, dontAsk, address));
    }
}
