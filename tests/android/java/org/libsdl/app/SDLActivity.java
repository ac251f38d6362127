package org.libsdl.app;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * A desktop stand-in for SDL's activity with only what GameActivity uses: runOnUiThread hands the
 * work to one "UI" thread, as Android does when called from the game's thread.
 */
public class SDLActivity {
    private static final ExecutorService UI_THREAD =
            Executors.newSingleThreadExecutor(
                    work -> {
                        Thread thread = new Thread(work, "ui");
                        thread.setDaemon(true);
                        return thread;
                    });

    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    public final void runOnUiThread(Runnable action) {
        UI_THREAD.execute(action);
    }
}
