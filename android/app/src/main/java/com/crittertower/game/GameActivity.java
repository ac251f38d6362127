package com.crittertower.game;

import java.util.logging.Level;
import java.util.logging.Logger;
import org.libsdl.app.SDLActivity;

/**
 * The game's activity and its ad and store plug-in. The game calls these methods over JNI from its
 * own thread (android/README.md) and hears back through {@link Answer}; the installed {@link
 * AdNetwork} and {@link Device} do the work on the UI thread.
 */
public class GameActivity extends SDLActivity {
    private static final Logger LOG = Logger.getLogger("CritterTower");
    private static volatile AdNetwork adNetwork = AdNetwork.NONE;
    private static volatile Device device = Device.NONE;

    /** Puts the studio's ad network and the phone's services in place, before the game starts. */
    public static void install(AdNetwork ads, Device phone) {
        if (ads == null || phone == null) {
            throw new IllegalArgumentException("install needs an ad network and a device");
        }
        adNetwork = ads;
        device = phone;
    }

    /** Queues an answer for the game; callable from any thread. */
    public static native void nativeAnswer(String message);

    // SDL loads these before the game's main starts; the game itself is libmain.so.
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    public void showRwAd(String placementId) {
        onUiThread("showRwAd", Answer.ERROR, () -> adNetwork.showRewarded(placementId));
    }

    public void showIntAd(String placementId) {
        onUiThread("showIntAd", Answer.ERROR, () -> adNetwork.showInterstitial(placementId));
    }

    public void noAd(String id) {
        onUiThread("noAd", null, () -> adNetwork.removeAds(id));
    }

    public void buyItem(String itemId) {
        onUiThread("buyItem", null, () -> adNetwork.buy(itemId));
    }

    public void isCatchAd() {
        onUiThread("isCatchAd", null, () -> adNetwork.checkRewarded());
    }

    public void UseTools(String eventName) {
        onUiThread("UseTools", null, () -> adNetwork.reportUsage(eventName));
    }

    public void SetUserLv(String level) {
        onUiThread("SetUserLv", null, () -> adNetwork.reportLevel(level));
    }

    public void doback() {
        onUiThread("doback", null, () -> device.leave());
    }

    public void skipMarket() {
        onUiThread("skipMarket", null, () -> device.openStorePage());
    }

    public void StartShock(long[] pattern, int repeat) {
        onUiThread("StartShock", null, () -> device.vibrate(pattern, repeat));
    }

    // Nothing may throw back into the game: a failure is logged, and an ad request the game
    // waits on is answered with `failure`.
    private void onUiThread(String method, Answer failure, Runnable work) {
        runOnUiThread(() -> {
            try {
                work.run();
            } catch (RuntimeException e) {
                LOG.log(Level.WARNING, method + " failed", e);
                if (failure != null) failure.send();
            }
        });
    }
}
