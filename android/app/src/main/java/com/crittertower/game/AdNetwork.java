package com.crittertower.game;

/**
 * A studio's ad network and store behind the game's requests. Called on the UI thread; answers go
 * back through {@link Answer#send()}, from any thread, once per request.
 */
public interface AdNetwork {
    /** A rewarded ad: COMPLETE when the reward is earned, else CLOSE or ERROR. */
    void showRewarded(String placementId);

    /** An interstitial: COMPLETE when shown, ERROR when it could not be. */
    void showInterstitial(String placementId);

    /** The ad-removal purchase: NO_AD when bought. */
    void removeAds(String id);

    /** A purchase: BUY_SUCCEEDED when bought. */
    void buy(String itemId);

    /** READY when a rewarded ad can be shown now; nothing otherwise. */
    void checkRewarded();

    /** A usage event for the studio's statistics, e.g. "复活". */
    void reportUsage(String eventName);

    /** The level the player has reached, in decimal. */
    void reportLevel(String level);

    /** No network: every ad fails, nothing is bought, nothing is reported. */
    AdNetwork NONE =
            new AdNetwork() {
                @Override
                public void showRewarded(String placementId) {
                    Answer.ERROR.send();
                }

                @Override
                public void showInterstitial(String placementId) {
                    Answer.ERROR.send();
                }

                @Override
                public void removeAds(String id) {}

                @Override
                public void buy(String itemId) {}

                @Override
                public void checkRewarded() {}

                @Override
                public void reportUsage(String eventName) {}

                @Override
                public void reportLevel(String level) {}
            };
}
