package com.zembrik.qv;

import static com.zembrik.qv.Tumblestack.*;

import java.util.List;
import java.util.Set;
import java.util.function.BooleanSupplier;

/** Takes the game through an activity's life, in Russian. The argument is the assets' folder. */
final class ActivityTest {
    private static final int WIDTH = 800;
    private static final int HEIGHT = 480;
    private static final int DAY = 24 * 60 * 60;
    private static final long PATIENCE_NANOS = 120_000_000_000L;

    public static void main(String[] arguments) throws InterruptedException {
        launch(arguments[0]);
        touchAndGoBack();
        loseTheContext();
        switchTheSound();
        leaveAndReturn();
        askForARating();
        Probe.callMissingMethod();
        exit();
    }

    private static void launch(String assets) throws InterruptedException {
        nativeSetEnvironment(assets, Probe.temporaryFolder(), "ru");
        expect("a GL context", true, Probe.makeContext(WIDTH, HEIGHT));
        expect("the launch", true, nativeInit(WIDTH, HEIGHT));
        expect("cancelled at launch", List.of(3, 4, 5, 1), cancelled);
        renderUntil("the menu", () -> Probe.state("scene").equals("menu"));
    }

    private static void touchAndGoBack() throws InterruptedException {
        renderUntil("the credits", () -> {
            if (!Probe.state("window").equals("none")) return true;
            final float[] button = Probe.locate("credits");
            if (button == null) return false;
            nativeTouchDown(7, button[0], button[1]);
            nativeTouchMove(7, button[0] + 1, button[1]);
            nativeTouchUp(7, button[0] + 1, button[1]);
            return false;
        });
        expect("the window", "CreditsWindowLayer", Probe.state("window"));
        renderUntil("the credits closing", () -> {
            if (Probe.state("window").equals("none")) return true;
            nativeBack();
            return Probe.state("window").equals("none");
        });
    }

    private static void loseTheContext() {
        final int before = Probe.frameHash();
        cancelled.clear();
        Probe.makeContext(WIDTH, HEIGHT);
        nativeInit(WIDTH, HEIGHT);
        expect("the frame in a new context", before, Probe.frameHash());
        expect("cancelled by a second launch", List.of(), cancelled);
    }

    private static void switchTheSound() {
        nativeSetBackMusicEnabled(false);
        expect("music switched off", false, Probe.isMusicAudible());
        nativeSetSoundEnabled(true);
        expect("music with the sound on", true, Probe.isMusicAudible());
        nativeSetBackMusicEnabled(false);
    }

    private static void leaveAndReturn() {
        nativeOnPause();
        expect("the saved switch, which ignores the music's", true, Probe.isSoundOnInSave());
        expect("scheduled on leaving", Set.of(2, 3, 4, 5), scheduled.keySet());
        expect("the first alarm", new Notification("На карте вас ждёт новый заказ.", 2 * DAY), scheduled.get(2));
        expect("the last alarm's delay", 27 * DAY, scheduled.get(5).delaySeconds());
        nativeOnResume();
        expect("left on returning", Set.of(2), scheduled.keySet());
    }

    private static void askForARating() {
        Probe.recordWin(10);
        expect("the rating prompt",
               List.of("Нравится Tumblestack? Оцените игру!", "Позже", "Оценить", "Больше не спрашивать"),
               rateAlert.stream().limit(4).toList());
        expect("the store page", true, rateAlert.get(4).contains("://"));
    }

    private static void exit() {
        scheduled.clear();
        nativeSetSoundEnabled(false);
        expect("errors", "0", Probe.state("errors"));
        nativeForceExit();
        expect("scheduled on exit", Set.of(3, 4, 5), scheduled.keySet());
        expect("the switch saved on exit", false, Probe.isSoundOnInSave());
        expect("running after the exit", false, nativeRender());
    }

    private static void renderUntil(String what, BooleanSupplier done) throws InterruptedException {
        final long start = System.nanoTime();
        while (!done.getAsBoolean()) {
            if (!nativeRender() || System.nanoTime() - start > PATIENCE_NANOS) throw new AssertionError("no " + what);
            Thread.sleep(50);
        }
    }

    private static void expect(String what, Object expected, Object found) {
        if (!expected.equals(found)) throw new AssertionError(what + ": " + found + ", not " + expected);
    }
}
