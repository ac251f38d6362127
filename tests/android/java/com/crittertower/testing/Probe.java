package com.crittertower.testing;

/** Methods of every argument kind the bridge sends, for calls that bypass GameActivity. */
public final class Probe {
    private String last = "";

    public void endMission(String para, boolean isWin, String failPara) {
        last = "endMission " + para + " " + isWin + " " + failPara;
    }

    public void count(int number) {
        last = "count " + number;
    }

    public void fail(String why) {
        throw new IllegalStateException(why);
    }

    public String last() {
        return last;
    }
}
