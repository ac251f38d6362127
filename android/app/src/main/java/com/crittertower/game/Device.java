package com.crittertower.game;

/** What the phone does for the game. Called on the UI thread. */
public interface Device {
    /** The Back key on the main menu: leave the game for the home screen. */
    void leave();

    /** The store page of the game, for a rating. */
    void openStorePage();

    /** As android.os.Vibrator: off and on times in milliseconds, the index to repeat from or -1. */
    void vibrate(long[] pattern, int repeat);

    /** A phone that does none of it. */
    Device NONE =
            new Device() {
                @Override
                public void leave() {}

                @Override
                public void openStorePage() {}

                @Override
                public void vibrate(long[] pattern, int repeat) {}
            };
}
