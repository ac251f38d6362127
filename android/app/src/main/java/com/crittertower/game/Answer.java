package com.crittertower.game;

/** The plug-in's answers, named after the game's callback slots. */
public enum Answer {
    COMPLETE("AdCompleteCallback"),
    SKIP("AdSkipCallback"),
    CLOSE("AdCloseCallback"),
    ERROR("AdErrorCallback"),
    READY("AdReadyCallback"),
    BUY_SUCCEEDED("AdBuySucCallback"),
    NO_AD("AdNoAdCallback");

    private final String message;

    Answer(String message) {
        this.message = message;
    }

    /** Tells the game, from any thread; send one answer per request, as each one runs a callback. */
    public void send() {
        GameActivity.nativeAnswer(message);
    }
}
