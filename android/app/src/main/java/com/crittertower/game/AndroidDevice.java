package com.crittertower.game;

import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.net.Uri;
import android.os.Build;
import android.os.VibrationEffect;
import android.os.Vibrator;

/** The phone's home screen, store app and vibrator, reached through the application. */
final class AndroidDevice implements Device {
    private final Context context;

    AndroidDevice(Context context) {
        this.context = context.getApplicationContext();
    }

    @Override
    public void leave() {
        Intent home = new Intent(Intent.ACTION_MAIN);
        home.addCategory(Intent.CATEGORY_HOME);
        home.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        context.startActivity(home);
    }

    @Override
    public void openStorePage() {
        String game = context.getPackageName();
        try {
            open("market://details?id=" + game);
        } catch (ActivityNotFoundException noStoreApp) {
            open("https://play.google.com/store/apps/details?id=" + game);
        }
    }

    @Override
    public void vibrate(long[] pattern, int repeat) {
        Vibrator vibrator = (Vibrator) context.getSystemService(Context.VIBRATOR_SERVICE);
        if (vibrator == null || !vibrator.hasVibrator()) return;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O) {
            vibrator.vibrate(VibrationEffect.createWaveform(pattern, repeat));
        } else {
            vibrator.vibrate(pattern, repeat);
        }
    }

    private void open(String address) {
        Intent view = new Intent(Intent.ACTION_VIEW, Uri.parse(address));
        view.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        context.startActivity(view);
    }
}
