package com.crittertower.game;

import android.app.Application;

/**
 * Puts the plug-in's parts in place before the activity starts. A studio installs its own ad
 * network here; until then every ad fails and nothing is bought.
 */
public class GameApplication extends Application {
    @Override
    public void onCreate() {
        super.onCreate();
        GameActivity.install(AdNetwork.NONE, new AndroidDevice(this));
    }
}
