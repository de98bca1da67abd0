package com.zembrik.qv;

/** What a phone would provide, and a look into the running game. */
final class Probe {
    static {
        System.loadLibrary("jni_probe");
    }

    /** Makes an offscreen GL context current, in place of any earlier one. */
    static native boolean makeContext(int width, int height);
    static native String temporaryFolder();

    /** A value of playtest's state. */
    static native String state(String key);
    /** A button's centre, counted from the top left; null when it is not on the screen. */
    static native float[] locate(String name);
    static native int frameHash();
    static native boolean isMusicAudible();
    static native boolean isSoundOnInSave();

    /** Does what winning that level of the current chapter does. */
    static native void recordWin(int level);
    static native void callMissingMethod();
}
