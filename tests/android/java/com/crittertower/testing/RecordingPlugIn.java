package com.crittertower.testing;

import com.crittertower.game.AdNetwork;
import com.crittertower.game.Answer;
import com.crittertower.game.Device;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * An ad network and phone for tests: records each call as one line ("showRewarded 3", with " off
 * the UI thread" where it was), sends the answers set for its method first, and throws instead
 * where told to.
 */
public final class RecordingPlugIn implements AdNetwork, Device {
    private final List<String> calls = new ArrayList<>();
    private final Map<String, Answer> answers = new HashMap<>();
    private String failing = "";

    /** From now on, method answers with the Answer named answer. */
    public synchronized void answer(String method, String answer) {
        answers.put(method, Answer.valueOf(answer));
    }

    /** From now on, method throws. */
    public synchronized void fail(String method) {
        failing = method;
    }

    /**
     * Waits up to 10 s for count calls since the last take, then hands them over as lines ending
     * in '\n', however many there are.
     */
    public synchronized String take(int count) throws InterruptedException {
        long giveUp = System.nanoTime() + 10_000_000_000L;
        while (calls.size() < count && System.nanoTime() < giveUp) {
            wait(100);
        }
        StringBuilder lines = new StringBuilder();
        for (String call : calls) {
            lines.append(call).append('\n');
        }
        calls.clear();
        return lines.toString();
    }

    @Override
    public void showRewarded(String placementId) {
        handle("showRewarded", placementId);
    }

    @Override
    public void showInterstitial(String placementId) {
        handle("showInterstitial", placementId);
    }

    @Override
    public void removeAds(String id) {
        handle("removeAds", id);
    }

    @Override
    public void buy(String itemId) {
        handle("buy", itemId);
    }

    @Override
    public void checkRewarded() {
        handle("checkRewarded", "");
    }

    @Override
    public void reportUsage(String eventName) {
        handle("reportUsage", eventName);
    }

    @Override
    public void reportLevel(String level) {
        handle("reportLevel", level);
    }

    @Override
    public void leave() {
        handle("leave", "");
    }

    @Override
    public void openStorePage() {
        handle("openStorePage", "");
    }

    @Override
    public void vibrate(long[] pattern, int repeat) {
        handle("vibrate", Arrays.toString(pattern) + " " + repeat);
    }

    private void handle(String method, String detail) {
        Answer answer;
        synchronized (this) {
            if (method.equals(failing)) {
                record(method + " threw");
                throw new IllegalStateException("the test's " + method + " fails");
            }
            answer = answers.get(method);
        }
        if (answer != null) answer.send();
        String where = Thread.currentThread().getName().equals("ui") ? "" : " off the UI thread";
        record((detail.isEmpty() ? method : method + " " + detail) + where);
    }

    private synchronized void record(String call) {
        calls.add(call);
        notifyAll();
    }
}
